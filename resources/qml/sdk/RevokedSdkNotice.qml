import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// Tells that the default SDK was withdrawn and offers the upgrade to its replacement. The
// message is the placing view's own rich text.
Item {
    id: root

    property string message

    signal upgradeRequested()

    objectName: "RevokedSdkNotice"
    Accessible.name: "RevokedSdkNotice"
    implicitWidth: 640
    implicitHeight: Math.max(icon.height, column.implicitHeight)
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    Image {
        id: icon
        anchors.top: parent.top
        anchors.topMargin: 2
        anchors.left: parent.left
        width: 40
        height: 36
        sourceSize: Qt.size(40, 36)
        source: "qrc:/icons/warning-triangle.svg"
    }

    Column {
        id: column
        anchors.top: parent.top
        anchors.left: icon.right
        anchors.leftMargin: 24
        anchors.right: parent.right
        spacing: 24

        Text {
            objectName: "RevokedSdkNotice.Message"
            width: parent.width
            text: root.message
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 28
            lineHeightMode: Text.FixedHeight
            lineHeight: 40
            color: Theme.Palette.quillaneBlack
        }

        Ui.UHButton {
            objectName: "RevokedSdkNotice.UpgradeButton"
            Accessible.name: "RevokedSdkNotice.UpgradeButton"
            // On the leading side: a column places its items from the left, mirrored or not.
            anchors.left: parent.left
            width: Math.min(parent.width, Math.max(232, contentImplicitWidth + 48))
            height: 64
            fontSize: 24
            icon.source: "qrc:/icons/upgrade-icon.svg"
            mirrorIcon: Ui.Layout.isRightToLeft
            text: qsTr("UPGRADE SDK")
            onClicked: root.upgradeRequested()
        }
    }
}
