import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// The frame of the project dialogs: a title, a body that scrolls when the window is too low for
// it, and a row of buttons. Made by its opener, modal and centred.
Ui.Popup {
    id: root

    property string titleText
    property url titleIcon
    property int dialogWidth: 536
    // The dialog's own height; 0: as high as its content.
    property int dialogHeight: 0
    property color titleColor: Theme.Palette.quillaneBlack
    default property alias body: column.data
    property alias buttons: footer.data
    readonly property real bodyWidth: column.width

    readonly property real _windowHeight: Overlay.overlay ? Overlay.overlay.height : 800
    readonly property real _chromeHeight: title.anchors.topMargin + title.height
                                          + bodyView.anchors.topMargin
                                          + footer.anchors.topMargin + footer.height
                                          + footer.anchors.bottomMargin
    readonly property real _naturalHeight: root._chromeHeight + column.implicitHeight

    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    contentItem: Item {
        // A popup takes no attached Accessible: its content carries the name.
        Accessible.name: root.objectName
        LayoutMirroring.enabled: Ui.Layout.isRightToLeft
        LayoutMirroring.childrenInherit: true
        implicitWidth: root.dialogWidth
        implicitHeight: Math.min(root.dialogHeight > 0 ? root.dialogHeight : root._naturalHeight,
                                 root._windowHeight - 16 - 2 * 8)

        Row {
            id: title
            anchors.top: parent.top
            anchors.topMargin: 24
            anchors.left: parent.left
            anchors.leftMargin: 32
            anchors.right: parent.right
            // Room for the close button.
            anchors.rightMargin: 56
            height: 28
            spacing: 8

            Image {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                visible: root.titleIcon.toString().length > 0
                width: 24
                height: 24
                source: root.titleIcon
                sourceSize: Qt.size(24, 24)
            }

            Text {
                objectName: root.objectName + ".Title"
                anchors.verticalCenter: parent.verticalCenter
                width: title.width - (icon.visible ? icon.width + title.spacing : 0)
                text: root.titleText
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                font.family: "Roboto"
                font.pixelSize: 20
                font.bold: true
                color: root.titleColor
            }
        }

        ScrollView {
            id: bodyView
            objectName: root.objectName + ".Body"
            anchors.top: title.bottom
            anchors.topMargin: 16
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: footer.top
            anchors.bottomMargin: 0
            contentWidth: availableWidth
            contentHeight: column.implicitHeight
            clip: true

            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
            ScrollBar.vertical: ScrollBar {
                parent: bodyView
                x: Ui.Layout.isRightToLeft ? 0 : bodyView.width - width
                y: bodyView.topPadding
                width: 8
                height: bodyView.availableHeight
                policy: bodyView.contentHeight > bodyView.height ? ScrollBar.AlwaysOn
                                                                 : ScrollBar.AlwaysOff
            }

            Column {
                id: column
                x: 32
                width: bodyView.availableWidth - 64
                // Room for the title a field lifts above its frame.
                topPadding: 10
                spacing: 12
            }
        }

        Row {
            id: footer
            anchors.bottom: parent.bottom
            anchors.topMargin: 24
            anchors.bottomMargin: 24
            anchors.horizontalCenter: parent.horizontalCenter
            height: 32
            spacing: 16
        }
    }
}
