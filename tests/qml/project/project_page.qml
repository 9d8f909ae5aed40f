import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.ProjectTest 1.0
import Quillane.WindowTest 1.0
import "qrc:/qml/project" as Project
import "../window"

// My Projects: the header buttons, the empty card, project and task cards and rows in their
// states, what each action asks of the presenter, and the dialogs the presenter's signals open.
WindowTestCase {
    id: testCase
    name: "ProjectPage"
    width: 1200
    height: 900

    property var messages: []

    Quil.MessageNotifyService.onShowMessage: function(level, title, message) {
        testCase.messages = testCase.messages.concat([[level, title, message].join("|")])
    }

    Component {
        id: viewComponent
        Project.ProjectView {
            width: 882
            height: 720
        }
    }

    SignalSpy {
        id: templatesSpy
        signalName: "showTemplates"
    }

    function init() {
        Quil.Project.reset()
        Quil.Sdk.reset()
        Quil.Template.reset()
        WindowTest.reset()
        testCase.messages = []
        templatesSpy.clear()
    }

    function cleanup() {
        // Dialogs go with their page.
        Quil.Project.reset()
        Quil.Sdk.reset()
        WindowTest.reset()
        checkNoWarnings()
    }

    function makeView(listMode) {
        const view = createTemporaryObject(viewComponent, testCase)
        verify(view)
        const toggle = findNamed(view, listMode ? "ProjectView.ListModeButton"
                                                : "ProjectView.CardModeButton")
        mouseClick(toggle)
        verify(toggle.checked)
        return view
    }

    function cardOf(view, name, suffix) {
        const grid = findNamed(view, "ProjectView.Grid")
        tryVerify(function() { return grid.count > 0 })
        for (let i = 0; i < grid.count; ++i) {
            const card = findNamed(grid.itemAtIndex(i), "ProjectView." + name + (suffix || ".Card"))
            if (card) {
                // Rows of buttons are laid out when the next frame is made.
                waitForRendering(card)
                return card
            }
        }
        return null
    }

    function rowOf(view, name, suffix) {
        const list = findNamed(view, "ProjectView.List")
        tryVerify(function() { return list.count > 0 })
        for (let i = 0; i < list.count; ++i) {
            const row = findNamed(list.itemAtIndex(i), "ProjectView." + name + (suffix || ".Row"))
            if (row) {
                waitForRendering(row)
                return row
            }
        }
        return null
    }

    function dialogsNamed(view, name) {
        return WindowTest.childrenNamed(view, name).filter(function(d) { return d.opened })
    }

    // Repair asks for the latest SDK and keeps the project's upgradability.
    function test_yellowButtonsAskConfigure_data() {
        return [
            { tag: "repair of an upgradable project", fields: { valid: false,
                                                                  upgradeAvailable: true },
              button: "Card.RepairButton", args: [true, true] },
            { tag: "repair", fields: { valid: false }, button: "Card.RepairButton",
              args: [true, false] },
            { tag: "upgrade", fields: { upgradeAvailable: true }, button: "Card.UpgradeButton",
              args: [true, true] }
        ]
    }

    function test_yellowButtonsAskConfigure(data) {
        Quil.Project.addProject(Object.assign({ id: "p1", name: "alpha" }, data.fields))
        const view = makeView(false)
        const card = cardOf(view, "alpha")
        const spy = createTemporaryObject(spyComponent, testCase,
                                          { target: card, signalName: "configureClicked" })
        mouseClick(findNamed(card, data.button))
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], data.args[0])
        compare(spy.signalArguments[0][1], data.args[1])
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // What CANCEL asks of the presenter, and a cancelled card. The states of task cards and rows
    // run over the real presenter (presenter_page.qml).
    function test_taskCardCancel_data() {
        return [
            { tag: "running", cancelled: false, enabled: true },
            { tag: "cancelled", cancelled: true, enabled: false }
        ]
    }

    function test_taskCardCancel(data) {
        Quil.Project.addTask({ id: "t1", name: "beta", cancellable: true })
        Quil.Project.setProgress("t1", 5, 10)
        if (data.cancelled)
            Quil.Project.markCancelled("t1")
        const view = makeView(false)
        const card = cardOf(view, "beta", ".TaskCard")
        verify(card)
        const cancel = findNamed(card, "TaskCard.CancelButton")
        verify(cancel.visible)
        compare(cancel.enabled, data.enabled)
        if (!data.enabled)
            return
        mouseClick(cancel)
        compare(Quil.Project.calls, ["cancelProjectTask t1"])
    }

    // Every action of a runnable project reaches the presenter; one that cannot run here goes
    // to the cross-OS check instead.
    function test_actions_data() {
        const runnable = [
            { tag: "run", button: "Card.RunButton", canRun: true, calls: ["runProject p1"] },
            { tag: "editor", button: "Card.EditorButton", canRun: true, calls: ["runEditor p1"] },
            { tag: "IDE", button: "Card.CodeButton", canRun: true, calls: ["runIde p1"] },
            { tag: "cross-OS upgrade", button: "Card.CrossOsUpgradeButton", canRun: false,
              calls: ["showCrossOsDialogIfNeeded p1"] }
        ]
        const foreign = ["Card.RunButton", "Card.EditorButton", "Card.CodeButton",
                         "Card.RunKebab", "Card.EditorKebab", "Card.CodeKebab"].map(
                    function(name) {
                        return { tag: "foreign " + name, button: name, canRun: false,
                                 calls: ["showCrossOsDialogIfNeeded p1"] }
                    })
        return runnable.concat(foreign)
    }

    function test_actions(data) {
        Quil.Project.addProject({ id: "p1", name: "alpha", api: 64,
                                  crossOs: data.canRun ? "single" : "foreign" })
        const view = makeView(false)
        const card = cardOf(view, "alpha")
        const button = findNamed(card, data.button)
        verify(button.visible && button.enabled, data.button)
        mouseClick(button)
        compare(Quil.Project.calls, data.calls)
        compare(dialogsNamed(view, "RunProjectDialog").length, 0)
    }

    function test_contextMenu_data() {
        return [
            { tag: "open folder", item: "Card.OpenFolderItem", calls: ["openProjectFolder p1"] },
            { tag: "delete", item: "Card.DeleteItem", calls: [], dialog: "RemoveProjectDialog" }
        ]
    }

    function test_contextMenu(data) {
        Quil.Project.addProject({ id: "p1", name: "alpha" })
        for (const listMode of [false, true]) {
            Quil.Project.calls = []
            const view = makeView(listMode)
            const delegate = listMode ? rowOf(view, "alpha") : cardOf(view, "alpha")
            verify(delegate._menu === null, "the menu is made when first opened")
            mouseClick(findNamed(delegate, listMode ? "Row.ContextMenuButton"
                                                    : "Card.ContextMenuButton"))
            tryVerify(function() { return delegate._menu !== null && delegate._menu.opened })
            const entry = findNamed(delegate._menu.contentItem, data.item)
            verify(entry, data.item)
            entry.triggered()
            compare(Quil.Project.calls, data.calls)
            if (data.dialog) {
                const dialogs = dialogsNamed(view, data.dialog)
                compare(dialogs.length, 1)
                compare(dialogs[0].projectId, "p1")
                dialogs[0].close()
            }
            view.destroy()
        }
    }

    function test_renameFromTheName() {
        Quil.Project.addProject({ id: "p1", name: "alpha" })
        const view = makeView(false)
        const card = cardOf(view, "alpha")
        card.startRenameRequested()
        const name = findNamed(card, "Card.Name")
        verify(name.editing)
        // Everything is selected: typing replaces it.
        for (const c of "gamma")
            keyClick(c)
        keyClick(Qt.Key_Return)
        compare(Quil.Project.calls, ["renameProject p1 gamma"])
    }

    function test_rowHoverPopup() {
        Quil.Project.addProject({ id: "p1", name: "alpha", upgradeAvailable: true })
        const view = makeView(true)
        const row = rowOf(view, "alpha")
        const strip = findNamed(row, "Row.Strip")
        mouseMove(strip, strip.width / 2, strip.height / 2)
        const popup = WindowTest.childrenNamed(strip, "Row.StripPopup")[0]
        tryVerify(function() { return popup.opened })
        const spy = createTemporaryObject(spyComponent, testCase,
                                          { target: row, signalName: "configureClicked" })
        findNamed(popup.contentItem, "Row.ConfigureAndUpgradeButton").clicked()
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], true)
        compare(spy.signalArguments[0][1], true)
    }

    function test_rowButtonsIconOnly_data() {
        return [
            { tag: "wide", width: 900, hasIde: true, iconOnly: false },
            { tag: "narrow with an IDE", width: 600, hasIde: true, iconOnly: true },
            { tag: "narrow enough without one", width: 600, hasIde: false, iconOnly: false },
            { tag: "too narrow without one", width: 400, hasIde: false, iconOnly: true }
        ]
    }

    function test_rowButtonsIconOnly(data) {
        Quil.Project.addProject({ id: "p1", name: "alpha", api: data.hasIde ? 64 : 1 })
        const view = makeView(true)
        view.width = data.width + 128
        const row = rowOf(view, "alpha")
        compare(row.width, data.width)
        compare(row.iconOnly, data.iconOnly)
        mouseMove(row, row.width / 2, row.height / 2)
        const run = findNamed(row, "Row.RunButton")
        tryVerify(function() { return run.visible })
        compare(run.width, data.iconOnly ? 80 : 125)
        compare(findNamed(row, "Row.RunButton.Text").visible, !data.iconOnly)
        compare(findNamed(row, "Row.CodeButton").visible, data.hasIde)
    }

    function test_showProjectScrolls() {
        for (let i = 0; i < 12; ++i)
            Quil.Project.addProject({ id: "p" + i, name: "project" + i })
        const view = makeView(false)
        const grid = findNamed(view, "ProjectView.Grid")
        // The first added is the last row.
        view.showProject("p0")
        compare(grid.currentIndex, 11)
        tryVerify(function() {
            const item = grid.itemAtIndex(11)
            return item && item.y + item.height <= grid.contentY + grid.height
        })
    }

    function test_presenterSignalsOpenDialogs() {
        Quil.Project.addProject({ id: "p1", name: "alpha", crossOs: "foreign" })
        Quil.Project.setCrossOsInfo({ found: true, installed: false, name: "Corvane 2 Brenna",
                                      version: "2.20.0", size: 3 * 1024 * 1024 * 1024 })
        const view = makeView(false)
        Quil.Project.foreignOsDetected("p1", "Windows")
        let dialogs = dialogsNamed(view, "ForeignOsDetectedDialog")
        compare(dialogs.length, 1)
        compare(dialogs[0].projectId, "p1")
        compare(dialogs[0].foreignOs, "Windows")
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return dialogsNamed(view, "ForeignOsDetectedDialog").length === 0 })

        Quil.Project.crossOsNeedsUpgrade("p1")
        dialogs = dialogsNamed(view, "CrossOsNeedsUpgradeDialog")
        compare(dialogs.length, 1)
        findNamed(dialogs[0].contentItem, "CrossOsNeedsUpgradeDialog.UpgradeButton").clicked()
        compare(Quil.Project.calls, ["crossOsUpgradeSdkInfo p1", "createCrossOsUpgradeTask p1"])

        Quil.Project.crossOsOtherOsStale("p1")
        compare(testCase.messages, [
            "1|Other OS Needs Upgrade|Files for this Operating System have been updated. Open the project on the other Operating System to synchronize and update its files."])
    }

    function test_optionsDialogsGetTheStoredSettings_data() {
        return [
            { tag: "run", kebab: "Card.RunKebab", dialog: "RunProjectDialog",
              fields: { binType: 1, run: { app: 1, filename: "/bin/custom", args: "-x" } },
              check: function(d) { return d.binType === 1 && d.settings.filename === "/bin/custom" } },
            { tag: "editor", kebab: "Card.EditorKebab", dialog: "RunEditorDialog",
              fields: { edit: { args: "-e", debug: true } },
              check: function(d) { return d.settings.args === "-e" && d.settings.debug } },
            { tag: "IDE stored", kebab: "Card.CodeKebab", dialog: "RunIdeDialog",
              fields: { ide: { tool: 1, appName: "/bin/ide" } },
              check: function(d) { return d.settings.appName === "/bin/ide" } },
            { tag: "IDE default", kebab: "Card.CodeKebab", dialog: "RunIdeDialog", fields: {},
              check: function(d) { return d.settings.appName === "default-ide" } }
        ]
    }

    function test_optionsDialogsGetTheStoredSettings(data) {
        Quil.Project.addProject(Object.assign({ id: "p1", name: "alpha", api: 64,
                                                sdkVersion: "2.20.0" }, data.fields))
        const view = makeView(false)
        mouseClick(findNamed(cardOf(view, "alpha"), data.kebab))
        const dialogs = dialogsNamed(view, data.dialog)
        compare(dialogs.length, 1)
        compare(dialogs[0].projectId, "p1")
        compare(dialogs[0].sdkVersion, "2.20.0")
        verify(data.check(dialogs[0]))
        compare(dialogs[0].modal, true)
        // A press outside closes it, and it is gone.
        mouseClick(testCase, 2, 2)
        tryVerify(function() { return WindowTest.childrenNamed(view, data.dialog).length === 0 })
    }
}
