import QtQuick 2.15

// An image tinted with one colour.
Item {
    id: root

    property url source
    property alias sourceSize: image.sourceSize
    property color color: "white"
    property bool mirror: false

    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight

    // The tinted icon is a plain image made by the tintedicon image provider: it is cached and
    // put in the texture atlas like any other picture, and the views' many icons need no shader
    // program (which a software OpenGL compiles at a cost in time and memory).
    Image {
        id: image
        anchors.fill: parent
        sourceSize: Qt.size(24, 24)
        mirror: root.mirror
        source: {
            const icon = root.source.toString()
            if (icon.length === 0)
                return ""
            // A colour reads "#rrggbb", or "#aarrggbb" when it is not opaque.
            return "image://tintedicon/" + root.color.toString().substring(1) + "/"
                    + encodeURIComponent(icon)
        }
    }
}
