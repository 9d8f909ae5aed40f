import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.quillane 1.0 as Quil

// A cross-OS project whose files for this OS are behind: upgrade them before it runs here.
ProjectPopup {
    id: root

    property string projectId

    objectName: "CrossOsNeedsUpgradeDialog"
    titleText: qsTr("Cross-OS Upgrade Required")
    dialogWidth: 536
    dialogHeight: 200

    Text {
        objectName: "CrossOsNeedsUpgradeDialog.Message"
        width: root.bodyWidth
        text: qsTr("This cross-OS project requires an upgrade for the current Operating System.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        font.family: "Roboto"
        font.pixelSize: 14
        color: Theme.Palette.quillaneBlack
    }

    buttons: [
        Ui.UHButton {
            objectName: "CrossOsNeedsUpgradeDialog.CancelButton"
            Accessible.name: "CrossOsNeedsUpgradeDialog.CancelButton"
            width: 120
            type: Ui.UHButton.Grey
            text: qsTr("CANCEL")
            onClicked: root.close()
        },
        Ui.UHButton {
            objectName: "CrossOsNeedsUpgradeDialog.UpgradeButton"
            Accessible.name: "CrossOsNeedsUpgradeDialog.UpgradeButton"
            width: 200
            text: qsTr("UPGRADE")
            onClicked: {
                Quil.Project.createCrossOsUpgradeTask(root.projectId, Quil.Project.createConfig())
                root.close()
            }
        }
    ]
}
