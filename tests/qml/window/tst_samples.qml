import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.WindowTest 1.0
import "qrc:/qml/sample" as Sample
import "qrc:/qml/navmenu" as NavMenu

// The samples hub and a category over the real sample presenter and fixture SDKs whose programs
// are stand-ins: cards, opening a category, and the sample buttons.
WindowTestCase {
    id: testCase
    name: "Samples"
    width: 1200
    height: 900

    property string sdkId

    Component {
        id: hubComponent
        Sample.SampleView {
            width: 882
            height: 720
        }
    }

    Component {
        id: categoryComponent
        Sample.SampleCategoryView {
            width: 882
            height: 720
        }
    }

    SignalSpy {
        id: activated
        signalName: "elementActivated"
    }

    function initTestCase() {
        testCase.sdkId = SampleTest.addSdk("quick", true)
        verify(testCase.sdkId.length > 0)
    }

    function init() {
        WindowTest.reset()
        SampleTest.select(testCase.sdkId)
    }

    function cleanup() {
        SampleTest.reset()
        WindowTest.reset()
        activated.clear()
        checkNoWarnings()
    }

    function test_hubCards_data() {
        return [
            { tag: "demos", key: "Demos", name: "DEMOS",
              text: "See the power of CORVANE in various demos showcasing different technology features.",
              entry: NavMenu.NavigationMenu.Demos },
            { tag: "script", key: "Script", name: "SCRIPT",
              text: "500+ samples in CorvaneScript covering virtually every feature in the engine",
              entry: NavMenu.NavigationMenu.SamplesCvn },
            { tag: "cpp", key: "CppApi", name: "C++ API", text: "C++ API usage examples.",
              entry: NavMenu.NavigationMenu.SamplesCpp },
            { tag: "cs", key: "CsApi", name: "C# API", text: "C# API usage examples.",
              entry: NavMenu.NavigationMenu.SamplesCs },
            { tag: "third party", key: "ThirdParty", name: "3RD PARTY",
              text: "Integration samples illustrating how to get CORVANE to work with various third-party platforms and systems.",
              entry: NavMenu.NavigationMenu.SamplesThird },
        ]
    }

    function test_hubCards(data) {
        const hub = createTemporaryObject(hubComponent, testCase)
        activated.target = hub
        compare(hub.count, 5)
        tryVerify(function() { return findNamed(hub, "SampleView." + data.key) !== null })
        const card = findNamed(hub, "SampleView." + data.key)
        compare(card.width, 208)
        compare(card.height, 336)
        compare(findNamed(card, "SampleView.Name").text, data.name)
        compare(findNamed(card, "SampleView.Caption").text, data.text)
        compare(findNamed(card, "SampleView.Icon").status, Image.Ready)
        mouseClick(card)
        compare(activated.count, 1)
        compare(activated.signalArguments[0][0], data.entry)
    }

    function openCategory(view, name) {
        tryVerify(function() { return findNamed(view, "CategoryListElement." + name) !== null })
        const element = findNamed(view, "CategoryListElement." + name)
        testCase.settle(element)
        mouseClick(findNamed(element, "CategoryListElement." + name + ".Card"))
        return element
    }

    // Categories open and close by their card; an open one lists its samples below it.
    function test_categoryOpensAndCloses() {
        const view = createTemporaryObject(categoryComponent, testCase,
                                           { model: Quil.Sample.cvnModel })
        compare(view.count, 4)
        const element = testCase.openCategory(view, "basics")
        const samples = findNamed(element, "CategoryListElement.basics.Samples")
        verify(samples.visible)
        compare(Quil.Sample.cvnModel.data(Quil.Sample.cvnModel.index(0, 0), 269), true)
        compare(findNamed(element, "CategoryListElement.Expand").rotation, 180)
        compare(findNamed(element, "CategoryListElement.Title").text, "BASICS")
        const hello = findNamed(samples, "SampleListElement.hello")
        verify(hello !== null)
        compare(findNamed(hello, "SampleListElement.Title").text, "Hello")
        compare(findNamed(hello, "SampleListElement.Description").text, "Prints a greeting")
        verify(hello.height >= 80)

        const other = testCase.openCategory(view, "script1")
        compare(findNamed(other, "CategoryListElement.script1.Samples").children.length, 4)
        mouseClick(findNamed(element, "CategoryListElement.basics.Card"))
        verify(!samples.visible)
        compare(findNamed(element, "CategoryListElement.Expand").rotation, 0)
        verify(findNamed(other, "CategoryListElement.script1.Samples").visible)
    }

    // Titles are shown as they are; descriptions go through the sanitizer.
    function test_textsOfASample() {
        const view = createTemporaryObject(categoryComponent, testCase,
                                           { model: Quil.Sample.cvnModel })
        const element = testCase.openCategory(view, "script0")
        const plain = findNamed(element, "SampleListElement.script0_0")
        compare(findNamed(plain, "SampleListElement.Description").text,
                WindowTest.sanitizeRichText("Short <b>one</b>"))
        const marked = findNamed(element, "SampleListElement.script0_2")
        const description = findNamed(marked, "SampleListElement.Description").text
        verify(description.indexOf("<script") < 0, description)
        verify(description.indexOf("<b>scene</b>") >= 0, description)
        // A card is as tall as its description needs, and at least 80; with the actions on a
        // line of their own, that line comes on top.
        const markedText = findNamed(marked, "SampleListElement.Description")
        const actionsLine = marked.actionsBelow
                ? findNamed(marked, "SampleListElement.Buttons").height + 8 : 0
        compare(marked.height, Math.max(marked.actionsBelow ? 48 : 80, markedText.height + 10)
                               + actionsLine)
        compare(plain.height, 80 + (plain.actionsBelow ? 8 : 0))
        // A long title shows whole on more lines, and its row grows with it.
        const longTitle = findNamed(element, "SampleListElement.script0_1")
        const titleText = findNamed(longTitle, "SampleListElement.Title")
        verify(titleText.lineCount > 3, "the long title takes " + titleText.lineCount + " lines")
        verify(!titleText.truncated, "the long title is cut")
        verify(longTitle.height >= titleText.height + 16, "the row is lower than its title")
    }

    // The action buttons show their labels whole: beside the texts in a wide row, on a line of
    // their own under them where the description would be left too narrow.
    function test_actionsWholeBesideOrBelow_data() {
        return [
            { tag: "wide row: beside", width: 1600, below: false },
            { tag: "narrow row: below", width: 882, below: true },
        ]
    }

    function test_actionsWholeBesideOrBelow(data) {
        const view = createTemporaryObject(categoryComponent, testCase,
                                           { model: Quil.Sample.cvnModel, width: data.width })
        const element = testCase.openCategory(view, "script0")
        const row = findNamed(element, "SampleListElement.script0_2")
        compare(row.actionsBelow, data.below)
        const buttons = findNamed(row, "SampleListElement.Buttons")
        const description = findNamed(row, "SampleListElement.Description")
        for (const action of ["OpenFolder", "Run", "Edit"]) {
            const button = findNamed(row, "SampleListElement.script0_2." + action)
            verify(button.width >= button.contentImplicitWidth, action + " is narrower than its label")
        }
        const descriptionBox = description.mapToItem(row, 0, 0, description.width,
                                                      description.height)
        const buttonsBox = buttons.mapToItem(row, 0, 0, buttons.width, buttons.height)
        if (data.below)
            verify(buttonsBox.y >= descriptionBox.y + descriptionBox.height,
                   "the actions are not under the description")
        else
            verify(descriptionBox.x + descriptionBox.width <= buttonsBox.x,
                   "the description runs under the actions")
        verify(buttonsBox.y + buttonsBox.height <= row.height, "the actions leave the row")
        verify(description.width >= 320, "the description is " + description.width + " wide")
    }

    // Whether the sample's actions show: hidden, they keep their place for Tab.
    function actionsShown(element) {
        return findNamed(element, "SampleListElement.Buttons").opacity === 1
    }

    function ringShown(item) {
        const ring = findNamed(item, "FocusRing")
        return ring !== null && ring.visible
    }

    function hoverButtons(element, name) {
        testCase.settle(element)
        // Two moves: a pointer already resting on the spot (a row made under it by an earlier
        // case) moves nowhere and no hover would begin.
        mouseMove(element, 20, 20)
        mouseMove(element, 21, 21)
        tryVerify(function() { return testCase.actionsShown(element) })
        return {
            open: findNamed(element, "SampleListElement." + name + ".OpenFolder"),
            run: findNamed(element, "SampleListElement." + name + ".Run"),
            edit: findNamed(element, "SampleListElement." + name + ".Edit"),
        }
    }

    // The buttons show wherever the mouse is over the sample, its rich-text description
    // included, and go once it leaves.
    function test_hoverAnywhereShowsButtons_data() {
        return [
            { tag: "title", part: "SampleListElement.Title" },
            { tag: "description", part: "SampleListElement.Description" },
            { tag: "blank", part: "" },
        ]
    }

    function test_hoverAnywhereShowsButtons(data) {
        const view = createTemporaryObject(categoryComponent, testCase,
                                           { model: Quil.Sample.cvnModel })
        const element = testCase.openCategory(view, "basics")
        const hello = findNamed(element, "SampleListElement.hello")
        mouseMove(view, view.width - 2, view.height - 2)
        verify(!testCase.actionsShown(hello))
        if (data.part.length > 0) {
            const part = findNamed(hello, data.part)
            mouseMove(part, part.width / 2, part.height / 2)
        } else {
            // Between the description and the buttons' place.
            mouseMove(hello, hello.width - 120, 4)
        }
        tryVerify(function() { return testCase.actionsShown(hello) })
        verify(hello.hovered)
        // Onto the buttons themselves: still shown.
        const run = findNamed(hello, "SampleListElement.hello.Run")
        mouseMove(run, run.width / 2, run.height / 2)
        verify(testCase.actionsShown(hello))
        mouseMove(view, view.width - 2, view.height - 2)
        tryVerify(function() { return !testCase.actionsShown(hello) })
    }

    // Script sample: runs in the SDK's main program, edits in its editor; its folder is the
    // script's.
    function test_scriptSampleButtons() {
        const view = createTemporaryObject(categoryComponent, testCase,
                                           { model: Quil.Sample.cvnModel })
        const element = testCase.openCategory(view, "basics")
        const hello = findNamed(element, "SampleListElement.hello")
        verify(!testCase.actionsShown(hello))
        const buttons = testCase.hoverButtons(hello, "hello")
        compare(buttons.edit.text, "Edit Content")
        compare(buttons.run.width, 90)
        verify(buttons.run.enabled)
        verify(buttons.edit.enabled)

        let record = SampleTest.nextRecord()
        mouseClick(buttons.run)
        tryVerify(function() { return SampleTest.record(record).length > 0 }, 20000)
        compare(SampleTest.record(record)[0], "main_x64")

        record = SampleTest.nextRecord()
        mouseClick(buttons.edit)
        tryVerify(function() { return SampleTest.record(record).length > 0 }, 20000)
        compare(SampleTest.record(record)[0], "Editor_x64")

        mouseClick(buttons.open)
        compare(WindowTest.openedUrls.length, 1)
        verify(WindowTest.openedUrls[0].endsWith("/sample-sdks/quick/data/samples/basics"),
               WindowTest.openedUrls[0])

        mouseMove(view, view.width - 2, view.height - 2)
        tryVerify(function() { return !testCase.actionsShown(hello) })
    }

    // C++ sample: Edit in IDE opens its project file; Run starts its own program. A sample
    // without program or project file has both disabled.
    function test_cppSampleButtons() {
        const view = createTemporaryObject(categoryComponent, testCase,
                                           { model: Quil.Sample.cppModel })
        const element = testCase.openCategory(view, "api")
        const sample = findNamed(element, "SampleListElement.hello_api")
        const buttons = testCase.hoverButtons(sample, "hello_api")
        compare(buttons.edit.text, "Edit in IDE")
        verify(buttons.run.enabled)
        verify(buttons.edit.enabled)
        mouseClick(buttons.edit)
        compare(WindowTest.openedUrls.length, 1)
        verify(WindowTest.openedUrls[0].endsWith("/source/samples/api/hello_api/CMakeLists.txt"),
               WindowTest.openedUrls[0])
        const record = SampleTest.nextRecord()
        mouseClick(buttons.run)
        tryVerify(function() { return SampleTest.record(record).length > 0 }, 20000)
        compare(SampleTest.record(record)[0], "hello_api")

        const more = testCase.openCategory(view, "cpp0")
        const bare = findNamed(more, "SampleListElement.cpp0_0")
        const bareButtons = testCase.hoverButtons(bare, "cpp0_0")
        verify(!bareButtons.run.enabled)
        verify(!bareButtons.edit.enabled)
        verify(bareButtons.open.enabled)
    }

    // Another SDK, or none, rebuilds the open view's categories.
    function test_selectionRebuildsTheView() {
        const view = createTemporaryObject(categoryComponent, testCase,
                                           { model: Quil.Sample.csModel })
        compare(view.count, 3)
        SampleTest.select("")
        compare(view.count, 0)
        verify(Quil.Sample.csModel.empty)
        SampleTest.select(testCase.sdkId)
        compare(view.count, 3)
    }

    // By keyboard alone: Tab reaches a category's card, Return opens it, Tab goes on to its
    // sample's actions (which show while they have the focus) and Return runs the sample;
    // Shift+Tab goes back the same way, and the arrow keys go from card to card.
    function test_keyboard() {
        mouseMove(testCase, testCase.width - 2, testCase.height - 2)
        const view = createTemporaryObject(categoryComponent, testCase,
                                           { model: Quil.Sample.cvnModel })
        tryVerify(function() { return findNamed(view, "CategoryListElement.basics.Card") !== null })
        const card = findNamed(view, "CategoryListElement.basics.Card")
        testCase.settle(card)
        view.forceActiveFocus()
        for (let i = 0; i < 10 && !card.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(card.activeFocus, "Tab did not reach the first category")
        verify(testCase.ringShown(card), "the category's card shows no focus ring")

        keyClick(Qt.Key_Return)
        const element = findNamed(view, "CategoryListElement.basics")
        verify(element.open, "Return did not open the category")
        const hello = findNamed(element, "SampleListElement.hello")
        verify(!testCase.actionsShown(hello))
        const open = findNamed(hello, "SampleListElement.hello.OpenFolder")
        const run = findNamed(hello, "SampleListElement.hello.Run")
        keyClick(Qt.Key_Tab)
        verify(open.activeFocus, "Tab did not go on to the sample's Open Folder")
        verify(testCase.actionsShown(hello), "the focused sample hides its actions")
        verify(testCase.ringShown(open), "Open Folder shows no focus ring")
        keyClick(Qt.Key_Tab)
        verify(run.activeFocus, "Tab did not go on to the sample's Run")
        verify(testCase.ringShown(run), "Run shows no focus ring")
        const record = SampleTest.nextRecord()
        keyClick(Qt.Key_Return)
        tryVerify(function() { return SampleTest.record(record).length > 0 }, 20000)
        compare(SampleTest.record(record)[0], "main_x64")
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        verify(open.activeFocus, "Shift+Tab did not go back to Open Folder")
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        verify(card.activeFocus, "Shift+Tab did not go back to the category's card")
        verify(!testCase.actionsShown(hello), "the actions stay shown without the focus")

        keyClick(Qt.Key_Down)
        const second = view.itemAtIndex(1)
        const next = findNamed(second, "CategoryListElement." + second.model.name + ".Card")
        verify(next.activeFocus, "Down did not reach the next category")
        verify(testCase.ringShown(next), "the next category shows no focus ring")
        keyClick(Qt.Key_Up)
        verify(card.activeFocus, "Up did not go back to the first category")
        keyClick(Qt.Key_Space)
        verify(!element.open, "Space did not close the category")
    }
}
