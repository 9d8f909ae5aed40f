import QtQuick 2.15
import com.corvane.theme 1.0 as Theme

// One line of the welcome list: an icon and a short text whose links open in the browser.
Row {
    id: root

    property url icon
    property string text

    width: 288
    spacing: 16

    Image {
        width: 48
        height: 48
        source: root.icon
        sourceSize: Qt.size(48, 48)
    }

    Text {
        width: root.width - 48 - root.spacing
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        // Set explicitly so that mirrored layouts mirror it too.
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.StyledText
        font.family: "Roboto"
        font.pixelSize: 14
        color: Theme.Palette.anthracite
        linkColor: Theme.Palette.quillaneGreen
        text: root.text
        onLinkActivated: function(link) { Qt.openUrlExternally(link) }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
}
