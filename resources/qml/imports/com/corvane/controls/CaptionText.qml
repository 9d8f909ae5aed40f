import QtQuick 2.15

Text {
    font.family: "Roboto"
    font.pixelSize: 12
    horizontalAlignment: Text.AlignLeft
    elide: Text.ElideRight
}
