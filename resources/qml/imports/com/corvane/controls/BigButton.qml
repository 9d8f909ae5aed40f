import QtQuick 2.15
import com.corvane.theme 1.0 as Theme

// A tall button: an optional icon above a wrapped label.
UHButton {
    id: root

    implicitWidth: 160
    implicitHeight: 64

    contentItem: Item {
        implicitWidth: column.implicitWidth
        implicitHeight: column.implicitHeight

        Column {
            id: column
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            ColorIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.icon.source.toString().length > 0
                width: 24
                height: 24
                source: root.icon.source
                color: root.foregroundColor
                mirror: root.mirrorIcon
            }

            Button1Text {
                objectName: "Label"
                width: parent.width
                text: root.text
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: root.type === UHButton.Grey && root.enabled && !root.hovered
                       ? Theme.Palette.charcoal : "white"
            }
        }
    }
}
