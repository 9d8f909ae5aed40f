import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.WindowTest 1.0
import "../window"
import "qrc:/qml/samples_pack" as SamplesPack

// The install and reinstall dialogs as the pack page opens them: their defaults, the SDK
// choice, blank paths, the SDK support check and what they ask of the presenter.
WindowTestCase {
    id: testCase
    name: "SamplesPackDialogs"
    width: 1200
    height: 900

    readonly property var sdkRows: [
        { id: "sdk_a", name: "Corvane 2 Brenna", version: "2.20.0", editionId: "brenna-bin" }
    ]

    Component {
        id: pageComponent
        SamplesPack.SamplesPackView {
            width: 882
            height: 720
        }
    }

    function init() {
        WindowTest.reset()
        Quil.SamplesPack.reset()
        Quil.Sdk.reset()
        Quil.Quillane.reset()
        Quil.Project.reset()
        Quil.Sdk.useSdks(testCase.sdkRows, 0)
    }

    function cleanup() {
        Quil.SamplesPack.reset()
        Quil.Sdk.reset()
        Quil.Quillane.reset()
        Quil.Project.reset()
        checkNoWarnings()
    }

    function actions() {
        return Quil.SamplesPack.calls.filter(function(c) {
            return c.indexOf("install ") === 0 || c.indexOf("reinstall ") === 0
        })
    }

    // The page of an installed or an offered pack, and its dialog opened by its button; the
    // presenter offers the SDKs of `choices` ({ keys, values }) for the pack, none without.
    function openDialog(installed, choices) {
        const id = Quil.SamplesPack.addPack("sdk_a", "vehicles", {
            available: true, projectId: installed ? "p1" : ""
        })
        const packId = String(Quil.SamplesPack.getResourceId(id))
        if (choices)
            Quil.SamplesPack.setSdkChoices(packId, choices.keys, choices.values)
        const page = createTemporaryObject(pageComponent, testCase, { internalId: id })
        const name = installed ? "Reinstall" : "Install"
        mouseClick(findNamed(findNamed(page, "Header"), name))
        const dialogName = installed ? "ReinstallSamplesDialog" : "InstallDialog"
        const dialogs = WindowTest.childrenNamed(page, dialogName)
        compare(dialogs.length, 1)
        tryVerify(function() { return dialogs[0].opened })
        return { page: page, dialog: dialogs[0], id: id, packId: packId }
    }

    function named(dialog, name) {
        return findNamed(dialog.contentItem, name)
    }

    function test_installDialog() {
        Quil.SamplesPack.defaultInstallationPath = "/data/samples"
        const opened = openDialog(false, {
            keys: ["sdk_b", "sdk_a"],
            values: ["Corvane 2 Brenna (2.20.0)", "Corvane 2 Velmor (2.20.0)"]
        })
        const dialog = opened.dialog
        const packId = opened.packId
        compare(opened.page.resourceId, packId)
        verify(Quil.SamplesPack.calls.indexOf("getSdkModel " + packId) >= 0)
        verify(dialog.modal)
        compare(dialog.width, 568)
        compare(named(dialog, "InstallDialog.Title").text, "Create New Samples Project")
        const selector = named(dialog, "InstallationPathSelector")
        compare(selector.text, "/data/samples")
        compare(selector.placeholderText, "Samples Installation Path")
        const box = named(dialog, "SdkComboBox")
        compare(box.count, 2)
        compare(box.displayText, "Corvane 2 Brenna (2.20.0)")
        const create = named(dialog, "InstallDialog.CreateButton")
        verify(create.enabled)
        box.currentIndex = 1
        selector.text = "  /data/other samples  "
        mouseClick(create)
        compare(actions(), ["install " + packId + " sdk_a /data/other samples"])
        tryVerify(function() {
            return WindowTest.childrenNamed(opened.page, "InstallDialog").length === 0
        }, 5000, "the dialog goes once closed")
    }

    // Without a stored folder the project presenter's default folder is offered.
    function test_installDialogFallsBackToTheProjectFolder() {
        Quil.Project.defaultPath = "/home/user/Projects"
        const dialog = openDialog(false).dialog
        compare(named(dialog, "InstallationPathSelector").text, "/home/user/Projects")
    }

    // A pack the catalogue lacks, or no fitting SDK: nothing to choose, nothing to create.
    function test_emptyCombo_data() {
        return [
            { tag: "no model", keys: null },
            { tag: "no rows", keys: [] },
        ]
    }

    function test_emptyCombo(data) {
        const dialog = openDialog(false, data.keys === null ? null
                                                            : { keys: data.keys, values: [] }).dialog
        compare(named(dialog, "SdkComboBox").count, 0)
        verify(!named(dialog, "InstallDialog.CreateButton").enabled)
    }

    function test_blankPath_data() {
        return [
            { tag: "install", installed: false, button: "InstallDialog.CreateButton" },
            { tag: "reinstall delete", installed: true,
              button: "ReinstallSamplesDialog.DeleteButton" },
            { tag: "reinstall save", installed: true, button: "ReinstallSamplesDialog.SaveButton" },
        ]
    }

    // Spaces only: the selector is marked, nothing is asked, the dialog stays.
    function test_blankPath(data) {
        const dialog = openDialog(data.installed, {
            keys: ["sdk_a"], values: ["Corvane 2 Brenna (2.20.0)"]
        }).dialog
        const selector = named(dialog, "InstallationPathSelector")
        selector.text = "   "
        mouseClick(named(dialog, data.button))
        verify(selector.highlightAsError)
        compare(actions(), [])
        verify(dialog.opened)
        // Typing takes the mark away; a second blank try marks it again.
        selector.text = " "
        verify(!selector.highlightAsError)
        mouseClick(named(dialog, data.button))
        verify(selector.highlightAsError)
        compare(actions(), [])
    }

    function test_supportCheck_data() {
        return [
            { tag: "proceed", button: "Later", installs: 1 },
            { tag: "update instead", button: "Install", installs: 0 },
        ]
    }

    // An SDK this program may not support asks first; either answer closes the dialog.
    function test_supportCheck(data) {
        Quil.Quillane.hasUpdate = true
        Quil.Sdk.sdkSupported = false
        const opened = openDialog(false, { keys: ["sdk_a"], values: ["Corvane 2 Brenna (2.20.0)"] })
        named(opened.dialog, "InstallationPathSelector").text = "/data/samples"
        mouseClick(named(opened.dialog, "InstallDialog.CreateButton"))
        compare(actions(), [])
        const popups = WindowTest.childrenNamed(opened.page, "VersionNotSupportedPopup")
        compare(popups.length, 1)
        tryVerify(function() { return popups[0].opened })
        mouseClick(findNamed(popups[0].contentItem, data.button))
        compare(actions().length, data.installs)
        tryVerify(function() {
            return WindowTest.childrenNamed(opened.page, "InstallDialog").length === 0
        })
    }

    function test_reinstall_data() {
        return [
            { tag: "delete", button: "ReinstallSamplesDialog.DeleteButton", save: "false" },
            { tag: "save", button: "ReinstallSamplesDialog.SaveButton", save: "true" },
        ]
    }

    function test_reinstall(data) {
        Quil.SamplesPack.defaultInstallationPath = "/data/samples"
        const opened = openDialog(true)
        const dialog = opened.dialog
        compare(dialog.width, 568)
        compare(named(dialog, "ReinstallSamplesDialog.Title").text, "Reinstall samples")
        compare(named(dialog, "InstallationPathSelector").placeholderText,
                "Samples installation path")
        const box = named(dialog, "SdkComboBox")
        verify(!box.enabled)
        compare(box.displayText, "Corvane 2 Brenna (2.20.0)")
        named(dialog, "InstallationPathSelector").text = " /data/again "
        mouseClick(named(dialog, data.button))
        compare(actions(), ["reinstall " + opened.id + " sdk_a /data/again " + data.save])
        tryVerify(function() {
            return WindowTest.childrenNamed(opened.page, "ReinstallSamplesDialog").length === 0
        })
    }

    function test_closing_data() {
        return [
            { tag: "install by escape", installed: false, name: "InstallDialog", escape: true },
            { tag: "install by a press outside", installed: false, name: "InstallDialog",
              escape: false },
            { tag: "reinstall by escape", installed: true, name: "ReinstallSamplesDialog",
              escape: true },
            { tag: "reinstall by a press outside", installed: true,
              name: "ReinstallSamplesDialog", escape: false },
        ]
    }

    // Escape or a press outside closes a dialog, which then goes; nothing is asked.
    function test_closing(data) {
        const opened = openDialog(data.installed)
        if (data.escape)
            keyClick(Qt.Key_Escape)
        else
            mouseClick(testCase, 5, 5)
        tryVerify(function() {
            return WindowTest.childrenNamed(opened.page, data.name).length === 0
        })
        compare(actions(), [])
    }
}
