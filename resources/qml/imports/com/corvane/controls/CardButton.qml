import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.theme 1.0 as Theme

// A square tile with an icon above a wrapped caption.
T.AbstractButton {
    id: root

    property color color: "white"
    property color hoverColor: Theme.Palette.quillaneGreen

    implicitWidth: 80
    implicitHeight: 80
    hoverEnabled: true
    padding: 4
    icon.width: 32
    icon.height: 32
    Accessible.name: root.text

    contentItem: Column {
        spacing: 4

        ColorIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.icon.width
            height: root.icon.height
            source: root.icon.source
            sourceSize: Qt.size(root.icon.width, root.icon.height)
            color: root.hovered ? "white" : Theme.Palette.anthracite
        }

        CaptionText {
            width: parent.width
            text: root.text
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
            color: root.hovered ? "white" : Theme.Palette.anthracite
        }
    }

    background: Rectangle {
        color: root.hovered ? root.hoverColor : root.color
    }

    // Enter activates the focused control as Space does.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    // Drawn while the control has keyboard focus.
    FocusRing {}
}
