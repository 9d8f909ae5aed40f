import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui

// Confirms turning a cross-OS project into a single-OS one.
Ui.Popup {
    id: root

    signal confirmed()

    objectName: "RemoveCrossOsDialog"
    width: Math.max(540, implicitWidth)
    height: Math.max(220, implicitHeight)
    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 32

    contentItem: Column {
        spacing: 24
        Accessible.name: "RemoveCrossOsDialog"

        Ui.H6Text {
            objectName: "RemoveCrossOsDialog.Title"
            width: parent.width - 40
            wrapMode: Text.Wrap
            text: qsTr("Remove Cross-OS Support?")
        }

        Ui.Body1Text {
            objectName: "RemoveCrossOsDialog.Text"
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTr("This will remove binaries for the other Operating System and convert the project to a single-OS configuration. Files for the current Operating System will be retained. You can re-enable cross-OS support later.")
        }

        Row {
            // The window's mirroring puts it on the left in right-to-left layouts.
            anchors.right: parent.right
            spacing: 16

            Ui.UHButton {
                objectName: "RemoveCrossOsDialog.CancelButton"
                Accessible.name: "RemoveCrossOsDialog.CancelButton"
                type: Ui.UHButton.Grey
                width: Math.max(100, contentImplicitWidth + 32)
                height: 40
                text: qsTr("CANCEL")
                onClicked: root.close()
            }

            Ui.UHButton {
                objectName: "RemoveCrossOsDialog.RemoveButton"
                Accessible.name: "RemoveCrossOsDialog.RemoveButton"
                width: Math.max(240, contentImplicitWidth + 32)
                height: 40
                text: qsTr("REMOVE CROSS-OS SUPPORT")
                onClicked: {
                    root.confirmed()
                    root.close()
                }
            }
        }
    }
}
