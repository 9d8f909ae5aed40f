import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// What the projects page shows while there is neither a project nor a running operation.
Ui.Card {
    id: root

    objectName: "ProjectView.EmptyCard"
    Accessible.name: "ProjectView.EmptyCard"
    width: 336
    height: 374
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    Column {
        anchors.fill: parent
        anchors.margins: 32
        spacing: 16

        Text {
            objectName: "ProjectView.EmptyCard.Title"
            width: parent.width
            text: qsTr("NO PROJECTS")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 28
            font.bold: true
            color: Theme.Palette.quillaneBlack
        }

        Text {
            width: parent.width
            text: qsTr("You do not have projects yet.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 16
            font.bold: true
            color: Theme.Palette.quillaneBlack
        }

        Text {
            width: parent.width
            text: qsTr("To start working, you can:")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 14
            color: Theme.Palette.cardinalGray
        }

        Text {
            width: parent.width
            text: qsTr("■ Create a new project (you should have an SDK installed).")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 14
            color: Theme.Palette.cardinalGray
        }

        Text {
            width: parent.width
            text: qsTr("■ Add the existing project from your local drive (after that, it will be easily accessible from here for editing, upgrading or other actions).")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 14
            color: Theme.Palette.cardinalGray
        }
    }
}
