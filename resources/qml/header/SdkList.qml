import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.theme 1.0 as Theme

// The installed SDKs, one button each; the default one is marked.
ListView {
    id: root

    property string defaultSdkId

    signal selected(string sdkId)

    objectName: "SdkList"
    Accessible.name: "SdkList"
    clip: true
    implicitHeight: contentHeight
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {
        width: 8
        policy: root.contentHeight > root.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }

    delegate: Button {
        id: entry
        required property var model
        // The id's text: the role is a byte string.
        readonly property string sdkId: String(entry.model.sdkId)
        readonly property bool isDefault: entry.sdkId === root.defaultSdkId
        objectName: "SdkList.Item"
        Accessible.name: "SdkList.Item"
        width: ListView.view.width
        height: 32
        leftPadding: 16
        rightPadding: 16
        hoverEnabled: true
        background: Rectangle {
            color: entry.pressed ? Theme.Palette.japaneseGreen
                                 : entry.hovered ? Theme.Palette.quillaneGreen
                                 : entry.isDefault ? Theme.Palette.sageGreen : "white"
        }
        contentItem: Text {
            text: entry.model.name + " " + entry.model.version
            textFormat: Text.PlainText
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            font.family: "Roboto"
            font.pixelSize: 14
            font.capitalization: Font.Capitalize
            color: Theme.Palette.anthracite
        }
        onClicked: root.selected(entry.sdkId)
    }
}
