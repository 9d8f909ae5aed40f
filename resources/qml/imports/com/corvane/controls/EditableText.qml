import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import com.corvane.theme 1.0 as Theme

// A name renamed in place: double click to edit, Enter or focus loss commits, Escape cancels.
// The text itself is left alone; a rename is only requested.
Item {
    id: root

    property string text
    property font font: Qt.font({ family: "Roboto", pixelSize: 16 })
    property int verticalAlignment: Text.AlignVCenter
    property bool editing: false

    signal renameRequested(string newName)

    function startEdit() {
        input.text = root.text
        root.editing = true
        input.forceActiveFocus()
        input.selectAll()
    }

    function commit() {
        if (!root.editing)
            return
        root.editing = false
        const name = input.text.trim()
        if (name.length > 0 && name !== root.text)
            root.renameRequested(name)
    }

    function cancel() {
        root.editing = false
    }

    implicitWidth: shown.implicitWidth
    implicitHeight: Math.max(shown.implicitHeight, input.implicitHeight)

    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        radius: 4
        color: Theme.Palette.lightGreen
        visible: hover.hovered && !root.editing
    }

    TextWordWrap {
        id: shown
        anchors.fill: parent
        visible: !root.editing
        sourceText: root.text
        font: root.font
        maximumLineCount: 2
        elide: Text.ElideRight
        // Set, not implied: a set alignment follows the layout's direction (a Latin name sits
        // on the right in right-to-left layouts, in line with its neighbours).
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: root.verticalAlignment
        color: Theme.Palette.quillaneBlack
    }

    TextInput {
        id: input
        objectName: "Input"
        anchors.fill: parent
        visible: root.editing
        maximumLength: 128
        font: root.font
        color: Theme.Palette.quillaneBlack
        selectByMouse: true
        clip: true
        horizontalAlignment: TextInput.AlignLeft
        verticalAlignment: root.verticalAlignment
        onAccepted: root.commit()
        onActiveFocusChanged: if (!activeFocus) root.commit()
        Keys.onEscapePressed: root.cancel()
    }

    HoverHandler {
        id: hover
    }

    TapHandler {
        enabled: !root.editing
        onDoubleTapped: root.startEdit()
    }

    Controls.ToolTip {
        visible: hover.hovered && !root.editing
        delay: 700
        text: qsTr("Double click to rename")
    }
}
