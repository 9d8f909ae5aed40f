import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import "../Shell.js" as Shell

// For SDKs whose assets come from the add-on store: where to get them now.
Flickable {
    id: root

    // The gaps shrink, evenly, before the page has to scroll.
    readonly property real naturalHeight: 82 + lead.height + 54 + note.height + 54
                                          + storeButton.height
    readonly property int squeeze: Math.max(0, Math.ceil((root.naturalHeight + 32 - root.height)
                                                         / 3))
    readonly property real topInset: Math.max(16, 82 - root.squeeze)
    readonly property real columnSpacing: Math.max(16, 54 - root.squeeze)

    objectName: "AddOnsStoreView"
    clip: true
    contentWidth: root.width
    contentHeight: Math.max(column.y + column.height + 32,
                            picture.visible ? picture.y + picture.height + 16 : 0)
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    ScrollBar.vertical: ScrollBar {
        width: 8
        policy: root.contentHeight > root.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }

    Ui.ColorIcon {
        id: warning
        objectName: "AddOnsStoreView.WarningIcon"
        anchors.left: parent.left
        anchors.leftMargin: 60
        y: root.topInset + 18
        width: 40
        height: 36
        sourceSize: Qt.size(40, 36)
        source: "qrc:/icons/warning-triangle.svg"
        color: Theme.Palette.anthracite
    }

    Column {
        id: column
        anchors.left: warning.right
        anchors.leftMargin: 20
        y: root.topInset
        width: Math.max(0, Math.min(576, root.width - 2 * 60 - 40 - 20))
        spacing: root.columnSpacing

        Text {
            id: lead
            objectName: "AddOnsStoreView.Lead"
            width: parent.width
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 28
            lineHeightMode: Text.FixedHeight
            lineHeight: 40
            color: Theme.Palette.quillaneBlack
            text: qsTr("Since 2.17 assets are downloaded <b>directly from the Add-On Store.</b>")
        }

        Text {
            id: note
            objectName: "AddOnsStoreView.Note"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 28
            lineHeightMode: Text.FixedHeight
            lineHeight: 40
            color: Theme.Palette.quillaneBlack
            text: qsTr("You can open and unpack downloaded asset packages right in the Editor.")
        }

        Ui.UHButton {
            id: storeButton
            objectName: "AddOnsStoreView.StoreButton"
            Accessible.name: "AddOnsStoreView.StoreButton"
            width: 356
            height: 64
            fontSize: 24
            text: qsTr("GO TO ADD-ON STORE")
            icon.source: "qrc:/icons/arrow-icon.svg"
            // The arrow follows the text and points the way the text reads.
            layoutDirection: Ui.Layout.isRightToLeft ? Qt.LeftToRight : Qt.RightToLeft
            mirrorIcon: Ui.Layout.isRightToLeft
            onClicked: Shell.openWebAddress(Shell.addOnsStore)
        }
    }

    Image {
        id: picture
        objectName: "AddOnsStoreView.Picture"
        anchors.left: column.right
        anchors.leftMargin: 104
        y: 48
        width: 336
        height: 496
        fillMode: Image.PreserveAspectCrop
        clip: true
        sourceSize: Qt.size(336, 496)
        source: "qrc:/icons/add-ons-store.svg"
        // Whole or not at all; mirrored layouts measure the same way from the other side.
        visible: 60 + 40 + 20 + column.width + 104 + picture.width <= root.width
        layer.enabled: picture.visible
        layer.effect: DropShadow {
            verticalOffset: 4
            radius: 12
            samples: 25
            color: "#1a000000"
        }
    }
}
