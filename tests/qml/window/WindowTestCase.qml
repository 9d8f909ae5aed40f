import QtQuick 2.15
import QtTest 1.15
import Quillane.WindowTest 1.0

// A test case whose QML warnings fail the test: a warning from a view is a bug.
TestCase {
    id: root
    when: windowShown
    visible: true

    // Each test file's own cleanup() calls this last.
    function checkNoWarnings() {
        const found = WindowTest.takeWarnings()
        compare(found, [], "views warned: " + found.join(" | "))
    }

    function findNamed(parent, name) {
        if (!parent)
            return null
        if (parent.objectName === name)
            return parent
        const kids = parent.children || []
        for (let i = 0; i < kids.length; ++i) {
            const found = findNamed(kids[i], name)
            if (found)
                return found
        }
        if (parent.contentItem && parent.contentItem !== parent) {
            const found = findNamed(parent.contentItem, name)
            if (found)
                return found
        }
        return null
    }

    // Waits until the item keeps its place in the window over a drawn frame. A row that a layout
    // change made or moved gets its place at the next polish; the pointer sent before that lands
    // where the row was, and a hover or click there misses it.
    function settle(item) {
        let last = item.mapToItem(null, 0, 0)
        for (let i = 0; i < 50; ++i) {
            // A frame, or, when nothing is left to draw, a short pause in which none came.
            waitForRendering(item, 100)
            const now = item.mapToItem(null, 0, 0)
            if (now.x === last.x && now.y === last.y)
                return
            last = now
        }
        fail("the item kept moving: " + item.objectName)
    }
}
