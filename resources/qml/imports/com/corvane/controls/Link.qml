import QtQuick 2.15

// A text button with the outgoing-link mark; opens `link` in the desktop's handler.
Row {
    id: root

    required property string link
    property alias text: button.text

    spacing: 4
    layoutDirection: Layout.isRightToLeft ? Qt.RightToLeft : Qt.LeftToRight

    TextButton {
        id: button
        anchors.verticalCenter: parent.verticalCenter
        onClicked: Qt.openUrlExternally(root.link)
    }

    ColorIcon {
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        source: "qrc:/icons/link-icon.svg"
        sourceSize: Qt.size(12, 12)
        color: button.foregroundColor
    }
}
