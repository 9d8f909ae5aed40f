import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.theme 1.0 as Theme
import Quillane.Test 1.0
import "qrc:/qml/notify" as Notify

QuillaneTestCase {
    id: testCase
    name: "Banner"
    width: 800
    height: 400

    Component {
        id: bannerComponent
        Notify.BannerNotification {
            width: 800
        }
    }

    Component {
        id: notifierComponent
        Notify.BannerNotifier {}
    }

    function init() {
        Harness.reset()
        Quil.App.reset()
    }

    function createBanner() {
        const banner = createTemporaryObject(bannerComponent, testCase)
        createTemporaryObject(notifierComponent, testCase, { "banner": banner })
        return banner
    }

    function label(banner) {
        return findChild(banner, "Text")
    }

    function test_levelColours_data() {
        return [
            { tag: "success", level: 0, color: Theme.Palette.quillaneGreen },
            { tag: "info", level: 1, color: Theme.Palette.blueInfo },
            { tag: "warning", level: 2, color: Theme.Palette.yellowDanger },
            { tag: "error", level: 3, color: Theme.Palette.redDanger },
        ]
    }

    function test_levelColours(data) {
        const banner = createBanner()
        Harness.showBanner(data.level, "Connection restored", "")
        verify(banner.visible)
        compare(banner.type, data.level)
        compare(banner.color, data.color)
        tryCompare(banner, "height", 47)
    }

    function test_secondBannerReplacesTheFirst() {
        const banner = createBanner()
        Harness.showBanner(1, "first", "first action")
        Harness.showBanner(3, "second", "second action")
        compare(label(banner).text, "second")
        compare(banner.type, 3)

        mouseClick(banner)
        compare(Harness.actions, ["second action"])
    }

    function test_bannerWithoutActionDoesNothing() {
        const banner = createBanner()
        Harness.showBanner(1, "first", "first action")
        Harness.showBanner(1, "no action", "")
        mouseClick(banner)
        compare(Harness.actions, [])
    }

    function test_markupIsStripped() {
        const banner = createBanner()
        Harness.showBanner(0, "<b>Update</b> is <a href=\"https://example.com\">ready</a>", "")
        compare(label(banner).text, "Update is ready")
    }

    function test_visibleOnlyWhenReady() {
        const banner = createBanner()
        Quil.App.state = 2
        Harness.showBanner(1, "hello", "")
        verify(!banner.visible)
        compare(banner.height, 0)

        Quil.App.state = 4
        verify(banner.visible)
        tryVerify(function() { return banner.height >= 47 })
    }

    function test_dismissHides() {
        const banner = createBanner()
        Harness.showBanner(2, "offline", "retry")
        verify(banner.visible)
        Harness.dismissBanner()
        verify(!banner.visible)
        compare(label(banner).text, "")
        tryCompare(banner, "height", 0)
    }

    function test_tallTextGrowsTheStrip() {
        const banner = createBanner()
        Harness.showBanner(1, new Array(80).join("word "), "")
        tryVerify(function() { return banner.height === label(banner).implicitHeight + 16 })
        verify(banner.height > 47)
    }

    function test_missingBannerWarns() {
        createTemporaryObject(notifierComponent, testCase, { "banner": null })
        ignoreWarning(/BannerNotification object is not specified/)
        Harness.showBanner(1, "lost", "")
        ignoreWarning(/BannerNotification object is not specified/)
        Harness.dismissBanner()
    }
}
