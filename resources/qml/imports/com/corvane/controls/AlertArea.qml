import QtQuick 2.15
import com.corvane.theme 1.0 as Theme

// A coloured message strip with an icon and rich text.
Rectangle {
    id: root

    enum Type { Warning, Error, Info }

    property int type: AlertArea.Warning
    property alias text: alertText.text
    property bool propagateLinkClick: false

    signal linkActivated(string link)

    readonly property var _look: {
        switch (root.type) {
        case AlertArea.Error:
            return { bg: Theme.Palette.redDanger, icon: "qrc:/icons/small-error-icon.svg",
                     size: 22, fg: Theme.Palette.silkWhite }
        case AlertArea.Info:
            return { bg: "#A0C283", icon: "qrc:/icons/info-icon.svg", size: 24,
                     fg: Theme.Palette.silkWhite }
        default:
            return { bg: Theme.Palette.yellowDanger, icon: "qrc:/icons/small-warning-icon.svg",
                     size: 24, fg: Theme.Palette.anthracite }
        }
    }

    objectName: "AlertArea"
    visible: false
    color: root._look.bg
    implicitWidth: 320
    implicitHeight: alertText.implicitHeight + 30
    LayoutMirroring.enabled: Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    ColorIcon {
        id: alertIcon
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: root._look.size
        height: root._look.size
        source: root._look.icon
        sourceSize: Qt.size(root._look.size, root._look.size)
        color: root._look.fg
    }

    Text {
        id: alertText
        objectName: "AlertText"
        Accessible.name: alertText.text
        anchors.left: alertIcon.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        font.family: "Roboto"
        font.pixelSize: 14
        color: root._look.fg
        linkColor: Theme.Palette.japaneseGreen
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        onLinkActivated: {
            if (root.propagateLinkClick)
                root.linkActivated(link)
            else
                Qt.openUrlExternally(link)
        }

        HoverHandler {
            cursorShape: alertText.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
}
