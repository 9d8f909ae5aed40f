import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

T.AbstractButton {
    id: root

    implicitWidth: 240
    implicitHeight: 47
    checkable: true
    hoverEnabled: true
    Accessible.role: Accessible.Button

    background: Rectangle {
        color: root.checked ? Theme.Palette.platinum
                            : root.hovered && root.enabled ? Theme.Palette.quillaneGreen
                                                           : Theme.Palette.olivine

        Rectangle {
            visible: root.checked
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 16
            color: Theme.Palette.quillaneGreen
        }
    }

    contentItem: Item {
        Ui.ColorIcon {
            visible: root.icon.source.toString().length > 0
            // Anchors, not x: they follow right-to-left mirroring.
            anchors.left: parent.left
            anchors.leftMargin: 32
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: root.icon.source
            sourceSize: Qt.size(24, 24)
            color: Theme.Palette.quillaneBlack
        }

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 64
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            font.family: "Roboto"
            font.pixelSize: 16
            font.bold: root.checked
            color: root.enabled ? Theme.Palette.quillaneBlack : Theme.Palette.cardinalGray
        }
    }

    // Drawn while the control has keyboard focus.
    Ui.FocusRing { inset: true }
}
