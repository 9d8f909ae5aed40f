import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import "../Shell.js" as Shell

Column {
    id: root

    enum View {
        None, Templates, Projects, Sdks, Samples, SamplesPackView, SamplesCpp, SamplesCs,
        SamplesCvn, SamplesThird, Demos, Addons, Assets, AddOnsStore, Tools, Knowledge
    }

    // The SDK presenter's AssetView and NavigationView values.
    readonly property int assetAddon: 0
    readonly property int assetAsset: 1
    readonly property int assetNotSupported: 2
    readonly property int demosNested: 1
    readonly property int demosSeparated: 2

    property int index: NavigationMenu.None

    // The SDK presenter is made per session: without it the menu counts as empty.
    readonly property var sdkPresenter: typeof Quil.Sdk !== "undefined" ? Quil.Sdk : null
    readonly property var samplePresenter: Quil.Sample
    readonly property var projectPresenter: Quil.Project
    readonly property var samplesPackPresenter: Quil.SamplesPack
    // The id is a byte string: an empty one is still a truthy object, so it is read as text.
    readonly property bool hasDefaultSdk: !!root.sdkPresenter && !!root.sdkPresenter.defaultSdk
                                          && String(root.sdkPresenter.defaultSdk.id).length > 0
    readonly property int assetView: root.sdkPresenter ? root.sdkPresenter.assetView
                                                       : root.assetNotSupported
    readonly property int navigationView: root.sdkPresenter ? root.sdkPresenter.navigationView : 0
    readonly property var projectModel: Quil.ProjectModel
    readonly property bool projectsEmpty: !root.projectModel || root.projectModel.empty !== false
    readonly property var toolsPresenter: Quil.Tools
    readonly property var toolsModel: root.toolsPresenter ? root.toolsPresenter.model : null
    readonly property var sampleModels: root.samplePresenter ? root.samplePresenter : ({})

    signal activated(int entry)
    signal samplesPackActivated(string internalId)

    objectName: "NavigationMenu"
    width: 240
    spacing: 1

    function modelNotEmpty(model) {
        return !!model && !model.empty
    }

    function select(entry) {
        root.index = entry
    }

    function buttonOf(entry) {
        switch (entry) {
        case NavigationMenu.Templates: return templates
        case NavigationMenu.Projects: return projects
        case NavigationMenu.Sdks: return sdks
        case NavigationMenu.Addons: return addons
        case NavigationMenu.Assets: return assets
        case NavigationMenu.AddOnsStore: return addOnsStore
        case NavigationMenu.Samples: return samples
        case NavigationMenu.Demos:
            return root.navigationView === root.demosSeparated ? demos : demosSub
        case NavigationMenu.SamplesCvn: return cvScript
        case NavigationMenu.SamplesCpp: return cppApi
        case NavigationMenu.SamplesCs: return csApi
        case NavigationMenu.SamplesThird: return thirdParty
        case NavigationMenu.Tools: return tools
        case NavigationMenu.Knowledge: return knowledge
        default: return null
        }
    }

    function activateElement(entry) {
        const button = root.buttonOf(entry)
        if (!button || !button.enabled)
            return
        button.checked = true
        if (button.ButtonGroup.group === topGroup)
            root.clearSubSelection()
        root.index = entry
    }

    function isSampleEntry(entry) {
        return entry === NavigationMenu.SamplesCvn || entry === NavigationMenu.SamplesCpp
                || entry === NavigationMenu.SamplesCs || entry === NavigationMenu.SamplesThird
                || entry === NavigationMenu.SamplesPackView
    }

    // The shown, usable entry `step` places away from `button` in the menu's order (wrapping
    // around), for the arrow keys.
    function neighbourOf(button, step) {
        const entries = []
        for (let i = 0; i < root.children.length; ++i) {
            const child = root.children[i]
            if (child.visible && child.enabled && child.focusPolicy !== undefined
                    && child.focusPolicy !== Qt.NoFocus)
                entries.push(child)
        }
        const at = entries.indexOf(button)
        if (at < 0 || entries.length === 0)
            return null
        return entries[(at + step + entries.length) % entries.length]
    }

    function moveFocus(button, step) {
        const next = root.neighbourOf(button, step)
        if (next)
            next.forceActiveFocus(step > 0 ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    function clearSubSelection() {
        for (let i = 0; i < subGroup.buttons.length; ++i)
            subGroup.buttons[i].checked = false
    }

    onAssetViewChanged: {
        if (root.index !== NavigationMenu.Addons && root.index !== NavigationMenu.Assets
                && root.index !== NavigationMenu.AddOnsStore)
            return
        if (root.assetView === root.assetNotSupported)
            root.activateElement(NavigationMenu.AddOnsStore)
        else if (root.assetView === root.assetAsset)
            root.activateElement(NavigationMenu.Assets)
        else
            root.activateElement(NavigationMenu.Addons)
    }

    onNavigationViewChanged: {
        if (root.index === NavigationMenu.Demos) {
            if (root.navigationView === root.demosNested)
                root.activateElement(NavigationMenu.Samples)
            root.activateElement(NavigationMenu.Demos)
        } else if (root.isSampleEntry(root.index)) {
            root.clearSubSelection()
            root.activateElement(NavigationMenu.Samples)
        }
    }

    Component.onCompleted: root.activateElement(root.projectsEmpty ? NavigationMenu.Templates
                                                                   : NavigationMenu.Projects)

    ButtonGroup {
        id: topGroup
        exclusive: true
    }

    ButtonGroup {
        id: subGroup
        exclusive: true
    }

    component TopButton: MenuButton {
        id: top
        // Enter and Return choose the focused entry; the arrows walk the menu.
        Keys.onReturnPressed: { top.checked = true; top.clicked() }
        Keys.onEnterPressed: { top.checked = true; top.clicked() }
        Keys.onUpPressed: root.moveFocus(top, -1)
        Keys.onDownPressed: root.moveFocus(top, 1)
        property int entry: NavigationMenu.None
        property bool emitsActivated: false
        ButtonGroup.group: topGroup
        Accessible.name: "NavigationMenu." + top.objectName
        onClicked: {
            root.clearSubSelection()
            root.index = top.entry
            if (top.emitsActivated)
                root.activated(top.entry)
        }
    }

    component SubButton: MenuSubButton {
        id: sub
        // Enter and Return choose the focused entry; the arrows walk the menu.
        Keys.onReturnPressed: { sub.checked = true; sub.clicked() }
        Keys.onEnterPressed: { sub.checked = true; sub.clicked() }
        Keys.onUpPressed: root.moveFocus(sub, -1)
        Keys.onDownPressed: root.moveFocus(sub, 1)
        property int entry: NavigationMenu.None
        property bool emitsActivated: false
        ButtonGroup.group: subGroup
        Accessible.name: "NavigationMenu." + sub.objectName
        onClicked: {
            root.index = sub.entry
            if (sub.emitsActivated)
                root.activated(sub.entry)
        }
    }

    component LinkButton: MenuSubButton {
        id: link
        // Enter and Return choose the focused entry; the arrows walk the menu.
        Keys.onReturnPressed: link.clicked()
        Keys.onEnterPressed: link.clicked()
        Keys.onUpPressed: root.moveFocus(link, -1)
        Keys.onDownPressed: root.moveFocus(link, 1)
        property string address
        checkable: false
        Accessible.name: "NavigationMenu." + link.objectName
        onClicked: {
            if (link.address.length > 0)
                Qt.openUrlExternally(link.address)
        }
    }

    TopButton {
        id: templates
        objectName: "Template"
        text: qsTr("Templates")
        entry: NavigationMenu.Templates
    }

    TopButton {
        id: projects
        objectName: "Projects"
        text: qsTr("My Projects")
        entry: NavigationMenu.Projects
    }

    TopButton {
        id: sdks
        objectName: "Sdks"
        text: qsTr("SDKs")
        entry: NavigationMenu.Sdks
    }

    TopButton {
        id: addons
        objectName: "Addons"
        text: qsTr("Addons")
        entry: NavigationMenu.Addons
        emitsActivated: true
        visible: root.assetView === root.assetAddon
        enabled: root.hasDefaultSdk
    }

    TopButton {
        id: assets
        objectName: "Assets"
        text: qsTr("Assets")
        entry: NavigationMenu.Assets
        emitsActivated: true
        visible: root.assetView === root.assetAsset
        enabled: root.hasDefaultSdk
    }

    TopButton {
        id: addOnsStore
        objectName: "AddOnsStore"
        text: qsTr("Add-Ons")
        entry: NavigationMenu.AddOnsStore
        emitsActivated: true
        visible: root.assetView === root.assetNotSupported
        enabled: root.hasDefaultSdk
    }

    TopButton {
        id: samples
        objectName: "Samples"
        text: qsTr("Samples")
        entry: NavigationMenu.Samples
        enabled: root.hasDefaultSdk
    }

    // The default SDK's samples packs by name; an empty SDK id lets none through. Ids are byte
    // strings, read as text: an empty one is still a truthy object.
    Quil.SamplesPackSortModel {
        id: packModel
        sourceModel: Quil.SdkIdFilterModel {
            sdkId: root.hasDefaultSdk ? String(root.sdkPresenter.defaultSdk.id) : ""
            sourceModel: root.samplesPackPresenter ? root.samplesPackPresenter.model : null
        }
    }

    Repeater {
        id: packButtons
        model: samples.checked && root.navigationView === root.demosSeparated
               && root.samplesPackPresenter ? packModel : null

        // Not in the exclusive group: the pack's own open state checks it, and a click there
        // would break that binding.
        delegate: MenuSubButton {
            id: pack
            required property var model
            objectName: "NavigationMenu.Samples." + pack.model.name
            Accessible.name: "NavigationMenu.Samples." + pack.model.name
            text: pack.model.title
            checkable: false
            visible: pack.model.isInstalled === true || pack.model.isAvailableForDownload === true
            checked: root.index === NavigationMenu.SamplesPackView && pack.model.isOpened === true
            onClicked: {
                root.clearSubSelection()
                root.samplesPackActivated(String(pack.model.internalId))
            }
            // The arrow keys walk on through the packs as through the other entries.
            Keys.onReturnPressed: pack.clicked()
            Keys.onEnterPressed: pack.clicked()
            Keys.onUpPressed: root.moveFocus(pack, -1)
            Keys.onDownPressed: root.moveFocus(pack, 1)
        }
    }

    SubButton {
        id: demosSub
        objectName: "SamplesDemos"
        text: qsTr("Demos")
        entry: NavigationMenu.Demos
        emitsActivated: true
        visible: samples.checked && root.navigationView === root.demosNested
    }

    SubButton {
        id: cvScript
        objectName: "CvScript"
        text: qsTr("CorvaneScript")
        entry: NavigationMenu.SamplesCvn
        visible: samples.checked && root.navigationView === root.demosNested
        enabled: root.modelNotEmpty(root.sampleModels.cvnModel)
    }

    SubButton {
        id: cppApi
        objectName: "CppApi"
        text: qsTr("C++ API")
        entry: NavigationMenu.SamplesCpp
        visible: samples.checked && root.navigationView === root.demosNested
        enabled: root.modelNotEmpty(root.sampleModels.cppModel)
    }

    SubButton {
        id: csApi
        objectName: "CsApi"
        text: qsTr("C# API")
        entry: NavigationMenu.SamplesCs
        visible: samples.checked && root.navigationView === root.demosNested
        enabled: root.modelNotEmpty(root.sampleModels.csModel)
    }

    SubButton {
        id: thirdParty
        objectName: "ThirdParty"
        text: qsTr("3rd Party")
        entry: NavigationMenu.SamplesThird
        visible: samples.checked
        enabled: root.modelNotEmpty(root.sampleModels.thirdpartyModel)
    }

    Rectangle {
        objectName: "SamplesGap"
        width: root.width
        height: 20
        visible: samples.checked
        color: Theme.Palette.platinum
    }

    TopButton {
        id: demos
        objectName: "Demos"
        text: qsTr("Demos")
        entry: NavigationMenu.Demos
        emitsActivated: true
        visible: root.navigationView === root.demosSeparated
        enabled: root.hasDefaultSdk
    }

    TopButton {
        id: tools
        objectName: "Tools"
        text: qsTr("Tools")
        entry: NavigationMenu.Tools
        visible: root.modelNotEmpty(root.toolsModel)
    }

    TopButton {
        id: knowledge
        objectName: "Knowledge"
        text: qsTr("Knowledge")
        entry: NavigationMenu.Knowledge
    }

    LinkButton {
        objectName: "Docs"
        text: qsTr("Docs")
        visible: knowledge.checked
        address: Shell.documentation
    }

    LinkButton {
        objectName: "OfflineDocs"
        text: qsTr("Offline Docs")
        visible: knowledge.checked
    }

    LinkButton {
        objectName: "Forum"
        text: qsTr("Forum")
        visible: knowledge.checked
        address: Shell.forum
    }

    LinkButton {
        objectName: "Discord"
        text: qsTr("Discord")
        visible: knowledge.checked
        address: Shell.chatInvitation
    }

    LinkButton {
        objectName: "PrivateSupport"
        text: qsTr("Private Support")
        visible: knowledge.checked
        address: Shell.supportPage
    }

    MenuButton {
        id: options
        objectName: "GlobalOptions"
        Accessible.name: "NavigationMenu.GlobalOptions"
        text: qsTr("Global Options")
        icon.source: "qrc:/icons/settings-icon.svg"
        checkable: false
        onClicked: root.openOptions()
        Keys.onReturnPressed: options.clicked()
        Keys.onEnterPressed: options.clicked()
        Keys.onUpPressed: root.moveFocus(options, -1)
        Keys.onDownPressed: root.moveFocus(options, 1)
    }

    function openOptions() {
        const component = Qt.createComponent("../options/Options.qml")
        const popup = component.createObject(Overlay.overlay, {})
        if (!popup) {
            console.warn(component.errorString())
            return
        }
        // Closing the window closes (and deletes) the popup as well: nothing left to destroy then.
        popup.closed.connect(function() {
            if (popup && typeof popup.destroy === "function")
                popup.destroy()
        })
        popup.open()
        popup.forceActiveFocus()
    }
}
