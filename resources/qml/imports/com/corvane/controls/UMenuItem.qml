import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.theme 1.0 as Theme

T.MenuItem {
    id: root

    objectName: "UMenuItem"
    Accessible.name: root.text

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 32
    leftPadding: 40
    rightPadding: 40

    contentItem: Body2Text {
        text: root.text
        textFormat: Text.RichText
        verticalAlignment: Text.AlignVCenter
        color: !root.enabled ? Theme.Palette.silverSand
               : (root.down || root.highlighted) ? "white"
               : Theme.Palette.quillaneBlack
    }

    background: Rectangle {
        implicitHeight: 32
        color: root.down ? Theme.Palette.japaneseGreen
               : root.highlighted ? Theme.Palette.quillaneGreen
               : root.checked ? Theme.Palette.sageGreen
               : "white"
    }

    // Drawn while the control has keyboard focus.
    FocusRing { inset: true }
}
