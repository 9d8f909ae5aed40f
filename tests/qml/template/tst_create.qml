import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.TemplateTest 1.0
import "qrc:/qml/template" as Template
import "qrc:/qml/template/ProjectValues.js" as Values

// The create-project dialog over the real presenter and the stand-in's SDK catalogue, with the
// small "Project" singleton.
TemplateTestCase {
    id: testCase
    name: "TemplateCreateProjectDialog"
    width: 1122
    height: 800

    Component {
        id: dialogComponent
        Template.TemplateCreateProjectDialog {}
    }

    SignalSpy {
        id: createdSpy
        signalName: "created"
    }

    function init() {
        resetAll()
        createdSpy.clear()
        verify(TemplateTest.online, "the stand-in's catalogue is needed")
        TemplateTest.signOut()
        verify(TemplateTest.signIn())
    }

    function cleanup() {
        Quil.Settings.setDefaultTemplateInstallationPath("")
        checkNoWarnings()
    }

    function open(name, title) {
        const dialog = createTemporaryObject(dialogComponent, testCase,
                                             { "name": name, "title": title })
        createdSpy.target = dialog
        dialog.open()
        tryVerify(function() { return dialog.opened })
        return dialog
    }

    function item(dialog, element) {
        return findNamed(dialog.contentItem, "TemplateCreateProjectDialog." + element)
    }

    function test_starting_values() {
        Quil.Settings.setDefaultTemplateInstallationPath("/data/templates")
        const dialog = open("vr", "Virtual <i>Reality</i>")
        // The template's name is isolated left to right.
        compare(item(dialog, "Title").text, "Create Project from \u2066Virtual <i>Reality</i>\u2069")
        compare(item(dialog, "Title").textFormat, Text.PlainText)
        const create = item(dialog, "CreateButton")
        compare(create.text, "CREATE NEW PROJECT")
        compare(item(dialog, "InstallationPathField").text, "/data/templates")
        verify(item(dialog, "InstallationPathField").visible)
        const sdk = item(dialog, "SdkComboBox")
        verify(sdk.sdkCount > 0)
        verify(dialog.sdkId.length > 0)
        compare(dialog.templateId, "template_vr2.21.0.0_10linux")
        compare(dialog.templateVersion, "2.21.0.0_10")
        // Chosen on the next turn: C# first.
        tryVerify(function() { return item(dialog, "ApiComboBox").currentValue == Values.appApi.Cs_Dnc })
        verify(item(dialog, "ApiComboBox").visible)
        // "both": Double once the dialog showed.
        compare(item(dialog, "PrecisionComboBox").count, 2)
        verify(item(dialog, "PrecisionComboBox").currentValue == Values.precision.Double)
        compare(item(dialog, "EngineComboBox").count, 2)
        compare(item(dialog, "EngineComboBox").currentIndex, 0)
        compare(item(dialog, "NameField").text, "vr_project")
        compare(item(dialog, "LocationField").text, "/home/user/projects")
        verify(create.enabled)
    }

    // The name field takes no more than a project name may have.
    function test_name_length() {
        const dialog = open("vr", "Virtual Reality")
        const field = item(dialog, "NameField")
        field.text = "n".repeat(80)
        compare(field.text, "n".repeat(64))
    }

    // The notes: the SDK from the catalogue and the template version will be downloaded.
    function test_notes() {
        const dialog = open("vr", "Virtual Reality")
        const sdkNote = item(dialog, "SdkNote")
        verify(sdkNote.visible)
        verify(sdkNote.text.indexOf("will be downloaded to the <b>Storage</b> path.") > 0,
               sdkNote.text)
        const templateNote = item(dialog, "TemplateNote")
        verify(templateNote.visible)
        compare(templateNote.text.indexOf("\u2066Virtual Reality\u2069 \u20662.21.0.0_10\u2069 ("), 0)
        verify(templateNote.text.indexOf("MB) will be downloaded to the <b>Template Installation "
                                         + "Path</b>.") > 0, templateNote.text)
    }

    // An empty template needs no download: no folder selector, no template note; a title with
    // markup stays text in the note.
    function test_empty_template() {
        const dialog = open("empty_cpp", "Empty <b>C++</b>")
        verify(dialog.isEmpty)
        verify(!item(dialog, "InstallationPathField").visible)
        verify(!item(dialog, "TemplateNote").visible)
        // One precision, one engine: the boxes stay hidden.
        verify(!item(dialog, "PrecisionComboBox").visible)
        verify(!item(dialog, "EngineComboBox").visible)
    }

    // "More" in the SDK box loads the next versions and can bring SDKs; the template id
    // follows the chosen SDK.
    function test_more_loads_sdks() {
        const dialog = open("vr", "Virtual Reality")
        const sdk = item(dialog, "SdkComboBox")
        const before = sdk.sdkCount
        verify(sdk.hasMore)
        loadAllVersions("vr")
        tryVerify(function() { return !sdk.hasMore })
        tryVerify(function() { return sdk.sdkCount > before }, 5000, "no SDK came with the pages")
        let newer = -1
        for (let row = 0; row < sdk.count; ++row) {
            sdk.currentIndex = row
            if (sdk.currentValue !== undefined && dialog.sdkVersion === "2.22.0.2")
                newer = row
        }
        verify(newer >= 0, "the SDK of the last page is offered")
        sdk.currentIndex = newer
        compare(dialog.templateId, "template_vr2.22.0.2_1linux")
        compare(dialog.templateVersion, "2.22.0.2_1")
    }

    function test_create_steps() {
        const dialog = open("vr", "Virtual Reality")
        const folder = TemplateTest.newFolder()
        item(dialog, "NameField").text = "  Flight Deck  "
        item(dialog, "InstallationPathField").text = " " + folder + " "
        tryVerify(function() { return item(dialog, "ApiComboBox").currentValue == Values.appApi.Cs_Dnc })
        clickItem(item(dialog, "CreateButton"))
        compare(project.calls, ["validateProject", "createNewProjectTask"])
        const config = TemplateTest.configFields(project.lastConfig)
        compare(config.name, "Flight Deck")
        compare(config.path, "/home/user/projects")
        compare(config.templateInstallationPath, folder)
        compare(config.templateId, "template_vr2.21.0.0_10linux")
        compare(config.sdkId, dialog.sdkId)
        compare(config.appApi, Values.appApi.Cs_Dnc)
        compare(config.precision, Values.precision.Double)
        // EmptyDnc for the C# API.
        compare(config.appTemplates, [1])
        compare(config.editorPlugin, false)
        compare(config.enginePlugin, false)
        verify(config.id.length > 0)
        compare(Quil.Settings.getDefaultTemplateInstallationPath(), folder)
        compare(createdSpy.count, 1)
        tryVerify(function() { return !dialog.opened })
    }

    // A refusal of the project presenter shows in the alert and creates nothing.
    function test_validation_stops_creation() {
        project.validationError = "Please provide a project name"
        const dialog = open("vr", "Virtual Reality")
        clickItem(item(dialog, "CreateButton"))
        compare(project.calls, ["validateProject"])
        const alert = item(dialog, "Alert")
        verify(alert.visible)
        compare(alert.text, "Please provide a project name")
        compare(createdSpy.count, 0)
        verify(dialog.opened)
        compare(Quil.Settings.getDefaultTemplateInstallationPath(), "")
    }

    // A template no catalogue SDK supports leaves the box empty and nothing to create.
    function test_template_without_sdks() {
        Quil.Template.import(TemplateTest.makeTemplateFolder("orphan", "9.9.0.0_1",
                                                             { "dependency": "9.9.0" }))
        const dialog = open("orphan", "Orphan")
        compare(item(dialog, "SdkComboBox").sdkCount, 0)
        compare(dialog.sdkId, "")
        verify(!item(dialog, "CreateButton").enabled)
        verify(!item(dialog, "SdkNote").visible)
    }

    // The advanced part shows the features the SDK offers for the chosen API.
    function test_advanced_settings() {
        const dialog = open("vr", "Virtual Reality")
        const toggle = item(dialog, "AdvancedToggle")
        compare(toggle.text, "Advanced Settings")
        verify(!item(dialog, "ComponentSystem").visible)
        toggle.checked = true
        const features = dialog.availableFeatures
        compare(item(dialog, "ComponentSystem").visible,
                (features & Values.feature.ComponentSystem) !== 0)
        compare(item(dialog, "EditorPlugin").visible, (features & Values.feature.EditorPlugin) !== 0)
        verify(item(dialog, "AiDocs").checked)
        compare(item(dialog, "PluginsButton").text, "Plugins (%1)".arg(dialog.plugins.length))
    }
}
