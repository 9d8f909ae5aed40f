import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import "Paths.js" as Paths

// Asks where a samples pack becomes a project, and for which installed SDK.
SamplesDialog {
    id: root

    required property var sdkModel
    readonly property alias path: pathSelector.text

    signal installClicked(string sdkId, string installationPath)

    function accept() {
        const path = Paths.checkedPath(pathSelector)
        if (path.length > 0)
            root.installClicked(String(sdkBox.currentValue), path)
    }

    objectName: "InstallDialog"
    title: qsTr("Create New Samples Project")
    buttonsMargin: 94

    Ui.PathSelector {
        id: pathSelector
        objectName: "InstallationPathSelector"
        Accessible.name: "InstallDialog.InstallationPathSelector"
        width: root.bodyWidth
        selectDirectory: true
        fileDialogTitle: qsTr("Select installation folder")
        placeholderText: qsTr("Samples Installation Path")
        text: Paths.defaultInstallationPath()
        onTextChanged: pathSelector.highlightAsError = false
    }

    Ui.UComboBox {
        id: sdkBox
        objectName: "SdkComboBox"
        Accessible.name: "InstallDialog.SdkComboBox"
        width: root.bodyWidth
        titleText: qsTr("SDK")
        textRole: "value"
        valueRole: "key"
        // SDK names come from the service.
        textFormat: Text.PlainText
        displayText: sdkBox.currentText
        model: root.sdkModel
    }

    buttons: [
        Ui.UHButton {
            objectName: "InstallDialog.CancelButton"
            Accessible.name: "InstallDialog.CancelButton"
            width: (root.buttonsWidth - root.buttonsSpacing) / 3
            height: 48
            type: Ui.UHButton.Grey
            text: qsTr("CANCEL")
            onClicked: root.close()
        },
        Ui.UHButton {
            objectName: "InstallDialog.CreateButton"
            Accessible.name: "InstallDialog.CreateButton"
            width: (root.buttonsWidth - root.buttonsSpacing) * 2 / 3
            height: 48
            enabled: sdkBox.count > 0
            text: qsTr("CREATE NEW PROJECT")
            onClicked: root.accept()
        }
    ]
}
