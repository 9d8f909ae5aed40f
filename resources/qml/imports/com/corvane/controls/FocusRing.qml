import QtQuick 2.15
import com.corvane.theme 1.0 as Theme

// The keyboard-focus mark of the kit: a ring in the accent colour around `control` (its parent
// by default) while the control has visual focus, that is focus reached from the keyboard (an
// item that is no control: while it has active focus). It
// is symmetric, so it mirrors with the layout by itself; `inset` draws it inside the control
// where an outside ring would be clipped (list rows, menu entries).
Rectangle {
    id: root

    property Item control: parent
    property bool inset: false
    property bool round: false
    // Whether the control's focus last came from the keyboard.
    property bool keyboardHeld: false

    Connections {
        target: root.control
        ignoreUnknownSignals: true

        function onVisualFocusChanged() {
            if (root.control.visualFocus)
                root.keyboardHeld = true
        }

        function onFocusReasonChanged() {
            if (root.control.focusReason === Qt.MouseFocusReason)
                root.keyboardHeld = false
        }
    }

    objectName: "FocusRing"
    anchors.fill: parent
    anchors.margins: root.inset ? 1 : -3
    z: 1000
    // A control's visual focus; an item that is no control (a card) shows its active focus.
    // Focus that a closing dialog hands back to the control that opened it is still keyboard
    // focus when the keyboard had put it there: the ring shows again until the mouse takes the
    // focus.
    visible: !!root.control && (root.control.visualFocus !== undefined
                                ? !!root.control.visualFocus
                                  || (root.control.activeFocus && root.keyboardHeld
                                      && root.control.focusReason !== Qt.MouseFocusReason)
                                : root.control.activeFocus)
    color: "transparent"
    radius: root.round ? Math.min(width, height) / 2 : 2
    border.width: 2
    border.color: Theme.Palette.focusAccent
    antialiasing: true

    // A second, light line inside the ring: it shows on green and dark backgrounds alike.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: Math.max(0, parent.radius - 2)
        color: "transparent"
        border.width: 1
        border.color: "white"
        antialiasing: true
    }
}
