import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.theme 1.0 as Theme

// A text link-button with an optional small icon.
T.AbstractButton {
    id: root

    // Arrows that point backwards are mirrored in right-to-left layouts.
    property bool mirrorIcon: false
    readonly property color foregroundColor: !root.enabled ? Theme.Palette.romanSilver
                                             : root.hovered ? Theme.Palette.quillaneGreen
                                             : Theme.Palette.japaneseGreen

    hoverEnabled: true
    icon.width: 16
    icon.height: 16
    implicitWidth: content.implicitWidth
    implicitHeight: Math.max(content.implicitHeight, 16)
    Accessible.name: root.text
    LayoutMirroring.enabled: Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    contentItem: Row {
        id: content
        spacing: 4

        ColorIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.icon.source.toString().length > 0
            width: root.icon.width
            height: root.icon.height
            source: root.icon.source
            sourceSize: Qt.size(root.icon.width, root.icon.height)
            color: root.foregroundColor
            mirror: root.mirrorIcon
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font.family: "Roboto"
            font.pixelSize: 14
            color: root.foregroundColor
        }
    }

    // Enter activates the focused button as Space does.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    // Drawn while the control has keyboard focus.
    FocusRing {}
}
