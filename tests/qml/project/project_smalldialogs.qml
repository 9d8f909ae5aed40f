import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.ProjectTest 1.0
import Quillane.WindowTest 1.0
import "qrc:/qml/project" as Project
import "../window"

// The run, editor and IDE options, the import popup, the delete and cross-OS dialogs and the
// migration problems dialog: what they show and what they hand the presenter.
WindowTestCase {
    id: testCase
    name: "ProjectSmallDialogs"
    width: 1200
    height: 900

    Component { id: runComponent; Project.RunProjectDialog {} }
    Component { id: editorComponent; Project.RunEditorDialog {} }
    Component { id: ideComponent; Project.RunIdeDialog {} }
    Component { id: importComponent; Project.ImportProjectPopup {} }
    Component { id: removeComponent; Project.RemoveProjectDialog {} }
    Component { id: foreignComponent; Project.ForeignOsDetectedDialog {} }
    Component { id: problemsComponent; Project.MigrationProblemsDialog {} }

    function init() {
        Quil.Project.reset()
        Quil.Sdk.reset()
        WindowTest.reset()
    }

    function cleanup() {
        Quil.Project.reset()
        WindowTest.reset()
        checkNoWarnings()
    }

    function open(component, properties) {
        const dialog = createTemporaryObject(component, testCase, properties)
        verify(dialog)
        dialog.open()
        tryVerify(function() { return dialog.opened })
        return dialog
    }

    function named(dialog, name) {
        const found = findNamed(dialog.contentItem, name)
        verify(found, name)
        return found
    }

    function project(fields) {
        Quil.Project.addProject(Object.assign({ id: "p1", name: "alpha" }, fields))
        return Quil.Project.getProject("p1")
    }

    function test_runOptionsVisibility_data() {
        return [
            { tag: "custom", app: 1, binType: 1, debug: false, binary: true, debugShown: false,
              microprofile: false },
            { tag: "default, dev", app: 0, binType: 1, debug: false, binary: false,
              debugShown: true, microprofile: true },
            { tag: "default, dev, debug", app: 0, binType: 1, debug: true, binary: false,
              debugShown: true, microprofile: false },
            { tag: "default, release", app: 0, binType: 0, debug: false, binary: false,
              debugShown: true, microprofile: false }
        ]
    }

    function test_runOptionsVisibility(data) {
        const record = project({ run: { app: data.app, debug: data.debug } })
        const dialog = open(runComponent, { projectId: "p1", binType: data.binType,
                                            settings: record.runSettings })
        compare(named(dialog, "RunProjectDialog.BinaryField").visible, data.binary)
        compare(named(dialog, "RunProjectDialog.DebugCheckBox").visible, data.debugShown)
        compare(named(dialog, "RunProjectDialog.MicroprofileCheckBox").visible,
                data.microprofile)
        if (data.app === 1) {
            // Back to the project's own program: its options come back.
            named(dialog, "RunProjectDialog.ApplicationComboBox").currentIndex = 0
            verify(named(dialog, "RunProjectDialog.DebugCheckBox").visible)
            verify(!named(dialog, "RunProjectDialog.BinaryField").visible)
        }
    }

    function test_runWritesTheSettings_data() {
        return [
            { tag: "default, hidden microprofile kept", app: 0, binType: 0,
              settings: { app: 0, debug: false, microprofile: true, args: "--fast" } },
            { tag: "custom binary", app: 1, binType: 1,
              settings: { app: 1, filename: "/opt/game/bin", args: "--fast" } }
        ]
    }

    function test_runWritesTheSettings(data) {
        const record = project({ run: { app: data.app, microprofile: false } })
        const dialog = open(runComponent, { projectId: "p1", binType: data.binType,
                                            sdkVersion: "2.20.0",
                                            settings: record.runSettings })
        named(dialog, "RunProjectDialog.ArgumentsField").text = "--fast"
        if (data.app === 0)
            named(dialog, "RunProjectDialog.MicroprofileCheckBox").checked = true
        else
            named(dialog, "RunProjectDialog.BinaryField").text = "/opt/game/bin"
        named(dialog, "RunProjectDialog.RunButton").clicked()
        compare(Quil.Project.calls, ["runProject p1 settings 1"])
        for (const key in data.settings)
            compare(Quil.Project.lastSettings[key], data.settings[key], key)
        tryVerify(function() { return !dialog.opened })
    }

    function test_editorWritesTheSettings() {
        const record = project({ binType: 0, edit: { args: "", microprofile: false } })
        const dialog = open(editorComponent, { projectId: "p1", binType: 0,
                                               settings: record.editSettings })
        verify(!named(dialog, "RunEditorDialog.MicroprofileCheckBox").visible)
        named(dialog, "RunEditorDialog.MicroprofileCheckBox").checked = true
        named(dialog, "RunEditorDialog.ArgumentsField").text = "-log"
        named(dialog, "RunEditorDialog.RememberCheckBox").checked = false
        named(dialog, "RunEditorDialog.RunButton").clicked()
        compare(Quil.Project.calls, ["runEditor p1 settings 0"])
        compare(Quil.Project.lastSettings.args, "-log")
        compare(Quil.Project.lastSettings.microprofile, true)
        compare(Quil.Project.lastSettings.debug, false)
    }

    function test_ideRun_data() {
        return [
            { tag: "default IDE", tool: 0, call: "runIde p1 none 1" },
            { tag: "custom", tool: 1, call: "runIde p1 settings 1" }
        ]
    }

    function test_ideRun(data) {
        const record = project({ api: 64, ide: { tool: data.tool, appName: "/usr/bin/ide",
                                                 args: "$(Folder)" } })
        const dialog = open(ideComponent, { projectId: "p1", settings: record.ideSettings })
        compare(named(dialog, "RunIdeDialog.BinaryField").visible, data.tool === 1)
        compare(named(dialog, "RunIdeDialog.Placeholders").visible, data.tool === 1)
        named(dialog, "RunIdeDialog.RunButton").clicked()
        compare(Quil.Project.calls, [data.call])
        if (data.tool === 1) {
            compare(Quil.Project.lastSettings.tool, 1)
            compare(Quil.Project.lastSettings.appName, "/usr/bin/ide")
            compare(Quil.Project.lastSettings.args, "$(Folder)")
        }
    }

    function test_importPathRules() {
        const file = ProjectTest.writeFile("game.project", "{}")
        verify(file.length > 0)
        Quil.Project.setImportInfo({ name: "game", sdkName: "Corvane 2 Brenna",
                                     sdkVersion: "2.20.0", sdkType: "bin",
                                     sdkEdition: "brenna pro", precision: 2 })
        const dialog = open(importComponent)
        const path = named(dialog, "ImportProjectPopup.PathField")
        const error = named(dialog, "ImportProjectPopup.Error")
        const ok = named(dialog, "ImportProjectPopup.OkButton")
        verify(!error.visible)
        // An existing project file fills the fields.
        path.text = file
        verify(!error.visible)
        verify(ok.enabled)
        compare(named(dialog, "ImportProjectPopup.NameField").text, "game")
        compare(named(dialog, "ImportProjectPopup.SdkField").text, "Corvane 2 Brenna 2.20.0")
        compare(named(dialog, "ImportProjectPopup.EditionField").text, "Brenna Pro")
        compare(named(dialog, "ImportProjectPopup.PrecisionField").text, "<Unknown precision>")
        // One that does not exist is marked.
        path.text = file.replace("game.project", "other.project")
        verify(error.visible)
        compare(error.text, "Project location path is invalid")
        verify(path.warningShown)
        verify(!ok.enabled)
        compare(named(dialog, "ImportProjectPopup.NameField").text, "")
        // Without the extension: nothing is read and nothing is said.
        path.text = path.text.slice(0, -1)
        verify(!error.visible)
        verify(!ok.enabled)
        path.text = file
        ok.clicked()
        compare(Quil.Project.calls, ["projectFromFile " + file, "projectFromFile " + file,
                                     "import " + file])
    }

    function test_importFileDialog() {
        Quil.Project.setDefaultProjectPath("/home/user/Corvane Projects")
        const dialog = open(importComponent)
        const path = named(dialog, "ImportProjectPopup.PathField")
        compare(path.fileDialogTitle, "Select project file")
        compare(path.directory, "/home/user/Corvane Projects")
        compare(path.nameFilters, ["Project File (*.project)"])
        verify(!path.selectDirectory)
    }

    function test_removeDialog_data() {
        return [
            { tag: "delete all", button: "RemoveProjectDialog.DeleteAllButton",
              calls: ["createRemoveProjectTask p1"] },
            { tag: "keep data", button: "RemoveProjectDialog.KeepDataButton",
              calls: ["createRemoveProjectExceptDataTask p1"] },
            { tag: "cancel", button: "RemoveProjectDialog.CancelButton", calls: [] }
        ]
    }

    function test_removeDialog(data) {
        const dialog = open(removeComponent, { projectId: "p1" })
        compare(named(dialog, "RemoveProjectDialog.Message").text,
                "<p><b>'Delete All'</b> deletes the project folder and all its contents permanently.</p><p><b>'Keep Data'</b>  deletes all project files except for:</p><ul><li>data/%project_name%/ folder and its contents</li><li>source/ folder and its contents</li><li>files created by user</li><li>files modified by user</li></ul>")
        named(dialog, data.button).clicked()
        compare(Quil.Project.calls, data.calls)
        tryVerify(function() { return !dialog.opened })
    }

    function test_foreignOs_data() {
        return [
            { tag: "download needed", info: { found: true, installed: false,
                                              name: "Corvane <2> & Brenna", size: 1536 },
              download: true, unavailable: false, upgrade: true },
            { tag: "installed", info: { found: true, installed: true, name: "Brenna" },
              download: false, unavailable: false, upgrade: true },
            { tag: "none for this OS", info: { found: false }, download: false,
              unavailable: true, upgrade: false }
        ]
    }

    function test_foreignOs(data) {
        Quil.Project.setCrossOsInfo(data.info)
        const dialog = open(foreignComponent, { projectId: "p1", foreignOs: "Windows" })
        const download = named(dialog, "ForeignOsDetectedDialog.DownloadAlert")
        compare(download.visible, data.download)
        if (data.download)
            compare(download.text, "Corvane &lt;2&gt; &amp; Brenna (2kB) will be downloaded to "
                                   + "the <b>Storage</b> path.")
        compare(named(dialog, "ForeignOsDetectedDialog.UnavailableAlert").visible,
                data.unavailable)
        const upgrade = named(dialog, "ForeignOsDetectedDialog.UpgradeButton")
        compare(upgrade.enabled, data.upgrade)
        if (data.upgrade) {
            upgrade.clicked()
            compare(Quil.Project.calls, ["crossOsUpgradeSdkInfo p1",
                                         "createCrossOsUpgradeTask p1"])
        }
    }

    function test_migrationProblems_data() {
        const many = []
        for (let i = 0; i < 50; ++i)
            many.push("error <b>" + i + "</b>")
        return [
            { tag: "50 errors and 7 more", failed: true, errors: many, omitted: 7, logs: [],
              backup: {}, bullets: 50, more: "...and 7 more.", backupShown: false },
            { tag: "backup path with markup characters", failed: false, errors: ["one"],
              omitted: 0, logs: [{ title: "Migration log", url: "file:///tmp/m.log" }],
              backup: { path: "/tmp/a<b&c>", url: "file:///tmp/a%3Cb&c%3E" }, bullets: 1,
              more: "", backupShown: true },
            { tag: "no errors", failed: false, errors: [], omitted: 0, logs: [], backup: {},
              bullets: 0, more: "", backupShown: false }
        ]
    }

    function test_migrationProblems(data) {
        const dialog = open(problemsComponent, { failed: data.failed, errors: data.errors,
                                                 omittedErrorCount: data.omitted,
                                                 logs: data.logs, backup: data.backup })
        compare(named(dialog, "MigrationProblemsDialog.Failed").visible, data.failed)
        const list = named(dialog, "MigrationProblemsDialog.Errors")
        compare(list.visible, data.bullets > 0)
        compare(list.count, data.bullets)
        if (data.bullets > 0) {
            verify(list.height <= 0.3 * Overlay.overlay.height + 0.5)
            list.positionViewAtIndex(0, ListView.Beginning)
            const first = findNamed(list.itemAtIndex(0), "MigrationProblemsDialog.ErrorText")
            compare(first.textFormat, Text.PlainText)
            compare(first.text, data.errors[0])
        }
        const more = named(dialog, "MigrationProblemsDialog.Omitted")
        compare(more.visible, data.more.length > 0)
        if (data.more.length > 0)
            compare(more.text, data.more)
        const box = named(dialog, "MigrationProblemsDialog.BackupBox")
        compare(box.visible, data.backupShown)
        if (data.backupShown) {
            const text = named(dialog, "MigrationProblemsDialog.BackupText")
            compare(text.text, "A backup of the original project was saved to <a href=\"backup\">"
                               + "\u2066/tmp/a&lt;b&amp;c&gt;\u2069</a>.")
            text.linkActivated("backup")
            compare(WindowTest.openedUrls, [data.backup.url])
            named(dialog, "MigrationProblemsDialog.Log0").clicked()
            compare(WindowTest.openedUrls, [data.backup.url, data.logs[0].url])
        }
        // Help is only ever a web address.
        const docs = named(dialog, "MigrationProblemsDialog.DocsLink")
        docs.linkActivated("file:///etc/passwd")
        verify(WindowTest.openedUrls.every(function(u) { return u.indexOf("passwd") < 0 }))
        // Escape or the button: not a press outside.
        mouseClick(testCase, 2, 2)
        verify(dialog.opened)
        named(dialog, "MigrationProblemsDialog.CloseButton").clicked()
        tryVerify(function() { return !dialog.opened })
    }
}
