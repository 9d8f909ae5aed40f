import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil

// Creates a project as a copy of an installed demo.
ProjectBaseDialog {
    id: root

    function demoPresenter() {
        return Quil.Demo
    }

    function copy() {
        if (!root.checkPluginFieldsValid())
            return
        const config = root.createConfig()
        const error = Quil.Project.validateProject(config)
        if (error.length > 0) {
            root.showError(error)
            return
        }
        root.disableUi()
        Quil.Project.createCopyDemoTask(config)
        root.close()
    }

    objectName: "CopyDemoDialog"
    titleText: qsTr("Create New Project")
    acceptButtonText: qsTr("CREATE NEW PROJECT")
    destinationPath: Quil.Project.defaultProjectPath()
    templateEditable: false
    sdkModel: Quil.DemoSdkFilterModel {
        sourceModel: Quil.Project.sdkModel
        sdkVersions: root.demo ? root.demo.dependencies : []
        precision: root.demo ? root.demo.precision : 1
        productIds: root.demo ? root.demo.product_ids : []
    }
    binTypeModel: Quil.BinTypeModel {}
    templateModel: Quil.SingleAppTemplateFilterModel {
        sourceModel: Quil.AppTemplateModel {}
        value: root.demo ? root.demo.project_template : 0
    }
    apiModel: Quil.AppApiFilterModel {
        id: apis
        sourceModel: Quil.AppApiModel {}
        demo: root.demo
    }
    precisionModel: Quil.PrecisionFilterModel {
        id: precisions
        sourceModel: Quil.PrecisionModel {}
        demo: root.demo
    }
    pluginModel: root.sdk && root.appTemplate !== undefined
                 ? Quil.Project.pluginModel(root.sdk.id, root.appTemplate, root.plugins) : null
    availableFeatures: root.sdk && root.appApi !== undefined
                       ? Quil.Project.getAvailableFeatures(root.sdk.id, root.appApi) : 0
    aiDocs: true
    editorPluginVendor: Quil.Project.defaultEditorPluginVendor()
    enginePluginVendor: Quil.Project.defaultEnginePluginVendor()

    onSdkChosen: {
        apis.sdk = root.sdk
        precisions.sdk = root.sdk
        if (root.sdk && root.demo)
            root.plugins = Quil.Project.getDemoPlugins(root.demo, root.sdk)
    }
    onTemplateChosen: {
        apis.appTemplates = root.appTemplates
        precisions.appTemplates = root.appTemplates
    }
    onOkButtonClicked: root.copy()
    onCancelButtonClicked: root.close()

    Component.onCompleted: {
        if (root.demo)
            root.projectName = root.demo.name
        const defaultSdk = typeof Quil.Sdk !== "undefined" && Quil.Sdk ? Quil.Sdk.defaultSdk : null
        if (defaultSdk)
            root.selectSdkIfFound(String(defaultSdk.id))
        const demos = root.demoPresenter()
        root.selectDefaultApi(demos && typeof demos.getDemoApi === "function"
                              ? demos.getDemoApi(root.demo) : undefined)
        root.selectDefaultPrecision(demos && typeof demos.getDemoPrecision === "function"
                                    ? demos.getDemoPrecision(root.demo) : undefined)
    }

    onDestinationPathChanged: {
        if (root.opened || root.visible)
            root.projectName = Quil.Project.makeUniqueProjectName(root.destinationPath,
                                                                  root.projectName)
    }
}
