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
}
