import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.quillane 1.0 as Quil

// Asks before an action on an SDK this program may not handle: update the program first, or go
// on anyway. Opened by the support gate of Utils.js, which sets the two functions.
Ui.Popup {
    id: root

    property var onAcceptedFunction: null
    property var onCanceledFunction: null

    readonly property var updatePresenter: Quil.Quillane
    readonly property bool canUpdate: root.updatePresenter !== null
                                      && root.updatePresenter.hasUpdate
                                      && !root.updatePresenter.isUpdateBlocked

    readonly property real _windowHeight: Overlay.overlay ? Overlay.overlay.height : 0
    // Everything but the scrolled text: the header with its top margin, the footer with its
    // bottom margin, and the kit's margins around the popup.
    readonly property real _chromeHeight: 16 + 24 + 32 + 16 + 2 * 8

    function _update() {
        // The offer may have gone while the popup was open (an update task started, a project
        // task blocks it).
        if (!root.canUpdate)
            return
        root.updatePresenter.installQuillane()
        if (root.onCanceledFunction)
            root.onCanceledFunction()
        root.close()
    }

    function _proceed() {
        if (root.onAcceptedFunction)
            root.onAcceptedFunction()
        root.close()
    }

    objectName: "VersionNotSupportedPopup"
    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    // The choice is made by the two buttons; Escape is the only other way out.
    closeButton.visible: false
    onClosed: root.destroy()

    contentItem: Item {
        // A popup takes no attached Accessible: its content carries the name.
        Accessible.name: "VersionNotSupportedPopup"
        LayoutMirroring.enabled: Ui.Layout.isRightToLeft
        LayoutMirroring.childrenInherit: true
        implicitWidth: 640
        implicitHeight: header.anchors.topMargin + header.height + body.height + footer.height
                        + footer.anchors.bottomMargin

        Row {
            id: header
            objectName: "Row"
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
                width: 24
                height: 24
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/icons/small-warning-icon.svg"
                sourceSize: Qt.size(24, 24)
            }

            Text {
                objectName: "Title"
                anchors.verticalCenter: parent.verticalCenter
                // Not from x: a mirrored row places the title by its width.
                width: header.width - icon.width - header.spacing
                text: qsTr("Incompatible SDK Version")
                // Set, so that a mirrored layout mirrors it.
                horizontalAlignment: Text.AlignLeft
                font.family: "Roboto"
                font.pixelSize: 20
                font.bold: true
                color: Theme.Palette.quillaneBlack
                elide: Text.ElideRight
            }
        }

        ScrollView {
            id: body
            objectName: "Body"
            Accessible.name: "VersionNotSupportedPopup.Body"
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: 40
            height: Math.max(0, Math.min(message.height,
                                         root._windowHeight - root._chromeHeight))
            contentWidth: availableWidth
            contentHeight: message.height
            clip: true

            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
            ScrollBar.vertical: ScrollBar {
                parent: body
                x: Ui.Layout.isRightToLeft ? 0 : body.width - width
                y: body.topPadding
                width: 8
                height: body.availableHeight
                policy: body.contentHeight > body.height ? ScrollBar.AlwaysOn
                                                         : ScrollBar.AlwaysOff
            }

            Text {
                id: message
                objectName: "Message"
                // 64 on the leading side, 24 on the trailing one.
                x: Ui.Layout.isRightToLeft ? 24 : 64
                width: body.availableWidth - 64 - 24
                topPadding: 32
                bottomPadding: 32
                text: qsTr("The SDK Quillane version does not match the SDK version in use. "
                           + "This may lead to unstable or unexpected behavior.")
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WordWrap
                font.family: "Roboto"
                font.pixelSize: 14
                color: Theme.Palette.quillaneBlack
            }
        }

        Row {
            id: footer
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Ui.UHButton {
                objectName: "Install"
                Accessible.name: "VersionNotSupportedPopup.InstallButton"
                leftPadding: 10
                rightPadding: 10
                implicitWidth: textImplicitWidth + leftPadding + rightPadding
                enabled: root.canUpdate
                text: qsTr("UPDATE SDK QUILLANE")
                onClicked: root._update()
            }

            Ui.UHButton {
                objectName: "Later"
                Accessible.name: "VersionNotSupportedPopup.LaterButton"
                type: Ui.UHButton.Grey
                leftPadding: 10
                rightPadding: 10
                implicitWidth: textImplicitWidth + leftPadding + rightPadding
                text: qsTr("PROCEED ANYWAY (NOT RECOMMENDED)")
                onClicked: root._proceed()
            }
        }
    }
}
