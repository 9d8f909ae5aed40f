import QtQuick 2.15
import com.corvane.theme 1.0 as Theme

// A heading that opens and closes the section below it; Tab reaches it, Space, Enter and Return
// open or close it.
Item {
    id: root

    property string text
    property bool checked: false

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: root.checked
    Keys.onPressed: function(event) {
        if (event.modifiers === Qt.NoModifier && (event.key === Qt.Key_Space
                || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
            root.checked = !root.checked
            event.accepted = true
        }
    }

    FocusRing {}

    Row {
        id: row
        spacing: 8
        layoutDirection: Layout.isRightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font.family: "Roboto"
            font.pixelSize: 14
            font.bold: true
            color: Theme.Palette.quillaneGreen
        }

        ColorIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 7
            source: "qrc:/icons/expand-s-icon.svg"
            sourceSize: Qt.size(12, 7)
            color: Theme.Palette.quillaneGreen
            rotation: root.checked ? 180 : 0
        }
    }

    TapHandler {
        onTapped: root.checked = !root.checked
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
