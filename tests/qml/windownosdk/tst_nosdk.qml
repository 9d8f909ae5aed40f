import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.WindowTest 1.0
import "qrc:/qml" as Shell
import "qrc:/qml/header" as Header
import "qrc:/qml/options" as Options
import "../window"

// Run without any SDK presenter: the views read that as "no SDK", never as an error.
WindowTestCase {
    id: testCase
    name: "WithoutSdkPresenter"
    width: 1300
    height: 900

    Component {
        id: mainViewComponent
        Shell.MainView {
            width: 1300
            height: 800
        }
    }

    Component {
        id: headerComponent
        Header.MainViewHeader {
            width: 1300
            height: 80
            notificationsModel: ListModel {}
        }
    }

    Component {
        id: optionsComponent
        Options.Options {}
    }

    function init() {
        Quil.Session.reset()
        WindowTest.reset()
    }

    function cleanup() {
        checkNoWarnings()
    }

    function test_mainViewWithoutSdk() {
        const view = createTemporaryObject(mainViewComponent, testCase)
        verify(view)
        const menu = findNamed(view, "NavigationMenu")
        verify(findNamed(menu, "Template").checked)
        verify(!findNamed(menu, "Samples").enabled)
        verify(findNamed(menu, "AddOnsStore").visible)
        verify(!findNamed(menu, "AddOnsStore").enabled)
        verify(!findNamed(menu, "Tools").visible)
        // The template presenter is there without a session: its page shows, with nothing in it.
        compare(findNamed(view, "ContentView").item.objectName, "TemplateView")
    }

    function test_connectionLostIcon() {
        const view = createTemporaryObject(mainViewComponent, testCase)
        const icon = findNamed(view, "ConnectionLostIcon")
        verify(!icon.visible)
        Quil.Rest.requestFinished(false)
        verify(!icon.visible, "shown while not signed in online")
        Quil.Session.state = 1
        Quil.Rest.requestFinished(false)
        verify(icon.visible)
        Quil.Rest.requestFinished(true)
        verify(!icon.visible)
        Quil.Rest.requestFinished(false)
        Quil.Session.state = 2
        verify(!icon.visible, "a state change left the icon")
    }

    function test_headerReadsNoSdk() {
        const header = createTemporaryObject(headerComponent, testCase)
        const name = findNamed(header, "SdkName")
        verify(name.text.indexOf("No SDKs. Add") === 0, name.text)
        compare(findNamed(header, "UserInfoButton").text, "Sign In")
        mouseClick(findNamed(header, "UserInfoButton"))
        compare(Quil.Session.callsNamed("logout").length, 1)
    }

    function test_headerShowsSignedInUser() {
        Quil.Session.user = { "firstName": "Dana", "lastName": "<b>Demo</b>", "avatarUrl": "",
                              "email": "demo@example.invalid" }
        Quil.Session.state = 1
        const header = createTemporaryObject(headerComponent, testCase)
        const button = findNamed(header, "UserInfoButton")
        compare(button.text, "Dana <b>Demo</b>")
        compare(findNamed(button, "Label").textFormat, Text.PlainText)
    }

    function test_optionsWithoutSdk() {
        const popup = createTemporaryObject(optionsComponent, testCase)
        popup.open()
        tryCompare(popup, "opened", true)
        verify(findNamed(popup.contentItem, "Offscreen").visible)
        compare(findNamed(popup.contentItem, "VideoApp").count, 5)
        compare(findNamed(popup.contentItem, "MonitorMode").count, 1)
    }
}
