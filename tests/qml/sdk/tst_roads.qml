import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.controls 1.0 as Ui
import com.corvane.quillane 1.0 as Quil
import Quillane.SdkTest 1.0
import Quillane.WindowTest 1.0
import "qrc:/qml/sdk" as Sdk
import "qrc:/qml/sdk/Utils.js" as SdkUtils

// The uninstall and upgrade roads from a card over the real presenter and the stand-in's
// catalogue: the checks before the dialog, the dialog, the components it hands on, the support
// gate on the new SDK. Also run without the update presenter (no update is then on offer).
SdkTestCase {
    id: testCase
    name: "SdkRoads"
    width: 1000
    height: 800

    readonly property string usedMessage: "info|SDK|The SDK is currently in use by one or more "
                                          + "projects and cannot be upgraded or uninstalled."
    readonly property string blockedMessage: "info|SDK|The SDK is currently being installed, "
                                             + "upgraded or uninstalled. Please wait until the "
                                             + "operation finishes."

    Component {
        id: viewComponent
        Item {
            property alias view: inner
            width: testCase.width
            height: testCase.height

            Sdk.SdkView {
                id: inner
                anchors.fill: parent
            }
        }
    }

    SignalSpy {
        id: demosSpy
        target: Quil.Sdk
        signalName: "requestDemosRemoval"
    }

    SignalSpy {
        id: docsSpy
        target: Quil.Sdk
        signalName: "requestDocsRemoval"
    }

    SignalSpy {
        id: samplesSpy
        target: Quil.Sdk
        signalName: "requestSamplesRemoval"
    }

    function init() {
        resetAll()
        Quil.Session.state = Quil.SessionPresenter.AuthorizedOnline
        demosSpy.clear()
        docsSpy.clear()
        samplesSpy.clear()
    }

    function cleanup() {
        // A gate popup left open goes with the test.
        for (const popup of WindowTest.childrenNamed(testCase, "VersionNotSupportedPopup"))
            popup.close()
        resetAll()
        checkNoWarnings()
    }

    function makeView() {
        const holder = createTemporaryObject(viewComponent, testCase)
        verify(holder)
        return holder.view
    }

    function named(parent, name) {
        const found = findNamed(parent, name)
        verify(found, name)
        return found
    }

    function card(view, id) {
        let found = null
        tryVerify(function() {
            found = findAllNamed(named(view, "SdkView.Grid"), "SdkDelegate").filter(
                function(c) { return c.visible && c.sdkId === id })[0] || null
            return found !== null
        }, 5000, "no card for " + id)
        return found
    }

    function dialogs(view, name) {
        return WindowTest.childrenNamed(view, name).filter(function(d) { return d.visible })
    }

    function openDialog(view, name) {
        let dialog = null
        tryVerify(function() {
            dialog = dialogs(view, name)[0] || null
            return dialog !== null && dialog.opened
        }, 5000, name + " did not open")
        return dialog
    }

    function setBoxes(dialog, demoAndDocs, samples) {
        const demo = named(dialog.contentItem, "UninstallDialog.RemoveDemoAndDocsCheckBox")
        const sample = named(dialog.contentItem, "UninstallDialog.RemoveSamplesCheckBox")
        if (demo.checked !== demoAndDocs)
            mouseClick(demo)
        if (sample.checked !== samples)
            mouseClick(sample)
        compare(dialog.removeDemoAndDocs, demoAndDocs)
        compare(dialog.removeSamples, samples)
    }

    function cardName(id) {
        const model = Quil.Sdk.packageModel
        for (let row = 0; row < model.rowCount(); ++row) {
            const index = model.index(row, 0)
            if (String(model.data(index, 257)) === id)
                return model.data(index, 264)
        }
        return ""
    }

    // In use by a project operation: the message only.
    function test_uninstallInUse() {
        const view = makeView()
        const id = SdkTest.addSdk("brenna", "2.20.0")
        SdkTest.setInUse(id, true)
        mouseClick(named(card(view, id), "SdkDelegate.UninstallButton"))
        compare(SdkTest.messages, [usedMessage])
        compare(dialogs(view, "UninstallDialog").length, 0)
        verify(SdkTest.exists(SdkTest.sdkPath(id)))
    }

    // The boxes start ticked exactly when no other installed SDK has the version.
    function test_uninstallDefaults_data() {
        return [ { tag: "last of its version", other: "2.21.0", ticked: true },
                 { tag: "another of the version", other: "2.20.0", ticked: false } ]
    }

    function test_uninstallDefaults(data) {
        const view = makeView()
        const id = SdkTest.addSdk("brenna", "2.20.0")
        SdkTest.addSdk("caldrin", data.other)
        mouseClick(named(card(view, id), "SdkDelegate.UninstallButton"))
        const dialog = openDialog(view, "UninstallDialog")
        compare(dialog.isUpgrade, false)
        compare(dialog.sdkTitle, cardName(id) + " (2.20.0)")
        compare(named(dialog.contentItem, "UninstallDialog.Title").text, "SDK Uninstall")
        compare(dialog.removeDemoAndDocs, data.ticked)
        compare(dialog.removeSamples, data.ticked)
        mouseClick(named(dialog.contentItem, "UninstallDialog.CancelButton"))
        tryVerify(function() { return dialogs(view, "UninstallDialog").length === 0 })
        verify(SdkTest.exists(SdkTest.sdkPath(id)))
    }

    // The SDK goes, and with it what the boxes say.
    function test_uninstall_data() {
        return [ { tag: "both", demoAndDocs: true, samples: true },
                 { tag: "demos and docs", demoAndDocs: true, samples: false },
                 { tag: "samples", demoAndDocs: false, samples: true },
                 { tag: "nothing else", demoAndDocs: false, samples: false } ]
    }

    function test_uninstall(data) {
        const view = makeView()
        const id = SdkTest.addSdk("brenna", "2.20.0")
        const folder = SdkTest.sdkPath(id)
        mouseClick(named(card(view, id), "SdkDelegate.UninstallButton"))
        const dialog = openDialog(view, "UninstallDialog")
        setBoxes(dialog, data.demoAndDocs, data.samples)
        mouseClick(named(dialog.contentItem, "UninstallDialog.AcceptButton"))
        tryVerify(function() { return SdkTest.installedSdkIds().length === 0 }, 10000)
        tryVerify(function() { return !SdkTest.exists(folder) }, 10000)
        compare(demosSpy.count, data.demoAndDocs ? 1 : 0)
        compare(docsSpy.count, data.demoAndDocs ? 1 : 0)
        compare(samplesSpy.count, data.samples ? 1 : 0)
        if (data.demoAndDocs) {
            compare(demosSpy.signalArguments[0][0], "2.20.0")
            compare(docsSpy.signalArguments[0][0], "2.20.0")
        }
        if (data.samples)
            compare(samplesSpy.signalArguments[0][0], id)
        compare(SdkTest.messages, [])
    }

    // An SDK in use or under a task is left alone with a message; no dialog.
    function test_upgradeRefused_data() {
        return [ { tag: "in use", inUse: true }, { tag: "blocked", inUse: false } ]
    }

    function test_upgradeRefused(data) {
        const view = makeView()
        const id = SdkTest.addSdk("caldrin", "2.21.0")
        const c = card(view, id)
        tryCompare(named(c, "SdkDelegate.UpgradeButton"), "enabled", true)
        if (data.inUse) {
            SdkTest.setInUse(id, true)
            mouseClick(named(c, "SdkDelegate.UpgradeButton"))
        } else {
            // The footer is disabled while blocked: the road is taken as the notice takes it.
            SdkTest.setBusy(id, true, 10)
            SdkUtils.upgradeSdk(c.modelData.sdk,
                                Quil.Sdk.findLatestSdkByEdition(c.modelData.editionId), view)
        }
        compare(SdkTest.messages, [data.inUse ? usedMessage : blockedMessage])
        compare(dialogs(view, "UpgradeSdkDialog").length, 0)
    }

    function test_upgradeDialog() {
        const view = makeView()
        const id = SdkTest.addSdk("caldrin", "2.21.0")
        const c = card(view, id)
        tryCompare(named(c, "SdkDelegate.UpgradeButton"), "enabled", true)
        mouseClick(named(c, "SdkDelegate.UpgradeButton"))
        const dialog = openDialog(view, "UpgradeSdkDialog")
        const name = cardName(id)
        compare(dialog.sdkTitle, name + " (2.21.0)")
        compare(dialog.newSdkTitle, name + " (2.22.0.2)")
        compare(named(dialog.contentItem, "UninstallDialog.Title").text, "SDK Upgrade")
        compare(named(dialog.contentItem, "UninstallDialog.Message").text,
                "<p><b>" + name + " (2.21.0)</b> will be upgraded to <b>" + name
                + " (2.22.0.2)</b></p>")
        // The only SDK of its version.
        compare(dialog.removeDemoAndDocs, true)
        compare(dialog.removeSamples, true)
        mouseClick(named(dialog.contentItem, "UninstallDialog.CancelButton"))
        tryVerify(function() { return dialogs(view, "UpgradeSdkDialog").length === 0 })
        compare(Quil.Sdk.isSdkBlocked(id), false)
        compare(SdkTest.messages, [])
    }

    // The card follows the new SDK's install and turns into it; the old SDK goes with what the
    // boxes say. No update is on offer: the gate lets the upgrade through at once.
    function test_upgrade_data() {
        return [ { tag: "keep everything", demoAndDocs: false, samples: false },
                 { tag: "remove everything", demoAndDocs: true, samples: true } ]
    }

    function test_upgrade(data) {
        const view = makeView()
        const id = SdkTest.addSdk("caldrin", "2.21.0")
        const oldFolder = SdkTest.sdkPath(id)
        const c = card(view, id)
        tryCompare(named(c, "SdkDelegate.UpgradeButton"), "enabled", true)
        mouseClick(named(c, "SdkDelegate.UpgradeButton"))
        const dialog = openDialog(view, "UpgradeSdkDialog")
        setBoxes(dialog, data.demoAndDocs, data.samples)
        mouseClick(named(dialog.contentItem, "UninstallDialog.AcceptButton"))
        const target = "sdk_caldrin_bin_linux-2.22.0.2"
        tryVerify(function() {
            return SdkTest.installedSdkIds().length === 1
                && SdkTest.installedSdkIds()[0] === target
        }, 20000, "the upgrade did not finish")
        tryVerify(function() { return !SdkTest.exists(oldFolder) }, 10000)
        card(view, target)
        compare(demosSpy.count, data.demoAndDocs ? 1 : 0)
        compare(docsSpy.count, data.demoAndDocs ? 1 : 0)
        compare(samplesSpy.count, data.samples ? 1 : 0)
        if (data.demoAndDocs)
            compare(demosSpy.signalArguments[0][0], "2.21.0")
        if (data.samples)
            compare(samplesSpy.signalArguments[0][0], id)
        compare(SdkTest.messages, [])
    }

    // With an update of the program on offer, a new SDK this program does not support is asked
    // about first; the old SDK's support does not count. A registered SDK newer than the
    // supported range stands in for such a new SDK.
    function test_gateAsksAboutTheNewSdk_data() {
        return [ { tag: "update the program", button: "Install" },
                 { tag: "proceed", button: "Later" } ]
    }

    function test_gateAsksAboutTheNewSdk(data) {
        Quil.Quillane.hasUpdate = true
        const view = makeView()
        const id = SdkTest.addSdk("caldrin", "2.21.0")
        const newer = SdkTest.addSdk("caldrin", "2.99.0")
        verify(Quil.Sdk.isSdkSupported(id))
        verify(!Quil.Sdk.isSdkSupported(newer))
        const c = card(view, id)
        const newSdk = card(view, newer).modelData.sdk
        SdkUtils.upgradeSdk(c.modelData.sdk, newSdk, view)
        const dialog = openDialog(view, "UpgradeSdkDialog")
        compare(dialog.newSdkTitle, cardName(newer) + " (2.99.0)")
        mouseClick(named(dialog.contentItem, "UninstallDialog.AcceptButton"))
        const popup = openDialog(view, "VersionNotSupportedPopup")
        mouseClick(named(popup.contentItem, data.button))
        tryVerify(function() { return dialogs(view, "VersionNotSupportedPopup").length === 0 })
        if (data.button === "Install") {
            compare(Quil.Quillane.installs, 1)
            compare(Quil.Sdk.isSdkBlocked(id), false)
            compare(SdkTest.messages, [])
        } else {
            compare(Quil.Quillane.installs, 0)
            // The upgrade was asked for: the service has no such SDK to download.
            tryVerify(function() { return SdkTest.messages.length === 1 })
            verify(SdkTest.messages[0].indexOf("SDK install error") >= 0, SdkTest.messages[0])
            // The package service says why it refused.
            const warnings = SdkTest.takeWarnings()
            verify(warnings.length <= 1 && warnings.every(function(w) {
                return w.indexOf("Install refused") >= 0 }), warnings.join(" | "))
        }
    }

    // A supported new SDK passes the gate even with an update on offer.
    function test_gatePassesSupportedSdk() {
        Quil.Quillane.hasUpdate = true
        const view = makeView()
        const id = SdkTest.addSdk("caldrin", "2.21.0")
        const c = card(view, id)
        tryCompare(named(c, "SdkDelegate.UpgradeButton"), "enabled", true)
        SdkTest.holdDownloads(true)
        mouseClick(named(c, "SdkDelegate.UpgradeButton"))
        const dialog = openDialog(view, "UpgradeSdkDialog")
        mouseClick(named(dialog.contentItem, "UninstallDialog.AcceptButton"))
        tryVerify(function() { return Quil.Sdk.isSdkBlocked(id) }, 5000,
                  "the upgrade did not start")
        compare(dialogs(view, "VersionNotSupportedPopup").length, 0)
        compare(Quil.Quillane.installs, 0)
    }
}
