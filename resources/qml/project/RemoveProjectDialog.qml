import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.quillane 1.0 as Quil
import "../Shell.js" as Shell

// Deletes a project: all of it, or all but the user's data and sources.
ProjectPopup {
    id: root

    property string projectId
    // Named in the dialog: two cards may carry one name (an imported backup), the folder tells
    // them apart.
    property string projectName
    property string projectPath

    objectName: "RemoveProjectDialog"
    titleText: qsTr("Delete Project")
    dialogWidth: 520
    dialogHeight: 400

    Text {
        objectName: "RemoveProjectDialog.ProjectText"
        width: root.bodyWidth
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        font.family: "Roboto"
        font.pixelSize: 14
        color: Theme.Palette.quillaneBlack
        text: qsTr("Project <b>%1</b> in %2").arg(Shell.escapeHtml(root.projectName))
                                             .arg("\u2066" + Shell.escapeHtml(root.projectPath) + "\u2069")
    }

    Text {
        objectName: "RemoveProjectDialog.Message"
        width: root.bodyWidth
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        font.family: "Roboto"
        font.pixelSize: 14
        color: Theme.Palette.quillaneBlack
        // "%project_name%" is part of the text: the folder is named after the project.
        text: qsTr("<p><b>'Delete All'</b> deletes the project folder and all its contents permanently.</p><p><b>'Keep Data'</b>  deletes all project files except for:</p><ul><li>data/%project_name%/ folder and its contents</li><li>source/ folder and its contents</li><li>files created by user</li><li>files modified by user</li></ul>")
    }

    buttons: [
        Ui.UHButton {
            objectName: "RemoveProjectDialog.DeleteAllButton"
            Accessible.name: "RemoveProjectDialog.DeleteAllButton"
            width: 128
            type: Ui.UHButton.Danger
            text: qsTr("DELETE ALL")
            onClicked: {
                Quil.Project.createRemoveProjectTask(root.projectId)
                root.close()
            }
        },
        Ui.UHButton {
            objectName: "RemoveProjectDialog.KeepDataButton"
            Accessible.name: "RemoveProjectDialog.KeepDataButton"
            width: 180
            text: qsTr("KEEP DATA")
            onClicked: {
                Quil.Project.createRemoveProjectExceptDataTask(root.projectId)
                root.close()
            }
        },
        Ui.UHButton {
            objectName: "RemoveProjectDialog.CancelButton"
            Accessible.name: "RemoveProjectDialog.CancelButton"
            width: 120
            type: Ui.UHButton.Grey
            text: qsTr("CANCEL")
            onClicked: root.close()
        }
    ]
}
