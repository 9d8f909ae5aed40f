import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.SdkTest 1.0
import Quillane.WindowTest 1.0

// A test case over a clean SDK page: no SDK, no message, no update on offer. Warnings of the
// views fail the test: a warning from a view is a bug.
TestCase {
    id: root
    when: windowShown
    visible: true

    // Each test file's own init() and cleanup() call these.
    function resetAll() {
        SdkTest.startCapture()
        // First: it takes away the dialog hook that the SDK helper's reset puts back.
        WindowTest.reset()
        SdkTest.reset()
        Quil.SamplesPack.reset()
        Quil.Quillane.reset()
        Quil.Session.reset()
    }

    // Last in each cleanup(): the capture of the test's log ends here.
    function checkNoWarnings() {
        const found = SdkTest.takeWarnings()
        SdkTest.stopCapture()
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

    function findAllNamed(parent, name, found) {
        found = found || []
        if (!parent)
            return found
        if (parent.objectName === name && found.indexOf(parent) < 0)
            found.push(parent)
        const kids = parent.children || []
        for (let i = 0; i < kids.length; ++i)
            findAllNamed(kids[i], name, found)
        if (parent.contentItem && parent.contentItem !== parent)
            findAllNamed(parent.contentItem, name, found)
        return found
    }
}
