import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import "../Shell.js" as Shell

// Where to learn more: the documentation online and offline, the forum, the chat server and
// private support.
GridView {
    id: root

    objectName: "KnowledgeView"
    Accessible.name: "KnowledgeView"
    // The wide gap on the side of the navigation menu; Qt does not mirror the margins.
    leftMargin: Ui.Layout.isRightToLeft ? 32 : 64
    topMargin: 24
    rightMargin: Ui.Layout.isRightToLeft ? 64 : 32
    cellWidth: 368
    cellHeight: 400
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    ScrollBar.vertical: ScrollBar {
        width: 8
        policy: root.contentHeight + root.topMargin > root.height ? ScrollBar.AlwaysOn
                                                                  : ScrollBar.AlwaysOff
    }

    model: [
        { "type": "common", "card": "OnlineDocs", "name": qsTr("ONLINE DOCS"),
          "icon": "qrc:/icons/doc-card-icon.png",
          "text": qsTr("Our thorough and well-organized documentation covers all aspects of development within CORVANE.\n\nOnline version is constantly updated by the team of technical writers."),
          "link": Shell.documentation },
        { "type": "offline-doc", "card": "OfflineDocs", "name": qsTr("OFFLINE DOCS"),
          "icon": "qrc:/icons/doc-offline-card-icon.png",
          "text": qsTr("Offline version is a snapshot of online documentation in the CHM format (you might need to install a viewer)."),
          "link": "" },
        { "type": "common", "card": "Forum", "name": qsTr("FORUM"),
          "icon": "qrc:/icons/forum-card-icon.png",
          "text": qsTr("There is an amazing and friendly community of real-time 3D professionals, who share their knowledge online. Join and ask for help, or share your ideas with others."),
          "link": Shell.forum },
        { "type": "common", "card": "DiscordServer", "name": qsTr("DISCORD SERVER"),
          "icon": "qrc:/icons/discord-card-icon.png",
          "text": qsTr("The fastest way to get in touch with CORVANE enthusiasts and the development team. Discuss in real-time what's important for you."),
          "link": Shell.chatInvitation },
        { "type": "common", "card": "PrivateSupport", "name": qsTr("PRIVATE SUPPORT"),
          "icon": "qrc:/icons/support-card-icon.png",
          "text": qsTr("Dedicated support staff works together with the core technology engineers to help you solve any question while using CORVANE. Get professional help promptly! This secure channel should be used if you need to discuss anything covered by an NDA."),
          "link": Shell.supportPage }
    ]

    delegate: Ui.UGridCell {
        id: cell

        required property var modelData

        contentWidth: 336
        contentHeight: 368
        spacing: 32

        Loader {
            sourceComponent: cell.modelData.type === "offline-doc" ? offlineCard : linkCard
        }

        Component {
            id: linkCard

            Delegate {
                id: card
                objectName: "KnowledgeView." + cell.modelData.card
                Accessible.name: "KnowledgeView." + cell.modelData.card
                Accessible.role: Accessible.Button
                name: cell.modelData.name
                icon: cell.modelData.icon
                text: cell.modelData.text
                overlayType: area.pressed ? Ui.Card.OverlayActive
                                          : area.containsMouse ? Ui.Card.OverlayHover
                                                               : Ui.Card.OverlayNone
                // Reached by Tab; Enter, Return and Space open the card's page.
                activeFocusOnTab: true
                Keys.onReturnPressed: Qt.openUrlExternally(cell.modelData.link)
                Keys.onEnterPressed: Qt.openUrlExternally(cell.modelData.link)
                Keys.onSpacePressed: Qt.openUrlExternally(cell.modelData.link)

                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: Qt.openUrlExternally(cell.modelData.link)
                }

                Ui.FocusRing { inset: true }
            }
        }

        Component {
            id: offlineCard

            DocDelegate {
                name: cell.modelData.name
                icon: cell.modelData.icon
                text: cell.modelData.text
            }
        }
    }
}
