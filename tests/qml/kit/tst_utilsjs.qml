import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.Test 1.0
import "qrc:/qml/notify/Utils.js" as NotifyUtils

QuillaneTestCase {
    id: testCase
    name: "SdkSupportGate"
    width: 400
    height: 400

    Item {
        id: host
        anchors.fill: parent
    }

    property var calls: []

    function init() {
        calls = []
        Quil.Sdk.reset()
        Quil.Quillane.reset()
    }

    function cleanup() {
        Harness.childrenNamed(host, "VersionNotSupportedPopup").forEach(function(popup) {
            popup.destroy()
        })
    }

    function accepted() { calls = calls.concat(["accepted"]) }
    function canceled() { calls = calls.concat(["canceled"]) }

    function test_gate_data() {
        return [
            { tag: "no update: accepted at once, whatever the version", hasUpdate: false,
              supported: false, asks: false },
            { tag: "supported SDK: accepted at once", hasUpdate: true, supported: true, asks: false },
            { tag: "unsupported SDK with an update: asks", hasUpdate: true, supported: false,
              asks: true },
        ]
    }

    function test_gate(data) {
        for (const byVersion of [false, true]) {
            init()
            Quil.Quillane.hasUpdate = data.hasUpdate
            if (data.supported) {
                Quil.Sdk.supportedIds = ["sdk-1"]
                Quil.Sdk.supportedVersions = ["2.16"]
            }
            if (byVersion)
                NotifyUtils.checkSdkVersionSupported("2.16", host, accepted, canceled)
            else
                NotifyUtils.checkSdkSupported("sdk-1", host, accepted, canceled)

            const popups = Harness.childrenNamed(host, "VersionNotSupportedPopup")
            if (!data.asks) {
                compare(calls, ["accepted"])
                compare(popups.length, 0)
                continue
            }
            compare(calls, [])
            compare(popups.length, 1)
            const popup = popups[0]
            verify(popup.opened || popup.visible)
            popup.onAcceptedFunction()
            popup.onCanceledFunction()
            compare(calls, ["accepted", "canceled"])
            popup.destroy()
            tryVerify(function() {
                return Harness.childrenNamed(host, "VersionNotSupportedPopup").length === 0
            })
        }
    }

    function test_cancelFunctionIsOptional() {
        Quil.Quillane.hasUpdate = true
        NotifyUtils.checkSdkSupported("sdk-9", host, accepted)
        const popups = Harness.childrenNamed(host, "VersionNotSupportedPopup")
        compare(popups.length, 1)
        compare(popups[0].onCanceledFunction, null)
    }
}
