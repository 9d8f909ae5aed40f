import QtQuick 2.15

// A round picture: the source image drawn through a circular mask.
Item {
    id: root

    property url source
    // A user without a picture (or one that does not load) gets the default picture.
    readonly property url defaultSource: "qrc:/icons/default-avatar-icon.png"
    property bool _failed: false
    readonly property url shownSource: root.source.toString().length === 0 || root._failed
                                       ? root.defaultSource : root.source

    onSourceChanged: root._failed = false

    Image {
        id: picture
        anchors.fill: parent
        source: root.shownSource
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        onStatusChanged: {
            if (status === Image.Error && source !== root.defaultSource)
                root._failed = true
        }
        sourceSize: Qt.size(root.width * 2, root.height * 2)
        visible: false
        layer.enabled: true
    }

    ShaderEffect {
        anchors.fill: parent
        property variant source: picture
        property real radius: 0.5
        fragmentShader: "
            varying highp vec2 qt_TexCoord0;
            uniform sampler2D source;
            uniform lowp float qt_Opacity;
            void main() {
                highp vec2 d = qt_TexCoord0 - vec2(0.5);
                lowp float inside = step(dot(d, d), 0.25);
                gl_FragColor = texture2D(source, qt_TexCoord0) * inside * qt_Opacity;
            }"
        // The software renderer has no shaders: draw the picture inside a rounded clip there.
        visible: GraphicsInfo.api !== GraphicsInfo.Software
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        clip: true
        color: "transparent"
        visible: GraphicsInfo.api === GraphicsInfo.Software

        Image {
            anchors.fill: parent
            source: root.shownSource
            asynchronous: true
            fillMode: Image.PreserveAspectCrop
        }
    }
}
