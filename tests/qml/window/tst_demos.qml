import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.WindowTest 1.0
import "qrc:/qml" as Shell
import "qrc:/qml/demo" as Demo

// The demo page over the presenter's interface: cards for the default SDK's version and their
// actions, the detail page following the presenter's signals, the empty state and the notice of
// a withdrawn SDK.
WindowTestCase {
    id: testCase
    name: "DemoPage"
    width: 1200
    height: 900

    Component {
        id: demoViewComponent
        Demo.DemoView {
            width: 882
            height: 720
        }
    }

    Component {
        id: mainViewComponent
        Shell.MainView {
            width: 1122
            height: 800
        }
    }

    function init() {
        Quil.Sdk.reset()
        Quil.Demo.reset()
        WindowTest.reset()
    }

    function cleanup() {
        Quil.Demo.reset()
        Quil.Sdk.reset()
        WindowTest.reset()
        checkNoWarnings()
    }

    function useDefaultSdk(version, name) {
        Quil.Sdk.useSdks([{ id: "sdk_brenna_bin_linux-" + version, name: name || "Brenna",
                            version: version, editionId: "brenna-bin" }], 0)
    }

    function entry(id, version, extra) {
        const fields = { id: id, title: "Title of " + id, version: version,
                         description: "About " + id, features: "", requirements: "",
                         uncompressedSize: 3 * 1024 * 1024 }
        return Object.assign(fields, extra || {})
    }

    function cardsOf(grid) {
        const cards = []
        for (let i = 0; i < grid.count; ++i) {
            tryVerify(function() { return grid.itemAtIndex(i) !== null }, 5000, "no card " + i)
            cards.push(findNamed(grid.itemAtIndex(i),
                                 "Main.Loader.MainView.Content.Loader.DemoView.Content.DemoDelegate.Card"))
        }
        return cards
    }

    function detailOf(view) {
        return findNamed(findNamed(view, "Content").currentItem, "Quil::DemoDetailView")
    }

    function test_cardsAndActions() {
        testCase.useDefaultSdk("2.14.0")
        Quil.Demo.add(testCase.entry("demo_new", "2.14.0"), false)
        Quil.Demo.add(testCase.entry("demo_mine", "2.14.0"), true)
        Quil.Demo.add(testCase.entry("demo_other", "2.15.0"), false)
        const view = createTemporaryObject(demoViewComponent, testCase)
        compare(findNamed(view, "Content").Accessible.name, "DemoView.Content")
        const grid = findNamed(view, "Quil::DemoView")
        tryCompare(grid, "count", 2)
        const cards = testCase.cardsOf(grid)
        compare(cards[0].Accessible.name, "DemoView.demo_mine.Card")
        compare(cards[1].Accessible.name, "DemoView.demo_new.Card")
        verify(!findNamed(cards[0], "Size").visible)
        verify(findNamed(cards[1], "Size").visible)

        // Without the project presenter nothing runs; copying is not offered yet.
        const run = findNamed(cards[0], "Run")
        compare(run.Accessible.name, "Card.RunButton")
        verify(!run.enabled)
        verify(!findNamed(cards[0], "CopyAsProject").enabled)
        mouseClick(findNamed(cards[0], "OpenFolder"))
        mouseClick(findNamed(cards[0], "Uninstall"))
        const install = findNamed(cards[1], "Install")
        compare(install.Accessible.name, "Card.InstallButton")
        mouseClick(install)
        compare(Quil.Demo.calls, ["openFolderById demo_mine", "uninstall demo_mine",
                                  "install demo_new"])

        Quil.Demo.setBlocked("demo_new", true)
        verify(!findNamed(cards[1], "Install").enabled)
        Quil.Demo.setBlocked("demo_mine", true)
        verify(!findNamed(cards[0], "OpenFolder").enabled)
        verify(!findNamed(cards[0], "Uninstall").enabled)
    }

    // The detail page reads the flags once, then follows the signals of its own id, compared as
    // text with the presenter's byte strings.
    function test_detailFlags_data() {
        return [
            { tag: "not installed", installed: false, steps: [], showsInstalled: false,
              blocked: false },
            { tag: "installed", installed: true, steps: [], showsInstalled: true,
              blocked: false },
            { tag: "installed by signal while blocked", installed: false,
              steps: [["blocked", "demo_x"], ["installed", "demo_x"]], showsInstalled: true,
              blocked: true },
            { tag: "uninstalled by signal", installed: true,
              steps: [["uninstalled", "demo_x"]], showsInstalled: false, blocked: false },
            { tag: "other id", installed: false,
              steps: [["blocked", "demo_y"], ["installed", "demo_y"]], showsInstalled: false,
              blocked: false },
        ]
    }

    function test_detailFlags(data) {
        testCase.useDefaultSdk("2.14.0")
        Quil.Demo.add(testCase.entry("demo_x", "2.14.0"), data.installed)
        Quil.Demo.add(testCase.entry("demo_y", "2.14.0"), false)
        const view = createTemporaryObject(demoViewComponent, testCase)
        view.showDetail(Quil.Demo.findById("demo_x"))
        const detail = testCase.detailOf(view)
        verify(detail)
        for (let i = 0; i < data.steps.length; ++i) {
            const step = data.steps[i]
            if (step[0] === "blocked" || step[0] === "unblocked")
                Quil.Demo.setBlocked(step[1], step[0] === "blocked")
            else
                Quil.Demo.setInstalled(step[1], step[0] === "installed")
        }
        compare(detail.installed, data.showsInstalled)
        compare(detail.blocked, data.blocked)
        compare(findNamed(detail, "DemoDetailView.InstallButton").visible, !data.showsInstalled)
        compare(findNamed(detail, "DemoDetailView.RunButton").visible, data.showsInstalled)
        if (data.showsInstalled) {
            // OPEN FOLDER stays usable while a task runs; copying is not offered yet.
            verify(findNamed(detail, "DemoDetailView.OpenFolderButton").enabled)
            compare(findNamed(detail, "DemoDetailView.UninstallButton").enabled, !data.blocked)
            verify(!findNamed(detail, "DemoDetailView.CopyAsProjectButton").enabled)
        } else {
            compare(findNamed(detail, "DemoDetailView.InstallButton").enabled, !data.blocked)
        }
        // Width: the stack's width less 128, within 480 and 944.
        compare(detail.width, Math.min(944, Math.max(882 - 128, 480)))
    }

    function test_detailTabsSanitized() {
        testCase.useDefaultSdk("2.14.0")
        Quil.Demo.add(testCase.entry("demo_m", "2.14.0", {
            description: "<p>Kept <b>bold</b></p><img src=\"http://127.0.0.1:1/y.png\">"
        }), false)
        const view = createTemporaryObject(demoViewComponent, testCase)
        view.showDetail(Quil.Demo.findById("demo_m"))
        const text = findNamed(testCase.detailOf(view), "DemoDetailView.TabText")
        verify(text.text.indexOf("<b>bold</b>") >= 0, text.text)
        verify(text.text.indexOf("<img") < 0, text.text)
    }

    function test_emptyState() {
        testCase.useDefaultSdk("2.14.0")
        Quil.Demo.add(testCase.entry("demo_other", "2.15.0"), false)
        const view = createTemporaryObject(demoViewComponent, testCase)
        const scroll = findNamed(view, "EmptyCardScroll")
        verify(scroll.visible)
        compare(findNamed(view, "EmptyCard").Accessible.name, "DemoView.EmptyCard")
        verify(!findNamed(view, "Quil::DemoView").visible)
    }

    // The SDK titles go into the notice's rich text escaped.
    function test_revokedNoticeEscapesTitles() {
        testCase.useDefaultSdk("2.14.0", "<b>Bold</b> & <i>co</i>")
        Quil.Sdk.revokedReplacement = { id: "sdk_brenna_bin_linux-2.20.0", name: "Brenna",
                                        version: "2.20.0" }
        const view = createTemporaryObject(demoViewComponent, testCase)
        verify(!findNamed(view, "EmptyCardScroll").visible)
        const grid = findNamed(view, "Quil::DemoView")
        verify(grid.visible)
        tryVerify(function() { return findNamed(grid, "RevokedSdkNotice.Message") !== null })
        const message = findNamed(grid, "RevokedSdkNotice.Message")
        compare(message.text,
                "Demos are no longer available for this SDK version (<b>&lt;b&gt;Bold&lt;/b&gt; "
                + "&amp; &lt;i&gt;co&lt;/i&gt; 2.14.0</b>). Upgrade to <b>Brenna 2.20.0</b>, "
                + "or choose another SDK.")
        // Without cards the notice sits about 40 % down the page.
        const notice = findNamed(grid, "RevokedSdkNotice")
        const centre = notice.mapToItem(grid, 0, notice.height / 2).y
        verify(Math.abs(centre - grid.height * 0.4) < 2, centre)
    }

    // Each activation of the menu entry brings the page back from a detail page; the page's
    // request for the installed add-ons selects the add-on page.
    function test_mainViewPlaces() {
        testCase.useDefaultSdk("2.14.0")
        Quil.Sdk.navigationView = 2
        Quil.Demo.add(testCase.entry("demo_x", "2.14.0"), true)
        const main = createTemporaryObject(mainViewComponent, testCase)
        mouseClick(findNamed(main, "Demos"))
        const content = findNamed(main, "ContentView")
        tryVerify(function() { return content.item !== null && content.item.objectName === "DemoView" })
        const page = content.item
        page.showDetail(Quil.Demo.findById("demo_x"))
        compare(page.stackView.depth, 2)
        mouseClick(findNamed(main, "Demos"))
        compare(content.item, page)
        compare(page.stackView.depth, 1)

        page.manageInstalledAddons()
        tryVerify(function() { return content.item && content.item.objectName === "AddonView" })

        mouseClick(findNamed(main, "Knowledge"))
        tryVerify(function() { return content.item && content.item.objectName === "KnowledgeView" })
    }
}
