import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.WindowTest 1.0
import "qrc:/qml/tools" as Tools

// The tools page: a card per row of the tools model, the description's tool tip only when it is
// cut short, the documentation link only for a web address, and the buttons by the card's state.
WindowTestCase {
    id: testCase
    name: "ToolsPage"
    width: 1200
    height: 900

    readonly property string longText: "A tool that packs the data of a project for shipping: "
        + "meshes, textures, materials and sounds go into one archive per platform, with a "
        + "table of contents and checksums, so that the engine can stream them at run time "
        + "without unpacking anything first. It also compares two archives and lists what "
        + "changed between them, which helps with patches."

    Component {
        id: viewComponent
        Tools.ToolsView {
            width: 882
            height: 720
        }
    }

    function init() {
        Quil.Tools.reset()
        WindowTest.reset()
    }

    function cleanup() {
        Quil.Tools.reset()
        WindowTest.reset()
        checkNoWarnings()
    }

    function tool(id, extra) {
        return Object.assign({ id: id, version: "1.0", title: "Tool " + id,
                               description: "Short.", documentationUrl: "",
                               cardImage: "", isInstalled: false, isBlocked: false },
                             extra || {})
    }

    function cardOf(view, id) {
        const grid = findNamed(view, "ToolsView.Grid")
        for (let i = 0; i < grid.count; ++i) {
            const card = findNamed(grid.itemAtIndex(i), "Tools." + id)
            if (card)
                return card
        }
        return null
    }

    function test_buttonsFollowState_data() {
        return [
            { tag: "on offer", installed: false, blocked: false, download: true, open: false,
              calls: ["install packer"] },
            { tag: "downloading", installed: false, blocked: true, download: false, open: false,
              calls: [] },
            { tag: "installed", installed: true, blocked: false, uninstall: true, open: true,
              calls: ["uninstall packer", "openFolderById packer"] },
            { tag: "uninstalling", installed: true, blocked: true, uninstall: false,
              open: false, calls: [] },
        ]
    }

    function test_buttonsFollowState(data) {
        Quil.Tools.setTools([testCase.tool("packer", { isInstalled: data.installed,
                                                       isBlocked: data.blocked })])
        const view = createTemporaryObject(viewComponent, testCase)
        tryVerify(function() { return testCase.cardOf(view, "packer") !== null })
        const card = testCase.cardOf(view, "packer")
        compare(card.Accessible.name, "Tools.packer")
        const download = findNamed(card, "Tools.packer.Download")
        const uninstall = findNamed(card, "Tools.packer.Uninstall")
        const open = findNamed(card, "Tools.packer.Open")
        compare(download.Accessible.name, "Tools.packer.Download")
        compare(uninstall.Accessible.name, "Tools.packer.Uninstall")
        compare(open.Accessible.name, "Tools.packer.Open")
        compare(download.visible, !data.installed)
        compare(uninstall.visible, data.installed)
        verify(open.visible)
        if (!data.installed)
            compare(download.enabled, data.download)
        else
            compare(uninstall.enabled, data.uninstall)
        compare(open.enabled, data.open)
        mouseClick(data.installed ? uninstall : download)
        mouseClick(open)
        compare(Quil.Tools.calls, data.calls)
    }

    function test_documentationLinkOnlyForWebAddresses_data() {
        return [
            { tag: "https", url: "https://docs.example.com/packer", shown: true },
            { tag: "http", url: "http://docs.example.com/packer", shown: true },
            { tag: "none", url: "", shown: false },
            { tag: "local file", url: "file:///opt/corvane/docs/packer.html", shown: false },
            { tag: "script", url: "javascript:alert(1)", shown: false },
        ]
    }

    function test_documentationLinkOnlyForWebAddresses(data) {
        Quil.Tools.setTools([testCase.tool("packer", { documentationUrl: data.url,
                                                       description: testCase.longText })])
        const view = createTemporaryObject(viewComponent, testCase)
        tryVerify(function() { return testCase.cardOf(view, "packer") !== null })
        const card = testCase.cardOf(view, "packer")
        const link = findNamed(card, "Tools.packer.Documentation")
        compare(link.visible, data.shown)
        const description = findNamed(card, "ToolDelegate.Description")
        if (data.shown) {
            // The long description gives way: the link stays whole above the footer.
            verify(description.truncated)
            verify(link.y + link.height <= card.height - 48 - 1)
            verify(description.y + description.height <= link.y)
            mouseClick(link.children[0])
            compare(WindowTest.openedUrls, [data.url])
        }
    }

    // Hovering a description cut short shows it whole after 700 ms; a whole one shows no tip.
    function test_toolTipOnlyWhenElided_data() {
        return [
            { tag: "elided", description: testCase.longText, tip: true },
            { tag: "whole", description: "Packs project data.", tip: false },
        ]
    }

    function test_toolTipOnlyWhenElided(data) {
        Quil.Tools.setTools([testCase.tool("packer", { description: data.description })])
        const view = createTemporaryObject(viewComponent, testCase)
        tryVerify(function() { return testCase.cardOf(view, "packer") !== null })
        const card = testCase.cardOf(view, "packer")
        const description = findNamed(card, "ToolDelegate.Description")
        compare(description.truncated, data.tip)
        compare(description.textFormat, Text.StyledText)
        mouseMove(description, description.width / 2, 5)
        // A whole description starts no wait at all, so no tip can come.
        compare(card.toolTipPending, data.tip)
        verify(!card.toolTipShown)
        if (data.tip) {
            const started = Date.now()
            tryVerify(function() { return card.toolTipShown }, 3000)
            verify(Date.now() - started >= 650, "the tip came too early")
            // Leaving the description stops it.
            mouseMove(view, 5, view.height - 5)
            tryVerify(function() { return !card.toolTipShown })
            mouseMove(description, description.width / 2, 5)
            verify(card.toolTipPending)
            mouseMove(view, 5, view.height - 5)
            verify(!card.toolTipPending)
        }
    }

    // The title is shown as written; the description's markup only as the sanitizer leaves it.
    function test_markupInTexts() {
        const title = "<i>Packer</i> & <b>co</b>"
        Quil.Tools.setTools([testCase.tool("packer", {
            title: title,
            description: "<b>Fast</b> <img src=\"http://127.0.0.1:1/x.png\"> packing"
        })])
        const view = createTemporaryObject(viewComponent, testCase)
        tryVerify(function() { return testCase.cardOf(view, "packer") !== null })
        const card = testCase.cardOf(view, "packer")
        const titleText = findNamed(card, "ToolDelegate.Title")
        compare(titleText.text, title)
        compare(titleText.textFormat, Text.PlainText)
        const description = findNamed(card, "ToolDelegate.Description")
        verify(description.text.indexOf("<b>Fast</b>") >= 0, description.text)
        verify(description.text.indexOf("<img") < 0, description.text)
    }

    function test_cardsInModelOrder() {
        Quil.Tools.setTools([testCase.tool("b", { title: "Beta" }),
                             testCase.tool("a", { title: "alpha" })])
        const view = createTemporaryObject(viewComponent, testCase)
        const grid = findNamed(view, "ToolsView.Grid")
        tryCompare(grid, "count", 2)
        compare(grid.cellWidth, 368)
        compare(grid.cellHeight, 400)
        compare(findNamed(grid.itemAtIndex(0), "ToolDelegate.Title").text, "Beta")
        compare(findNamed(grid.itemAtIndex(1), "ToolDelegate.Title").text, "alpha")
    }
}
