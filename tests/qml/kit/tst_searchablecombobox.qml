import QtQuick 2.15
import QtTest 1.15
import com.corvane.controls 1.0 as Ui
import Quillane.Test 1.0

QuillaneTestCase {
    id: testCase
    name: "SearchableComboBox"
    width: 400
    height: 400

    Component {
        id: comboComponent

        Ui.SearchableComboBox {
            width: 312
            highlightColor: "#B5D49C"
        }
    }

    function createCombo(values) {
        const model = Harness.keyValueModel(values)
        const combo = createTemporaryObject(comboComponent, testCase, { "sourceModel": model })
        verify(combo)
        combo.forceActiveFocus()
        return combo
    }

    function list(combo) {
        return combo.popup.contentItem
    }

    function rowTexts(combo) {
        const view = list(combo)
        tryVerify(function() { return view.count === 0 || view.itemAtIndex(view.count - 1) !== null })
        const texts = []
        for (let i = 0; i < view.count; ++i)
            texts.push(view.itemAtIndex(i).text)
        return texts
    }

    function openList(combo) {
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
    }

    function typeKeys(keys) {
        for (let i = 0; i < keys.length; ++i)
            keyClick(keys[i])
    }

    function mark(text) {
        return "<b><span style=\"background-color: #B5D49C;\">" + text + "</span></b>"
    }

    function test_startsWithTheSourceModel() {
        const combo = createCombo(["Bahamas", "Chad", "Canada"])
        compare(combo.model, combo.sourceModel)
        compare(combo.currentIndex, 0)
        compare(combo.displayText, "Bahamas")
        compare(combo.textFormat, Text.PlainText)
    }

    function test_filter_data() {
        return [
            { tag: "HA keeps Chad and Bahamas, Chad first", keys: [Qt.Key_H, Qt.Key_A],
              shown: "ha",
              rows: ["C" + mark("ha") + "d", "Ba" + mark("ha") + "mas"] },
            { tag: "b then a", keys: [Qt.Key_B, Qt.Key_A], shown: "ba",
              rows: [mark("Ba") + "hamas"] },
            { tag: "backspace takes the last letter back", keys: [Qt.Key_B, Qt.Key_A, Qt.Key_Backspace],
              shown: "b", rows: [mark("B") + "ahamas"] },
            { tag: "non-letters are not typed", keys: [Qt.Key_C, Qt.Key_1, Qt.Key_Period],
              shown: "c", rows: [mark("C") + "had", mark("C") + "anada"] },
            { tag: "backspace to nothing lists every row", keys: [Qt.Key_C, Qt.Key_Backspace],
              shown: "", rows: ["Bahamas", "Chad", "Canada"] },
        ]
    }

    function test_filter(data) {
        const combo = createCombo(["Bahamas", "Chad", "Canada"])
        openList(combo)
        typeKeys(data.keys)

        compare(combo.displayText, data.shown)
        compare(combo.currentIndex, 0)
        compare(rowTexts(combo), data.rows)
        verify(combo.popup.visible)
    }

    function test_closingWithoutChoiceRestores() {
        const combo = createCombo(["Bahamas", "Chad", "Canada"])
        combo.currentIndex = 2
        openList(combo)
        typeKeys([Qt.Key_H, Qt.Key_A])
        compare(combo.displayText, "ha")

        keyClick(Qt.Key_Escape)
        tryCompare(combo.popup, "visible", false)
        compare(combo.currentIndex, 2)
        compare(combo.displayText, "Canada")
        compare(rowTexts(combo).length, 3)
    }

    function test_choosingAFilteredRowSelectsItsSourceRow() {
        const combo = createCombo(["Bahamas", "Chad", "Canada"])
        openList(combo)
        typeKeys([Qt.Key_A, Qt.Key_N])
        compare(rowTexts(combo), ["C" + mark("an") + "ada"])

        const row = list(combo).itemAtIndex(0)
        mouseClick(row)
        tryCompare(combo.popup, "visible", false)
        compare(combo.currentIndex, 2)
        compare(combo.currentText, "Canada")
        compare(combo.displayText, "Canada")

        // The list is whole again, in source order, and the next search starts afresh.
        openList(combo)
        compare(rowTexts(combo), ["Bahamas", "Chad", "Canada"])
        typeKeys([Qt.Key_C])
        compare(combo.displayText, "c")
    }

    function test_typingOnlyWhileOpen() {
        const combo = createCombo(["Bahamas", "Chad", "Canada"])
        compare(combo.popup.visible, false)
        keyClick(Qt.Key_Backspace)
        compare(combo.displayText, "Bahamas")
        compare(combo.model, combo.sourceModel)
    }

    function test_rowTextIsEscapedPieceByPiece() {
        const combo = createCombo(["<img src=x>Tom & Jerry's", "Plain"])
        openList(combo)
        typeKeys([Qt.Key_M])

        compare(rowTexts(combo), ["&lt;i" + mark("m") + "g src=x&gt;Tom &amp; Jerry&#39;s"])
        // Shown as typed or as the raw row text, never as markup.
        compare(combo.textFormat, Text.PlainText)
    }
}
