import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.theme 1.0 as Theme

// The kit's push button; colours by type, states checked as disabled, pressed, hovered.
T.AbstractButton {
    id: root

    // Danger: an action that destroys what cannot be brought back.
    enum Type { Green, LightGreen, Grey, White, Yellow, Danger }

    property int type: UHButton.Green
    property int layoutDirection: Layout.isRightToLeft ? Qt.RightToLeft : Qt.LeftToRight
    property bool mirrorIcon: false
    // Qt.AlignHCenter, or Qt.AlignLeft to put the content 16 pixels from the left.
    property int horizontalAlignment: Qt.AlignHCenter
    property int fontSize: 14
    property real letterSpacing: 0
    readonly property real textImplicitWidth: label.implicitWidth
    readonly property real contentImplicitWidth: content.implicitWidth

    readonly property var _colors: {
        switch (root.type) {
        case UHButton.LightGreen:
            return { fg: Theme.Palette.anthracite, bg: Theme.Palette.quillaneGreen,
                     hoverBg: Theme.Palette.charcoal, pressedBg: Theme.Palette.anthracite,
                     disabledFg: Theme.Palette.silverSand, disabledBg: Theme.Palette.sageGreen }
        case UHButton.Grey:
            return { fg: Theme.Palette.charcoal, bg: Theme.Palette.gainsboro,
                     hoverBg: Theme.Palette.charcoal, pressedBg: Theme.Palette.anthracite,
                     disabledFg: Theme.Palette.platinum, disabledBg: Theme.Palette.silverSand }
        case UHButton.White:
            return { fg: Theme.Palette.anthracite, bg: "white",
                     hoverBg: Theme.Palette.quillaneGreen, pressedBg: Theme.Palette.japaneseGreen,
                     disabledFg: Theme.Palette.silverSand, disabledBg: "white" }
        case UHButton.Danger:
            return { fg: "white", bg: Theme.Palette.redDanger,
                     hoverBg: Theme.Palette.charcoal, pressedBg: Theme.Palette.anthracite,
                     disabledFg: Theme.Palette.platinum, disabledBg: Theme.Palette.silverSand }
        case UHButton.Yellow:
            return { fg: Theme.Palette.quillaneBlack, bg: "#FFA841",
                     hoverBg: Theme.Palette.quillaneGreen, pressedBg: Theme.Palette.japaneseGreen,
                     disabledFg: Theme.Palette.platinum, disabledBg: "#FFA841" }
        default:
            return { fg: "white", bg: Theme.Palette.quillaneGreen,
                     hoverBg: Theme.Palette.charcoal, pressedBg: Theme.Palette.anthracite,
                     disabledFg: Theme.Palette.platinum, disabledBg: Theme.Palette.silverSand }
        }
    }
    readonly property color foregroundColor: !root.enabled ? root._colors.disabledFg
                                             : (root.pressed || root.hovered) ? "white"
                                             : root._colors.fg
    readonly property color backgroundColor: !root.enabled ? root._colors.disabledBg
                                             : root.pressed ? root._colors.pressedBg
                                             : root.hovered ? root._colors.hoverBg
                                             : root._colors.bg

    implicitWidth: 136
    implicitHeight: 32
    hoverEnabled: true
    // Enter activates the focused button as Space does.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    icon.width: 24
    icon.height: 24
    Accessible.name: root.text
    Accessible.role: Accessible.Button

    contentItem: Item {
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight

        Row {
            id: content
            spacing: 8
            layoutDirection: root.layoutDirection
            x: root.horizontalAlignment === Qt.AlignLeft
               ? 16 - root.leftPadding
               : Math.max(0, (parent.width - width) / 2)
            width: Math.min(implicitWidth, parent.width)
            anchors.verticalCenter: parent.verticalCenter

            ColorIcon {
                id: iconItem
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
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, content.parent.width
                                - (iconItem.visible ? iconItem.width + content.spacing : 0))
                text: root.text
                font.family: "Roboto"
                font.pixelSize: root.fontSize
                font.bold: true
                font.letterSpacing: root.letterSpacing
                color: root.foregroundColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }

    background: Rectangle {
        color: root.backgroundColor
    }

    // Drawn while the control has keyboard focus.
    FocusRing {}
}
