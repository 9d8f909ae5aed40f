import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.TemplateTest 1.0
import "qrc:/qml/template" as Template

// A card's versions menu over the real presenter: order, paging, actions.
TemplateTestCase {
    id: testCase
    name: "TemplateVersionsMenu"
    width: 1122
    height: 800

    Component {
        id: page
        Template.TemplateView {
            width: testCase.width
            height: testCase.height
        }
    }

    function init() {
        resetAll()
        verify(TemplateTest.online, "the stand-in's catalogue is needed")
        // Every test starts from the first page of versions.
        TemplateTest.signOut()
        verify(TemplateTest.signIn())
    }

    function cleanup() {
        testCase.view = null
        checkNoWarnings()
    }

    property var view: null

    // The versions menu of a card on the test's page (made on first use).
    function openMenu(name) {
        if (!testCase.view)
            testCase.view = createTemporaryObject(page, testCase)
        const card = revealCard(testCase.view, name)
        clickItem(findNamed(card, "TemplateCard." + name + ".VersionsButton"))
        tryVerify(function() { return card.versionsMenu !== null && card.versionsMenu.opened })
        return card
    }

    function shownVersions(menu) {
        const list = findNamed(menu.contentItem, "TemplateVersionsMenu.List")
        return column(list.model, 258)
    }

    // The menu's order compares the suffix as text: "_9" above "_10".
    function test_order_and_texts() {
        const card = openMenu("vr")
        const menu = card.versionsMenu
        compare(shownVersions(menu), ["2.21.0.0_9", "2.21.0.0_10"])
        compare(findNamed(menu.contentItem, "TemplateVersionsMenu.Title").text, "Version manager")
        const row = findNamed(menu.contentItem, "TemplateVersionsMenu.Row.2.21.0.0_10")
        verify(row)
        compare(findNamed(row, "TemplateVersionsMenu.Size").text, "3 MB")
        verify(findNamed(row, "TemplateVersionsMenu.Download.2.21.0.0_10").visible)
        verify(!findNamed(row, "TemplateVersionsMenu.InstalledIcon").visible)
        verify(menu.width >= 250)
    }

    // "More..." shows the spinner while a page loads and goes once the last page is in.
    function test_more_until_the_last_page() {
        const card = openMenu("vr")
        const menu = card.versionsMenu
        const more = findNamed(menu.contentItem, "TemplateVersionsMenu.MoreButton")
        const spinner = findNamed(menu.contentItem, "TemplateVersionsMenu.Spinner")
        verify(menu.hasMore)
        verify(more.visible)
        let pages = 0
        while (menu.hasMore) {
            clickItem(more)
            // The answer comes back on a later turn: the spinner shows until then.
            verify(menu.isLoading)
            verify(spinner.visible)
            verify(!more.visible)
            tryVerify(function() { return !menu.isLoading })
            ++pages
            verify(pages < 5, "the pages never end")
        }
        verify(!more.visible)
        verify(!spinner.visible)
        // Other-OS versions are not offered.
        compare(shownVersions(menu).sort(),
                ["2.20.0.0_5", "2.20.0.0_7", "2.21.0.0_10", "2.21.0.0_9", "2.22.0.2_1"])
    }

    // An installed version of a template that comes with an SDK has no action; an installed
    // version in use is drawn faded and ignores clicks.
    function test_actions_of_installed_versions() {
        Quil.Template.import(TemplateTest.makeTemplateFolder("empty_cpp", "2.20.0.0_1",
                                                             { "empty": true }))
        Quil.Template.import(TemplateTest.makeTemplateFolder("vr", "2.21.0.0_9",
                                                             { "topic": "vr",
                                                               "dependency": "2.21.0" }))
        compare(TemplateTest.installedTemplateIds(),
                ["template_empty_cpp2.20.0.0_1linux", "template_vr2.21.0.0_9linux"])

        let card = openMenu("empty_cpp")
        let row = findNamed(card.versionsMenu.contentItem, "TemplateVersionsMenu.Row.2.20.0.0_1")
        verify(findNamed(row, "TemplateVersionsMenu.InstalledIcon").visible)
        verify(!findNamed(row, "TemplateVersionsMenu.Delete.2.20.0.0_1").visible)
        card.versionsMenu.close()
        tryVerify(function() { return card.versionsMenu === null })

        card = openMenu("vr")
        row = findNamed(card.versionsMenu.contentItem, "TemplateVersionsMenu.Row.2.21.0.0_9")
        const remove = findNamed(row, "TemplateVersionsMenu.Delete.2.21.0.0_9")
        verify(remove.visible)
        compare(remove.text, "Delete")
        Quil.Template.blockTemplate("template_vr2.21.0.0_9linux")
        compare(remove.opacity, 0.4)
        verify(!remove.enabled)
        mouseClick(remove)
        compare(TemplateTest.installedTemplateIds().length, 2)
        Quil.Template.unblockTemplate("template_vr2.21.0.0_9linux")
        compare(remove.opacity, 1)

        // Delete removes the folder's registration; the catalogue row stays, not installed.
        clickItem(remove)
        tryVerify(function() {
            return TemplateTest.installedTemplateIds().join() === "template_empty_cpp2.20.0.0_1linux"
        })
        tryVerify(function() { return card.versionsMenu === null })
        card = openMenu("vr")
        row = findNamed(card.versionsMenu.contentItem, "TemplateVersionsMenu.Row.2.21.0.0_9")
        verify(row)
        verify(findNamed(row, "TemplateVersionsMenu.Download.2.21.0.0_9").visible)
    }

    // Download opens the download dialog for that version.
    function test_download_opens_the_dialog() {
        const card = openMenu("vr")
        const row = findNamed(card.versionsMenu.contentItem, "TemplateVersionsMenu.Row.2.21.0.0_10")
        clickItem(findNamed(row, "TemplateVersionsMenu.Download.2.21.0.0_10"))
        tryVerify(function() { return card.installDialog !== null && card.installDialog.opened })
        tryVerify(function() { return card.versionsMenu === null })
        card.installDialog.close()
        tryVerify(function() { return card.installDialog === null })
    }
}
