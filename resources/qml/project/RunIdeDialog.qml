import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.quillane 1.0 as Quil
import "../notify/Utils.js" as Notify

// Opens a project in the default IDE or in a program of the user's choice.
ProjectPopup {
    id: root

    required property string projectId
    // A Pr::IdeSettings; filled in and handed on by RUN with a custom program.
    required property var settings
    property string sdkVersion
    property alias remember: rememberBox.checked
    readonly property bool custom: Number(toolBox.currentValue) === 1

    function run() {
        const settings = root.settings
        const remember = root.remember
        const projectId = root.projectId
        const custom = root.custom
        Notify.checkSdkVersionSupported(root.sdkVersion, root, function() {
            if (!custom) {
                Quil.Project.runIde(projectId, null, remember)
            } else {
                settings.tool = 1
                settings.appName = binaryField.text
                settings.args = argsField.text
                Quil.Project.runIde(projectId, settings, remember)
            }
            root.close()
        }, function() { root.close() })
    }

    objectName: "RunIdeDialog"
    titleText: qsTr("Customize Code Options")
    dialogWidth: 536

    Ui.UComboBox {
        id: toolBox
        objectName: "RunIdeDialog.EditorComboBox"
        Accessible.name: "RunIdeDialog.EditorComboBox"
        width: root.bodyWidth
        titleText: qsTr("Editor")
        textRole: "value"
        valueRole: "key"
        model: Quil.IdeToolModel {}
        Component.onCompleted: {
            for (let i = 0; i < toolBox.count; ++i) {
                if (Number(toolBox.valueAt(i)) === Number(root.settings ? root.settings.tool : 0))
                    toolBox.currentIndex = i
            }
        }
    }

    Item {
        width: root.bodyWidth
        height: binaryField.height
        visible: root.custom

        Ui.UTextField {
            id: binaryField
            objectName: "RunIdeDialog.BinaryField"
            Accessible.name: "RunIdeDialog.BinaryField"
            anchors.left: parent.left
            anchors.right: browse.left
            anchors.rightMargin: 8
            placeholderText: qsTr("Binary")
            text: root.settings ? root.settings.appName : ""
        }

        Ui.UHButton {
            id: browse
            objectName: "RunIdeDialog.BrowseButton"
            Accessible.name: "RunIdeDialog.BrowseButton"
            anchors.right: parent.right
            anchors.verticalCenter: binaryField.verticalCenter
            width: 48
            type: Ui.UHButton.Grey
            text: "..."
            onClicked: ideDialog.openFileDialog()
        }

        Quil.FileDialogWrapper {
            id: ideDialog
            title: qsTr("Select IDE")
            selectDirectory: false
            directory: binaryField.text
            onFileSelected: function(filepath) { binaryField.text = filepath }
        }
    }

    Ui.UTextField {
        id: argsField
        objectName: "RunIdeDialog.ArgumentsField"
        Accessible.name: "RunIdeDialog.ArgumentsField"
        width: root.bodyWidth
        visible: root.custom
        placeholderText: qsTr("Arguments")
        text: root.settings ? root.settings.args : ""
    }

    Text {
        objectName: "RunIdeDialog.Placeholders"
        width: root.bodyWidth
        visible: root.custom
        // The examples are paths: kept out of the translated texts.
        text: qsTr("$(Folder) — Project folder path (e.g., %1)").arg("D:\\Projects\\MyProject")
              + "\n" + qsTr("$(File) — IDE project file path (e.g., %1)")
                .arg("D:\\Projects\\MyProject\\myproj.csproj")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        font.family: "Roboto"
        font.pixelSize: 12
        color: Theme.Palette.cardinalGray
    }

    Ui.UCheckBox {
        id: rememberBox
        objectName: "RunIdeDialog.RememberCheckBox"
        Accessible.name: "RunIdeDialog.RememberCheckBox"
        text: qsTr("Remember")
        checked: true
    }

    buttons: [
        Ui.UHButton {
            objectName: "RunIdeDialog.CancelButton"
            Accessible.name: "RunIdeDialog.CancelButton"
            width: 136
            type: Ui.UHButton.Grey
            text: qsTr("CANCEL")
            onClicked: root.close()
        },
        Ui.UHButton {
            objectName: "RunIdeDialog.RunButton"
            Accessible.name: "RunIdeDialog.RunButton"
            width: 136
            text: qsTr("RUN")
            onClicked: root.run()
        }
    ]
}
