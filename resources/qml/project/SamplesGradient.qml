import QtQuick 2.15
import QtQuick.Shapes 1.15

// The radial blue of everything that comes from a samples pack.
Shape {
    id: root

    property real centerX: width / 2
    property real centerY: height / 2
    property real radius: Math.max(width, height)
    property bool outlined: false

    ShapePath {
        strokeColor: root.outlined ? "#0287C6" : "transparent"
        strokeWidth: root.outlined ? 1 : 0
        fillGradient: RadialGradient {
            centerX: root.centerX
            centerY: root.centerY
            centerRadius: root.radius
            focalX: root.centerX
            focalY: root.centerY
            GradientStop { position: 0; color: "#21CDFA" }
            GradientStop { position: 0.6; color: "#0287C6" }
        }
        startX: 0; startY: 0
        PathLine { x: root.width; y: 0 }
        PathLine { x: root.width; y: root.height }
        PathLine { x: 0; y: root.height }
        PathLine { x: 0; y: 0 }
    }
}
