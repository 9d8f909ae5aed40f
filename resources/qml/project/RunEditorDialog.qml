import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.quillane 1.0 as Quil
import "../notify/Utils.js" as Notify

// Opens the engine's editor on a project with options.
ProjectPopup {
    id: root

    // Pr::BinType: Release 0, Dev 1.
    property int binType: 0
    // A Pr::EditSettings; filled in and handed on by RUN.
    property var settings: null
    property alias remember: rememberBox.checked
    property string projectId
    property string sdkVersion

    function run() {
        const settings = root.settings
        const remember = root.remember
        const projectId = root.projectId
        Notify.checkSdkVersionSupported(root.sdkVersion, root, function() {
            settings.args = argsField.text
            // Kept whether the box is shown or not.
            settings.microprofile = microprofileBox.checked
            settings.debug = debugBox.checked
            Quil.Project.runEditor(projectId, settings, remember)
            root.close()
        }, function() { root.close() })
    }

    objectName: "RunEditorDialog"
    titleText: qsTr("Customize Corvane Editor Options")
    dialogWidth: 536
    dialogHeight: 360

    Ui.UTextField {
        id: argsField
        objectName: "RunEditorDialog.ArgumentsField"
        Accessible.name: "RunEditorDialog.ArgumentsField"
        width: root.bodyWidth
        placeholderText: qsTr("Additional arguments")
        text: root.settings ? root.settings.args : ""
    }

    Ui.UCheckBox {
        id: debugBox
        objectName: "RunEditorDialog.DebugCheckBox"
        Accessible.name: "RunEditorDialog.DebugCheckBox"
        text: qsTr("Debug")
        checked: !!root.settings && root.settings.debug
    }

    Ui.UCheckBox {
        id: microprofileBox
        objectName: "RunEditorDialog.MicroprofileCheckBox"
        Accessible.name: "RunEditorDialog.MicroprofileCheckBox"
        visible: !debugBox.checked && root.binType === 1
        text: qsTr("Microprofile Enabled")
        checked: !!root.settings && root.settings.microprofile
    }

    Ui.UCheckBox {
        id: rememberBox
        objectName: "RunEditorDialog.RememberCheckBox"
        Accessible.name: "RunEditorDialog.RememberCheckBox"
        text: qsTr("Remember")
        checked: true
    }

    buttons: [
        Ui.UHButton {
            objectName: "RunEditorDialog.CancelButton"
            Accessible.name: "RunEditorDialog.CancelButton"
            width: 136
            type: Ui.UHButton.Grey
            text: qsTr("CANCEL")
            onClicked: root.close()
        },
        Ui.UHButton {
            objectName: "RunEditorDialog.RunButton"
            Accessible.name: "RunEditorDialog.RunButton"
            width: 136
            text: qsTr("RUN")
            onClicked: root.run()
        }
    ]
}
