import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.Test 1.0
import "qrc:/qml/notify" as Notify

QuillaneTestCase {
    id: testCase
    name: "CannotQuitMessage"
    width: 900
    height: 700

    Component {
        id: messageComponent
        Notify.CannotQuitMessage {}
    }

    Item {
        id: window
        anchors.fill: parent
    }

    function init() {
        Quil.App.reset()
    }

    function popups() {
        return Harness.childrenNamed(window, "MessagePopup")
    }

    function cleanup() {
        // A popup left open by a test must not leak into the next one; closing destroys it.
        popups().forEach(function(popup) { popup.close() })
        tryVerify(function() { return popups().length === 0 })
    }

    function test_quitWaitsWhileThePopupIsOpen() {
        const message = createTemporaryObject(messageComponent, testCase, { "parentWindow": window })
        Quil.App.closeBlocked()

        compare(Quil.App.wantQuitCalls, [true])
        const shown = popups()
        compare(shown.length, 1)
        const popup = shown[0]
        tryCompare(popup, "opened", true)
        compare(popup.z, 100000)
        compare(popup.level, 2)
        compare(popup.title, "Quit")
        compare(popup.buttonText, "Do Not Close")
        compare(popup.message, "Cannot close the application while the current operation is in progress. "
                                + "SDK Quillane will close once the operation is complete.")
        verify(message.is_already_opened)

        // Asking again while it is open neither stacks popups nor repeats the wish.
        Quil.App.closeBlocked()
        compare(popups().length, 1)
        compare(Quil.App.wantQuitCalls, [true])
        verify(Quil.App.wantQuit, "the program quits by itself once the operation ends")
    }

    function test_closingThePopupCancelsTheQuit_data() {
        return [
            { tag: "button", useButton: true },
            { tag: "escape", useButton: false },
        ]
    }

    function test_closingThePopupCancelsTheQuit(data) {
        const message = createTemporaryObject(messageComponent, testCase, { "parentWindow": window })
        Quil.App.closeBlocked()
        const popup = popups()[0]
        tryCompare(popup, "opened", true)

        if (data.useButton)
            mouseClick(findChild(popup.contentItem, "OkButton"))
        else
            keyClick(Qt.Key_Escape)

        tryVerify(function() { return popups().length === 0 })
        compare(Quil.App.wantQuitCalls, [true, false])
        verify(!Quil.App.wantQuit)
        verify(!message.is_already_opened)

        Quil.App.closeBlocked()
        compare(popups().length, 1)
        popups()[0].close()
        tryVerify(function() { return popups().length === 0 })
    }

    function test_destroyedMessageNoLongerListens() {
        const message = createTemporaryObject(messageComponent, testCase, { "parentWindow": window })
        message.destroy()
        wait(0)
        Quil.App.closeBlocked()
        compare(popups().length, 0)
        compare(Quil.App.wantQuitCalls, [])
    }
}
