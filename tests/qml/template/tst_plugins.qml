import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.TemplateTest 1.0
import "qrc:/qml/project" as Project
import "qrc:/qml/project/PluginFields.js" as PluginFields

// The plugin picker's requirements and the template-plugin fields with their shared check.
TemplateTestCase {
    id: testCase
    name: "Plugins"
    width: 1122
    height: 800

    Component {
        id: pickerComponent
        Project.PluginDialog {}
    }

    Component {
        id: fieldsComponent
        Column {
            property alias editor: editor
            property alias engine: engine
            width: 440

            Project.TemplatePlugin {
                id: editor
                objectName: "Editor"
                width: parent.width
                text: "Template Editor Plugin"
            }

            Project.TemplatePlugin {
                id: engine
                objectName: "Engine"
                width: parent.width
                text: "Template Engine Plugin"
            }
        }
    }

    SignalSpy {
        id: acceptedSpy
        signalName: "accepted"
    }

    function init() {
        resetAll()
        acceptedSpy.clear()
    }

    function cleanup() {
        checkNoWarnings()
    }

    function openPicker(rows) {
        const picker = createTemporaryObject(pickerComponent, testCase,
                                             { "model": TemplateTest.pluginModel(rows) })
        acceptedSpy.target = picker
        acceptedSpy.clear()
        picker.open()
        tryVerify(function() { return picker.opened })
        // Every row laid out.
        const list = findNamed(picker.contentItem, "PluginDialog.List")
        tryVerify(function() { return list.count === 0 || list.itemAtIndex(list.count - 1) })
        return picker
    }

    // The check box of a plugin's row.
    function box(picker, id) {
        const list = findNamed(picker.contentItem, "PluginDialog.List")
        for (let i = 0; i < list.count; ++i) {
            const row = list.itemAtIndex(i)
            if (row && row.pluginId === id)
                return findNamed(row, "PluginDialog.CheckBox." + id)
        }
        return null
    }

    function checked(picker) {
        return picker.checkedPlugins()
    }

    // Checking a plugin checks what it needs, down the chain, and locks those boxes; a needed
    // plugin that is not listed is ignored.
    function test_requirements() {
        const picker = openPicker([
            { id: "A", info: "Plugin <b>A</b>", section: "Engine", requires: ["B", "Missing"] },
            { id: "B", info: "B", section: "Engine", requires: ["C"] },
            { id: "C", info: "C", section: "Editor" },
            { id: "D", info: "D", section: "Editor" },
        ])
        compare(picker.requiredByPlugins, {})
        const boxA = box(picker, "A")
        clickItem(boxA)
        compare(checked(picker), ["A", "B", "C"])
        compare(picker.requiredByPlugins, { "B": ["A"], "C": ["B"] })
        verify(!box(picker, "B").enabled)
        verify(!box(picker, "C").enabled)
        verify(box(picker, "D").enabled)
        // Unchecking the first releases the others but leaves them checked.
        clickItem(boxA)
        compare(checked(picker), ["B", "C"])
        compare(picker.requiredByPlugins, { "C": ["B"] })
        verify(box(picker, "B").enabled)
    }

    // The requirements are worked out when the picker opens too.
    function test_requirements_at_start() {
        const picker = openPicker([
            { id: "A", info: "A", section: "Engine", checked: true, requires: ["B"] },
            { id: "B", info: "B", section: "Engine" },
        ])
        compare(checked(picker), ["A", "B"])
        compare(picker.requiredByPlugins, { "B": ["A"] })
    }

    function test_add_and_cancel() {
        let picker = openPicker([
            { id: "A", info: "A", section: "Engine", checked: true },
            { id: "B", info: "B", section: "Engine" },
            { id: "C", info: "C", section: "Editor", checked: true },
        ])
        compare(findNamed(picker.contentItem, "PluginDialog.Title").text, "Plugins")
        verify(picker.height >= 478)
        clickItem(findNamed(picker.contentItem, "PluginDialog.AddButton"))
        compare(acceptedSpy.count, 1)
        compare(acceptedSpy.signalArguments[0][0], ["A", "C"])
        verify(!picker.opened)

        picker = openPicker([{ id: "A", info: "A", section: "Engine", checked: true }])
        clickItem(findNamed(picker.contentItem, "PluginDialog.CancelButton"))
        compare(acceptedSpy.count, 0)
        verify(!picker.opened)
    }

    function test_field_pattern_data() {
        return [
            { tag: "identifier", text: "My_Plugin2", kept: "My_Plugin2" },
            { tag: "leading digit", text: "2Plugin", kept: "" },
            { tag: "255 characters", text: "a".repeat(255), kept: "a".repeat(255) },
            { tag: "256 characters", text: "a".repeat(256), kept: "" },
            { tag: "space", text: "My Plugin", kept: "" },
        ]
    }

    function test_field_pattern(data) {
        const fields = createTemporaryObject(fieldsComponent, testCase)
        fields.editor.checked = true
        fields.editor.pluginName = data.text
        compare(fields.editor.pluginName, data.kept)
        if (data.kept.length === 0)
            compare(fields.editor.nameField.error, "Plugin name should be a valid identifier")
    }

    function test_fields_show_with_the_box() {
        const fields = createTemporaryObject(fieldsComponent, testCase)
        const editor = fields.editor
        verify(!editor.nameField.visible)
        verify(!editor.hasPlugin())
        editor.checked = true
        verify(editor.nameField.visible)
        verify(editor.vendorField.visible)
        compare(editor.nameField.placeholderText, "Plugin Name")
        compare(editor.vendorField.placeholderText, "Plugin Vendor")
        verify(editor.hasPlugin())
        editor.visible = false
        verify(!editor.hasPlugin())
    }

    function test_check_data() {
        return [
            { tag: "none wanted", editor: null, engine: null, valid: true },
            { tag: "editor complete", editor: ["Foo", "Bar"], engine: null, valid: true },
            { tag: "editor without vendor", editor: ["Foo", ""], engine: null, valid: false,
              editorVendorError: "Plugin vendor should be a valid identifier" },
            { tag: "both empty names", editor: ["", "Bar"], engine: ["", "Baz"], valid: false,
              editorNameError: "Plugin name should be a valid identifier",
              // Marked only once the editor's fields passed.
              engineNameError: "" },
            { tag: "same plugin in other case", editor: ["Foo", "Bar"], engine: ["foo", "BAR"],
              valid: false,
              editorNameError: "Your Engine and Editor plugins cannot have the same name",
              engineNameError: "Your Engine and Editor plugins cannot have the same name" },
            { tag: "same name other vendor", editor: ["Foo", "Bar"], engine: ["Foo", "Baz"],
              valid: true },
            { tag: "sample plugin name", editor: ["Sample", "Corvane"], engine: null,
              valid: false, samples: ["corvane/sample"],
              editorNameError: "Your plugin name cannot be the same as the existing sample plugin name" },
        ]
    }

    function test_check(data) {
        const fields = createTemporaryObject(fieldsComponent, testCase)
        const parts = [[fields.editor, data.editor], [fields.engine, data.engine]]
        for (const [field, values] of parts) {
            field.checked = values !== null
            // The sample names are asked of the project presenter, by SDK record.
            field.sdk = { "id": "sdk" }
            if (values) {
                field.pluginName = values[0]
                field.pluginVendor = values[1]
            }
        }
        if (data.samples) {
            if (!project)
                skip("the project presenter is needed")
            project.samplePlugins = data.samples
        }
        compare(PluginFields.checkPluginFieldsValid(fields.editor, fields.engine), data.valid)
        if (data.editorNameError !== undefined)
            compare(fields.editor.getCurrentNameError(), data.editorNameError)
        if (data.engineNameError !== undefined)
            compare(fields.engine.getCurrentNameError(), data.engineNameError)
        if (data.editorVendorError !== undefined)
            compare(fields.editor.vendorField.getCurrentErrorText(), data.editorVendorError)
    }

    // An edit of either plugin takes the same-name message away at both.
    function test_edit_hides_the_same_name_message() {
        const fields = createTemporaryObject(fieldsComponent, testCase)
        fields.editor.nameChanged.connect(function() {
            PluginFields.hidePluginNamesMatchErrors(fields.editor, fields.engine)
        })
        for (const field of [fields.editor, fields.engine]) {
            field.checked = true
            field.pluginName = "Foo"
            field.pluginVendor = "Bar"
        }
        verify(!PluginFields.checkPluginFieldsValid(fields.editor, fields.engine))
        fields.editor.pluginName = "Foo2"
        compare(fields.editor.getCurrentNameError(), "")
        compare(fields.engine.getCurrentNameError(), "")
    }
}
