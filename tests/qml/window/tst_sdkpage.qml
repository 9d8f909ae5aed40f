import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.WindowTest 1.0
import "qrc:/qml" as Shell
import "qrc:/qml/navmenu" as NavMenu

// The main view's SDK places: the new-SDK banner on top, the SDK page behind the "SDKs" entry, the
// SDK presenter's request to add an SDK, and entry views that do not load.
WindowTestCase {
    id: testCase
    name: "MainViewSdkPlaces"
    width: 1200
    height: 900

    readonly property int offline: 2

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
        WindowTest.reset()
    }

    function cleanup() {
        Quil.Sdk.reset()
        WindowTest.reset()
        checkNoWarnings()
    }

    function test_bannerTopsNavigationAndContent() {
        const view = createTemporaryObject(mainViewComponent, testCase)
        const banner = findNamed(view, "NewSdkBanner")
        verify(banner)
        const navigation = findNamed(view, "Navigation")
        const content = findNamed(view, "ContentArea")
        compare(banner.height, 0)
        compare(navigation.y, 0)
        compare(content.y, 0)

        Quil.Sdk.newSdkVersion = "2.23.0"
        tryVerify(function() { return banner.height >= 48 }, 5000, "the banner did not show")
        compare(banner.y, 0)
        compare(banner.width, view.width)
        compare(navigation.y, banner.height)
        compare(content.y, banner.height)
        compare(navigation.height, view.height - banner.height)
        compare(content.height, view.height - banner.height)
    }

    function test_sdksEntryShowsSdkPage() {
        Quil.Sdk.useSdks([])
        const view = createTemporaryObject(mainViewComponent, testCase)
        mouseClick(findNamed(view, "Sdks"))
        const content = findNamed(view, "ContentView")
        tryVerify(function() { return content.item !== null })
        compare(content.item.objectName, "SdkView")
    }

    // Offline, the SDK page asks for a folder at once; the request comes from the presenter, for
    // example when the banner offers the newest SDK.
    function test_presenterRequestOpensAddSdkOnSdkPage() {
        Quil.Session.state = testCase.offline
        Quil.Sdk.useSdks([])
        const folder = WindowTest.dataPath() + "/sdk"
        WindowTest.answerFolderDialogs(folder)
        const view = createTemporaryObject(mainViewComponent, testCase)
        const menu = findNamed(view, "NavigationMenu")
        verify(menu.index !== NavMenu.NavigationMenu.Sdks)

        Quil.Sdk.showAddSdkPopup(null)
        compare(menu.index, NavMenu.NavigationMenu.Sdks)
        verify(findNamed(menu, "Sdks").checked)
        compare(findNamed(view, "ContentView").item.objectName, "SdkView")
        compare(WindowTest.dialogs.length, 1)
        compare(WindowTest.dialogs[0].title, "Select SDK folder")
        compare(Quil.Sdk.callsNamed("import").map(function(c) { return c.args[0] }), [folder])

        // Again while the page is shown: the same page answers.
        const page = findNamed(view, "ContentView").item
        Quil.Sdk.showAddSdkPopup(null)
        compare(findNamed(view, "ContentView").item, page)
        compare(WindowTest.dialogs.length, 2)
    }

    function test_viewThatDoesNotLoadSaysWhy() {
        const view = createTemporaryObject(mainViewComponent, testCase)
        const views = {}
        views[NavMenu.NavigationMenu.Sdks] = "sdk/NoSuchView.qml"
        view.entryViews = views
        // The test fails when the view stays silent.
        ignoreWarning(/View error: sdk\/NoSuchView\.qml .*No such file/)
        mouseClick(findNamed(view, "Sdks"))
        compare(findNamed(view, "ContentView").item, null)
    }
}
