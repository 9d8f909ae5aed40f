import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.WindowTest 1.0
import "qrc:/qml/sdk" as Sdk

// The add-SDK popup over empty samples-pack, project and update presenters: no pack is offered,
// so no samples folder is asked for, and with no update on offer the support gate lets the
// install go on.
WindowTestCase {
    id: testCase
    name: "AddSdkPopupWithoutLaterPresenters"
    width: 1122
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
        WindowTest.reset()
        Quil.Sdk.reset()
    }

    function cleanup() {
        Quil.Sdk.reset()
        checkNoWarnings()
    }

    function test_noPackWithoutTheSamplesPackPresenter() {
        compare(Quil.SamplesPack.availableForDownloadSamplesPacks, null,
                "this run offers no samples pack")
        compare(typeof Quil.Project.defaultProjectPath, "undefined",
                "this run has no default project folder")
        verify(!Quil.Quillane.hasUpdate, "this run offers no update")
        const popup = createTemporaryObject(popupComponent, host)
        popup.open()
        tryCompare(popup, "opened", true)
        compare(Quil.Sdk.callTexts(), ["markLatestSdkAsSeen"])
        const versions = findNamed(popup.contentItem, "AddSdkPopup.VersionComboBox")
        // The fake's pack version, had there been a presenter to offer one.
        compare(versions.currentText, "2.20.0")
        compare(findNamed(popup.contentItem, "AddSdkPopup.SamplesPackCheckBox"), null)
        findNamed(popup.contentItem, "AddSdkPopup.SettingsToggle").checked = true
        verify(findNamed(popup.contentItem, "AddSdkPopup.SdkFolderField").visible)
        const samplesFolder = findNamed(popup.contentItem, "AddSdkPopup.SamplesFolderField")
        verify(!samplesFolder.visible)
        compare(samplesFolder.text, "")
        waitForRendering(popup.contentItem)
        mouseClick(findNamed(popup.contentItem, "AddSdkPopup.InstallButton"))
        compare(Quil.Sdk.callTexts(),
                ["markLatestSdkAsSeen", "install ostra-2.20.0 " + Quil.Settings.storagePath])
        tryCompare(popup, "opened", false)
    }
}
