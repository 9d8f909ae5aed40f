import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil
import "../Shell.js" as Shell

// Creates a project from an installed SDK.
ProjectBaseDialog {
    id: root

    // The error's link that leads to the templates page.
    readonly property string templatesLink: "templates"

    signal showTemplates()

    function templatesSupported(sdk) {
        return sdk && Quil.Template.areTemplatesSupported(sdk.id)
    }

    function create() {
        if (!root.checkPluginFieldsValid())
            return
        const config = root.createConfig()
        const error = Quil.Project.validateProject(config)
        if (error.length > 0) {
            root.showError(error)
            return
        }
        root.disableUi()
        Quil.Project.createNewProjectTask(config)
        root.close()
    }

    objectName: "CreateProjectDialog"
    titleText: qsTr("Create New Project")
    acceptButtonText: qsTr("CREATE NEW PROJECT")
    destinationPath: Quil.Project.defaultProjectPath()
    sdkModel: Quil.Project.sdkModel
    binTypeModel: Quil.BinTypeModel {}
    templateModel: Quil.AppTemplateSdkFilterModel {
        sourceModel: Quil.AppTemplateModel {}
        sdk: root.sdk
    }
    apiModel: Quil.AppApiFilterModel {
        sourceModel: Quil.AppApiModel {}
        sdk: root.sdk
        appTemplates: root.appTemplates
    }
    precisionModel: Quil.PrecisionFilterModel {
        sourceModel: Quil.PrecisionModel {}
        sdk: root.sdk
        appTemplates: root.appTemplates
    }
    pluginModel: root.sdk && root.appTemplate !== undefined
                 ? Quil.Project.pluginModel(root.sdk.id, root.appTemplate, root.plugins) : null
    availableFeatures: root.sdk && root.appApi !== undefined
                       ? Quil.Project.getAvailableFeatures(root.sdk.id, root.appApi) : 0
    aiDocs: true
    editorPluginVendor: Quil.Project.defaultEditorPluginVendor()
    enginePluginVendor: Quil.Project.defaultEnginePluginVendor()

    onSdkChosen: {
        if (root.templatesSupported(root.sdk)) {
            root.showSdkError(qsTr("For SDK versions 2.21+, projects can only be created using a template. To select one, ")
                              + "<a href=\"%1\">%2</a>.".arg(root.templatesLink)
                                                       .arg(qsTr("go to the Templates tab")))
            root.hideFeatures = true
        } else {
            root.hideError()
            root.hideFeatures = false
        }
    }
    onSdkErrorLinkActivated: function(link) {
        if (link === root.templatesLink) {
            root.close()
            root.showTemplates()
        }
    }
    onOkButtonClicked: root.create()
    onCancelButtonClicked: root.close()

    Component.onCompleted: {
        // Set once: a later change of location proposes a name from the one then shown.
        root.projectName = Quil.Project.makeUniqueProjectName(Quil.Project.defaultProjectPath(),
                                                              "corvane_project")
        const defaultSdk = typeof Quil.Sdk !== "undefined" && Quil.Sdk ? Quil.Sdk.defaultSdk : null
        if (defaultSdk)
            root.selectSdkIfFound(String(defaultSdk.id))
        root.selectDefaultApi(root.apiCsDnc)
        root.selectDefaultPrecision(root.precisionDouble)
    }

    onDestinationPathChanged: {
        if (root.opened || root.visible)
            root.projectName = Quil.Project.makeUniqueProjectName(root.destinationPath,
                                                                  root.projectName)
    }
}
