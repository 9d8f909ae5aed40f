import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.WindowTest 1.0
import "../window"
import "qrc:/qml/samples_pack" as SamplesPack

// The page of one samples pack over the presenter's stand-in: what it reads and when, its
// buttons by the pack's state, following the default SDK, and the categories of samples.
WindowTestCase {
    id: testCase
    name: "SamplesPackPage"
    width: 1200
    height: 900

    readonly property var sdkRows: [
        { id: "sdk_a", name: "Corvane 2 Brenna", version: "2.20.0", editionId: "brenna-bin" },
        { id: "sdk_b", name: "Corvane 2 Velmor", version: "2.20.0", editionId: "velmor-bin" },
        { id: "sdk_c", name: "Corvane 2 Ostra", version: "2.19.0", editionId: "ostra-bin" }
    ]

    Component {
        id: pageComponent
        SamplesPack.SamplesPackView {
            width: 882
            height: 720
        }
    }

    SignalSpy {
        id: failed
        signalName: "viewLoadFailed"
    }

    function init() {
        WindowTest.reset()
        Quil.SamplesPack.reset()
        Quil.Sdk.reset()
        Quil.Quillane.reset()
        Quil.Sdk.useSdks(testCase.sdkRows, 0)
    }

    function cleanup() {
        Quil.SamplesPack.reset()
        Quil.Sdk.reset()
        Quil.Quillane.reset()
        failed.clear()
        checkNoWarnings()
    }

    function samples(prefix, count) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push({ id: prefix + "_" + i, name: "Sample " + prefix + " " + i,
                        desc: "About <b>" + prefix + "</b><script>x()</script>",
                        defaultWorld: prefix + "_" + i + ".world",
                        contentRelativePath: "data/vehicles/" + prefix + "/" + prefix + "_" + i,
                        runArgs: "-run " + i, editArgs: "-edit " + i, hasSources: i === 0,
                        tags: ["a", "b"] })
        return list
    }

    function categories(count) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push({ id: "cat" + i, name: "Category " + i, samples: samples("cat" + i, 3) })
        return list
    }

    function openPage(internalId) {
        const page = createTemporaryObject(pageComponent, testCase, { internalId: internalId })
        failed.target = page
        return page
    }

    function button(page, name) {
        return findNamed(findNamed(page, "Header"), name)
    }

    function category(page, name) {
        return findNamed(findNamed(page, "Categories"), "SamplesPackView.Category." + name)
    }

    function test_readsThePackAndMarksItOpened() {
        const other = Quil.SamplesPack.addPack("sdk_a", "terrain", { available: true })
        const id = Quil.SamplesPack.addPack("sdk_a", "vehicles", {
            version: "2.20.0", available: true, categories: categories(2),
            githubUrl: "https://code.example.com/vehicles"
        })
        const page = openPage(id)
        compare(page.internalId, id)
        compare(page.resourceId, String(Quil.SamplesPack.getResourceId(id)))
        compare(page.name, "vehicles")
        compare(page.version, "2.20.0")
        compare(page.githubUrl, "https://code.example.com/vehicles")
        compare(page.categories, Quil.SamplesPack.getCategories(id))
        verify(Quil.SamplesPack.calls.indexOf("samplesPackOpened " + id) >= 0)

        // Another pack on the same page: marked opened first, then read.
        page.internalId = other
        compare(Quil.SamplesPack.calls[Quil.SamplesPack.calls.length - 1],
                "samplesPackOpened " + other)
        compare(page.name, "terrain")
        const model = Quil.SamplesPack.model
        compare(model.data(model.index(0, 0), 274), true)
        compare(model.data(model.index(1, 0), 274), false)
    }

    function test_buttonsByState_data() {
        return [
            { tag: "on offer", available: true, project: "",
              install: true, installEnabled: true, project_: false, reinstall: false },
            { tag: "neither", available: false, project: "",
              install: true, installEnabled: false, project_: false, reinstall: false },
            { tag: "installed and on offer", available: true, project: "p1",
              install: false, installEnabled: true, project_: true, reinstall: true,
              reinstallEnabled: true },
            { tag: "installed, no longer on offer", available: false, project: "p1",
              install: false, installEnabled: false, project_: true, reinstall: true,
              reinstallEnabled: false },
        ]
    }

    function test_buttonsByState(data) {
        const id = Quil.SamplesPack.addPack("sdk_a", "vehicles", {
            available: data.available, projectId: data.project
        })
        const page = openPage(id)
        compare(button(page, "Install").visible, data.install)
        compare(button(page, "Install").enabled, data.installEnabled)
        compare(button(page, "SamplesDemo").visible, data.project_)
        compare(button(page, "Reinstall").visible, data.reinstall)
        if (data.reinstall)
            compare(button(page, "Reinstall").enabled, data.reinstallEnabled)
        compare(button(page, "Install").width, 284)
        compare(button(page, "SamplesDemo").width, 160)
        if (data.project_) {
            mouseClick(button(page, "SamplesDemo"))
            compare(Quil.SamplesPack.calls[Quil.SamplesPack.calls.length - 1], "showProject " + id)
        }
    }

    // Every change of the presenter's data is read again: an install that ends switches the
    // buttons and the samples' actions.
    function test_followsThePresenter() {
        const id = Quil.SamplesPack.addPack("sdk_a", "vehicles", { categories: categories(1) })
        const page = openPage(id)
        verify(!button(page, "Install").enabled)
        Quil.SamplesPack.setAvailableForDownload(page.resourceId)
        verify(button(page, "Install").enabled)
        Quil.SamplesPack.setProjectId(id, "p1")
        verify(!button(page, "Install").visible)
        verify(button(page, "SamplesDemo").visible)
        verify(button(page, "Reinstall").visible)
        verify(page.isInstalled)
        Quil.SamplesPack.setProjectId(id, "")
        verify(button(page, "Install").visible)
    }

    // The same pack of the new default SDK, or back to the Samples page.
    function test_defaultSdkSwitch() {
        const a = Quil.SamplesPack.addPack("sdk_a", "vehicles", { available: true })
        const b = Quil.SamplesPack.addPack("sdk_b", "vehicles", { available: true })
        Quil.SamplesPack.addPack("sdk_c", "terrain", { available: true })
        const page = openPage(a)
        Quil.Sdk.useSdks(testCase.sdkRows, 1)
        compare(page.internalId, b)
        compare(failed.count, 0)
        verify(Quil.SamplesPack.calls.indexOf("samplesPackOpened " + b) >= 0)
        Quil.Sdk.useSdks(testCase.sdkRows, 2)
        compare(failed.count, 1)
        compare(page.internalId, b)
    }

    function test_viewSources_data() {
        return [
            { tag: "https", address: "https://code.example.com/vehicles", shown: true },
            { tag: "http", address: "http://code.example.com/vehicles", shown: true },
            { tag: "local path", address: "/home/user/vehicles", shown: false },
            { tag: "file address", address: "file:///etc/passwd", shown: false },
            { tag: "other scheme", address: "ssh://code.example.com/vehicles", shown: false },
            { tag: "none", address: "", shown: false },
        ]
    }

    // Only a web address goes to the desktop's handler.
    function test_viewSources(data) {
        const id = Quil.SamplesPack.addPack("sdk_a", "vehicles", {
            available: true, githubUrl: data.address
        })
        const page = openPage(id)
        const sources = button(page, "ViewSources")
        compare(sources.visible, data.shown)
        compare(sources.width, 216)
        if (!data.shown) {
            compare(page.githubUrl, "")
            return
        }
        mouseClick(sources)
        compare(WindowTest.openedUrls, [data.address])
    }

    // A category opens by its card and stays open while the list scrolls it away and back.
    function test_expandedCategoryKeptWhileScrolling() {
        const id = Quil.SamplesPack.addPack("sdk_a", "vehicles", {
            available: true, projectId: "p1", categories: categories(12)
        })
        const page = openPage(id)
        const list = findNamed(page, "Categories")
        list.cacheBuffer = 0
        const first = category(page, "Category 0")
        verify(!first.checked)
        compare(findNamed(first, "Category.Name").text, "CATEGORY 0")
        mouseClick(findNamed(first, "SamplesPackView.Category.Category 0.Card"))
        verify(first.checked)
        compare(findNamed(first, "Category.Indicator").rotation, 180)
        const samplesList = findNamed(first, "SamplesPackView.Category.Category 0.Samples")
        verify(samplesList.visible)
        compare(samplesList.count, 3)

        waitForRendering(list)
        list.positionViewAtEnd()
        tryVerify(function() { return category(page, "Category 0") === null },
                  5000, "the first category is made anew")
        verify(!category(page, "Category 11").checked)
        list.positionViewAtBeginning()
        tryVerify(function() { return category(page, "Category 0") !== null })
        verify(category(page, "Category 0").checked)
        verify(!category(page, "Category 1").checked)
    }

    function hoverSample(page, categoryName, sampleName) {
        const open = category(page, categoryName)
        if (!open.checked)
            mouseClick(findNamed(open, "SamplesPackView.Category." + categoryName + ".Card"))
        let sample = null
        tryVerify(function() {
            const list = findNamed(open, "SamplesPackView.Category." + categoryName + ".Samples")
            for (let i = 0; list && i < list.contentItem.children.length; ++i) {
                const item = list.contentItem.children[i]
                if (item.objectName === "Sample" && item.name === sampleName)
                    sample = item
            }
            return sample !== null
        })
        // Hovered where it is drawn: the open list moves its rows when it lays them out.
        waitForRendering(open)
        mouseMove(sample, 10, 10)
        tryVerify(function() { return sample.hovered })
        // The footer's buttons take their places when the window is drawn.
        waitForRendering(sample)
        return sample
    }

    // The actions of a sample of an installed pack carry the page's pack and the sample's
    // values; descriptions are sanitised, names plain.
    function test_sampleActions() {
        const id = Quil.SamplesPack.addPack("sdk_a", "vehicles", {
            available: true, projectId: "p1", categories: categories(1)
        })
        const page = openPage(id)
        const sample = hoverSample(page, "Category 0", "Sample cat0 0")
        compare(findNamed(sample, "Sample.Desc").text,
                WindowTest.sanitizeRichText("About <b>cat0</b><script>x()</script>"))
        compare(findNamed(sample, "Sample.Name").textFormat, Text.PlainText)
        verify(findNamed(sample, "Sample.Actions").visible)
        verify(!findNamed(sample, "Sample.NotInstalled").visible)
        verify(findNamed(sample, "Sample.OpenSource").visible)
        mouseClick(findNamed(sample, "Sample.Run"))
        mouseClick(findNamed(sample, "Sample.Edit"))
        mouseClick(findNamed(sample, "Sample.OpenFolder"))
        mouseClick(findNamed(sample, "Sample.OpenSource"))
        const calls = Quil.SamplesPack.calls.filter(function(c) {
            return c.indexOf("samplesPackOpened") !== 0
        })
        compare(calls, [
            "run " + id + " cat0_0.world -run 0",
            "edit " + id + " cat0_0.world -edit 0",
            "openContent " + id + " data/vehicles/cat0/cat0_0",
            "openSource " + id + " cat0 cat0_0"
        ])
        // No sources: no such button.
        const other = hoverSample(page, "Category 0", "Sample cat0 1")
        verify(!findNamed(other, "Sample.OpenSource").visible)
    }

    function test_notInstalledSampleExplains() {
        const id = Quil.SamplesPack.addPack("sdk_a", "vehicles", {
            available: true, categories: categories(1)
        })
        const page = openPage(id)
        const sample = hoverSample(page, "Category 0", "Sample cat0 0")
        verify(!findNamed(sample, "Sample.Actions").visible)
        const note = findNamed(sample, "Sample.NotInstalled")
        verify(note.visible)
        compare(note.text, "Samples are not currently installed.<br/>To view and edit them, click the <b>INSTALL</b> button above.")
    }

    // Long names and descriptions are read whole: a category's card grows to hold its name, and a
    // sample's row grows to hold its name and description above the actions' footer, while a
    // short sample keeps the usual height.
    function test_longTextsShownWhole() {
        const rows = samples("cat0", 2)
        rows[0].name = "A sample whose name is long enough to need many lines in its column " +
                       "of the row, longer than any three lines could hold at this width"
        rows[0].desc = "A description long enough to wrap over several lines: " +
                       "it names what the sample shows, which parts of the engine it uses, " +
                       "how to drive it, what to look at while it runs and where to read more " +
                       "about it, then repeats itself to be sure it is longer than two lines. " +
                       "<b>Bold words</b> stay bold and the last word is still shown: ENDWORD."
        const categoryName = "A category whose name is far too long for one line of its card, " +
                             "so long that it needs a third line even on a wide page like this one, " +
                             "and then a little more to be sure of it"
        const id = Quil.SamplesPack.addPack("sdk_a", "vehicles", {
            available: true, projectId: "p1",
            categories: [{ id: "cat0", name: categoryName, samples: rows }]
        })
        const page = openPage(id)
        const sample = hoverSample(page, categoryName, rows[0].name)
        const plain = hoverSample(page, categoryName, "Sample cat0 1")
        const title = findNamed(category(page, categoryName), "Category.Name")
        const card = findNamed(category(page, categoryName),
                               "SamplesPackView.Category." + categoryName + ".Card")
        verify(!title.truncated)
        verify(title.lineCount > 2, "lines: " + title.lineCount)
        verify(card.height > 80)
        verify(title.y >= 0 && title.y + title.height <= card.height)
        const name = findNamed(sample, "Sample.Name")
        const desc = findNamed(sample, "Sample.Desc")
        const footer = findNamed(sample, "Sample.Footer")
        verify(!name.truncated)
        verify(!desc.truncated)
        verify(name.lineCount > 3, "lines: " + name.lineCount)
        verify(desc.lineCount > 2, "lines: " + desc.lineCount)
        compare(name.height, name.implicitHeight)
        compare(desc.height, desc.implicitHeight)
        verify(sample.height > 110)
        verify(name.y + name.height <= sample.height)
        verify(desc.y + desc.height <= footer.y, (desc.y + desc.height) + " > " + footer.y)
        compare(plain.height, 110)
    }

    // With an update on offer and the pack's version not supported, running asks first.
    function test_runAsksAboutAnUnsupportedVersion() {
        const id = Quil.SamplesPack.addPack("sdk_a", "vehicles", {
            available: true, projectId: "p1", categories: categories(1)
        })
        const page = openPage(id)
        Quil.Quillane.hasUpdate = true
        Quil.Sdk.sdkSupported = false
        const sample = hoverSample(page, "Category 0", "Sample cat0 0")
        mouseClick(findNamed(sample, "Sample.Run"))
        compare(Quil.SamplesPack.calls.filter(function(c) { return c.indexOf("run ") === 0 }), [])
        const popups = WindowTest.childrenNamed(page, "VersionNotSupportedPopup")
        compare(popups.length, 1)
        tryVerify(function() { return popups[0].opened })
        mouseClick(findNamed(popups[0].contentItem, "Later"))
        compare(Quil.SamplesPack.calls.filter(function(c) { return c.indexOf("run ") === 0 }),
                ["run " + id + " cat0_0.world -run 0"])
    }
}
