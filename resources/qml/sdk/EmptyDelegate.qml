import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// Stands where the SDK cards go while there is none: how to get the first SDK.
Ui.Card {
    id: root

    objectName: "EmptyDelegate"
    Accessible.name: "EmptyDelegate"
    implicitWidth: 336
    implicitHeight: Math.max(368, column.implicitHeight + 2 * 24)
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    Column {
        id: column
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 24
        spacing: 16

        Text {
            objectName: "EmptyDelegate.Title"
            width: parent.width
            text: qsTr("NO SDKs")
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 20
            font.bold: true
            color: Theme.Palette.quillaneBlack
        }

        Text {
            objectName: "EmptyDelegate.Text"
            width: parent.width
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 14
            lineHeight: 1.2
            color: Theme.Palette.charcoal
            text: qsTr("To start working, <b>you should install Corvane SDK</b> (Software "
                       + "Development Kit):<br>")
                  + qsTr("1. Sign in with your Corvane developer account.<br>")
                  + qsTr("2. Choose the edition and version in the form on the left.<br>")
                  + qsTr("3. Click 'Install'<br><br>")
                  + qsTr("Alternatively, you can add the already installed Corvane SDK from your "
                         + "local drive.<br><br>")
                  + qsTr("<i>Note: only the SDKs compatible with your operating system are "
                         + "offered for download.</i>")
        }
    }
}
