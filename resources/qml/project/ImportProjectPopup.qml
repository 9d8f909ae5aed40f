import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.js 1.0 as Js
import com.corvane.quillane 1.0 as Quil
import "Utils.js" as Utils

// Adds a project from its project file: shows what the file says before it is added.
ProjectPopup {
    id: root

    readonly property string extension: ".project"
    // What the chosen file says; null while no project file is chosen.
    property var info: null
    property bool pathInvalid: false
    // Why a chosen folder cannot be imported; empty otherwise.
    property string folderError: ""
    // The project file that is imported: the path itself, or the one in the chosen folder.
    property string projectFile: ""

    function precisionText(value) {
        const text = Utils.precisionToDisplayString(value)
        return text.length > 0 ? text : qsTr("<Unknown precision>")
    }

    function capitalizeWords(text) {
        return String(text).split(" ").map(Js.Str.capitalizeString).join(" ")
    }

    // Every change of the path is checked at once. A folder stands for the one project file in
    // it; a folder without exactly one says why.
    function readPath(path) {
        root.folderError = ""
        root.projectFile = ""
        if (path.length > 0 && !path.endsWith(root.extension) && Quil.Fs.isDir(path)) {
            const found = Quil.Project.projectFileInFolder(path)
            if (found.file === undefined) {
                root.info = null
                root.pathInvalid = true
                root.folderError = String(found.error)
                pathField.highlightAsError = true
                pathField.type = Ui.UTextField.Warning
                return
            }
            path = String(found.file)
        }
        if (!path.endsWith(root.extension)) {
            root.info = null
            root.pathInvalid = false
        } else if (Quil.Fs.isFile(path)) {
            root.info = Quil.Project.projectFromFile(path)
            root.projectFile = path
            root.pathInvalid = false
        } else {
            root.info = null
            root.pathInvalid = true
        }
        pathField.highlightAsError = root.pathInvalid
        if (root.pathInvalid)
            pathField.type = Ui.UTextField.Warning
    }

    objectName: "ImportProjectPopup"
    titleText: qsTr("Import Project")
    dialogWidth: 568
    dialogHeight: 632

    Ui.AlertArea {
        objectName: "ImportProjectPopup.Error"
        width: root.bodyWidth
        visible: root.pathInvalid
        type: Ui.AlertArea.Error
        text: root.folderError.length > 0 ? root.folderError
                                          : qsTr("Project location path is invalid")
    }

    Ui.PathSelector {
        id: pathField
        objectName: "ImportProjectPopup.PathField"
        Accessible.name: "ImportProjectPopup.PathField"
        width: root.bodyWidth
        placeholderText: qsTr("Project path")
        fileDialogTitle: qsTr("Select project file")
        // A typed or pasted folder is taken too: its project file is found.
        selectDirectory: false
        directory: Quil.Project.defaultProjectPath()
        nameFilters: [qsTr("Project File (*%1)").arg(root.extension)]
        onTextChanged: root.readPath(pathField.text)
    }

    Ui.UTextField {
        objectName: "ImportProjectPopup.NameField"
        Accessible.name: "ImportProjectPopup.NameField"
        width: root.bodyWidth
        readOnly: true
        placeholderText: qsTr("Project name")
        text: root.info ? root.info.name : ""
    }

    Ui.UTextField {
        objectName: "ImportProjectPopup.SdkField"
        Accessible.name: "ImportProjectPopup.SdkField"
        width: root.bodyWidth
        readOnly: true
        placeholderText: qsTr("SDK")
        text: root.info ? root.info.sdkName + " " + root.info.sdkVersion : ""
    }

    Ui.UTextField {
        objectName: "ImportProjectPopup.EditionField"
        Accessible.name: "ImportProjectPopup.EditionField"
        // At the leading edge: the body's column does not mirror its items' places.
        x: Ui.Layout.isRightToLeft ? root.bodyWidth - width : 0
        width: 312
        readOnly: true
        placeholderText: qsTr("Edition")
        text: root.info ? root.capitalizeWords(root.info.sdkEdition) : ""
    }

    Ui.UTextField {
        objectName: "ImportProjectPopup.TypeField"
        Accessible.name: "ImportProjectPopup.TypeField"
        x: Ui.Layout.isRightToLeft ? root.bodyWidth - width : 0
        width: 312
        readOnly: true
        placeholderText: qsTr("Type")
        text: root.info ? root.info.sdkType : ""
    }

    Ui.UTextField {
        objectName: "ImportProjectPopup.PrecisionField"
        Accessible.name: "ImportProjectPopup.PrecisionField"
        x: Ui.Layout.isRightToLeft ? root.bodyWidth - width : 0
        width: 312
        readOnly: true
        placeholderText: qsTr("Precision")
        text: root.info ? root.precisionText(root.info.precision) : ""
    }

    buttons: [
        Ui.UHButton {
            objectName: "ImportProjectPopup.CancelButton"
            Accessible.name: "ImportProjectPopup.CancelButton"
            width: 120
            type: Ui.UHButton.Grey
            text: qsTr("CANCEL")
            onClicked: root.close()
        },
        Ui.UHButton {
            objectName: "ImportProjectPopup.OkButton"
            Accessible.name: "ImportProjectPopup.OkButton"
            width: 248
            enabled: root.info !== null
            text: qsTr("IMPORT PROJECT")
            onClicked: {
                Quil.Project["import"](root.projectFile)
                root.close()
            }
        }
    ]
}
