import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// What the demo page shows when the default SDK has no demos.
Ui.Card {
    id: root

    objectName: "EmptyCard"
    Accessible.name: "DemoView.EmptyCard"
    width: 336
    height: 374
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    Column {
        anchors.fill: parent
        anchors.margins: 32
        spacing: 24

        Text {
            width: parent.width
            text: qsTr("NO DEMOS")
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
            text: qsTr("You do not have any demos installed yet.")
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
            text: qsTr("There are no demos available for the default SDK. Try choosing another SDK version.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 16
            color: Theme.Palette.cardinalGray
        }
    }
}
