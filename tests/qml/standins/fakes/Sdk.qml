pragma Singleton
import QtQuick 2.15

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

    function reset() {
        defaultSdk = null
        assetView = 0
        navigationView = 0
    }
}
