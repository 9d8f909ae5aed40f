import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.WindowTest 1.0
import "qrc:/qml" as Shell
import "qrc:/qml/addon" as Addon
import "qrc:/qml/asset" as Asset
import "qrc:/qml/navmenu" as NavMenu

// The add-on and asset pages over the presenters' interface: cards for the default SDK's
// version, the detail page following the presenter's signals, the asset page's sections, and the
// main view's places for them.
WindowTestCase {
    id: testCase
    name: "CataloguePages"
    width: 1200
    height: 900

    readonly property int assetViewAddon: 0
    readonly property int assetViewAsset: 1

    Component {
        id: addonViewComponent
        Addon.AddonView {
            width: 882
            height: 720
        }
    }

    Component {
        id: assetViewComponent
        Asset.AssetView {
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
        Quil.Session.reset()
        Quil.Sdk.reset()
        Quil.Addon.reset()
        Quil.Asset.reset()
        WindowTest.reset()
    }

    function cleanup() {
        Quil.Addon.reset()
        Quil.Asset.reset()
        Quil.Sdk.reset()
        WindowTest.reset()
        checkNoWarnings()
    }

    function useDefaultSdk(version) {
        if (version === "") {
            Quil.Sdk.useSdks([])
            return
        }
        Quil.Sdk.useSdks([{ id: "sdk_brenna_bin_linux-" + version, name: "Corvane 2 Brenna",
                            version: version, editionId: "brenna-bin" }], 0)
    }

    function entry(id, version, extra) {
        const fields = { id: id, title: "Title of " + id, version: version,
                         description: "About " + id, features: "", requirements: "",
                         uncompressedSize: 3 * 1024 * 1024 }
        return Object.assign(fields, extra || {})
    }

    // The stack's current page, once it stands still.
    function currentPage(view) {
        const stack = findNamed(view, view.viewName + ".Stack")
        return stack.currentItem
    }

    function detailOf(view) {
        return findNamed(testCase.currentPage(view),
                         view.viewName === "AddonView" ? "Quil::AddonDetailView"
                                                       : "Quil::AssetDetailView")
    }

    function cardsOf(grid) {
        const cards = []
        for (let i = 0; i < grid.count; ++i) {
            tryVerify(function() { return grid.itemAtIndex(i) !== null }, 5000, "no card " + i)
            const cell = grid.itemAtIndex(i)
            cards.push(findNamed(cell, grid.objectName === "Quil::AddonView" ? "AddonDelegate"
                                                                                : "AssetDelegate"))
        }
        return cards
    }

    function test_addonCardsForDefaultSdkVersion_data() {
        return [
            { tag: "2.15.0", sdk: "2.15.0", titles: ["Title of addon_a", "Title of addon_c"] },
            { tag: "underscore build", sdk: "2.15.0_2", titles: ["Title of addon_a",
                                                                  "Title of addon_c"] },
            { tag: "2.16.0", sdk: "2.16.0", titles: ["Title of addon_b"] },
            { tag: "no default SDK", sdk: "", titles: [] },
        ]
    }

    function test_addonCardsForDefaultSdkVersion(data) {
        testCase.useDefaultSdk(data.sdk)
        Quil.Addon.add(testCase.entry("addon_c", "2.15.0"), false)
        Quil.Addon.add(testCase.entry("addon_b", "2.16.0"), false)
        Quil.Addon.add(testCase.entry("addon_a", "2.15.0"), false)
        const view = createTemporaryObject(addonViewComponent, testCase)
        const grid = findNamed(view, "Quil::AddonView")
        verify(grid)
        compare(grid.Accessible.name, "Quil::AddonView")
        tryCompare(grid, "count", data.titles.length)
        compare(testCase.cardsOf(grid).map(function(c) { return c.title }), data.titles)
    }

    function test_cardButtonsCallPresenter() {
        testCase.useDefaultSdk("2.15.0")
        Quil.Addon.add(testCase.entry("addon_new", "2.15.0"), false)
        Quil.Addon.add(testCase.entry("addon_mine", "2.15.0"), true)
        const view = createTemporaryObject(addonViewComponent, testCase)
        const grid = findNamed(view, "Quil::AddonView")
        tryCompare(grid, "count", 2)
        // Installed first.
        const cards = testCase.cardsOf(grid)
        compare(cards[0].installed, true)
        verify(!findNamed(cards[0], "AddonDelegate.InstallButton").visible)
        verify(findNamed(cards[0], "AddonDelegate.Size").visible === false)
        mouseClick(findNamed(cards[0], "AddonDelegate.OpenFolderButton"))
        mouseClick(findNamed(cards[0], "AddonDelegate.UninstallButton"))
        verify(findNamed(cards[1], "AddonDelegate.Size").visible)
        mouseClick(findNamed(cards[1], "AddonDelegate.InstallButton"))
        compare(Quil.Addon.calls, ["openFolderById addon_mine", "uninstall addon_mine",
                                   "install addon_new"])

        // A blocked card offers nothing.
        Quil.Addon.setBlocked("addon_new", true)
        verify(!findNamed(cards[1], "AddonDelegate.InstallButton").enabled)
        mouseClick(findNamed(cards[1], "AddonDelegate.InstallButton"))
        compare(Quil.Addon.calls.length, 3)
    }

    // Markup in a title from the service is shown as it is written.
    function test_markupInTitleShowsAsText() {
        testCase.useDefaultSdk("2.15.0")
        const title = "<b>Bold</b> <img src=\"http://127.0.0.1:1/x.png\">"
        Quil.Addon.add(testCase.entry("addon_markup", "2.15.0", {
            title: title,
            description: "<p>Kept <b>bold</b></p><img src=\"http://127.0.0.1:1/y.png\">"
                         + "<a href=\"javascript:alert(1)\">run</a>"
        }), false)
        const view = createTemporaryObject(addonViewComponent, testCase)
        const grid = findNamed(view, "Quil::AddonView")
        tryCompare(grid, "count", 1)
        const card = testCase.cardsOf(grid)[0]
        const cardTitle = findNamed(card, "AddonDelegate.Title")
        compare(cardTitle.text, title)
        compare(cardTitle.textFormat, Text.PlainText)

        mouseClick(findNamed(card, "AddonDelegate.Details"), 40, 40)
        const detail = testCase.detailOf(view)
        verify(detail)
        const detailTitle = findNamed(detail, "AddonDetailView.Title")
        compare(detailTitle.text, title)
        compare(detailTitle.textFormat, Text.PlainText)
        const description = findNamed(detail, "AddonDetailView.TabText")
        compare(description.text, WindowTest.sanitizeRichText(detail.record.description))
        verify(description.text.indexOf("<b>bold</b>") >= 0, description.text)
        verify(description.text.indexOf("<img") < 0, description.text)
        verify(description.text.indexOf("javascript:") < 0
               || description.text.indexOf("href=\"javascript:") < 0, description.text)
    }

    // The detail page reads the state once, then follows the signals of its own id only; the
    // presenter's ids are byte strings.
    function test_detailFollowsSignals_data() {
        return [
            { tag: "not installed", installed: false, steps: [],
              showsInstalled: false, enabled: true },
            { tag: "installed", installed: true, steps: [], showsInstalled: true, enabled: true },
            { tag: "blocked", installed: false, steps: [["blocked", "addon_x"]],
              showsInstalled: false, enabled: false },
            { tag: "blocked then unblocked", installed: false,
              steps: [["blocked", "addon_x"], ["unblocked", "addon_x"]],
              showsInstalled: false, enabled: true },
            { tag: "installed by signal", installed: false,
              steps: [["blocked", "addon_x"], ["installed", "addon_x"]],
              showsInstalled: true, enabled: false },
            { tag: "installed and unblocked", installed: false,
              steps: [["blocked", "addon_x"], ["installed", "addon_x"],
                      ["unblocked", "addon_x"]],
              showsInstalled: true, enabled: true },
            { tag: "uninstalled by signal", installed: true, steps: [["uninstalled", "addon_x"]],
              showsInstalled: false, enabled: true },
            { tag: "other id", installed: false,
              steps: [["blocked", "addon_y"], ["installed", "addon_y"]],
              showsInstalled: false, enabled: true },
        ]
    }

    function test_detailFollowsSignals(data) {
        testCase.useDefaultSdk("2.15.0")
        Quil.Addon.add(testCase.entry("addon_x", "2.15.0"), data.installed)
        Quil.Addon.add(testCase.entry("addon_y", "2.15.0"), false)
        const view = createTemporaryObject(addonViewComponent, testCase)
        view.showDetail(Quil.Addon.findById("addon_x"))
        const detail = testCase.detailOf(view)
        verify(detail)
        for (let i = 0; i < data.steps.length; ++i) {
            const step = data.steps[i]
            if (step[0] === "blocked" || step[0] === "unblocked")
                Quil.Addon.setBlocked(step[1], step[0] === "blocked")
            else
                Quil.Addon.setInstalled(step[1], step[0] === "installed")
        }
        const install = findNamed(detail, "AddonDetailView.InstallButton")
        const open = findNamed(detail, "AddonDetailView.OpenFolderButton")
        const uninstall = findNamed(detail, "AddonDetailView.UninstallButton")
        compare(install.visible, !data.showsInstalled)
        compare(open.visible, data.showsInstalled)
        compare(uninstall.visible, data.showsInstalled)
        compare(findNamed(detail, "AddonDetailView.FileSize").visible, !data.showsInstalled)
        const shown = data.showsInstalled ? [open, uninstall] : [install]
        // The buttons' row lays itself out on the next frame.
        if (data.showsInstalled)
            tryVerify(function() { return open.x !== uninstall.x || open.y !== uninstall.y })
        for (let j = 0; j < shown.length; ++j) {
            compare(shown[j].enabled, data.enabled)
            mouseClick(shown[j])
        }
        const expected = !data.enabled ? []
                       : data.showsInstalled ? ["openFolderById addon_x", "uninstall addon_x"]
                       : ["install addon_x"]
        compare(Quil.Addon.calls, expected)
    }

    function test_detailPageGeometry_data() {
        return [
            { tag: "wide", width: 1400, height: 1200, detailWidth: 944, detailHeight: 992 },
            { tag: "window", width: 882, height: 720, detailWidth: 724, detailHeight: 656 },
            { tag: "narrow", width: 560, height: 500, detailWidth: 480, detailHeight: 436 },
        ]
    }

    function test_detailPageGeometry(data) {
        testCase.useDefaultSdk("2.15.0")
        Quil.Addon.add(testCase.entry("addon_x", "2.15.0"), false)
        const view = createTemporaryObject(addonViewComponent, testCase,
                                           { width: data.width, height: data.height })
        const back = findNamed(view, "AddonView.BackButton")
        verify(!back.visible)
        view.showDetail(Quil.Addon.findById("addon_x"))
        const detail = testCase.detailOf(view)
        compare(detail.width, data.detailWidth)
        compare(detail.height, data.detailHeight)
        const origin = detail.mapToItem(view, 0, 0)
        compare(origin.x, 64)
        compare(origin.y, 48)
        verify(back.visible)
        compare(back.Accessible.name, "AddonView.BackButton")
        mouseClick(back)
        compare(findNamed(view, "AddonView.Stack").depth, 1)
        verify(!back.visible)
    }

    // Each activation of the menu brings the page back from a detail page.
    function test_menuActivationPopsStack_data() {
        return [
            { tag: "addons", assetView: testCase.assetViewAddon, entry: "Addons",
              presenter: "Addon", id: "addon_x" },
            { tag: "assets", assetView: testCase.assetViewAsset, entry: "Assets",
              presenter: "Asset", id: "asset_x" },
        ]
    }

    function test_menuActivationPopsStack(data) {
        testCase.useDefaultSdk("2.15.0")
        Quil.Sdk.assetView = data.assetView
        Quil[data.presenter].add(testCase.entry(data.id, "2.15.0"), false)
        const main = createTemporaryObject(mainViewComponent, testCase)
        mouseClick(findNamed(main, data.entry))
        const content = findNamed(main, "ContentView")
        tryVerify(function() { return content.item !== null })
        const page = content.item
        page.showDetail(Quil[data.presenter].findById(data.id))
        compare(page.stackView.depth, 2)
        mouseClick(findNamed(main, data.entry))
        compare(content.item, page)
        compare(page.stackView.depth, 1)
    }

    function test_assetSections_data() {
        return [
            { tag: "none", assets: [], installed: false, available: false, empty: true },
            { tag: "other version only", assets: [["asset_o", "2.16.0", false]],
              installed: false, available: false, empty: true },
            { tag: "available", assets: [["asset_a", "2.15.1", false]],
              installed: false, available: true, empty: false },
            { tag: "installed", assets: [["asset_i", "2.15.1", true]],
              installed: true, available: false, empty: false },
            { tag: "both", assets: [["asset_a", "2.15.1", false], ["asset_i", "2.15.1", true]],
              installed: true, available: true, empty: false },
        ]
    }

    function test_assetSections(data) {
        testCase.useDefaultSdk("2.15.1")
        for (let i = 0; i < data.assets.length; ++i) {
            const a = data.assets[i]
            Quil.Asset.add(testCase.entry(a[0], a[1]), a[2])
        }
        const view = createTemporaryObject(assetViewComponent, testCase)
        const installedHeading = findNamed(view, "AssetView.InstalledHeading")
        const availableHeading = findNamed(view, "AssetView.AvailableHeading")
        tryCompare(installedHeading, "visible", data.installed)
        compare(availableHeading.visible, data.available)
        compare(findNamed(view, "NoAssetsCard").visible, data.empty)
        compare(installedHeading.text, "Installed")
        compare(availableHeading.text, "Available")
    }

    // Installing moves the card from "Available" to "Installed".
    function test_assetMovesWhenInstalled() {
        testCase.useDefaultSdk("2.15.1")
        Quil.Asset.add(testCase.entry("asset_a", "2.15.1"), false)
        const view = createTemporaryObject(assetViewComponent, testCase)
        const installedHeading = findNamed(view, "AssetView.InstalledHeading")
        const availableHeading = findNamed(view, "AssetView.AvailableHeading")
        tryCompare(availableHeading, "visible", true)
        verify(!installedHeading.visible)
        Quil.Asset.setInstalled("asset_a", true)
        tryCompare(installedHeading, "visible", true)
        verify(!availableHeading.visible)
        verify(!findNamed(view, "NoAssetsCard").visible)
    }

    // INSTALL needs a default SDK of the asset's very version, as text, besides not blocked.
    function test_assetInstallRule_data() {
        return [
            { tag: "same version", sdk: "2.15.1", asset: "2.15.1", enabled: true },
            { tag: "underscore build", sdk: "2.15.1_2", asset: "2.15.1", enabled: false },
            { tag: "other version", sdk: "2.16.0", asset: "2.15.1", enabled: false },
            { tag: "no default SDK", sdk: "", asset: "2.15.1", enabled: false },
            { tag: "blocked", sdk: "2.15.1", asset: "2.15.1", blocked: true, enabled: false },
        ]
    }

    function test_assetInstallRule(data) {
        testCase.useDefaultSdk(data.sdk)
        Quil.Asset.add(testCase.entry("asset_x", data.asset), false)
        if (data.blocked)
            Quil.Asset.setBlocked("asset_x", true)
        const view = createTemporaryObject(assetViewComponent, testCase)
        view.showAsset("asset_x")
        const detail = testCase.detailOf(view)
        verify(detail)
        const install = findNamed(detail, "AssetDetailView.InstallButton")
        verify(install.visible)
        compare(install.enabled, data.enabled)
        mouseClick(install)
        compare(Quil.Asset.calls, data.enabled ? ["install asset_x"] : [])
    }

    function test_showUnknownAssetShowsNothing() {
        testCase.useDefaultSdk("2.15.1")
        const view = createTemporaryObject(assetViewComponent, testCase)
        view.showAsset("asset_nobody")
        compare(findNamed(view, "AssetView.Stack").depth, 1)
    }

    // The main view's way to an asset: the Assets entry, then the asset's detail page.
    function test_mainViewShowsAsset() {
        testCase.useDefaultSdk("2.15.1")
        Quil.Sdk.assetView = testCase.assetViewAsset
        Quil.Asset.add(testCase.entry("asset_x", "2.15.1"), false)
        const main = createTemporaryObject(mainViewComponent, testCase)
        const menu = findNamed(main, "NavigationMenu")
        verify(menu.index !== NavMenu.NavigationMenu.Assets)
        main.showAsset("asset_x")
        compare(menu.index, NavMenu.NavigationMenu.Assets)
        const page = findNamed(main, "ContentView").item
        compare(page.objectName, "AssetView")
        const detail = testCase.detailOf(page)
        verify(detail)
        compare(String(detail.record.id), "asset_x")
    }

    function test_storeLinksOpenTheStore() {
        testCase.useDefaultSdk("2.15.1")
        const view = createTemporaryObject(assetViewComponent, testCase)
        mouseClick(findNamed(view, "AssetView.AssetStoreButton"))
        const link = findNamed(view, "NoAssetsCard.StoreLink")
        verify(link.visible)
        const href = /href="([^"]+)"/.exec(link.text)[1]
        link.linkActivated(href)
        // Only web addresses reach the system's handler.
        link.linkActivated("file:///etc/passwd")
        compare(WindowTest.openedUrls, ["https://store.example.com/assets/",
                                        "https://store.example.com/assets/"])
    }
}
