import QtQuick 2.15
import QtTest 1.15
import com.corvane.qtextras 1.0 as Extras
import com.corvane.quillane 1.0 as Quil
import Quillane.Test 1.0

QuillaneTestCase {
    id: testCase
    name: "Registrations"

    function test_appEnum() {
        compare(Quil.App.ReadyState, 4)
    }

    function test_keyValueRoles() {
        compare(Extras.KeyValueModel.KeyRole, 257)
        compare(Extras.KeyValueModel.ValueRole, 258)
    }

    function test_creatableTypes_data() {
        return [
            { tag: "search proxy", source: "import com.corvane.quillane 1.0; SearchProxyModel {}" },
            { tag: "file dialog wrapper",
              source: "import com.corvane.quillane 1.0; FileDialogWrapper { selectDirectory: true }" },
            { tag: "sort filter proxy",
              source: "import com.corvane.qtextras 1.0; QSortFilterProxyModel {}" },
        ]
    }

    function test_creatableTypes(data) {
        const object = Qt.createQmlObject(data.source, testCase, data.tag)
        verify(object)
        object.destroy()
    }

    function test_uncreatableTypes_data() {
        return [
            { tag: "key-value roles", source: "import com.corvane.qtextras 1.0; KeyValueModel {}",
              reason: "Exposes enums only." },
            { tag: "message service",
              source: "import com.corvane.quillane 1.0; MessageNotifyService {}", reason: "" },
            { tag: "banner service",
              source: "import com.corvane.quillane 1.0; BannerNotifyService {}", reason: "" },
            { tag: "header service",
              source: "import com.corvane.quillane 1.0; HeaderNotifyService {}", reason: "" },
        ]
    }

    function test_uncreatableTypes(data) {
        let error = ""
        try {
            Qt.createQmlObject(data.source, testCase, data.tag)
        } catch (e) {
            error = e.qmlErrors.map(function(err) { return err.message }).join("\n")
        }
        verify(error.length > 0, "an uncreatable type was created")
        if (data.reason.length > 0)
            verify(error.indexOf(data.reason) >= 0, error)
    }

    function test_searchProxyInQml() {
        const proxy = Qt.createQmlObject("import com.corvane.quillane 1.0; SearchProxyModel {}",
                                         testCase, "proxy")
        proxy.sourceModel = Harness.keyValueModel(["Bahamas", "Chad", "Canada"])
        proxy.filter = "HA"
        compare(proxy.rowCount(), 2)
        compare(proxy.getSourceDataByProxyRow(0), "Chad")
        compare(proxy.getMatch(0), Qt.point(1, 3))
        proxy.destroy()
    }
}
