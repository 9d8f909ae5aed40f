import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.ProjectTest 1.0
import Quillane.WindowTest 1.0
import "qrc:/qml" as Shell
import "qrc:/qml/navmenu" as NavMenu
import "../window"

// The main view's project places: the My Projects page, its requests for other pages, the way to
// a project, and the migration problems dialog.
WindowTestCase {
    id: testCase
    name: "ProjectMainView"
    width: 1200
    height: 900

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
        ProjectBed.reset()
        WindowTest.reset()
    }

    function cleanup() {
        ProjectBed.reset()
        Quil.Sdk.reset()
        WindowTest.reset()
        checkNoWarnings()
    }

    function showProjects(main) {
        const menu = findNamed(main, "NavigationMenu")
        menu.activateElement(NavMenu.NavigationMenu.Projects)
        const page = findNamed(main, "ContentView").item
        compare(page.objectName, "ProjectView")
        return page
    }

    function test_pageRequestsSelectEntries_data() {
        return [
            { tag: "add-ons", signal: "manageInstalledAddons", assetView: 0,
              entry: NavMenu.NavigationMenu.Addons },
            { tag: "assets", signal: "manageInstalledAssets", assetView: 1,
              entry: NavMenu.NavigationMenu.Assets },
            { tag: "templates", signal: "showTemplates", assetView: 0,
              entry: NavMenu.NavigationMenu.Templates }
        ]
    }

    function test_pageRequestsSelectEntries(data) {
        Quil.Sdk.useSdks([{ id: "sdk_brenna-2.20.0", name: "Corvane 2 Brenna",
                            version: "2.20.0", editionId: "brenna-bin" }], 0)
        Quil.Sdk.assetView = data.assetView
        const main = createTemporaryObject(mainViewComponent, testCase)
        const page = showProjects(main)
        page[data.signal]()
        compare(findNamed(main, "NavigationMenu").index, data.entry)
    }

    function test_showProjectSelectsTheProject() {
        const ids = []
        for (let i = 0; i < 12; ++i)
            ids.push(ProjectBed.addProject({ name: "project" + i }))
        verify(ids.every(function(id) { return id.length > 0 }))
        const main = createTemporaryObject(mainViewComponent, testCase)
        const menu = findNamed(main, "NavigationMenu")
        // From another page.
        menu.activateElement(NavMenu.NavigationMenu.Sdks)
        compare(menu.index, NavMenu.NavigationMenu.Sdks)
        main.showProject(ids[0])
        compare(menu.index, NavMenu.NavigationMenu.Projects)
        const page = findNamed(main, "ContentView").item
        compare(page.objectName, "ProjectView")
        // The first added is the last row.
        compare(findNamed(page, "ProjectView.Grid").currentIndex, 11)
    }

    function test_migrationProblemsOpenTheDialog() {
        const main = createTemporaryObject(mainViewComponent, testCase)
        Quil.Project.migrationProblemsFound(true, ["first", "second"], 3,
                                            [{ title: "log", url: "file:///tmp/log.txt" }],
                                            { path: "/tmp/backup", url: "file:///tmp/backup" })
        const dialogs = WindowTest.childrenNamed(main, "MigrationProblemsDialog")
        compare(dialogs.length, 1)
        const dialog = dialogs[0]
        tryVerify(function() { return dialog.opened })
        compare(dialog.failed, true)
        compare(dialog.errors, ["first", "second"])
        compare(dialog.omittedErrorCount, 3)
        compare(dialog.logs[0].title, "log")
        compare(dialog.backup.path, "/tmp/backup")
        // Escape closes it, and it is gone.
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return WindowTest.childrenNamed(main, "MigrationProblemsDialog")
                                      .length === 0 })
    }
}
