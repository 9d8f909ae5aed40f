import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.ProjectTest 1.0
import Quillane.WindowTest 1.0
import "qrc:/qml/project" as Project
import "../window"

// My Projects over the real presenter: cards and rows of project folders the test writes, task
// cards as the creator reports them, and the header's CREATE NEW over the installed SDKs.
WindowTestCase {
    id: testCase
    name: "ProjectPagePresenter"
    width: 1200
    height: 900

    // Projects written as upgradable use this version; one newer SDK of their edition is
    // installed by the tests that need it.
    readonly property string olderVersion: "2.19.0"
    readonly property string newerVersion: "2.20.0"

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

    Component {
        id: spyComponent
        SignalSpy {}
    }

    property var messages: []

    Quil.MessageNotifyService.onShowMessage: function(level, title, message) {
        testCase.messages = testCase.messages.concat([[level, title, message].join("|")])
    }

    function init() {
        ProjectBed.reset()
        Quil.Sdk.reset()
        Quil.Template.reset()
        WindowTest.reset()
        templatesSpy.clear()
        testCase.messages = []
    }

    function cleanup() {
        ProjectBed.reset()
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

    function delegateOf(view, listName, name, suffix) {
        const list = findNamed(view, listName)
        tryVerify(function() { return list.count > 0 })
        for (let i = 0; i < list.count; ++i) {
            const item = findNamed(list.itemAtIndex(i), "ProjectView." + name + suffix)
            if (item) {
                // Rows of buttons are laid out when the next frame is made.
                waitForRendering(item)
                return item
            }
        }
        return null
    }

    function dialogsNamed(view, name) {
        return WindowTest.childrenNamed(view, name).filter(function(d) { return d.opened })
    }

    function cardOf(view, name, suffix) {
        return delegateOf(view, "ProjectView.Grid", name, suffix || ".Card")
    }

    function rowOf(view, name, suffix) {
        return delegateOf(view, "ProjectView.List", name, suffix || ".Row")
    }

    // A project of the installed SDK's edition, upgradable when asked; `fields` as
    // ProjectBed.addProject takes them.
    function addProject(fields, upgradable) {
        if (Quil.Project.sdkModel.empty)
            verify(ProjectBed.addSdk({ version: newerVersion }).length > 0)
        const id = ProjectBed.addProject(Object.assign(
            { sdkVersion: upgradable ? olderVersion : newerVersion }, fields))
        verify(id.length > 0, "the project was added")
        return id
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
            verify(ProjectBed.addSdk({ version: newerVersion }).length > 0)
        compare(Quil.Project.sdkModel.empty, !data.sdks)
        if (data.defaultSdk)
            Quil.Sdk.useSdks([{ id: "sdk_brenna-2.20.0", name: "Corvane 2 Brenna",
                                version: "2.20.0", editionId: "brenna-bin" }], 0)
        // The default SDK's id is a byte string: only asked for as text does it match.
        Quil.Template.templateSdks = data.templates ? ["sdk_brenna-2.20.0"] : []
        const view = makeView(false)
        templatesSpy.target = view
        const create = findNamed(view, "ProjectView.CreateButton")
        compare(create.enabled, data.enabled)
        if (!data.enabled)
            return
        mouseClick(create)
        compare(templatesSpy.count, data.toTemplates ? 1 : 0)
        const forms = WindowTest.childrenNamed(view, "CreateProjectDialog").filter(function(d) {
            return d.opened
        })
        compare(forms.length, data.toTemplates ? 0 : 1)
        if (forms.length > 0) {
            // Closed, it goes.
            forms[0].close()
            tryVerify(function() {
                return WindowTest.childrenNamed(view, "CreateProjectDialog").length === 0
            })
        }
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
            ProjectBed.startTask({ name: "creating" })
        if (data.project)
            addProject({ name: "alpha" }, false)
        for (const listMode of [false, true]) {
            const view = makeView(listMode)
            compare(findNamed(view, "ProjectView.EmptyArea").visible, data.empty)
            compare(findNamed(view, listMode ? "ProjectView.List" : "ProjectView.Grid").visible,
                    !data.empty)
            if (data.empty)
                compare(findNamed(findNamed(view, "ProjectView.EmptyCard"),
                                  "ProjectView.EmptyCard.Title").text, "NO PROJECTS")
            view.destroy()
        }
    }

    function test_cardStates_data() {
        return [
            { tag: "repair above upgrade", fields: { valid: false }, upgradable: true,
              shown: ["Card.UpgradeButton", "Card.RepairButton"], top: "Card.RepairButton",
              footerEnabled: false, layer: true, badge: "" },
            { tag: "not valid", fields: { valid: false }, upgradable: false,
              shown: ["Card.RepairButton"], top: "Card.RepairButton", footerEnabled: false,
              layer: true, badge: "" },
            { tag: "upgradable", fields: {}, upgradable: true, shown: ["Card.UpgradeButton"],
              top: "Card.UpgradeButton", footerEnabled: true, layer: false, badge: "" },
            { tag: "up to date", fields: {}, upgradable: false, shown: [], top: "",
              footerEnabled: true, layer: false, badge: "" },
            { tag: "samples are not upgraded", fields: { samples: true, api: 64 },
              upgradable: true, shown: [], top: "", footerEnabled: true, layer: false,
              badge: "", caption: "C++ SAMPLES" },
            { tag: "foreign OS", fields: { crossOs: "foreign" }, upgradable: false,
              shown: ["Card.CrossOsUpgradeButton"], top: "Card.CrossOsUpgradeButton",
              crossOsText: "Make Cross-OS", footerEnabled: true, layer: false,
              badge: "FOREIGN OS" },
            { tag: "cross-OS behind", fields: { crossOs: "upgrade" }, upgradable: true,
              shown: ["Card.CrossOsUpgradeButton"], top: "Card.CrossOsUpgradeButton",
              crossOsText: "Upgrade Cross-OS", footerEnabled: true, layer: false,
              badge: "UPDATE NEEDED" },
            { tag: "cross-OS", fields: { crossOs: "cross" }, upgradable: false, shown: [],
              top: "", footerEnabled: true, layer: false, badge: "CROSS-OS" },
            { tag: "unsupported SDK", fields: { internalVersion: 40 }, upgradable: true,
              shown: [], top: "", footerEnabled: true, layer: true, badge: "",
              unsupported: true }
        ]
    }

    function test_cardStates(data) {
        addProject(Object.assign({ name: "alpha" }, data.fields), data.upgradable)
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
        // Projects written as upgradable are on the older version, which is not installed: the
        // card says so below its captions, clear of the offers on its picture and of its footer.
        const missing = findNamed(card, "Card.SdkMissingText")
        compare(missing.visible, data.upgradable)
        if (!missing.visible)
            return
        compare(missing.text, "SDK not installed")
        const lineTop = missing.mapToItem(card, 0, 0).y
        const lineBottom = lineTop + missing.height
        for (const name of data.shown) {
            const offer = findNamed(card, name)
            const offerTop = offer.mapToItem(card, 0, 0).y
            verify(lineBottom <= offerTop || lineTop >= offerTop + offer.height, name + " is covered")
        }
        verify(lineBottom <= findNamed(card, "Card.Footer").mapToItem(card, 0, 0).y,
               "the line runs into the footer")
    }

    // The strip shows the first state that applies; the row keeps its actions for hovering,
    // even when the project is not valid.
    function test_rowStates_data() {
        return [
            { tag: "unsupported", fields: { internalVersion: 40 }, upgradable: true,
              state: "unsupported" },
            { tag: "foreign OS", fields: { crossOs: "foreign" }, upgradable: true,
              state: "crossOs", badge: "FOREIGN OS" },
            { tag: "upgradable", fields: {}, upgradable: true, state: "upgradable" },
            { tag: "not valid and upgradable", fields: { valid: false }, upgradable: true,
              state: "upgradable" },
            { tag: "samples", fields: { samples: true }, upgradable: true, state: "samples" },
            { tag: "cross-OS, up to date", fields: { crossOs: "cross" }, upgradable: false,
              state: "", badge: "CROSS-OS" },
            { tag: "plain", fields: {}, upgradable: false, state: "" }
        ]
    }

    function test_rowStates(data) {
        addProject(Object.assign({ name: "alpha" }, data.fields), data.upgradable)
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
        verify(findNamed(row, "Row.RunButton").enabled)
    }

    function test_taskCard_data() {
        return [
            { tag: "total 0", progress: [0, 0], cancellable: true,
              title: "Creating Project...", indeterminate: true, cancelShown: true,
              cancelEnabled: true },
            { tag: "half way", progress: [5, 10], cancellable: true,
              title: "Creating Project... 50%", indeterminate: false, cancelShown: true,
              cancelEnabled: true },
            { tag: "cannot be cancelled", progress: [5, 10], cancellable: false,
              title: "Creating Project... 50%", indeterminate: false, cancelShown: false,
              cancelEnabled: false }
        ]
    }

    function test_taskCard(data) {
        const id = ProjectBed.startTask({ name: "beta", cancellable: data.cancellable })
        ProjectBed.setProgress(id, data.progress[0], data.progress[1])
        const view = makeView(false)
        const card = cardOf(view, "beta", ".TaskCard")
        verify(card)
        compare(findNamed(card, "TaskCard.Title").text, data.title)
        compare(findNamed(card, "TaskCard.ProgressBar").indeterminate, data.indeterminate)
        const cancel = findNamed(card, "TaskCard.CancelButton")
        compare(cancel.visible, data.cancelShown)
        if (data.cancelShown)
            compare(cancel.enabled, data.cancelEnabled)
        // The operation ends: the card goes.
        ProjectBed.failTask(id)
        tryVerify(function() { return findNamed(view, "ProjectView.EmptyArea").visible })
    }

    function test_taskRow_data() {
        return [
            { tag: "running", cancellable: true, progress: [2, 4], enabled: true,
              text: "Creating Project... 50%" },
            { tag: "total 0", cancellable: true, progress: [0, 0], enabled: true,
              text: "Creating Project..." },
            { tag: "cannot be cancelled", cancellable: false, progress: [2, 4], enabled: false,
              text: "Creating Project... 50%" }
        ]
    }

    function test_taskRow(data) {
        const id = ProjectBed.startTask({ name: "beta", cancellable: data.cancellable })
        ProjectBed.setProgress(id, data.progress[0], data.progress[1])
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

    function test_listModeKeptAcrossRestart() {
        addProject({ name: "alpha" }, false)
        let view = makeView(true)
        view.destroy()
        wait(0)
        // Written where the next start of the program reads it.
        compare(String(ProjectBed.storedSetting("ui/project/listView")), "true")
        view = createTemporaryObject(viewComponent, testCase)
        verify(findNamed(view, "ProjectView.ListModeButton").checked)
        verify(!findNamed(view, "ProjectView.CardModeButton").checked)
        verify(findNamed(view, "ProjectView.List").visible)
        verify(rowOf(view, "alpha"))
        mouseClick(findNamed(view, "ProjectView.CardModeButton"))
        verify(!findNamed(view, "ProjectView.ListModeButton").checked)
        verify(findNamed(view, "ProjectView.Grid").visible)
        view.destroy()
        wait(0)
        compare(String(ProjectBed.storedSetting("ui/project/listView")), "false")
    }

    // Repair asks for the latest SDK and keeps the project's upgradability.
    function test_yellowButtonsAskConfigure_data() {
        return [
            { tag: "repair of an upgradable project", fields: { valid: false },
              upgradable: true, button: "Card.RepairButton", args: [true, true] },
            { tag: "repair", fields: { valid: false }, upgradable: false,
              button: "Card.RepairButton", args: [true, false] },
            { tag: "upgrade", fields: {}, upgradable: true, button: "Card.UpgradeButton",
              args: [true, true] }
        ]
    }

    function test_yellowButtonsAskConfigure(data) {
        addProject(Object.assign({ name: "alpha" }, data.fields), data.upgradable)
        const view = makeView(false)
        const card = cardOf(view, "alpha")
        const spy = createTemporaryObject(spyComponent, testCase,
                                          { target: card, signalName: "configureClicked" })
        mouseClick(findNamed(card, data.button))
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], data.args[0])
        compare(spy.signalArguments[0][1], data.args[1])
    }

    // CANCEL while the operation runs; a cancelled card offers it no more.
    function test_taskCardCancel_data() {
        return [
            { tag: "running", cancelled: false, enabled: true },
            { tag: "cancelled", cancelled: true, enabled: false }
        ]
    }

    function test_taskCardCancel(data) {
        const id = ProjectBed.startTask({ name: "beta", cancellable: true })
        ProjectBed.setProgress(id, 5, 10)
        if (data.cancelled)
            ProjectBed.markCancelled(id)
        const view = makeView(false)
        const card = cardOf(view, "beta", ".TaskCard")
        verify(card)
        const cancel = findNamed(card, "TaskCard.CancelButton")
        verify(cancel.visible)
        compare(cancel.enabled, data.enabled)
        ProjectBed.failTask(id)
    }

    // Run, the editor and the IDE start their programs (stand-ins that write down their
    // arguments: the user's program and IDE, the project's editor); any action of a project that
    // cannot run here asks the cross-OS question instead.
    function test_actions_data() {
        const foreign = ["Card.RunButton", "Card.EditorButton", "Card.CodeButton",
                         "Card.RunKebab", "Card.EditorKebab", "Card.CodeKebab",
                         "Card.CrossOsUpgradeButton"].map(function(name) {
            return { tag: "foreign " + name, button: name, foreign: true }
        })
        return [
            { tag: "run", button: "Card.RunButton", foreign: false, argument: "--fast" },
            { tag: "editor", button: "Card.EditorButton", foreign: false, argument: "-log" },
            { tag: "IDE", button: "Card.CodeButton", foreign: false, argument: "folder" }
        ].concat(foreign)
    }

    function test_actions(data) {
        const sdk = ProjectBed.addSdk({ version: newerVersion })
        verify(sdk.length > 0)
        const ide = ProjectBed.standInProgram(ProjectBed.newFolder())
        const id = ProjectBed.addProject({ name: "alpha", api: 64, sdk: sdk,
                                           crossOs: data.foreign ? "foreign" : "single",
                                           run: { app: 1, filename: "game", args: "--fast" },
                                           edit: { args: "-log" },
                                           ide: { tool: 1, appName: ide, args: "$(Folder)" },
                                           standInEditor: true })
        verify(id.length > 0)
        verify(ProjectBed.standInProgram(Quil.Project.getProjectPath(id) + "/bin").length > 0)
        const view = makeView(false)
        const card = cardOf(view, "alpha")
        const button = findNamed(card, data.button)
        verify(button.visible && button.enabled, data.button)
        mouseClick(button)
        compare(dialogsNamed(view, "RunProjectDialog").length, 0)
        if (data.foreign) {
            const dialogs = dialogsNamed(view, "ForeignOsDetectedDialog")
            compare(dialogs.length, 1)
            compare(dialogs[0].projectId, id)
            dialogs[0].close()
            return
        }
        const args = ProjectBed.standInArguments()
        verify(args !== null, "the program was started")
        const expected = data.argument === "folder" ? Quil.Project.getProjectPath(id)
                                                    : data.argument
        verify(args.indexOf(expected) >= 0, args.join(" "))
        compare(testCase.messages, [])
    }

    function test_contextMenu_data() {
        return [
            { tag: "open folder", item: "Card.OpenFolderItem", opens: true },
            { tag: "delete", item: "Card.DeleteItem", opens: false, dialog: "RemoveProjectDialog" }
        ]
    }

    function test_contextMenu(data) {
        const id = addProject({ name: "alpha" }, false)
        const folder = Quil.Project.getProjectPath(id)
        for (const listMode of [false, true]) {
            const opened = WindowTest.openedUrls.length
            const view = makeView(listMode)
            const delegate = listMode ? rowOf(view, "alpha") : cardOf(view, "alpha")
            verify(delegate._menu === null, "the menu is made when first opened")
            mouseClick(findNamed(delegate, listMode ? "Row.ContextMenuButton"
                                                    : "Card.ContextMenuButton"))
            tryVerify(function() { return delegate._menu !== null && delegate._menu.opened })
            const entry = findNamed(delegate._menu.contentItem, data.item)
            verify(entry, data.item)
            entry.triggered()
            compare(WindowTest.openedUrls.slice(opened), data.opens ? ["file://" + folder] : [])
            if (data.dialog) {
                const dialogs = dialogsNamed(view, data.dialog)
                compare(dialogs.length, 1)
                compare(dialogs[0].projectId, id)
                dialogs[0].close()
            }
            view.destroy()
        }
    }

    function test_renameFromTheName() {
        const id = addProject({ name: "alpha" }, false)
        const view = makeView(false)
        const card = cardOf(view, "alpha")
        card.startRenameRequested()
        const name = findNamed(card, "Card.Name")
        verify(name.editing)
        // Everything is selected: typing replaces it.
        for (const c of "gamma")
            keyClick(c)
        keyClick(Qt.Key_Return)
        // The project file has the new display name; the project keeps its name.
        compare(ProjectBed.projectState(id).displayName, "gamma")
        compare(ProjectBed.projectState(id).name, "alpha")
    }

    function test_rowHoverPopup() {
        addProject({ name: "alpha" }, true)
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
        addProject({ name: "alpha", api: data.hasIde ? 64 : 1 }, false)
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
        const ids = []
        for (let i = 0; i < 12; ++i)
            ids.push(addProject({ name: "project" + i }, false))
        const view = makeView(false)
        const grid = findNamed(view, "ProjectView.Grid")
        // The first added is the last row.
        view.showProject(ids[0])
        compare(grid.currentIndex, 11)
        tryVerify(function() {
            const item = grid.itemAtIndex(11)
            return item && item.y + item.height <= grid.contentY + grid.height
        })
    }

    function test_presenterSignalsOpenDialogs() {
        const id = addProject({ name: "alpha", crossOs: "upgrade" }, false)
        const view = makeView(false)
        Quil.Project.foreignOsDetected(id, "Windows")
        let dialogs = dialogsNamed(view, "ForeignOsDetectedDialog")
        compare(dialogs.length, 1)
        compare(dialogs[0].projectId, id)
        compare(dialogs[0].foreignOs, "Windows")
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return dialogsNamed(view, "ForeignOsDetectedDialog").length === 0 })

        Quil.Project.crossOsNeedsUpgrade(id)
        dialogs = dialogsNamed(view, "CrossOsNeedsUpgradeDialog")
        compare(dialogs.length, 1)
        findNamed(dialogs[0].contentItem, "CrossOsNeedsUpgradeDialog.UpgradeButton").clicked()
        // The upgrade runs on the installed SDK.
        tryVerify(function() { return ProjectBed.events.indexOf("started CrossOsUpgrade alpha") >= 0 },
                  5000, ProjectBed.events.join("; "))
        verify(ProjectBed.waitIdle())

        testCase.messages = []
        Quil.Project.crossOsOtherOsStale(id)
        compare(testCase.messages, [
            "1|Other OS Needs Upgrade|Files for this Operating System have been updated. Open the project on the other Operating System to synchronize and update its files."])
    }

    function test_optionsDialogsGetTheStoredSettings_data() {
        return [
            { tag: "run", kebab: "Card.RunKebab", dialog: "RunProjectDialog",
              fields: { binType: 1, run: { app: 1, filename: "custom", args: "-x" } },
              check: function(d) { return d.binType === 1 && d.settings.filename === "custom" } },
            { tag: "editor", kebab: "Card.EditorKebab", dialog: "RunEditorDialog",
              fields: { edit: { args: "-e", debug: true } },
              check: function(d) { return d.settings.args === "-e" && d.settings.debug } },
            { tag: "IDE stored", kebab: "Card.CodeKebab", dialog: "RunIdeDialog",
              fields: { ide: { tool: 1, appName: "/bin/ide" } },
              check: function(d) { return d.settings.appName === "/bin/ide" } },
            { tag: "IDE default", kebab: "Card.CodeKebab", dialog: "RunIdeDialog", fields: {},
              check: function(d) {
                  return d.settings.appName === Quil.Project.defaultIdeSettings().appName
              } }
        ]
    }

    function test_optionsDialogsGetTheStoredSettings(data) {
        const id = addProject(Object.assign({ name: "alpha", api: 64 }, data.fields), false)
        const view = makeView(false)
        mouseClick(findNamed(cardOf(view, "alpha"), data.kebab))
        const dialogs = dialogsNamed(view, data.dialog)
        compare(dialogs.length, 1)
        compare(dialogs[0].projectId, id)
        compare(dialogs[0].sdkVersion, newerVersion)
        verify(data.check(dialogs[0]))
        compare(dialogs[0].modal, true)
        // A press outside closes it, and it is gone.
        mouseClick(testCase, 2, 2)
        tryVerify(function() { return WindowTest.childrenNamed(view, data.dialog).length === 0 })
    }
}
