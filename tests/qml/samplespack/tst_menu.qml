import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.WindowTest 1.0
import "qrc:/qml" as Shell
import "qrc:/qml/navmenu" as NavMenu
import "../window"

// The menu's samples-pack entries and the main view's samples-pack places: the grid as the
// Samples page, a pack's page from the menu or the grid, and the way back.
WindowTestCase {
    id: testCase
    name: "SamplesPackMenu"
    width: 1200
    height: 900

    readonly property int separated: 2
    readonly property int nested: 1
    readonly property var sdkRows: [
        { id: "sdk_a", name: "Corvane 2 Brenna", version: "2.20.0", editionId: "brenna-bin" },
        { id: "sdk_b", name: "Corvane 2 Velmor", version: "2.20.0", editionId: "velmor-bin" }
    ]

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
        Quil.Project.reset()
        Quil.SamplesPack.reset()
        WindowTest.reset()
    }

    function cleanup() {
        Quil.SamplesPack.reset()
        Quil.Project.reset()
        Quil.Sdk.reset()
        WindowTest.reset()
        checkNoWarnings()
    }

    // The main view with the Samples entry open, demos apart from samples.
    function openSamples() {
        Quil.Sdk.useSdks(testCase.sdkRows, 0)
        Quil.Sdk.navigationView = testCase.separated
        const main = createTemporaryObject(mainViewComponent, testCase)
        const menu = findNamed(main, "NavigationMenu")
        mouseClick(findNamed(menu, "Samples"))
        compare(menu.index, NavMenu.NavigationMenu.Samples)
        // The menu places its new entries when the window is drawn.
        waitForRendering(menu)
        return { main: main, menu: menu }
    }

    function content(main) {
        return findNamed(main, "ContentView").item
    }

    function packButton(menu, name) {
        return findNamed(menu, "NavigationMenu.Samples." + name)
    }

    // The default SDK's packs, installed or on offer, by name.
    function test_entriesShownAndHidden() {
        Quil.SamplesPack.addPack("sdk_a", "terrain", { available: true, title: "Terrain" })
        Quil.SamplesPack.addPack("sdk_a", "hidden", { title: "Hidden" })
        Quil.SamplesPack.addPack("sdk_a", "audio", { projectId: "p1", title: "Audio" })
        Quil.SamplesPack.addPack("sdk_b", "vehicles", { available: true, title: "Vehicles" })
        const opened = openSamples()
        const menu = opened.menu
        verify(packButton(menu, "terrain").visible)
        compare(packButton(menu, "terrain").text, "Terrain")
        compare(packButton(menu, "terrain").Accessible.name, "NavigationMenu.Samples.terrain")
        verify(packButton(menu, "audio").visible)
        verify(!packButton(menu, "hidden").visible)
        compare(packButton(menu, "vehicles"), null)
        // By name: audio above terrain.
        verify(packButton(menu, "audio").y < packButton(menu, "terrain").y)

        Quil.Sdk.useSdks(testCase.sdkRows, 1)
        tryVerify(function() { return packButton(menu, "vehicles") !== null })
        tryVerify(function() { return packButton(menu, "terrain") === null })

        // Demos in samples: the samples hub has no pack entries.
        Quil.Sdk.navigationView = testCase.nested
        mouseClick(findNamed(menu, "Samples"))
        tryVerify(function() { return packButton(menu, "vehicles") === null })
    }

    // Without demos in samples the Samples page is the grid; its card and the menu entry open the
    // pack's page, and the entry of the open pack is checked.
    function test_packPageFromTheGridAndTheMenu() {
        const terrain = Quil.SamplesPack.addPack("sdk_a", "terrain", { available: true })
        const audio = Quil.SamplesPack.addPack("sdk_a", "audio", { available: true })
        const opened = openSamples()
        const grid = content(opened.main)
        compare(grid.objectName, "SamplesPackGridView")
        mouseClick(findNamed(grid, "SamplesPackCard.terrain"))
        compare(opened.menu.index, NavMenu.NavigationMenu.SamplesPackView)
        let page = content(opened.main)
        compare(page.objectName, "SamplesPackView")
        compare(page.internalId, terrain)
        verify(packButton(opened.menu, "terrain").checked)
        verify(!packButton(opened.menu, "audio").checked)

        waitForRendering(opened.menu)
        mouseClick(packButton(opened.menu, "audio"))
        page = content(opened.main)
        compare(page.internalId, audio)
        verify(packButton(opened.menu, "audio").checked)
        verify(!packButton(opened.menu, "terrain").checked)

        // Another entry: no pack entry stays checked.
        mouseClick(findNamed(opened.menu, "Samples"))
        compare(content(opened.main).objectName, "SamplesPackGridView")
        verify(!packButton(opened.menu, "audio").checked)
    }

    // A new default SDK without the pack: back to the Samples page.
    function test_packGoneReturnsToSamples() {
        Quil.SamplesPack.addPack("sdk_a", "terrain", { available: true })
        Quil.SamplesPack.addPack("sdk_b", "audio", { available: true })
        const opened = openSamples()
        mouseClick(packButton(opened.menu, "terrain"))
        compare(content(opened.main).objectName, "SamplesPackView")
        Quil.Sdk.useSdks(testCase.sdkRows, 1)
        tryCompare(opened.menu, "index", NavMenu.NavigationMenu.Samples)
        compare(content(opened.main).objectName, "SamplesPackGridView")
    }

    // The integration card selects the integration samples' entry.
    function test_integrationCardSelectsItsEntry() {
        const sdk = SampleTest.addSdk("menu", true)
        verify(sdk.length > 0)
        const opened = openSamples()
        // After the main view handed the default SDK to the sample presenter.
        SampleTest.select(sdk)
        const card = findNamed(content(opened.main), "SamplesPackCard.thirdParty")
        tryVerify(function() { return card.enabled })
        mouseClick(card)
        compare(opened.menu.index, NavMenu.NavigationMenu.SamplesThird)
        SampleTest.reset()
    }
}
