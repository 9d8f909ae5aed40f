import QtQuick 2.15
import QtTest 1.15
import Quillane.WindowTest 1.0
import "qrc:/qml/asset" as Asset

// The add-ons store page: its gaps squeeze to fit the height before it scrolls, and the store
// picture shows only whole.
WindowTestCase {
    id: testCase
    name: "AddOnsStorePage"
    width: 1500
    height: 900

    Component {
        id: pageComponent
        Asset.AddOnsStoreView {}
    }

    function init() {
        WindowTest.reset()
    }

    function cleanup() {
        WindowTest.reset()
        checkNoWarnings()
    }

    function test_gapsSqueezeToFit_data() {
        return [
            { tag: "tall", width: 882, height: 720 },
            { tag: "window at its smallest", width: 882, height: 560 },
            { tag: "short", width: 882, height: 440 },
            { tag: "very short", width: 882, height: 300 },
            { tag: "narrow", width: 500, height: 560 },
        ]
    }

    function test_gapsSqueezeToFit(data) {
        const page = createTemporaryObject(pageComponent, testCase,
                                           { width: data.width, height: data.height })
        const lead = findNamed(page, "AddOnsStoreView.Lead")
        const note = findNamed(page, "AddOnsStoreView.Note")
        const button = findNamed(page, "AddOnsStoreView.StoreButton")
        const icon = findNamed(page, "AddOnsStoreView.WarningIcon")
        const columnWidth = Math.min(576, data.width - 2 * 60 - 40 - 20)
        compare(lead.width, columnWidth)
        compare(button.width, 356)
        compare(button.height, 64)
        const natural = 82 + lead.height + 54 + note.height + 54 + button.height
        const squeeze = Math.max(0, Math.ceil((natural + 32 - data.height) / 3))
        const top = Math.max(16, 82 - squeeze)
        const spacing = Math.max(16, 54 - squeeze)
        compare(page.squeeze, squeeze)
        compare(lead.mapToItem(page.contentItem, 0, 0).y, top)
        compare(note.mapToItem(page.contentItem, 0, 0).y, top + lead.height + spacing)
        compare(button.mapToItem(page.contentItem, 0, 0).y,
                top + lead.height + spacing + note.height + spacing)
        compare(icon.mapToItem(page.contentItem, 0, 0).y, top + 18)
        compare(icon.mapToItem(page.contentItem, 0, 0).x, 60)
        compare(lead.mapToItem(page.contentItem, 0, 0).x, 120)
        // Only when the gaps cannot shrink further does the page scroll.
        compare(page.contentHeight > page.height, top + lead.height + spacing + note.height
                                                  + spacing + button.height + 32 > data.height)
    }

    function test_pictureShowsOnlyWhole_data() {
        return [
            { tag: "window", width: 882, shown: false },
            { tag: "just too narrow", width: 1135, shown: false },
            { tag: "just wide enough", width: 1136, shown: true },
            { tag: "wide", width: 1400, shown: true },
        ]
    }

    function test_pictureShowsOnlyWhole(data) {
        const page = createTemporaryObject(pageComponent, testCase,
                                           { width: data.width, height: 720 })
        const picture = findNamed(page, "AddOnsStoreView.Picture")
        compare(picture.visible, data.shown)
        if (data.shown) {
            compare(picture.width, 336)
            compare(picture.height, 496)
            verify(picture.x + picture.width <= page.width)
            compare(picture.status, Image.Ready)
        }
    }

    function test_storeButtonOpensTheStore() {
        const page = createTemporaryObject(pageComponent, testCase, { width: 882, height: 720 })
        const button = findNamed(page, "AddOnsStoreView.StoreButton")
        compare(button.Accessible.name, "AddOnsStoreView.StoreButton")
        compare(button.text, "GO TO ADD-ON STORE")
        mouseClick(button)
        compare(WindowTest.openedUrls, ["https://store.example.com/add-ons/"])
    }
}
