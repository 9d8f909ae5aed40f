import QtQuick 2.15

// A white rectangle behind its parent that sticks out by a border on each side.
Rectangle {
    property real commonBorderWidth: 1
    property real lBorderwidth: commonBorderWidth
    property real rBorderwidth: commonBorderWidth
    property real tBorderwidth: commonBorderWidth
    property real bBorderwidth: commonBorderWidth

    z: -1
    color: "white"
    anchors.fill: parent
    anchors.leftMargin: -lBorderwidth
    anchors.rightMargin: -rBorderwidth
    anchors.topMargin: -tBorderwidth
    anchors.bottomMargin: -bBorderwidth
}
