import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// A modal message with a title, a styled-text message and one button. The message is shown as
// given: callers escape any outside text when they put it together, and their own links stay
// links. Only web links are handed to the system.
Popup {
    id: root

    enum MessageType { Success, Info, Warning, Error }

    property string title
    property string message
    property string buttonText: qsTr("OK")
    property int level: MessagePopup.Info

    readonly property real _windowHeight: Overlay.overlay ? Overlay.overlay.height : 0
    // Everything but the message: margins, header, the gaps and the footer.
    readonly property real _chromeHeight: 16 + 24 + 32 + 32 + 32 + 32

    function _openLink(link) {
        if (/^https?:\/\//i.test(link))
            Qt.openUrlExternally(link)
    }

    objectName: "MessagePopup"
    anchors.centerIn: Overlay.overlay
    modal: true
    // Holds the keyboard focus, so that Escape reaches it.
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 0

    background: Rectangle {
        color: Theme.Palette.silkWhite
    }

    contentItem: Item {
        implicitWidth: 600
        implicitHeight: root._chromeHeight + scrollArea.height

        Row {
            id: header
            anchors.top: parent.top
            anchors.topMargin: 16
            anchors.left: parent.left
            anchors.leftMargin: 64
            anchors.right: parent.right
            anchors.rightMargin: 16
            height: 24
            spacing: 8

            Image {
                id: icon
                objectName: "Icon"
                width: 24
                height: 24
                anchors.verticalCenter: parent.verticalCenter
                visible: root.level !== MessagePopup.Success
                source: "qrc:/icons/small-warning-icon.svg"
                sourceSize: Qt.size(24, 24)
            }

            Text {
                objectName: "Title"
                anchors.verticalCenter: parent.verticalCenter
                // Not from x: a mirrored row places the title by its width.
                width: header.width - (icon.visible ? icon.width + header.spacing : 0)
                text: root.title
                font.family: "Roboto"
                font.pixelSize: 20
                font.bold: true
                color: Theme.Palette.quillaneBlack
                elide: Text.ElideRight
            }
        }

        Flickable {
            id: scrollArea
            anchors.top: header.bottom
            anchors.topMargin: 32
            anchors.left: parent.left
            anchors.leftMargin: 64
            anchors.right: parent.right
            anchors.rightMargin: 64
            height: Math.max(0, Math.min(messageText.height, root._windowHeight * 0.7,
                                         root._windowHeight - root._chromeHeight))
            contentWidth: width
            contentHeight: messageText.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick

            ScrollBar.vertical: ScrollBar {
                width: 8
                policy: scrollArea.contentHeight > scrollArea.height ? ScrollBar.AlwaysOn
                                                                     : ScrollBar.AlwaysOff
            }

            Text {
                id: messageText
                objectName: "Message"
                width: scrollArea.width
                text: root.message
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                font.family: "Roboto"
                font.pixelSize: 14
                color: Theme.Palette.quillaneBlack
                linkColor: Theme.Palette.japaneseGreen
                onLinkActivated: root._openLink(link)

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: messageText.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }

        Ui.UHButton {
            objectName: "OkButton"
            Accessible.name: "MessagePopup.OkButton"
            anchors.top: scrollArea.bottom
            anchors.topMargin: 32
            anchors.horizontalCenter: parent.horizontalCenter
            width: 136
            text: root.buttonText
            onClicked: root.close()
        }
    }
}
