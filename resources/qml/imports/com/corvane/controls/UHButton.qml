import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.theme 1.0 as Theme

// The kit's push button; colours by type, states checked as disabled, pressed, hovered.
T.AbstractButton {
    id: root

    enum Type { Green, LightGreen, Grey, White, Yellow }

    property int type: UHButton.Green
    property int fontSize: 14
    property real letterSpacing: 0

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

    contentItem: Text {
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

    background: Rectangle {
        color: root.backgroundColor
    }
}
