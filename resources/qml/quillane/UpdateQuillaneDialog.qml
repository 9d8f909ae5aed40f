import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.quillane 1.0 as Quil

// Offers the newer release of the program that the update presenter found. The main window
// makes one per offer and destroys it when it closes.
Ui.Popup {
    id: root

    objectName: "UpdatePopup"
    width: 536
    implicitHeight: 280
    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: root.destroy()

    function _install() {
        root.close()
        Quil.Quillane.installQuillane()
    }

    contentItem: Item {
        // A popup takes no attached Accessible: its content carries the name.
        Accessible.name: "UpdatePopup"
        LayoutMirroring.enabled: Ui.Layout.isRightToLeft
        LayoutMirroring.childrenInherit: true

        Item {
            id: content
            objectName: "Content"
            anchors.fill: parent
            anchors.leftMargin: 64
            anchors.topMargin: 16
            anchors.rightMargin: 64
            anchors.bottomMargin: 32

            Text {
                id: heading
                objectName: "Heading"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                text: qsTr("Install New SDK Quillane Update?")
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.family: "Roboto"
                font.pixelSize: 20
                font.bold: true
                color: Theme.Palette.quillaneBlack
            }

            Rectangle {
                id: note
                objectName: "Note"
                anchors.top: parent.top
                anchors.topMargin: 80
                anchors.left: parent.left
                anchors.right: parent.right
                height: 72
                color: Theme.Palette.greenTea

                Ui.ColorIcon {
                    id: infoIcon
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.top: parent.top
                    anchors.topMargin: 24
                    width: 24
                    height: 24
                    source: "qrc:/icons/info-icon.svg"
                    color: Theme.Palette.anthracite
                }

                Text {
                    objectName: "Message"
                    anchors.left: infoIcon.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("The new SDK Quillane version required for flawless running of "
                               + "the latest SDK version")
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    font.family: "Roboto"
                    font.pixelSize: 14
                    color: Theme.Palette.anthracite
                }
            }

            Row {
                objectName: "Row"
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                Ui.UHButton {
                    objectName: "Later"
                    Accessible.name: "UpdatePopup.LaterButton"
                    type: Ui.UHButton.Grey
                    width: 120
                    text: qsTr("LATER")
                    onClicked: root.close()
                }

                Ui.UHButton {
                    objectName: "Install"
                    Accessible.name: "UpdatePopup.InstallButton"
                    width: 120
                    text: qsTr("INSTALL")
                    onClicked: root._install()
                }
            }
        }
    }
}
