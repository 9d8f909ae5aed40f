import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.TemplateTest 1.0
import "qrc:/qml/template" as Template

// The information popup and its versions table over the real presenter.
TemplateTestCase {
    id: testCase
    name: "TemplateInfoPopup"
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
        TemplateTest.signOut()
        verify(TemplateTest.signIn())
    }

    function cleanup() {
        checkNoWarnings()
    }

    function openInfo(name) {
        const view = createTemporaryObject(page, testCase)
        const card = revealCard(view, name)
        // A click on the card, away from its buttons.
        mouseClick(card, card.width / 2, 100)
        tryVerify(function() { return card.infoPopup !== null && card.infoPopup.opened })
        return card
    }

    function table(popup) {
        return findNamed(popup.contentItem, "TemplateInfoVersionsTable")
    }

    // Newest first by number ("_10" above "_9"); the newest is chosen; the texts are the
    // service's, the description sanitized and the title plain.
    function test_versions_texts_and_selection() {
        const card = openInfo("empty_cpp")
        const popup = card.infoPopup
        compare(findNamed(popup.contentItem, "TemplateInfoPopup.Title").text, "Empty <b>C++</b>")
        compare(findNamed(popup.contentItem, "TemplateInfoPopup.Title").textFormat, Text.PlainText)
        const description = findNamed(popup.contentItem, "TemplateInfoPopup.Description").text
        verify(description.indexOf("<b>empty</b>") >= 0, description)
        verify(description.indexOf("<script") < 0, description)
        verify(description.indexOf("<a href=\"file:") < 0, description)
        compare(table(popup).selectedId, "template_empty_cpp2.20.0.0_1linux")
        const install = findNamed(popup.contentItem, "TemplateInfoPopup.InstallButton")
        compare(install.text, "DOWNLOAD")
        verify(install.enabled)
        verify(findNamed(popup.contentItem, "TemplateInfoPopup.CreateProjectButton").enabled)
        popup.close()

        const vr = openInfo("vr").infoPopup
        compare(column(table(vr).model, 258), ["2.21.0.0_10", "2.21.0.0_9"])
        compare(table(vr).selectedId, "template_vr2.21.0.0_10linux")
        verify(table(vr).hasMore)
    }

    // Sizes: the popup keeps to its bounds at this window size.
    function test_size() {
        const popup = openInfo("vr").infoPopup
        compare(popup.width, 1000)
        compare(popup.height, 600)
    }

    // A default template's installed version cannot be removed here.
    function test_default_template_installed() {
        const card = openInfo("empty_cpp")
        const popup = card.infoPopup
        const install = findNamed(popup.contentItem, "TemplateInfoPopup.InstallButton")
        Quil.Template.import(TemplateTest.makeTemplateFolder("empty_cpp", "2.20.0.0_1",
                                                             { "empty": true }))
        tryCompare(install, "text", "UNINSTALL")
        verify(!install.enabled)
        verify(popup.isDefault)
    }

    // An installed version of another template: "UNINSTALL" removes it and the button turns
    // back to "DOWNLOAD".
    function test_uninstall_and_selection_change() {
        Quil.Template.import(TemplateTest.makeTemplateFolder("vr", "2.21.0.0_9",
                                                             { "topic": "vr",
                                                               "dependency": "2.21.0" }))
        const popup = openInfo("vr").infoPopup
        const install = findNamed(popup.contentItem, "TemplateInfoPopup.InstallButton")
        compare(install.text, "DOWNLOAD")
        const radio = findNamed(popup.contentItem, "TemplateInfoVersionsTable.Radio.2.21.0.0_9")
        clickItem(radio)
        compare(table(popup).selectedId, "template_vr2.21.0.0_9linux")
        compare(install.text, "UNINSTALL")
        verify(install.enabled)
        clickItem(install)
        tryCompare(install, "text", "DOWNLOAD")
        compare(TemplateTest.installedTemplateIds(), [])
    }

    // Features open one row at a time, as sanitized rich text.
    function test_features_toggle() {
        const popup = openInfo("vr").infoPopup
        const toggle = findNamed(popup.contentItem, "TemplateInfoVersionsTable.InfoToggle.2.21.0.0_10")
        verify(toggle.visible)
        verify(!findNamed(popup.contentItem,
                          "TemplateInfoVersionsTable.InfoToggle.2.21.0.0_9").visible)
        compare(toggle.text, "Show Info")
        clickItem(toggle)
        compare(toggle.text, "Hide Info")
        compare(table(popup).expandedId, "template_vr2.21.0.0_10linux")
        const features = findAllNamed(popup.contentItem, "TemplateInfoVersionsTable.Features")
            .filter(function(item) { return item.visible })
        compare(features.length, 1)
        verify(features[0].text.indexOf("<b>rendering</b>") >= 0, features[0].text)
        verify(features[0].text.indexOf("<script") < 0, features[0].text)
        clickItem(toggle)
        compare(toggle.text, "Show Info")
        compare(table(popup).expandedId, "")
    }

    // "More..." pages in the table too; the selection stays.
    function test_more_in_the_table() {
        const popup = openInfo("vr").infoPopup
        const more = findNamed(popup.contentItem, "TemplateInfoVersionsTable.MoreButton")
        while (table(popup).hasMore) {
            clickItem(more)
            tryVerify(function() { return !table(popup).isLoading })
        }
        verify(!more.visible)
        // A row added at the top does not take the selection from the chosen one.
        compare(table(popup).selectedId, "template_vr2.21.0.0_10linux")
        compare(column(table(popup).model, 258),
                ["2.22.0.2_1", "2.21.0.0_10", "2.21.0.0_9", "2.20.0.0_7", "2.20.0.0_5"])
    }

    // DOWNLOAD opens the download dialog; CREATE PROJECT the create dialog, which closes the
    // popup once it reports a project made.
    function test_buttons_open_the_dialogs() {
        const card = openInfo("vr")
        clickItem(findNamed(card.infoPopup.contentItem, "TemplateInfoPopup.InstallButton"))
        tryVerify(function() { return card.installDialog !== null && card.installDialog.opened })
        card.installDialog.close()
        tryVerify(function() { return card.installDialog === null })
        clickItem(findNamed(card.infoPopup.contentItem, "TemplateInfoPopup.CreateProjectButton"))
        tryVerify(function() { return card.createDialog !== null && card.createDialog.opened })
        card.createDialog.created()
        tryVerify(function() { return card.infoPopup === null })
        card.createDialog.close()
    }
}
