import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.js 1.0 as Js
import ".." as Project
import "../Utils.js" as Utils

// A running project operation as a card: what it does, how far it is, and a way to stop it.
Ui.Card {
    id: root

    property var row: ({})
    readonly property bool indeterminate: !(root.row.taskTotal > 0)

    signal cancelButtonClicked()

    objectName: "ProjectView." + root.row.name + ".TaskCard"
    Accessible.name: root.objectName
    width: 336
    height: 368
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    Item {
        id: thumbnailArea
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 144
        clip: true

        Image {
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            cache: false
            source: root.row.thumbnail !== undefined ? root.row.thumbnail : ""
        }

        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0.035, 0.075, 0.5)
        }

        Text {
            objectName: "TaskCard.Title"
            anchors.centerIn: parent
            width: parent.width - 32
            text: root.indeterminate
                  ? root.row.taskName + "..."
                  : root.row.taskName + "... "
                    + Js.Str.formatPercent(Math.round(100 * root.row.taskProgress
                                                      / root.row.taskTotal),
                                           Ui.Layout.isRightToLeft)
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font.family: "Roboto"
            font.pixelSize: 20
            font.bold: true
            color: "white"

            Ui.WholeTextTip {
                pointerOver: cardHover.hovered
            }
        }

        Project.TaskProgressBar {
            objectName: "TaskCard.ProgressBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 16
            from: 0
            to: root.indeterminate ? 1 : root.row.taskTotal
            value: root.indeterminate ? 0 : root.row.taskProgress
            indeterminate: root.indeterminate
        }
    }

    Column {
        anchors.top: thumbnailArea.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 2

        Text {
            objectName: "TaskCard.Name"
            width: parent.width
            height: implicitHeight + 8
            text: root.row.displayName !== undefined ? root.row.displayName : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 16
            font.bold: true
            color: Theme.Palette.quillaneBlack

            Ui.WholeTextTip {
                pointerOver: cardHover.hovered
            }
        }

        Repeater {
            model: [
                (root.row.sdkName || "") + " " + (root.row.sdkVersion || ""),
                root.row.api || "",
                Utils.precisionLine(root.row.precision)
            ]

            Text {
                width: parent.width
                text: modelData
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                font.family: "Roboto"
                font.pixelSize: 12
                color: Theme.Palette.cardinalGray
            }
        }
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 80
        visible: root.row.taskCancellable === true

        Ui.UHButton {
            objectName: "TaskCard.CancelButton"
            Accessible.name: "TaskCard.CancelButton"
            anchors.centerIn: parent
            type: Ui.UHButton.Grey
            text: qsTr("CANCEL")
            // A creation that waits (no progress known yet) can be cancelled as well.
            enabled: root.row.taskCancelled !== true
            onClicked: root.cancelButtonClicked()
        }
    }

    // Where the pointer is, for the title's tip.
    HoverHandler {
        id: cardHover
    }
}
