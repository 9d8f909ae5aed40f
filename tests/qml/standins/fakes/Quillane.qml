pragma Singleton
import QtQuick 2.15

// Stands in for the program's update presenter: the offer's two flags, and the installs asked.
QtObject {
    property bool hasUpdate: false
    property bool isUpdateBlocked: false
    property int installs: 0

    function installQuillane() {
        installs += 1
    }

    function reset() {
        hasUpdate = false
        isUpdateBlocked = false
        installs = 0
    }
}
