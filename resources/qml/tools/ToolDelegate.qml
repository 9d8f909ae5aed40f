import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.quillane 1.0 as Quil
import "../Shell.js" as Shell

// The card of one engine tool: picture, title, description, documentation and actions.
Ui.Card {
    id: root

    property string toolId
    property string title
    property string description
    property string documentationUrl
    property url cardImage
    property bool isInstalled: false
    property bool isBlocked: false
    // Only a web address makes a link.
    readonly property bool hasDocumentation: Shell.isWebAddress(root.documentationUrl)
    readonly property alias descriptionElided: descriptionText.truncated
    readonly property alias toolTipShown: toolTip.visible
    readonly property alias toolTipPending: toolTipTimer.running

    objectName: "Tools." + root.toolId
    Accessible.name: "Tools." + root.toolId
    width: 336
    height: 368
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    Image {
        id: icon
        objectName: "ToolDelegate.Icon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        width: 152
        height: 152
        sourceSize: Qt.size(152, 152)
        fillMode: Image.PreserveAspectFit
        source: root.cardImage
    }

    Text {
        id: titleText
        objectName: "ToolDelegate.Title"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        // The baseline 224 from the top.
        y: 224 - titleText.baselineOffset
        text: root.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        font.family: "Roboto"
        font.pixelSize: 16
        font.bold: true
        color: Theme.Palette.quillaneBlack

        Ui.WholeTextTip {
            pointerOver: cardHover.hovered
        }
    }

    // Room is kept for the documentation link under it, so the link is never elided away.
    Text {
        id: descriptionText
        objectName: "ToolDelegate.Description"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: titleText.bottom
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 8
        height: Math.max(0, separator.y - 8 - descriptionText.y
                            - (link.visible ? link.height + 4 : 0))
        text: Quil.App.sanitizeRichText(root.description)
        textFormat: Text.StyledText
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        clip: true
        horizontalAlignment: Text.AlignLeft
        font.family: "Roboto"
        font.pixelSize: 14
        color: Theme.Palette.anthracite

        MouseArea {
            id: descriptionArea
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
            onContainsMouseChanged: {
                if (descriptionArea.containsMouse && descriptionText.truncated)
                    toolTipTimer.restart()
                else
                    toolTipTimer.stop()
            }
        }

        Timer {
            id: toolTipTimer
            interval: 700
            onTriggered: {
                if (descriptionArea.containsMouse && descriptionText.truncated)
                    toolTip.open()
            }
        }

        Ui.UToolTip {
            id: toolTip
            objectName: "ToolDelegate.DescriptionToolTip"
            width: 320
            x: (descriptionText.width - toolTip.width) / 2
            y: descriptionText.height
            text: descriptionText.text
            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        }

        Connections {
            target: descriptionArea
            function onContainsMouseChanged() {
                if (!descriptionArea.containsMouse)
                    toolTip.close()
            }
        }
    }

    Ui.Link {
        id: link
        objectName: "Tools." + root.toolId + ".Documentation"
        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.top: descriptionText.bottom
        anchors.topMargin: 4
        visible: root.hasDocumentation
        link: root.hasDocumentation ? root.documentationUrl : ""
        text: qsTr("Documentation")
    }

    Rectangle {
        id: separator
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        height: 1
        color: Theme.Palette.platinum
    }

    Row {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 48

        Ui.UHButton {
            objectName: "Tools." + root.toolId + ".Download"
            Accessible.name: "Tools." + root.toolId + ".Download"
            width: footer.width / 2
            height: footer.height
            type: Ui.UHButton.White
            visible: !root.isInstalled
            enabled: !root.isBlocked
            text: qsTr("DOWNLOAD")
            icon.source: "qrc:/icons/install-icon.svg"
            onClicked: Quil.Tools.install(root.toolId)
        }

        Ui.UHButton {
            objectName: "Tools." + root.toolId + ".Uninstall"
            Accessible.name: "Tools." + root.toolId + ".Uninstall"
            width: footer.width / 2
            height: footer.height
            type: Ui.UHButton.White
            visible: root.isInstalled
            enabled: !root.isBlocked
            text: qsTr("UNINSTALL")
            icon.source: "qrc:/icons/uninstall-icon.svg"
            onClicked: Quil.Tools.uninstall(root.toolId)
        }

        Ui.UHButton {
            objectName: "Tools." + root.toolId + ".Open"
            Accessible.name: "Tools." + root.toolId + ".Open"
            width: footer.width / 2
            height: footer.height
            type: Ui.UHButton.White
            enabled: root.isInstalled && !root.isBlocked
            text: qsTr("OPEN")
            icon.source: "qrc:/icons/folder-icon.svg"
            onClicked: Quil.Tools.openFolderById(root.toolId)
        }
    }

    // Where the pointer is, for the title's tip.
    HoverHandler {
        id: cardHover
    }
}
