import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.js 1.0 as Js
import ".." as Project
import "../Utils.js" as Utils

// A running project operation as a row; its progress and a way to stop it while hovered.
Ui.Card {
    id: root

    property var row: ({})
    readonly property bool indeterminate: !(root.row.taskTotal > 0)
    readonly property bool hovered: rowHover.hovered

    signal cancelButtonClicked()

    objectName: "ProjectView." + root.row.name + ".TaskRow"
    Accessible.name: root.objectName
    height: 48
    color: root.hovered ? "#DFEDD4" : "white"
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    HoverHandler {
        id: rowHover
    }

    Rectangle {
        id: strip
        anchors.left: parent.left
        width: 28
        height: 48
        color: Theme.Palette.quillaneGreen

        Ui.ColorIcon {
            anchors.centerIn: parent
            width: 18
            height: 18
            source: "qrc:/icons/new-project-icon.svg"
            color: "white"
        }
    }

    Item {
        id: content
        anchors.left: strip.right
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.rightMargin: 12
        height: parent.height

        Text {
            id: name
            objectName: "TaskRow.Name"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(100, Math.min(implicitWidth, content.width * 0.3))
            text: root.row.displayName !== undefined ? root.row.displayName : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 12
            font.bold: root.hovered
            color: Theme.Palette.quillaneBlack
        }

        Text {
            objectName: "TaskRow.Sdk"
            anchors.left: name.right
            anchors.leftMargin: 16
            anchors.right: apiText.left
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.hovered
            text: (root.row.sdkName || "") + " " + (root.row.sdkVersion || "")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 10
            color: Theme.Palette.cardinalGray
        }

        Text {
            id: apiText
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, content.width * 0.3)
            visible: !root.hovered
            text: (root.row.api || "") + "  "
                  + Utils.precisionToDisplayString(root.row.precision)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignRight
            font.family: "Roboto"
            font.pixelSize: 10
            color: Theme.Palette.cardinalGray
        }

        Text {
            objectName: "TaskRow.Progress"
            anchors.left: name.right
            anchors.leftMargin: 16
            anchors.right: cancel.left
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            visible: root.hovered
            text: root.indeterminate
                  ? root.row.taskName + "..."
                  : root.row.taskName + "... "
                    + Js.Str.formatPercent(Math.round(100 * root.row.taskProgress
                                                      / root.row.taskTotal),
                                           Ui.Layout.isRightToLeft)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 12
            color: Theme.Palette.quillaneBlack
        }

        Ui.UHButton {
            id: cancel
            objectName: "TaskRow.CancelButton"
            Accessible.name: "TaskRow.CancelButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 106
            height: 32
            visible: root.hovered
            type: Ui.UHButton.Grey
            text: qsTr("CANCEL")
            // A creation that waits (no progress known yet) can be cancelled as well.
            enabled: root.row.taskCancelled !== true && root.row.taskCancellable === true
            onClicked: root.cancelButtonClicked()
        }
    }

    Project.TaskProgressBar {
        objectName: "TaskRow.ProgressBar"
        anchors.left: parent.left
        anchors.right: parent.right
        // Along the row's lower edge.
        anchors.bottom: parent.bottom
        height: 4
        from: 0
        to: root.indeterminate ? 1 : root.row.taskTotal
        value: root.indeterminate ? 0 : root.row.taskProgress
        indeterminate: root.indeterminate
    }
}
