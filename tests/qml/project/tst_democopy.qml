import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.ProjectTest 1.0
import Quillane.WindowTest 1.0
import "qrc:/qml/demo" as Demo
import "../window"

// The demo page's Copy as Project: the form it opens over the page, with the project
// presenter's record of the demo, and the add-on request it passes on.
WindowTestCase {
    id: testCase
    name: "DemoCopy"
    width: 1122
    height: 800

    readonly property var sdk: ProjectTest.fixtureSdk({
        id: "brenna-2.14", name: "Brenna", version: "2.14.0", internalVersion: 50, edition: 1,
        templates: [0], ideFolders: [1, 64] })

    Component {
        id: demoViewComponent
        Demo.DemoView {
            width: 882
            height: 720
        }
    }

    SignalSpy {
        id: manageSpy
        signalName: "manageInstalledAddons"
    }

    function init() {
        Quil.Sdk.reset()
        Quil.Demo.reset()
        Quil.Project.reset()
        WindowTest.reset()
        Quil.Project.setSdks([testCase.sdk])
        Quil.Sdk.useSdks([{ id: "brenna-2.14", name: "Brenna", version: "2.14.0",
                            editionId: "brenna-bin" }], 0)
        // The project presenter's own record of the demo, told apart by its name.
        Quil.Project.setDemo(Quil.Project.demoRecord({
            id: "demo_city", name: "city_from_presenter", dependencies: ["2.14.0"],
            productIds: ["brenna"], precision: 0, template: 0 }))
    }

    function cleanup() {
        Quil.Demo.reset()
        Quil.Sdk.reset()
        Quil.Project.reset()
        WindowTest.reset()
        checkNoWarnings()
    }

    function test_copyAsProject() {
        Quil.Demo.add({ id: "demo_city", title: "City", version: "2.14.0", description: "",
                        features: "", requirements: "", uncompressedSize: 1024 }, true)
        const view = createTemporaryObject(demoViewComponent, testCase)
        manageSpy.target = view
        const grid = findNamed(view, "Quil::DemoView")
        tryVerify(function() { return grid.count === 1 && grid.itemAtIndex(0) !== null })
        const button = findNamed(grid.itemAtIndex(0), "CopyAsProject")
        verify(button.enabled)
        mouseClick(button)
        const dialogs = WindowTest.childrenNamed(view, "CopyDemoDialog")
        compare(dialogs.length, 1)
        const form = dialogs[0]
        tryVerify(function() { return form.opened })
        verify(form.modal)
        compare(form.projectName, "city_from_presenter")
        compare(String(form.sdk.id), "brenna-2.14")
        // The form's own add-on request leaves through the page.
        form.manageInstalledAddons()
        compare(manageSpy.count, 1)
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return WindowTest.childrenNamed(view, "CopyDemoDialog").length === 0 })
    }
}
