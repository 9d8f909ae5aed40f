import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import "../Shell.js" as Shell

Popup {
    id: root

    required property var user

    objectName: "UserMenu"
    width: 288
    height: 176
    padding: 0
    dim: false
    // The keyboard follows into the open menu: Tab walks its entries, Escape closes it.
    focus: true
    background: Rectangle {
        color: "white"
        radius: 4
    }

    Item {
        anchors.fill: parent

        AvatarImage {
            id: avatar
            // Anchors, not x: they follow right-to-left mirroring.
            anchors.left: parent.left
            anchors.leftMargin: 16
            y: 16
            width: 48
            height: 48
            source: root.user ? root.user.avatarUrl : ""
        }

        Column {
            anchors.left: avatar.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: avatar.verticalCenter

            Text {
                objectName: "Name"
                width: parent.width
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
                font.family: "Roboto"
                font.pixelSize: 14
                font.bold: true
                color: Theme.Palette.anthracite
                text: root.user ? root.user.firstName + " " + root.user.lastName : ""
            }

            Text {
                objectName: "Email"
                width: parent.width
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
                font.family: "Roboto"
                font.pixelSize: 12
                color: Theme.Palette.anthracite
                text: root.user ? root.user.email : ""
            }
        }

        Rectangle {
            id: separator
            y: avatar.y + avatar.height + 16
            width: parent.width
            height: 1
            color: Theme.Palette.silverMetallic
        }

        Ui.TextButton {
            id: manage
            objectName: "ManageAccount"
            Accessible.name: "UserMenu.ManageAccount"
            anchors.horizontalCenter: parent.horizontalCenter
            y: separator.y + 1 + 14
            text: qsTr("Manage Account")
            onClicked: {
                Qt.openUrlExternally(Shell.accountPage)
                root.close()
            }
        }

        Button {
            id: signOut
            objectName: "SignOut"
            Accessible.name: "UserMenu.SignOut"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 28
            hoverEnabled: true
            text: qsTr("Sign Out")
            background: Rectangle {
                color: signOut.pressed ? Theme.Palette.japaneseGreen
                                       : signOut.hovered ? Theme.Palette.quillaneGreen
                                                         : "transparent"
            }
            contentItem: Text {
                text: signOut.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: "Roboto"
                font.pixelSize: 14
                color: !signOut.enabled ? Theme.Palette.silverMetallic
                                        : signOut.hovered ? "white" : Theme.Palette.anthracite
            }
            onClicked: {
                Quil.Session.logout()
                root.close()
            }
            // Enter activates the focused entry as Space does.
            Keys.onReturnPressed: signOut.clicked()
            Keys.onEnterPressed: signOut.clicked()

            Ui.FocusRing { inset: true }
        }
    }
}
