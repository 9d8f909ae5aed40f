import QtQuick 2.15
import com.corvane.theme 1.0 as Theme

// Read-only, selectable rich text whose links open in the desktop's handler.
TextEdit {
    id: root

    required property string innerText
    readonly property bool hovered: hover.hovered

    readOnly: true
    selectByMouse: true
    textFormat: TextEdit.RichText
    wrapMode: TextEdit.Wrap
    font.family: "Roboto"
    font.pixelSize: 14
    color: Theme.Palette.quillaneBlack
    text: "<style>a { color: " + Theme.Palette.quillaneGreen + "; }</style>" + root.innerText

    onLinkActivated: Qt.openUrlExternally(link)

    HoverHandler {
        id: hover
        cursorShape: root.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
    }
}
