import QtQuick 2.15
import QtTest 1.15
import com.corvane.project 1.0 as Pr
import com.corvane.quillane 1.0 as Quil
import Quillane.ProjectTest 1.0
import Quillane.WindowTest 1.0
import "../window"

// What the create and configure dialogs offer, built from the models they stack.
WindowTestCase {
    id: testCase
    name: "DialogChoices"

    readonly property var older: ProjectTest.fixtureSdk({
        id: "brenna-older", name: "Brenna", version: "2.19.0", internalVersion: 57,
        edition: Pr.Enum.Brenna, templates: [Pr.Enum.Empty, Pr.Enum.Ig],
        ideFolders: [Pr.Enum.CvScript, Pr.Enum.Cpp_GnuMake, Pr.Enum.Cpp_CMake,
                     Pr.Enum.Cs_Dnc, Pr.Enum.Cpp_Vs2015] })
    readonly property var newer: ProjectTest.fixtureSdk({
        id: "brenna-newer", name: "Brenna", version: "2.20.0", internalVersion: 58,
        edition: Pr.Enum.Brenna, templates: [Pr.Enum.Empty], ideFolders: [Pr.Enum.CvScript] })
    readonly property var velmor: ProjectTest.fixtureSdk({
        id: "velmor", name: "Velmor", version: "2.18.1", internalVersion: 53,
        edition: Pr.Enum.Velmor, templates: [Pr.Enum.Empty], ideFolders: [Pr.Enum.CvScript] })
    // Filled in another order than shown.
    readonly property var installed: ProjectTest.sdkModel([velmor, newer, older])

    Quil.SdkSortModel {
        id: sdks
        sourceModel: testCase.installed
    }

    Item {
        id: dialog
        property var sdk: testCase.older
        property int chosenTemplate: Pr.Enum.Empty

        Quil.AppTemplateSdkFilterModel {
            id: templates
            sourceModel: Quil.AppTemplateModel {}
            sdk: dialog.sdk
        }

        Quil.AppApiFilterModel {
            id: apis
            sourceModel: Quil.AppApiModel {}
            sdk: dialog.sdk
            appTemplates: [dialog.chosenTemplate]
        }

        Quil.PrecisionFilterModel {
            id: precisions
            sourceModel: Quil.PrecisionModel {}
            sdk: dialog.sdk
            appTemplates: [dialog.chosenTemplate]
        }
    }

    Quil.CompatibleSdkFilterModel {
        id: upgrades
        sourceModel: testCase.installed
        sdk: testCase.older
    }

    function column(model, role) {
        const values = []
        for (let row = 0; row < model.rowCount(); ++row)
            values.push(model.data(model.index(row, 0), role))
        return values
    }

    function cleanup() {
        dialog.chosenTemplate = Pr.Enum.Empty
        checkNoWarnings()
    }

    function test_sdksInOrder() {
        compare(column(sdks, Quil.SdkModel.NameRole),
                ["Brenna (2.19.0)", "Brenna (2.20.0)", "Velmor (2.18.1)"])
    }

    function test_templatesWithFolders() {
        compare(column(templates, 258), ["Empty", "IG"])
    }

    function test_linuxApisWithIdeTemplates() {
        compare(column(apis, 258), ["CorvaneScript only", "C++ (GNU Make)", "C++ (CMake)",
                                    "C# (.NET)"])
    }

    function test_precisions() {
        compare(column(precisions, 258), ["Float", "Double"])
        dialog.chosenTemplate = Pr.Enum.Ig
        compare(column(precisions, 258), ["Double"])
        // IG keeps the C++ APIs and adds .NET on this SDK.
        compare(column(apis, 258), ["C++ (GNU Make)", "C++ (CMake)", "C# (.NET)"])
    }

    function test_upgradeToNewer() {
        compare(upgrades.count, 2)
        compare(column(upgrades, 257), ["brenna-newer", "brenna-older"])
        // Configuring without an upgrade keeps to the project's internal version.
        upgrades.upgradable = false
        compare(column(upgrades, 257), ["brenna-older"])
        compare(upgrades.count, 1)
        upgrades.upgradable = true
    }
}
