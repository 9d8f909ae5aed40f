import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import Quillane.Test 1.0

QuillaneTestCase {
    id: testCase
    name: "Kit"
    width: 600
    height: 400

    Component {
        id: comboComponent
        Ui.UComboBox {
            model: ["Auto", "Manual"]
            titleText: "Mirror"
            pendingHint: "Loading mirrors"
            errorHint: "No mirrors"
        }
    }

    Component {
        id: buttonComponent
        Ui.UHButton {
            text: "OK"
        }
    }

    // A card with a mouse area that lights it while hovered, and a title too long for it.
    Component {
        id: tipCardComponent
        Rectangle {
            property alias area: cardArea
            property alias title: titleText
            property alias tip: titleTip
            width: 120
            height: 80

            MouseArea {
                id: cardArea
                anchors.fill: parent
                hoverEnabled: true
            }

            Text {
                id: titleText
                width: 100
                elide: Text.ElideRight
                text: "A title far too long for its card"

                Ui.WholeTextTip {
                    id: titleTip
                    pointerOver: cardArea.containsMouse
                }
            }
        }
    }

    function test_wholeTextTip_data() {
        return [
            { tag: "elided title: the tip shows it whole", text: "A title far too long for its card",
              shown: true },
            { tag: "whole title: no tip", text: "Short", shown: false },
        ]
    }

    // The pointer on the title shows the tip while the title is elided, and the card's own area
    // still has the hover.
    function test_wholeTextTip(data) {
        const card = createTemporaryObject(tipCardComponent, testCase)
        card.title.text = data.text
        compare(card.title.truncated, data.shown)
        mouseMove(card, 110, 70)
        tryCompare(card.area, "containsMouse", true)
        mouseMove(card.title, 10, 5)
        compare(card.area.containsMouse, true, "the title's tip took the card's hover")
        tryCompare(card.tip.ToolTip, "visible", data.shown, 2000)
        if (data.shown)
            compare(card.tip.ToolTip.text, data.text)
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        tryCompare(card.tip.ToolTip, "visible", false)
    }

    function shownText(combo) {
        return combo.contentItem.children[1]
    }

    function test_comboTypes_data() {
        return [
            { tag: "normal shows the current text", type: Ui.UComboBox.Normal, text: "Auto",
              enabled: true, color: Theme.Palette.anthracite },
            { tag: "pending shows its hint, disabled", type: Ui.UComboBox.Pending,
              text: "Loading mirrors", enabled: false, color: Theme.Palette.silverMetallic },
            { tag: "error shows its hint in red", type: Ui.UComboBox.Error, text: "No mirrors",
              enabled: true, color: Theme.Palette.redDanger },
        ]
    }

    function test_comboTypes(data) {
        const combo = createTemporaryObject(comboComponent, testCase, { "type": data.type })
        compare(combo.objectName, "UComboBox")
        compare(shownText(combo).text, data.text)
        compare(combo.enabled, data.enabled)
        compare(shownText(combo).color, data.color)
        if (data.type === Ui.UComboBox.Error)
            compare(combo.background.lineColor, Theme.Palette.redDanger)
    }

    function test_comboListRows() {
        const combo = createTemporaryObject(comboComponent, testCase)
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
        const list = combo.popup.contentItem
        compare(list.objectName, "Popup")
        tryVerify(function() { return list.itemAtIndex(1) !== null })
        compare(list.itemAtIndex(0).text, "Auto")
        verify(list.itemAtIndex(0).checked)
        verify(!list.itemAtIndex(1).checked)
        mouseClick(list.itemAtIndex(1))
        compare(combo.currentIndex, 1)
        compare(shownText(combo).text, "Manual")
    }

    function test_buttonColours_data() {
        return [
            { tag: "green", type: Ui.UHButton.Green, fg: "#ffffff", bg: Theme.Palette.quillaneGreen,
              disabledFg: Theme.Palette.platinum },
            { tag: "light green", type: Ui.UHButton.LightGreen, fg: Theme.Palette.anthracite,
              bg: Theme.Palette.quillaneGreen, disabledFg: Theme.Palette.silverSand },
            { tag: "grey", type: Ui.UHButton.Grey, fg: Theme.Palette.charcoal,
              bg: Theme.Palette.gainsboro, disabledFg: Theme.Palette.platinum },
            { tag: "white", type: Ui.UHButton.White, fg: Theme.Palette.anthracite, bg: "#ffffff",
              disabledFg: Theme.Palette.silverSand },
            { tag: "yellow", type: Ui.UHButton.Yellow, fg: Theme.Palette.quillaneBlack, bg: "#ffa841",
              disabledFg: Theme.Palette.platinum },
        ]
    }

    function test_buttonColours(data) {
        const button = createTemporaryObject(buttonComponent, testCase, { "type": data.type })
        compare(button.width, 136)
        compare(button.height, 32)
        compare(button.foregroundColor, data.fg)
        compare(button.backgroundColor, data.bg)
        button.enabled = false
        compare(button.foregroundColor, data.disabledFg)
    }
}
