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
        Quil.Template.supported = false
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

    function test_createButton_data() {
        return [
            { tag: "no SDK", sdks: false, defaultSdk: false, templates: false, enabled: false,
              toTemplates: false },
            { tag: "SDK without templates", sdks: true, defaultSdk: true, templates: false,
              enabled: true, toTemplates: false },
            { tag: "default SDK with templates", sdks: true, defaultSdk: true, templates: true,
              enabled: true, toTemplates: true },
            { tag: "templates but no default SDK", sdks: true, defaultSdk: false,
              templates: true, enabled: true, toTemplates: false }
        ]
    }

    function test_createButton(data) {
        if (data.sdks)
            Quil.Project.addSdk({ id: "sdk1", version: "2.20.0" })
        if (data.defaultSdk)
            Quil.Sdk.useSdks([{ id: "sdk_brenna-2.20.0", name: "Corvane 2 Brenna",
                                version: "2.20.0", editionId: "brenna-bin" }], 0)
        Quil.Template.supported = data.templates
        const view = makeView(false)
        templatesSpy.target = view
        const create = findNamed(view, "ProjectView.CreateButton")
        compare(create.enabled, data.enabled)
        if (!data.enabled)
            return
        mouseClick(create)
        compare(templatesSpy.count, data.toTemplates ? 1 : 0)
        if (data.defaultSdk)
            // The default SDK's id is a byte string: asked for as text.
            compare(Quil.Template.asked[Quil.Template.asked.length - 1], "sdk_brenna-2.20.0")
    }

    function test_emptyCardOnlyWithoutRows_data() {
        return [
            { tag: "nothing", task: false, project: false, empty: true },
            { tag: "only a task", task: true, project: false, empty: false },
            { tag: "a project", task: false, project: true, empty: false }
        ]
    }

    function test_emptyCardOnlyWithoutRows(data) {
        if (data.task)
            Quil.Project.addTask({ id: "t1", name: "creating" })
        if (data.project)
            Quil.Project.addProject({ id: "p1", name: "alpha" })
        for (const listMode of [false, true]) {
            const view = makeView(listMode)
            compare(findNamed(view, "ProjectView.EmptyArea").visible, data.empty)
            compare(findNamed(view, listMode ? "ProjectView.List" : "ProjectView.Grid").visible,
                    !data.empty)
            if (data.empty) {
                const card = findNamed(view, "ProjectView.EmptyCard")
                verify(card.visible)
                compare(findNamed(card, "ProjectView.EmptyCard.Title").text, "NO PROJECTS")
            }
            view.destroy()
        }
    }

    function test_cardStates_data() {
        return [
            { tag: "repair above upgrade", fields: { valid: false, upgradeAvailable: true },
              shown: ["Card.UpgradeButton", "Card.RepairButton"], top: "Card.RepairButton",
              footerEnabled: false, layer: true, badge: "" },
            { tag: "upgradable", fields: { upgradeAvailable: true },
              shown: ["Card.UpgradeButton"], top: "Card.UpgradeButton", footerEnabled: true,
              layer: false, badge: "" },
            { tag: "samples are not upgraded", fields: { upgradeAvailable: true, samples: true,
                                                          api: 64 },
              shown: [], top: "", footerEnabled: true, layer: false, badge: "",
              caption: "C++ SAMPLES" },
            { tag: "foreign OS", fields: { crossOs: "foreign" },
              shown: ["Card.CrossOsUpgradeButton"], top: "Card.CrossOsUpgradeButton",
              crossOsText: "Make Cross-OS", footerEnabled: true, layer: false,
              badge: "FOREIGN OS" },
            { tag: "cross-OS behind", fields: { crossOs: "upgrade", upgradeAvailable: true },
              shown: ["Card.CrossOsUpgradeButton"], top: "Card.CrossOsUpgradeButton",
              crossOsText: "Upgrade Cross-OS", footerEnabled: true, layer: false,
              badge: "UPDATE NEEDED" },
            { tag: "cross-OS", fields: { crossOs: "cross" }, shown: [], top: "",
              footerEnabled: true, layer: false, badge: "CROSS-OS" },
            { tag: "unsupported SDK", fields: { internalVersion: 40, upgradeAvailable: true },
              shown: [], top: "", footerEnabled: true, layer: true, badge: "",
              unsupported: true }
        ]
    }

    function test_cardStates(data) {
        Quil.Project.addProject(Object.assign({ id: "p1", name: "alpha" }, data.fields))
        const view = makeView(false)
        const card = cardOf(view, "alpha")
        verify(card)
        compare(card.Accessible.name, "ProjectView.alpha.Card")
        let top = null
        for (const name of ["Card.UpgradeButton", "Card.RepairButton",
                            "Card.CrossOsUpgradeButton"]) {
            const button = findNamed(card, name)
            compare(button.visible, data.shown.indexOf(name) >= 0, name)
            if (button.visible && (top === null || button.z > top.z))
                top = button
        }
        compare(top ? top.objectName : "", data.top)
        if (data.crossOsText)
            compare(findNamed(card, "Card.CrossOsUpgradeButton").text, data.crossOsText)
        for (const name of ["Card.EditorButton", "Card.RunButton"])
            compare(findNamed(card, name).enabled, data.footerEnabled, name)
        compare(findNamed(card, "Card.ProblemLayer").visible, data.layer)
        if (data.layer)
            compare(findNamed(card, "Card.UnsupportedText").visible, data.unsupported === true)
        const badge = findNamed(card, "Card.CrossOsBadge")
        compare(badge.visible, data.badge.length > 0)
        if (data.badge.length > 0)
            compare(findNamed(badge, "CrossOsBadge.Text").text, data.badge)
        const caption = findNamed(card, "Card.SamplesCaption")
        compare(caption.visible, !!data.caption)
        if (data.caption)
            compare(findNamed(caption, "SamplesCaption.Text").text, data.caption)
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

    function test_taskCard_data() {
        return [
            { tag: "total 0", progress: [0, 0], cancellable: true, cancelled: false,
              title: "Creating Project...", indeterminate: true, cancelShown: true,
              cancelEnabled: false },
            { tag: "half way", progress: [5, 10], cancellable: true, cancelled: false,
              title: "Creating Project... 50%", indeterminate: false, cancelShown: true,
              cancelEnabled: true },
            { tag: "cancelled", progress: [5, 10], cancellable: true, cancelled: true,
              title: "Creating Project... 50%", indeterminate: false, cancelShown: true,
              cancelEnabled: false },
            { tag: "cannot be cancelled", progress: [5, 10], cancellable: false,
              cancelled: false, title: "Creating Project... 50%", indeterminate: false,
              cancelShown: false, cancelEnabled: false }
        ]
    }

    function test_taskCard(data) {
        Quil.Project.addTask({ id: "t1", name: "beta", cancellable: data.cancellable })
        Quil.Project.setProgress("t1", data.progress[0], data.progress[1])
        if (data.cancelled)
            Quil.Project.markCancelled("t1")
        const view = makeView(false)
        const card = cardOf(view, "beta", ".TaskCard")
        verify(card)
        compare(findNamed(card, "TaskCard.Title").text, data.title)
        compare(findNamed(card, "TaskCard.ProgressBar").indeterminate, data.indeterminate)
        const cancel = findNamed(card, "TaskCard.CancelButton")
        compare(cancel.visible, data.cancelShown)
        if (data.cancelShown)
            compare(cancel.enabled, data.cancelEnabled)
        if (data.cancelEnabled) {
            mouseClick(cancel)
            compare(Quil.Project.calls, ["cancelProjectTask t1"])
        }
    }

    function test_taskRowCancel_data() {
        return [
            { tag: "running", cancellable: true, progress: [2, 4], enabled: true,
              text: "Creating Project... 50%" },
            { tag: "total 0", cancellable: true, progress: [0, 0], enabled: false,
              text: "Creating Project..." },
            { tag: "cannot be cancelled", cancellable: false, progress: [2, 4], enabled: false,
              text: "Creating Project... 50%" }
        ]
    }

    function test_taskRowCancel(data) {
        Quil.Project.addTask({ id: "t1", name: "beta", cancellable: data.cancellable })
        Quil.Project.setProgress("t1", data.progress[0], data.progress[1])
        const view = makeView(true)
        const row = rowOf(view, "beta", ".TaskRow")
        verify(row)
        const cancel = findNamed(row, "TaskRow.CancelButton")
        verify(!cancel.visible)
        mouseMove(row, row.width / 2, row.height / 2)
        tryVerify(function() { return cancel.visible })
        compare(cancel.enabled, data.enabled)
        compare(findNamed(row, "TaskRow.Progress").text, data.text)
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

    // The strip shows the first state that applies; the row keeps its actions for hovering.
    function test_rowStrip_data() {
        return [
            { tag: "unsupported", fields: { internalVersion: 40, upgradeAvailable: true },
              state: "unsupported" },
            { tag: "foreign OS", fields: { crossOs: "foreign", upgradeAvailable: true },
              state: "crossOs", badge: "FOREIGN OS" },
            { tag: "upgradable", fields: { upgradeAvailable: true }, state: "upgradable" },
            { tag: "samples", fields: { samples: true, upgradeAvailable: true },
              state: "samples" },
            { tag: "cross-OS, up to date", fields: { crossOs: "cross" }, state: "",
              badge: "CROSS-OS" },
            { tag: "plain", fields: {}, state: "" }
        ]
    }

    function test_rowStrip(data) {
        Quil.Project.addProject(Object.assign({ id: "p1", name: "alpha" }, data.fields))
        const view = makeView(true)
        const row = rowOf(view, "alpha")
        verify(row)
        compare(row.stripState, data.state)
        const badge = findNamed(row, "Row.Badge")
        compare(badge.visible, !!data.badge)
        if (data.badge)
            compare(findNamed(row, "Row.BadgeText").text, data.badge)
        mouseMove(row, row.width / 2, row.height / 2)
        tryVerify(function() { return findNamed(row, "Row.Actions").visible })
        verify(!badge.visible, "no badge while hovered")
        // Rows that are not valid keep their actions.
        verify(findNamed(row, "Row.RunButton").enabled)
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

    function test_listModeKeptAcrossRestart() {
        Quil.Project.addProject({ id: "p1", name: "alpha" })
        let view = makeView(true)
        view.destroy()
        wait(0)
        view = createTemporaryObject(viewComponent, testCase)
        verify(findNamed(view, "ProjectView.ListModeButton").checked)
        verify(!findNamed(view, "ProjectView.CardModeButton").checked)
        verify(findNamed(view, "ProjectView.List").visible)
        mouseClick(findNamed(view, "ProjectView.CardModeButton"))
        verify(!findNamed(view, "ProjectView.ListModeButton").checked)
        verify(findNamed(view, "ProjectView.Grid").visible)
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
