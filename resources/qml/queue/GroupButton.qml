import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.js 1.0 as Js

// One list of the task queue in short: the progress of its oldest entry, and how many entries it
// holds or that one of them has failed.
T.AbstractButton {
    id: root

    property string title
    property real current: -1
    property real total: -1
    property int count: 0
    property bool hasError: false
    // The oldest entry waits: paused by the user, or for a retry after a failure (the reason).
    property bool held: false
    property string reason: ""

    readonly property bool indeterminate: root.total <= 0
    readonly property string percentage: root.indeterminate
                                         ? ""
                                         : Js.Str.formatPercent(
                                               Math.floor(root.current / root.total * 100),
                                               Ui.Layout.isRightToLeft)

    implicitWidth: 240
    implicitHeight: 48
    hoverEnabled: true
    Accessible.role: Accessible.Button

    background: Rectangle {
        color: Theme.Palette.anthracite
    }

    contentItem: Item {
        Ui.ProgressBar {
            id: bar
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: counter.left
            anchors.rightMargin: 8
            y: 22
            height: 4
            from: 0
            to: root.indeterminate ? 1 : root.total
            value: root.indeterminate ? 0 : root.current
            indeterminate: root.indeterminate
        }

        Text {
            id: caption
            objectName: "Percentage"
            anchors.left: bar.left
            anchors.right: bar.right
            anchors.top: bar.bottom
            anchors.topMargin: 4
            font.family: "Roboto"
            font.pixelSize: 12
            color: Theme.Palette.silverSand
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            horizontalAlignment: Text.AlignLeft
            text: (!root.held ? root.title
                              : root.reason.length > 0 ? qsTr("Interrupted") : qsTr("Paused"))
                  + "..." + root.percentage
        }

        Rectangle {
            id: counter
            objectName: "Count"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            radius: 12
            visible: !root.hasError
            color: root.pressed ? Theme.Palette.japaneseGreen
                 : root.hovered ? Theme.Palette.quillaneGreen : Theme.Palette.cardinalGray

            Text {
                anchors.centerIn: parent
                font.family: "Roboto"
                font.pixelSize: 12
                font.bold: true
                color: "white"
                textFormat: Text.PlainText
                text: root.count
            }
        }

        Item {
            id: warning
            objectName: "Warning"
            Accessible.name: "QueueView.Warning"
            anchors.fill: counter
            visible: root.hasError

            Rectangle {
                anchors.centerIn: parent
                width: 18
                height: 18
                radius: 9
                color: "white"
            }

            Ui.ColorIcon {
                anchors.fill: parent
                source: "qrc:/icons/small-error-icon.svg"
                sourceSize: Qt.size(24, 24)
                color: root.pressed ? Qt.darker(Theme.Palette.redDanger, 1.3)
                     : root.hovered ? Qt.lighter(Theme.Palette.redDanger, 1.2)
                     : Theme.Palette.redDanger
            }
        }
    }

    // Enter activates the focused control as Space does.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    // Drawn while the control has keyboard focus.
    Ui.FocusRing { inset: true }
}
