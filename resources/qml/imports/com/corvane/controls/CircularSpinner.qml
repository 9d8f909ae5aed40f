import QtQuick 2.15
import QtQuick.Shapes 1.15
import com.corvane.theme 1.0 as Theme

// Busy indicator: a 270-degree arc over a faint full circle, one turn every 700 ms.
Item {
    id: root

    property real size: 46
    property real lineWidth: 6
    property color foregroundLineColor: Theme.Palette.silverMetallic
    property color backgroundLineColor: "#33B3B5BD"

    implicitWidth: size
    implicitHeight: size

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: root.backgroundLineColor
            strokeWidth: root.lineWidth
            fillColor: "transparent"
            PathAngleArc {
                centerX: root.size / 2
                centerY: root.size / 2
                radiusX: (root.size - root.lineWidth) / 2
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 360
            }
        }
    }

    Shape {
        id: arc
        anchors.fill: parent

        ShapePath {
            strokeColor: root.foregroundLineColor
            strokeWidth: root.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.size / 2
                centerY: root.size / 2
                radiusX: (root.size - root.lineWidth) / 2
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 270
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 700
            loops: Animation.Infinite
            running: root.visible
        }
    }
}
