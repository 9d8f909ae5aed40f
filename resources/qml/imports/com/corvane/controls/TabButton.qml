import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.theme 1.0 as Theme

T.TabButton {
    id: root

    // As wide as its text in bold (the current tab's), so that choosing a tab moves no other.
    implicitWidth: Math.ceil(Math.max(boldText.advanceWidth, boldText.boundingRect.width,
                                      label.implicitWidth)) + leftPadding + rightPadding
    // Each tab as wide as its text, not a share of the bar: a longer translation stays whole.
    width: implicitWidth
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

    TextMetrics {
        id: boldText
        font.family: label.font.family
        font.pixelSize: label.font.pixelSize
        font.bold: true
        text: root.text
    }

    // Enter activates the focused control as Space does.
    Keys.onReturnPressed: { if (!root.checked) { root.checked = true; root.toggled() } root.clicked() }
    Keys.onEnterPressed: { if (!root.checked) { root.checked = true; root.toggled() } root.clicked() }

    // Drawn while the control has keyboard focus.
    FocusRing { inset: true }
}
