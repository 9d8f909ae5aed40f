import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui

// Asks whether a reconfigured cross-OS project keeps its files for the other operating system.
Ui.Popup {
    id: root

    signal keepCrossOs()
    signal dropCrossOs()

    objectName: "CrossOsChoiceDialog"
    // Wider where the buttons' translations need it.
    width: Math.max(620, buttonRow.implicitWidth + leftPadding + rightPadding)
    height: Math.max(280, implicitHeight)
    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 32

    contentItem: Column {
        spacing: 24
        Accessible.name: "CrossOsChoiceDialog"

        Ui.H6Text {
            objectName: "CrossOsChoiceDialog.Title"
            width: parent.width - 40
            wrapMode: Text.Wrap
            text: qsTr("Keep Cross-OS Support?")
        }

        Ui.Body1Text {
            objectName: "CrossOsChoiceDialog.Text"
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.StyledText
            text: qsTr("This project has cross-OS support. Reconfiguring will update files for the current Operating System. Would you like to keep cross-OS support?<p><b>Keep</b>: Updates files for the current Operating System and marks the files for the other Operating System as requiring an upgrade.</p><p><b>Drop</b>: Removes files for the other Operating System and converts the project to a single-OS configuration.</p>")
        }

        Row {
            id: buttonRow
            // The window's mirroring puts it on the left in right-to-left layouts.
            anchors.right: parent.right
            spacing: 16

            Ui.UHButton {
                objectName: "CrossOsChoiceDialog.CancelButton"
                Accessible.name: "CrossOsChoiceDialog.CancelButton"
                type: Ui.UHButton.Grey
                width: Math.max(100, contentImplicitWidth + 32)
                height: 40
                text: qsTr("CANCEL")
                onClicked: root.close()
            }

            Ui.UHButton {
                objectName: "CrossOsChoiceDialog.DropButton"
                Accessible.name: "CrossOsChoiceDialog.DropButton"
                type: Ui.UHButton.Grey
                width: Math.max(180, contentImplicitWidth + 32)
                height: 40
                text: qsTr("DROP CROSS-OS")
                onClicked: {
                    root.dropCrossOs()
                    root.close()
                }
            }

            Ui.UHButton {
                objectName: "CrossOsChoiceDialog.KeepButton"
                Accessible.name: "CrossOsChoiceDialog.KeepButton"
                width: Math.max(180, contentImplicitWidth + 32)
                height: 40
                text: qsTr("KEEP CROSS-OS")
                onClicked: {
                    root.keepCrossOs()
                    root.close()
                }
            }
        }
    }
}
