import QtQuick 2.15
import QtTest 1.15
import Quillane.Test 1.0

QuillaneTestCase {
    id: testCase
    name: "KitTypes"
    width: 800
    height: 600

    // Every type of the kit is made once: a binding or import mistake shows as a warning.
    function test_create_data() {
        const plain = ["AlertArea", "BackButton", "BigButton", "Body1Text", "Body2Text",
                       "Button1Text", "CaptionText", "Card", "CardButton", "CircularSpinner",
                       "ColorIcon", "CustomBorder", "DebugCanvas", "DbgRect", "EditableText",
                       "Gallery", "H4Text", "H5Text", "H6Text", "IconButton", "KebabButton",
                       "MeatballButton", "Popup", "ProgressBar", "RadioButton", "RoundIconButton",
                       "SearchableComboBox", "Subtitle1BoldText", "Subtitle1Text", "TabBar",
                       "TabButton", "TextButton", "TextTimer", "TextWordWrap", "ToggleButton",
                       "ToggleDelimiter", "UCheckBox", "UComboBox", "UGridCell", "UHButton",
                       "UMenu", "UMenuItem", "URegExpTextField", "UTextField", "UToolTip",
                       "WholeTextTip", "WrappedHeight"]
        const rows = plain.map(function(type) { return { tag: type, body: type + " {}" } })
        rows.push({ tag: "BodyTextEdit", body: "BodyTextEdit { innerText: \"<a href='x'>x</a>\" }" })
        rows.push({ tag: "Link", body: "Link { text: \"Docs\"; link: \"https://example.com/\" }" })
        rows.push({ tag: "PathSelector",
                    body: "PathSelector { fileDialogTitle: \"Folder\"; selectDirectory: true }" })
        rows.push({ tag: "Layout", body: "Item { property bool rtl: Layout.isRightToLeft }" })
        return rows
    }

    function test_create(data) {
        const source = "import QtQuick 2.15\nimport com.corvane.controls 1.0\n" + data.body
        const object = Qt.createQmlObject(source, testCase, data.tag)
        verify(object)
        object.destroy()
    }

    function test_decoratorIsInternal() {
        let failed = false
        try {
            Qt.createQmlObject("import com.corvane.controls 1.0\nDecorator {}", testCase, "internal")
        } catch (e) {
            failed = true
        }
        verify(failed, "the internal frame was reachable from outside the module")
    }
}
