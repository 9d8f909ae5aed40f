import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.quillane 1.0 as Quil
import "../notify/Utils.js" as Notify

// Runs a project with options: the project's own program or another one, its arguments, and
// whether the choice is kept.
ProjectPopup {
    id: root

    // Pr::BinType: Release 0, Dev 1.
    property int binType: 0
    // A Pr::RunSettings; filled in and handed on by RUN.
    property var settings: null
    property alias remember: rememberBox.checked
    property string projectId
    property string sdkVersion
    readonly property bool customApp: Number(appBox.currentValue) === 1

    function run() {
        const settings = root.settings
        const remember = root.remember
        const projectId = root.projectId
        Notify.checkSdkVersionSupported(root.sdkVersion, root, function() {
            settings.app = Number(appBox.currentValue)
            if (settings.app === 0) {
                settings.debug = debugBox.checked
                // Kept whether the box is shown or not.
                settings.microprofile = microprofileBox.checked
            } else {
                settings.filename = binaryField.text
            }
            settings.args = argsField.text
            Quil.Project.runProject(projectId, settings, remember)
            root.close()
        }, function() { root.close() })
    }

    objectName: "RunProjectDialog"
    titleText: qsTr("Customize Run Options")
    dialogWidth: 536
    dialogHeight: 440

    Ui.UComboBox {
        id: appBox
        objectName: "RunProjectDialog.ApplicationComboBox"
        Accessible.name: "RunProjectDialog.ApplicationComboBox"
        width: root.bodyWidth
        titleText: qsTr("Application")
        textRole: "value"
        valueRole: "key"
        model: Quil.RunAppModel {}
        Component.onCompleted: {
            for (let i = 0; i < appBox.count; ++i) {
                if (Number(appBox.valueAt(i)) === Number(root.settings ? root.settings.app : 0))
                    appBox.currentIndex = i
            }
        }
    }

    Ui.UCheckBox {
        id: debugBox
        objectName: "RunProjectDialog.DebugCheckBox"
        Accessible.name: "RunProjectDialog.DebugCheckBox"
        visible: !root.customApp
        text: qsTr("Debug")
        checked: !!root.settings && root.settings.debug
    }

    Ui.UCheckBox {
        id: microprofileBox
        objectName: "RunProjectDialog.MicroprofileCheckBox"
        Accessible.name: "RunProjectDialog.MicroprofileCheckBox"
        visible: !root.customApp && !debugBox.checked && root.binType === 1
        text: qsTr("Microprofile Enabled")
        checked: !!root.settings && root.settings.microprofile
    }

    Ui.UTextField {
        id: binaryField
        objectName: "RunProjectDialog.BinaryField"
        Accessible.name: "RunProjectDialog.BinaryField"
        width: root.bodyWidth
        visible: root.customApp
        placeholderText: qsTr("Binary")
        text: root.settings ? root.settings.filename : ""
    }

    Ui.UTextField {
        id: argsField
        objectName: "RunProjectDialog.ArgumentsField"
        Accessible.name: "RunProjectDialog.ArgumentsField"
        width: root.bodyWidth
        placeholderText: qsTr("Arguments")
        text: root.settings ? root.settings.args : ""
    }

    Ui.UCheckBox {
        id: rememberBox
        objectName: "RunProjectDialog.RememberCheckBox"
        Accessible.name: "RunProjectDialog.RememberCheckBox"
        text: qsTr("Remember")
        checked: true
    }

    buttons: [
        Ui.UHButton {
            objectName: "RunProjectDialog.CancelButton"
            Accessible.name: "RunProjectDialog.CancelButton"
            width: 136
            type: Ui.UHButton.Grey
            text: qsTr("CANCEL")
            onClicked: root.close()
        },
        Ui.UHButton {
            objectName: "RunProjectDialog.RunButton"
            Accessible.name: "RunProjectDialog.RunButton"
            width: 136
            text: qsTr("RUN")
            onClicked: root.run()
        }
    ]
}
