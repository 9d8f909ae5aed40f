import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.quillane 1.0 as Quil
import com.corvane.js 1.0 as Js
import "../Shell.js" as Shell
import "ProjectValues.js" as Values
import "../notify/Utils.js" as NotifyUtils
import "../project" as Project
import "../project/PluginFields.js" as PluginFields

// A new project from a template: SDK, options, features and plugins, and what will be
// downloaded for it.
Ui.Popup {
    id: root

    required property string title
    required property string name

    readonly property var project: Quil.Project

    property var sdkModel: Quil.Template.getSdkModel(root.name)
    readonly property string sdkId: sdkCombo.currentValue !== undefined
                                    && sdkCombo.currentValue !== null
                                    ? String(sdkCombo.currentValue) : ""
    readonly property string sdkVersion: root.sdkId.length > 0
                                         ? Quil.Template.getSdkVersion(root.sdkId) : ""
    readonly property string templateId: String(Quil.Template.getTemplateId(root.name,
                                                                            root.sdkVersion))
    readonly property string templateVersion: root.templateId.length > 0
                                              ? Quil.Template.getTemplateVersion(root.templateId)
                                              : ""
    readonly property bool isEmpty: Quil.Template.isTemplateEmpty(root.name)
    // What the version brings for this SDK until the plugin dialog chose otherwise.
    readonly property var templatePlugins: Quil.Template.getTemplatePlugins(root.templateId,
                                                                            root.sdkId)
    property var chosenPlugins: null
    readonly property var plugins: root.chosenPlugins !== null ? root.chosenPlugins
                                                               : root.templatePlugins
    readonly property int availableFeatures: root.sdkId.length > 0
                                             ? Quil.Template.getFeatures(root.sdkId,
                                                                         root._apiValue())
                                             : 0
    // Changes of the installed state come with sdkModelChanged.
    property int _installedTurn: 0
    readonly property bool templateInstalled: root._installedTurn >= 0
                                              && root.templateId.length > 0
                                              && Quil.Template.isTemplateInstalled(root.templateId)
    readonly property bool sdkInstalled: root._installedTurn >= 0 && root.sdkId.length > 0
                                         && Quil.Template.isSdkInstalled(root.sdkId)
    readonly property bool showInstallationPath: !root.isEmpty && !root.templateInstalled

    // Kept here, see TemplateView.
    readonly property var binariesModel: Quil.Template.getBinariesTypeModel(root.templateId)
    readonly property var apiModel: Quil.Template.getApiModel(root.templateId)
    readonly property var precisionModel: Quil.Template.getPrecisionModel(root.templateId)
    property var pluginDialog: null

    readonly property real _windowHeight: Overlay.overlay ? Overlay.overlay.height : 0

    signal created()

    function _apiValue() {
        return apiCombo.currentValue !== undefined && apiCombo.currentValue !== null
               ? apiCombo.currentValue : Values.appApi.Cs_Dnc
    }

    function _hasFeature(flag) {
        return (root.availableFeatures & flag) !== 0
    }

    // The row of a choice list whose key is `key`; the keys are enum values.
    function _rowOfKey(model, key) {
        return model ? Js.ModelView.findModelRow(model, key, Js.ModelView.keyRole) : -1
    }

    function _chooseApi() {
        const wanted = [Values.appApi.Cs_Dnc, Values.appApi.Cpp_Vs2015, Values.appApi.Cpp_CMake]
        for (let i = 0; i < wanted.length; ++i) {
            const index = root._rowOfKey(root.apiModel, wanted[i])
            if (index >= 0) {
                apiCombo.currentIndex = index
                return
            }
        }
        apiCombo.currentIndex = apiCombo.count > 0 ? 0 : -1
    }

    function openPluginDialog() {
        if (root.pluginDialog)
            return root.pluginDialog
        root.pluginDialog = pluginDialogComponent.createObject(root, {
            "model": Quil.Template.getPluginModel(root.templateId, root.sdkId, root.plugins)
        })
        if (root.pluginDialog)
            root.pluginDialog.open()
        return root.pluginDialog
    }

    function showError(text) {
        alert.text = text
        alert.visible = text.length > 0
    }

    // "CREATE NEW PROJECT": the support gate, then the project.
    function accept() {
        NotifyUtils.checkSdkVersionSupported(root.sdkVersion, root, root.createProject)
    }

    function createProject() {
        if (!root.project)
            return
        const config = Quil.Template.createConfig(root.templateId, root.sdkId)
        config.name = nameField.text.trim()
        config.path = locationField.text
        if (root.showInstallationPath)
            config.templateInstallationPath = installationField.text.trim()
        if (binariesCombo.currentValue !== undefined)
            config.binType = binariesCombo.currentValue
        // Kept apart: the configuration's enum fields read back wrong in script (they are
        // narrower than an int).
        const api = apiCombo.currentValue !== undefined ? apiCombo.currentValue
                                                        : Values.appApi.Cs_Dnc
        config.appApi = api
        if (precisionCombo.currentValue !== undefined)
            config.precision = precisionCombo.currentValue
        config.componentSystem = componentSystem.checked
        config.runtimeGenerator = runtimesGenerator.checked
        config.buildTool = buildTool.checked
        config.varnockDistributed = varnockDistributed.checked
        config.aiDocs = root._hasFeature(Values.feature.AiDocs) && aiDocs.checked
        config.editorPlugin = editorPlugin.hasPlugin()
        if (config.editorPlugin) {
            config.editorPluginName = editorPlugin.pluginName
            config.editorPluginVendor = editorPlugin.pluginVendor
        }
        config.enginePlugin = enginePlugin.hasPlugin()
        if (config.enginePlugin) {
            config.enginePluginName = enginePlugin.pluginName
            config.enginePluginVendor = enginePlugin.pluginVendor
        }
        config.plugins = config.plugins.concat(root.plugins)

        if (!PluginFields.checkPluginFieldsValid(editorPlugin, enginePlugin))
            return
        const error = root.project.validateProject(config)
        if (error && String(error).length > 0) {
            root.showError(String(error))
            return
        }
        config.appTemplates = [Quil.Template.toAppTemplate(api)]
        if (root.showInstallationPath)
            Quil.Settings.setDefaultTemplateInstallationPath(installationField.text.trim())
        root.project.createNewProjectTask(config)
        form.enabled = false
        root.created()
        root.close()
    }

    objectName: "TemplateCreateProjectDialog"
    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    width: 568
    height: Math.min(implicitHeight, Math.max(0, root._windowHeight - 48))

    onTemplateIdChanged: root.chosenPlugins = null
    onSdkIdChanged: root.chosenPlugins = null
    onAboutToShow: {
        const index = root._rowOfKey(root.precisionModel, Values.precision.Double)
        if (index >= 0)
            precisionCombo.currentIndex = index
    }

    Connections {
        target: Quil.Template
        function onSdkModelChanged(name) {
            if (name === root.name)
                root._installedTurn += 1
        }
    }

    TemplatePaginationConnections {
        name: root.name
        onHasMoreChanged: function(value) { sdkCombo.hasMore = value }
        onLoadingChanged: function(value, model) {
            sdkCombo.isLoading = value
            root.sdkModel = model
        }
        onModelChanged: function(model) { root.sdkModel = model }
    }

    Component {
        id: pluginDialogComponent

        Project.PluginDialog {
            id: plugins
            onAccepted: function(list) { root.chosenPlugins = list }
            onClosed: {
                root.pluginDialog = null
                plugins.destroy()
            }
        }
    }

    contentItem: Item {
        Accessible.name: root.objectName
        LayoutMirroring.enabled: Ui.Layout.isRightToLeft
        LayoutMirroring.childrenInherit: true
        implicitHeight: heading.anchors.topMargin + heading.height + body.anchors.topMargin
                        + form.implicitHeight + 24 + footer.height + footer.anchors.bottomMargin

        Ui.H6Text {
            id: heading
            objectName: "TemplateCreateProjectDialog.Title"
            anchors.top: parent.top
            anchors.topMargin: 24
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 64
            anchors.rightMargin: 56
            height: 28
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            // The template's Latin name keeps its order ("Empty C#") in right-to-left text.
            text: qsTr("Create Project from %1").arg(Js.Str.isolateLtr(root.title))
        }

        ScrollView {
            id: body
            objectName: "TemplateCreateProjectDialog.Body"
            anchors.top: heading.bottom
            anchors.topMargin: 24
            anchors.bottom: footer.top
            anchors.bottomMargin: 24
            anchors.left: parent.left
            anchors.right: parent.right
            contentWidth: availableWidth
            contentHeight: form.implicitHeight
            clip: true

            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
            ScrollBar.vertical: ScrollBar {
                parent: body
                x: Ui.Layout.isRightToLeft ? 0 : body.width - width
                y: body.topPadding
                width: 8
                height: body.availableHeight
                policy: body.contentHeight > body.height ? ScrollBar.AlwaysOn
                                                         : ScrollBar.AlwaysOff
            }

            Column {
                id: form
                x: 64
                width: body.availableWidth - 128
                spacing: 24
                // Room for the floating label of the filled name field above its frame.
                topPadding: 12

                Ui.AlertArea {
                    id: alert
                    objectName: "TemplateCreateProjectDialog.Alert"
                    width: parent.width
                    type: Ui.AlertArea.Error
                    visible: false
                }

                Ui.UTextField {
                    id: nameField
                    objectName: "TemplateCreateProjectDialog.NameField"
                    Accessible.name: "TemplateCreateProjectDialog.NameField"
                    width: parent.width
                    placeholderText: qsTr("Project Name")
                    // The longest name a project may have (Pr::MaxProjectNameLength).
                    maximumLength: 64
                    text: root.project ? root.project.makeUniqueProjectName(locationField.text,
                                                                            root.name) : ""
                }

                Ui.PathSelector {
                    id: locationField
                    objectName: "TemplateCreateProjectDialog.LocationField"
                    Accessible.name: "TemplateCreateProjectDialog.LocationField"
                    width: parent.width
                    selectDirectory: true
                    fileDialogTitle: qsTr("Select project folder")
                    placeholderText: qsTr("Location")
                    text: root.project ? root.project.defaultProjectPath() : ""
                }

                Ui.PathSelector {
                    id: installationField
                    objectName: "TemplateCreateProjectDialog.InstallationPathField"
                    Accessible.name: "TemplateCreateProjectDialog.InstallationPathField"
                    width: parent.width
                    visible: root.showInstallationPath
                    selectDirectory: true
                    fileDialogTitle: qsTr("Select template installation folder")
                    placeholderText: qsTr("Template Installation Path")
                    text: Quil.Settings.getDefaultTemplateInstallationPath()
                }

                LazyCombobox {
                    id: sdkCombo
                    objectName: "TemplateCreateProjectDialog.SdkComboBox"
                    Accessible.name: "TemplateCreateProjectDialog.SdkComboBox"
                    width: parent.width
                    titleText: qsTr("SDK")
                    sourceModel: sdkSort
                    hasMore: Quil.Template.hasMoreVersions(root.name)
                    isLoading: Quil.Template.isLoadingVersions(root.name)
                    onMoreClicked: Quil.Template.loadMoreVersions(root.name)

                    Quil.TemplateSdkSortModel {
                        id: sdkSort
                        sourceModel: root.sdkModel
                    }
                }

                Ui.UComboBox {
                    id: binariesCombo
                    objectName: "TemplateCreateProjectDialog.EngineComboBox"
                    Accessible.name: "TemplateCreateProjectDialog.EngineComboBox"
                    width: parent.width
                    titleText: qsTr("Engine")
                    visible: binariesCombo.count > 1
                    model: root.binariesModel
                    valueRole: "key"
                    textRole: "value"
                    onCountChanged: binariesCombo.currentIndex = binariesCombo.count > 0 ? 0 : -1
                }

                Ui.UComboBox {
                    id: apiCombo
                    objectName: "TemplateCreateProjectDialog.ApiComboBox"
                    Accessible.name: "TemplateCreateProjectDialog.ApiComboBox"
                    width: parent.width
                    titleText: qsTr("API + IDE")
                    visible: apiCombo.count > 1
                    model: root.apiModel
                    valueRole: "key"
                    textRole: "value"
                    // The values are read once the box has its rows: on the next turn.
                    onModelChanged: Qt.callLater(root._chooseApi)
                    onCountChanged: Qt.callLater(root._chooseApi)
                }

                Ui.UComboBox {
                    id: precisionCombo
                    objectName: "TemplateCreateProjectDialog.PrecisionComboBox"
                    Accessible.name: "TemplateCreateProjectDialog.PrecisionComboBox"
                    width: parent.width
                    titleText: qsTr("Precision")
                    visible: precisionCombo.count > 1
                    model: root.precisionModel
                    valueRole: "key"
                    textRole: "value"
                    onCountChanged: precisionCombo.currentIndex = precisionCombo.count > 0 ? 0 : -1
                }

                Ui.ToggleDelimiter {
                    id: advanced
                    objectName: "TemplateCreateProjectDialog.AdvancedToggle"
                    Accessible.name: "TemplateCreateProjectDialog.AdvancedToggle"
                    width: parent.width
                    text: qsTr("Advanced Settings")
                }

                Column {
                    width: parent.width
                    spacing: 16
                    visible: advanced.checked

                    Ui.CaptionText {
                        width: parent.width
                        text: qsTr("FEATURES")
                    }

                    Ui.UCheckBox {
                        id: componentSystem
                        objectName: "TemplateCreateProjectDialog.ComponentSystem"
                        Accessible.name: objectName
                        width: parent.width
                        visible: root._hasFeature(Values.feature.ComponentSystem)
                        text: qsTr("Component System")
                    }

                    Ui.UCheckBox {
                        id: runtimesGenerator
                        objectName: "TemplateCreateProjectDialog.RuntimesGenerator"
                        Accessible.name: objectName
                        width: parent.width
                        visible: root._hasFeature(Values.feature.RuntimesGenerator)
                        text: qsTr("Command-line Runtimes Generator")
                    }

                    Ui.UCheckBox {
                        id: buildTool
                        objectName: "TemplateCreateProjectDialog.BuildTool"
                        Accessible.name: objectName
                        width: parent.width
                        visible: root._hasFeature(Values.feature.BuildTool)
                        text: qsTr("Command-line Build Tool")
                    }

                    Ui.UCheckBox {
                        id: varnockDistributed
                        objectName: "TemplateCreateProjectDialog.VarnockDistributed"
                        Accessible.name: objectName
                        width: parent.width
                        visible: root._hasFeature(Values.feature.VarnockDistributed)
                        text: qsTr("Varnock Distributed & Headless Mode")
                    }

                    Ui.UCheckBox {
                        id: aiDocs
                        objectName: "TemplateCreateProjectDialog.AiDocs"
                        Accessible.name: objectName
                        width: parent.width
                        visible: root._hasFeature(Values.feature.AiDocs)
                        checked: true
                        textFormat: Text.StyledText
                        text: "<a href=\"" + Shell.aiToolkitDocs + "\">" + qsTr("AI Toolkit") + "</a>"
                    }

                    Project.TemplatePlugin {
                        id: editorPlugin
                        objectName: "TemplateCreateProjectDialog.EditorPlugin"
                        width: parent.width
                        visible: root._hasFeature(Values.feature.EditorPlugin)
                        sdkId: root.sdkId
                        text: qsTr("Template Editor Plugin")
                        pluginVendor: root.project ? root.project.defaultEditorPluginVendor() : ""
                        onNameChanged: PluginFields.hidePluginNamesMatchErrors(editorPlugin,
                                                                               enginePlugin)
                        onVendorChanged: PluginFields.hidePluginNamesMatchErrors(editorPlugin,
                                                                                 enginePlugin)
                    }

                    Project.TemplatePlugin {
                        id: enginePlugin
                        objectName: "TemplateCreateProjectDialog.EnginePlugin"
                        width: parent.width
                        visible: root._hasFeature(Values.feature.EnginePlugin)
                        sdkId: root.sdkId
                        text: qsTr("Template Engine Plugin")
                        pluginVendor: root.project ? root.project.defaultEnginePluginVendor() : ""
                        onNameChanged: PluginFields.hidePluginNamesMatchErrors(editorPlugin,
                                                                               enginePlugin)
                        onVendorChanged: PluginFields.hidePluginNamesMatchErrors(editorPlugin,
                                                                                 enginePlugin)
                    }

                    Ui.UHButton {
                        objectName: "TemplateCreateProjectDialog.PluginsButton"
                        Accessible.name: "TemplateCreateProjectDialog.PluginsButton"
                        width: 160
                        height: 32
                        type: Ui.UHButton.Grey
                        enabled: root.sdkId.length > 0
                        text: qsTr("Plugins (%1)").arg(root.plugins ? root.plugins.length : 0)
                        onClicked: root.openPluginDialog()
                    }
                }

                Text {
                    objectName: "TemplateCreateProjectDialog.SdkNote"
                    width: parent.width
                    visible: root.sdkId.length > 0 && !root.sdkInstalled
                    textFormat: Text.StyledText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    font.family: "Roboto"
                    font.pixelSize: 14
                    color: Theme.Palette.charcoal
                    text: qsTr("%1 (%2) will be downloaded to the <b>Storage</b> path.")
                          .arg(Shell.escapeHtml(sdkCombo.currentText))
                          .arg(Js.Str.bytesToString(root.sdkId.length > 0
                                                    ? Quil.Template.getSdkSize(root.sdkId) : 0))
                }

                Text {
                    objectName: "TemplateCreateProjectDialog.TemplateNote"
                    width: parent.width
                    visible: root.showInstallationPath && root.templateId.length > 0
                    textFormat: Text.StyledText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    font.family: "Roboto"
                    font.pixelSize: 14
                    color: Theme.Palette.charcoal
                    text: qsTr("%1 %2 (%3) will be downloaded to the <b>Template Installation Path</b>.")
                          .arg(Js.Str.isolateLtr(Shell.escapeHtml(root.title)))
                          .arg(Js.Str.isolateLtr(Shell.escapeHtml(root.templateVersion)))
                          .arg(Js.Str.bytesToString(root.templateId.length > 0
                                                    ? Quil.Template.getTemplateSize(root.templateId)
                                                    : 0))
                }
            }
        }

        Row {
            id: footer
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 32
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            height: 40

            Ui.UHButton {
                objectName: "TemplateCreateProjectDialog.CancelButton"
                Accessible.name: "TemplateCreateProjectDialog.CancelButton"
                width: 120
                height: 40
                type: Ui.UHButton.Grey
                text: qsTr("CANCEL")
                onClicked: root.close()
            }

            Ui.UHButton {
                objectName: "TemplateCreateProjectDialog.CreateButton"
                Accessible.name: "TemplateCreateProjectDialog.CreateButton"
                width: 248
                height: 40
                enabled: form.enabled && sdkCombo.sdkCount > 0 && root.project !== null
                text: qsTr("CREATE NEW PROJECT")
                onClicked: root.accept()
            }
        }
    }
}
