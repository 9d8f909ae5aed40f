import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.TemplateTest 1.0
import "qrc:/qml/template" as Template

// The Templates page over the real presenter: categories, cards, the empty card and the models
// the page must keep alive.
TemplateTestCase {
    id: testCase
    name: "TemplateView"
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
    }

    function cleanup() {
        // Back to a signed-in session with the catalogue.
        TemplateTest.signOut()
        verify(TemplateTest.signIn())
        checkNoWarnings()
    }

    function categoryTitles(view) {
        const list = findNamed(view, "TemplateView.Categories")
        const titles = []
        for (let i = 0; i < list.count; ++i) {
            list.currentIndex = i
            titles.push(list.currentItem.name)
        }
        return titles
    }

    function test_categories_in_order_with_their_cards() {
        const view = createTemporaryObject(page, testCase)
        const list = findNamed(view, "TemplateView.Categories")
        tryCompare(list, "count", 3)
        verify(list.visible)
        verify(!findNamed(view, "TemplateEmptyCard").visible)
        compare(categoryTitles(view), ["Base", "Vr", "Aviation"])
        for (const name of ["empty_cpp", "vr", "aviation_uav"])
            tryVerify(function() { return findNamed(view, "TemplateCard." + name) !== null },
                      5000, name)
    }

    // Service texts other than the description are plain text: markup shows as written.
    function test_card_texts() {
        const view = createTemporaryObject(page, testCase)
        tryVerify(function() { return findNamed(view, "TemplateCard.empty_cpp") !== null })
        const card = findNamed(view, "TemplateCard.empty_cpp")
        const title = findNamed(card, "TemplateCard.Title")
        compare(title.text, "Empty <b>C++</b>")
        compare(title.textFormat, Text.PlainText)
        const sdk = findNamed(card, "TemplateCard.SdkVersions")
        verify(sdk.text.indexOf("2.20.0") > 0, sdk.text)
        verify(sdk.text.indexOf("SDK version: ") === 0, sdk.text)
        // The host's APIs only: GNU make here, the CMake project too.
        const api = findNamed(card, "TemplateCard.Api")
        verify(api.text.length > 0)
        compare(api.textFormat, Text.PlainText)
        compare(findNamed(card, "TemplateCard.empty_cpp.CreateProjectButton").text,
                "Create project")
    }

    // A later page brings an SDK version: the card's line follows.
    function test_sdk_line_follows_loaded_pages() {
        const view = createTemporaryObject(page, testCase)
        tryVerify(function() { return findNamed(view, "TemplateCard.vr") !== null })
        const line = findNamed(findNamed(view, "TemplateCard.vr"), "TemplateCard.SdkVersions")
        verify(line.text.indexOf("2.22.0.2") < 0, line.text)
        loadAllVersions("vr")
        tryVerify(function() { return line.text.indexOf("2.22.0.2") > 0 }, 5000, line.text)
    }

    // Nothing installed and no catalogue: the empty card; a template added shows the list at
    // once, and the card comes back when it goes.
    function test_empty_card_follows_the_category_count() {
        TemplateTest.signOut()
        verify(TemplateTest.signIn(true))
        const view = createTemporaryObject(page, testCase)
        const card = findNamed(view, "TemplateEmptyCard")
        const list = findNamed(view, "TemplateView.Categories")
        verify(card.visible)
        verify(!list.visible)
        compare(findNamed(card, "TemplateEmptyCard.Title").text, "NO TEMPLATES")

        const folder = TemplateTest.makeTemplateFolder("custom_tpl", "2.20.0.0_1",
                                                       { "topic": "tools", "title": "Custom",
                                                         "cardImage": "card.png" })
        Quil.Template.import(folder)
        tryVerify(function() { return list.visible })
        verify(!card.visible)
        compare(categoryTitles(view), ["Tools"])

        TemplateTest.reset()
        tryVerify(function() { return card.visible })
        verify(!list.visible)
    }

    // Models the page holds survive the collector: the lists keep their rows.
    function test_models_survive_garbage_collection() {
        const view = createTemporaryObject(page, testCase)
        const list = findNamed(view, "TemplateView.Categories")
        // Every category made, the ones below the fold too.
        list.cacheBuffer = 10000
        tryCompare(list, "count", 3)
        tryVerify(function() { return findNamed(view, "TemplateCard.aviation_uav") !== null })
        for (let i = 0; i < 3; ++i) {
            gc()
            wait(0)
        }
        compare(list.count, 3)
        compare(view.categoryModel.rowCount(), 3)
        const grid = findNamed(findNamed(view, "TemplateCategory.Vr"), "TemplateCategory.Grid")
        verify(grid)
        compare(grid.count, 1)
        for (const name of ["empty_cpp", "vr", "aviation_uav"])
            verify(findNamed(view, "TemplateCard." + name) !== null, name)
    }
}
