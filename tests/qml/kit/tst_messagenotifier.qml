import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.Test 1.0
import "qrc:/qml/notify" as Notify

QuillaneTestCase {
    id: testCase
    name: "MessageNotifier"
    width: 900
    height: 700

    Component {
        id: notifierComponent
        Notify.MessageNotifier {}
    }

    Component {
        id: popupComponent
        Notify.MessagePopup {}
    }

    Item {
        id: window
        anchors.fill: parent
    }

    function init() {
        Harness.reset()
    }

    function popups() {
        return Harness.childrenNamed(window, "MessagePopup")
    }

    function cleanup() {
        // A popup left open by a test must not leak into the next one; closing destroys it.
        popups().forEach(function(popup) { popup.close() })
        tryVerify(function() { return popups().length === 0 })
    }

    function child(popup, name) {
        const item = findChild(popup.contentItem, name)
        verify(item, "no " + name + " in the popup")
        return item
    }

    function createNotifier() {
        const notifier = createTemporaryObject(notifierComponent, testCase, { "parentWindow": window })
        verify(notifier)
        return notifier
    }

    function test_levels_data() {
        return [
            { tag: "success hides the warning icon", level: 0, icon: false },
            { tag: "info", level: 1, icon: true },
            { tag: "warning", level: 2, icon: true },
            { tag: "error", level: 3, icon: true },
        ]
    }

    function test_levels(data) {
        const notifier = createNotifier()
        Harness.showMessage(data.level, "SDK install error", "Not enough space")

        const shown = popups()
        compare(shown.length, 1)
        const popup = shown[0]
        tryCompare(popup, "opened", true)
        compare(popup.level, data.level)
        compare(popup.z, 10000)
        verify(popup.modal)
        compare(child(popup, "Title").text, "SDK install error")
        compare(child(popup, "Message").text, "Not enough space")
        compare(child(popup, "Icon").visible, data.icon)
        compare(child(popup, "OkButton").text, "OK")
        verify(notifier.is_already_opened)

        mouseClick(child(popup, "OkButton"))
        tryVerify(function() { return popups().length === 0 })
        verify(!notifier.is_already_opened)
    }

    function test_secondMessageWhileOpenIsDropped() {
        createNotifier()
        Harness.showMessage(3, "First", "first message")
        Harness.showMessage(3, "Second", "second message")

        const shown = popups()
        compare(shown.length, 1)
        compare(child(shown[0], "Message").text, "first message")

        keyClick(Qt.Key_Escape)
        tryVerify(function() { return popups().length === 0 })

        Harness.showMessage(1, "Third", "third message")
        compare(popups().length, 1)
        compare(child(popups()[0], "Message").text, "third message")
        popups()[0].close()
        tryVerify(function() { return popups().length === 0 })
    }

    function test_links_data() {
        return [
            { tag: "web link opens", link: "https://developer.example.com/sdk", opened: true },
            { tag: "plain http link opens", link: "http://developer.example.com/", opened: true },
            { tag: "file link is not opened", link: "file:///etc/passwd", opened: false },
            { tag: "script link is not opened", link: "javascript:alert(1)", opened: false },
        ]
    }

    function test_links(data) {
        createNotifier()
        Harness.showMessage(3, "Error occurred", "<a href=\"" + data.link + "\">Open the page</a>")
        const popup = popups()[0]
        tryCompare(popup, "opened", true)
        const text = child(popup, "Message")
        waitForRendering(text)

        mouseClick(text, 10, text.height / 2)
        compare(Harness.openedUrls, data.opened ? [data.link] : [])
        verify(popup.opened, "clicking a link must leave the popup open")
        popup.close()
        tryVerify(function() { return popups().length === 0 })
    }

    function test_longMessageScrolls() {
        const popup = createTemporaryObject(popupComponent, testCase, {
            "title": "Log", "message": new Array(400).join("line<br>")
        })
        popup.open()
        tryCompare(popup, "opened", true)
        const text = child(popup, "Message")
        const area = text.parent.parent
        const windowHeight = testCase.Overlay.overlay.height
        verify(windowHeight > 0)
        verify(area.height <= windowHeight * 0.7, "the message area is at most 70 % of the window")
        verify(area.height < text.height)
        compare(area.ScrollBar.vertical.policy, ScrollBar.AlwaysOn)
        verify(popup.height <= windowHeight, "the popup must fit in the window")
    }
}
