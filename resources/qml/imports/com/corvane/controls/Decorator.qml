import QtQuick 2.15
import QtQuick.Shapes 1.15
import com.corvane.theme 1.0 as Theme

// The outline of text fields and combo boxes, with a gap in the top line for the title.
Shape {
    id: root

    property string title
    property bool hovered: false
    // The control has keyboard focus: the outline takes the accent, twice as thick.
    property bool focused: false
    // Overrides every state colour when set.
    property var forceColor: undefined
    // The gap sits at the leading edge, so it moves to the right in right-to-left layouts.
    property bool mirrored: Layout.isRightToLeft

    readonly property color lineColor: root.forceColor !== undefined ? root.forceColor
                                       : !root.enabled ? Theme.Palette.silverSand
                                       : root.focused ? Theme.Palette.focusAccent
                                       : root.hovered ? Theme.Palette.anthracite
                                       : Theme.Palette.silverMetallic
    readonly property bool hasTitle: root.title.length > 0
    readonly property real gapStart: root.hasTitle ? titleText.x - 4 : 0.5
    readonly property real gapEnd: root.hasTitle ? titleText.x + titleText.implicitWidth + 4 : 0.5

    implicitWidth: 312
    implicitHeight: 40

    ShapePath {
        strokeColor: root.lineColor
        strokeWidth: root.focused ? 2 : 1
        fillColor: "transparent"
        startX: root.gapEnd
        startY: 0.5
        PathLine { x: root.width - 0.5; y: 0.5 }
        PathLine { x: root.width - 0.5; y: root.height - 0.5 }
        PathLine { x: 0.5; y: root.height - 0.5 }
        PathLine { x: 0.5; y: 0.5 }
        PathLine { x: root.gapStart; y: 0.5 }
    }

    Text {
        id: titleText
        x: root.mirrored ? root.width - 15 - implicitWidth : 15
        anchors.verticalCenter: parent.top
        visible: root.hasTitle
        text: root.title
        font.family: "Roboto"
        font.pixelSize: 12
        color: root.lineColor
    }
}
