pragma Singleton
import QtQuick 2.15
import Quillane.WindowTest 1.0

// Stands in for the SDK presenter: the default SDK, the card model (the real one, filled by
// useSdks()), the two view choices the menu follows, the new-SDK announcement; records the calls
// the views make.
SdkStandInBase {
    id: root

    property var defaultSdk: null
    property int assetView: 0
    property int navigationView: 0
    property var packageModel: null
    property string newSdkVersion: ""
    property bool newSdkHotfix: false
    property bool newSdkAnnouncementPending: false
    property var calls: []
    // What the support gate reads of every SDK.
    property bool sdkSupported: true
    // The withdrawn default SDK's replacement record; none while the default SDK stands.
    property var revokedReplacement: undefined

    signal newSdkChanged()
    signal showAddSdkPopup(var sdk)

    function record(name, args) {
        calls = calls.concat([{ "name": name, "args": args }])
    }

    // Each call as one line: its name and its arguments, blank-separated.
    function callTexts() {
        return calls.map(function(c) { return [c.name].concat(c.args).join(" ") })
    }

    function callsNamed(name) {
        return calls.filter(function(c) { return c.name === name })
    }

    // One row per map (see WindowTest.sdkModel); the row at defaultRow, when given, is the
    // default SDK, handed out as the presenter does: a record with byte-string fields.
    function useSdks(rows, defaultRow) {
        const marked = rows.map(function(row, i) {
            const copy = Object.assign({}, row)
            copy.isDefault = i === defaultRow
            return copy
        })
        packageModel = WindowTest.sdkModel(marked)
        defaultSdk = defaultRow !== undefined && defaultRow >= 0
                ? WindowTest.sdkRecord(rows[defaultRow]) : null
    }

    onImportCalled: function(folder) { root.record("import", [folder]) }

    function toShortName(name) {
        return String(name).replace(/^Corvane 2\s+/, "")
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
        record("setDefaultSdk", [String(id)])
    }

    function markNewSdkAsAnnounced() {
        record("markNewSdkAsAnnounced", [])
        newSdkAnnouncementPending = false
        newSdkChanged()
    }

    function markLatestSdkAsSeen() {
        record("markLatestSdkAsSeen", [])
    }

    function installLatestSdk() {
        record("installLatestSdk", [])
    }

    function openNewSdkWhatsNew() {
        record("openNewSdkWhatsNew", [])
    }

    // The add-SDK popup: two editions, the second with two versions.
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

    function isSdkSupported(id) {
        return sdkSupported
    }

    function isSdkVersionSupported(version) {
        return sdkSupported
    }

    // Which package page an SDK's projects use; one answer for every SDK here.
    function getSupportedAssetsBySdk(id) {
        return assetView
    }

    function isRevoked(id) {
        return revokedReplacement !== undefined && !!defaultSdk
                && String(id) === String(defaultSdk.id)
    }

    function getRevokedReplacement(id) {
        return isRevoked(id) ? revokedReplacement : undefined
    }

    function getDownloadSizeOfUninstalledSdk(id) {
        return 3.4 * 1024 * 1024 * 1024
    }

    function getDiskSizeOfUninstalledSdk(id) {
        return 9.8 * 1024 * 1024 * 1024
    }

    function install(id, folder) {
        record("install", [String(id), folder])
    }

    function reset() {
        defaultSdk = null
        assetView = 0
        navigationView = 0
        packageModel = null
        newSdkVersion = ""
        newSdkHotfix = false
        newSdkAnnouncementPending = false
        calls = []
        sdkSupported = true
        revokedReplacement = undefined
    }
}
