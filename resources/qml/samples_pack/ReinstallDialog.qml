import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import "Paths.js" as Paths

// Asks where the pack's new project goes, and whether the old project stays.
SamplesDialog {
    id: root

    required property string sdkName
    readonly property alias path: pathSelector.text
    readonly property real buttonWidth: (root.buttonsWidth - 2 * root.buttonsSpacing) / 3

    signal deleteClicked(string installationPath)
    signal saveClicked(string installationPath)

    objectName: "ReinstallSamplesDialog"
    title: qsTr("Reinstall samples")
    buttonsMargin: 64

    Text {
        objectName: "ReinstallSamplesDialog.Message"
        width: root.bodyWidth
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
        font.family: "Roboto"
        font.pixelSize: 14
        font.bold: true
        color: Theme.Palette.quillaneBlack
        text: qsTr("You are about to remove the sample files and reinstall them.")
              + qsTr(" What should be done with your existing sample project?")
    }

    Ui.PathSelector {
        id: pathSelector
        objectName: "InstallationPathSelector"
        Accessible.name: "ReinstallSamplesDialog.InstallationPathSelector"
        width: root.bodyWidth
        selectDirectory: true
        fileDialogTitle: qsTr("Select installation folder")
        placeholderText: qsTr("Samples installation path")
        text: Paths.defaultInstallationPath()
        onTextChanged: pathSelector.highlightAsError = false
    }

    Ui.UComboBox {
        objectName: "SdkComboBox"
        Accessible.name: "ReinstallSamplesDialog.SdkComboBox"
        width: root.bodyWidth
        titleText: qsTr("SDK")
        textFormat: Text.PlainText
        enabled: false
        displayText: root.sdkName
    }

    Item {
        width: 1
        height: 44
    }

    buttons: [
        Ui.UHButton {
            objectName: "ReinstallSamplesDialog.DeleteButton"
            Accessible.name: "ReinstallSamplesDialog.DeleteButton"
            width: root.buttonWidth
            height: 48
            text: qsTr("DELETE")
            onClicked: {
                const path = Paths.checkedPath(pathSelector)
                if (path.length === 0)
                    return
                root.deleteClicked(path)
                root.close()
            }
        },
        Ui.UHButton {
            objectName: "ReinstallSamplesDialog.SaveButton"
            Accessible.name: "ReinstallSamplesDialog.SaveButton"
            width: root.buttonWidth
            height: 48
            text: qsTr("SAVE")
            onClicked: {
                const path = Paths.checkedPath(pathSelector)
                if (path.length === 0)
                    return
                root.saveClicked(path)
                root.close()
            }
        },
        Ui.UHButton {
            objectName: "ReinstallSamplesDialog.CancelButton"
            Accessible.name: "ReinstallSamplesDialog.CancelButton"
            width: root.buttonWidth
            height: 48
            type: Ui.UHButton.Grey
            text: qsTr("CANCEL")
            onClicked: root.close()
        }
    ]
}
