import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import "qrc:/qml/notify/Utils.js" as NotifyUtils

// The SDK support gate while no update is on offer: the gate lets every action go on at once,
// without a warning and without asking.
WindowTestCase {
    id: testCase
    name: "SupportGateWithoutUpdatePresenter"
    width: 400
    height: 400

    Item {
        id: host
        anchors.fill: parent
    }

    property var calls: []

    function init() {
        calls = []
    }

    function cleanup() {
        checkNoWarnings()
    }

    function accepted() { calls = calls.concat(["accepted"]) }
    function canceled() { calls = calls.concat(["canceled"]) }

    function test_gateGoesOnAtOnce() {
        verify(!Quil.Quillane.hasUpdate, "this run offers no update")
        NotifyUtils.checkSdkSupported("sdk-1", host, accepted, canceled)
        NotifyUtils.checkSdkVersionSupported("2.16", host, accepted, canceled)
        compare(calls, ["accepted", "accepted"])
        compare(findNamed(host, "VersionNotSupportedPopup"), null)
    }
}
