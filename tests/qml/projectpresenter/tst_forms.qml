import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.ProjectTest 1.0
import Quillane.WindowTest 1.0
import "../window"

// The create and configure forms over the real presenter: what an SDK change keeps, the editor
// plugin of an existing project, and which operations the presenter runs on the project folder
// for each way through the configure form and its cross-OS choice.
WindowTestCase {
    id: testCase
    name: "ProjectFormsPresenter"
    width: 1122
    height: 800

    readonly property var api: ({ cvScript: 1, gnuMake: 16, cmake: 64, dotnet: 256 })
    readonly property var precision: ({ float: 0, double: 1 })
    readonly property var allIdes: [api.cvScript, api.gnuMake, api.cmake, api.dotnet]

    property string older: ""
    property string sibling: ""
    property string newer: ""
    property var dialog: null

    function init() {
        ProjectBed.reset()
        Quil.Template.reset()
        Quil.Sdk.reset()
        Quil.Session.state = Quil.SessionPresenter.AuthorizedOnline
        testCase.older = ProjectBed.addSdk({ version: "2.19.0", internalVersion: 57,
                                             ideFolders: testCase.allIdes })
        testCase.sibling = ProjectBed.addSdk({ version: "2.19.5", internalVersion: 57,
                                               ideFolders: testCase.allIdes })
        testCase.newer = ProjectBed.addSdk({ version: "2.20.0", internalVersion: 58,
                                             ideFolders: [testCase.api.cvScript] })
        verify(testCase.older && testCase.sibling && testCase.newer)
    }

    function cleanup() {
        if (testCase.dialog) {
            testCase.dialog.destroy()
            testCase.dialog = null
        }
        Quil.Session.state = 0
        wait(0)
        ProjectBed.reset()
        checkNoWarnings()
    }

    function named(parent, name) {
        const item = findNamed(parent.contentItem, name)
        verify(item, "no " + name)
        return item
    }

    function popupNamed(name) {
        const found = WindowTest.childrenNamed(testCase.dialog.contentItem, name)
        return found.length > 0 ? found[0] : null
    }

    function openDialog(file, properties) {
        const component = Qt.createComponent("qrc:/qml/project/" + file)
        compare(component.status, Component.Ready, component.errorString())
        testCase.dialog = component.createObject(testCase, properties || {})
        verify(testCase.dialog)
        testCase.dialog.open()
        tryVerify(function() { return testCase.dialog.opened })
        // The zero-delay restore has run.
        wait(0)
        return testCase.dialog
    }

    function openConfigure(id) {
        return openDialog("ConfigureProjectDialog.qml", {
            project: Quil.Project.getProject(id), projectId: id,
            projectPath: Quil.Project.getProjectPath(id), selectLatest: false,
            upgradable: true })
    }

    function selectSdk(form, id) {
        form.selectSdkIfFound(id)
        wait(0)
        compare(String(form.sdk.id), id)
    }

    // The presenter's events since `from` (an index into ProjectBed.events).
    function eventsSince(from) {
        return ProjectBed.events.slice(from)
    }

    function test_sdkChange_data() {
        return [
            { tag: "same APIs: API and precision stay", sdk: "sibling", api: testCase.api.cmake,
              precision: testCase.precision.double },
            { tag: "API not offered: the first one", sdk: "newer", api: testCase.api.cvScript,
              precision: testCase.precision.double }
        ]
    }

    function test_sdkChange(data) {
        Quil.Sdk.defaultSdk = { id: testCase.older }
        const form = openDialog("CreateProjectDialog.qml")
        compare(String(form.sdk.id), testCase.older)
        verify(form.selectApiIfFound(testCase.api.cmake))
        verify(form.selectPrecisionIfFound(testCase.precision.double))
        const addon = Quil.Project.findAddon(ProjectBed.addAddon({ name: "roads" }))
        verify(addon)
        form.addons = [addon]
        form.assets = [addon]
        compare(form.addons.length, 1)
        const target = testCase[data.sdk]
        selectSdk(form, target)
        compare(form.addons, [])
        compare(form.assets, [])
        compare(form.appApi, data.api)
        compare(form.precision, data.precision)
        // The plugins are the new SDK's defaults.
        compare(form.plugins, Quil.Project.defaultPlugins(target, form.appTemplates))
    }

    function test_configureSameSdk() {
        const id = ProjectBed.createProject({ name: "racer", sdk: testCase.older })
        verify(id.length > 0, "the project was created")
        const from = ProjectBed.events.length
        const form = openConfigure(id)
        compare(String(form.sdk.id), testCase.older)
        verify(!named(form, "ProjectBaseDialog.ErrorArea").visible)
        mouseClick(named(form, "ProjectBaseDialog.AcceptButton"))
        verify(!popupNamed("MigrateProjectDialog"))
        verify(ProjectBed.waitTaskEnd(id))
        // A plain configuration: no backup, no migration of the content.
        compare(eventsSince(from), ["started Configure racer", "finished Configure racer"])
        compare(ProjectBed.projectState(id).sdkVersion, "2.19.0")
        tryVerify(function() { return !form.visible })
    }

    function test_editorPluginOfExistingProjectLocked() {
        const id = ProjectBed.addProject({ name: "racer", sdk: testCase.older,
                                           api: testCase.api.cmake, editorPlugin: true,
                                           editorPluginName: "RacerEditor" })
        verify(id.length > 0)
        verify(Quil.Project.getAvailableFeatures(testCase.older, testCase.api.cmake) & 16,
               "the SDK offers editor plugins")
        const form = openConfigure(id)
        const box = named(form, "ProjectBaseDialog.EditorPlugin.CheckBox")
        verify(box.visible)
        verify(box.checked)
        verify(!box.enabled)
        compare(form.editorPluginName, "RacerEditor")
        const config = form.createConfig()
        verify(config.editorPlugin)
        compare(config.editorPluginName, "RacerEditor")
        // The engine plugin has none yet: it may be added.
        const engine = named(form, "ProjectBaseDialog.EnginePlugin.CheckBox")
        verify(!engine.checked)
        verify(engine.enabled)
    }

    function test_pluginCheck_data() {
        const sameNames = "Your Engine and Editor plugins cannot have the same name"
        return [
            { tag: "same name and vendor, other case", editor: ["Foo", "Bar"],
              engine: ["foo", "BAR"], valid: false, error: sameNames },
            { tag: "other vendor", editor: ["Foo", "Bar"], engine: ["Foo", "Baz"], valid: true,
              error: "" },
            { tag: "empty vendor", editor: ["Foo", ""], engine: ["Game", "Bar"], valid: false,
              error: "" }
        ]
    }

    function test_pluginCheck(data) {
        verify((Quil.Project.getAvailableFeatures(testCase.older, testCase.api.cmake) & 48) === 48,
               "the SDK offers both plugins")
        Quil.Sdk.defaultSdk = { id: testCase.older }
        const form = openDialog("CreateProjectDialog.qml")
        verify(form.selectApiIfFound(testCase.api.cmake))
        form.projectName = "racer"
        form.destinationPath = ProjectBed.newFolder()
        form.editorPluginChecked = true
        form.enginePluginChecked = true
        form.editorPluginName = data.editor[0]
        form.editorPluginVendor = data.editor[1]
        form.enginePluginName = data.engine[0]
        form.enginePluginVendor = data.engine[1]
        compare(form.checkPluginFieldsValid(), data.valid)
        const editor = named(form, "ProjectBaseDialog.EditorPlugin")
        const engine = named(form, "ProjectBaseDialog.EnginePlugin")
        compare(editor.getCurrentNameError(), data.error)
        compare(engine.getCurrentNameError(), data.error)
        // Nothing starts while the check fails.
        const from = ProjectBed.events.length
        mouseClick(named(form, "ProjectBaseDialog.AcceptButton"))
        compare(eventsSince(from).filter(function(e) {
            return e.indexOf("started Create") === 0
        }).length, data.valid ? 1 : 0)
        verify(ProjectBed.waitIdle())
        if (data.valid)
            return
        verify(form.opened)
        if (data.error.length > 0) {
            // Editing either name takes the message away from both.
            const field = named(form, "ProjectBaseDialog.EnginePlugin.NameField").field
            field.forceActiveFocus()
            keyClick(Qt.Key_X)
            compare(editor.getCurrentNameError(), "")
            compare(engine.getCurrentNameError(), "")
        }
    }

    function test_crossOsChoice_data() {
        return [
            { tag: "keep", button: "CrossOsChoiceDialog.KeepButton", runs: true,
              crossOs: true },
            { tag: "drop", button: "CrossOsChoiceDialog.DropButton", runs: true,
              crossOs: false },
            { tag: "cancel", button: "CrossOsChoiceDialog.CancelButton", runs: false }
        ]
    }

    function test_crossOsChoice(data) {
        const id = ProjectBed.addProject({ name: "racer", sdk: testCase.older,
                                           crossOs: "cross" })
        verify(id.length > 0)
        const from = ProjectBed.events.length
        const form = openConfigure(id)
        verify(form.crossOs)
        selectSdk(form, testCase.newer)
        compare(named(form, "ProjectBaseDialog.ErrorArea").text,
                "Project will be upgraded to the selected SDK version")
        mouseClick(named(form, "ProjectBaseDialog.AcceptButton"))
        const migrate = popupNamed("MigrateProjectDialog")
        verify(migrate)
        tryVerify(function() { return migrate.opened })
        mouseClick(named(migrate, "MigrateProjectDialog.UpgradeButton"))
        const choice = popupNamed("CrossOsChoiceDialog")
        verify(choice)
        tryVerify(function() { return choice.opened })
        compare(eventsSince(from), [])
        mouseClick(named(choice, data.button))
        if (!data.runs) {
            tryVerify(function() { return !popupNamed("CrossOsChoiceDialog") })
            verify(form.opened)
            compare(eventsSince(from), [])
            return
        }
        tryVerify(function() { return !form.visible })
        // "Make Backup" is checked: the backup runs first, then the configuration.
        tryVerify(function() {
            return eventsSince(from).indexOf("finished Configure racer") >= 0
        }, 60000, eventsSince(from).join("; "))
        const events = eventsSince(from)
        compare(events[0], "started Backup racer")
        compare(ProjectBed.projectState(id).crossOs, data.crossOs)
    }
}
