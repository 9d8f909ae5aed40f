import QtQuick 2.15

// Development aid: outlines its parent in red.
Item {
    property color color: "red"

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: parent.color
    }
}
