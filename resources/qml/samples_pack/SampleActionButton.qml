import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// One action of a sample's footer: an icon and its text, green while hovered.
T.AbstractButton {
    id: root

    readonly property color foreground: root.hovered ? "white" : Theme.Palette.quillaneBlack

    hoverEnabled: true
    leftPadding: 8
    rightPadding: 8
    implicitWidth: content.implicitWidth + leftPadding + rightPadding
    implicitHeight: 48

    contentItem: Item {
        Row {
            id: content
            anchors.centerIn: parent
            spacing: 8

            Ui.ColorIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                source: root.icon.source
                color: root.foreground
            }

            // Narrow buttons and long translations: up to three lines (as many as the button's
            // height holds), a word too long for the width broken rather than cut.
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, Math.min(label.implicitWidth, root.availableWidth - 24 - 8))
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                maximumLineCount: 3
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                font.family: "Roboto"
                font.pixelSize: 12
                color: root.foreground
                text: root.text
            }
        }
    }

    background: Rectangle {
        color: root.hovered ? Theme.Palette.quillaneGreen : Theme.Palette.lightGreen

        Rectangle {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 1
            color: "white"
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }

    // Enter activates the focused control as Space does.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    // Drawn while the control has keyboard focus.
    Ui.FocusRing {}
}
