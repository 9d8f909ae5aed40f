import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.ProjectTest 1.0
import Quillane.WindowTest 1.0
import "../window"

// The configure form with its migrate dialog: the arguments each way through it hands the
// presenter. The same SDK, the editor plugin of the project and the cross-OS choice run over the
// real presenter (../projectpresenter/tst_forms.qml).
WindowTestCase {
    id: testCase
    name: "ConfigureDialog"
    width: 1122
    height: 800

    readonly property var allIdes: [1, 16, 64, 256]
    readonly property var older: ProjectTest.fixtureSdk({
        id: "brenna-older", name: "Brenna", version: "2.19.0", internalVersion: 57,
        edition: 1, templates: [0], ideFolders: testCase.allIdes })
    readonly property var newer: ProjectTest.fixtureSdk({
        id: "brenna-newer", name: "Brenna <&>", version: "2.20.0", internalVersion: 58,
        edition: 1, templates: [0], ideFolders: testCase.allIdes })

    property var dialog: null
    property string projectFolder: ""

    function open(fields) {
        const settings = Object.assign({ sdk: testCase.older, name: "racer",
                                         displayName: "Racer Game", api: 64, precision: 1,
                                         appTemplates: [0], binType: 0,
                                         templateId: "project-template" }, fields || {})
        const project = Quil.Project.projectRecord(settings)
        const component = Qt.createComponent("qrc:/qml/project/ConfigureProjectDialog.qml")
        compare(component.status, Component.Ready, component.errorString())
        testCase.dialog = component.createObject(testCase, {
            project: project, projectId: "project-1", projectPath: testCase.projectFolder,
            selectLatest: false, upgradable: true })
        verify(testCase.dialog)
        testCase.dialog.open()
        tryVerify(function() { return testCase.dialog.opened })
        wait(0)
        return testCase.dialog
    }

    function named(parent, name) {
        const item = findNamed(parent.contentItem, name)
        verify(item, "no " + name)
        return item
    }

    function allNamed(parent, name) {
        let found = parent.objectName === name ? [parent] : []
        const kids = parent.children || []
        for (let i = 0; i < kids.length; ++i)
            found = found.concat(allNamed(kids[i], name))
        return found
    }

    function popupNamed(name) {
        const found = WindowTest.childrenNamed(testCase.dialog.contentItem, name)
        return found.length > 0 ? found[0] : null
    }

    function init() {
        Quil.Project.reset()
        Quil.Template.reset()
        Quil.Session.state = Quil.SessionPresenter.AuthorizedOnline
        Quil.Project.setSdks([testCase.older, testCase.newer])
        Quil.Project.hostSdk = "brenna-older"
        // A backup folder of that name exists already.
        testCase.projectFolder = Quil.Project.makeFolder(["backup"])
        Quil.Project.projectPath = testCase.projectFolder
    }

    function cleanup() {
        if (testCase.dialog) {
            testCase.dialog.destroy()
            testCase.dialog = null
        }
        Quil.Session.state = 0
        wait(0)
        checkNoWarnings()
    }

    // Chooses the newer SDK and accepts: the migrate dialog opens.
    function upgrade(form) {
        form.selectSdkIfFound("brenna-newer")
        wait(0)
        compare(named(form, "ProjectBaseDialog.ErrorArea").text,
                "Project will be upgraded to the selected SDK version")
        compare(Quil.Project.callsNamed("replaceDeprecatedPlugins").length, 1)
        mouseClick(named(form, "ProjectBaseDialog.AcceptButton"))
        const migrate = popupNamed("MigrateProjectDialog")
        verify(migrate)
        tryVerify(function() { return migrate.opened })
        return migrate
    }

    function test_migrate_data() {
        return [
            { tag: "with backup", backup: true, call: "createBackupProjectTask" },
            { tag: "without backup", backup: false, call: "createConfigureProjectTask" },
        ]
    }

    function test_migrate(data) {
        const form = open()
        const migrate = upgrade(form)
        const field = named(migrate, "MigrateProjectDialog.BackupField")
        // Beside the project, not inside it.
        const cut = testCase.projectFolder.lastIndexOf("/")
        const parent = testCase.projectFolder.substring(0, cut)
        const backupName = Quil.App.makeUniqueFileName(
            parent, testCase.projectFolder.substring(cut + 1) + "_backup")
        compare(field.text, parent + "/" + backupName)
        // The SDK's name is shown as written.
        verify(named(migrate, "MigrateProjectDialog.Warning").text.indexOf("Brenna &lt;&amp;&gt; (2.20.0)") > 0)
        const backup = named(migrate, "MigrateProjectDialog.BackupCheckBox")
        if (!data.backup) {
            mouseClick(backup)
            verify(!field.enabled)
        }
        mouseClick(named(migrate, "MigrateProjectDialog.UpgradeButton"))
        const calls = Quil.Project.callsNamed(data.call)
        compare(calls.length, 1)
        compare(calls[0][2], true)
        compare(calls[0][3], 0)
        if (data.backup)
            compare(calls[0][4], field.text)
        compare(String(calls[0][1].sdkId), "brenna-newer")
        tryVerify(function() { return !form.visible })
    }

    function test_patchFlags_data() {
        return [
            { tag: "all", uncheck: [], flags: 7 },
            { tag: "without VS Code", uncheck: [2], flags: 5 },
            { tag: "parent unchecked", uncheck: ["parent"], flags: 0 },
        ]
    }

    function test_patchFlags(data) {
        Quil.Project.sourceMigration = true
        const form = open()
        const migrate = upgrade(form)
        const patches = named(migrate, "MigrateProjectDialog.Patches")
        verify(patches.visible)
        compare(patches.count, 3)
        const children = allNamed(migrate.contentItem, "MigrateProjectDialog.Patches.ChildCheckBox")
        compare(children.length, 3)
        for (let i = 0; i < data.uncheck.length; ++i) {
            if (data.uncheck[i] === "parent") {
                mouseClick(named(migrate, "MigrateProjectDialog.Patches.CheckBox"))
                continue
            }
            const box = children.filter(function(c) { return c.flag === data.uncheck[i] })[0]
            mouseClick(box)
        }
        mouseClick(named(migrate, "MigrateProjectDialog.UpgradeButton"))
        compare(Quil.Project.callsNamed("createBackupProjectTask")[0][3], data.flags)
    }

    function test_templateNotice_data() {
        return [
            { tag: "offline without template", online: false, templateId: "",
              error: true, upgrade: false, notice: "not available offline" },
            { tag: "online without template", online: true, templateId: "", error: false,
              upgrade: false, notice: "The &lt;Racer&gt; Template (3 MB) is required." },
            { tag: "template found", online: true, templateId: "tpl-220", error: false,
              upgrade: true, notice: "The &lt;Racer&gt; Template (3 MB) is required." },
        ]
    }

    function test_templateNotice(data) {
        Quil.Template.templateSdks = ["brenna-newer"]
        Quil.Template.upgradeTemplateId = data.templateId
        Quil.Template.templateName = "<Racer>"
        Quil.Template.templateSize = 3 * 1024 * 1024
        Quil.Session.state = data.online ? Quil.SessionPresenter.AuthorizedOnline
                                         : Quil.SessionPresenter.AuthorizedOffline
        const form = open()
        const migrate = upgrade(form)
        const notice = named(migrate, "MigrateProjectDialog.TemplateNotice")
        verify(notice.visible)
        verify(notice.text.indexOf(data.notice) >= 0, notice.text)
        const upgradeButton = named(migrate, "MigrateProjectDialog.UpgradeButton")
        compare(upgradeButton.enabled, data.upgrade)
        if (!data.upgrade)
            return
        mouseClick(upgradeButton)
        // The migrate dialog's template id wins over the project's.
        compare(String(Quil.Project.callsNamed("createBackupProjectTask")[0][1].templateId),
                "tpl-220")
    }

    function test_removeCrossOs() {
        const form = open({ otherOsSdk: testCase.older })
        mouseClick(named(form, "ProjectBaseDialog.RemoveCrossOsButton"))
        const confirm = popupNamed("RemoveCrossOsDialog")
        verify(confirm)
        tryVerify(function() { return confirm.opened })
        mouseClick(named(confirm, "RemoveCrossOsDialog.RemoveButton"))
        compare(Quil.Project.callsNamed("createDropCrossOsTask"), [["project-1"]])
        tryVerify(function() { return !form.visible })
    }

    function test_validationKeepsFormOpen() {
        Quil.Project.configureError = "Template plugins are invalid"
        const form = open()
        mouseClick(named(form, "ProjectBaseDialog.AcceptButton"))
        compare(named(form, "ProjectBaseDialog.ErrorArea").text, "Template plugins are invalid")
        compare(Quil.Project.callsNamed("createConfigureProjectTask").length, 0)
        verify(form.opened)
        verify(form.contentItem.enabled)
    }
}
