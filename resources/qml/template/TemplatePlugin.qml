import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui

// A check box for a plugin of the project's template, with the plugin's name and vendor below it.
Column {
    id: root

    // The SDK the plugin is made for: a project-side record, or a catalogue SDK id.
    property var sdk: null
    property var sdkId: null
    property alias text: box.text
    property alias checked: box.checked
    property alias pluginName: nameField.text
    property alias pluginVendor: vendorField.text
    // Prefix of the object names of the fields.
    property string viewName: "TemplatePlugin"

    signal nameChanged()
    signal vendorChanged()

    readonly property string identifierFailName: qsTr("Plugin name should be a valid identifier")
    readonly property string identifierFailVendor: qsTr("Plugin vendor should be a valid identifier")

    function hasPlugin() {
        return root.visible && root.enabled && box.checked
    }

    function areFieldsEmpty() {
        const nameEmpty = nameField.text.length === 0
        const vendorEmpty = vendorField.text.length === 0
        if (nameEmpty)
            nameField.showError(root.identifierFailName, false)
        if (vendorEmpty)
            vendorField.showError(root.identifierFailVendor, false)
        return nameEmpty || vendorEmpty
    }

    function isNameValid() {
        let taken = false
        if (root.sdk)
            taken = Quil.Project.isTemplatePlugin(vendorField.text, nameField.text, root.sdk)
        else if (root.sdkId !== null && root.sdkId !== undefined && String(root.sdkId).length > 0)
            taken = Quil.Template.isTemplatePlugin(vendorField.text, nameField.text, root.sdkId)
        if (taken) {
            nameField.showError(qsTr("Your plugin name cannot be the same as the existing sample plugin name"), false)
            return false
        }
        return true
    }

    function showNameError(error) {
        nameField.showError(error, false)
    }

    function hideNameError() {
        nameField.hideError(false)
    }

    function getCurrentNameError() {
        return nameField.getCurrentErrorText()
    }

    spacing: 16

    Ui.UCheckBox {
        id: box
        objectName: root.viewName + ".CheckBox"
        Accessible.name: root.viewName + ".CheckBox"
        anchors.left: parent.left
    }

    Ui.URegExpTextField {
        id: nameField
        objectName: root.viewName + ".NameField"
        Accessible.name: root.viewName + ".NameField"
        width: parent.width
        visible: box.checked
        enabled: box.enabled
        placeholderText: qsTr("Plugin Name")
        regExp: /^[a-zA-Z_][a-zA-Z_0-9]{0,254}$/
        regExpFailMessage: root.identifierFailName
        field.onTextEdited: root.nameChanged()
    }

    Ui.URegExpTextField {
        id: vendorField
        objectName: root.viewName + ".VendorField"
        Accessible.name: root.viewName + ".VendorField"
        width: parent.width
        visible: box.checked
        enabled: box.enabled
        placeholderText: qsTr("Plugin Vendor")
        regExp: /^[a-zA-Z_][a-zA-Z_0-9]{0,254}$/
        regExpFailMessage: root.identifierFailVendor
        field.onTextEdited: root.vendorChanged()
    }
}
