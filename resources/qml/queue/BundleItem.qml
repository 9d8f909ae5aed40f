import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.js 1.0 as Js

// One entry of the task queue: its name, progress, the actions it offers and its error.
Item {
    id: root

    required property string name
    required property int category
    required property real current
    required property real total
    required property int actions
    required property int error
    required property string errorText
    required property real diskSpaceUsage

    signal pauseClicked()
    signal resumeClicked()
    signal stopClicked()

    readonly property bool hasError: root.error !== Quil.TaskAdapter.None
    // Stopped by the user, or waiting for a retry after a failure: resuming is offered.
    readonly property bool held: (root.actions & Quil.TaskAdapter.Resume) !== 0
    // A download of known size shows its fraction, nothing received yet and stalled included.
    readonly property bool indeterminate: root.total <= 0
                                          || (root.current <= 0
                                              && root.category !== Quil.TaskAdapter.Download)
    readonly property real dimmed: root.hasError ? 0.4 : 1

    function progressText() {
        switch (root.category) {
        case Quil.TaskAdapter.Download:
            return (root.held && !root.hasError && root.errorText.length === 0
                    ? qsTr("Paused") + ": " : "")
                    //: A download's progress: bytes received of the archive's bytes.
                    + qsTr("%1 of %2").arg(Js.Str.bytesToString(Math.max(0, root.current)))
                                      .arg(Js.Str.bytesToString(root.total))
        case Quil.TaskAdapter.Install:
            return qsTr("Installing")
        case Quil.TaskAdapter.Uninstall:
            return qsTr("Uninstalling")
        case Quil.TaskAdapter.CreateProject:
        case Quil.TaskAdapter.ConfigureProject:
            return root.total <= 0 ? ""
                                   : Js.Str.formatPercent(
                                         Math.floor(root.current / root.total * 100),
                                         Ui.Layout.isRightToLeft)
        case Quil.TaskAdapter.RemoveProject:
            return qsTr("Removing")
        default:
            return ""
        }
    }

    function errorInfo() {
        if (root.error !== Quil.TaskAdapter.NoDiskSpace)
            return root.errorText
        return root.diskSpaceUsage > 0
                ? qsTr("Required at least %1 of free space.")
                  .arg(Js.Str.bytesToString(root.diskSpaceUsage))
                : qsTr("Not enough disk space.")
    }

    objectName: "Main.QueuePopup"
    implicitWidth: 336
    implicitHeight: 88

    Item {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16

        Text {
            id: nameText
            objectName: "Name"
            y: 12
            width: parent.width
            font.family: "Roboto"
            font.pixelSize: 14
            font.bold: true
            color: Theme.Palette.quillaneBlack
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            opacity: root.dimmed
            text: root.name
        }

        Row {
            id: progressRow
            y: 34
            // Anchored so that a mirrored layout starts it at the right.
            anchors.left: parent.left
            height: 16
            spacing: 8

            Ui.ProgressBar {
                anchors.verticalCenter: parent.verticalCenter
                width: 256
                from: 0
                to: root.indeterminate ? 1 : root.total
                value: root.indeterminate ? 0 : root.current
                indeterminate: root.indeterminate
                opacity: root.dimmed
            }

            ActionButton {
                objectName: "Pause"
                Accessible.name: "QueuePopup.PauseButton"
                source: "qrc:/icons/pause-icon.svg"
                visible: (root.actions & Quil.TaskAdapter.Pause) !== 0
                onClicked: root.pauseClicked()
            }

            ActionButton {
                objectName: "Resume"
                Accessible.name: "QueuePopup.ResumeButton"
                source: "qrc:/icons/resume-icon.svg"
                visible: (root.actions & Quil.TaskAdapter.Resume) !== 0
                onClicked: root.resumeClicked()
            }

            ActionButton {
                objectName: "Stop"
                Accessible.name: "QueuePopup.StopButton"
                source: "qrc:/icons/stop-icon.svg"
                normalColor: Theme.Palette.redDanger
                hoveredColor: Theme.Palette.charcoal
                pressedColor: Theme.Palette.quillaneBlack
                visible: (root.actions & Quil.TaskAdapter.Stop) !== 0
                onClicked: root.stopClicked()
            }
        }

        Column {
            y: 54
            width: parent.width

            Text {
                objectName: "ProgressInfo"
                width: parent.width
                font.family: "Roboto"
                font.pixelSize: 12
                color: Theme.Palette.cardinalGray
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                visible: !root.indeterminate
                opacity: root.dimmed
                text: root.progressText()
            }

            Text {
                objectName: "ErrorInfo"
                width: parent.width
                font.family: "Roboto"
                font.pixelSize: 12
                color: Theme.Palette.redDanger
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                visible: root.hasError || root.errorText.length > 0
                text: root.errorInfo()
            }
        }
    }

    // A 16-pixel icon button in the colours of its kind, with the kit's focus ring.
    component ActionButton: T.AbstractButton {
        id: button

        property url source
        property color normalColor: Theme.Palette.anthracite
        property color hoveredColor: Theme.Palette.quillaneGreen
        property color pressedColor: Theme.Palette.japaneseGreen

        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        implicitWidth: 16
        implicitHeight: 16
        hoverEnabled: true

        contentItem: Ui.ColorIcon {
            source: button.source
            sourceSize: Qt.size(16, 16)
            color: !button.enabled ? Theme.Palette.silverSand
                 : button.pressed ? button.pressedColor
                 : button.hovered ? button.hoveredColor : button.normalColor
        }

        // Enter activates the focused button as Space does.
        Keys.onReturnPressed: button.clicked()
        Keys.onEnterPressed: button.clicked()

        Ui.FocusRing { round: true }
    }
}
