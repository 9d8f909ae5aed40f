import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.theme 1.0 as Theme

// A checkable icon button.
T.AbstractButton {
    id: root

    property alias source: icon.source
    property alias sourceSize: icon.sourceSize
    readonly property color iconColor: !root.enabled ? Theme.Palette.silverSand
                                       : root.pressed ? Theme.Palette.japaneseGreen
                                       : root.hovered ? Theme.Palette.quillaneGreen
                                       : root.checked ? Theme.Palette.quillaneBlack
                                       : Theme.Palette.romanSilver

    implicitWidth: 24
    implicitHeight: 24
    checkable: true
    hoverEnabled: true
    Accessible.name: root.text

    contentItem: ColorIcon {
        id: icon
        color: root.iconColor
    }

    // Enter activates the focused control as Space does.
    Keys.onReturnPressed: { root.toggle(); root.toggled(); root.clicked() }
    Keys.onEnterPressed: { root.toggle(); root.toggled(); root.clicked() }

    // Drawn while the control has keyboard focus.
    FocusRing {}
}
