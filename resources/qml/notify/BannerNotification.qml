import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.theme 1.0 as Theme

// The strip under the header; a click runs the banner's action.
Rectangle {
    id: root

    enum MessageType { Success, Info, Warning, Error }

    property int type: BannerNotification.Info
    property string text
    property bool showed: false

    function show(level, message) {
        root.type = level
        root.text = message
        root.showed = true
    }

    function hide() {
        root.showed = false
        root.text = ""
    }

    readonly property color _baseColor: {
        switch (root.type) {
        case BannerNotification.Success: return Theme.Palette.quillaneGreen
        case BannerNotification.Warning: return Theme.Palette.yellowDanger
        case BannerNotification.Error: return Theme.Palette.redDanger
        default: return Theme.Palette.blueInfo
        }
    }

    objectName: "BannerNotification"
    visible: Quil.App.state === Quil.App.ReadyState && root.showed
    height: root.visible ? Math.max(label.implicitHeight + 16, 47) : 0
    clip: true
    color: mouseArea.pressed ? Qt.darker(root._baseColor, 1.4)
           : mouseArea.containsMouse ? Qt.darker(root._baseColor, 1.2)
           : root._baseColor

    Behavior on height {
        NumberAnimation { duration: 200; easing.type: Easing.OutQuad }
    }

    Text {
        id: label
        objectName: "Text"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        // Markup is dropped; what is left shows as plain text.
        text: root.text.replace(/<[^>]*>/g, "")
        textFormat: Text.StyledText
        font.family: "Roboto"
        font.pixelSize: 16
        font.bold: true
        font.letterSpacing: 0.5
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.Palette.silkWhite
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: Quil.BannerNotifyService.invokeAction()
    }
}
