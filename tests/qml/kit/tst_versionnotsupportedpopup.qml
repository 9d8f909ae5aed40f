import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.Test 1.0
import "qrc:/qml/notify/Utils.js" as NotifyUtils

// The popup as the support gate opens it, over the stand-in update presenter.
QuillaneTestCase {
    id: testCase
    name: "VersionNotSupportedPopup"
    width: 900
    height: 700

    Item {
        id: host
        anchors.fill: parent
    }

    property var calls: []

    function init() {
        calls = []
        Quil.Sdk.reset()
        Quil.Quillane.reset()
    }

    function cleanup() {
        popups().forEach(function(popup) { popup.destroy() })
        tryVerify(function() { return popups().length === 0 })
    }

    function popups() {
        return Harness.childrenNamed(host, "VersionNotSupportedPopup")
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

    function accepted() { calls = calls.concat(["accepted"]) }
    // Records how many installs were asked before it ran.
    function canceled() { calls = calls.concat(["canceled after " + Quil.Quillane.installs]) }

    // Opens the popup through the gate, as the views do.
    function openPopup() {
        Quil.Quillane.hasUpdate = true
        NotifyUtils.checkSdkSupported("sdk-1", host, accepted, canceled)
        const shown = popups()
        compare(shown.length, 1)
        const popup = shown[0]
        tryCompare(popup, "opened", true)
        return popup
    }

    function test_texts() {
        const popup = openPopup()
        verify(popup.modal)
        compare(popup.closePolicy, Popup.CloseOnEscape)
        verify(!popup.closeButton.visible, "only Escape and the two buttons close it")
        const content = popup.contentItem
        compare(content.Accessible.name, "VersionNotSupportedPopup")
        compare(content.width, 640)
        verify(findNamed(content, "Row"))
        compare(findNamed(content, "Title").text, "Incompatible SDK Version")
        const body = findNamed(content, "Body")
        verify(body)
        compare(body.Accessible.name, "VersionNotSupportedPopup.Body")
        compare(findNamed(content, "Message").text,
                "The SDK Quillane version does not match the SDK version in use. "
                + "This may lead to unstable or unexpected behavior.")
        const install = findNamed(content, "Install")
        compare(install.text, "UPDATE SDK QUILLANE")
        compare(install.Accessible.name, "VersionNotSupportedPopup.InstallButton")
        compare(install.width, install.textImplicitWidth + 20)
        const later = findNamed(content, "Later")
        compare(later.text, "PROCEED ANYWAY (NOT RECOMMENDED)")
        compare(later.Accessible.name, "VersionNotSupportedPopup.LaterButton")
        compare(later.width, later.textImplicitWidth + 20)
        // Nothing is cut off: the popup is as high as its parts.
        compare(content.height, 16 + 24 + body.height + install.height + 16)
        compare(body.height, findNamed(content, "Message").height)
    }

    function test_install_data() {
        return [
            { tag: "update on offer", hasUpdate: true, blocked: false, installs: 1,
              calls: ["canceled after 1"], closes: true },
            { tag: "offer gone since the popup opened", hasUpdate: false, blocked: false,
              installs: 0, calls: [], closes: false },
            { tag: "update blocked since the popup opened", hasUpdate: true, blocked: true,
              installs: 0, calls: [], closes: false },
        ]
    }

    function test_install(data) {
        const popup = openPopup()
        const install = findNamed(popup.contentItem, "Install")
        verify(install.enabled)
        Quil.Quillane.hasUpdate = data.hasUpdate
        Quil.Quillane.isUpdateBlocked = data.blocked
        compare(install.enabled, data.closes)
        // What a click does, even on a button disabled a moment ago.
        install.clicked()
        compare(Quil.Quillane.installs, data.installs)
        compare(calls, data.calls)
        if (data.closes)
            tryVerify(function() { return popups().length === 0 }, 5000, "closed and destroyed")
        else
            verify(popup.opened)
    }

    function test_installWithoutCancelFunction() {
        Quil.Quillane.hasUpdate = true
        NotifyUtils.checkSdkSupported("sdk-1", host, accepted)
        const popup = popups()[0]
        tryCompare(popup, "opened", true)
        findNamed(popup.contentItem, "Install").clicked()
        compare(Quil.Quillane.installs, 1)
        compare(calls, [])
        tryVerify(function() { return popups().length === 0 })
    }

    function test_later() {
        const popup = openPopup()
        mouseClick(findNamed(popup.contentItem, "Later"))
        compare(calls, ["accepted"])
        compare(Quil.Quillane.installs, 0)
        tryVerify(function() { return popups().length === 0 }, 5000, "closed and destroyed")
    }

    function test_escapeCallsNeither() {
        const popup = openPopup()
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return popups().length === 0 }, 5000, "closed and destroyed")
        compare(calls, [])
        compare(Quil.Quillane.installs, 0)
    }

    function test_pressOutsideKeepsItOpen() {
        const popup = openPopup()
        mouseClick(host, 5, 5)
        wait(50)
        verify(popup.opened)
        compare(calls, [])
    }
}
