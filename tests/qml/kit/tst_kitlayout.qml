import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtQuick.Window 2.15
import QtTest 1.15
import com.corvane.controls 1.0 as Ui
import com.corvane.js 1.0 as Js
import com.corvane.theme 1.0 as Theme
import Quillane.Test 1.0

QuillaneTestCase {
    id: testCase
    name: "KitLayout"
    width: 600
    height: 400

    Component {
        id: fieldComponent
        Ui.UTextField {
            placeholderText: "Folder"
        }
    }

    Component {
        id: cellComponent
        Ui.UGridCell {
            contentWidth: 100
            contentHeight: 50
            spacing: 16
            Rectangle { anchors.fill: parent }
        }
    }

    // Three cards a row: even ones take the focus themselves, odd ones through their button.
    Component {
        id: cardGridComponent
        GridView {
            width: 3 * 116
            height: 2 * 66
            cellWidth: 116
            cellHeight: 66
            interactive: false
            model: 6
            LayoutMirroring.enabled: Ui.Layout.isRightToLeft
            LayoutMirroring.childrenInherit: true
            delegate: Ui.UGridCell {
                contentWidth: 100
                contentHeight: 50
                spacing: 16
                Item {
                    objectName: "Card" + index
                    anchors.fill: parent
                    activeFocusOnTab: index % 2 === 0
                    Ui.UHButton {
                        objectName: "Button" + index
                        visible: index % 2 === 1
                        width: 90
                        text: "Open"
                    }
                }
            }
        }
    }

    // Two rows of three cards shown of ten rows, none made ahead: a scroll down and back makes
    // the first rows again after the others.
    Component {
        id: scrolledGridComponent
        GridView {
            width: 3 * 116
            height: 2 * 66
            cellWidth: 116
            cellHeight: 66
            cacheBuffer: 0
            model: 30
            LayoutMirroring.enabled: Ui.Layout.isRightToLeft
            LayoutMirroring.childrenInherit: true
            delegate: Ui.UGridCell {
                contentWidth: 100
                contentHeight: 50
                spacing: 16
                Item {
                    objectName: "Card" + index
                    anchors.fill: parent
                    activeFocusOnTab: true
                }
            }
        }
    }

    Component {
        id: galleryComponent
        Ui.Gallery {}
    }

    Component {
        id: iconButtonComponent
        Ui.UHButton {
            text: "Install"
            icon.source: "qrc:/icons/back-icon.svg"
        }
    }

    Component {
        id: alertComponent
        Ui.AlertArea {
            visible: true
            width: 320
            text: "Read <a href=\"https://example.com/notes\">the notes</a>"
        }
    }

    Component {
        id: checkComponent
        Ui.UCheckBox {
            width: 400
            textFormat: Text.RichText
            text: "<a href=\"https://example.com/licence\">Licence</a> accepted"
        }
    }

    Component {
        id: popupComponent
        Ui.Popup {
            width: 200
            height: 120
        }
    }

    Component {
        id: ownContentPopupComponent
        Ui.Popup {
            width: 200
            height: 120
            contentItem: Column {
                Text { text: "Own content" }
            }
        }
    }

    Component {
        id: bigButtonComponent
        Ui.BigButton {
            text: "Create"
        }
    }

    Component {
        id: plainPopupComponent
        T.Popup {
            width: 200
            height: 120
        }
    }

    Component {
        id: progressComponent
        Ui.ProgressBar {
            width: 200
            value: 0.2
            LayoutMirroring.enabled: Ui.Layout.isRightToLeft
        }
    }

    Component {
        id: comboComponent
        Ui.UComboBox {
            model: ["Auto", "Manual"]
            titleText: "Mirror"
        }
    }

    Component {
        id: tabsComponent
        Ui.TabBar {
            width: 300
            Ui.TabButton { text: "Installed" }
            Ui.TabButton { text: "Available" }
        }
    }

    Item {
        id: anchorItem
        x: 580
        y: 20
        width: 10
        height: 10
    }

    Item {
        id: overlayItem
        anchors.fill: parent
    }

    function cleanup() {
        Harness.setLayoutDirection(Qt.LeftToRight)
        Harness.reset()
    }

    function test_layoutDirectionFollowsApplication() {
        verify(!Ui.Layout.isRightToLeft)
        Harness.setLayoutDirection(Qt.RightToLeft)
        verify(Ui.Layout.isRightToLeft)
    }

    function test_textFieldMirrored_data() {
        return [
            { tag: "left to right, no icon", rtl: false, type: Ui.UTextField.Normal, left: 16, right: 8 },
            { tag: "left to right, warning", rtl: false, type: Ui.UTextField.Warning, left: 16, right: 40 },
            { tag: "right to left, no icon", rtl: true, type: Ui.UTextField.Normal, left: 8, right: 16 },
            { tag: "right to left, warning", rtl: true, type: Ui.UTextField.Warning, left: 40, right: 16 },
        ]
    }

    function test_textFieldMirrored(data) {
        if (data.rtl)
            Harness.setLayoutDirection(Qt.RightToLeft)
        const field = createTemporaryObject(fieldComponent, testCase,
                                            { "type": data.type, "text": "/data" })
        compare(field.leftPadding, data.left)
        compare(field.rightPadding, data.right)
        const title = field.background.children[0]
        compare(title.text, "Folder")
        // The title gap sits 15 pixels from the leading edge.
        if (data.rtl)
            compare(title.x + title.implicitWidth, field.width - 15)
        else
            compare(title.x, 15)
        const icon = findChild(field, "WarningIcon")
        if (data.type === Ui.UTextField.Warning)
            compare(data.rtl ? icon.x : field.width - icon.x - icon.width, 8)
    }

    function test_gridCellSpacingTrails_data() {
        return [
            { tag: "left to right", rtl: false, contentX: 0 },
            { tag: "right to left", rtl: true, contentX: 16 },
        ]
    }

    function test_gridCellSpacingTrails(data) {
        if (data.rtl)
            Harness.setLayoutDirection(Qt.RightToLeft)
        const cell = createTemporaryObject(cellComponent, testCase)
        compare(cell.objectName, "Cell")
        compare(cell.width, 116)
        compare(cell.height, 66)
        const content = findChild(cell, "Content")
        compare(content.x, data.contentX)
        compare(content.y, 0)
    }

    function test_arrowsWalkCardGrid_data() {
        return [
            { tag: "right, left to right", rtl: false, from: 0, key: Qt.Key_Right, to: 1 },
            { tag: "left, left to right", rtl: false, from: 1, key: Qt.Key_Left, to: 0 },
            { tag: "right at a row's end, to the next row", rtl: false, from: 2, key: Qt.Key_Right,
              to: 3 },
            { tag: "down", rtl: false, from: 1, key: Qt.Key_Down, to: 4 },
            { tag: "up", rtl: false, from: 5, key: Qt.Key_Up, to: 2 },
            { tag: "down on the last row stays", rtl: false, from: 4, key: Qt.Key_Down, to: 4 },
            { tag: "left on the first card stays", rtl: false, from: 0, key: Qt.Key_Left, to: 0 },
            { tag: "right, right to left", rtl: true, from: 1, key: Qt.Key_Right, to: 0 },
            { tag: "left, right to left", rtl: true, from: 0, key: Qt.Key_Left, to: 1 },
            { tag: "down, right to left", rtl: true, from: 2, key: Qt.Key_Down, to: 5 },
        ]
    }

    function test_arrowsWalkCardGrid(data) {
        if (data.rtl)
            Harness.setLayoutDirection(Qt.RightToLeft)
        const grid = createTemporaryObject(cardGridComponent, testCase)
        grid.forceLayout()
        const focusOf = function(index) {
            return findChild(grid, (index % 2 === 0 ? "Card" : "Button") + index)
        }
        // Right to left, the first card sits at the right-hand edge.
        const first = findChild(grid, "Card0")
        compare(first.mapToItem(grid, 0, 0).x, data.rtl ? 2 * 116 + 16 : 0)
        focusOf(data.from).forceActiveFocus(Qt.TabFocusReason)
        verify(focusOf(data.from).activeFocus)
        keyClick(data.key)
        const target = focusOf(data.to)
        verify(target.activeFocus, "the arrow did not bring the focus to card " + data.to)
        // A control reached by the arrows shows its focus as Tab's would.
        if (data.to % 2 === 1)
            verify(target.visualFocus, "the button reached by the arrow shows no focus")
    }

    function test_tabWalksCardGridByRows_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true },
        ]
    }

    function test_tabWalksCardGridByRows(data) {
        if (data.rtl)
            Harness.setLayoutDirection(Qt.RightToLeft)
        const grid = createTemporaryObject(scrolledGridComponent, testCase)
        grid.contentY = 3 * 66
        grid.forceLayout()
        grid.contentY = 0
        grid.forceLayout()
        const first = findChild(grid, "Card0")
        verify(first, "the first card was not made again")
        // The cards of a row stand in reading order.
        const second = findChild(grid, "Card1")
        verify(data.rtl ? second.mapToItem(grid, 0, 0).x < first.mapToItem(grid, 0, 0).x
                        : second.mapToItem(grid, 0, 0).x > first.mapToItem(grid, 0, 0).x)
        first.forceActiveFocus(Qt.TabFocusReason)
        let reached = []
        for (let i = 1; i < 6; ++i) {
            keyClick(Qt.Key_Tab)
            reached.push(testCase.Window.activeFocusItem.objectName)
        }
        compare(reached, ["Card1", "Card2", "Card3", "Card4", "Card5"])
        reached = []
        for (let i = 4; i >= 0; --i) {
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            reached.push(testCase.Window.activeFocusItem.objectName)
        }
        compare(reached, ["Card4", "Card3", "Card2", "Card1", "Card0"])
    }

    function test_galleryArrowsMirrored_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true },
        ]
    }

    function test_galleryArrowsMirrored(data) {
        if (data.rtl)
            Harness.setLayoutDirection(Qt.RightToLeft)
        const gallery = createTemporaryObject(galleryComponent, testCase)
        compare(gallery.width, 640)
        compare(gallery.height, 416)
        const previous = findChild(gallery, "PreviousButton")
        const next = findChild(gallery, "NextButton")
        // The previous button sits at the leading edge and points backwards.
        verify(data.rtl ? previous.x > next.x : previous.x < next.x)
        compare(previous.contentItem.mirror, data.rtl)
        compare(next.contentItem.mirror, !data.rtl)
    }

    function test_buttonWithIcon_data() {
        return [
            { tag: "centred", alignment: Qt.AlignHCenter },
            { tag: "leading", alignment: Qt.AlignLeft },
        ]
    }

    function test_buttonWithIcon(data) {
        const button = createTemporaryObject(iconButtonComponent, testCase,
                                             { "horizontalAlignment": data.alignment })
        verify(button.textImplicitWidth > 0)
        compare(button.contentImplicitWidth, 24 + 8 + button.textImplicitWidth)
        const row = button.contentItem.children[0]
        if (data.alignment === Qt.AlignLeft)
            compare(row.x, 16)
        else
            compare(row.x, (button.contentItem.width - row.width) / 2)
        button.enabled = false
        compare(button.foregroundColor, Theme.Palette.platinum)
    }

    function test_bigButtonText() {
        const button = createTemporaryObject(bigButtonComponent, testCase,
                                             { "type": Ui.UHButton.Grey })
        compare(button.width, 160)
        compare(button.height, 64)
        const label = findChild(button, "Label")
        compare(label.color, Theme.Palette.charcoal)
        button.type = Ui.UHButton.Green
        compare(label.color, "#ffffff")
    }

    function test_alertTypes_data() {
        return [
            { tag: "warning", type: Ui.AlertArea.Warning, bg: Theme.Palette.yellowDanger,
              fg: Theme.Palette.anthracite },
            { tag: "error", type: Ui.AlertArea.Error, bg: Theme.Palette.redDanger,
              fg: Theme.Palette.silkWhite },
            { tag: "info", type: Ui.AlertArea.Info, bg: "#a0c283", fg: Theme.Palette.silkWhite },
        ]
    }

    function test_alertTypes(data) {
        const alert = createTemporaryObject(alertComponent, testCase, { "type": data.type })
        compare(alert.objectName, "AlertArea")
        compare(alert.color, data.bg)
        const text = findChild(alert, "AlertText")
        compare(text.color, data.fg)
        compare(alert.height, text.implicitHeight + 30)
    }

    SignalSpy {
        id: linkSpy
        signalName: "linkActivated"
    }

    function test_alertLinks() {
        const alert = createTemporaryObject(alertComponent, testCase, { "propagateLinkClick": true })
        linkSpy.clear()
        linkSpy.target = alert
        const text = findChild(alert, "AlertText")
        text.linkActivated("https://example.com/notes")
        compare(linkSpy.count, 1)
        compare(Harness.openedUrls.length, 0)
        alert.propagateLinkClick = false
        text.linkActivated("https://example.com/notes")
        compare(linkSpy.count, 1)
        compare(Harness.openedUrls, ["https://example.com/notes"])
    }

    function test_checkBoxLinkDoesNotToggle() {
        const box = createTemporaryObject(checkComponent, testCase)
        const label = box.contentItem
        tryVerify(function() { return label.width > 0 })
        // "Licence" is the first word of the label.
        mouseClick(label, 10, label.height / 2)
        verify(!box.checked)
        compare(Harness.openedUrls, ["https://example.com/licence"])
        mouseClick(label, label.width - 10, label.height / 2)
        verify(box.checked)
        compare(box.focusPolicy, Qt.TabFocus)
    }

    function test_checkBoxLabelFollowsFont() {
        const box = createTemporaryObject(checkComponent, testCase)
        compare(box.contentItem.font.pixelSize, 16)
        compare(box.contentItem.font.family, "Roboto")
        box.font.pixelSize = 12
        compare(box.contentItem.font.pixelSize, 12)
    }

    function test_popupCloseButton_data() {
        return [
            { tag: "kit content", component: popupComponent },
            { tag: "own content item", component: ownContentPopupComponent }
        ]
    }

    function test_popupCloseButton(data) {
        const popup = createTemporaryObject(data.component, testCase)
        popup.open()
        tryCompare(popup, "opened", true)
        compare(popup.background.objectName, "Background")
        compare(popup.background.color, Theme.Palette.silkWhite)
        // The button lies on the popup's own item, beside whatever content item it has.
        const close = findChild(popup.contentItem.parent, "Close")
        verify(close, "the popup lost its close button")
        verify(close.visible)
        const corner = close.mapToItem(popup.contentItem.parent, 0, 0)
        compare(corner.x + close.width, popup.width - 16)
        compare(corner.y, 16)
        compare(close.Accessible.name, "Popup.CloseButton")
        mouseClick(close)
        tryCompare(popup, "visible", false)
    }

    function test_openAsPopupStaysInside() {
        const popup = Js.PopupUtils.openAsPopup(plainPopupComponent, testCase, anchorItem, overlayItem)
        verify(popup)
        tryCompare(popup, "opened", true)
        // The anchor's centre is at x 585: the popup is pushed back to end 5 pixels inside.
        compare(popup.x + popup.width, overlayItem.width - 5)
        compare(popup.y, 25)
        popup.width = 100
        compare(popup.x + popup.width, overlayItem.width - 5)
        popup.close()
        popup.destroy()
    }

    function test_tabBarUnderlinesCurrentTab_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true },
        ]
    }

    function test_tabBarUnderlinesCurrentTab(data) {
        if (data.rtl)
            Harness.setLayoutDirection(Qt.RightToLeft)
        const tabs = createTemporaryObject(tabsComponent, testCase)
        compare(tabs.height, 32)
        const bar = findChild(tabs.background, "CurrentBar")
        compare(bar.height, 4)
        compare(bar.color, Theme.Palette.quillaneGreen)
        // Where each tab stands in the bar: right to left, the first at the right-hand edge.
        const placeOf = function(item) { return item.mapToItem(tabs, 0, 0).x }
        if (data.rtl)
            verify(placeOf(tabs.itemAt(1)) < placeOf(tabs.itemAt(0)))
        tryCompare(bar, "x", placeOf(tabs.itemAt(0)))
        tryCompare(bar, "width", tabs.itemAt(0).width)
        verify(tabs.itemAt(0).contentItem.font.bold)
        tabs.currentIndex = 1
        tryCompare(bar, "x", placeOf(tabs.itemAt(1)))
        tryCompare(bar, "width", tabs.itemAt(1).width)
        verify(!tabs.itemAt(0).contentItem.font.bold)
    }

    // A fifth done fills a fifth of the bar, from the leading edge.
    function test_progressFillMirrored_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true },
        ]
    }

    function test_progressFillMirrored(data) {
        if (data.rtl)
            Harness.setLayoutDirection(Qt.RightToLeft)
        const bar = createTemporaryObject(progressComponent, testCase)
        compare(bar.mirrored, data.rtl)
        const fill = findChild(bar, "ProgressBar.Fill")
        compare(fill.width, 40)
        compare(fill.x, data.rtl ? 160 : 0)
    }

    function test_comboMirrored_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true },
        ]
    }

    function test_comboMirrored(data) {
        if (data.rtl)
            Harness.setLayoutDirection(Qt.RightToLeft)
        const combo = createTemporaryObject(comboComponent, testCase)
        compare(combo.mirrored, data.rtl)
        // The arrow sits at the trailing edge, inside the box and clear of the text.
        verify(data.rtl ? combo.indicator.x < combo.width / 2 : combo.indicator.x > combo.width / 2)
        const arrow = combo.indicator
        compare(data.rtl ? arrow.x : combo.width - arrow.x - arrow.width, 16)
        const text = combo.contentItem
        verify(data.rtl ? text.x >= arrow.x + arrow.width : text.x + text.width <= arrow.x,
               "the text runs under the arrow")
        compare(data.rtl ? combo.width - text.x - text.width : text.x, 16)
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
        const list = combo.popup.contentItem
        tryVerify(function() { return list.itemAtIndex(0) !== null })
        const row = list.itemAtIndex(0)
        compare(row.leftPadding, data.rtl ? 24 : 16)
        compare(row.rightPadding, data.rtl ? 16 : 24)
        combo.popup.close()
    }
}
