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
    // The software renderer has no shaders: it draws the picture inside a rounded clip. Only the
    // picture of the way that draws is loaded.
    readonly property bool _software: GraphicsInfo.api === GraphicsInfo.Software

    onSourceChanged: root._failed = false

    function _checkStatus(picture) {
        if (picture.status === Image.Error && picture.source !== root.defaultSource)
            root._failed = true
    }

    // The mask samples the picture's own texture: no offscreen layer of the picture is drawn.
    Image {
        id: picture
        anchors.fill: parent
        source: root._software ? "" : root.shownSource
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        onStatusChanged: root._checkStatus(picture)
        sourceSize: Qt.size(root.width * 2, root.height * 2)
        visible: false
    }

    ShaderEffect {
        anchors.fill: parent
        visible: !root._software
        property variant source: picture
        // The texture is the whole picture; the crop shows its middle, as the Image would.
        property point crop: Qt.point(
            picture.paintedWidth > 0 ? Math.min(1, root.width / picture.paintedWidth) : 1,
            picture.paintedHeight > 0 ? Math.min(1, root.height / picture.paintedHeight) : 1)
        fragmentShader: "
            varying highp vec2 qt_TexCoord0;
            uniform sampler2D source;
            uniform lowp float qt_Opacity;
            uniform highp vec2 crop;
            void main() {
                highp vec2 d = qt_TexCoord0 - vec2(0.5);
                lowp float inside = step(dot(d, d), 0.25);
                gl_FragColor = texture2D(source, vec2(0.5) + d * crop) * inside * qt_Opacity;
            }"
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        clip: true
        color: "transparent"
        visible: root._software

        Image {
            id: softwarePicture
            anchors.fill: parent
            source: root._software ? root.shownSource : ""
            asynchronous: true
            fillMode: Image.PreserveAspectCrop
            onStatusChanged: root._checkStatus(softwarePicture)
        }
    }
}
