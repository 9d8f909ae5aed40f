import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.controls 1.0 as Ui
import com.corvane.quillane 1.0 as Quil
import Quillane.SdkTest 1.0
import Quillane.WindowTest 1.0
import "qrc:/qml/sdk" as Sdk

// The SDK page over the real presenter: the empty card, the cards of the installed SDKs and of
// the SDKs being installed, and the ways to add an SDK.
SdkTestCase {
    id: testCase
    name: "SdkView"
    width: 1000
    height: 800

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

    function init() {
        resetAll()
        Quil.Session.state = Quil.SessionPresenter.AuthorizedOnline
    }

    function cleanup() {
        WindowTest.setLayoutDirection(Qt.LeftToRight)
        resetAll()
        checkNoWarnings()
    }

    function makeView() {
        const holder = createTemporaryObject(viewComponent, testCase)
        verify(holder)
        return holder.view
    }

    function named(view, name) {
        const found = findNamed(view, name)
        verify(found, name)
        return found
    }

    function cards(view, name) {
        return findAllNamed(named(view, "SdkView.Grid"), name).filter(function(card) {
            return card.visible
        })
    }

    function test_emptyCard() {
        const view = makeView()
        const scroll = named(view, "SdkView.EmptyScroll")
        verify(scroll.visible)
        verify(!named(view, "SdkView.Grid").visible)
        compare(named(view, "EmptyDelegate.Title").text, "NO SDKs")
        const text = named(view, "EmptyDelegate.Text")
        compare(text.textFormat, Text.RichText)
        const pieces = [
            "To start working, <b>you should install Corvane SDK</b> (Software Development "
            + "Kit):<br>",
            "1. Sign in with your Corvane developer account.<br>",
            "2. Choose the edition and version in the form on the left.<br>",
            "3. Click 'Install'<br><br>",
            "Alternatively, you can add the already installed Corvane SDK from your local "
            + "drive.<br><br>",
            "<i>Note: only the SDKs compatible with your operating system are offered for "
            + "download.</i>"]
        compare(text.text, pieces.join(""))
        compare(named(view, "SdkView.AddSdkButton").text, "ADD SDK")

        // The first SDK takes the card's place.
        SdkTest.addSdk("brenna", "2.20.0")
        tryCompare(scroll, "visible", false)
        verify(named(view, "SdkView.Grid").visible)
        SdkTest.reset()
        tryCompare(scroll, "visible", true)
    }

    // Newest first; the row's state picks the card.
    function test_cardsByState() {
        const view = makeView()
        const older = SdkTest.addSdk("brenna", "2.19.0")
        const newer = SdkTest.addSdk("brenna", "2.20.0")
        const installing = SdkTest.addInstallCard("caldrin", "2.21.0", 30)
        tryVerify(function() { return cards(view, "SdkDelegate").length === 2 })
        tryVerify(function() { return cards(view, "InstallSdkDelegate").length === 1 })
        compare(cards(view, "InstallSdkDelegate")[0].sdkId, installing)
        const grid = named(view, "SdkView.Grid")
        compare(grid.count, 3)
        const ids = []
        for (let i = 0; i < grid.count; ++i)
            ids.push(String(grid.model.data(grid.model.index(i, 0), 257)))
        compare(ids.slice().sort(), [installing, older, newer].sort())
        verify(ids.indexOf(newer) < ids.indexOf(older), "the newer SDK is not first")
        verify(!named(view, "SdkView.EmptyScroll").visible)
    }

    // A download under way: its card shows and cancels it.
    function test_cancelInstall() {
        const view = makeView()
        SdkTest.holdDownloads(true)
        const id = "sdk_caldrin_bin_linux-2.21.0"
        Quil.Sdk.install(id, SdkTest.newFolder())
        tryVerify(function() { return cards(view, "InstallSdkDelegate").length === 1 })
        const card = cards(view, "InstallSdkDelegate")[0]
        compare(card.sdkId, id)
        compare(named(card, "InstallSdkDelegate.Name").text, "Corvane 2 Caldrin")
        compare(named(card, "InstallSdkDelegate.Version").text, "2.21.0")
        verify(named(card, "InstallSdkDelegate.ProgressBar").visible)
        const cancel = named(card, "InstallSdkDelegate.CancelButton")
        compare(cancel.text, "CANCEL")
        compare(cancel.width, 146)
        compare(cancel.height, 30)
        mouseClick(cancel)
        tryVerify(function() { return cards(view, "InstallSdkDelegate").length === 0 })
        compare(SdkTest.installedSdkIds(), [])
        verify(named(view, "SdkView.EmptyScroll").visible)
    }

    // Offline there is no catalogue: the folder dialog opens at once, and the folder chosen is
    // imported.
    function test_offlineAddImports() {
        Quil.Session.state = Quil.SessionPresenter.AuthorizedOffline
        const view = makeView()
        const folder = SdkTest.makeSdkFolder("caldrin", "2.21.0")
        SdkTest.answerDialogs(folder)
        mouseClick(named(view, "SdkView.AddSdkButton"))
        compare(SdkTest.dialogs, ["Select SDK folder|" + Quil.Settings.storagePath + "|true"])
        tryVerify(function() { return cards(view, "SdkDelegate").length === 1 })
        compare(cards(view, "SdkDelegate")[0].sdkId, "sdk_caldrin_bin_linux-2.21.0")
        compare(SdkTest.installedSdkIds(), ["sdk_caldrin_bin_linux-2.21.0"])
    }

    function test_offlineAddCancelled() {
        Quil.Session.state = Quil.SessionPresenter.AuthorizedOffline
        const view = makeView()
        mouseClick(named(view, "SdkView.AddSdkButton"))
        compare(SdkTest.dialogs.length, 1)
        compare(SdkTest.installedSdkIds(), [])
        verify(named(view, "SdkView.EmptyScroll").visible)
    }

    // A folder for another OS is refused with the presenter's message.
    function test_importForeignFolder() {
        Quil.Session.state = Quil.SessionPresenter.AuthorizedOffline
        const view = makeView()
        SdkTest.answerDialogs(SdkTest.makeSdkFolder("caldrin", "2.21.0", "bin", "windows"))
        view.showAddSdkPopup(null)
        tryVerify(function() { return SdkTest.messages.length === 1 })
        compare(SdkTest.messages, ["error|Import SDK|This SDK is intended for another OS."])
        compare(SdkTest.installedSdkIds(), [])
    }

    // Online the add-SDK popup opens over the window (when it is part of the program), and its
    // import link leads to the folder dialog.
    function test_onlineAddOpensPopup() {
        const view = makeView()
        const component = Qt.createComponent("qrc:/qml/sdk/AddSdkPopup.qml")
        const available = component.status === Component.Ready
        mouseClick(named(view, "SdkView.AddSdkButton"))
        compare(SdkTest.dialogs, [], "the folder dialog opened while online")
        const popups = WindowTest.childrenNamed(view, "AddSdkPopup")
        if (!available) {
            compare(popups.length, 0)
            const logs = SdkTest.takeLogs().filter(function(line) {
                return line.indexOf("Popup error:") === 0
            })
            compare(logs.length, 1)
            return
        }
        compare(popups.length, 1)
        const popup = popups[0]
        tryCompare(popup, "opened", true)
        compare(popup.modal, true)
        compare(popup.initialSdk, null)
        verify(popup.closePolicy & Popup.CloseOnEscape)
        verify(popup.closePolicy & Popup.CloseOnPressOutside)
        verify(Math.abs(popup.x + popup.width / 2 - testCase.width / 2) <= 1, "not centred")
        popup.importClicked()
        compare(SdkTest.dialogs.length, 1)
        compare(SdkTest.dialogs[0].split("|")[0], "Select SDK folder")
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return WindowTest.childrenNamed(view, "AddSdkPopup").length === 0 })
    }
}
