import QtQuick 2.15
import QtTest 1.15
import com.corvane.project 1.0 as Pr
import com.corvane.quillane 1.0 as Quil
import Quillane.WindowTest 1.0
import "../window"

WindowTestCase {
    id: testCase
    name: "ProjectRegistrations"

    function init() {
        WindowTest.reset()
    }

    function cleanup() {
        checkNoWarnings()
    }

    function make(source) {
        const object = Qt.createQmlObject(source, testCase, "made")
        verify(object, source)
        return object
    }

    function test_choiceModels() {
        const apis = make("import com.corvane.quillane 1.0; AppApiModel {}")
        compare(apis.rowCount(), 10)
        const templates = make("import com.corvane.quillane 1.0; AppTemplateModel {}")
        compare(templates.rowCount(), 4)
        const binTypes = make("import com.corvane.quillane 1.0; BinTypeModel {}")
        compare(binTypes.rowCount(), 2)
        for (const type of ["RunAppModel", "PrecisionModel", "IdeToolModel"])
            compare(make("import com.corvane.quillane 1.0; " + type + " {}").rowCount(), 2, type)
        apis.destroy()
        templates.destroy()
        binTypes.destroy()
    }

    function test_creatable_data() {
        return ["PrAddonListModel", "PrAddonIdFilterModel", "PrAddonDepsFilterModel",
                "PrAssetListModel", "PrAssetIdFilterModel", "PrAssetDepsFilterModel",
                "CompatibleSdkFilterModel", "SdkSortModel", "AppTemplateSdkFilterModel",
                "SingleAppTemplateFilterModel", "AppApiFilterModel",
                "ProjConfigAppApiFilterModel", "DemoSdkFilterModel", "PrecisionFilterModel",
                "SinglePrecisionFilterModel"].map(function(type) { return { tag: type } })
    }

    function test_creatable(data) {
        make("import com.corvane.quillane 1.0; " + data.tag + " {}").destroy()
    }

    function test_uncreatable_data() {
        return [
            { tag: "Project", module: "com.corvane.project",
              reason: "Contains user project information." },
            { tag: "Config", module: "com.corvane.project",
              reason: "Represents project file information." },
            { tag: "Enum", module: "com.corvane.project", reason: "Exposes enums only" },
            { tag: "RunSettings", module: "com.corvane.project",
              reason: "Represents Engine initalizing custom settings." },
            { tag: "AsyncTask", module: "com.corvane.project", reason: "Project task delegate." },
            { tag: "SdkModel", module: "com.corvane.quillane", reason: "Exposes enums only" },
            { tag: "PrAddonModel", module: "com.corvane.quillane", reason: "Exposes enums only" },
            { tag: "PluginModel", module: "com.corvane.quillane", reason: "Exposes enums only" },
            // The name answers for the program's one list, which QML cannot make a second of.
            { tag: "ProjectModel", module: "com.corvane.quillane", reason: "" },
        ]
    }

    function test_uncreatable(data) {
        let error = ""
        try {
            Qt.createQmlObject("import " + data.module + " 1.0; " + data.tag + " {}", testCase,
                               data.tag)
        } catch (e) {
            error = e.qmlErrors.map(function(err) { return err.message }).join("\n")
        }
        verify(error.length > 0, data.tag + " was created")
        verify(error.indexOf(data.reason) >= 0, error)
    }

    function test_enums() {
        compare(Pr.Enum.Cs_Dnc, 256)
        compare(Pr.Enum.Content, 8)
        compare(Quil.SdkModel.InternalVersionRole, 265)
        compare(Quil.PrAddonModel.AddonRole, 264)
        compare(Quil.PrAssetModel.AssetRole, 264)
    }

    function test_projectModel() {
        // One name for the list and its roles.
        compare(Quil.ProjectModel.TypeRole, 264)
        compare(Quil.ProjectModel.CanRun, 279)
        compare(Quil.ProjectModel.size, 0)
        verify(Quil.ProjectModel.empty)
        WindowTest.addProject("p1", "Game")
        compare(Quil.ProjectModel.size, 1)
        verify(!Quil.ProjectModel.empty)
        compare(Quil.ProjectModel.getIndex("p1").row, 0)
        compare(Quil.ProjectModel.getIndex("none").row, -1)
    }
}
