import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.theme 1.0 as Theme

// The kit's popup: a plain panel with a close button in its top right corner.
T.Popup {
    id: root

    // Not a child of the content item: popups that bring their own content item replace (and
    // delete) the default one, and the button must survive that.
    readonly property Item closeButton: RoundIconButton {
        objectName: "Close"
        Accessible.name: "Popup.CloseButton"
        parent: root.contentItem ? root.contentItem.parent : null
        z: 100
        anchors.top: parent ? parent.top : undefined
        anchors.right: parent ? parent.right : undefined
        anchors.topMargin: 16
        anchors.rightMargin: 16
        source: "qrc:/icons/close-icon.svg"
        onClicked: root.close()
    }

    padding: 0
    margins: 8
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    background: Rectangle {
        objectName: "Background"
        color: Theme.Palette.silkWhite
    }
}
