import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.js 1.0 as Js
import "../../Shell.js" as Shell
import "../Links.js" as Links

// Upgrades a project to another SDK: backup, content migration, patches of the project files,
// and the template the new SDK needs.
Ui.Popup {
    id: root

    required property var project
    required property string projectId
    // The target SDK, a project-side record.
    required property var sdk

    property string templateId: ""
    property bool areTemplatesSupported: false
    property bool isTemplateInstalled: false
    property string templateNotice: ""
    property bool templateNoticeIsError: false

    readonly property var templatePresenter: Quil.Template
    readonly property bool online: Quil.Session.state === Quil.SessionPresenter.AuthorizedOnline
    readonly property real windowHeight: Overlay.overlay ? Overlay.overlay.height : 800
    readonly property int migrationFlags: patches.flags
    readonly property var patchModel: root.sdk ? Quil.Project.migrationFlagsModel(root.sdk.id, root.projectId)
                                               : null
    readonly property bool patchesShown: !!root.sdk
                                         && Quil.Project.isSourceMigrationAvailable(root.sdk.internalVersion)
                                         && patches.count > 0

    signal accepted(bool migrateFlag, int migrationFlags, bool backupFlag, string backupPath,
                    string templateId)

    function refreshTemplate() {
        root.templateId = ""
        root.areTemplatesSupported = false
        root.isTemplateInstalled = false
        if (!root.sdk || !root.templatePresenter)
            return
        root.areTemplatesSupported = root.templatePresenter.areTemplatesSupported(root.sdk.id)
        if (root.areTemplatesSupported) {
            const found = root.templatePresenter.findTemplateIdToUpgradeOn(root.project, root.sdk)
            root.templateId = found === undefined || found === null ? "" : String(found)
            root.refreshTemplateNotice()
        }
        if (root.templateId.length > 0)
            root.isTemplateInstalled = root.templatePresenter.isTemplateInstalled(root.templateId)
    }

    function refreshTemplateNotice() {
        if (root.templateId.length === 0 && !root.online) {
            root.templateNoticeIsError = true
            root.templateNotice = qsTr("The template required to upgrade your project is not available offline. It will be downloaded to the <b>Template Installation Path</b> automatically during the upgrade process. Please connect to the internet and try again.")
        } else {
            root.templateNoticeIsError = false
            root.templateNotice = qsTr("The %1 Template (%2) is required. It will be downloaded to the <b>Template Installation Path</b> automatically during the project upgrade.")
                    .arg(Shell.escapeHtml(root.templatePresenter.getTemplateName(root.project, root.sdk)))
                    .arg(Js.Str.bytesToString(root.templatePresenter.getTemplateSize(root.templateId)))
        }
    }

    function upgrade() {
        root.accepted(migrateBox.checked, root.patchesShown ? patches.flags : 0, backupBox.checked,
                      backupField.text, root.templateId)
        root.close()
    }

    objectName: "MigrateProjectDialog"
    width: 543
    height: Math.min(implicitHeight, root.windowHeight - 16)
    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    leftPadding: 32
    rightPadding: 32
    topPadding: 20
    bottomPadding: 20

    onSdkChanged: root.refreshTemplate()
    onOnlineChanged: if (root.areTemplatesSupported) root.refreshTemplateNotice()

    Component.onCompleted: {
        root.refreshTemplate()
        // Beside the project, not inside it: a backup inside would be copied into the next one,
        // and importing it would give a second card of the same name.
        const folder = Quil.Project.getProjectPath(root.projectId)
        const cut = folder.lastIndexOf("/")
        const parent = cut > 0 ? folder.substring(0, cut) : "/"
        const name = Quil.App.makeUniqueFileName(parent, folder.substring(cut + 1) + "_backup")
        backupField.text = (parent === "/" ? "" : parent) + "/" + name
    }

    Quil.FileDialogWrapper {
        id: backupDialog
        title: qsTr("Backup Path")
        selectDirectory: true
        directory: backupField.text
        onFileSelected: function(filepath) { backupField.text = filepath }
    }

    contentItem: Column {
        id: content
        spacing: 16
        Accessible.name: "MigrateProjectDialog"

        Ui.H6Text {
            id: title
            objectName: "MigrateProjectDialog.Title"
            width: parent.width - 40
            elide: Text.ElideRight
            text: qsTr("Upgrade Project")
        }

        Ui.DialogBody {
            id: body
            objectName: "MigrateProjectDialog.Body"
            x: root.mirrored ? -body.barRoom : 0
            width: parent.width + body.barRoom
            form: form
            rightToLeft: root.mirrored
            maximumHeight: root.windowHeight - 16 - root.topPadding - root.bottomPadding
                           - title.height - footer.height - 2 * content.spacing

            Column {
                id: form
                x: body.formX
                width: body.formWidth
                spacing: 16
                // Room for the floating labels of the fields above their frames.
                topPadding: 12

                Ui.AlertArea {
                    objectName: "MigrateProjectDialog.Warning"
                    Accessible.name: "MigrateProjectDialog.Warning"
                    width: parent.width
                    visible: true
                    type: Ui.AlertArea.Warning
                    // The SDK's name and version come from its manifest.
                    text: qsTr("You are going to upgrade the project to <b>%1 (%2)</b>. You won't be able to revert this operation or downgrade the project later. Please note that some plugin/addons might become unavailable or work incorrectly.")
                          .arg(Shell.escapeHtml(root.sdk ? root.sdk.name : ""))
                          .arg(Shell.escapeHtml(root.sdk ? root.sdk.version : ""))
                }

                Ui.AlertArea {
                    objectName: "MigrateProjectDialog.TemplateNotice"
                    Accessible.name: "MigrateProjectDialog.TemplateNotice"
                    width: parent.width
                    visible: root.areTemplatesSupported && !root.isTemplateInstalled
                             && root.templateNotice.length > 0
                    type: root.templateNoticeIsError ? Ui.AlertArea.Error : Ui.AlertArea.Info
                    text: root.templateNotice
                }

                Ui.UCheckBox {
                    id: backupBox
                    objectName: "MigrateProjectDialog.BackupCheckBox"
                    Accessible.name: "MigrateProjectDialog.BackupCheckBox"
                    anchors.left: parent.left
                    checked: true
                    text: qsTr("Make Backup")
                }

                Row {
                    width: parent.width
                    spacing: 8

                    Ui.UTextField {
                        id: backupField
                        objectName: "MigrateProjectDialog.BackupField"
                        Accessible.name: "MigrateProjectDialog.BackupField"
                        width: parent.width - parent.spacing - 24
                        placeholderText: qsTr("Backup Location")
                        enabled: backupBox.checked
                    }

                    Ui.MeatballButton {
                        objectName: "MigrateProjectDialog.BackupButton"
                        Accessible.name: "MigrateProjectDialog.BackupButton"
                        anchors.verticalCenter: parent.verticalCenter
                        enabled: backupBox.checked
                        onClicked: {
                            backupDialog.directory = backupField.text
                            backupDialog.openFileDialog()
                        }
                    }
                }

                Ui.UCheckBox {
                    id: migrateBox
                    objectName: "MigrateProjectDialog.MigrateCheckBox"
                    Accessible.name: "MigrateProjectDialog.MigrateCheckBox"
                    anchors.left: parent.left
                    checked: true
                    text: qsTr("Migrate Content")
                }

                Row {
                    width: parent.width
                    spacing: 8
                    visible: root.patchesShown

                    TreeCheckBox {
                        id: patches
                        objectName: "MigrateProjectDialog.Patches"
                        viewName: "MigrateProjectDialog.Patches"
                        width: parent.width - parent.spacing - 20
                        text: qsTr("Patch Project Files")
                        model: root.patchModel
                    }

                    Ui.RoundIconButton {
                        objectName: "MigrateProjectDialog.PatchesHelpButton"
                        Accessible.name: "MigrateProjectDialog.PatchesHelpButton"
                        width: 20
                        height: 20
                        source: "qrc:/icons/question-circle.svg"
                        onClicked: Qt.openUrlExternally(Links.migrationPatchesUrl)
                    }
                }
            }
        }

        Row {
            id: footer
            objectName: "MigrateProjectDialog.Footer"
            // The window's mirroring puts it on the left in right-to-left layouts.
            anchors.right: parent.right
            spacing: 16

            Ui.UHButton {
                objectName: "MigrateProjectDialog.CancelButton"
                Accessible.name: "MigrateProjectDialog.CancelButton"
                type: Ui.UHButton.Grey
                width: 120
                height: 40
                text: qsTr("CANCEL")
                onClicked: root.close()
            }

            Ui.UHButton {
                objectName: "MigrateProjectDialog.UpgradeButton"
                Accessible.name: "MigrateProjectDialog.UpgradeButton"
                width: 248
                height: 40
                text: qsTr("UPGRADE PROJECT")
                enabled: !root.areTemplatesSupported || root.templateId.length > 0
                onClicked: root.upgrade()
            }
        }
    }
}
