import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.TemplateTest 1.0
import "qrc:/qml/template" as Template

// The download dialog: the path it starts with, the empty-path mark, what the card does with it.
TemplateTestCase {
    id: testCase
    name: "TemplateInstallDialog"
    width: 1122
    height: 800

    Component {
        id: dialogComponent
        Template.TemplateInstallDialog {}
    }

    Component {
        id: page
        Template.TemplateView {
            width: testCase.width
            height: testCase.height
        }
    }

    SignalSpy {
        id: installSpy
        signalName: "installClicked"
    }

    function init() {
        resetAll()
        installSpy.clear()
    }

    function cleanup() {
        Quil.Settings.setDefaultTemplateInstallationPath("")
        checkNoWarnings()
    }

    function open() {
        const dialog = createTemporaryObject(dialogComponent, testCase)
        installSpy.target = dialog
        dialog.open()
        tryVerify(function() { return dialog.opened })
        return dialog
    }

    function test_texts_and_start_folder() {
        Quil.Settings.setDefaultTemplateInstallationPath("/data/templates")
        const dialog = open()
        compare(findNamed(dialog.contentItem, "TemplateInstallDialog.Title").text,
                "Download Template")
        const selector = findNamed(dialog.contentItem, "TemplateInstallDialog.PathSelector")
        compare(selector.text, "/data/templates")
        compare(selector.placeholderText, "Template Installation Path")
        compare(selector.fileDialogTitle, "Select installation folder")
        compare(findNamed(dialog.contentItem, "TemplateInstallDialog.CancelButton").text, "CANCEL")
        compare(findNamed(dialog.contentItem, "TemplateInstallDialog.DownloadButton").text,
                "DOWNLOAD")
        compare(dialog.width, 568)
    }

    function test_path_is_trimmed_data() {
        return [
            { tag: "empty", path: "", accepted: false },
            { tag: "spaces only", path: "   ", accepted: false },
            { tag: "padded", path: "  /data/t  ", accepted: true, sent: "/data/t" },
        ]
    }

    function test_path_is_trimmed(data) {
        const dialog = open()
        const selector = findNamed(dialog.contentItem, "TemplateInstallDialog.PathSelector")
        selector.text = data.path
        clickItem(findNamed(dialog.contentItem, "TemplateInstallDialog.DownloadButton"))
        if (data.accepted) {
            compare(installSpy.count, 1)
            compare(installSpy.signalArguments[0][0], data.sent)
        } else {
            compare(installSpy.count, 0)
            verify(dialog.opened)
            verify(selector.highlightAsError)
            // A second try marks it again.
            clickItem(findNamed(dialog.contentItem, "TemplateInstallDialog.DownloadButton"))
            verify(selector.highlightAsError)
            compare(installSpy.count, 0)
        }
    }

    // The card keeps the folder as the default, starts the install and closes the dialog.
    function test_card_stores_the_folder_and_installs() {
        verify(TemplateTest.online, "the stand-in's catalogue is needed")
        const view = createTemporaryObject(page, testCase)
        tryVerify(function() { return findNamed(view, "TemplateCard.aviation_uav") !== null })
        const card = findNamed(view, "TemplateCard.aviation_uav")
        const folder = TemplateTest.newFolder()
        const dialog = card.openInstallDialog("template_aviation_uav2.21.0.0_1linux")
        tryVerify(function() { return dialog.opened })
        findNamed(dialog.contentItem, "TemplateInstallDialog.PathSelector").text = " " + folder + " "
        clickItem(findNamed(dialog.contentItem, "TemplateInstallDialog.DownloadButton"))
        tryVerify(function() { return card.installDialog === null })
        compare(Quil.Settings.getDefaultTemplateInstallationPath(), folder)
        tryVerify(function() {
            return TemplateTest.installedTemplateIds().indexOf(
                "template_aviation_uav2.21.0.0_1linux") >= 0
        }, 20000)
        verify(TemplateTest.templatePath("template_aviation_uav2.21.0.0_1linux").indexOf(folder)
               === 0)
    }
}
