import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.controls 1.0 as Ui
import "qrc:/qml/sdk" as Sdk

// The uninstall and upgrade dialog on its own: its texts, its boxes and its buttons.
SdkTestCase {
    id: testCase
    name: "UninstallDialog"
    width: 1000
    height: 800

    Component {
        id: uninstallComponent
        Sdk.UninstallDialog {}
    }

    Component {
        id: upgradeComponent
        Sdk.UpgradeSdkDialog {}
    }

    SignalSpy {
        id: acceptedSpy
        signalName: "accepted"
    }

    function init() { resetAll() }
    function cleanup() { resetAll(); checkNoWarnings() }

    function open(component, properties) {
        const dialog = createTemporaryObject(component, testCase, properties)
        verify(dialog)
        acceptedSpy.clear()
        acceptedSpy.target = dialog
        dialog.open()
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function named(dialog, name) {
        const found = findNamed(dialog.contentItem, name)
        verify(found, name)
        return found
    }

    function test_texts_data() {
        const question = "<p>Are you sure you want to continue?</p><br>"
            + "<p>This version may also have installed demo, documentation, and sample projects "
            + "that are not "
        const choose = "<p><b>Choose how to handle them using the options below:</b></p>"
        const lost = "Any modifications to its files and structure will be lost.</p>"
        return [
            { tag: "upgrade", upgrade: true, title: "SDK Upgrade", accept: "UPGRADE",
              message: "<p><b>Brenna (2.19.0)</b> will be upgraded to <b>Brenna (2.20.0)</b></p>",
              warning: "<p><b>Warning:</b> The current SDK version will be completely removed "
                       + "during the upgrade. " + lost,
              question: question + "compatible with the new SDK and may remain on disk if not "
                        + "removed.</p><br>" + choose },
            { tag: "uninstall", upgrade: false, title: "SDK Uninstall", accept: "UNINSTALL",
              message: "<p><b>Brenna (2.19.0)</b> will be removed</p>",
              warning: "<p><b>Warning:</b> The current SDK version will be completely removed. "
                       + lost,
              question: question + "compatible with any other SDK and may remain on disk if not "
                        + "removed.</p><br>" + choose },
        ]
    }

    function test_texts(data) {
        const dialog = open(data.upgrade ? upgradeComponent : uninstallComponent, {
            "isUpgrade": data.upgrade, "sdkTitle": "Brenna (2.19.0)",
            "newSdkTitle": "Brenna (2.20.0)" })
        compare(dialog.objectName, data.upgrade ? "UpgradeSdkDialog" : "UninstallDialog")
        compare(dialog.contentItem.Accessible.name, dialog.objectName)
        compare(dialog.width, 520 + dialog.leftPadding + dialog.rightPadding)
        compare(named(dialog, "UninstallDialog.Title").text, data.title)
        compare(named(dialog, "UninstallDialog.Message").text, data.message)
        compare(named(dialog, "UninstallDialog.Message").textFormat, Text.RichText)
        compare(named(dialog, "UninstallDialog.Warning").text, data.warning)
        compare(named(dialog, "UninstallDialog.Question").text, data.question)
        compare(named(dialog, "UninstallDialog.RemoveDemoAndDocsCheckBox").text,
                "Remove demo projects and documentation")
        compare(named(dialog, "UninstallDialog.RemoveSamplesCheckBox").text,
                "Remove sample projects (may contain your modifications)")
        compare(named(dialog, "UninstallDialog.CancelButton").text, "CANCEL")
        compare(named(dialog, "UninstallDialog.CancelButton").width, 136)
        compare(named(dialog, "UninstallDialog.AcceptButton").text, data.accept)
        compare(named(dialog, "UninstallDialog.AcceptButton").width, 136)
        if (data.upgrade) {
            compare(dialog.modal, true)
            verify(Math.abs(dialog.x + dialog.width / 2 - testCase.width / 2) <= 1,
                   "the upgrade dialog is not centred")
        }
    }

    // Names come from the service or a manifest: only the dialog's own markup counts.
    function test_namesAreEscaped() {
        const dialog = open(uninstallComponent, {
            "isUpgrade": true, "sdkTitle": "<i>Evil</i> & Co (2.19.0)",
            "newSdkTitle": "<img src='x'> (2.20.0)" })
        compare(named(dialog, "UninstallDialog.Message").text,
                "<p><b>&lt;i&gt;Evil&lt;/i&gt; &amp; Co (2.19.0)</b> will be upgraded to "
                + "<b>&lt;img src=&apos;x&apos;&gt; (2.20.0)</b></p>")
    }

    function test_boxesStartAsTold_data() {
        return [ { tag: "ticked", value: true }, { tag: "unticked", value: false } ]
    }

    function test_boxesStartAsTold(data) {
        const dialog = open(uninstallComponent, { "isUpgrade": false, "sdkTitle": "A (1)",
                                                  "defaultRemoveComponents": data.value })
        compare(named(dialog, "UninstallDialog.RemoveDemoAndDocsCheckBox").checked, data.value)
        compare(named(dialog, "UninstallDialog.RemoveSamplesCheckBox").checked, data.value)
        compare(dialog.removeDemoAndDocs, data.value)
        compare(dialog.removeSamples, data.value)
        mouseClick(named(dialog, "UninstallDialog.RemoveSamplesCheckBox"))
        compare(dialog.removeSamples, !data.value)
        compare(dialog.removeDemoAndDocs, data.value)
    }

    function test_buttons_data() {
        return [ { tag: "accept", button: "UninstallDialog.AcceptButton", accepted: 1 },
                 { tag: "cancel", button: "UninstallDialog.CancelButton", accepted: 0 } ]
    }

    function test_buttons(data) {
        const dialog = open(uninstallComponent, { "isUpgrade": false, "sdkTitle": "A (1)" })
        const closed = signalSpy.createObject(testCase, { "target": dialog,
                                                           "signalName": "closed" })
        mouseClick(named(dialog, data.button))
        compare(acceptedSpy.count, data.accepted)
        tryCompare(closed, "count", 1)
        closed.destroy()
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
