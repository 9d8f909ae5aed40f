import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.theme 1.0 as Theme

// A white tip with rich text; its bottom right corner sits at the centre of its parent.
T.Popup {
    id: root

    property string text

    x: parent ? parent.width / 2 - width : 0
    y: parent ? parent.height / 2 - height : 0
    padding: 16
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    contentItem: Body2Text {
        text: root.text
        textFormat: Text.StyledText
        linkColor: Theme.Palette.quillaneGreen
        wrapMode: Text.Wrap
        onLinkActivated: Qt.openUrlExternally(link)
    }

    background: Rectangle {
        color: "white"
    }
}
