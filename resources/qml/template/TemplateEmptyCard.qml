import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// Shown while no template is installed or on offer.
Ui.Card {
    id: root

    Accessible.name: "TemplateEmptyCard"
    width: 336
    height: 300
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    Column {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Text {
            objectName: "TemplateEmptyCard.Title"
            width: parent.width
            text: qsTr("NO TEMPLATES")
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 20
            font.bold: true
            color: Theme.Palette.quillaneBlack
        }

        Text {
            width: parent.width
            text: qsTr("You do not have templates yet.")
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 14
            font.bold: true
            color: Theme.Palette.charcoal
        }

        Text {
            width: parent.width
            text: qsTr("To start working, you can:")
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 14
            color: Theme.Palette.charcoal
        }

        Text {
            width: parent.width
            text: qsTr("■ Add the existing template from your local drive (after that, it will be "
                       + "easily accessible from here for using).")
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 14
            color: Theme.Palette.charcoal
        }
    }
}
