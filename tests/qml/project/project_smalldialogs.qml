import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.ProjectTest 1.0
import Quillane.WindowTest 1.0
import "qrc:/qml/project" as Project
import "../window"

// The run, editor and IDE options, the import popup and the foreign-OS dialog: what they hand
// the presenter. The rest of these dialogs run over the real presenter (presenter_smalldialogs).
WindowTestCase {
    id: testCase
    name: "ProjectSmallDialogs"
    width: 1200
    height: 900

    Component { id: runComponent; Project.RunProjectDialog {} }
    Component { id: editorComponent; Project.RunEditorDialog {} }
    Component { id: ideComponent; Project.RunIdeDialog {} }
    Component { id: importComponent; Project.ImportProjectPopup {} }
    Component { id: foreignComponent; Project.ForeignOsDetectedDialog {} }

    function init() {
        Quil.Project.reset()
        Quil.Sdk.reset()
        WindowTest.reset()
    }

    function cleanup() {
        Quil.Project.reset()
        WindowTest.reset()
        checkNoWarnings()
    }

    function open(component, properties) {
        const dialog = createTemporaryObject(component, testCase, properties)
        verify(dialog)
        dialog.open()
        tryVerify(function() { return dialog.opened })
        return dialog
    }

    function named(dialog, name) {
        const found = findNamed(dialog.contentItem, name)
        verify(found, name)
        return found
    }

    function project(fields) {
        Quil.Project.addProject(Object.assign({ id: "p1", name: "alpha" }, fields))
        return Quil.Project.getProject("p1")
    }

    function test_runWritesTheSettings_data() {
        return [
            { tag: "default, hidden microprofile kept", app: 0, binType: 0,
              settings: { app: 0, debug: false, microprofile: true, args: "--fast" } },
            { tag: "custom binary", app: 1, binType: 1,
              settings: { app: 1, filename: "/opt/game/bin", args: "--fast" } }
        ]
    }

    function test_runWritesTheSettings(data) {
        const record = project({ run: { app: data.app, microprofile: false } })
        const dialog = open(runComponent, { projectId: "p1", binType: data.binType,
                                            sdkVersion: "2.20.0",
                                            settings: record.runSettings })
        named(dialog, "RunProjectDialog.ArgumentsField").text = "--fast"
        if (data.app === 0)
            named(dialog, "RunProjectDialog.MicroprofileCheckBox").checked = true
        else
            named(dialog, "RunProjectDialog.BinaryField").text = "/opt/game/bin"
        named(dialog, "RunProjectDialog.RunButton").clicked()
        compare(Quil.Project.calls, ["runProject p1 settings 1"])
        for (const key in data.settings)
            compare(Quil.Project.lastSettings[key], data.settings[key], key)
        tryVerify(function() { return !dialog.opened })
    }

    function test_editorWritesTheSettings() {
        const record = project({ binType: 0, edit: { args: "", microprofile: false } })
        const dialog = open(editorComponent, { projectId: "p1", binType: 0,
                                               settings: record.editSettings })
        verify(!named(dialog, "RunEditorDialog.MicroprofileCheckBox").visible)
        named(dialog, "RunEditorDialog.MicroprofileCheckBox").checked = true
        named(dialog, "RunEditorDialog.ArgumentsField").text = "-log"
        named(dialog, "RunEditorDialog.RememberCheckBox").checked = false
        named(dialog, "RunEditorDialog.RunButton").clicked()
        compare(Quil.Project.calls, ["runEditor p1 settings 0"])
        compare(Quil.Project.lastSettings.args, "-log")
        compare(Quil.Project.lastSettings.microprofile, true)
        compare(Quil.Project.lastSettings.debug, false)
    }

    function test_ideRun_data() {
        return [
            { tag: "default IDE", tool: 0, call: "runIde p1 none 1" },
            { tag: "custom", tool: 1, call: "runIde p1 settings 1" }
        ]
    }

    function test_ideRun(data) {
        const record = project({ api: 64, ide: { tool: data.tool, appName: "/usr/bin/ide",
                                                 args: "$(Folder)" } })
        const dialog = open(ideComponent, { projectId: "p1", settings: record.ideSettings })
        compare(named(dialog, "RunIdeDialog.BinaryField").visible, data.tool === 1)
        compare(named(dialog, "RunIdeDialog.Placeholders").visible, data.tool === 1)
        named(dialog, "RunIdeDialog.RunButton").clicked()
        compare(Quil.Project.calls, [data.call])
        if (data.tool === 1) {
            compare(Quil.Project.lastSettings.tool, 1)
            compare(Quil.Project.lastSettings.appName, "/usr/bin/ide")
            compare(Quil.Project.lastSettings.args, "$(Folder)")
        }
    }

    // How the fields show what the file says; the path rules and the import itself run over the
    // real presenter (presenter_smalldialogs.qml).
    function test_importFields() {
        const file = ProjectTest.writeFile("game.project", "{}")
        verify(file.length > 0)
        Quil.Project.setImportInfo({ name: "game", sdkName: "Corvane 2 Brenna",
                                     sdkVersion: "2.20.0", sdkType: "bin",
                                     sdkEdition: "brenna pro", precision: 2 })
        const dialog = open(importComponent)
        named(dialog, "ImportProjectPopup.PathField").text = file
        compare(named(dialog, "ImportProjectPopup.NameField").text, "game")
        compare(named(dialog, "ImportProjectPopup.SdkField").text, "Corvane 2 Brenna 2.20.0")
        compare(named(dialog, "ImportProjectPopup.EditionField").text, "Brenna Pro")
        compare(named(dialog, "ImportProjectPopup.PrecisionField").text, "<Unknown precision>")
        named(dialog, "ImportProjectPopup.OkButton").clicked()
        compare(Quil.Project.calls, ["projectFromFile " + file, "import " + file])
    }

    function test_importFileDialog() {
        Quil.Project.setDefaultProjectPath("/home/user/Corvane Projects")
        const dialog = open(importComponent)
        const path = named(dialog, "ImportProjectPopup.PathField")
        compare(path.fileDialogTitle, "Select project file")
        compare(path.directory, "/home/user/Corvane Projects")
        compare(path.nameFilters, ["Project File (*.project)"])
        verify(!path.selectDirectory)
    }

    function test_foreignOs_data() {
        return [
            { tag: "download needed", info: { found: true, installed: false,
                                              name: "Corvane <2> & Brenna", size: 1536 },
              download: true, unavailable: false, upgrade: true },
            { tag: "installed", info: { found: true, installed: true, name: "Brenna" },
              download: false, unavailable: false, upgrade: true },
            { tag: "none for this OS", info: { found: false }, download: false,
              unavailable: true, upgrade: false }
        ]
    }

    function test_foreignOs(data) {
        Quil.Project.setCrossOsInfo(data.info)
        const dialog = open(foreignComponent, { projectId: "p1", foreignOs: "Windows" })
        const download = named(dialog, "ForeignOsDetectedDialog.DownloadAlert")
        compare(download.visible, data.download)
        if (data.download)
            compare(download.text, "Corvane &lt;2&gt; &amp; Brenna (2kB) will be downloaded to "
                                   + "the <b>Storage</b> path.")
        compare(named(dialog, "ForeignOsDetectedDialog.UnavailableAlert").visible,
                data.unavailable)
        const upgrade = named(dialog, "ForeignOsDetectedDialog.UpgradeButton")
        compare(upgrade.enabled, data.upgrade)
        if (data.upgrade) {
            upgrade.clicked()
            compare(Quil.Project.calls, ["crossOsUpgradeSdkInfo p1",
                                         "createCrossOsUpgradeTask p1"])
        }
    }
}
