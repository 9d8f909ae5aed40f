import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// The frame of the samples-pack dialogs: a title, a body that scrolls when the window is too
// low for it, and a row of buttons at the bottom. Centred over the window, modal, focused,
// closed by Escape or a press outside.
Ui.Popup {
    id: root

    property string title
    // The body's items, one below the other, and the buttons, side by side.
    default property alias content: column.data
    property alias buttons: buttonRow.data
    // Where the button row starts and ends.
    property real buttonsMargin: 64
    readonly property real bodyWidth: column.width - 2 * column.padding
    readonly property real buttonsWidth: buttonRow.width
    readonly property real buttonsSpacing: buttonRow.spacing
    readonly property real _windowHeight: Overlay.overlay ? Overlay.overlay.height : 0
    // Everything but the scrolled body: title, buttons and their margins, the kit's margins.
    readonly property real _chromeHeight: 16 + titleText.height + 24 + 48 + 42 + 2 * 8

    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    clip: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    contentItem: Item {
        // A popup takes no attached Accessible: its content carries the name.
        Accessible.name: root.objectName
        LayoutMirroring.enabled: Ui.Layout.isRightToLeft
        LayoutMirroring.childrenInherit: true
        implicitWidth: 568
        implicitHeight: titleText.anchors.topMargin + titleText.height + body.height + 24
                        + buttonRow.height + buttonRow.anchors.bottomMargin

        Text {
            id: titleText
            objectName: root.objectName + ".Title"
            anchors.top: parent.top
            anchors.topMargin: 16
            anchors.left: parent.left
            anchors.leftMargin: 64
            anchors.right: parent.right
            // Room for the close button.
            anchors.rightMargin: 56
            height: 48
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            font.family: "Roboto"
            font.pixelSize: 20
            font.bold: true
            color: Theme.Palette.quillaneBlack
            text: root.title
        }

        ScrollView {
            id: body
            objectName: "Body"
            Accessible.name: root.objectName + ".Body"
            anchors.top: titleText.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: 40
            height: Math.max(0, Math.min(column.implicitHeight,
                                         root._windowHeight - root._chromeHeight))
            contentWidth: availableWidth
            contentHeight: column.implicitHeight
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

            Column {
                id: column
                x: 64
                width: body.availableWidth - 64 - 24
                padding: 20
                spacing: 20
            }
        }

        Row {
            id: buttonRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: root.buttonsMargin
            anchors.rightMargin: root.buttonsMargin
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 42
            height: 48
            spacing: 16
        }
    }
}
