import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import "../Shell.js" as Shell

Popup {
    id: root

    function link(address, text) {
        return "<a href='" + address + "'>" + text + "</a>"
    }

    objectName: "WelcomePopup"
    anchors.centerIn: Overlay.overlay
    width: Math.min(960, (parent ? parent.width : 976) - 16)
    height: Math.min(content.height + 16, (parent ? parent.height : 816) - 16)
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    background: Rectangle {
        color: "white"
    }

    ScrollView {
        id: body
        anchors.fill: parent
        contentWidth: availableWidth
        // Said, not left to the content's implicit size (it has none): longer translations
        // make it taller than a small window, and then it scrolls.
        contentHeight: content.height
        clip: true
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        ScrollBar.vertical.policy: content.height > body.height ? ScrollBar.AlwaysOn
                                                                 : ScrollBar.AlwaysOff
        ScrollBar.vertical.width: 8

        Item {
            id: content
            width: body.availableWidth
            height: bottomBlock.y + bottomBlock.height + 64

            Column {
                id: head
                y: 48
                anchors.horizontalCenter: parent.horizontalCenter
                width: 632
                spacing: 8

                Ui.H4Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Welcome to Corvane")
                }

                Ui.Subtitle1Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("You're about to download SDK and start developing your application.")
                }
            }

            Ui.Subtitle1BoldText {
                id: elseTitle
                y: 175
                // Anchors, not x: they follow right-to-left mirroring.
                anchors.left: columns.left
                text: qsTr("What else you can do:")
            }

            Row {
                id: columns
                anchors.top: elseTitle.bottom
                anchors.topMargin: 24
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 60

                Column {
                    spacing: 24

                    ListItem {
                        icon: "qrc:/icons/ws-tutor-icon.svg"
                        text: qsTr("Watch the ") + root.link(Shell.videoTutorial, qsTr("video tutorial"))
                              + qsTr(" on how to <b>use SDK Quillane</b>.")
                    }
                    ListItem {
                        icon: "qrc:/icons/ws-sample-icon.svg"
                        text: qsTr("Check out <b>Samples</b> and learn something new.")
                    }
                    ListItem {
                        icon: "qrc:/icons/ws-setting-icon.svg"
                        text: qsTr("Adjust storage path, graphics settings and video mode in <b>Options menu</b>.")
                    }
                    ListItem {
                        icon: "qrc:/icons/ws-addon-icon.svg"
                        text: qsTr("Use assets from <b>Add-Ons</b> in your projects.")
                    }
                }

                Column {
                    spacing: 24

                    ListItem {
                        icon: "qrc:/icons/ws-doc-icon.svg"
                        text: qsTr("Read the ") + root.link(Shell.documentation, qsTr("documentation"))
                              + "."
                    }
                    ListItem {
                        icon: "qrc:/icons/ws-tutor-icon.svg"
                        text: qsTr("List of ") + root.link(Shell.videoChannel, qsTr("video tutorials"))
                              + qsTr(" will guide you through the main aspects of the technology.")
                    }
                    ListItem {
                        icon: "qrc:/icons/ws-forum-icon.svg"
                        text: qsTr("Search the ") + root.link(Shell.forum, qsTr("forum"))
                              + qsTr(" to find answers to your questions.")
                    }
                    ListItem {
                        icon: "qrc:/icons/ws-discord-icon.svg"
                        text: qsTr("Join our ") + root.link(Shell.chatInvitation, qsTr("Discord Server"))
                              + qsTr(" to discuss in real-time what's important for you.")
                    }
                }
            }

            Column {
                id: bottomBlock
                anchors.top: columns.bottom
                anchors.topMargin: 48
                width: parent.width
                spacing: 16

                Ui.BigButton {
                    id: okButton
                    anchors.horizontalCenter: parent.horizontalCenter
                    objectName: "OkButton"
                    Accessible.name: "WelcomePopup.OkButton"
                    width: 224
                    height: 48
                    text: qsTr("START CREATING")
                    onClicked: root.close()
                }

                // Starts where the button starts (its leading edge).
                Ui.UCheckBox {
                    x: root.mirrored ? okButton.x + okButton.width - width : okButton.x
                    objectName: "DoNotShow"
                    Accessible.name: "WelcomePopup.DoNotShow"
                    font.pixelSize: 12
                    text: qsTr("Do not show this screen in the future")
                    checked: false
                    onCheckedChanged: Quil.Settings.showWelcomeScreen = !checked
                }
            }
        }
    }
}
