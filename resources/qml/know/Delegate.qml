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

    width: 336
    height: 368
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    Image {
        id: iconImage
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 28
        width: 152
        height: 152
        sourceSize: Qt.size(152, 152)
        source: root.icon
    }

    Text {
        id: nameText
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        y: 224 - nameText.baselineOffset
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
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        color: Theme.Palette.cardinalGray
    }
}
