import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.theme 1.0 as Theme

// A round icon button.
T.AbstractButton {
    id: root

    property url source
    property color color: Theme.Palette.anthracite
    readonly property color iconColor: !root.enabled ? Theme.Palette.silverSand
                                       : (root.pressed || root.hovered) ? "white" : root.color

    implicitWidth: 24
    implicitHeight: 24
    hoverEnabled: true

    contentItem: ColorIcon {
        source: root.source
        color: root.iconColor
    }

    background: Rectangle {
        radius: width / 2
        color: !root.enabled ? "transparent"
               : root.pressed ? Theme.Palette.japaneseGreen
               : root.hovered ? Theme.Palette.quillaneGreen : "transparent"
    }

    // Enter activates the focused control as Space does.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    // Drawn while the control has keyboard focus.
    FocusRing { round: true }
}
