import QtQuick 2.15

Text {
    font.family: "Roboto"
    font.pixelSize: 34
    font.bold: true
    horizontalAlignment: Text.AlignLeft
}
