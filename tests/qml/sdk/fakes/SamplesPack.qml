pragma Singleton
import QtQuick 2.15
import Quillane.SdkTest 1.0

// Stands in for the samples-pack presenter: one pack on offer, and the installs asked.
QtObject {
    property var availableForDownloadSamplesPacks: SdkTest.samplesPacks
    property string defaultInstallationPath: ""
    property var installs: []

    function loadDefaultInstallationPath() {
        return defaultInstallationPath
    }

    function install(packId, sdkId, path) {
        installs = installs.concat([{ "packId": String(packId), "sdkId": String(sdkId),
                                      "path": String(path) }])
    }

    function reset() {
        defaultInstallationPath = ""
        installs = []
    }
}
