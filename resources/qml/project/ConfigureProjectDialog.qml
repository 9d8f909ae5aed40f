import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil
import "migrate_dialog" as Migrate

// Reconfigures a project, or upgrades it to another SDK through the migrate dialog.
ProjectBaseDialog {
    id: root

    required property var project
    required property string projectId
    required property string projectPath
    required property bool selectLatest
    required property bool upgradable

    readonly property var settings: root.project ? root.project.settings : null
    readonly property bool sdkChanged: root.sdk !== null
                                       && String(root.sdk.id) !== String(Quil.Project.hostSdkId(root.projectId))
    // The configuration waiting for the cross-OS choice.
    property var pending: null
    property var migrateDialog: null
    property var choiceDialog: null

    function begin(migrate, flags, backup, backupPath, templateId) {
        const config = root.createConfig()
        config.displayName = root.settings.displayName
        const error = Quil.Project.validateConfigurePluginTemplates(config, root.settings.editorPlugin,
                                                                    root.settings.enginePlugin)
        if (error.length > 0) {
            root.showError(error)
            if (root.migrateDialog)
                root.migrateDialog.close()
            return
        }
        root.pending = { config: config, migrate: migrate, flags: flags, backup: backup,
                         backupPath: backupPath, templateId: templateId }
        if (root.project.crossOs && root.sdkChanged)
            root.openChoice()
        else
            root.finish(false)
    }

    function finish(dropCrossOs) {
        const args = root.pending
        if (!args)
            return
        root.pending = null
        if (root.migrateDialog)
            root.migrateDialog.enabled = false
        if (root.choiceDialog)
            root.choiceDialog.close()
        root.disableUi()
        const config = args.config
        config.templateId = String(args.templateId).length > 0 ? args.templateId
                                                               : root.settings.templateId
        if (args.backup)
            Quil.Project.createBackupProjectTask(root.projectId, config, args.migrate, args.flags,
                                                 args.backupPath, dropCrossOs)
        else
            Quil.Project.createConfigureProjectTask(root.projectId, config, args.migrate,
                                                    args.flags, dropCrossOs)
        root.close()
    }

    function openMigrate() {
        root.migrateDialog = migrateComponent.createObject(root.contentItem, {
            project: root.project, projectId: root.projectId, sdk: root.sdk })
        root.migrateDialog.open()
    }

    function openChoice() {
        root.choiceDialog = choiceComponent.createObject(root.contentItem)
        root.choiceDialog.open()
    }

    function openRemoveCrossOs() {
        removeComponent.createObject(root.contentItem).open()
    }

    function configure() {
        if (!root.checkPluginFieldsValid())
            return
        if (root.sdkChanged)
            root.openMigrate()
        else
            root.begin(false, 0, false, "", "")
    }

    objectName: "ConfigureProjectDialog"
    titleText: qsTr("Configure Project")
    acceptButtonText: qsTr("CONFIGURE PROJECT")
    crossOs: root.project ? root.project.crossOs : false
    removeCrossOsEnabled: Quil.Project.canDropCrossOs(root.projectId)
    projectName: root.settings ? root.settings.name : ""
    projectNameEditable: false
    destinationPath: root.projectPath
    destinationPathEditable: false
    componentSystem: root.settings ? root.settings.componentSystem : false
    runtimeGenerator: root.settings ? root.settings.runtimeGenerator : false
    buildTool: root.settings ? root.settings.buildTool : false
    varnockDistributed: root.settings ? root.settings.varnockDistributed : false
    aiDocs: root.selectLatest || (root.settings ? root.settings.aiDocs : false)
    editorPluginChecked: root.settings ? root.settings.editorPlugin : false
    editorPluginEnabled: !(root.settings && root.settings.editorPlugin)
    editorPluginName: root.settings && root.settings.editorPlugin ? root.settings.editorPluginName : ""
    editorPluginVendor: root.settings && root.settings.editorPlugin ? root.settings.editorPluginVendor : ""
    enginePluginChecked: root.settings ? root.settings.enginePlugin : false
    enginePluginEnabled: !(root.settings && root.settings.enginePlugin)
    enginePluginName: root.settings && root.settings.enginePlugin ? root.settings.enginePluginName : ""
    enginePluginVendor: root.settings && root.settings.enginePlugin ? root.settings.enginePluginVendor : ""
    sdkModel: compatible
    binTypeModel: Quil.BinTypeModel {}
    templateModel: Quil.SingleAppTemplateFilterModel {
        sourceModel: Quil.AppTemplateModel {}
        value: root.projectTemplate()
    }
    apiModel: Quil.ProjConfigAppApiFilterModel {
        sourceModel: Quil.AppApiModel {}
        projectApi: root.settings ? root.settings.api : 1
        targetSdkInternalVersion: root.sdk ? root.sdk.internalVersion : 0
    }
    precisionModel: Quil.SinglePrecisionFilterModel {
        sourceModel: Quil.PrecisionModel {}
        value: root.settings ? root.settings.precision : 1
    }
    pluginModel: root.sdk && root.appTemplate !== undefined
                 ? Quil.Project.pluginModel(root.sdk.id, root.appTemplate, root.plugins) : null
    availableFeatures: root.sdk && root.appApi !== undefined
                       ? Quil.Project.getAvailableFeatures(root.sdk.id, root.appApi) : 0

    // The emptied count is what the page reads to warn instead of opening.
    readonly property int compatibleCount: compatible.count

    Quil.CompatibleSdkFilterModel {
        id: compatible
        sourceModel: Quil.Project.sdkModel
        sdk: root.project ? root.project.sdk : null
        upgradable: root.upgradable
    }

    function projectTemplate() {
        const templates = root.settings ? root.settings.appTemplates : []
        if (!templates || templates.length === 0)
            return 0
        return templates.length > 1 ? 5 : templates[0]
    }

    onSdkChosen: {
        if (root.assetsSupported !== root.assetViewAddon) {
            root.assets = Quil.Project.getProjectAssets(root.project)
            root.addons = []
        } else {
            root.addons = Quil.Project.getProjectAddons(root.project)
            root.assets = []
        }
        root.plugins = root.sdk ? Quil.Project.getFilteredPlugins(root.settings.plugins, root.project.sdk)
                                : []
        if (root.sdkChanged) {
            root.plugins = Quil.Project.replaceDeprecatedPlugins(root.plugins, root.sdk)
            root.showError(qsTr("Project will be upgraded to the selected SDK version"))
        } else {
            root.hideError()
        }
    }
    onOkButtonClicked: root.configure()
    onCancelButtonClicked: root.close()
    onRemoveCrossOsClicked: root.openRemoveCrossOs()

    Component.onCompleted: {
        if (root.settings)
            root.setBinaryType(root.settings.binType)
        if (root.selectLatest)
            root.selectLatestSdk()
    }

    Component {
        id: migrateComponent
        Migrate.MigrateProjectDialog {
            id: migrate
            onAccepted: function(migrateFlag, migrationFlags, backupFlag, backupPath, templateId) {
                root.begin(migrateFlag, migrationFlags, backupFlag, backupPath, templateId)
            }
            onClosed: {
                if (root.migrateDialog === migrate)
                    root.migrateDialog = null
                destroy()
            }
        }
    }

    Component {
        id: choiceComponent
        CrossOsChoiceDialog {
            id: choice
            onKeepCrossOs: root.finish(false)
            onDropCrossOs: root.finish(true)
            onClosed: {
                if (root.choiceDialog === choice)
                    root.choiceDialog = null
                destroy()
            }
        }
    }

    Component {
        id: removeComponent
        RemoveCrossOsDialog {
            onConfirmed: {
                root.disableUi()
                Quil.Project.createDropCrossOsTask(root.projectId)
                root.close()
            }
            onClosed: destroy()
        }
    }
}
