import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.ProjectTest 1.0
import Quillane.WindowTest 1.0
import "qrc:/qml/project" as Project
import "../window"

// The run options, the import popup, the delete dialog and the migration problems over the real
// presenter: project files and folders the test writes, a stand-in program that writes down how
// it was started.
WindowTestCase {
    id: testCase
    name: "ProjectSmallDialogsPresenter"
    width: 1200
    height: 900

    property string sdk: ""

    Component { id: runComponent; Project.RunProjectDialog {} }
    Component { id: editorComponent; Project.RunEditorDialog {} }
    Component { id: ideComponent; Project.RunIdeDialog {} }
    Component { id: importComponent; Project.ImportProjectPopup {} }
    Component { id: removeComponent; Project.RemoveProjectDialog {} }
    Component { id: problemsComponent; Project.MigrationProblemsDialog {} }

    function init() {
        ProjectBed.reset()
        Quil.Sdk.reset()
        WindowTest.reset()
        testCase.sdk = ProjectBed.addSdk({ version: "2.20.0" })
        verify(testCase.sdk.length > 0)
    }

    function cleanup() {
        ProjectBed.reset()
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

    function addProject(fields) {
        const id = ProjectBed.addProject(Object.assign({ name: "alpha", sdk: testCase.sdk },
                                                       fields))
        verify(id.length > 0, "the project was added")
        return id
    }

    function rowIds() {
        const ids = []
        for (let row = 0; row < Quil.ProjectModel.rowCount(); ++row)
            ids.push(String(Quil.ProjectModel.data(Quil.ProjectModel.index(row, 0), 257)))
        return ids
    }

    // Microprofile only for the project's own Dev program without Debug; the binary field only
    // for a program of the user's.
    function test_runOptionsVisibility_data() {
        return [
            { tag: "custom", app: 1, binType: 1, debug: false, binary: true, debugShown: false,
              microprofile: false },
            { tag: "default, dev", app: 0, binType: 1, debug: false, binary: false,
              debugShown: true, microprofile: true },
            { tag: "default, dev, debug", app: 0, binType: 1, debug: true, binary: false,
              debugShown: true, microprofile: false },
            { tag: "default, release", app: 0, binType: 0, debug: false, binary: false,
              debugShown: true, microprofile: false }
        ]
    }

    function test_runOptionsVisibility(data) {
        const id = addProject({ binType: data.binType, run: { app: data.app, debug: data.debug } })
        const record = Quil.Project.getProject(id)
        const dialog = open(runComponent, { projectId: id, binType: data.binType,
                                            settings: record.runSettings })
        compare(named(dialog, "RunProjectDialog.BinaryField").visible, data.binary)
        compare(named(dialog, "RunProjectDialog.DebugCheckBox").visible, data.debugShown)
        compare(named(dialog, "RunProjectDialog.MicroprofileCheckBox").visible,
                data.microprofile)
        if (data.app === 1) {
            // Back to the project's own program: its options come back.
            named(dialog, "RunProjectDialog.ApplicationComboBox").currentIndex = 0
            verify(named(dialog, "RunProjectDialog.DebugCheckBox").visible)
            verify(!named(dialog, "RunProjectDialog.BinaryField").visible)
        }
    }

    // The user's program (a file of the project's "bin") starts with the arguments given;
    // Remember keeps them in the project file, and without it the file keeps what it had.
    function test_runCustomProgram_data() {
        return [
            { tag: "remembered", remember: true },
            { tag: "this time only", remember: false }
        ]
    }

    function test_runCustomProgram(data) {
        const id = addProject({ binType: 1, run: { app: 1, filename: "", args: "" } })
        verify(ProjectBed.standInProgram(Quil.Project.getProjectPath(id) + "/bin").length > 0)
        const dialog = open(runComponent, { projectId: id, binType: 1, sdkVersion: "2.20.0",
                                            settings: Quil.Project.getProject(id).runSettings })
        named(dialog, "RunProjectDialog.BinaryField").text = "game"
        named(dialog, "RunProjectDialog.ArgumentsField").text = "--fast"
        named(dialog, "RunProjectDialog.RememberCheckBox").checked = data.remember
        named(dialog, "RunProjectDialog.RunButton").clicked()
        tryVerify(function() { return !dialog.opened })
        const args = ProjectBed.standInArguments()
        verify(args !== null, "the program was started")
        verify(args.indexOf("--fast") >= 0, args.join(" "))
        const stored = ProjectBed.projectState(id).run
        compare(stored.filename, data.remember ? "game" : "")
        compare(stored.args, data.remember ? "--fast" : "")
    }

    // The hidden Microprofile box is written as it stands; Remember keeps it in the project file.
    function test_runRemembersTheSettings() {
        const id = addProject({ binType: 0, run: { app: 0, microprofile: false } })
        const dialog = open(runComponent, { projectId: id, binType: 0, sdkVersion: "2.20.0",
                                            settings: Quil.Project.getProject(id).runSettings })
        verify(!named(dialog, "RunProjectDialog.MicroprofileCheckBox").visible)
        verify(named(dialog, "RunProjectDialog.RememberCheckBox").checked)
        named(dialog, "RunProjectDialog.ArgumentsField").text = "--fast"
        named(dialog, "RunProjectDialog.MicroprofileCheckBox").checked = true
        named(dialog, "RunProjectDialog.RunButton").clicked()
        tryVerify(function() { return !dialog.opened })
        compare(ProjectBed.projectState(id).run,
                { app: 0, filename: "", args: "--fast", debug: false, microprofile: true })
    }

    function test_editorRemembers_data() {
        return [
            { tag: "remembered", remember: true,
              stored: { args: "-log", debug: false, microprofile: true } },
            { tag: "this time only", remember: false,
              stored: { args: "", debug: false, microprofile: false } }
        ]
    }

    function test_editorRemembers(data) {
        const id = addProject({ binType: 0, edit: { args: "", microprofile: false } })
        const dialog = open(editorComponent, { projectId: id, binType: 0,
                                               settings: Quil.Project.getProject(id).editSettings })
        verify(!named(dialog, "RunEditorDialog.MicroprofileCheckBox").visible)
        named(dialog, "RunEditorDialog.MicroprofileCheckBox").checked = true
        named(dialog, "RunEditorDialog.ArgumentsField").text = "-log"
        named(dialog, "RunEditorDialog.RememberCheckBox").checked = data.remember
        named(dialog, "RunEditorDialog.RunButton").clicked()
        tryVerify(function() { return !dialog.opened })
        compare(ProjectBed.projectState(id).edit, data.stored)
    }

    // The user's IDE starts in the project folder with the placeholders filled in.
    function test_customIde() {
        const id = addProject({ api: 64 })
        const folder = Quil.Project.getProjectPath(id)
        const program = ProjectBed.standInProgram(ProjectBed.newFolder())
        verify(program.length > 0)
        const dialog = open(ideComponent, { projectId: id,
                                            settings: Quil.Project.defaultIdeSettings() })
        named(dialog, "RunIdeDialog.EditorComboBox").currentIndex = 1
        verify(named(dialog, "RunIdeDialog.BinaryField").visible)
        verify(named(dialog, "RunIdeDialog.Placeholders").visible)
        named(dialog, "RunIdeDialog.BinaryField").text = program
        named(dialog, "RunIdeDialog.ArgumentsField").text = "$(Folder)"
        named(dialog, "RunIdeDialog.RunButton").clicked()
        const args = ProjectBed.standInArguments()
        verify(args !== null, "the IDE was started")
        compare(args, [folder])
    }

    function test_importFileDialog() {
        const dialog = open(importComponent)
        const path = named(dialog, "ImportProjectPopup.PathField")
        compare(path.fileDialogTitle, "Select project file")
        compare(path.directory, Quil.Project.defaultProjectPath())
        compare(path.nameFilters, ["Project File (*.project)"])
        verify(!path.selectDirectory)
    }

    // The path rules on every change, then the import itself: the project's row appears.
    function test_importPathRules() {
        const file = ProjectBed.writeProject({ name: "game", sdk: testCase.sdk })
        verify(file.length > 0)
        const dialog = open(importComponent)
        const path = named(dialog, "ImportProjectPopup.PathField")
        const error = named(dialog, "ImportProjectPopup.Error")
        const ok = named(dialog, "ImportProjectPopup.OkButton")
        verify(!error.visible)
        verify(!ok.enabled)
        // An existing project file fills the fields from the file.
        path.text = file
        verify(!error.visible)
        verify(ok.enabled)
        compare(named(dialog, "ImportProjectPopup.NameField").text, "game")
        verify(named(dialog, "ImportProjectPopup.SdkField").text.indexOf("2.20.0") > 0)
        // One that does not exist is marked.
        path.text = file.replace("game.project", "other.project")
        verify(error.visible)
        compare(error.text, "Project location path is invalid")
        verify(path.warningShown)
        verify(!ok.enabled)
        compare(named(dialog, "ImportProjectPopup.NameField").text, "")
        // Without the extension: nothing is read and nothing is said.
        path.text = path.text.slice(0, -1)
        verify(!error.visible)
        verify(!ok.enabled)
        path.text = file
        compare(rowIds().length, 0)
        ok.clicked()
        tryVerify(function() { return rowIds().length === 1 })
        compare(String(Quil.Project.getProject(rowIds()[0]).settings.name), "game")
    }

    function test_removeDialog_data() {
        return [
            { tag: "delete all", button: "RemoveProjectDialog.DeleteAllButton", removed: true,
              folder: false, data: false },
            { tag: "keep data", button: "RemoveProjectDialog.KeepDataButton", removed: true,
              folder: true, data: true },
            { tag: "cancel", button: "RemoveProjectDialog.CancelButton", removed: false,
              folder: true, data: true }
        ]
    }

    function test_removeDialog(data) {
        const id = addProject({ name: "alpha" })
        const folder = Quil.Project.getProjectPath(id)
        verify(ProjectBed.exists(folder + "/data/alpha"))
        const dialog = open(removeComponent, { projectId: id })
        compare(named(dialog, "RemoveProjectDialog.Message").text,
                "<p><b>'Delete All'</b> deletes the project folder and all its contents permanently.</p><p><b>'Keep Data'</b>  deletes all project files except for:</p><ul><li>data/%project_name%/ folder and its contents</li><li>source/ folder and its contents</li><li>files created by user</li><li>files modified by user</li></ul>")
        named(dialog, data.button).clicked()
        tryVerify(function() { return !dialog.opened })
        if (data.removed)
            verify(ProjectBed.waitTaskEnd(id))
        compare(rowIds().indexOf(id) >= 0, !data.removed)
        compare(ProjectBed.exists(folder), data.folder)
        compare(ProjectBed.exists(folder + "/data/alpha"), data.data)
    }

    function test_migrationProblems_data() {
        const many = []
        for (let i = 0; i < 50; ++i)
            many.push("error <b>" + i + "</b>")
        return [
            { tag: "50 errors and 7 more", failed: true, errors: many, omitted: 7, logs: [],
              backup: {}, bullets: 50, more: "...and 7 more.", backupShown: false },
            { tag: "backup path with markup characters", failed: false, errors: ["one"],
              omitted: 0, logs: [{ title: "Migration log", url: "file:///tmp/m.log" }],
              backup: { path: "/tmp/a<b&c>", url: "file:///tmp/a%3Cb&c%3E" }, bullets: 1,
              more: "", backupShown: true },
            { tag: "no errors", failed: false, errors: [], omitted: 0, logs: [], backup: {},
              bullets: 0, more: "", backupShown: false }
        ]
    }

    function test_migrationProblems(data) {
        const dialog = open(problemsComponent, { failed: data.failed, errors: data.errors,
                                                 omittedErrorCount: data.omitted,
                                                 logs: data.logs, backup: data.backup })
        compare(named(dialog, "MigrationProblemsDialog.Failed").visible, data.failed)
        const list = named(dialog, "MigrationProblemsDialog.Errors")
        compare(list.visible, data.bullets > 0)
        compare(list.count, data.bullets)
        if (data.bullets > 0) {
            verify(list.height <= 0.3 * Overlay.overlay.height + 0.5)
            list.positionViewAtIndex(0, ListView.Beginning)
            const first = findNamed(list.itemAtIndex(0), "MigrationProblemsDialog.ErrorText")
            compare(first.textFormat, Text.PlainText)
            compare(first.text, data.errors[0])
        }
        const more = named(dialog, "MigrationProblemsDialog.Omitted")
        compare(more.visible, data.more.length > 0)
        if (data.more.length > 0)
            compare(more.text, data.more)
        const box = named(dialog, "MigrationProblemsDialog.BackupBox")
        compare(box.visible, data.backupShown)
        if (data.backupShown) {
            const text = named(dialog, "MigrationProblemsDialog.BackupText")
            compare(text.text, "A backup of the original project was saved to <a href=\"backup\">"
                               + "\u2066/tmp/a&lt;b&amp;c&gt;\u2069</a>.")
            text.linkActivated("backup")
            compare(WindowTest.openedUrls, [data.backup.url])
            named(dialog, "MigrationProblemsDialog.Log0").clicked()
            compare(WindowTest.openedUrls, [data.backup.url, data.logs[0].url])
        }
        // Help is only ever a web address.
        const docs = named(dialog, "MigrationProblemsDialog.DocsLink")
        docs.linkActivated("file:///etc/passwd")
        verify(WindowTest.openedUrls.every(function(u) { return u.indexOf("passwd") < 0 }))
        // Escape or the button: not a press outside.
        mouseClick(testCase, 2, 2)
        verify(dialog.opened)
        named(dialog, "MigrationProblemsDialog.CloseButton").clicked()
        tryVerify(function() { return !dialog.opened })
    }
}
