import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// A small image button.
T.AbstractButton {
    id: root

    property alias source: image.source
    property alias sourceSize: image.sourceSize

    implicitWidth: 24
    implicitHeight: 24
    hoverEnabled: true
    Accessible.name: root.text

    contentItem: Image {
        id: image
        sourceSize: Qt.size(24, 24)
        fillMode: Image.PreserveAspectFit
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    // Enter activates the focused control as Space does.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    // Drawn while the control has keyboard focus.
    FocusRing {}
}
