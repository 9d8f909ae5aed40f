import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.TemplateTest 1.0
import "qrc:/qml/template" as Template

// The SDK box of the create dialog: installed SDKs apart, "More" that keeps the list open.
TemplateTestCase {
    id: testCase
    name: "LazyCombobox"
    width: 1122
    height: 800

    property var sdkModel: null

    Quil.TemplateSdkSortModel {
        id: sorted
        sourceModel: testCase.sdkModel
    }

    Component {
        id: comboComponent
        Template.LazyCombobox {
            y: 40
            width: 440
            sourceModel: sorted
            hasMore: true
            isLoading: false
        }
    }

    SignalSpy {
        id: moreSpy
        signalName: "moreClicked"
    }

    function init() {
        resetAll()
        moreSpy.clear()
        verify(TemplateTest.online, "the stand-in's catalogue is needed")
        TemplateTest.signOut()
        verify(TemplateTest.signIn())
    }

    function cleanup() {
        testCase.sdkModel = null
        checkNoWarnings()
    }

    function openCombo() {
        const combo = createTemporaryObject(comboComponent, testCase)
        moreSpy.target = combo
        moreSpy.clear()
        combo.popup.open()
        tryVerify(function() { return combo.popup.opened })
        return combo
    }

    function rows(combo) {
        return combo.popup.contentItem
    }

    function test_rows_separator_and_more() {
        const installed = TemplateTest.addSdk("caldrin", "2.21.0")
        verify(installed.length > 0)
        testCase.sdkModel = Quil.Template.getSdkModel("vr")
        const combo = openCombo()
        verify(combo.sdkCount >= 2)
        // The installed SDK first, a separator, the others, a separator, the "More" row.
        // Separators and "More" carry no SDK id.
        const kinds = []
        for (let row = 0; row < combo.count; ++row) {
            const value = combo.valueAt(row)
            kinds.push(value === undefined || value === null ? "gap"
                       : String(value) === installed ? "installed" : "sdk")
        }
        compare(kinds.slice(0, 2), ["installed", "gap"], kinds.join())
        compare(kinds[kinds.length - 1], "gap")
        compare(kinds.filter(function(kind) { return kind !== "gap" }).length, combo.sdkCount)
        compare(combo.currentIndex, 0)
        const more = findNamed(rows(combo), "LazyCombobox.MoreButton")
        verify(more.visible)
        compare(more.text, "More")
        verify(more.visible)
        more.clicked()
        compare(moreSpy.count, 1)
        verify(combo.popup.opened)
        compare(combo.currentIndex, 0)
        // While loading: the spinner in its place.
        combo.isLoading = true
        verify(!more.visible)
        verify(findNamed(rows(combo), "LazyCombobox.Spinner").visible)
        combo.isLoading = false
        combo.hasMore = false
        verify(!more.visible)
    }

    // An ordinary row is chosen by a click, which closes the list.
    function test_choose_a_row() {
        testCase.sdkModel = Quil.Template.getSdkModel("vr")
        const combo = openCombo()
        verify(combo.sdkCount >= 2)
        const second = findNamed(rows(combo), "LazyCombobox.Item.1")
        verify(second.visible)
        // The row's own click (the offscreen test window does not pass presses into a combo
        // box's list).
        second.clicked()
        compare(combo.currentIndex, 1)
        tryVerify(function() { return !combo.popup.visible })
    }

    // After "More", a new list scrolls to its end; closing the list forgets that.
    function test_scrolls_to_the_end_after_more() {
        testCase.sdkModel = Quil.Template.getSdkModel("vr")
        const combo = openCombo()
        combo.popup.height = 80
        const more = findNamed(rows(combo), "LazyCombobox.MoreButton")
        verify(more.visible)
        more.clicked()
        loadAllVersions("vr")
        testCase.sdkModel = Quil.Template.getSdkModel("vr")
        const list = rows(combo)
        tryVerify(function() { return list.atYEnd })
        combo.popup.close()
        tryVerify(function() { return !combo.popup.visible })
        verify(!combo._scrollToEnd)
    }
}
