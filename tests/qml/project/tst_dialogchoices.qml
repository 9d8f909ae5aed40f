import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.ProjectTest 1.0
import Quillane.WindowTest 1.0
import "../window"

// What the create and configure dialogs offer, built from the models they stack.
WindowTestCase {
    id: testCase
    name: "DialogChoices"

    // The enum numbers the SDK folders are made with. Named through "Enum" in a binding, they make
    // the engine warn about "Empty", which is both a template and a project error there.
    readonly property int brenna: 1
    readonly property int velmorEdition: 4
    readonly property var api: ({ cvScript: 1, vs2015: 2, gnuMake: 16, cmake: 64, dotnet: 256 })
    // Template keys as the template list hands them out.
    readonly property int emptyTemplate: keyOf("Empty")
    readonly property int igTemplate: keyOf("IG")

    Quil.AppTemplateModel {
        id: templateChoices
    }

    function keyOf(text) {
        for (let row = 0; row < templateChoices.rowCount(); ++row) {
            const index = templateChoices.index(row, 0)
            if (templateChoices.data(index, 258) === text)
                return templateChoices.data(index, 257)
        }
        return -1
    }

    readonly property var older: ProjectTest.fixtureSdk({
        id: "brenna-older", name: "Brenna", version: "2.19.0", internalVersion: 57,
        edition: testCase.brenna, templates: [testCase.emptyTemplate, testCase.igTemplate],
        ideFolders: [testCase.api.cvScript, testCase.api.gnuMake, testCase.api.cmake,
                     testCase.api.dotnet, testCase.api.vs2015] })
    readonly property var newer: ProjectTest.fixtureSdk({
        id: "brenna-newer", name: "Brenna", version: "2.20.0", internalVersion: 58,
        edition: testCase.brenna, templates: [testCase.emptyTemplate],
        ideFolders: [testCase.api.cvScript] })
    readonly property var velmor: ProjectTest.fixtureSdk({
        id: "velmor", name: "Velmor", version: "2.18.1", internalVersion: 53,
        edition: testCase.velmorEdition, templates: [testCase.emptyTemplate],
        ideFolders: [testCase.api.cvScript] })
    // Filled in another order than shown.
    readonly property var installed: ProjectTest.sdkModel([velmor, newer, older])

    Quil.SdkSortModel {
        id: sdks
        sourceModel: testCase.installed
    }

    Item {
        id: dialog
        property var sdk: testCase.older
        property int chosenTemplate: testCase.emptyTemplate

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
        dialog.chosenTemplate = testCase.emptyTemplate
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
        dialog.chosenTemplate = testCase.igTemplate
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
