import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.ProjectTest 1.0
import Quillane.WindowTest 1.0
import "qrc:/qml/project" as Project
import "../window"

// The import popup's fields and the foreign-OS dialog over answers the test sets: names that need
// escaping, sizes and an unknown precision, which fixture folders do not give. The rest of these
// dialogs run over the real presenter (../projectpresenter/tst_smalldialogs.qml).
WindowTestCase {
    id: testCase
    name: "ProjectSmallDialogs"
    width: 1200
    height: 900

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

    // How the fields show what the file says; the path rules and the import itself run over the
    // real presenter (../projectpresenter/tst_smalldialogs.qml).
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
        compare(Quil.Project.callsNamed("import"), [[file]])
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
            compare(download.text, "Corvane &lt;2&gt; &amp; Brenna (2 kB) will be downloaded to "
                                   + "the <b>Storage</b> path.")
        compare(named(dialog, "ForeignOsDetectedDialog.UnavailableAlert").visible,
                data.unavailable)
        const upgrade = named(dialog, "ForeignOsDetectedDialog.UpgradeButton")
        compare(upgrade.enabled, data.upgrade)
        if (data.upgrade) {
            upgrade.clicked()
            compare(Quil.Project.callsNamed("crossOsUpgradeSdkInfo"), [["p1"]])
            compare(Quil.Project.callsNamed("createCrossOsUpgradeTask"), [["p1"]])
        }
    }
}
