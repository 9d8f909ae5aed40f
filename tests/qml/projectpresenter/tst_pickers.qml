import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.ProjectTest 1.0
import Quillane.WindowTest 1.0
import "../window"

// The add-on picker over the real presenter and installed fixture add-ons: what AVAILABLE
// offers, what drops on either column do, and what a card's drag carries. A native drag cannot
// be driven headless; the drops are driven with the Drag attached property of a stand-in card
// that carries what a card's drag carries.
WindowTestCase {
    id: testCase
    name: "PickersPresenter"
    width: 1122
    height: 800

    property var picker: null
    // Installed add-on ids by the names the tests use.
    property var ids: ({})

    // What a dragged card hands the drop: its record and the column it comes from.
    Rectangle {
        id: dragged
        property var record: null
        property bool inUse: false
        width: 40
        height: 40
        z: 1000
        Drag.dragType: Drag.Internal
        Drag.source: dragged
        Drag.hotSpot.x: 20
        Drag.hotSpot.y: 20
    }

    SignalSpy {
        id: acceptedSpy
        signalName: "accepted"
    }

    SignalSpy {
        id: manageSpy
    }

    function open(kind, selected, sdkVersion) {
        const component = Qt.createComponent("qrc:/qml/project/" + kind + "Dialog.qml")
        compare(component.status, Component.Ready, component.errorString())
        const properties = { sdkVersion: sdkVersion }
        properties[kind === "Addon" ? "selectedAddons" : "selectedAssets"] = selected
        testCase.picker = component.createObject(testCase, properties)
        verify(testCase.picker)
        acceptedSpy.target = testCase.picker
        acceptedSpy.clear()
        manageSpy.target = testCase.picker
        manageSpy.signalName = kind === "Addon" ? "manageInstalledAddonsClicked"
                                                : "manageInstalledAssetsClicked"
        manageSpy.clear()
        testCase.picker.open()
        tryVerify(function() { return testCase.picker.opened })
        return testCase.picker
    }

    function record(kind, name) {
        return Quil.Project.findAddon(testCase.ids[name])
    }

    function namesOf(ids) {
        return ids.map(function(id) {
            return Object.keys(testCase.ids).filter(function(n) { return testCase.ids[n] === id })[0]
        })
    }

    function named(name) {
        const item = findNamed(testCase.picker.contentItem, name)
        verify(item, "no " + name)
        return item
    }

    function cardIds(kind, column) {
        const ids = []
        const list = findList(named(kind + "Dialog." + column))
        for (let row = 0; row < list.count; ++row) {
            const index = list.model.index(row, 0)
            ids.push(String(list.model.data(index, 257)))
        }
        return namesOf(ids)
    }

    function findList(item) {
        if (item.hasOwnProperty("currentIndex") && item.hasOwnProperty("model"))
            return item
        const kids = item.children || []
        for (let i = 0; i < kids.length; ++i) {
            const found = findList(kids[i])
            if (found)
                return found
        }
        return null
    }

    // Moves the stand-in card over the column's drop area and lets go.
    function dropOn(kind, column, record, fromInUse) {
        const area = named(kind + "Dialog." + column + ".DropArea")
        dragged.record = record
        dragged.inUse = fromInUse
        dragged.Drag.keys = [kind === "Addon" ? "text/quil.addon.id" : "text/quil.asset.id"]
        const centre = area.mapToItem(testCase, area.width / 2, area.height / 2)
        dragged.x = 0
        dragged.y = 0
        dragged.Drag.active = true
        dragged.x = centre.x - 20
        dragged.y = centre.y - 20
        tryVerify(function() { return area.containsDrag })
        // As text: a colour read from a property follows the property.
        const colour = String(named(kind + "Dialog." + column + ".Area").color)
        dragged.Drag.drop()
        dragged.Drag.active = false
        return colour
    }

    function init() {
        ProjectBed.reset()
        const ids = {}
        ids.roads = ProjectBed.addAddon({ name: "roads", title: "Roads <b>", version: "1.0",
            description: "Lanes. <a href=\"https://example.com/roads\">More</a><script>x</script>",
            dependencies: ["2.19"] })
        ids.trees = ProjectBed.addAddon({ name: "trees", title: "Trees", version: "2.0",
                                          dependencies: ["2.20"] })
        ids.water = ProjectBed.addAddon({ name: "water", title: "Water", version: "3.0",
                                          dependencies: [] })
        for (const name in ids)
            verify(ids[name].length > 0, name)
        testCase.ids = ids
        compare(Quil.Project.addonModel.rowCount(), 3)
    }

    function cleanup() {
        if (testCase.picker) {
            testCase.picker.destroy()
            testCase.picker = null
        }
        dragged.Drag.active = false
        wait(0)
        ProjectBed.reset()
        checkNoWarnings()
    }

    function test_offered_data() {
        return [
            { tag: "add-ons, no SDK: all", kind: "Addon", version: "", selected: [],
              available: ["roads", "trees", "water"] },
            { tag: "add-ons of 2.19", kind: "Addon", version: "2.19", selected: [],
              available: ["roads", "water"] },
            { tag: "add-ons of a 2.19 build", kind: "Addon", version: "2.19_3", selected: [],
              available: ["roads", "water"] },
            { tag: "add-on in use is not offered", kind: "Addon", version: "", selected: ["water"],
              available: ["roads", "trees"] },
            { tag: "add-ons of 2.20 in use", kind: "Addon", version: "2.20", selected: ["trees"],
              available: ["water"] },
        ]
    }

    function test_offered(data) {
        const records = data.selected.map(function(id) { return record(data.kind, id) })
        open(data.kind, records, data.version)
        compare(cardIds(data.kind, "Available"), data.available)
        compare(cardIds(data.kind, "InUse"), data.selected)
    }

    function test_drops_data() {
        return [
            { tag: "add-on to IN USE", kind: "Addon", column: "InUse", fromInUse: false,
              inUse: ["water", "roads"], available: ["trees"] },
            { tag: "add-on back to AVAILABLE", kind: "Addon", column: "Available",
              fromInUse: true, inUse: [], available: ["roads", "trees", "water"] },
            { tag: "add-on onto its own column", kind: "Addon", column: "InUse", fromInUse: true,
              inUse: ["water"], available: ["roads", "trees"] },
        ]
    }

    function test_drops(data) {
        const water = record(data.kind, "water")
        const roads = record(data.kind, "roads")
        open(data.kind, [water], "")
        compare(named(data.kind + "Dialog.InUse.Area").color, "#d7d9dd")
        const colour = dropOn(data.kind, data.column, data.fromInUse ? water : roads,
                              data.fromInUse)
        compare(colour, "#cadeba")
        tryCompare(named(data.kind + "Dialog.InUse.Area"), "color", "#d7d9dd")
        compare(cardIds(data.kind, "InUse"), data.inUse)
        compare(cardIds(data.kind, "Available"), data.available)
        // Only ADD hands the list to the form.
        compare(acceptedSpy.count, 0)
        mouseClick(named(data.kind + "Dialog.AddButton"))
        compare(acceptedSpy.count, 1)
        compare(namesOf(acceptedSpy.signalArguments[0][0].map(function(r) { return String(r.id) })),
                data.inUse)
        tryVerify(function() { return !testCase.picker.visible })
    }

    function test_cardDrag_data() {
        return [
            { tag: "add-on", kind: "Addon", key: "text/quil.addon.id" },
        ]
    }

    function test_cardDrag(data) {
        open(data.kind, [], "")
        const card = named(data.kind + "Dialog.Card")
        verify(card.Drag.keys.indexOf(data.key) >= 0)
        compare(card.Drag.mimeData[data.key], card.packageId)
        compare(card.Drag.source, card)
        compare(card.record.id, card.packageId)
        // Titles show as written; descriptions keep their safe links only.
        const texts = findTexts(card)
        verify(texts.indexOf("Roads <b>") >= 0, texts.join(" | "))
        const description = texts.filter(function(t) { return t.indexOf("Lanes.") === 0 })[0]
        verify(description.indexOf("<a href=\"https://example.com/roads\">More</a>") > 0)
        verify(description.indexOf("<script>") < 0)
    }

    function findTexts(item) {
        let found = item.text !== undefined && typeof item.text === "string" ? [item.text] : []
        const kids = item.children || []
        for (let i = 0; i < kids.length; ++i)
            found = found.concat(findTexts(kids[i]))
        return found
    }

    function test_manage_data() {
        return [ { tag: "add-ons", kind: "Addon" } ]
    }

    function test_manage(data) {
        open(data.kind, [], "")
        // A press outside leaves it open; Escape closes it.
        mouseClick(testCase, 2, 2)
        verify(testCase.picker.opened)
        mouseClick(named(data.kind + "Dialog.ManageButton"))
        compare(manageSpy.count, 1)
        compare(acceptedSpy.count, 0)
        tryVerify(function() { return !testCase.picker.visible })
    }
}
