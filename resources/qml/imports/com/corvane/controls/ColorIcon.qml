import QtQuick 2.15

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

    // The tint straight on the image's texture, as a colour overlay computes it, in one item:
    // views show many icons, and the overlay's helper items cost memory for each of them. The
    // shader draws the image's texture, which an Image's own mirror flag does not turn: the
    // shader is turned instead.
    ShaderEffect {
        property variant source: image
        property color color: root.color

        anchors.fill: image
        transform: Scale {
            origin.x: root.width / 2
            xScale: root.mirror ? -1 : 1
        }
        fragmentShader: "
            varying highp vec2 qt_TexCoord0;
            uniform highp float qt_Opacity;
            uniform lowp sampler2D source;
            uniform highp vec4 color;
            void main() {
                highp vec4 pixelColor = texture2D(source, qt_TexCoord0);
                gl_FragColor = vec4(mix(pixelColor.rgb / max(pixelColor.a, 0.00390625),
                                        color.rgb / max(color.a, 0.00390625), color.a)
                                    * pixelColor.a, pixelColor.a) * qt_Opacity;
            }"
    }
}
