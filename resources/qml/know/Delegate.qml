import QtQuick 2.15
import QtQuick.Controls 2.15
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

    width: 336
    height: 368
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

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
    }

    Ui.CaptionText {
        id: description
        objectName: "Description"
        anchors.top: nameText.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 24
        anchors.topMargin: 8
        anchors.rightMargin: 24
        anchors.bottomMargin: 8 + root.bottomReserve
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        // Smaller letters rather than a cut: a longer translation still shows whole, and the
        // rare one that does not fit even so shows whole in a tip.
        fontSizeMode: Text.Fit
        minimumPixelSize: 9
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        color: Theme.Palette.cardinalGray

        HoverHandler {
            id: descriptionHover
        }

        ToolTip.visible: descriptionHover.hovered && description.truncated
        ToolTip.text: root.text
        ToolTip.delay: 500
    }
}
