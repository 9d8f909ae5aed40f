pragma Singleton
import QtQuick 2.15

// The samples-pack presenter for runners whose views only meet it in passing: no pack installed
// and none on offer.
QtObject {
    readonly property var model: null
    readonly property var availableForDownloadSamplesPacks: null

    function loadDefaultInstallationPath() {
        return ""
    }

    function install(packId, sdkId, path) {
    }
}
