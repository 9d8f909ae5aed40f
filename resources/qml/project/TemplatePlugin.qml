import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.quillane 1.0 as Quil

// A plugin made from the template's sample: a check box, and the plugin's name and vendor.
Column {
    id: root

    // Either an installed SDK record or an SDK id: the check of sample names asks whichever
    // presenter knows the SDK.
    property var sdk: null
    property var sdkId: null
    property alias text: box.text
    property alias checked: box.checked
    property alias pluginName: nameField.text
    property alias pluginVendor: vendorField.text
    readonly property alias nameField: nameField
    readonly property alias vendorField: vendorField
    // Shown at both names when an editor and an engine plugin would be the same plugin.
    readonly property string sameNameError:
        qsTr("Your Engine and Editor plugins cannot have the same name")

    signal nameChanged()
    signal vendorChanged()

    function hasPlugin() {
        return root.visible && root.enabled && box.checked
    }

    function areFieldsEmpty() {
        const nameEmpty = nameField.text.length === 0
        const vendorEmpty = vendorField.text.length === 0
        if (nameEmpty)
            nameField.showError(qsTr("Plugin name should be a valid identifier"), false)
        if (vendorEmpty)
            vendorField.showError(qsTr("Plugin vendor should be a valid identifier"), false)
        return nameEmpty || vendorEmpty
    }

    function isNameValid() {
        let known = false
        if (root.sdk)
            known = Quil.Project.isTemplatePlugin(vendorField.text, nameField.text, root.sdk)
        else if (!root.sdk && root.sdkId && String(root.sdkId).length > 0)
            known = Quil.Template.isTemplatePlugin(vendorField.text, nameField.text, root.sdkId)
        if (known) {
            root.showNameError(
                qsTr("Your plugin name cannot be the same as the existing sample plugin name"))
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
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    Ui.UCheckBox {
        id: box
        objectName: root.objectName + ".CheckBox"
        Accessible.name: objectName
        width: parent.width
    }

    Ui.URegExpTextField {
        id: nameField
        objectName: root.objectName + ".NameField"
        width: parent.width
        visible: box.checked
        enabled: box.checked
        regExp: /^[a-zA-Z_][a-zA-Z_0-9]{0,254}$/
        regExpFailMessage: qsTr("Plugin name should be a valid identifier")
        placeholderText: qsTr("Plugin Name")
        Accessible.name: objectName
        onTextChanged: root.nameChanged()
    }

    Ui.URegExpTextField {
        id: vendorField
        objectName: root.objectName + ".VendorField"
        width: parent.width
        visible: box.checked
        enabled: box.checked
        regExp: /^[a-zA-Z_][a-zA-Z_0-9]{0,254}$/
        regExpFailMessage: qsTr("Plugin vendor should be a valid identifier")
        placeholderText: qsTr("Plugin Vendor")
        Accessible.name: objectName
        onTextChanged: root.vendorChanged()
    }
}
