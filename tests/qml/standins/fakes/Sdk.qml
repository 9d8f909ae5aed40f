pragma Singleton
import QtQuick 2.15
import Quillane.WindowTest 1.0

// Stands in for the SDK presenter: the default SDK and the two view choices the menu follows.
QtObject {
    property var defaultSdk: null
    property int assetView: 0
    property int navigationView: 0
    property var packageModel: null
    property bool newSdkAnnouncementPending: false

    function toShortName(name) {
        return name
    }

    function versionCompare(a, b) {
        const pa = String(a).split(".").map(Number)
        const pb = String(b).split(".").map(Number)
        for (let i = 0; i < Math.max(pa.length, pb.length); ++i) {
            const d = (pa[i] || 0) - (pb[i] || 0)
            if (d !== 0)
                return d < 0 ? -1 : 1
        }
        return 0
    }

    function setDefaultSdk(id) {
    }

    // The add-SDK popup and the new-SDK announcement: two editions, the second with two
    // versions; "calls" records what the views asked for.
    property string newSdkVersion: ""
    property bool newSdkHotfix: false
    property var calls: []

    function createEditionModel() {
        return WindowTest.keyValueModel(["velmor-bin", "ostra-bin"],
                                        ["Corvane SDK Velmor", "Corvane SDK Ostra"])
    }

    function createSdkVersionModel(editionId) {
        return String(editionId) === "ostra-bin"
                ? WindowTest.keyValueModel(["ostra-2.19.0", "ostra-2.20.0"], ["2.19.0", "2.20.0"])
                : WindowTest.keyValueModel(["velmor-2.20.0"], ["2.20.0"])
    }

    function getIndexEqualOrLastSdkVersion(version, editionId) {
        const versions = String(editionId) === "ostra-bin" ? ["2.19.0", "2.20.0"] : ["2.20.0"]
        const index = versions.indexOf(String(version))
        return index >= 0 ? index : versions.length - 1
    }

    function isSdkInstalled(id) {
        return false
    }

    // What the support gate reads of every SDK; the test sets it back.
    property bool sdkSupported: true

    function isSdkSupported(id) {
        return sdkSupported
    }

    function getDownloadSizeOfUninstalledSdk(id) {
        return 3.4 * 1024 * 1024 * 1024
    }

    function getDiskSizeOfUninstalledSdk(id) {
        return 9.8 * 1024 * 1024 * 1024
    }

    function install(id, folder) {
        calls = calls.concat(["install " + id + " " + folder])
    }

    function markLatestSdkAsSeen() {
        calls = calls.concat(["markLatestSdkAsSeen"])
    }

    function installLatestSdk() {
        calls = calls.concat(["installLatestSdk"])
    }

    function openNewSdkWhatsNew() {
        calls = calls.concat(["openNewSdkWhatsNew"])
    }

    function reset() {
        defaultSdk = null
        assetView = 0
        navigationView = 0
        newSdkVersion = ""
        newSdkHotfix = false
        calls = []
    }
}
