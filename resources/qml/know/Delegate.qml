import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// A knowledge card: icon, name and text.
Ui.Card {
    id: root

    property string name
    property url icon
    property string text
    // The card's own controls sit below the text.
    property int bottomReserve: 0
    // A card with controls of its own takes a smaller picture, so that its text has room.
    property int iconSize: 152
    // Set by a card whose mouse area takes the hover events over the whole card.
    property bool hovered: false

    width: 336
    // The view sets the height its cards share.
    height: 368
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    HoverHandler {
        id: cardHover
    }

    Image {
        id: iconImage
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 28
        width: root.iconSize
        height: root.iconSize
        sourceSize: Qt.size(root.iconSize, root.iconSize)
        fillMode: Image.PreserveAspectFit
        source: root.icon
    }

    Text {
        id: nameText
        objectName: "Name"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        y: iconImage.y + iconImage.height + 44 - nameText.baselineOffset
        text: root.name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        font.family: "Roboto"
        font.pixelSize: 16
        font.bold: true
        color: Theme.Palette.quillaneBlack

        Ui.WholeTextTip {
            pointerOver: root.hovered || cardHover.hovered
        }
    }

    // Whole and at its own size: the view makes every card as tall as its longest text needs.
    Ui.CaptionText {
        id: description
        objectName: "Description"
        anchors.top: nameText.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.topMargin: 8
        anchors.rightMargin: 24
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
        color: Theme.Palette.cardinalGray
    }
}
