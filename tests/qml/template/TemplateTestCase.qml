import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.TemplateTest 1.0
import Quillane.WindowTest 1.0

// A test case over the signed-in template catalogue with nothing installed. Warnings of the
// views fail the test: a warning from a view is a bug.
TestCase {
    id: root
    when: windowShown
    visible: true

    readonly property var project: Quil.Project

    // Each test file's own init() and cleanup() call these.
    function resetAll() {
        TemplateTest.startCapture()
        // First: it takes away the dialog hook that the template helper's reset puts back.
        WindowTest.reset()
        TemplateTest.reset()
        if (root.project)
            root.project.reset()
    }

    // Last in each cleanup(): the capture of the test's log ends here.
    function checkNoWarnings() {
        const found = TemplateTest.takeWarnings()
        TemplateTest.stopCapture()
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

    // The texts of a model's role, row by row.
    function column(model, role) {
        const values = []
        for (let row = 0; row < model.rowCount(); ++row)
            values.push(String(model.data(model.index(row, 0), role)))
        return values
    }

    // The card of a template on the page, scrolled into the window.
    function revealCard(view, name) {
        const list = findNamed(view, "TemplateView.Categories")
        list.cacheBuffer = 10000
        tryVerify(function() { return findNamed(view, "TemplateCard." + name) !== null }, 5000,
                  name)
        const card = findNamed(view, "TemplateCard." + name)
        list.contentY = card.mapToItem(list.contentItem, 0, 0).y - list.topMargin
        waitForRendering(view)
        return card
    }

    function clickItem(item) {
        verify(item, "nothing to click")
        verify(item.visible, item.objectName + " is hidden")
        mouseClick(item, item.width / 2, item.height / 2)
    }

    // Pages of versions until the presenter says there are none left.
    function loadAllVersions(name) {
        while (Quil.Template.hasMoreVersions(name)) {
            Quil.Template.loadMoreVersions(name)
            tryVerify(function() { return !Quil.Template.isLoadingVersions(name) })
        }
    }
}
