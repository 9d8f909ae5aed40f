import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// The card of an SDK being downloaded and installed: its picture greyed with the progress, and
// a way to cancel.
Ui.Card {
    id: root

    required property var modelData
    // The id as text: the model hands a byte string, which compares as an object.
    readonly property string sdkId: String(root.modelData.sdkId)

    signal cancelButtonClicked()

    objectName: "InstallSdkDelegate"
    Accessible.name: "InstallSdkDelegate"
    width: 336
    height: 368
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    SdkCardImage {
        id: image
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 144
        namePrefix: "InstallSdkDelegate"
        source: root.modelData.cardImage
        color: root.modelData.cardColor
        busy: true
        value: root.modelData.currentProgress
        to: root.modelData.totalProgress
    }

    Text {
        id: name
        objectName: "InstallSdkDelegate.Name"
        anchors.top: image.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16
        text: root.modelData.name
        // Names come from the service: never read as markup.
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        font.family: "Roboto"
        font.pixelSize: 20
        font.bold: true
        color: Theme.Palette.romanSilver

        Ui.WholeTextTip {
            pointerOver: cardHover.hovered
        }
    }

    Text {
        objectName: "InstallSdkDelegate.Version"
        anchors.top: name.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        text: String(root.modelData.version)
        textFormat: Text.PlainText
        // The version is a byte string: its text decides whether there is one.
        visible: text.length > 0
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        font.family: "Roboto"
        font.pixelSize: 16
        color: Theme.Palette.romanSilver
    }

    Ui.UHButton {
        objectName: "InstallSdkDelegate.CancelButton"
        Accessible.name: "InstallSdkDelegate.CancelButton"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: 146
        height: 30
        type: Ui.UHButton.Grey
        text: qsTr("CANCEL")
        onClicked: root.cancelButtonClicked()
    }

    // Where the pointer is, for the name's tip.
    HoverHandler {
        id: cardHover
    }
}
