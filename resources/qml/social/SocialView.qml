import QtQuick 2.15
import "../Shell.js" as Shell

// Links to the maker's pages: none, a small grid of icons or a column of named icons.
Item {
    id: root

    readonly property var links: [
        { name: "Discord", text: qsTr("Discord"), icon: "qrc:/icons/social-discord-icon.svg",
          address: Shell.chatInvitation },
        { name: "YouTube", text: qsTr("YouTube"), icon: "qrc:/icons/social-youtube-icon.svg",
          address: Shell.videoChannel },
        { name: "Forum", text: qsTr("Forum"), icon: "qrc:/icons/social-forum-icon.svg",
          address: Shell.forum },
        { name: "Documentation", text: qsTr("Documentation"),
          icon: "qrc:/icons/social-doc-icon.svg", address: Shell.documentation },
        { name: "LinkedIn", text: qsTr("LinkedIn"), icon: "qrc:/icons/social-linkedin-icon.svg",
          address: Shell.companyPage },
        { name: "X", text: qsTr("X"), icon: "qrc:/icons/social-twitter-icon.svg",
          address: Shell.shortMessagesAccount }
    ]

    objectName: "SocialView"
    state: "None"
    implicitWidth: root.state === "Small" ? small.implicitWidth
                 : root.state === "Normal" ? normal.implicitWidth : 0
    implicitHeight: root.state === "Small" ? small.implicitHeight
                  : root.state === "Normal" ? normal.implicitHeight + 40 : 0
    width: implicitWidth
    height: implicitHeight

    states: [
        State { name: "None" },
        State { name: "Small" },
        State { name: "Normal" }
    ]

    Column {
        id: small
        visible: root.state === "Small"
        spacing: 16

        Row {
            spacing: 16
            Repeater {
                model: root.links.slice(0, 4)
                delegate: IconButton {
                    objectName: modelData.name
                    icon.source: modelData.icon
                    address: modelData.address
                }
            }
        }

        Row {
            // Anchored so that a mirrored layout starts it at the right.
            anchors.left: parent.left
            spacing: 16
            Repeater {
                model: root.links.slice(4)
                delegate: IconButton {
                    objectName: modelData.name
                    icon.source: modelData.icon
                    address: modelData.address
                }
            }
        }
    }

    Column {
        id: normal
        visible: root.state === "Normal"
        spacing: 16

        Repeater {
            model: root.links
            delegate: IconTextButton {
                // Anchored so that a mirrored layout lines the buttons up at the right.
                anchors.left: parent ? parent.left : undefined
                objectName: modelData.name
                text: modelData.text
                icon.source: modelData.icon
                address: modelData.address
            }
        }
    }
}
