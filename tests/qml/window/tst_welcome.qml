import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import Quillane.WindowTest 1.0
import "qrc:/qml/welcome" as Welcome

WindowTestCase {
    id: testCase
    name: "Welcome"
    width: 1122
    height: 800

    Component {
        id: windowComponent
        // Stands for the window the popup opens over, mirrored as the window is.
        Item {
            width: 1122
            height: 800
            LayoutMirroring.enabled: Ui.Layout.isRightToLeft
            LayoutMirroring.childrenInherit: true
        }
    }

    Component {
        id: popupComponent
        Welcome.WelcomePopup {}
    }

    function init() {
        WindowTest.reset()
    }

    // Popups live on the window's overlay, which the window mirrors.
    function mirrorOverlay() {
        Overlay.overlay.LayoutMirroring.enabled = Ui.Layout.isRightToLeft
        Overlay.overlay.LayoutMirroring.childrenInherit = true
    }

    function cleanup() {
        WindowTest.setLayoutDirection(Qt.LeftToRight)
        mirrorOverlay()
        checkNoWarnings()
    }

    function directions() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true }
        ]
    }

    function open(rtl) {
        if (rtl)
            WindowTest.setLayoutDirection(Qt.RightToLeft)
        mirrorOverlay()
        const window = createTemporaryObject(windowComponent, testCase)
        const popup = createTemporaryObject(popupComponent, window)
        popup.open()
        tryCompare(popup, "opened", true)
        compare(popup.mirrored, rtl)
        waitForRendering(popup.contentItem)
        return popup
    }

    function findText(parent, start) {
        if (!parent)
            return null
        if (parent.text !== undefined && parent.textFormat !== undefined
                && String(parent.text).indexOf(start) === 0)
            return parent
        const kids = parent.children || []
        for (let i = 0; i < kids.length; ++i) {
            const found = findText(kids[i], start)
            if (found)
                return found
        }
        if (parent.contentItem && parent.contentItem !== parent)
            return findText(parent.contentItem, start)
        return null
    }

    function test_buttonCentredAndBoxUnderIt_data() {
        return directions()
    }

    function test_buttonCentredAndBoxUnderIt(data) {
        const popup = open(data.rtl)
        const button = findNamed(popup.contentItem, "OkButton")
        const box = findNamed(popup.contentItem, "DoNotShow")
        const page = button.parent.parent
        const b = button.mapToItem(page, 0, 0)
        compare(b.x + button.width / 2, page.width / 2, "START CREATING is off centre")
        compare(button.width, 224)
        compare(button.height, 48)
        // The check box starts where the button starts.
        const c = box.mapToItem(page, 0, 0)
        if (data.rtl)
            compare(c.x + box.width, b.x + button.width)
        else
            compare(c.x, b.x)
        verify(c.y >= b.y + button.height)
        compare(box.contentItem.font.pixelSize, 12, "the check box ignores its font")
        compare(box.contentItem.font.family, "Roboto")
        popup.close()
    }

    function test_textsMirrored_data() {
        return directions()
    }

    function test_textsMirrored(data) {
        const popup = open(data.rtl)
        const title = findText(popup.contentItem, "What else you can do:")
        const item = findText(popup.contentItem, "Check out <b>Samples</b>")
        verify(title && item)
        const page = title.parent
        const t = title.mapToItem(page, 0, 0)
        const row = item.parent
        const r = row.mapToItem(page, 0, 0)
        const icon = row.children[0]
        if (data.rtl) {
            verify(t.x + title.width > page.width / 2, "the heading stays at the left")
            verify(icon.x > item.x, "the icon stays at the left of its text")
            compare(item.effectiveHorizontalAlignment, Text.AlignRight)
        } else {
            verify(t.x < page.width / 2)
            verify(icon.x < item.x)
            compare(item.effectiveHorizontalAlignment, Text.AlignLeft)
        }
        popup.close()
    }
}
