import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

T.AbstractButton {
    id: root

    implicitWidth: 240
    // A long name (a samples pack's) takes more lines, and the entry grows with it.
    implicitHeight: Math.max(32, label.implicitHeight + 12)
    checkable: true
    hoverEnabled: true
    Accessible.role: Accessible.Button

    background: Rectangle {
        color: root.checked ? Theme.Palette.quillaneBlack
                            : root.hovered && root.enabled ? Theme.Palette.charcoal
                                                           : Theme.Palette.platinum

        Rectangle {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 16
            color: Theme.Palette.quillaneGreen
        }
    }

    contentItem: Item {
        Text {
            id: label
            // Anchors, not x: they follow right-to-left mirroring.
            anchors.left: parent.left
            anchors.leftMargin: 36
            anchors.right: parent.right
            anchors.rightMargin: 8
            // Set explicitly so that mirrored layouts mirror it too.
            horizontalAlignment: Text.AlignLeft
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: "Roboto"
            font.pixelSize: 14
            color: !root.enabled ? Theme.Palette.cardinalGray
                                 : root.checked || root.hovered ? "white"
                                                                : Theme.Palette.quillaneBlack
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }

    // Drawn while the control has keyboard focus.
    Ui.FocusRing { inset: true }
}
