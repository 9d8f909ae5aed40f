pragma Singleton
import QtQuick 2.15

// Stands in for the SDK presenter's support checks.
QtObject {
    property var supportedIds: []
    property var supportedVersions: []
    property int checks: 0

    function isSdkSupported(sdk_id) {
        checks += 1
        return supportedIds.indexOf(sdk_id) >= 0
    }

    function isSdkVersionSupported(sdk_version) {
        checks += 1
        return supportedVersions.indexOf(sdk_version) >= 0
    }

    function reset() {
        supportedIds = []
        supportedVersions = []
        checks = 0
    }
}
