import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import Quillane.WindowTest 1.0
import "qrc:/qml/header" as Header

WindowTestCase {
    id: testCase
    name: "MainHeader"
    width: 1200
    height: 400

    readonly property int online: 1

    ListModel {
        id: notifications
    }

    Component {
        id: headerComponent
        // The window's header bar with the main view's content, mirrored as the window is.
        Item {
            property alias bar: bar
            width: 1122
            height: 80
            LayoutMirroring.enabled: Ui.Layout.isRightToLeft
            LayoutMirroring.childrenInherit: true

            Header.HeaderItem {
                id: bar
                anchors.fill: parent
                content: Component {
                    Header.MainViewHeader {
                        notificationsModel: notifications
                    }
                }
            }
        }
    }

    readonly property int offline: 2

    // Installed SDKs of two editions, an editor-only one and a download under way, in no order.
    readonly property var sdkRows: [
        { id: "sdk_caldrin-2.21.0", name: "Corvane 2 Caldrin", version: "2.21.0",
          editionId: "caldrin-bin" },
        { id: "sdk_brenna-2.20.0", name: "Corvane 2 Brenna", version: "2.20.0",
          editionId: "brenna-bin" },
        { id: "sdk_caldrin_editor-2.21.0", name: "Corvane 2 Caldrin Editor", version: "2.21.0",
          editionId: "caldrin-bin_editor", editor: true },
        { id: "sdk_brenna-2.22.0", name: "Corvane 2 Brenna", version: "2.22.0",
          editionId: "brenna-bin", installing: true },
        { id: "sdk_brenna-2.19.0", name: "Corvane 2 Brenna", version: "2.19.0",
          editionId: "brenna-bin" }
    ]

    function init() {
        Quil.Session.reset()
        Quil.App.reset()
        Quil.Sdk.reset()
        WindowTest.reset()
        notifications.clear()
    }

    function cleanup() {
        WindowTest.setLayoutDirection(Qt.LeftToRight)
        Quil.Sdk.reset()
        WindowTest.reset()
        checkNoWarnings()
    }

    function sdkPopupOf(holder) {
        const header = findNamed(holder.bar, "MainViewHeader")
        return WindowTest.childrenNamed(header, "SdkPopup")[0]
    }

    function listRows(list) {
        const rows = []
        for (let i = 0; i < list.count; ++i)
            rows.push(list.itemAtIndex(i))
        return rows
    }

    function openSdkList(holder) {
        mouseClick(findNamed(holder.bar, "HeaderItem.DefaultSdkButton"))
        const popup = sdkPopupOf(holder)
        verify(popup, "no SDK list popup")
        tryCompare(popup, "opened", true)
        const list = findNamed(popup.contentItem, "SdkList")
        verify(list)
        waitForRendering(list)
        return list
    }

    function test_headerShowsDefaultSdkAsText() {
        Quil.Sdk.useSdks([{ id: "sdk_x-1.0", name: "Corvane 2 <b>Bold</b>", version: "1.0" }],
                         0)
        const holder = createTemporaryObject(headerComponent, testCase)
        const name = findNamed(holder.bar, "SdkName")
        compare(name.textFormat, Text.PlainText)
        compare(name.text, "<b>Bold</b> 1.0 ▾")
        // Without a default SDK the button invites to add one.
        Quil.Sdk.defaultSdk = null
        compare(name.text, "No SDKs. Add ▾")
    }

    function test_sdkListShowsInstalledSdksSorted() {
        signedIn("")
        Quil.Sdk.useSdks(testCase.sdkRows, 1)
        const holder = createTemporaryObject(headerComponent, testCase)
        const list = openSdkList(holder)
        const rows = listRows(list)
        // Neither the editor-only SDK nor the download: the installed ones, by edition, then by
        // version, under their short names.
        compare(rows.map(function(r) { return r.sdkId }),
                ["sdk_brenna-2.19.0", "sdk_brenna-2.20.0", "sdk_caldrin-2.21.0"])
        compare(rows.map(function(r) { return r.contentItem.text }),
                ["Brenna 2.19.0", "Brenna 2.20.0", "Caldrin 2.21.0"])
        rows.forEach(function(r) {
            compare(r.objectName, "SdkList.Item")
            compare(r.contentItem.textFormat, Text.PlainText)
        })
    }

    function test_sdkListMarksDefault_data() {
        return [
            { tag: "first", row: 4, marked: 0 },
            { tag: "middle", row: 1, marked: 1 },
            { tag: "last", row: 0, marked: 2 }
        ]
    }

    // The ids are byte strings on both sides: compared as such they never match.
    function test_sdkListMarksDefault(data) {
        Quil.Sdk.useSdks(testCase.sdkRows, data.row)
        verify(Quil.Sdk.defaultSdk.id !== String(Quil.Sdk.defaultSdk.id),
               "the default SDK's id is no byte string")
        const holder = createTemporaryObject(headerComponent, testCase)
        const rows = listRows(openSdkList(holder))
        rows.forEach(function(r, i) {
            compare(r.isDefault, i === data.marked, r.sdkId)
            compare(Qt.colorEqual(r.background.color, Theme.Palette.sageGreen), i === data.marked,
                    r.sdkId + " " + r.background.color)
        })
    }

    function test_choosingSdkMakesItDefault() {
        Quil.Sdk.useSdks(testCase.sdkRows, 1)
        const holder = createTemporaryObject(headerComponent, testCase)
        const list = openSdkList(holder)
        mouseClick(listRows(list)[2])
        compare(Quil.Sdk.callsNamed("setDefaultSdk").map(function(c) { return c.args[0] }),
                ["sdk_caldrin-2.21.0"])
        tryCompare(sdkPopupOf(holder), "opened", false)
    }

    // The list is only offered when the SDKs without the editor-only ones leave a row; a download
    // under way counts.
    function test_offlineWithoutSdkOpensFolderDialog_data() {
        return [
            { tag: "no SDK", rows: [], dialog: true },
            { tag: "editor-only SDK", rows: [2], dialog: true },
            { tag: "download under way", rows: [3], dialog: false }
        ]
    }

    function test_offlineWithoutSdkOpensFolderDialog(data) {
        Quil.Session.state = testCase.offline
        Quil.Sdk.useSdks(data.rows.map(function(i) { return testCase.sdkRows[i] }))
        const folder = WindowTest.dataPath() + "/imported sdk"
        WindowTest.answerFolderDialogs(folder)
        const holder = createTemporaryObject(headerComponent, testCase)
        compare(findNamed(holder.bar, "SdkName").text, "No SDKs. Add ▾")
        mouseClick(findNamed(holder.bar, "HeaderItem.DefaultSdkButton"))
        if (!data.dialog) {
            tryCompare(sdkPopupOf(holder), "opened", true)
            compare(WindowTest.dialogs.length, 0)
            return
        }
        compare(WindowTest.dialogs.length, 1)
        compare(WindowTest.dialogs[0].title, "Select SDK folder")
        compare(WindowTest.dialogs[0].directory, Quil.Settings.storagePath)
        compare(WindowTest.dialogs[0].selectDirectory, true)
        compare(Quil.Sdk.callsNamed("import").map(function(c) { return c.args[0] }), [folder])
        verify(!sdkPopupOf(holder).opened)
    }

    function addSdkPopups() {
        return WindowTest.childrenNamed(Overlay.overlay, "AddSdkPopup")
    }

    // Online, the add-SDK popup comes instead: centred, modal, closed by Escape only, gone once
    // closed; its own request to add a folder opens the folder dialog.
    function test_onlineWithoutSdkOpensAddSdkPopup() {
        signedIn("")
        Quil.Sdk.useSdks([testCase.sdkRows[2]])
        const folder = WindowTest.dataPath() + "/installed sdk"
        WindowTest.answerFolderDialogs(folder)
        const holder = createTemporaryObject(headerComponent, testCase)
        mouseClick(findNamed(holder.bar, "HeaderItem.DefaultSdkButton"))
        compare(WindowTest.dialogs.length, 0, "the folder dialog came at once")
        compare(addSdkPopups().length, 1)
        const popup = addSdkPopups()[0]
        tryCompare(popup, "opened", true)
        compare(popup.modal, true)
        compare(popup.closePolicy, Popup.CloseOnEscape)
        fuzzyCompare(popup.x + popup.width / 2, Overlay.overlay.width / 2, 1)
        fuzzyCompare(popup.y + popup.height / 2, Overlay.overlay.height / 2, 1)

        // A press outside leaves it open.
        mousePress(testCase, 2, 2)
        mouseRelease(testCase, 2, 2)
        verify(popup.opened, "closed by a press outside")

        popup.importClicked()
        compare(WindowTest.dialogs.length, 1)
        compare(WindowTest.dialogs[0].title, "Select SDK folder")
        compare(Quil.Sdk.callsNamed("import").map(function(c) { return c.args[0] }), [folder])

        keyClick(Qt.Key_Escape)
        tryVerify(function() { return addSdkPopups().length === 0 }, 5000,
                  "the popup was not destroyed")
    }

    function test_cancelledFolderDialogImportsNothing() {
        Quil.Session.state = testCase.offline
        Quil.Sdk.useSdks([])
        WindowTest.answerFolderDialogs("")
        const holder = createTemporaryObject(headerComponent, testCase)
        mouseClick(findNamed(holder.bar, "HeaderItem.DefaultSdkButton"))
        compare(WindowTest.dialogs.length, 1)
        compare(Quil.Sdk.callsNamed("import").length, 0)
    }

    function rectIn(item, target) {
        const p = item.mapToItem(target, 0, 0)
        return { x: p.x, y: p.y, width: item.width, height: item.height }
    }

    function overlaps(a, b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height
                && b.y < a.y + a.height
    }

    function signedIn(avatarUrl) {
        Quil.Session.user = { "firstName": "Ada", "lastName": "Lovelace",
                              "email": "ada@example.com", "avatarUrl": avatarUrl }
        Quil.Session.state = testCase.online
    }

    function test_buttonsStayInWindow_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true }
        ]
    }

    function test_buttonsStayInWindow(data) {
        if (data.rtl)
            WindowTest.setLayoutDirection(Qt.RightToLeft)
        signedIn("")
        const holder = createTemporaryObject(headerComponent, testCase)
        // Rows place their items at the next polish.
        waitForRendering(holder)
        const logo = rectIn(findNamed(holder.bar, "Logo"), holder)
        compare(logo.x, data.rtl ? holder.width - 64 - logo.width : 64)
        const names = ["HeaderItem.DefaultSdkButton", "UserInfoButton"]
        names.forEach(function(name) {
            const button = findNamed(holder.bar, name)
            verify(button, name)
            const r = rectIn(button, holder)
            verify(r.width > 0, name + " has no width")
            verify(r.x >= 0 && r.x + r.width <= holder.width,
                   name + " leaves the window: " + r.x + "+" + r.width)
            verify(!overlaps(r, logo), name + " lies over the logo")
        })
        const sdk = rectIn(findNamed(holder.bar, "HeaderItem.DefaultSdkButton"), holder)
        const user = rectIn(findNamed(holder.bar, "UserInfoButton"), holder)
        // The user button sits 48 pixels from the trailing edge.
        if (data.rtl)
            compare(user.x, 48)
        else
            compare(user.x + user.width, holder.width - 48)
        verify(data.rtl ? sdk.x > user.x : sdk.x < user.x)
    }

    // The pictures the avatar loads: one, for the renderer that draws it.
    function pictureSources(avatar) {
        const found = []
        const visit = function(item) {
            if (item.fillMode !== undefined && item.status !== undefined
                    && String(item.source).length > 0)
                found.push(String(item.source))
            for (let i = 0; i < item.children.length; ++i)
                visit(item.children[i])
        }
        for (let i = 0; i < avatar.children.length; ++i)
            visit(avatar.children[i])
        return found
    }

    function test_userWithoutPictureGetsDefault_data() {
        return [
            { tag: "no address", avatarUrl: "", shown: "qrc:/icons/default-avatar-icon.png" },
            { tag: "address that does not load", avatarUrl: "qrc:/icons/no-such-avatar.png",
              shown: "qrc:/icons/default-avatar-icon.png" },
            { tag: "own picture", avatarUrl: "qrc:/icons/login-bg-1.png",
              shown: "qrc:/icons/login-bg-1.png" }
        ]
    }

    function test_userWithoutPictureGetsDefault(data) {
        signedIn(data.avatarUrl)
        const holder = createTemporaryObject(headerComponent, testCase)
        const avatar = findNamed(holder.bar, "Avatar")
        verify(avatar.visible)
        compare(avatar.width, 48)
        tryVerify(function() {
            const sources = pictureSources(avatar)
            return sources.length === 1 && sources[0] === data.shown
        }, 5000, "pictures shown: " + pictureSources(avatar).join(", "))
        // The one expected complaint: the picture that does not load.
        if (data.avatarUrl.indexOf("no-such") >= 0) {
            const warned = WindowTest.takeWarnings()
            verify(warned.every(function(w) { return w.indexOf(data.avatarUrl) >= 0 }),
                   warned.join(" | "))
        }
        // The offline button shows the same default picture.
        Quil.Session.state = 0
        tryVerify(function() {
            const sources = pictureSources(avatar)
            return sources.length === 1 && sources[0] === "qrc:/icons/default-avatar-icon.png"
        })
    }
}
