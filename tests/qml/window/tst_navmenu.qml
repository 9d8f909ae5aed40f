import QtQuick 2.15
import QtTest 1.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.quillane 1.0 as Quil
import Quillane.WindowTest 1.0
import "qrc:/qml/navmenu" as NavMenu
import "qrc:/qml" as Shell

WindowTestCase {
    id: testCase
    name: "NavigationMenu"
    width: 400
    height: 1000

    // The SDK presenter's values the menu follows.
    readonly property int addon: 0
    readonly property int asset: 1
    readonly property int notSupported: 2
    readonly property int nested: 1
    readonly property int separated: 2

    Component {
        id: menuComponent
        NavMenu.NavigationMenu {}
    }

    Component {
        id: mirroredMenuComponent
        // The menu as the window holds it: mirrored with the window's layout.
        Item {
            property alias menu: inner
            width: 240
            height: 1000
            LayoutMirroring.enabled: Ui.Layout.isRightToLeft
            LayoutMirroring.childrenInherit: true

            NavMenu.NavigationMenu {
                id: inner
            }
        }
    }

    Component {
        id: mainViewComponent
        // The main view under the header of a window at its minimum size.
        Item {
            property alias view: view
            width: 1122
            height: 640 - 80
            LayoutMirroring.enabled: Ui.Layout.isRightToLeft
            LayoutMirroring.childrenInherit: true

            Shell.MainView {
                id: view
                anchors.fill: parent
            }
        }
    }

    SignalSpy {
        id: activatedSpy
        signalName: "activated"
    }

    function init() {
        Quil.Sdk.reset()
        WindowTest.reset()
        activatedSpy.clear()
    }

    function cleanup() {
        WindowTest.setLayoutDirection(Qt.LeftToRight)
        checkNoWarnings()
    }

    function makeMenu() {
        const menu = createTemporaryObject(menuComponent, testCase)
        verify(menu)
        activatedSpy.target = menu
        return menu
    }

    function withSdk() {
        Quil.Sdk.defaultSdk = { "id": "sdk-2.20", "name": "Sdk", "version": "2.20" }
    }

    function test_startsAtTemplatesWithoutProjects() {
        const menu = makeMenu()
        compare(menu.index, NavMenu.NavigationMenu.Templates)
        verify(findNamed(menu, "Template").checked)
    }

    function test_startsAtProjectsWithAProject() {
        WindowTest.addProject("p1", "Game")
        compare(Quil.ProjectModel.size, 1)
        const menu = makeMenu()
        compare(menu.index, NavMenu.NavigationMenu.Projects)
        verify(findNamed(menu, "Projects").checked)
    }

    function test_sdkEntriesNeedDefaultSdk_data() {
        return [
            { tag: "add-ons store", view: notSupported, button: "AddOnsStore" },
            { tag: "add-ons", view: addon, button: "Addons" },
            { tag: "assets", view: asset, button: "Assets" },
            { tag: "samples", view: addon, button: "Samples" }
        ]
    }

    function test_sdkEntriesNeedDefaultSdk(data) {
        Quil.Sdk.assetView = data.view
        const menu = makeMenu()
        const button = findNamed(menu, data.button)
        verify(button.visible)
        verify(!button.enabled, "usable without a default SDK")
        withSdk()
        verify(button.enabled)
    }

    function test_assetViewPicksOneEntry_data() {
        return [
            { tag: "addon", view: addon, shown: "Addons" },
            { tag: "asset", view: asset, shown: "Assets" },
            { tag: "not supported", view: notSupported, shown: "AddOnsStore" }
        ]
    }

    function test_assetViewPicksOneEntry(data) {
        Quil.Sdk.assetView = data.view
        const menu = makeMenu()
        const names = ["Addons", "Assets", "AddOnsStore"]
        names.forEach(function(name) {
            compare(findNamed(menu, name).visible, name === data.shown, name)
        })
    }

    function test_clickEmitsActivated() {
        withSdk()
        Quil.Sdk.assetView = addon
        const menu = makeMenu()
        mouseClick(findNamed(menu, "Addons"))
        compare(menu.index, NavMenu.NavigationMenu.Addons)
        compare(activatedSpy.count, 1)
        compare(activatedSpy.signalArguments[0][0], NavMenu.NavigationMenu.Addons)
        mouseClick(findNamed(menu, "Sdks"))
        compare(activatedSpy.count, 1, "the SDK entry emitted activated")
    }

    function test_assetViewChangeMovesEntry() {
        withSdk()
        Quil.Sdk.assetView = addon
        const menu = makeMenu()
        mouseClick(findNamed(menu, "Addons"))
        Quil.Sdk.assetView = asset
        compare(menu.index, NavMenu.NavigationMenu.Assets)
        verify(findNamed(menu, "Assets").checked)
        Quil.Sdk.assetView = notSupported
        compare(menu.index, NavMenu.NavigationMenu.AddOnsStore)
    }

    function test_assetViewChangeLeavesOtherEntries() {
        withSdk()
        const menu = makeMenu()
        mouseClick(findNamed(menu, "Sdks"))
        Quil.Sdk.assetView = asset
        compare(menu.index, NavMenu.NavigationMenu.Sdks)
    }

    function test_activateDisabledChangesNothing() {
        const menu = makeMenu()
        menu.activateElement(NavMenu.NavigationMenu.Samples)
        compare(menu.index, NavMenu.NavigationMenu.Templates)
        menu.activateElement(NavMenu.NavigationMenu.None)
        compare(menu.index, NavMenu.NavigationMenu.Templates)
        menu.activateElement(NavMenu.NavigationMenu.Knowledge)
        compare(menu.index, NavMenu.NavigationMenu.Knowledge)
    }

    function test_demosFollowNavigationView() {
        withSdk()
        Quil.Sdk.navigationView = separated
        const menu = makeMenu()
        const topDemos = findNamed(menu, "Demos")
        verify(topDemos.visible)
        mouseClick(topDemos)
        compare(menu.index, NavMenu.NavigationMenu.Demos)
        Quil.Sdk.navigationView = nested
        compare(menu.index, NavMenu.NavigationMenu.Demos)
        const samples = findNamed(menu, "Samples")
        verify(samples.checked, "Samples not opened for nested demos")
    }

    function test_sampleEntryFallsBackToSamples() {
        withSdk()
        Quil.Sdk.navigationView = nested
        const menu = makeMenu()
        mouseClick(findNamed(menu, "Samples"))
        compare(menu.index, NavMenu.NavigationMenu.Samples)
        menu.index = NavMenu.NavigationMenu.SamplesCpp
        Quil.Sdk.navigationView = separated
        compare(menu.index, NavMenu.NavigationMenu.Samples)
    }

    function test_knowledgeLinksOpen() {
        const menu = makeMenu()
        mouseClick(findNamed(menu, "Knowledge"))
        // The column places the newly shown sub-entries at its next polish.
        waitForRendering(menu)
        const forum = findNamed(menu, "Forum")
        verify(forum.visible)
        mouseClick(forum)
        compare(WindowTest.openedUrls.length, 1)
        verify(WindowTest.openedUrls[0].indexOf("example.com") > 0)
        mouseClick(findNamed(menu, "OfflineDocs"))
        compare(WindowTest.openedUrls.length, 1, "offline docs opened something")
        compare(menu.index, NavMenu.NavigationMenu.Knowledge)
    }

    function test_accessibleNames() {
        const menu = makeMenu()
        compare(findNamed(menu, "Template").Accessible.name, "NavigationMenu.Template")
        compare(findNamed(menu, "GlobalOptions").Accessible.name, "NavigationMenu.GlobalOptions")
    }

    function test_globalOptionsOpensWholePopup() {
        const menu = makeMenu()
        mouseClick(findNamed(menu, "GlobalOptions"))
        let body = null
        tryVerify(function() {
            body = findNamed(Overlay.overlay, "Body")
            return body !== null && body.visible
        })
        verify(body.height > 100, "the options body is a strip: " + body.height)
        const close = findNamed(Overlay.overlay, "Close")
        verify(close && close.visible, "the options popup has no close button")
        mouseClick(close)
        tryVerify(function() { return findNamed(Overlay.overlay, "Body") === null })
    }

    function test_labelsMirrored_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true }
        ]
    }

    function test_labelsMirrored(data) {
        if (data.rtl)
            WindowTest.setLayoutDirection(Qt.RightToLeft)
        const holder = createTemporaryObject(mirroredMenuComponent, testCase)
        const menu = holder.menu
        const options = findNamed(menu, "GlobalOptions")
        const icon = options.contentItem.children[0]
        const label = options.contentItem.children[1]
        const w = options.width
        compare(icon.x, data.rtl ? w - 32 - icon.width : 32)
        compare(label.x, data.rtl ? w - 64 - label.width : 64)
        mouseClick(findNamed(menu, "Knowledge"))
        waitForRendering(menu)
        const forum = findNamed(menu, "Forum")
        const text = forum.contentItem.children[0]
        compare(text.effectiveHorizontalAlignment, data.rtl ? Text.AlignRight : Text.AlignLeft)
        compare(text.x, data.rtl ? 8 : 36)
    }

    function test_scrollBarBesideMenu_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true }
        ]
    }

    function test_scrollBarBesideMenu(data) {
        if (data.rtl)
            WindowTest.setLayoutDirection(Qt.RightToLeft)
        const holder = createTemporaryObject(mainViewComponent, testCase)
        const navigation = findNamed(holder.view, "Navigation")
        const menu = findNamed(navigation, "NavigationMenu")
        // The Knowledge entries make the column taller than a minimum window.
        mouseClick(findNamed(menu, "Knowledge"))
        waitForRendering(holder)
        const bar = navigation.ScrollBar.vertical
        verify(bar.visible, "no scroll bar for a column taller than the window")
        const m = menu.mapToItem(navigation, 0, 0)
        const b = bar.mapToItem(navigation, 0, 0)
        verify(b.x >= m.x + menu.width || b.x + bar.width <= m.x,
               "the scroll bar lies over the menu: bar " + b.x + ", menu " + m.x)
        verify(m.x >= 0 && m.x + menu.width <= navigation.width)
        compare(menu.width, 240)
    }
}
