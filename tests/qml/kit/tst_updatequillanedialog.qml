import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.Test 1.0

// The update dialog as the main view opens it, over the stand-in update presenter.
QuillaneTestCase {
    id: testCase
    name: "UpdateQuillaneDialog"
    width: 900
    height: 700

    Item {
        id: host
        anchors.fill: parent
    }

    // Whether the dialog was still open when the install was asked.
    property var openAtInstall: []

    Connections {
        target: Quil.Quillane
        function onInstallsChanged() {
            const shown = testCase.dialogs()
            testCase.openAtInstall = testCase.openAtInstall.concat(
                        [shown.length > 0 && shown[0].visible])
        }
    }

    function init() {
        Quil.Quillane.reset()
        openAtInstall = []
    }

    function cleanup() {
        dialogs().forEach(function(dialog) { dialog.destroy() })
        tryVerify(function() { return dialogs().length === 0 })
    }

    function dialogs() {
        return Harness.childrenNamed(host, "UpdatePopup")
    }

    function findNamed(parent, name) {
        if (!parent)
            return null
        if (parent.objectName === name)
            return parent
        const children = parent.contentItem && parent.contentItem !== parent
                         ? [parent.contentItem].concat(parent.children || [])
                         : (parent.children || [])
        for (let i = 0; i < children.length; ++i) {
            const found = findNamed(children[i], name)
            if (found)
                return found
        }
        return null
    }

    function openDialog() {
        const component = Qt.createComponent(
                    Qt.resolvedUrl("../../../resources/qml/quillane/UpdateQuillaneDialog.qml"))
        compare(component.status, Component.Ready, component.errorString())
        const dialog = component.createObject(host)
        verify(dialog)
        dialog.open()
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function test_texts() {
        const dialog = openDialog()
        verify(dialog.modal)
        compare(dialog.closePolicy, Popup.CloseOnEscape | Popup.CloseOnPressOutside)
        compare(dialog.width, 536)
        compare(dialog.implicitHeight, 280)
        const content = dialog.contentItem
        compare(content.Accessible.name, "UpdatePopup")
        const inner = findNamed(content, "Content")
        compare(inner.x, 64)
        compare(inner.width, content.width - 128)
        compare(findNamed(content, "Heading").text, "Install New SDK Quillane Update?")
        compare(findNamed(content, "Note").y, 80)
        compare(findNamed(content, "Note").height, 72)
        compare(findNamed(content, "Message").text,
                "The new SDK Quillane version required for flawless running of the latest SDK "
                + "version")
        const later = findNamed(content, "Later")
        compare(later.text, "LATER")
        compare(later.Accessible.name, "UpdatePopup.LaterButton")
        compare(later.width, 120)
        const install = findNamed(content, "Install")
        compare(install.text, "INSTALL")
        compare(install.Accessible.name, "UpdatePopup.InstallButton")
        compare(install.width, 120)
        verify(findNamed(content, "Row"))
    }

    function test_later() {
        openDialog()
        mouseClick(findNamed(dialogs()[0].contentItem, "Later"))
        tryVerify(function() { return dialogs().length === 0 }, 5000, "closed and destroyed")
        compare(Quil.Quillane.installs, 0)
    }

    // The dialog is gone before the install starts.
    function test_install() {
        openDialog()
        mouseClick(findNamed(dialogs()[0].contentItem, "Install"))
        compare(Quil.Quillane.installs, 1)
        compare(openAtInstall, [false])
        tryVerify(function() { return dialogs().length === 0 }, 5000, "closed and destroyed")
    }

    function test_closedWithoutInstall_data() {
        return [ { tag: "Escape" }, { tag: "press outside" } ]
    }

    function test_closedWithoutInstall(data) {
        openDialog()
        if (data.tag === "Escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(host, 5, 5)
        tryVerify(function() { return dialogs().length === 0 }, 5000, "closed and destroyed")
        compare(Quil.Quillane.installs, 0)
    }
}
