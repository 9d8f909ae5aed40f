import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.theme 1.0 as Theme

// The kit's text field: an outlined frame whose title is the placeholder once text is typed,
// a warning state, and an eye toggle for password fields.
T.TextField {
    id: root

    enum Type { Normal, Warning }

    property int type: UTextField.Normal
    property bool hasPasswordToggle: false
    readonly property bool warningShown: root.type === UTextField.Warning
    readonly property bool _iconShown: root.warningShown || root.hasPasswordToggle
    // A text field has no `mirrored` of its own.
    readonly property bool _mirrored: Layout.isRightToLeft

    implicitWidth: 320
    implicitHeight: 40
    leftPadding: root._mirrored ? root._trailingPadding : 16
    rightPadding: root._mirrored ? 16 : root._trailingPadding
    // With both the warning and the eye shown, room for the second icon too.
    readonly property real _trailingPadding: (root._iconShown ? 40 : 8)
                                             + (root.warningShown && root.hasPasswordToggle ? 32 : 0)
    // Room a field built on this one keeps at its trailing edge (a browse button): the icons
    // stand before it.
    property real _trailingInset: 0

    LayoutMirroring.enabled: Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    hoverEnabled: true
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter
    font.family: "Roboto"
    font.pixelSize: 16
    // A text input cannot elide: a read-only field without the focus, or one whose text is wider
    // than its box (a long path put in by the file dialog), shows its text through `elidedText`
    // instead, the middle left out with an ellipsis; the input itself would show the text's end
    // cut in a glyph. With the focus the input shows it and scrolls.
    readonly property bool _elidedShown: !root.activeFocus && root.text.length > 0
                                         && root.echoMode === TextInput.Normal
                                         && (root.readOnly || root.contentWidth > root.width
                                             - root.leftPadding - root.rightPadding)
    readonly property color _textColor: root.enabled ? Theme.Palette.anthracite
                                                     : Theme.Palette.silverSand
    color: root._elidedShown ? "transparent" : root._textColor
    selectionColor: Theme.Palette.sageGreen
    selectedTextColor: Theme.Palette.quillaneBlack
    placeholderTextColor: Theme.Palette.romanSilver
    Accessible.name: root.placeholderText

    onEchoModeChanged: {
        if (root.echoMode === TextInput.Password)
            root.hasPasswordToggle = true
    }
    Component.onCompleted: {
        if (root.echoMode === TextInput.Password)
            root.hasPasswordToggle = true
    }

    cursorDelegate: Rectangle {
        id: cursor
        width: 2
        color: Theme.Palette.anthracite
        visible: root.activeFocus && blink.shown && root.selectionStart === root.selectionEnd

        Timer {
            id: blink
            property bool shown: true
            interval: Math.max(Qt.styleHints.cursorFlashTime / 2, 100)
            repeat: true
            running: root.activeFocus
            onRunningChanged: shown = true
            onTriggered: shown = !shown
        }
    }

    Text {
        id: placeholder
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height
        visible: root.text.length === 0 && root.preeditText.length === 0
        text: root.placeholderText
        font: root.font
        color: root.placeholderTextColor
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
    }

    Text {
        id: elidedText
        objectName: "ElidedText"
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height
        visible: root._elidedShown
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        color: root._textColor
        verticalAlignment: Text.AlignVCenter
        // Set, so that it follows the layout's direction; the path itself reads left to right.
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideMiddle
    }

    ColorIcon {
        id: eye
        objectName: "PasswordToggle"
        x: root._mirrored ? 8 : root.width - width - 8
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        visible: root.hasPasswordToggle
        source: "qrc:/icons/eye-icon.svg"
        color: root.echoMode === TextInput.Password ? Theme.Palette.romanSilver
                                                     : Theme.Palette.anthracite

        TapHandler {
            onTapped: root.echoMode = root.echoMode === TextInput.Password ? TextInput.Normal
                                                                          : TextInput.Password
        }
    }

    ColorIcon {
        id: warningIcon
        objectName: "WarningIcon"
        x: root._mirrored ? (eye.visible ? eye.x + eye.width + 8 : 8 + root._trailingInset)
                         : (eye.visible ? eye.x - width - 8
                                        : root.width - width - 8 - root._trailingInset)
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        visible: root.warningShown
        source: "qrc:/icons/small-warning-icon.svg"
        color: Theme.Palette.redDanger
    }

    background: Decorator {
        implicitWidth: 320
        implicitHeight: 40
        title: placeholder.visible ? "" : root.placeholderText
        hovered: root.hovered
        focused: root.activeFocus
        enabled: root.enabled
        mirrored: root._mirrored
        forceColor: root.warningShown ? Theme.Palette.redDanger : undefined
    }
}
