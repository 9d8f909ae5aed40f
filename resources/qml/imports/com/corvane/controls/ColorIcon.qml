import QtQuick 2.15
import QtGraphicalEffects 1.15

// An image tinted with one colour.
Item {
    id: root

    property alias source: image.source
    property alias sourceSize: image.sourceSize
    property color color: "white"
    property bool mirror: false

    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight

    Image {
        id: image
        anchors.fill: parent
        sourceSize: Qt.size(24, 24)
        visible: false
    }

    // The overlay draws the image's texture, which an Image's own mirror flag does not turn:
    // the overlay is turned instead.
    ColorOverlay {
        anchors.fill: image
        source: image
        color: root.color
        transform: Scale {
            origin.x: root.width / 2
            xScale: root.mirror ? -1 : 1
        }
    }
}
