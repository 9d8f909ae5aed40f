import QtQuick 2.15

// Development aid: an 8-pixel grid and a ruler that prints the cell and position under the mouse.
Item {
    id: root

    property color strokeColor: "#40FF0000"
    readonly property int cell: 8

    anchors.fill: parent

    Canvas {
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.clearRect(0, 0, width, height)
            ctx.strokeStyle = root.strokeColor
            ctx.lineWidth = 1
            ctx.beginPath()
            for (let x = 0.5; x < width; x += root.cell) {
                ctx.moveTo(x, 0)
                ctx.lineTo(x, height)
            }
            for (let y = 0.5; y < height; y += root.cell) {
                ctx.moveTo(0, y)
                ctx.lineTo(width, y)
            }
            ctx.stroke()
        }
    }

    MouseArea {
        id: ruler
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    Text {
        visible: ruler.containsMouse
        x: ruler.mouseX + 12
        y: ruler.mouseY + 12
        font.family: "Roboto"
        font.pixelSize: 12
        color: "red"
        text: Math.floor(ruler.mouseX / root.cell) + ":" + Math.floor(ruler.mouseY / root.cell)
              + " (" + Math.round(ruler.mouseX) + ", " + Math.round(ruler.mouseY) + ")"
    }
}
