import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import "../Shell.js" as Shell

// What went wrong while a project was migrated to another SDK version, where the logs and the
// backup are, and where to get help.
ProjectPopup {
    id: root

    required property bool failed
    required property var errors
    required property int omittedErrorCount
    // Maps of "title" and "url".
    required property var logs
    // "path" and "url"; empty when no backup was made.
    required property var backup

    readonly property real _overlayHeight: Overlay.overlay ? Overlay.overlay.height : 0

    objectName: "MigrationProblemsDialog"
    titleText: qsTr("Project Migration Problems")
    titleIcon: "qrc:/icons/small-warning-icon.svg"
    dialogWidth: 712
    closePolicy: Popup.CloseOnEscape
    closeButton.visible: false

    Text {
        objectName: "MigrationProblemsDialog.Warning"
        width: root.bodyWidth
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        font.family: "Roboto"
        font.pixelSize: 14
        color: Theme.Palette.redDanger
        text: qsTr("<b>WARNING!</b> The project was migrated with errors.<br>Some project files may not have been upgraded.")
    }

    Text {
        objectName: "MigrationProblemsDialog.Failed"
        width: root.bodyWidth
        visible: root.failed
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        font.family: "Roboto"
        font.pixelSize: 14
        color: Theme.Palette.redDanger
        text: qsTr("An upgrade script did not finish successfully.")
    }

    Text {
        width: root.bodyWidth
        visible: root.errors.length > 0
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        font.family: "Roboto"
        font.pixelSize: 14
        font.bold: true
        color: Theme.Palette.quillaneBlack
        text: qsTr("ERRORS")
    }

    ListView {
        id: errorList
        objectName: "MigrationProblemsDialog.Errors"
        Accessible.name: "MigrationProblemsDialog.Errors"
        width: root.bodyWidth
        visible: root.errors.length > 0
        // As tall as its errors, but never more than a third of the window or so.
        height: Math.min(contentHeight, root._overlayHeight > 0 ? 0.3 * root._overlayHeight
                                                               : 200)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        spacing: 4
        model: root.errors

        ScrollBar.vertical: ScrollBar {
            parent: errorList
            x: Ui.Layout.isRightToLeft ? 0 : errorList.width - width
            y: 0
            width: 8
            height: errorList.height
            policy: errorList.contentHeight > errorList.height ? ScrollBar.AlwaysOn
                                                               : ScrollBar.AlwaysOff
        }

        // Clear of the scroll bar on either side.
        delegate: Row {
            objectName: "MigrationProblemsDialog.Error"
            x: Ui.Layout.isRightToLeft ? 12 : 0
            width: errorList.width - 12
            spacing: 6

            Text {
                id: bullet
                text: "\u2022"
                font.family: "Roboto"
                font.pixelSize: 14
                color: Theme.Palette.quillaneBlack
            }

            Text {
                objectName: "MigrationProblemsDialog.ErrorText"
                width: parent.width - bullet.width - parent.spacing
                // Written by the migration scripts: never markup.
                text: modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font.family: "Roboto"
                font.pixelSize: 14
                color: Theme.Palette.quillaneBlack
            }
        }
    }

    Text {
        objectName: "MigrationProblemsDialog.Omitted"
        width: root.bodyWidth
        visible: root.omittedErrorCount > 0
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        font.family: "Roboto"
        font.pixelSize: 14
        color: Theme.Palette.cardinalGray
        text: qsTr("...and %1 more.").arg(root.omittedErrorCount)
    }

    Text {
        width: root.bodyWidth
        visible: root.logs.length > 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        font.family: "Roboto"
        font.pixelSize: 14
        font.bold: true
        color: Theme.Palette.quillaneBlack
        text: qsTr("See the migration logs for details:")
    }

    Repeater {
        model: root.logs

        Ui.TextButton {
            objectName: "MigrationProblemsDialog.Log" + index
            Accessible.name: "MigrationProblemsDialog.Log" + index
            // At the leading edge: a column does not mirror its items' places.
            x: Ui.Layout.isRightToLeft ? root.bodyWidth - width : 0
            text: modelData.title
            font.underline: true
            onClicked: Qt.openUrlExternally(modelData.url)
        }
    }

    Rectangle {
        objectName: "MigrationProblemsDialog.BackupBox"
        width: root.bodyWidth
        visible: !!root.backup && root.backup.path !== undefined
                 && String(root.backup.path).length > 0
        height: backupText.implicitHeight + 24
        color: "#DFEDD4"

        Ui.ColorIcon {
            id: backupIcon
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: "qrc:/icons/info-icon.svg"
            color: Theme.Palette.japaneseGreen
        }

        Text {
            id: backupText
            objectName: "MigrationProblemsDialog.BackupText"
            anchors.left: backupIcon.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 14
            color: Theme.Palette.quillaneBlack
            linkColor: Theme.Palette.japaneseGreen
            text: qsTr("A backup of the original project was saved to %1.")
                  .arg("<a href=\"backup\">\u2066"
                       + Shell.escapeHtml(root.backup && root.backup.path ? root.backup.path : "")
                       + "\u2069</a>")
            onLinkActivated: Qt.openUrlExternally(root.backup.url)

            HoverHandler {
                cursorShape: backupText.hoveredLink.length > 0 ? Qt.PointingHandCursor
                                                               : Qt.ArrowCursor
            }
        }
    }

    Text {
        width: root.bodyWidth
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        font.family: "Roboto"
        font.pixelSize: 14
        font.bold: true
        color: Theme.Palette.quillaneBlack
        text: qsTr("TROUBLESHOOTING")
    }

    Repeater {
        model: [
            { "name": "Docs", "text": qsTr("Learn how to fix migration issues in the documentation"),
              "url": Shell.migrationIssues },
            { "name": "Community", "text": qsTr("Ask the community on Discord"),
              "url": Shell.chatChannel },
            { "name": "Support", "text": qsTr("Contact Support"), "url": Shell.supportPage }
        ]

        Text {
            id: help
            objectName: "MigrationProblemsDialog." + modelData.name + "Link"
            Accessible.name: help.objectName
            width: root.bodyWidth
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 14
            color: Theme.Palette.quillaneBlack
            linkColor: Theme.Palette.japaneseGreen
            text: "\u2022 <a href=\"" + modelData.url + "\">" + modelData.text + "</a>"
            onLinkActivated: function(link) { Shell.openWebAddress(link) }

            HoverHandler {
                cursorShape: help.hoveredLink.length > 0 ? Qt.PointingHandCursor
                                                         : Qt.ArrowCursor
            }
        }
    }

    buttons: [
        Ui.UHButton {
            objectName: "MigrationProblemsDialog.CloseButton"
            Accessible.name: "MigrationProblemsDialog.CloseButton"
            width: 136
            text: qsTr("CLOSE")
            onClicked: root.close()
        }
    ]
}
