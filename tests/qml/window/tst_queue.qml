import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.controls 1.0 as Ui
import com.corvane.quillane 1.0 as Quil
import Quillane.WindowTest 1.0
import "qrc:/qml" as Shell
import "qrc:/qml/queue" as Queue

// The task queue's views over the real queue presenter, fed with the test's entries.
WindowTestCase {
    id: testCase
    name: "QueueView"
    width: 1000
    height: 800

    readonly property int download: Quil.TaskAdapter.Download
    readonly property int install: Quil.TaskAdapter.Install
    readonly property int uninstall: Quil.TaskAdapter.Uninstall
    readonly property int createProject: Quil.TaskAdapter.CreateProject
    readonly property int configureProject: Quil.TaskAdapter.ConfigureProject
    readonly property int removeProject: Quil.TaskAdapter.RemoveProject
    readonly property int pause: Quil.TaskAdapter.Pause
    readonly property int resume: Quil.TaskAdapter.Resume
    readonly property int stop: Quil.TaskAdapter.Stop
    readonly property int noDiskSpace: Quil.TaskAdapter.NoDiskSpace
    readonly property var groupNames: ["Downloading", "Installing", "Uninstalling",
        "CreatingProject", "ConfiguringProject", "RemovingProject"]

    Component {
        id: viewComponent
        // The view as the window holds it: mirrored with the window's layout, room on both sides.
        Item {
            property alias view: inner
            width: 1000
            height: 800
            LayoutMirroring.enabled: Ui.Layout.isRightToLeft
            LayoutMirroring.childrenInherit: true

            Queue.QueueView {
                id: inner
                anchors.horizontalCenter: parent.horizontalCenter
                y: 100
                popupComponent: Component {
                    Queue.QueuePopup {}
                }
            }
        }
    }

    Component {
        id: mainViewComponent
        Item {
            property alias view: view
            width: 1122
            height: 800
            LayoutMirroring.enabled: Ui.Layout.isRightToLeft
            LayoutMirroring.childrenInherit: true

            Shell.MainView {
                id: view
                anchors.fill: parent
            }
        }
    }

    function init() {
        QueueTest.reset()
        WindowTest.reset()
    }

    function cleanup() {
        // An open popup closes as its list empties, and goes.
        QueueTest.reset()
        tryVerify(function() { return popupsOf(testCase).length === 0 }, 2000,
                  "a popup outlived its list")
        WindowTest.setLayoutDirection(Qt.LeftToRight)
        checkNoWarnings()
    }

    function add(category, name, current, total, actions, error, diskSpace) {
        return QueueTest.add(category, name, current, total, actions || 0, error || 0,
                             diskSpace || 0)
    }

    function makeView() {
        const holder = createTemporaryObject(viewComponent, testCase)
        verify(holder)
        return holder.view
    }

    function group(view, name) {
        const button = findNamed(view, name)
        verify(button, "no button " + name)
        return button
    }

    function caption(view, name) {
        return findNamed(group(view, name), "Percentage").text
    }

    function count(view, name) {
        return findNamed(group(view, name), "Count").children[0].text
    }

    function popupsOf(view) {
        return WindowTest.childrenNamed(view.Overlay.overlay, "QueuePopup")
    }

    function openPopup(view, name) {
        // As a person clicks: once the buttons stand in their places.
        waitForItemPolished(view)
        mouseClick(group(view, name))
        const popups = popupsOf(view)
        compare(popups.length, 1, "clicking " + name + " made no popup")
        tryVerify(function() { return popups[0].opened }, 2000, "the popup did not open")
        return popups[0]
    }

    function row(popup, index) {
        const list = popup.contentItem
        list.forceLayout()
        const item = list.itemAtIndex(index)
        verify(item, "no row " + index)
        return item
    }

    function test_noTaskHidesEveryButton() {
        const view = makeView()
        groupNames.forEach(function(name) {
            verify(!group(view, name).visible, name + " shown without a task")
        })
        compare(view.height, 0)
        compare(view.width, 240)
    }

    function test_buttonsInOrder() {
        const view = makeView()
        const titles = ["Downloading", "Installing", "Uninstalling", "Creating Project",
                        "Configuring Project", "Removing Project"]
        for (let category = 0; category < 6; ++category)
            add(category, "entry " + category, 1, 2)
        waitForRendering(view)
        let previous = -1
        groupNames.forEach(function(name, i) {
            const button = group(view, name)
            verify(button.visible, name + " hidden with a task")
            compare(button.Accessible.name, "QueueView." + name)
            compare(button.title, titles[i])
            verify(button.y > previous, name + " out of order")
            previous = button.y
            compare(button.width, 240)
            compare(button.height, 48)
        })
        compare(view.height, 6 * 48 + 5 * 8)
    }

    function test_caption_data() {
        return [
            { tag: "a quarter", current: 50, total: 200, text: "Downloading...25%",
              indeterminate: false },
            { tag: "rounded down", current: 2, total: 3, text: "Downloading...66%",
              indeterminate: false },
            { tag: "no progress yet", current: 0, total: 0, text: "Downloading...",
              indeterminate: true },
            { tag: "unknown total", current: 10, total: -1, text: "Downloading...",
              indeterminate: true }
        ]
    }

    function test_caption(data) {
        const view = makeView()
        add(download, "SDK 2.19", data.current, data.total)
        const button = group(view, "Downloading")
        verify(button.visible)
        compare(caption(view, "Downloading"), data.text)
        compare(count(view, "Downloading"), "1")
        const bar = findNamed(button, "ProgressBar")
        compare(bar.indeterminate, data.indeterminate)
        if (!data.indeterminate)
            compare(bar.position, data.current / data.total)
    }

    function test_captionFollowsProgress() {
        const view = makeView()
        const entry = add(download, "SDK 2.19", 0, 0)
        compare(caption(view, "Downloading"), "Downloading...")
        entry.setProgress(100, 200)
        compare(caption(view, "Downloading"), "Downloading...50%")
    }

    function test_removingFirstShowsSecond() {
        const view = makeView()
        const first = add(download, "first", 10, 100)
        add(download, "second", 30, 100)
        compare(caption(view, "Downloading"), "Downloading...10%")
        compare(count(view, "Downloading"), "2")
        QueueTest.remove(first)
        compare(caption(view, "Downloading"), "Downloading...30%")
        compare(count(view, "Downloading"), "1")
    }

    function test_warning() {
        const view = makeView()
        add(install, "fine", 1, 2)
        const failing = add(install, "failing", 1, 2, 0, noDiskSpace, 1024)
        const button = group(view, "Installing")
        const warning = findNamed(button, "Warning")
        verify(warning.visible, "no warning for an entry with an error")
        compare(warning.Accessible.name, "QueueView.Warning")
        verify(!findNamed(button, "Count").visible, "the count shows beside the warning")
        failing.setError(0)
        verify(!warning.visible)
        verify(findNamed(button, "Count").visible)
    }

    function test_popupBesideView_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true }
        ]
    }

    function test_popupBesideView(data) {
        if (data.rtl)
            WindowTest.setLayoutDirection(Qt.RightToLeft)
        const view = makeView()
        add(install, "install", 1, 4)
        add(download, "download", 50, 200)
        compare(caption(view, "Downloading"),
                data.rtl ? "Downloading...\u2066%25\u2069" : "Downloading...25%")
        const button = group(view, "Installing")
        const popup = openPopup(view, "Installing")
        compare(popup.width, 336)
        compare(popup.height, 88 + 32)
        verify(popup.modal)
        const box = popup.background.mapToItem(null, 0, 0)
        const origin = view.mapToItem(null, 0, 0)
        if (data.rtl)
            compare(box.x + popup.width, origin.x, "the popup is not on the view's left")
        else
            compare(box.x, origin.x + view.width, "the popup is not on the view's right")
        compare(box.y, button.mapToItem(null, 0, 0).y, "the popup's top is not the button's")
        const percent = row(popup, 0)
        verify(percent)
    }

    function test_popupHeightHasLimit() {
        const view = makeView()
        for (let i = 0; i < 5; ++i)
            add(download, "download " + i, 1, 2, pause | stop)
        const popup = openPopup(view, "Downloading")
        compare(popup.height, 288)
        verify(popup.contentItem.ScrollBar.vertical.visible, "no scroll bar for a long list")
    }

    function test_progressText_data() {
        return [
            { tag: "download", category: download, current: 1024, total: 4096,
              text: "1 kB of 4 kB" },
            { tag: "install", category: install, current: 1, total: 2, text: "Installing" },
            { tag: "uninstall", category: uninstall, current: 1, total: 2, text: "Uninstalling" },
            { tag: "create", category: createProject, current: 1, total: 4, text: "25%" },
            { tag: "configure", category: configureProject, current: 3, total: 4, text: "75%" },
            { tag: "remove", category: removeProject, current: 1, total: 2, text: "Removing" }
        ]
    }

    function test_progressText(data) {
        const view = makeView()
        const entry = add(data.category, "entry", data.current, data.total)
        const popup = openPopup(view, groupNames[data.category])
        const item = row(popup, 0)
        compare(findNamed(item, "Name").text, "entry")
        const info = findNamed(item, "ProgressInfo")
        verify(info.visible)
        compare(info.text, data.text)
        verify(!findNamed(item, "ErrorInfo").visible)
        const bar = findNamed(item, "ProgressBar")
        if (data.category === download) {
            // A download of known size keeps its fraction, nothing received included.
            entry.setProgress(0, data.total)
            verify(info.visible)
            compare(info.text, "0 bytes of 4 kB")
            compare(bar.indeterminate, false)
            compare(findNamed(bar, "ProgressBar.Fill").width, 0)
        } else {
            // No progress yet: the bar runs on its own and the text goes.
            entry.setProgress(0, data.total)
            verify(!info.visible, "progress text beside an indeterminate bar")
        }
        // Unknown size: a short runner, never a full bar.
        entry.setProgress(0, 0)
        verify(!info.visible, "progress text beside an indeterminate bar")
        compare(bar.indeterminate, true)
        verify(!findNamed(bar, "ProgressBar.Fill").visible)
        const runner = findNamed(bar, "ProgressBar.Runner")
        verify(runner.visible)
        verify(runner.width < bar.width / 2, "the runner fills the bar")
    }

    function test_errorText_data() {
        return [
            { tag: "with the space needed", space: 5 * 1024 * 1024 * 1024,
              text: "Required at least 5.0 GB of free space." },
            { tag: "without", space: 0, text: "Not enough disk space." }
        ]
    }

    function test_errorText(data) {
        const view = makeView()
        add(download, "fine", 1, 2, pause | stop)
        add(download, "failing", 1, 2, resume | stop, noDiskSpace, data.space)
        const popup = openPopup(view, "Downloading")
        const fine = row(popup, 0)
        const failing = row(popup, 1)
        verify(!findNamed(fine, "ErrorInfo").visible)
        compare(findNamed(fine, "Name").opacity, 1)
        const error = findNamed(failing, "ErrorInfo")
        verify(error.visible)
        compare(error.text, data.text)
        compare(findNamed(failing, "Name").opacity, 0.4)
        compare(findNamed(failing, "ProgressInfo").opacity, 0.4)
        compare(findNamed(failing, "ProgressBar").opacity, 0.4)
    }

    // A held entry says whether it is paused or waiting for a retry, and why; the list's line
    // says the same of its first entry.
    function test_heldEntrySaysWhy_data() {
        return [
            { tag: "paused by the user", reason: "", caption: "Paused...40%",
              info: "Paused: " },
            { tag: "interrupted by a lost connection", reason: "The connection was lost.",
              caption: "Interrupted...40%", info: "" }
        ]
    }

    function test_heldEntrySaysWhy(data) {
        const view = makeView()
        const entry = add(download, "held", 40, 100, resume | stop)
        entry.setErrorText(data.reason)
        compare(caption(view, "Downloading"), data.caption)
        const popup = openPopup(view, "Downloading")
        const held = row(popup, 0)
        const progress = findNamed(held, "ProgressInfo")
        verify(progress.visible, "a known size shows its fraction while held")
        verify(progress.text.startsWith(data.info), progress.text)
        compare(findNamed(held, "ErrorInfo").visible, data.reason.length > 0)
        compare(findNamed(held, "ErrorInfo").text, data.reason)
        compare(findNamed(held, "ProgressBar").indeterminate, false)

        entry.setActions(pause | stop)
        entry.setErrorText("")
        compare(caption(view, "Downloading"), "Downloading...40%")
        verify(!findNamed(held, "ErrorInfo").visible)
    }

    function test_buttonsFollowActions_data() {
        return [
            { tag: "running download", category: download, actions: pause | stop,
              shown: ["Pause", "Stop"] },
            { tag: "paused download", category: download, actions: resume | stop,
              shown: ["Resume", "Stop"] },
            { tag: "creation", category: createProject, actions: stop, shown: ["Stop"] },
            { tag: "configuration", category: configureProject, actions: 0, shown: [] },
            { tag: "removal", category: removeProject, actions: 0, shown: [] }
        ]
    }

    function test_buttonsFollowActions(data) {
        const view = makeView()
        add(data.category, "entry", 1, 2, data.actions)
        const item = row(openPopup(view, groupNames[data.category]), 0)
        const names = ["Pause", "Resume", "Stop"]
        names.forEach(function(name) {
            const button = findNamed(item, name)
            compare(button.visible, data.shown.indexOf(name) >= 0, name)
            compare(button.Accessible.name, "QueuePopup." + name + "Button")
        })
    }

    function test_pauseAndResume() {
        const view = makeView()
        const entry = add(download, "sdk", 1, 2, pause | stop)
        const item = row(openPopup(view, "Downloading"), 0)
        mouseClick(findNamed(item, "Pause"))
        compare(QueueTest.calls, ["pause sdk"])
        entry.setActions(resume | stop)
        verify(!findNamed(item, "Pause").visible)
        mouseClick(findNamed(item, "Resume"))
        compare(QueueTest.calls, ["pause sdk", "resume sdk"])
    }

    function test_stopOnLastEntryClosesPopup() {
        const view = makeView()
        add(download, "first", 1, 2, pause | stop)
        add(download, "second", 1, 2, pause | stop)
        const popup = openPopup(view, "Downloading")
        mouseClick(findNamed(row(popup, 0), "Stop"))
        compare(QueueTest.calls, ["stop first"])
        verify(popup.opened, "the popup closed with an entry left")
        compare(popup.contentItem.count, 1)
        mouseClick(findNamed(row(popup, 0), "Stop"))
        compare(QueueTest.calls, ["stop first", "stop second"])
        tryVerify(function() { return popupsOf(view).length === 0 }, 2000,
                  "the popup of an empty list stayed")
        verify(!group(view, "Downloading").visible)
    }

    function test_escapeClosesPopup() {
        const view = makeView()
        add(download, "sdk", 1, 2, pause | stop)
        const popup = openPopup(view, "Downloading")
        verify(popup.activeFocus || popup.contentItem.activeFocus, "the popup has no focus")
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return popupsOf(view).length === 0 }, 2000,
                  "Escape left the popup open")
    }

    function test_pressOutsideClosesPopup() {
        const view = makeView()
        add(download, "sdk", 1, 2, pause | stop)
        openPopup(view, "Downloading")
        mouseClick(testCase, 5, testCase.height - 5)
        tryVerify(function() { return popupsOf(view).length === 0 }, 2000,
                  "a press outside left the popup open")
    }

    function test_mainViewCountsQueueHeight() {
        const holder = createTemporaryObject(mainViewComponent, testCase)
        const view = holder.view
        const menu = findNamed(view, "NavigationMenu")
        const queue = findNamed(view, "QueueView")
        const social = findNamed(view, "SocialView")
        verify(queue)
        // Room for the normal links with no task, not once the queue has grown.
        holder.height = menu.height + 350 + 200
        compare(social.state, "Normal")
        for (let category = 0; category < 6; ++category)
            add(category, "entry " + category, 1, 2)
        tryCompare(queue, "height", 6 * 48 + 5 * 8)
        tryCompare(queue, "y", menu.y + menu.height)
        compare(social.state, "Small")
        QueueTest.removeAll()
        tryCompare(social, "state", "Normal")
    }
}
