import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// The installed SDKs, one button each; the default one is marked.
ListView {
    id: root

    property string defaultSdkId
    readonly property bool barShown: root.contentHeight > root.height

    signal selected(string sdkId)

    objectName: "SdkList"
    Accessible.name: "SdkList"
    clip: true
    implicitHeight: contentHeight
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {
        width: 8
        policy: root.barShown ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }

    delegate: Button {
        id: entry
        required property var model
        // The id's text: the role is a byte string.
        readonly property string sdkId: String(entry.model.sdkId)
        readonly property bool isDefault: entry.sdkId === root.defaultSdkId
        objectName: "SdkList.Item"
        Accessible.name: "SdkList.Item"
        // The rows leave the scroll bar its own lane, at the left in right-to-left layouts.
        x: root.barShown && root.effectiveLayoutDirection === Qt.RightToLeft ? 8 : 0
        width: root.width - (root.barShown ? 8 : 0)
        // A long name takes more lines rather than losing its end.
        height: Math.max(32, entry.implicitContentHeight + 12)
        leftPadding: 16
        rightPadding: 16
        // The rows touch: the background fills the whole row.
        topInset: 0
        bottomInset: 0
        leftInset: 0
        rightInset: 0
        hoverEnabled: true
        background: Rectangle {
            color: entry.pressed ? Theme.Palette.japaneseGreen
                                 : entry.hovered ? Theme.Palette.quillaneGreen
                                 : entry.isDefault ? Theme.Palette.sageGreen : "white"
        }
        contentItem: Text {
            text: entry.model.name + " " + entry.model.version
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            // Set, so that right-to-left layouts mirror it.
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            font.family: "Roboto"
            font.pixelSize: 14
            font.capitalization: Font.Capitalize
            color: Theme.Palette.anthracite
        }
        onClicked: root.selected(entry.sdkId)

        // Drawn while the entry has keyboard focus.
        Ui.FocusRing { inset: true }
    }
}
