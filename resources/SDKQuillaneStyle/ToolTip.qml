import QtQuick 2.15
import QtQuick.Shapes 1.15
import QtQuick.Templates 2.15 as T
import QtGraphicalEffects 1.15

// A dark bubble under its control, with a caret on its top edge pointing up at it.
T.ToolTip {
    id: control

    readonly property real caretWidth: 16
    readonly property real caretHeight: 7

    x: parent ? (parent.width - implicitWidth) / -20 : 0
    y: parent ? parent.height + caretHeight - 8 : 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    leftPadding: 10
    rightPadding: 10
    bottomPadding: 7
    topPadding: caretHeight + 7

    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
                 | T.Popup.CloseOnReleaseOutsideParent

    contentItem: Text {
        text: control.text
        font.family: "Roboto"
        font.pixelSize: 13
        color: "white"
        wrapMode: Text.Wrap
    }

    background: Item {
        Item {
            id: bubble
            anchors.fill: parent
            visible: false

            Rectangle {
                anchors.fill: parent
                anchors.topMargin: control.caretHeight
                radius: 4
                color: "#1E1E1E"
            }

            Shape {
                x: control.leftPadding
                width: control.caretWidth
                height: control.caretHeight
                ShapePath {
                    fillColor: "#1E1E1E"
                    strokeColor: "transparent"
                    startX: 0
                    startY: control.caretHeight
                    PathLine { x: control.caretWidth / 2; y: 0 }
                    PathLine { x: control.caretWidth; y: control.caretHeight }
                    PathLine { x: 0; y: control.caretHeight }
                }
            }
        }

        DropShadow {
            anchors.fill: bubble
            source: bubble
            color: Qt.rgba(0, 0, 0, 0.28)
            radius: 6
            samples: 21
            horizontalOffset: 3
            verticalOffset: 3
        }
    }
}
