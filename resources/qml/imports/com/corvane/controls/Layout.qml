pragma Singleton
import QtQuick 2.15

// Layout facts the kit's mirrored layouts read.
QtObject {
    readonly property bool isRightToLeft: Qt.application.layoutDirection === Qt.RightToLeft
}
