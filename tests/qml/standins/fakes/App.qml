pragma Singleton
import QtQuick 2.15
import Quillane.WindowTest 1.0

// Stands in for the application object: its state, language switches and quit requests.
QtObject {
    property int state: 2
    property int os: 1
    property string quillaneVersion: "2.1.5"
    property string buildNumber: "12848"
    property var languages: []
    property int closeRequests: 0
    property bool wantQuit: false
    // The desktop's system tray and the stored "Close to tray" choice.
    property bool hasTray: false
    property bool closeToTraySetting: false

    signal show()
    signal minimize()
    signal appLanguageChanged()
    signal closeBlocked()

    function switchToLanguage(code) {
        languages = languages.concat([code])
    }

    function sanitizeRichText(text) {
        return WindowTest.sanitizeRichText(text)
    }

    // A name not yet taken in the folder, as the application object makes it.
    function makeUniqueFileName(folder, base) {
        return WindowTest.uniqueFileName(folder, base)
    }

    function trayAvailable() {
        return hasTray
    }

    // The guarded answer, as the application object gives it.
    function closeToTray() {
        return hasTray && closeToTraySetting
    }

    function closeApplication() {
        closeRequests += 1
    }

    function setWantQuit(want) {
        wantQuit = want
    }

    // The window tells the tray whether it is away; nothing here to tell.
    function onVisibilityChanged(visibility) {
    }

    function reset() {
        state = 2
        languages = []
        closeRequests = 0
        hasTray = false
        closeToTraySetting = false
    }
}
