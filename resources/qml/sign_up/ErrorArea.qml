import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// The sign-up steps' error box: white text with its links on the danger colour.
Rectangle {
    id: root

    property string text

    objectName: "ErrorArea"
    color: Theme.Palette.redDanger
    visible: root.text.length > 0

    Ui.ColorIcon {
        id: icon
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        source: "qrc:/icons/info-icon.svg"
        sourceSize: Qt.size(24, 24)
        color: "white"
    }

    Text {
        objectName: "Error"
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.StyledText
        text: root.text
        color: "white"
        linkColor: "white"
        wrapMode: Text.WordWrap
        font.family: "Roboto"
        font.pixelSize: 14
        onLinkActivated: function(link) { Qt.openUrlExternally(link) }
    }
}
