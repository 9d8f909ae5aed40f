import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.js 1.0 as Js
import com.corvane.controls 1.0 as Ui
import Quillane.WindowTest 1.0
import "qrc:/qml/options" as Options

WindowTestCase {
    id: testCase
    name: "Options"
    width: 900
    height: 1000

    Component {
        id: optionsComponent
        Options.Options {}
    }

    function init() {
        Quil.App.reset()
        Quil.Session.reset()
        Quil.Sdk.reset()
        WindowTest.reset()
        WindowTest.setStoredLanguage("en")
    }

    // Popups live on the window's overlay, which the window mirrors.
    function mirrorOverlay() {
        Overlay.overlay.LayoutMirroring.enabled = Ui.Layout.isRightToLeft
        Overlay.overlay.LayoutMirroring.childrenInherit = true
    }

    function cleanup() {
        WindowTest.setLayoutDirection(Qt.LeftToRight)
        mirrorOverlay()
        checkNoWarnings()
    }

    function open() {
        const popup = createTemporaryObject(optionsComponent, testCase)
        verify(popup)
        popup.open()
        tryCompare(popup, "opened", true)
        return popup
    }

    function item(popup, name) {
        const found = findNamed(popup.contentItem, name)
        // The resolution row and its box share a name; the box is the row's first child.
        if (name === "Resolution" && found && found.children.length > 0)
            return found.children[0]
        return found
    }

    Component {
        id: windowComponent
        // Stands for the window the popup is opened over, mirrored as the window is.
        Item {
            LayoutMirroring.enabled: Ui.Layout.isRightToLeft
            LayoutMirroring.childrenInherit: true
        }
    }

    function openIn(width, height) {
        const window = createTemporaryObject(windowComponent, testCase,
                                             { "width": width, "height": height })
        const popup = createTemporaryObject(optionsComponent, window)
        verify(popup)
        popup.open()
        tryCompare(popup, "opened", true)
        return popup
    }

    // Window sizes minus the 80-pixel header: default and minimum, and a very low one.
    function test_bodySizedFromWindow_data() {
        return [
            { tag: "default window", width: 1122, height: 800 },
            { tag: "minimum window", width: 1122, height: 640 },
            { tag: "low window", width: 1122, height: 400 }
        ]
    }

    function test_bodySizedFromWindow(data) {
        const popup = openIn(data.width, data.height)
        const body = item(popup, "Body")
        const main = findNamed(body, "MainOptions").parent
        const title = item(popup, "Title")
        const buttons = item(popup, "Buttons")
        const room = data.height - 16 - popup.topPadding - popup.bottomPadding - title.height
                     - 32 - buttons.height
        tryCompare(body, "height", Math.min(main.height, room))
        verify(body.height > 100, "the body shrank to a strip: " + body.height)
        // Title, body and buttons from top to bottom, all inside the popup and the window.
        verify(title.y + title.height <= body.y, "the title is not above the body")
        verify(body.y + body.height <= buttons.y, "the buttons are not below the body")
        compare(popup.width, 568)
        compare(popup.leftPadding, 64)
        compare(popup.rightPadding, 64)
        verify(popup.height <= data.height - 16, "the popup is higher than the window")
        const scrolls = main.height > body.height
        compare(body.ScrollBar.vertical.policy, scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff)
    }

    function test_scrollBarBesideFields_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true }
        ]
    }

    function test_scrollBarBesideFields(data) {
        if (data.rtl)
            WindowTest.setLayoutDirection(Qt.RightToLeft)
        mirrorOverlay()
        const popup = openIn(1122, 640)
        compare(popup.mirrored, data.rtl)
        const body = item(popup, "Body")
        const bar = body.ScrollBar.vertical
        const field = item(popup, "StoragePath")
        const f = field.mapToItem(body, 0, 0)
        const b = bar.mapToItem(body, 0, 0)
        verify(b.x >= f.x + field.width || b.x + bar.width <= f.x,
               "the scroll bar lies over the fields: bar " + b.x + ", field " + f.x + "+"
               + field.width)
    }

    // Check boxes and the narrower boxes start at the leading edge of the full-width fields.
    function test_fieldsStartAtLeadingEdge_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true }
        ]
    }

    function test_fieldsStartAtLeadingEdge(data) {
        if (data.rtl)
            WindowTest.setLayoutDirection(Qt.RightToLeft)
        mirrorOverlay()
        const popup = openIn(1122, 800)
        const full = item(popup, "StoragePath")
        const f = full.mapToItem(popup.contentItem, 0, 0)
        for (const name of ["WelcomeScreen", "Tray", "Language", "VideoApp", "Resolution",
                            "Fullscreen", "VideoDebug", "Offscreen", "VideoTitle"]) {
            const field = item(popup, name)
            verify(field, name)
            const p = field.mapToItem(popup.contentItem, 0, 0)
            if (data.rtl)
                fuzzyCompare(p.x + field.width, f.x + full.width, 1, name + " right edge")
            else
                fuzzyCompare(p.x, f.x, 1, name + " left edge")
        }
    }

    // Without a system tray the window could not come back from it: the box is off and says why.
    function test_trayOffWithoutTray() {
        const popup = open()
        const box = item(popup, "Tray")
        verify(box)
        compare(box.enabled, false)
        const row = findNamed(popup.contentItem, "TrayRow")
        const tip = row.tip
        verify(tip)
        verify(tip.text.length > 0)
        compare(box.Accessible.description, tip.text)
        mouseMove(row, row.width / 2, row.height / 2)
        tryCompare(tip, "visible", true)
        mouseMove(popup.contentItem, 1, 1)
        tryCompare(tip, "visible", false)
    }

    function test_trayOnWithTray() {
        Quil.App.hasTray = true
        const popup = open()
        const box = item(popup, "Tray")
        compare(box.enabled, true)
        compare(findNamed(popup.contentItem, "TrayRow").tip.visible, false)
    }

    function test_closeButtonShown() {
        const popup = open()
        const close = findNamed(popup.contentItem.parent, "Close")
        verify(close, "the popup lost its close button")
        verify(close.visible)
        compare(close.Accessible.name, "Popup.CloseButton")
        const p = close.mapToItem(popup.contentItem.parent, 0, 0)
        compare(p.x + close.width, popup.width - 16)
        compare(p.y, 16)
        mouseClick(close)
        tryCompare(popup, "visible", false)
    }

    function test_languageAppliesAtOnceAndStaysOnCancel() {
        const popup = open()
        const box = item(popup, "Language")
        compare(Quil.App.languages, [], "opening switched the language")
        box.currentIndex = 3
        compare(WindowTest.storedLanguage(), "de")
        compare(Quil.App.languages, ["de"])
        mouseClick(item(popup, "Cancel"))
        tryCompare(popup, "visible", false)
        compare(WindowTest.storedLanguage(), "de", "cancel undid the language")
    }

    function test_unknownStoredLanguageBecomesEnglish() {
        WindowTest.setStoredLanguage("xx")
        const popup = open()
        compare(item(popup, "Language").currentIndex, 0)
        compare(WindowTest.storedLanguage(), "en")
        compare(Quil.App.languages, ["en"])
    }

    function selectCustom(popup) {
        const box = item(popup, "Resolution")
        box.currentIndex = 1
        compare(box.currentText, "Custom")
        return box
    }

    function test_customFieldsFilledFromStoredSize() {
        WindowTest.setStoredResolution(2560, 1440)
        const popup = open()
        const box = item(popup, "Resolution")
        compare(box.currentText, "Custom")
        compare(item(popup, "Width").text, "2560")
        compare(item(popup, "Height").text, "1440")
        box.currentIndex = 7
        compare(item(popup, "Width").text, "")
        verify(!item(popup, "Custom").visible)
    }

    function test_customLimits_data() {
        return [
            { tag: "width above 15360", field: "Width", typed: "20000", kept: "15360" },
            { tag: "width at the limit", field: "Width", typed: "15360", kept: "15360" },
            { tag: "height above 8640", field: "Height", typed: "9999", kept: "8640" },
            { tag: "width of six digits cut by the pattern", field: "Width", typed: "123456",
              kept: "12345" },
            { tag: "leading zero refused", field: "Height", typed: "0720", kept: "720" }
        ]
    }

    function test_customLimits(data) {
        const popup = open()
        selectCustom(popup)
        const field = item(popup, data.field)
        field.text = ""
        field.forceActiveFocus()
        for (let i = 0; i < data.typed.length; ++i)
            keyClick(data.typed[i])
        item(popup, data.field === "Width" ? "Height" : "Width").forceActiveFocus()
        compare(field.text, data.kept)
    }

    function test_applyStoresCustomSize() {
        const popup = open()
        selectCustom(popup)
        item(popup, "Width").text = "1700"
        item(popup, "Height").text = "900"
        mouseClick(item(popup, "Apply"))
        tryCompare(popup, "visible", false)
        compare(WindowTest.storedPreset(), "custom")
        compare(WindowTest.storedResolution(), Qt.size(1700, 900))
    }

    function test_applyPresetDropsSize() {
        WindowTest.setStoredResolution(2560, 1440)
        const popup = open()
        item(popup, "Resolution").currentIndex = 7
        mouseClick(item(popup, "Apply"))
        tryCompare(popup, "visible", false)
        compare(WindowTest.storedPreset(), "1920x1080")
        verify(WindowTest.storedResolution().width <= 0, "the custom size stayed")
    }

    function test_qtFolderHiddenOnLinux() {
        const popup = open()
        verify(!item(popup, "QtPath").visible)
    }

    function test_noDefaultSdkLists() {
        const popup = open()
        compare(item(popup, "MonitorMode").count, 1)
        compare(item(popup, "MonitorMode").currentText, "Single")
        compare(item(popup, "VideoApp").count, 5)
        verify(item(popup, "Offscreen").visible)
    }

    function test_missingStorageWarns() {
        Quil.Settings.storagePath = "/nonexistent/storage/folder"
        const popup = open()
        verify(item(popup, "StorageWarning").visible)
    }

    function test_cdnShownOnlyOnline() {
        let popup = open()
        verify(!item(popup, "CDN").visible)
        popup.close()
        Quil.Session.state = 1
        popup = open()
        const cdn = item(popup, "CDN")
        verify(cdn.visible)
        compare(Quil.Session.callsNamed("updateUserInfo").length, 1)
        verify(!cdn.enabled, "usable while syncing")
        Quil.Session.updateUserInfoFinished(false)
        verify(cdn.enabled)
        mouseClick(item(popup, "Apply"))
        compare(Quil.Session.callsNamed("setCDN").length, 1, "a failed sync did not resend")
    }
}
