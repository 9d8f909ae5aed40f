import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.WindowTest 1.0

// The window's new-SDK announcement: after the welcome popup, once per version, only in the ready
// state, and on every announcement of the SDK presenter.
WindowTestCase {
    id: testCase
    name: "NewSdkAnnouncement"
    width: 400
    height: 300

    property var window: null

    function init() {
        Quil.App.reset()
        Quil.Session.reset()
        Quil.Sdk.reset()
        WindowTest.reset()
        Quil.Settings.showWelcomeScreen = false
        Quil.App.state = Quil.Application.AuthRequiredState
        Quil.Sdk.newSdkVersion = "2.23.0"
        const component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        testCase.window = component.createObject(null)
        verify(testCase.window)
    }

    function cleanup() {
        if (testCase.window) {
            testCase.window.destroy()
            testCase.window = null
            wait(0)
        }
        Quil.Settings.showWelcomeScreen = false
        Quil.App.reset()
        Quil.Sdk.reset()
        checkNoWarnings()
    }

    function popupsNamed(name) {
        return WindowTest.childrenNamed(testCase.window.contentItem, name)
    }

    function announcement() {
        const found = popupsNamed("NewSdkPopup")
        return found.length > 0 ? found[0] : null
    }

    function announced() {
        return Quil.Sdk.callsNamed("markNewSdkAsAnnounced").length
    }

    function enterReady() {
        Quil.App.state = Quil.Application.ReadyState
    }

    function closeAnnouncement() {
        const popup = announcement()
        verify(popup)
        popup.close()
        tryVerify(function() { return announcement() === null }, 5000, "not destroyed")
    }

    function test_welcomePopupComesFirst() {
        Quil.Settings.showWelcomeScreen = true
        Quil.Sdk.newSdkAnnouncementPending = true
        enterReady()
        const welcome = popupsNamed("WelcomePopup")
        compare(welcome.length, 1)
        tryCompare(welcome[0], "opened", true)
        compare(announcement(), null, "announced over the welcome popup")
        // An announcement of the presenter waits for the welcome popup too.
        Quil.Sdk.newSdkChanged()
        compare(announcement(), null, "announced over the welcome popup")
        compare(announced(), 0)

        welcome[0].close()
        tryVerify(function() { return announcement() !== null })
        const popup = announcement()
        tryCompare(popup, "opened", true)
        compare(popup.modal, true)
        compare(popup.closePolicy, Popup.NoAutoClose)
        compare(announced(), 1)
        // Centred in the window.
        fuzzyCompare(popup.x, (testCase.window.contentItem.width - popup.width) / 2, 1)
        fuzzyCompare(popup.y, (testCase.window.contentItem.height - popup.height) / 2, 1)
    }

    function test_announcedOnce() {
        Quil.Sdk.newSdkAnnouncementPending = true
        enterReady()
        tryVerify(function() { return announcement() !== null })
        compare(announced(), 1)
        closeAnnouncement()
        // The presenter has taken the version as announced: nothing more until a newer one.
        Quil.Sdk.newSdkChanged()
        compare(announcement(), null)
        compare(announced(), 1)
        // Leaving the ready state and coming back does not announce it again.
        Quil.App.state = Quil.Application.AuthRequiredState
        enterReady()
        compare(announcement(), null)
        compare(announced(), 1)
    }

    function test_announcedWhenPresenterAnnounces() {
        enterReady()
        compare(announcement(), null)
        Quil.Sdk.newSdkVersion = "2.24.0"
        Quil.Sdk.newSdkAnnouncementPending = true
        Quil.Sdk.newSdkChanged()
        verify(announcement(), "no announcement in the ready state")
        compare(announced(), 1)
        closeAnnouncement()
    }

    // A sign-out (or a fall back to the sign-in) takes the open announcement away with the
    // session whose presenter its buttons act on.
    function test_announcementGoesWithTheSession_data() {
        return [
            { tag: "sign-out", state: Quil.Application.NotReadyState },
            { tag: "sign-in asked", state: Quil.Application.AuthRequiredState }
        ]
    }

    function test_announcementGoesWithTheSession(data) {
        Quil.Sdk.newSdkAnnouncementPending = true
        enterReady()
        tryVerify(function() { return announcement() !== null })
        tryCompare(announcement(), "opened", true)
        Quil.App.state = data.state
        tryVerify(function() { return announcement() === null }, 5000,
                  "the announcement outlived its session")
        compare(testCase.window.newSdkPopup, null)
        compare(Quil.Sdk.callsNamed("installLatestSdk").length, 0)
    }

    function test_notAnnouncedOutsideReadyState_data() {
        return [
            { tag: "sign-in", state: Quil.Application.AuthRequiredState },
            { tag: "starting", state: Quil.Application.InitializingState },
            { tag: "error", state: Quil.Application.ErrorState }
        ]
    }

    function test_notAnnouncedOutsideReadyState(data) {
        Quil.App.state = data.state
        Quil.Sdk.newSdkAnnouncementPending = true
        Quil.Sdk.newSdkChanged()
        compare(announcement(), null)
        compare(announced(), 0)
    }

    // A newer version while the announcement is open: the open one shows it.
    function test_oneAnnouncementAtATime() {
        Quil.Sdk.newSdkAnnouncementPending = true
        enterReady()
        tryVerify(function() { return announcement() !== null })
        Quil.Sdk.newSdkVersion = "2.25.0"
        Quil.Sdk.newSdkAnnouncementPending = true
        Quil.Sdk.newSdkChanged()
        compare(popupsNamed("NewSdkPopup").length, 1)
        compare(announced(), 2)
        closeAnnouncement()
    }

    // The window closed with the announcement open: the popup goes with it, and its close handler
    // warns of nothing (cleanup checks).
    function test_windowClosesWithAnnouncementOpen() {
        Quil.Sdk.newSdkAnnouncementPending = true
        enterReady()
        tryVerify(function() { return announcement() !== null })
        tryCompare(announcement(), "opened", true)
        testCase.window.close()
        testCase.window.destroy()
        testCase.window = null
        wait(0)
    }

    // The window closed over the welcome popup with an announcement waiting: nothing is announced
    // into the window going away (cleanup checks the warnings).
    function test_windowClosesWithWelcomeOpen() {
        Quil.Settings.showWelcomeScreen = true
        Quil.Sdk.newSdkAnnouncementPending = true
        enterReady()
        const welcome = popupsNamed("WelcomePopup")
        compare(welcome.length, 1)
        tryCompare(welcome[0], "opened", true)
        testCase.window.close()
        testCase.window.destroy()
        testCase.window = null
        wait(0)
        compare(announced(), 0)
    }
}
