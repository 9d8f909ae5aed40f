import QtQuick 2.15
import QtTest 1.15
import com.corvane.controls 1.0 as Ui
import com.corvane.js 1.0 as Js
import com.corvane.theme 1.0 as Theme
import Quillane.Test 1.0

QuillaneTestCase {
    id: testCase
    name: "KitFields"
    width: 600
    height: 400

    Component {
        id: fieldComponent
        Ui.UTextField {
            placeholderText: "Project name"
        }
    }

    Component {
        id: pathComponent
        Ui.PathSelector {
            width: 320
            fileDialogTitle: "Folder"
            selectDirectory: true
            LayoutMirroring.enabled: Ui.Layout.isRightToLeft
        }
    }

    Component {
        id: digitsComponent
        Ui.URegExpTextField {
            width: 320
            regExp: /^[0-9]+$/
            regExpFailMessage: "Digits only"
        }
    }

    Component {
        id: editableComponent
        Ui.EditableText {
            width: 200
            height: 40
            text: "Sample"
        }
    }

    Component {
        id: timerComponent
        Ui.TextTimer {
            milliseconds: 61000
        }
    }

    Component {
        id: keyValueCombo
        Ui.UComboBox {
            textRole: "value"
        }
    }

    SignalSpy {
        id: renameSpy
        signalName: "renameRequested"
    }

    SignalSpy {
        id: timerSpy
        signalName: "triggered"
    }

    function test_fieldTypes_data() {
        return [
            { tag: "normal", type: Ui.UTextField.Normal, trailing: 8, frame: Theme.Palette.silverMetallic,
              warningIcon: false },
            { tag: "warning", type: Ui.UTextField.Warning, trailing: 40, frame: Theme.Palette.redDanger,
              warningIcon: true },
        ]
    }

    function test_fieldTypes(data) {
        const field = createTemporaryObject(fieldComponent, testCase, { "type": data.type })
        compare(field.width, 320)
        compare(field.height, 40)
        compare(field.font.pixelSize, 16)
        compare(field.leftPadding, 16)
        compare(field.rightPadding, data.trailing)
        compare(field.background.lineColor, data.frame)
        const icon = findChild(field, "WarningIcon")
        compare(icon.visible, data.warningIcon)
        if (data.warningIcon) {
            compare(icon.color, Theme.Palette.redDanger)
            compare(icon.x + icon.width, field.width - 8)
        }
    }

    function test_placeholderBecomesTitle() {
        const field = createTemporaryObject(fieldComponent, testCase)
        compare(field.background.title, "")
        field.text = "Demo"
        compare(field.background.title, "Project name")
        field.text = ""
        compare(field.background.title, "")
    }

    // A long path shows its start and end around an ellipsis while the field is not being
    // edited, read-only or not; being edited, the input itself shows it and scrolls. A short
    // editable text is the input's own.
    function test_longTextElidedWithoutFocus_data() {
        return [
            { tag: "read-only, long", readOnly: true, long: true, elided: true },
            { tag: "read-only, short", readOnly: true, long: false, elided: true },
            { tag: "editable, long", readOnly: false, long: true, elided: true },
            { tag: "editable, short", readOnly: false, long: false, elided: false },
        ]
    }

    function test_longTextElidedWithoutFocus(data) {
        const path = data.long ? "/home/user/Corvane Projects/a folder with a long name/and its "
                                 + "project/imported_project.project"
                               : "/home/a.project"
        const field = createTemporaryObject(fieldComponent, testCase,
                                            { "readOnly": data.readOnly, "text": path })
        const shown = findChild(field, "ElidedText")
        compare(shown.visible, data.elided)
        compare(field.color.a === 0, data.elided)
        if (data.elided) {
            compare(shown.text, path)
            compare(shown.truncated, data.long)
            compare(shown.width, field.width - field.leftPadding - field.rightPadding)
        }
        field.forceActiveFocus()
        verify(!shown.visible)
        verify(field.color.a > 0)
    }

    function cleanup() {
        Harness.setLayoutDirection(Qt.LeftToRight)
    }

    // A path field's warning stands before its browse button, both clear of the text, in
    // either direction.
    function test_pathWarningBesideBrowse_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true },
        ]
    }

    function test_pathWarningBesideBrowse(data) {
        if (data.rtl)
            Harness.setLayoutDirection(Qt.RightToLeft)
        const field = createTemporaryObject(pathComponent, testCase)
        compare(field._mirrored, data.rtl)
        field.type = Ui.UTextField.Warning
        const icon = findChild(field, "WarningIcon")
        const browse = findChild(field, "BrowseButton")
        verify(icon.visible)
        verify(icon.x + icon.width <= browse.x || browse.x + browse.width <= icon.x,
               "the warning icon lies over the browse button")
        const textStart = field.leftPadding
        const textEnd = field.width - field.rightPadding
        for (const item of [icon, browse])
            verify(item.x + item.width <= textStart || item.x >= textEnd,
                   "an icon lies over the text")
    }

    function test_passwordToggle() {
        const field = createTemporaryObject(fieldComponent, testCase)
        verify(!field.hasPasswordToggle)
        field.echoMode = TextInput.Password
        verify(field.hasPasswordToggle)
        const eye = findChild(field, "PasswordToggle")
        verify(eye.visible)
        compare(field.rightPadding, 40)
        mouseClick(eye)
        compare(field.echoMode, TextInput.Normal)
        mouseClick(eye)
        compare(field.echoMode, TextInput.Password)
    }

    function test_patternRefusesInput() {
        const box = createTemporaryObject(digitsComponent, testCase)
        compare(box.warningDisappearanceTime, 3500)
        box.field.forceActiveFocus()
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_2)
        compare(box.text, "12")
        verify(!box.isErrorVisible)

        keyClick(Qt.Key_A)
        compare(box.text, "12")
        verify(box.isErrorVisible)
        compare(box.getCurrentErrorText(), "Digits only")
        compare(box.field.type, Ui.UTextField.Warning)
        compare(findChild(box, "ErrorText").text, "Digits only")
        tryVerify(function() { return box.height > 40 })
    }

    function test_errorFadesAfterItsTime() {
        const box = createTemporaryObject(digitsComponent, testCase,
                                          { "warningDisappearanceTime": 200 })
        box.text = "7"
        box.text = "7x"
        compare(box.text, "7")
        verify(box.isErrorVisible)
        tryCompare(box, "isErrorVisible", false, 3000)
        tryCompare(box, "height", 40, 3000)
        compare(box.field.type, Ui.UTextField.Normal)
    }

    function test_emptyTextHidesErrorAtOnce() {
        const box = createTemporaryObject(digitsComponent, testCase)
        box.text = "1"
        box.text = "1b"
        verify(box.isErrorVisible)
        box.text = ""
        verify(!box.isErrorVisible)
        compare(box.height, 40)
    }

    function test_matchingTextHidesError() {
        const box = createTemporaryObject(digitsComponent, testCase)
        box.text = "1"
        box.text = "1b"
        verify(box.isErrorVisible)
        box.text = "12"
        tryCompare(box, "isErrorVisible", false)
        compare(box.text, "12")
    }

    function test_errorWithoutFadeStays() {
        const box = createTemporaryObject(digitsComponent, testCase,
                                          { "warningDisappearanceTime": 50 })
        box.showError("Name taken", false)
        verify(box.isErrorVisible)
        compare(box.getCurrentErrorText(), "Name taken")
        box.hideError()
        tryCompare(box, "isErrorVisible", false)
    }

    function test_editableCommit_data() {
        return [
            { tag: "new name", typed: "Sample 2", emitted: ["Sample 2"] },
            { tag: "trimmed", typed: "  Renamed  ", emitted: ["Renamed"] },
            { tag: "only spaces", typed: "   ", emitted: [] },
            { tag: "unchanged", typed: "Sample", emitted: [] },
        ]
    }

    function test_editableCommit(data) {
        const editable = createTemporaryObject(editableComponent, testCase)
        renameSpy.clear()
        renameSpy.target = editable
        editable.startEdit()
        verify(editable.editing)
        const input = findChild(editable, "Input")
        compare(input.selectedText, "Sample")
        input.text = data.typed
        keyClick(Qt.Key_Return)
        verify(!editable.editing)
        compare(renameSpy.count, data.emitted.length)
        if (data.emitted.length > 0)
            compare(renameSpy.signalArguments[0][0], data.emitted[0])
        compare(editable.text, "Sample")
    }

    function test_editableEscapeCancels() {
        const editable = createTemporaryObject(editableComponent, testCase)
        renameSpy.clear()
        renameSpy.target = editable
        editable.startEdit()
        findChild(editable, "Input").text = "Other"
        keyClick(Qt.Key_Escape)
        verify(!editable.editing)
        compare(renameSpy.count, 0)
    }

    function test_textTimer() {
        const timer = createTemporaryObject(timerComponent, testCase)
        compare(timer.text, "01:01")
        timer.milliseconds = 150
        timerSpy.clear()
        timerSpy.target = timer
        timer.start()
        verify(timer.running)
        timerSpy.wait(3000)
        compare(timer.text, "00:00")
        verify(!timer.running)
    }

    function test_comboBoxKeyAndValue() {
        const model = Harness.keyValueModel(["Auto", "Manual", "Off"])
        const combo = createTemporaryObject(keyValueCombo, testCase, { "model": model })
        combo.currentIndex = 2
        compare(Js.ModelView.getComboBoxKey(combo), "2")
        compare(Js.ModelView.getComboBoxValue(combo), "Off")
        compare(Js.ModelView.getComboBoxValueByRole(combo, 258), "Off")
        compare(combo.displayText, "Off")
    }
}
