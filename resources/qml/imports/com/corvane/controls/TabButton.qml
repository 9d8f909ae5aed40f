import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.theme 1.0 as Theme

T.TabButton {
    id: root

    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    implicitHeight: 32
    leftPadding: 16
    rightPadding: 16
    hoverEnabled: true
    Accessible.name: root.text

    contentItem: Subtitle1Text {
        id: label
        text: root.text
        font.bold: root.checked
        color: !root.enabled ? Theme.Palette.silverSand
               : root.hovered ? Theme.Palette.quillaneGreen : Theme.Palette.quillaneBlack
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Item {}

    // Enter activates the focused control as Space does.
    Keys.onReturnPressed: { if (!root.checked) { root.checked = true; root.toggled() } root.clicked() }
    Keys.onEnterPressed: { if (!root.checked) { root.checked = true; root.toggled() } root.clicked() }

    // Drawn while the control has keyboard focus.
    FocusRing { inset: true }
}
