import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.theme 1.0 as Theme

// A round menu button with three dots.
T.AbstractButton {
    id: root

    property url source: "qrc:/icons/meatball-icon.svg"

    implicitWidth: 24
    implicitHeight: 24
    hoverEnabled: true
    Accessible.name: root.text

    contentItem: ColorIcon {
        source: root.source
        color: !root.enabled ? Theme.Palette.silverSand
               : (root.hovered || root.pressed) ? "white" : Theme.Palette.anthracite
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
