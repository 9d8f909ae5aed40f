import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.ProjectTest 1.0
import Quillane.WindowTest 1.0
import "../window"

// The create form over the real choice models and fixture SDK folders: the proposed name, what
// an SDK change keeps, the template-only SDKs, the configuration it builds and its plugin check.
WindowTestCase {
    id: testCase
    name: "CreateDialog"
    width: 1122
    height: 800

    readonly property var api: ({ cvScript: 1, vs2015: 2, gnuMake: 16, cmake: 64, dotnet: 256 })
    readonly property var precision: ({ float: 0, double: 1 })
    readonly property int emptyTemplate: 0
    readonly property var allIdes: [api.cvScript, api.gnuMake, api.cmake, api.dotnet, api.vs2015]

    readonly property var older: ProjectTest.fixtureSdk({
        id: "brenna-older", name: "Brenna", version: "2.19.0", internalVersion: 57,
        edition: 1, templates: [testCase.emptyTemplate], ideFolders: testCase.allIdes })
    readonly property var sibling: ProjectTest.fixtureSdk({
        id: "brenna-sibling", name: "Brenna", version: "2.19.5", internalVersion: 57,
        edition: 1, templates: [testCase.emptyTemplate], ideFolders: testCase.allIdes })
    readonly property var newer: ProjectTest.fixtureSdk({
        id: "brenna-newer", name: "Brenna", version: "2.20.0", internalVersion: 58,
        edition: 1, templates: [testCase.emptyTemplate], ideFolders: [testCase.api.cvScript] })

    property var dialog: null

    SignalSpy {
        id: templatesSpy
        signalName: "showTemplates"
    }

    function open(defaultSdkId) {
        Quil.Sdk.defaultSdk = defaultSdkId ? { id: defaultSdkId } : null
        const component = Qt.createComponent("qrc:/qml/project/CreateProjectDialog.qml")
        compare(component.status, Component.Ready, component.errorString())
        testCase.dialog = component.createObject(testCase)
        verify(testCase.dialog)
        templatesSpy.target = testCase.dialog
        testCase.dialog.open()
        tryVerify(function() { return testCase.dialog.opened })
        // The zero-delay restore has run.
        wait(0)
        return testCase.dialog
    }

    function named(name) {
        const item = findNamed(testCase.dialog.contentItem, name)
        verify(item, "no " + name)
        return item
    }

    function selectSdk(id) {
        testCase.dialog.selectSdkIfFound(id)
        wait(0)
        compare(String(testCase.dialog.sdk.id), id)
    }

    function init() {
        Quil.Project.reset()
        Quil.Template.reset()
        Quil.Project.setSdks([testCase.older, testCase.sibling, testCase.newer])
        Quil.Project.defaultPath = Quil.Project.makeFolder(["corvane_project"])
    }

    function cleanup() {
        if (testCase.dialog) {
            testCase.dialog.destroy()
            testCase.dialog = null
        }
        Quil.Sdk.defaultSdk = null
        wait(0)
        checkNoWarnings()
    }

    function test_proposedName() {
        const form = open()
        compare(form.destinationPath, Quil.Project.defaultPath)
        // The default name is taken in the default folder.
        compare(form.projectName, "corvane_project_1")
        compare(form.contentItem.Accessible.name, "ProjectBaseDialog.CreateNewProject")
        // Another folder: proposed from the name shown, not from the default.
        form.projectName = "racer"
        const other = Quil.Project.makeFolder(["racer"])
        form.destinationPath = other
        compare(form.projectName, "racer_1")
        const empty = Quil.Project.makeFolder([])
        form.destinationPath = empty
        compare(form.projectName, "racer_1")
    }

    // The name field takes no more than a project name may have.
    function test_nameLength() {
        const form = open()
        const field = named("ProjectBaseDialog.NameField")
        field.text = "a".repeat(70)
        compare(form.projectName, "a".repeat(64))
        field.text = ""
        field.forceActiveFocus()
        for (let i = 0; i < 66; ++i)
            keyClick(Qt.Key_B)
        compare(form.projectName, "b".repeat(64))
    }

    function test_defaultSdkSelected() {
        // The SDK presenter hands its id out as a byte string.
        const form = open("brenna-sibling")
        compare(String(form.sdk.id), "brenna-sibling")
        compare(form.appApi, testCase.api.dotnet)
        compare(form.precision, testCase.precision.double)
    }

    function test_templateOnlySdk() {
        Quil.Template.templateSdks = ["brenna-newer"]
        const form = open("brenna-older")
        const sdkError = named("ProjectBaseDialog.SdkErrorArea")
        const accept = named("ProjectBaseDialog.AcceptButton")
        verify(!sdkError.visible)
        verify(accept.enabled)
        selectSdk("brenna-newer")
        verify(sdkError.visible)
        verify(form.hideFeatures)
        verify(!accept.enabled)
        verify(sdkError.text.indexOf("go to the Templates tab") > 0)
        sdkError.linkActivated(form.templatesLink)
        compare(templatesSpy.count, 1)
        selectSdk("brenna-older")
        verify(!sdkError.visible)
        verify(!form.hideFeatures)
    }

    function test_config_data() {
        // Features: ComponentSystem 1, BuildTool 2, RuntimesGenerator 4, EditorPlugin 16.
        return [
            { tag: "shown and checked", features: 1 | 4 | 16, checkEditor: true,
              componentSystem: true, runtimeGenerator: true, buildTool: false, editorPlugin: true },
            { tag: "checked but not shown", features: 0, checkEditor: true,
              componentSystem: false, runtimeGenerator: false, buildTool: false,
              editorPlugin: false },
            { tag: "shown, editor unchecked", features: 2 | 16, checkEditor: false,
              componentSystem: false, runtimeGenerator: false, buildTool: true,
              editorPlugin: false },
        ]
    }

    function test_config(data) {
        Quil.Project.features = data.features
        const form = open("brenna-older")
        form.componentSystem = true
        form.runtimeGenerator = true
        form.buildTool = true
        form.editorPluginChecked = data.checkEditor
        form.editorPluginName = "MyEditor"
        form.plugins = ["PluginB"]
        const config = form.createConfig()
        compare(String(config.sdkId), "brenna-older")
        compare(config.sdkVersion, "2.19.0")
        compare(config.name, "corvane_project_1")
        compare(config.path, Quil.Project.defaultPath)
        compare(config.componentSystem, data.componentSystem)
        compare(config.runtimeGenerator, data.runtimeGenerator)
        compare(config.buildTool, data.buildTool)
        compare(config.editorPlugin, data.editorPlugin)
        compare(config.editorPluginName, data.editorPlugin ? "MyEditor" : "")
        compare(config.editorPluginVendor, data.editorPlugin ? "Local" : "")
        compare(config.plugins, ["PluginB"])
        compare(config.appApi, testCase.api.dotnet)
        compare(String(config.demoId), "")
    }

    function test_accept_data() {
        return [
            { tag: "refused", error: "Please provide a project name", created: 0 },
            { tag: "created", error: "", created: 1 },
        ]
    }

    function test_accept(data) {
        const form = open("brenna-older")
        Quil.Project.validationError = data.error
        form.projectName = "game"
        mouseClick(named("ProjectBaseDialog.AcceptButton"))
        const created = Quil.Project.callsNamed("createNewProjectTask")
        compare(created.length, data.created)
        if (data.created) {
            compare(created[0][0].name, "game")
            verify(!form.contentItem.enabled)
            tryVerify(function() { return !form.visible })
        } else {
            verify(named("ProjectBaseDialog.ErrorArea").visible)
            compare(named("ProjectBaseDialog.ErrorArea").text, data.error)
            verify(form.opened)
            verify(form.contentItem.enabled)
        }
    }

    // Names and vendors, the other case and the empty vendor run over the real presenter
    // (../projectpresenter/tst_forms.qml); the sample plugins' names are the presenter's answer here.
    function test_pluginCheck_data() {
        return [
            { tag: "a sample plugin's name", editor: ["Sample", "Bar"], engine: ["Game", "Bar"],
              valid: false,
              error: "Your plugin name cannot be the same as the existing sample plugin name",
              engineError: "" }
        ]
    }

    // The texts of the form are read before a dialog exists.
    function form() {
        return { sameNamesError: "Your Engine and Editor plugins cannot have the same name" }
    }

    function test_pluginCheck(data) {
        Quil.Project.features = 16 | 32
        Quil.Project.samplePluginName = "sample"
        const form = open("brenna-older")
        form.editorPluginChecked = true
        form.enginePluginChecked = true
        form.editorPluginName = data.editor[0]
        form.editorPluginVendor = data.editor[1]
        form.enginePluginName = data.engine[0]
        form.enginePluginVendor = data.engine[1]
        compare(form.checkPluginFieldsValid(), data.valid)
        const editor = named("ProjectBaseDialog.EditorPlugin")
        const engine = named("ProjectBaseDialog.EnginePlugin")
        compare(editor.getCurrentNameError(), data.error)
        compare(engine.getCurrentNameError(),
                data.engineError !== undefined ? data.engineError : data.error)
        // Nothing starts while the check fails.
        mouseClick(named("ProjectBaseDialog.AcceptButton"))
        compare(Quil.Project.callsNamed("createNewProjectTask").length, data.valid ? 1 : 0)
        if (data.error === form.sameNamesError) {
            // Editing either name takes the message away from both.
            const field = named("ProjectBaseDialog.EnginePlugin.NameField").field
            field.forceActiveFocus()
            keyClick(Qt.Key_X)
            compare(editor.getCurrentNameError(), "")
            compare(engine.getCurrentNameError(), "")
        }
    }

    function test_copyDemo() {
        Quil.Project.demoPlugins = ["CityPlugin"]
        Quil.Project.setDemo(Quil.Project.demoRecord({
            id: "city", name: "city_demo", dependencies: ["2.19.0"], precision: 0,
            productIds: ["brenna"], template: testCase.emptyTemplate }))
        const component = Qt.createComponent("qrc:/qml/project/CopyDemoDialog.qml")
        compare(component.status, Component.Ready, component.errorString())
        testCase.dialog = component.createObject(testCase, {
            demo: Quil.Project.getDemoById("city") })
        const form = testCase.dialog
        form.open()
        tryVerify(function() { return form.opened })
        wait(0)
        compare(form.projectName, "city_demo")
        compare(form.contentItem.Accessible.name, "ProjectBaseDialog.CreateNewProject")
        compare(String(form.sdk.id), "brenna-older")
        verify(!named("ProjectBaseDialog.TemplateComboBox").enabled)
        compare(form.plugins, ["CityPlugin"])
        compare(form.precision, testCase.precision.float)
        mouseClick(named("ProjectBaseDialog.AcceptButton"))
        const copies = Quil.Project.callsNamed("createCopyDemoTask")
        compare(copies.length, 1)
        compare(String(copies[0][0].demoId), "city")
        compare(copies[0][0].name, "city_demo")
        compare(copies[0][0].plugins, ["CityPlugin"])
        compare(Quil.Project.callsNamed("createNewProjectTask").length, 0)
    }

    SignalSpy {
        id: manageSpy
        signalName: "manageInstalledAddons"
    }

    function test_addonPicker_data() {
        return [
            { tag: "ADD replaces the chosen add-ons", button: "AddonDialog.AddButton",
              addons: ["roads"], formOpen: true, manage: 0 },
            { tag: "CANCEL keeps them", button: "AddonDialog.CancelButton", addons: [],
              formOpen: true, manage: 0 },
            { tag: "managing closes the form too", button: "AddonDialog.ManageButton",
              addons: [], formOpen: false, manage: 1 },
        ]
    }

    function test_addonPicker(data) {
        Quil.Sdk.assetView = 0
        Quil.Project.addAddon({ id: "roads", title: "Roads", version: "1.0" })
        const form = open("brenna-older")
        manageSpy.target = form
        manageSpy.clear()
        const button = named("ProjectBaseDialog.AddonsButton")
        verify(button.visible)
        compare(button.text, "Add-ons (0)")
        verify(!named("ProjectBaseDialog.AssetsButton").visible)
        mouseClick(button)
        const pickers = WindowTest.childrenNamed(testCase, "AddonDialog")
        compare(pickers.length, 1)
        const picker = pickers[0]
        tryVerify(function() { return picker.opened })
        compare(picker.sdkVersion, "2.19.0")
        if (data.addons.length > 0)
            picker.takeDrop(true, { inUse: false, record: Quil.Project.addonRecord({ id: "roads" }) })
        mouseClick(findNamed(picker.contentItem, data.button))
        tryVerify(function() { return !picker.visible })
        compare(form.addons.map(function(a) { return a.id }), data.addons)
        compare(manageSpy.count, data.manage)
        if (data.formOpen)
            verify(form.opened)
        else
            tryVerify(function() { return !form.visible })
        Quil.Sdk.assetView = 0
    }
}
