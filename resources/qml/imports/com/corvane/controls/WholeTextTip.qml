import QtQuick 2.15
import QtQuick.Controls 2.15

// Placed inside a text that may elide (a card's title in a grid keeps the card's size): while
// the pointer is over the card and the text is elided, a tip shows it whole. The card says where
// the pointer is: a hover handler of the tip's own would take the hover from the card's mouse
// area below it.
Item {
    id: root

    property bool pointerOver: false
    // The text shown whole: the parent's own, unless it shows another form of it.
    property string text: root.parent && root.parent.text !== undefined ? root.parent.text : ""

    anchors.fill: parent

    ToolTip.visible: root.pointerOver && !!root.parent && root.parent.truncated === true
    ToolTip.text: root.text
    ToolTip.delay: 500
}
