import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import "../notify/Utils.js" as NotifyUtils
import "../Shell.js" as Shell
import "Links.js" as Links
import "PluginFields.js" as PluginFields

// The project form: every field, option and check of creating, copying and configuring a
// project. The dialogs built on it give it models, defaults and what accepting does.
Ui.Popup {
    id: root

    property string titleText
    property string acceptButtonText
    property alias projectName: nameField.text
    property bool projectNameEditable: true
    property alias destinationPath: locationField.text
    property bool destinationPathEditable: true
    property bool templateEditable: true

    property alias componentSystem: componentSystemBox.checked
    property alias runtimeGenerator: runtimeGeneratorBox.checked
    property alias buildTool: buildToolBox.checked
    property alias varnockDistributed: varnockBox.checked
    property alias aiDocs: aiDocsBox.checked

    property alias editorPluginChecked: editorPluginFields.checked
    property bool editorPluginEnabled: true
    property alias editorPluginName: editorPluginFields.pluginName
    property alias editorPluginVendor: editorPluginFields.pluginVendor
    property alias enginePluginChecked: enginePluginFields.checked
    property bool enginePluginEnabled: true
    property alias enginePluginName: enginePluginFields.pluginName
    property alias enginePluginVendor: enginePluginFields.pluginVendor

    property bool hideFeatures: false
    property bool crossOs: false
    property bool removeCrossOsEnabled: true

    property var sdkModel: null
    property var binTypeModel: null
    property var templateModel: null
    property var apiModel: null
    property var precisionModel: null
    property var pluginModel: null
    property int availableFeatures: 0
    readonly property bool editorPluginAvailable: (root.availableFeatures & root.featureEditorPlugin) !== 0
    readonly property bool enginePluginAvailable: (root.availableFeatures & root.featureEnginePlugin) !== 0

    property var demo: null
    // The chosen SDK (a project-side record), null while none is chosen.
    property var sdk: null
    // The choices' keys as numbers: the models hand them out as enum values.
    readonly property var binType: binTypeBox.currentIndex >= 0 ? Number(binTypeBox.currentValue)
                                                                : undefined
    property var appTemplate: undefined
    readonly property var appApi: apiBox.currentIndex >= 0 ? Number(apiBox.currentValue) : undefined
    readonly property var precision: precisionBox.currentIndex >= 0
                                     ? Number(precisionBox.currentValue) : undefined
    property var appTemplates: []
    property var plugins: []
    property var addons: []
    property var assets: []
    property int assetsSupported: root.assetViewNotSupported

    // The SDK presenter's AssetView values.
    readonly property int assetViewAddon: 0
    readonly property int assetViewAsset: 1
    readonly property int assetViewNotSupported: 2
    // Feature flags as the presenter reports them.
    readonly property int featureComponentSystem: 1
    readonly property int featureBuildTool: 2
    readonly property int featureRuntimesGenerator: 4
    readonly property int featureVarnockDistributed: 8
    readonly property int featureEditorPlugin: 16
    readonly property int featureEnginePlugin: 32
    readonly property int featureAiDocs: 64
    // Application APIs, precisions and templates as the project library numbers them.
    readonly property int apiCppVs2015: 2
    readonly property int apiCppCMake: 64
    readonly property int apiCsDnc: 256
    readonly property int precisionDouble: 1
    readonly property int templateIg: 2
    readonly property int templateVr: 3
    readonly property int templateIgVr: 5

    readonly property string sameNamesError: editorPluginFields.sameNameError
    readonly property real windowHeight: parent ? parent.height : 800
    readonly property bool errorShown: errorArea.visible
    readonly property bool sdkErrorShown: sdkErrorArea.visible

    signal cancelButtonClicked()
    signal okButtonClicked()
    signal manageInstalledAddons()
    signal manageInstalledAssets()
    signal removeCrossOsClicked()
    signal sdkErrorLinkActivated(string link)
    // After the form's own reactions; the dialogs add theirs.
    signal sdkChosen()
    signal templateChosen()

    // The value passed around before a restore runs.
    property var _rememberedApi: undefined
    property var _rememberedPrecision: undefined
    property string _sdkIdShown: ""

    function hasFeature(flag) {
        return (root.availableFeatures & flag) !== 0
    }

    function selectLatestSdk() {
        if (sdkBox.count > 0)
            sdkBox.currentIndex = sdkBox.count - 1
    }

    function selectSdkIfFound(sdkId) {
        if (sdkId === undefined || sdkId === null)
            return
        const wanted = String(sdkId)
        for (let row = 0; row < sdkBox.count; ++row) {
            if (String(sdkBox.valueAt(row)) === wanted) {
                sdkBox.currentIndex = row
                return
            }
        }
    }

    function indexOfKey(box, key) {
        if (key === undefined || key === null)
            return -1
        for (let row = 0; row < box.count; ++row) {
            if (Number(box.valueAt(row)) === Number(key))
                return row
        }
        return -1
    }

    function selectApiIfFound(api) {
        const row = root.indexOfKey(apiBox, api)
        if (row < 0)
            return false
        apiBox.currentIndex = row
        return true
    }

    function selectCppApi() {
        if (!root.selectApiIfFound(root.apiCppVs2015))
            root.selectApiIfFound(root.apiCppCMake)
    }

    function selectDefaultApi(preferredApi) {
        restoreTimer.stop()
        if (preferredApi !== undefined && preferredApi !== null && root.selectApiIfFound(preferredApi))
            return
        if (!root.selectApiIfFound(root.apiCsDnc))
            root.selectCppApi()
    }

    function selectPrecisionIfFound(precision) {
        const row = root.indexOfKey(precisionBox, precision)
        if (row < 0)
            return false
        precisionBox.currentIndex = row
        return true
    }

    function selectDefaultPrecision(preferredPrecision) {
        restoreTimer.stop()
        if (preferredPrecision !== undefined && preferredPrecision !== null
                && root.selectPrecisionIfFound(preferredPrecision))
            return
        root.selectPrecisionIfFound(root.precisionDouble)
    }

    function refreshAppTemplates() {
        if (root.appTemplate === undefined || root.appTemplate === null) {
            root.appTemplates = []
            return
        }
        const value = Number(root.appTemplate)
        root.appTemplates = value === root.templateIgVr ? [root.templateIg, root.templateVr] : [value]
    }

    function refreshPlugins() {
        root.plugins = root.sdk && root.appTemplates.length > 0
                ? Quil.Project.defaultPlugins(root.sdk.id, root.appTemplates) : []
    }

    function refreshApiAndPrecision() {
        root._rememberedApi = root.appApi
        root._rememberedPrecision = root.precision
        restoreTimer.restart()
    }

    function setBinaryType(type) {
        const row = root.indexOfKey(binTypeBox, type)
        if (row >= 0)
            binTypeBox.currentIndex = row
    }

    function createConfig() {
        const config = Quil.Project.createConfig()
        if (root.sdk) {
            config.sdkId = root.sdk.id
            config.sdkName = root.sdk.name
            config.sdkVersion = root.sdk.version
        }
        config.name = root.projectName
        config.path = root.destinationPath
        if (root.binType !== undefined)
            config.binType = root.binType
        config.appTemplates = root.appTemplates
        if (root.appApi !== undefined)
            config.appApi = root.appApi
        if (root.precision !== undefined)
            config.precision = root.precision
        config.componentSystem = componentSystemBox.visible && componentSystemBox.checked
        config.runtimeGenerator = runtimeGeneratorBox.visible && runtimeGeneratorBox.checked
        config.buildTool = buildToolBox.visible && buildToolBox.checked
        config.varnockDistributed = varnockBox.visible && varnockBox.checked
        config.aiDocs = aiDocsBox.visible && aiDocsBox.checked
        config.plugins = root.plugins
        config.addons = root.addons
        config.assets = root.assets
        config.editorPlugin = editorPluginFields.visible && editorPluginFields.checked
        if (config.editorPlugin) {
            config.editorPluginName = editorPluginFields.pluginName
            config.editorPluginVendor = editorPluginFields.pluginVendor
        }
        config.enginePlugin = enginePluginFields.visible && enginePluginFields.checked
        if (config.enginePlugin) {
            config.enginePluginName = enginePluginFields.pluginName
            config.enginePluginVendor = enginePluginFields.pluginVendor
        }
        if (root.demo)
            config.demoId = root.demo.id
        return config
    }

    function showError(error) {
        errorArea.text = error
        errorArea.visible = true
        body.scrollTo(0)
    }

    function showSdkError(error) {
        sdkErrorArea.text = error
        sdkErrorArea.visible = true
    }

    function hideError() {
        errorArea.visible = false
        sdkErrorArea.visible = false
    }

    function disableUi() {
        root.contentItem.enabled = false
    }

    function checkPluginFieldsValid() {
        return PluginFields.checkPluginFieldsValid(editorPluginFields, enginePluginFields)
    }

    function hidePluginNamesMatchErrors() {
        PluginFields.hidePluginNamesMatchErrors(editorPluginFields, enginePluginFields)
    }

    function onSdkChoiceChanged() {
        const id = sdkBox.currentIndex >= 0 && sdkBox.currentValue !== undefined
                ? String(sdkBox.currentValue) : ""
        if (id === root._sdkIdShown && (id.length === 0) === (root.sdk === null))
            return
        root._sdkIdShown = id
        root.sdk = id.length > 0 ? Quil.Project.getSdkById(id) : null
        root.addons = []
        root.assets = []
        root.assetsSupported = root.sdk ? Quil.Sdk.getSupportedAssetsBySdk(root.sdk.id)
                                        : root.assetViewNotSupported
        root.refreshPlugins()
        root.refreshApiAndPrecision()
        root.sdkChosen()
    }

    function onTemplateChoiceChanged() {
        root.appTemplate = templateBox.currentIndex >= 0 ? Number(templateBox.currentValue) : undefined
        root.refreshApiAndPrecision()
        root.refreshAppTemplates()
        root.refreshPlugins()
        root.templateChosen()
    }

    // Accepting first asks about an SDK this program may not support.
    function accept() {
        if (!root.sdk)
            return
        const form = root
        NotifyUtils.checkSdkSupported(root.sdk.id, root.parent, function() {
            form.okButtonClicked()
        }, function() {
            form.close()
        })
    }

    function openPicker(url, properties, onAccepted) {
        const component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.warn("Picker error:", component.errorString())
            return null
        }
        const picker = component.createObject(root.parent, properties)
        if (!picker)
            return null
        picker.accepted.connect(onAccepted)
        picker.closed.connect(function() { picker.destroy() })
        picker.open()
        return picker
    }

    function openPluginPicker() {
        root.openPicker("qrc:/qml/project/PluginDialog.qml", { model: root.pluginModel },
                        function(plugins) { root.plugins = plugins })
    }

    function openAddonPicker() {
        const picker = root.openPicker("qrc:/qml/project/AddonDialog.qml", {
            selectedAddons: root.addons, sdkVersion: root.sdk ? String(root.sdk.version) : ""
        }, function(addons) { root.addons = addons })
        if (picker)
            picker.manageInstalledAddonsClicked.connect(function() {
                root.close()
                root.manageInstalledAddons()
            })
    }

    function openAssetPicker() {
        const picker = root.openPicker("qrc:/qml/project/AssetDialog.qml", {
            selectedAssets: root.assets, sdkVersion: root.sdk ? String(root.sdk.version) : ""
        }, function(assets) { root.assets = assets })
        if (picker)
            picker.manageInstalledAssetsClicked.connect(function() {
                root.close()
                root.manageInstalledAssets()
            })
    }

    width: 568
    height: Math.min(implicitHeight, root.windowHeight - 16)
    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    leftPadding: 32
    rightPadding: 32
    topPadding: 20
    bottomPadding: 20

    Timer {
        id: restoreTimer
        interval: 0
        onTriggered: {
            root.selectDefaultApi(root._rememberedApi)
            root.selectDefaultPrecision(root._rememberedPrecision)
        }
    }

    Quil.FileDialogWrapper {
        id: locationDialog
        title: qsTr("Select project folder")
        selectDirectory: true
        directory: locationField.text
        onFileSelected: function(filepath) { locationField.text = filepath }
    }

    contentItem: Column {
        id: content
        objectName: "ProjectBaseDialog.Content"
        // The popup itself is no item; its content carries the form's name.
        Accessible.name: "ProjectBaseDialog." + root.titleText.replace(/\s/g, "")
        spacing: 16

        Ui.H6Text {
            objectName: "ProjectBaseDialog.Title"
            width: parent.width - 40
            elide: Text.ElideRight
            text: root.titleText
        }

        Ui.DialogBody {
            id: body
            objectName: "ProjectBaseDialog.Body"

            function scrollTo(y) {
                scrollAnimation.to = y
                scrollAnimation.restart()
            }

            x: root.mirrored ? -body.barRoom : 0
            width: parent.width + body.barRoom
            form: form
            rightToLeft: root.mirrored
            maximumHeight: root.windowHeight - 16 - root.topPadding - root.bottomPadding - 40
                           - footer.height - 2 * content.spacing

            NumberAnimation {
                id: scrollAnimation
                target: body.contentItem
                property: "contentY"
                duration: 200
            }

            Column {
                id: form
                x: body.formX
                width: body.formWidth
                spacing: 16
                // Room for the floating labels of the fields above their frames.
                topPadding: 12

                Ui.AlertArea {
                    id: errorArea
                    objectName: "ProjectBaseDialog.ErrorArea"
                    Accessible.name: "ProjectBaseDialog.ErrorArea"
                    width: parent.width
                    type: Ui.AlertArea.Warning
                }

                Rectangle {
                    objectName: "ProjectBaseDialog.CrossOsBox"
                    width: parent.width
                    height: crossOsColumn.height + 24
                    radius: 4
                    color: "#E5EFDC"
                    visible: root.crossOs

                    Ui.ColorIcon {
                        id: crossOsIcon
                        x: root.mirrored ? parent.width - width - 12 : 12
                        y: 12
                        width: 24
                        height: 24
                        source: "qrc:/icons/info-icon.svg"
                        sourceSize: Qt.size(24, 24)
                        color: Theme.Palette.japaneseGreen
                    }

                    Column {
                        id: crossOsColumn
                        x: root.mirrored ? 12 : 48
                        y: 12
                        width: parent.width - 60
                        spacing: 8

                        Ui.Subtitle1BoldText {
                            width: parent.width
                            wrapMode: Text.Wrap
                            text: qsTr("Cross-OS Project")
                        }

                        Ui.Body2Text {
                            width: parent.width
                            wrapMode: Text.Wrap
                            text: qsTr("This project is configured for multiple operating systems.")
                        }

                        Ui.UHButton {
                            objectName: "ProjectBaseDialog.RemoveCrossOsButton"
                            Accessible.name: "ProjectBaseDialog.RemoveCrossOsButton"
                            anchors.left: parent.left
                            type: Ui.UHButton.Grey
                            width: Math.max(240, contentImplicitWidth + 32)
                            height: 28
                            text: qsTr("REMOVE CROSS-OS SUPPORT")
                            enabled: root.removeCrossOsEnabled
                            onClicked: root.removeCrossOsClicked()
                        }
                    }
                }

                Ui.UTextField {
                    id: nameField
                    objectName: "ProjectBaseDialog.NameField"
                    Accessible.name: "ProjectBaseDialog.NameField"
                    width: parent.width
                    placeholderText: qsTr("Project Name")
                    // The longest name a project may have (Pr::MaxProjectNameLength).
                    maximumLength: 64
                    enabled: root.projectNameEditable
                }

                Row {
                    width: parent.width
                    spacing: 8

                    Ui.UTextField {
                        id: locationField
                        objectName: "ProjectBaseDialog.LocationField"
                        Accessible.name: "ProjectBaseDialog.LocationField"
                        width: parent.width - parent.spacing - 24
                        placeholderText: qsTr("Location")
                        enabled: root.destinationPathEditable
                    }

                    Ui.MeatballButton {
                        objectName: "ProjectBaseDialog.LocationButton"
                        Accessible.name: "ProjectBaseDialog.LocationButton"
                        anchors.verticalCenter: parent.verticalCenter
                        enabled: root.destinationPathEditable
                        onClicked: {
                            locationDialog.directory = locationField.text
                            locationDialog.openFileDialog()
                        }
                    }
                }

                Ui.UComboBox {
                    id: sdkBox
                    objectName: "ProjectBaseDialog.SdkComboBox"
                    Accessible.name: "ProjectBaseDialog.SdkComboBox"
                    width: parent.width
                    titleText: qsTr("SDK")
                    textRole: "name"
                    valueRole: "id"
                    // SDK names come from manifests.
                    textFormat: Text.PlainText
                    model: Quil.SdkSortModel {
                        sourceModel: root.sdkModel
                    }
                    delegate: ListItem {
                        box: sdkBox
                        text: Shell.escapeHtml(model.name)
                    }
                    onCurrentValueChanged: root.onSdkChoiceChanged()
                    onCurrentIndexChanged: root.onSdkChoiceChanged()
                }

                Ui.UComboBox {
                    id: binTypeBox
                    objectName: "ProjectBaseDialog.EngineComboBox"
                    Accessible.name: "ProjectBaseDialog.EngineComboBox"
                    width: parent.width
                    titleText: qsTr("Engine")
                    textRole: "value"
                    valueRole: "key"
                    model: root.binTypeModel
                    onCountChanged: if (currentIndex < 0 && count > 0) currentIndex = 0
                }

                Ui.AlertArea {
                    id: sdkErrorArea
                    objectName: "ProjectBaseDialog.SdkErrorArea"
                    Accessible.name: "ProjectBaseDialog.SdkErrorArea"
                    width: parent.width
                    type: Ui.AlertArea.Error
                    onLinkActivated: function(link) { root.sdkErrorLinkActivated(link) }
                }

                Column {
                    width: parent.width
                    spacing: 16
                    visible: !root.hideFeatures

                    Ui.Subtitle1BoldText {
                        anchors.left: parent.left
                        text: qsTr("APPLICATION")
                    }

                    Ui.UComboBox {
                        id: templateBox
                        objectName: "ProjectBaseDialog.TemplateComboBox"
                        Accessible.name: "ProjectBaseDialog.TemplateComboBox"
                        width: parent.width
                        titleText: qsTr("Template")
                        textRole: "value"
                        valueRole: "key"
                        enabled: root.templateEditable
                        model: root.templateModel
                        onCountChanged: currentIndex = count > 0 ? 0 : -1
                        onCurrentValueChanged: root.onTemplateChoiceChanged()
                    }

                    Ui.UComboBox {
                        id: apiBox
                        objectName: "ProjectBaseDialog.ApiComboBox"
                        Accessible.name: "ProjectBaseDialog.ApiComboBox"
                        width: parent.width
                        titleText: qsTr("API + IDE")
                        textRole: "value"
                        valueRole: "key"
                        model: root.apiModel
                        onCountChanged: currentIndex = count > 0 ? 0 : -1
                    }

                    Ui.UComboBox {
                        id: precisionBox
                        objectName: "ProjectBaseDialog.PrecisionComboBox"
                        Accessible.name: "ProjectBaseDialog.PrecisionComboBox"
                        width: parent.width
                        titleText: qsTr("Precision")
                        textRole: "value"
                        valueRole: "key"
                        model: root.precisionModel
                        onCountChanged: currentIndex = count > 0 ? 0 : -1
                    }
                }

                Column {
                    width: parent.width
                    spacing: 16
                    visible: !root.hideFeatures

                    Ui.Subtitle1BoldText {
                        anchors.left: parent.left
                        text: qsTr("FEATURES")
                    }

                    FeatureBox {
                        id: componentSystemBox
                        objectName: "ProjectBaseDialog.ComponentSystemCheckBox"
                        Accessible.name: "ProjectBaseDialog.ComponentSystemCheckBox"
                        text: qsTr("Component System")
                        visible: root.hasFeature(root.featureComponentSystem)
                    }

                    FeatureBox {
                        id: runtimeGeneratorBox
                        objectName: "ProjectBaseDialog.RuntimesGeneratorCheckBox"
                        Accessible.name: "ProjectBaseDialog.RuntimesGeneratorCheckBox"
                        text: qsTr("Command-line Runtimes Generator")
                        visible: root.hasFeature(root.featureRuntimesGenerator)
                    }

                    FeatureBox {
                        id: buildToolBox
                        objectName: "ProjectBaseDialog.BuildToolCheckBox"
                        Accessible.name: "ProjectBaseDialog.BuildToolCheckBox"
                        text: qsTr("Command-line Build Tool")
                        visible: root.hasFeature(root.featureBuildTool)
                    }

                    FeatureBox {
                        id: varnockBox
                        objectName: "ProjectBaseDialog.VarnockDistributedCheckBox"
                        Accessible.name: "ProjectBaseDialog.VarnockDistributedCheckBox"
                        text: qsTr("Varnock Distributed & Headless Mode")
                        visible: root.hasFeature(root.featureVarnockDistributed)
                    }

                    FeatureBox {
                        id: aiDocsBox
                        objectName: "ProjectBaseDialog.AiDocsCheckBox"
                        Accessible.name: "ProjectBaseDialog.AiDocsCheckBox"
                        textFormat: Text.StyledText
                        text: "<a href=\"%1\">%2</a>".arg(Links.aiDocsUrl).arg(qsTr("AI Toolkit"))
                        visible: root.hasFeature(root.featureAiDocs)
                    }

                    TemplatePlugin {
                        id: editorPluginFields
                        objectName: "ProjectBaseDialog.EditorPlugin"
                        width: parent.width
                        text: qsTr("Template Editor Plugin")
                        sdk: root.sdk
                        visible: root.editorPluginAvailable
                        enabled: root.editorPluginEnabled
                        onNameChanged: root.hidePluginNamesMatchErrors()
                        onVendorChanged: root.hidePluginNamesMatchErrors()
                    }

                    TemplatePlugin {
                        id: enginePluginFields
                        objectName: "ProjectBaseDialog.EnginePlugin"
                        width: parent.width
                        text: qsTr("Template Engine Plugin")
                        sdk: root.sdk
                        visible: root.enginePluginAvailable
                        enabled: root.enginePluginEnabled
                        onNameChanged: root.hidePluginNamesMatchErrors()
                        onVendorChanged: root.hidePluginNamesMatchErrors()
                    }
                }

                Flow {
                    width: parent.width
                    spacing: 16
                    visible: !root.hideFeatures

                    Ui.UHButton {
                        objectName: "ProjectBaseDialog.PluginsButton"
                        Accessible.name: "ProjectBaseDialog.PluginsButton"
                        type: Ui.UHButton.Grey
                        width: contentImplicitWidth + 32
                        height: 32
                        text: qsTr("Plugins") + " (" + root.plugins.length + ")"
                        enabled: root.pluginModel !== null && root.pluginModel !== undefined
                        onClicked: root.openPluginPicker()
                    }

                    Ui.UHButton {
                        objectName: "ProjectBaseDialog.AddonsButton"
                        Accessible.name: "ProjectBaseDialog.AddonsButton"
                        type: Ui.UHButton.Grey
                        width: contentImplicitWidth + 32
                        height: 32
                        text: qsTr("Add-ons") + " (" + root.addons.length + ")"
                        visible: root.assetsSupported === root.assetViewAddon
                        onClicked: root.openAddonPicker()
                    }

                    Ui.UHButton {
                        objectName: "ProjectBaseDialog.AssetsButton"
                        Accessible.name: "ProjectBaseDialog.AssetsButton"
                        type: Ui.UHButton.Grey
                        width: contentImplicitWidth + 32
                        height: 32
                        text: qsTr("Assets") + " (" + root.assets.length + ")"
                        visible: root.assetsSupported === root.assetViewAsset
                        onClicked: root.openAssetPicker()
                    }
                }
            }
        }

        Row {
            id: footer
            objectName: "ProjectBaseDialog.Footer"
            // The window's mirroring puts it on the left in right-to-left layouts.
            anchors.right: parent.right
            spacing: 16

            Ui.UHButton {
                objectName: "ProjectBaseDialog.CancelButton"
                Accessible.name: "ProjectBaseDialog.CancelButton"
                type: Ui.UHButton.Grey
                width: 120
                height: 40
                text: qsTr("CANCEL")
                onClicked: root.cancelButtonClicked()
            }

            Ui.UHButton {
                objectName: "ProjectBaseDialog.AcceptButton"
                Accessible.name: "ProjectBaseDialog.AcceptButton"
                width: 248
                height: 40
                text: root.acceptButtonText
                enabled: !sdkErrorArea.visible && root.sdk !== null
                onClicked: root.accept()
            }
        }
    }

    component FeatureBox: Ui.UCheckBox {
        anchors.left: parent ? parent.left : undefined
        width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }

    // A row of a box's open list; names from manifests are escaped so that they show as written.
    component ListItem: Ui.UMenuItem {
        property var box

        width: ListView.view ? ListView.view.width : implicitWidth
        leftPadding: box.mirrored ? 24 : 16
        rightPadding: box.mirrored ? 16 : 24
        checked: index === box.currentIndex
        highlighted: index === box.highlightedIndex
        hoverEnabled: box.hoverEnabled
    }
}
