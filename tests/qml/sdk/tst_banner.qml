import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.SdkTest 1.0
import "qrc:/qml/sdk" as Sdk

// The new-SDK banner over the real presenter and the stand-in's latest answer (2.22.0.2): shown
// while a version is announced, a press installs it, its link opens the news, its close button
// puts it away.
SdkTestCase {
    id: testCase
    name: "NewSdkBanner"
    width: 1000
    height: 400

    Component {
        id: bannerComponent
        Sdk.NewSdkBanner {
            width: testCase.width
        }
    }

    SignalSpy {
        id: addSdkSpy
        target: Quil.Sdk
        signalName: "showAddSdkPopup"
    }

    function init() {
        resetAll()
        SdkTest.forgetSeenVersions()
        verify(SdkTest.fetchLatestSdk(), "the stand-in's latest answer did not come")
        addSdkSpy.clear()
    }

    function cleanup() {
        resetAll()
        checkNoWarnings()
    }

    function createBanner() {
        const banner = createTemporaryObject(bannerComponent, testCase)
        verify(banner)
        waitForRendering(banner)
        return banner
    }

    // A point of `text` over its link, found by looking.
    function linkPoint(text) {
        for (let y = 1; y < text.height; y += 2) {
            for (let x = 1; x < text.width; x += 2) {
                if (text.linkAt(x, y) === "devlog")
                    return Qt.point(x, y)
            }
        }
        return null
    }

    function test_shownWhileAVersionIsAnnounced() {
        const banner = createBanner()
        compare(Quil.Sdk.newSdkVersion, "2.22.0.2")
        verify(banner.visible)
        const text = findNamed(banner, "NewSdkBanner.Text")
        verify(text)
        // The version is kept left-to-right inside the translated sentence.
        verify(text.text.indexOf("\u20662.22.0.2\u2069") >= 0, text.text)
        verify(text.text.indexOf("Corvane ") === 0, text.text)
        compare(text.font.pixelSize, 16)
        verify(text.font.bold)
        compare(banner.height, Math.max(text.height + 16, 48))
        compare(banner.height, 48)
    }

    function test_wrappedTextMakesItHigher() {
        const banner = createBanner()
        banner.width = 260
        const text = findNamed(banner, "NewSdkBanner.Text")
        tryVerify(function() { return text.lineCount > 2 })
        compare(banner.height, text.height + 16)
        verify(banner.height > 48)
    }

    function test_pressElsewhereOffersTheInstall() {
        const banner = createBanner()
        mouseClick(banner, 8, banner.height / 2)
        compare(addSdkSpy.count, 1)
        const sdk = addSdkSpy.signalArguments[0][0]
        compare(String(sdk.version), "2.22.0.2")
        compare(SdkTest.openedUrls, [])
        // Nothing seen yet: only the add-SDK popup, once open, marks the version seen.
        compare(Quil.Sdk.newSdkVersion, "2.22.0.2")
    }

    function test_pressOnTheLinkOpensTheNews() {
        const banner = createBanner()
        const text = findNamed(banner, "NewSdkBanner.Text")
        const point = linkPoint(text)
        verify(point, "no link found in the banner's text")
        mouseClick(text, point.x, point.y)
        compare(SdkTest.openedUrls, ["https://example.invalid/devlog"])
        compare(addSdkSpy.count, 0)
    }

    function test_closeButtonMarksTheVersionSeen() {
        const banner = createBanner()
        const close = findNamed(banner, "NewSdkBanner.CloseButton")
        verify(close)
        mouseClick(close)
        compare(Quil.Sdk.newSdkVersion, "")
        verify(!banner.visible)
        compare(banner.height, 0)
        compare(addSdkSpy.count, 0)
        compare(SdkTest.openedUrls, [])
    }

    function test_darkerUnderThePointer() {
        const banner = createBanner()
        const text = findNamed(banner, "NewSdkBanner.Text")
        const close = findNamed(banner, "NewSdkBanner.CloseButton")
        compare(banner.darkening, 1)
        mouseMove(banner, 8, banner.height / 2)
        tryCompare(banner, "darkening", 1.2)
        mousePress(banner, 8, banner.height / 2)
        tryCompare(banner, "darkening", 1.4)
        mouseRelease(banner, 8, banner.height / 2)
        tryCompare(banner, "darkening", 1.2)
        // Not over the link, nor over the close button.
        const point = linkPoint(text)
        verify(point)
        mouseMove(text, point.x, point.y)
        tryCompare(banner, "darkening", 1)
        mouseMove(close, close.width / 2, close.height / 2)
        tryCompare(banner, "darkening", 1)
    }
}
