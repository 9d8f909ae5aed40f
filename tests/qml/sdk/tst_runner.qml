import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil
import Quillane.SdkTest 1.0

// The test bed itself: the real presenter shows registered fixture SDKs as cards and drops them
// when they leave the registry.
SdkTestCase {
    name: "SdkRunner"

    function init() { resetAll() }
    function cleanup() { resetAll(); checkNoWarnings() }

    function test_catalogue() {
        verify(SdkTest.online, "the stand-in's catalogue was not fetched")
        verify(Quil.Sdk.findLatestSdkByEdition("caldrin-bin") !== undefined)
    }

    function test_cardsFollowTheRegistry() {
        const model = Quil.Sdk.packageModel
        compare(model.rowCount(), 0)
        const id = SdkTest.addSdk("brenna", "2.20.0")
        compare(id, "sdk_brenna_bin_linux-2.20.0")
        compare(model.rowCount(), 1)
        verify(SdkTest.exists(SdkTest.sdkPath(id)))
        SdkTest.setBusy(id, true, 40)
        verify(Quil.Sdk.isSdkBlocked(id))
        SdkTest.setBusy(id, false)
        const installing = SdkTest.addInstallCard("caldrin", "2.21.0", 30)
        compare(installing, "sdk_caldrin_bin_linux-2.21.0")
        compare(model.rowCount(), 2)
        SdkTest.removeSdk(id)
        tryVerify(function() { return model.rowCount() === 1 })
    }

    function test_openedAddresses() {
        Qt.openUrlExternally("file:///tmp/x")
        compare(SdkTest.openedUrls, ["file:///tmp/x"])
    }
}
