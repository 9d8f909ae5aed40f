import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.controls 1.0 as Ui
import com.corvane.js 1.0 as Js
import com.corvane.quillane 1.0 as Quil
import Quillane.SdkTest 1.0
import Quillane.WindowTest 1.0
import "qrc:/qml/sdk" as Sdk

// The add-SDK popup over the real presenter and the stand-in's catalogue: Brenna 2.20.0, Caldrin
// 2.21.0 and 2.22.0.2, the editor-only Caldrin 2.21.0; one samples pack (C++ Samples, 2.20.0) on
// offer. Runs with the update presenter and, a second time, without it.
SdkTestCase {
    id: testCase
    name: "AddSdkPopup"
    width: 1100
    height: 800

    Item {
        id: host
        anchors.fill: parent
    }

    Component {
        id: popupComponent
        Sdk.AddSdkPopup {}
    }

    function init() {
        resetAll()
        verify(SdkTest.online, "the stand-in's catalogue was not fetched")
        SdkTest.forgetSeenVersions()
        verify(SdkTest.fetchLatestSdk(), "the stand-in's latest answer did not come")
        // An install started here stays queued (and shows its card) until the reset cancels it.
        SdkTest.holdDownloads(true)
    }

    function cleanup() {
        resetAll()
        checkNoWarnings()
    }

    function hasInstallCard() {
        const model = Quil.Sdk.packageModel
        for (let row = 0; row < model.rowCount(); ++row) {
            if (model.data(model.index(row, 0), 277) === "Install")
                return true
        }
        return false
    }

    function openPopup(properties) {
        const popup = createTemporaryObject(popupComponent, host, properties || {})
        verify(popup)
        popup.open()
        tryCompare(popup, "opened", true)
        return popup
    }

    function named(popup, name) {
        const found = findNamed(popup.contentItem, name)
        verify(found, name)
        return found
    }

    // As a person clicks: once the popup's layout has followed the last change.
    function clickNamed(popup, name) {
        const item = named(popup, name)
        waitForRendering(popup.contentItem)
        mouseClick(item)
    }

    function selectEdition(popup, editionId) {
        const box = named(popup, "AddSdkPopup.EditionComboBox")
        const index = box.indexOfValue(editionId)
        verify(index >= 0, editionId)
        box.currentIndex = index
    }

    function selectVersion(popup, version) {
        const box = named(popup, "AddSdkPopup.VersionComboBox")
        const index = box.find(version)
        verify(index >= 0, version)
        box.currentIndex = index
    }

    function packBoxes(popup) {
        return findAllNamed(popup.contentItem, "AddSdkPopup.SamplesPackCheckBox")
    }

    function test_textsAndFirstSelection() {
        const popup = openPopup()
        compare(popup.width, 576)
        compare(named(popup, "AddSdkPopup.Title").text, "Add SDK")
        const editions = named(popup, "AddSdkPopup.EditionComboBox")
        const versions = named(popup, "AddSdkPopup.VersionComboBox")
        compare(editions.titleText, "Edition")
        compare(versions.titleText, "Version")
        // The last edition of the product order, and its newest version.
        compare(editions.currentIndex, editions.count - 1)
        compare(String(editions.currentValue), "caldrin-bin")
        compare(versions.currentText, "2.22.0.2")
        compare(versions.count, 3)
        verify(versions.enabled)
        const install = named(popup, "AddSdkPopup.InstallButton")
        compare(install.text, "INSTALL")
        compare(String(install.icon.source), "qrc:/icons/install-icon.svg")
        verify(install.enabled)
        // The catalogue's sizes of Caldrin 2.22.0.2, no pack for that version.
        compare(named(popup, "AddSdkPopup.DownloadSize").text, "20 kB")
        compare(named(popup, "AddSdkPopup.InstalledSize").text, "40 kB")
        compare(packBoxes(popup).length, 0)
        const toggle = named(popup, "AddSdkPopup.SettingsToggle")
        compare(toggle.text, "Installation settings")
        verify(!toggle.checked)
        verify(!named(popup, "AddSdkPopup.SdkFolderField").visible)
        toggle.checked = true
        const sdkFolder = named(popup, "AddSdkPopup.SdkFolderField")
        verify(sdkFolder.visible)
        compare(sdkFolder.text, Quil.Settings.storagePath)
        compare(sdkFolder.placeholderText, "SDK installation path")
        // No pack on offer for this version: no samples folder.
        verify(!named(popup, "AddSdkPopup.SamplesFolderField").visible)
        verify(named(popup, "AddSdkPopup.ImportText").text.indexOf(
                   "<a href=' '>add the already installed</a>") > 0)
    }

    function test_openingMarksTheLatestVersionSeen() {
        compare(Quil.Sdk.newSdkVersion, "2.22.0.2")
        const popup = createTemporaryObject(popupComponent, host)
        compare(Quil.Sdk.newSdkVersion, "2.22.0.2", "marked before it opened")
        popup.open()
        tryCompare(popup, "opened", true)
        compare(Quil.Sdk.newSdkVersion, "")
    }

    function test_initialSdkSelectsItsEditionAndVersion() {
        const brenna = Quil.Sdk.findLatestSdkByEdition("brenna-bin")
        compare(String(brenna.version), "2.20.0")
        const popup = openPopup({ "initialSdk": brenna })
        compare(String(named(popup, "AddSdkPopup.EditionComboBox").currentValue), "brenna-bin")
        compare(named(popup, "AddSdkPopup.VersionComboBox").currentText, "2.20.0")
        // The pack for 2.20.0 is offered and counted once ticked.
        const packs = packBoxes(popup)
        compare(packs.length, 1)
        compare(packs[0].text, "Install C++ Samples")
        compare(packs[0].textFormat, Text.PlainText)
        compare(named(popup, "AddSdkPopup.DownloadSize").text, "20 kB")
        packs[0].checked = true
        const pack = SdkTest.samplesPacks.index(0, 0)
        compare(named(popup, "AddSdkPopup.DownloadSize").text, Js.Str.bytesToString(
                    20480 + Number(SdkTest.samplesPacks.data(pack, 268))))
        compare(named(popup, "AddSdkPopup.InstalledSize").text, Js.Str.bytesToString(
                    40960 + Number(SdkTest.samplesPacks.data(pack, 269))))
        packs[0].checked = false
        compare(named(popup, "AddSdkPopup.DownloadSize").text, "20 kB")
    }

    function test_editorEditionDisablesTheVersionBox() {
        const popup = openPopup()
        const versions = named(popup, "AddSdkPopup.VersionComboBox")
        selectEdition(popup, "caldrin-bin_editor")
        verify(!versions.enabled)
        compare(versions.currentText, "2.21.0")
        // An editor-only SDK is still installed from here.
        verify(named(popup, "AddSdkPopup.InstallButton").enabled)
        selectEdition(popup, "brenna-bin")
        verify(versions.enabled)
    }

    function test_versionKeptAcrossEditions() {
        const popup = openPopup()
        const versions = named(popup, "AddSdkPopup.VersionComboBox")
        selectVersion(popup, "2.21.0")
        // The editor edition offers 2.21.0 too: it stays.
        selectEdition(popup, "caldrin-bin_editor")
        compare(versions.currentText, "2.21.0")
        // Brenna's newest is 2.20.0.
        selectEdition(popup, "brenna-bin")
        compare(versions.currentText, "2.20.0")
        // Back: 2.20.0 is not offered there, so the newest again.
        selectEdition(popup, "caldrin-bin")
        compare(versions.currentText, "2.22.0.2")
    }

    function test_installedVersionsAreNotOffered() {
        SdkTest.addSdk("brenna", "2.17.0")
        SdkTest.addSdk("brenna", "2.18.0")
        SdkTest.addSdk("brenna", "2.20.0")
        const popup = openPopup()
        const versions = named(popup, "AddSdkPopup.VersionComboBox")
        selectEdition(popup, "brenna-bin")
        compare(versions.count, 0)
        verify(!named(popup, "AddSdkPopup.InstallButton").enabled)
        compare(named(popup, "AddSdkPopup.DownloadSize").text, "0 bytes")
        compare(packBoxes(popup).length, 0)
        selectEdition(popup, "caldrin-bin")
        verify(named(popup, "AddSdkPopup.InstallButton").enabled)
    }

    function test_emptyFoldersAreMarkedAndNothingInstalls() {
        const popup = openPopup()
        selectEdition(popup, "brenna-bin")
        const pack = packBoxes(popup)[0]
        pack.checked = true
        named(popup, "AddSdkPopup.SettingsToggle").checked = true
        const sdkFolder = named(popup, "AddSdkPopup.SdkFolderField")
        const samplesFolder = named(popup, "AddSdkPopup.SamplesFolderField")
        verify(samplesFolder.visible)
        // Blanks only: trimmed away.
        sdkFolder.text = "  "
        samplesFolder.text = " "
        clickNamed(popup, "AddSdkPopup.InstallButton")
        compare(sdkFolder.type, Ui.UTextField.Warning)
        compare(samplesFolder.type, Ui.UTextField.Warning)
        compare(sdkFolder.text, "")
        verify(popup.opened)
        verify(!hasInstallCard())
        compare(Quil.SamplesPack.installs, [])
        // Typing into a field clears its mark, and only its own.
        sdkFolder.forceActiveFocus()
        keyClick(Qt.Key_A)
        compare(sdkFolder.type, Ui.UTextField.Normal)
        compare(samplesFolder.type, Ui.UTextField.Warning)
    }

    function test_samplesFolderNeededOnlyForATickedPack() {
        const popup = openPopup()
        selectEdition(popup, "brenna-bin")
        named(popup, "AddSdkPopup.SettingsToggle").checked = true
        const sdkFolder = named(popup, "AddSdkPopup.SdkFolderField")
        const samplesFolder = named(popup, "AddSdkPopup.SamplesFolderField")
        sdkFolder.text = ""
        samplesFolder.text = ""
        clickNamed(popup, "AddSdkPopup.InstallButton")
        compare(sdkFolder.type, Ui.UTextField.Warning)
        compare(samplesFolder.type, Ui.UTextField.Normal)
        verify(!hasInstallCard())
    }

    function test_marksShowTheClosedSettings() {
        const popup = openPopup()
        const toggle = named(popup, "AddSdkPopup.SettingsToggle")
        toggle.checked = true
        named(popup, "AddSdkPopup.SdkFolderField").text = ""
        toggle.checked = false
        clickNamed(popup, "AddSdkPopup.InstallButton")
        verify(toggle.checked)
        verify(named(popup, "AddSdkPopup.SdkFolderField").visible)
    }

    function test_folderButtonsOpenTheDialog() {
        const popup = openPopup()
        selectEdition(popup, "brenna-bin")
        named(popup, "AddSdkPopup.SettingsToggle").checked = true
        const sdkFolder = named(popup, "AddSdkPopup.SdkFolderField")
        const chosen = SdkTest.makeSdkFolder("brenna", "2.20.0")
        sdkFolder.text = ""
        clickNamed(popup, "AddSdkPopup.InstallButton")
        compare(sdkFolder.type, Ui.UTextField.Warning)
        SdkTest.answerDialogs(chosen)
        clickNamed(popup, "AddSdkPopup.SdkFolderButton")
        compare(SdkTest.dialogs, ["Select installation folder||true"])
        compare(sdkFolder.text, chosen)
        compare(sdkFolder.type, Ui.UTextField.Normal)
        // Opened at the field's folder; a cancel keeps the field.
        const samplesFolder = named(popup, "AddSdkPopup.SamplesFolderField")
        samplesFolder.text = chosen
        SdkTest.answerDialogs("")
        clickNamed(popup, "AddSdkPopup.SamplesFolderButton")
        compare(SdkTest.dialogs[1], "Select installation folder|" + chosen + "|true")
        compare(samplesFolder.text, chosen)
    }

    function test_installStartsTheSdkThenThePacks() {
        const popup = openPopup()
        selectEdition(popup, "brenna-bin")
        packBoxes(popup)[0].checked = true
        named(popup, "AddSdkPopup.SettingsToggle").checked = true
        const sdkFolder = named(popup, "AddSdkPopup.SdkFolderField")
        const samplesFolder = named(popup, "AddSdkPopup.SamplesFolderField")
        sdkFolder.text = "  " + Quil.Settings.storagePath + " "
        samplesFolder.text = Quil.Settings.storagePath + "/samples  "
        // What was started, in order.
        let order = []
        const model = Quil.Sdk.packageModel
        const onRows = function() { order = order.concat(["sdk"]) }
        model.rowsInserted.connect(onRows)
        const onPacks = function() { order = order.concat(["pack"]) }
        Quil.SamplesPack.installsChanged.connect(onPacks)
        clickNamed(popup, "AddSdkPopup.InstallButton")
        model.rowsInserted.disconnect(onRows)
        Quil.SamplesPack.installsChanged.disconnect(onPacks)
        compare(order, ["sdk", "pack"])
        compare(Quil.SamplesPack.installs.length, 1)
        const install = Quil.SamplesPack.installs[0]
        compare(install.packId, "samples_pack_cpp2.20.0linux")
        compare(install.sdkId, "sdk_brenna_bin_linux-2.20.0")
        compare(install.path, Quil.Settings.storagePath + "/samples")
        tryCompare(popup, "opened", false)
    }

    // No update on offer: the support gate lets the install go on at once, without asking.
    function test_gateGoesOnWithoutAnUpdate() {
        Quil.Quillane.hasUpdate = false
        const popup = openPopup()
        clickNamed(popup, "AddSdkPopup.InstallButton")
        verify(hasInstallCard())
        tryCompare(popup, "opened", false)
        compare(WindowTest.childrenNamed(host, "VersionNotSupportedPopup").length, 0)
    }

    // An update on offer and a supported SDK: no question either.
    function test_gateWithAnUpdateAndASupportedSdk() {
        Quil.Quillane.hasUpdate = true
        const popup = openPopup()
        verify(Quil.Sdk.isSdkSupported("sdk_caldrin_bin_linux-2.22.0.2"))
        clickNamed(popup, "AddSdkPopup.InstallButton")
        verify(hasInstallCard())
        tryCompare(popup, "opened", false)
        compare(Quil.Quillane.installs, 0)
    }

    function test_importLink() {
        const popup = openPopup()
        const spy = createTemporaryObject(spyComponent, testCase, { target: popup,
                                                                     signalName: "importClicked" })
        named(popup, "AddSdkPopup.ImportText").linkActivated(" ")
        compare(spy.count, 1)
        verify(popup.opened)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // A pack title from the service holding markup shows as written.
    function test_markupShowsAsText() {
        const packs = SdkTest.samplesPacks
        const index = packs.index(0, 0)
        const title = packs.data(index, 266)
        packs.setData(index, "<b>Bold</b> &amp; samples", 266)
        try {
            const popup = openPopup({ "initialSdk": Quil.Sdk.findLatestSdkByEdition("brenna-bin") })
            const box = packBoxes(popup)[0]
            compare(box.text, "Install <b>Bold</b> &amp; samples")
            compare(box.textFormat, Text.PlainText)
            compare(named(popup, "AddSdkPopup.EditionComboBox").textFormat, Text.PlainText)
            compare(named(popup, "AddSdkPopup.VersionComboBox").textFormat, Text.PlainText)
        } finally {
            packs.setData(index, title, 266)
        }
    }
}
