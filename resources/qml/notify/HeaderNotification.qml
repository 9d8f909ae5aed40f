import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.theme 1.0 as Theme

// One card of the header's row; a click runs the card's action.
Rectangle {
    id: root

    enum NotificationType { Info, Error }

    required property string title
    required property string message
    required property int notificationId
    required property string iconPath
    required property int type

    readonly property bool _isError: root.type === HeaderNotification.Error
    readonly property color _textColor: root._isError || mouseArea.containsMouse
                                        ? "white" : Theme.Palette.quillaneBlack

    objectName: "HeaderNotification"
    Layout.preferredHeight: 80
    Layout.rightMargin: 8
    implicitHeight: 80
    implicitWidth: Math.max(titleText.implicitWidth + 40,
                            (icon.visible ? icon.width + 20 + 8 : 20) + messageText.implicitWidth + 20)
    color: root._isError
           ? (mouseArea.pressed ? Qt.darker(Theme.Palette.redDanger, 1.4)
              : mouseArea.containsMouse ? Qt.darker(Theme.Palette.redDanger, 1.2)
              : Theme.Palette.redDanger)
           : (mouseArea.pressed ? Theme.Palette.japaneseGreen
              : mouseArea.containsMouse ? Theme.Palette.quillaneGreen
              : "#FFA841")

    Text {
        id: titleText
        objectName: "Title"
        anchors.top: parent.top
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.rightMargin: 20
        horizontalAlignment: Text.AlignHCenter
        text: root.title
        font.family: "Roboto"
        font.pixelSize: 12
        font.bold: true
        color: root._textColor
    }

    Image {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: messageText.verticalCenter
        visible: root.iconPath.length > 0
        source: root.iconPath
    }

    Text {
        id: messageText
        objectName: "Message"
        anchors.left: icon.visible ? icon.right : parent.left
        anchors.leftMargin: icon.visible ? 8 : 20
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        text: root.message
        font.family: "Roboto"
        font.pixelSize: 12
        color: root._textColor
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            if (root.notificationId >= 0)
                Quil.HeaderNotifyService.invokeAction(root.notificationId)
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: !root.enabled
        color: "#80000000"
    }
}
