import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.js 1.0 as Js
import "navmenu" as NavMenu
import "project" as Project
import "quillane" as Quillane
import "queue" as Queue
import "sdk" as Sdk
import "social" as Social

Rectangle {
    id: root

    readonly property var sdkPresenter: typeof Quil.Sdk !== "undefined" ? Quil.Sdk : null
    readonly property var defaultSdk: root.sdkPresenter ? root.sdkPresenter.defaultSdk : null
    readonly property string defaultSdkId: root.defaultSdk && root.defaultSdk.id
                                           ? String(root.defaultSdk.id) : ""
    property string samplesPackId

    objectName: "MainView"
    color: Theme.Palette.quillaneBlack

    // The view of each menu entry, by its file; an entry whose view is not part of the program
    // yet shows nothing.
    property var entryViews: {
        const views = {}
        views[NavMenu.NavigationMenu.Projects] = "project/ProjectView.qml"
        views[NavMenu.NavigationMenu.Templates] = "template/TemplateView.qml"
        views[NavMenu.NavigationMenu.Sdks] = "sdk/SdkView.qml"
        views[NavMenu.NavigationMenu.Addons] = "addon/AddonView.qml"
        views[NavMenu.NavigationMenu.Assets] = "asset/AssetView.qml"
        views[NavMenu.NavigationMenu.AddOnsStore] = "asset/AddOnsStoreView.qml"
        views[NavMenu.NavigationMenu.Tools] = "tools/ToolsView.qml"
        views[NavMenu.NavigationMenu.Demos] = "demo/DemoView.qml"
        views[NavMenu.NavigationMenu.Knowledge] = "know/KnowledgeView.qml"
        views[NavMenu.NavigationMenu.SamplesCvn] = "sample/SampleCategoryView.qml"
        views[NavMenu.NavigationMenu.SamplesCpp] = "sample/SampleCategoryView.qml"
        views[NavMenu.NavigationMenu.SamplesCs] = "sample/SampleCategoryView.qml"
        views[NavMenu.NavigationMenu.SamplesThird] = "sample/SampleCategoryView.qml"
        views[NavMenu.NavigationMenu.SamplesPackView] = "samples_pack/SamplesPackView.qml"
        return views
    }
    // The samples hub while the demos are nested in the samples.
    readonly property bool demosNestedInSamples: !!root.sdkPresenter
                                                 && root.sdkPresenter.navigationView === 1

    // The category model each samples entry lists.
    function sampleModel(entry) {
        const samples = Quil.Sample
        switch (entry) {
        case NavMenu.NavigationMenu.SamplesCvn: return samples.cvnModel
        case NavMenu.NavigationMenu.SamplesCpp: return samples.cppModel
        case NavMenu.NavigationMenu.SamplesCs: return samples.csModel
        case NavMenu.NavigationMenu.SamplesThird: return samples.thirdpartyModel
        }
        return null
    }
    property var _components: ({})

    // Loaded once; a view that does not load says why and shows nothing.
    function entryComponent(entry) {
        const file = entry === NavMenu.NavigationMenu.Samples
                ? (root.demosNestedInSamples ? "sample/SampleView.qml"
                                             : "samples_pack/SamplesPackGridView.qml")
                : root.entryViews[entry]
        if (file === undefined)
            return null
        if (root._components[file] === undefined) {
            const component = Qt.createComponent(file)
            if (component.status !== Component.Ready) {
                console.warn("View error:", file, component.errorString())
                root._components[file] = null
            } else {
                root._components[file] = component
            }
        }
        return root._components[file]
    }

    function rebuildContent() {
        const component = root.entryComponent(menu.index)
        // The four samples entries share one view: the same view then lists the other model.
        const samples = root.sampleModel(menu.index)
        if (samples && contentView.item && contentView.sourceComponent === component)
            contentView.item.model = samples
        contentView.sourceComponent = component
    }

    // The page of one samples pack, from the menu or the grid.
    function openSamplesPack(internalId) {
        root.samplesPackId = internalId
        menu.index = NavMenu.NavigationMenu.SamplesPackView
        root.rebuildContent()
        const view = contentView.item
        if (view && menu.index === NavMenu.NavigationMenu.SamplesPackView)
            view.internalId = internalId
    }

    // Every menu activation brings a stacked view back to its first page.
    function popStackView() {
        const view = contentView.item
        if (view && typeof view.popStackView === "function")
            view.popStackView()
    }

    // The asset page with the detail page of the asset on it.
    function showAsset(assetId) {
        menu.activateElement(NavMenu.NavigationMenu.Assets)
        if (menu.index !== NavMenu.NavigationMenu.Assets)
            return
        if (!contentView.item)
            root.rebuildContent()
        const view = contentView.item
        if (view && typeof view.showAsset === "function")
            view.showAsset(assetId)
    }

    // The projects page, scrolled to the project.
    function showProject(projectId) {
        menu.activateElement(NavMenu.NavigationMenu.Projects)
        if (menu.index !== NavMenu.NavigationMenu.Projects)
            return
        if (!contentView.item)
            root.rebuildContent()
        const view = contentView.item
        if (view && typeof view.showProject === "function")
            view.showProject(projectId)
    }

    // The view of the SDK page, once that page is shown.
    function showAddSdkPopup(sdk) {
        menu.activateElement(NavMenu.NavigationMenu.Sdks)
        if (menu.index !== NavMenu.NavigationMenu.Sdks)
            return
        if (!contentView.item)
            root.rebuildContent()
        const view = contentView.item
        if (view && typeof view.showAddSdkPopup === "function")
            view.showAddSdkPopup(sdk)
    }

    onDemosNestedInSamplesChanged: {
        if (menu.index === NavMenu.NavigationMenu.Samples)
            root.rebuildContent()
    }

    onDefaultSdkIdChanged: {
        [Quil.Project, Quil.Sample, Quil.Asset].forEach(function(p) {
            if (typeof p.selectSdk === "function")
                p.selectSdk(root.defaultSdkId)
        })
        root.rebuildContent()
    }

    Sdk.NewSdkBanner {
        id: newSdkBanner
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }

    ScrollView {
        id: navigation
        objectName: "Navigation"
        anchors.left: parent.left
        anchors.top: newSdkBanner.bottom
        anchors.bottom: parent.bottom
        // The scroll bar gets a lane of its own beside the menu instead of covering its buttons.
        readonly property bool barShown: column.height > navigation.height
        width: menu.width + (navigation.barShown ? 8 : 0)
        clip: true
        contentWidth: navigation.width
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        ScrollBar.vertical: ScrollBar {
            parent: navigation
            x: navigation.mirrored ? 0 : navigation.width - width
            y: 0
            width: 8
            height: navigation.height
            policy: navigation.barShown ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            // The style's handle is dark: on the menu's dark ground it would not show that the
            // column goes on below.
            Material.theme: Material.Dark
        }
        Component.onCompleted: navigation.contentItem.boundsBehavior = Flickable.StopAtBounds

        Column {
            id: column
            // A mirrored scroll view puts its bar at the left: the menu moves past it.
            x: navigation.mirrored && navigation.barShown ? 8 : 0
            width: menu.width
            height: Math.max(navigation.height, menu.height + queueView.height + spacerMin
                                                + social.height + version.height + 40)
            readonly property int spacerMin: 16

            NavMenu.NavigationMenu {
                id: menu
                onIndexChanged: root.rebuildContent()
                onActivated: function(entry) {
                    root.rebuildContent()
                    root.popStackView()
                }
                onSamplesPackActivated: function(internalId) {
                    root.openSamplesPack(internalId)
                }
            }

            Queue.QueueView {
                id: queueView
                objectName: "QueueView"
                popupComponent: queuePopupComponent
            }

            Item {
                width: 1
                height: column.height - menu.height - queueView.height - social.height
                        - version.height - 40
            }

            Social.SocialView {
                id: social
                anchors.horizontalCenter: parent.horizontalCenter
                state: navigation.height - menu.height - queueView.height <= 350 ? "Small"
                                                                                  : "Normal"
            }

            Item {
                width: 1
                height: 16
            }

            Text {
                id: version
                objectName: "Version"
                width: menu.width
                horizontalAlignment: Text.AlignHCenter
                font.family: "Roboto"
                font.pixelSize: 12
                color: Theme.Palette.cardinalGray
                textFormat: Text.PlainText
                text: qsTr("Version %1").arg(Js.Str.isolateLtr(Quil.App.quillaneVersion))
                      + (Quil.App.buildNumber.length > 0
                         ? " " + qsTr("(build %1)").arg(Quil.App.buildNumber) : "")
                      + "\n" + qsTr("© Corvane. All rights reserved.")
                Accessible.name: version.text.replace("\n", " ")
            }

            Item {
                width: 1
                height: 24
            }
        }
    }

    Rectangle {
        id: contentArea
        objectName: "ContentArea"
        anchors.left: navigation.right
        anchors.right: parent.right
        anchors.top: newSdkBanner.bottom
        anchors.bottom: parent.bottom
        color: Theme.Palette.platinum
        clip: true

        Loader {
            id: contentView
            objectName: "ContentView"
            anchors.fill: parent
            onLoaded: {
                const samples = root.sampleModel(menu.index)
                if (samples)
                    contentView.item.model = samples
                if (menu.index === NavMenu.NavigationMenu.SamplesPackView)
                    contentView.item.internalId = root.samplesPackId
            }
        }

        // The samples hub's cards select their menu entry; the samples-pack grid's cards open
        // their pack.
        Connections {
            target: menu.index === NavMenu.NavigationMenu.Samples ? contentView.item : null
            ignoreUnknownSignals: true
            function onElementActivated(entry) {
                if (root.demosNestedInSamples)
                    menu.activateElement(entry)
                else
                    root.openSamplesPack(String(entry))
            }
            function onThirdPartyActivated() {
                menu.activateElement(NavMenu.NavigationMenu.SamplesThird)
            }
        }

        // A pack page whose pack is gone for the new default SDK goes back to the Samples page.
        Connections {
            target: menu.index === NavMenu.NavigationMenu.SamplesPackView ? contentView.item : null
            ignoreUnknownSignals: true
            function onViewLoadFailed() {
                menu.activateElement(NavMenu.NavigationMenu.Samples)
            }
        }

        ConnectionLostIcon {
            id: connectionLost
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 20
            visible: false
        }
    }

    // The entries of one list of the task queue, opened by the queue view beside itself.
    Component {
        id: queuePopupComponent
        Queue.QueuePopup {}
    }

    Connections {
        target: root.sdkPresenter
        function onShowAddSdkPopup(sdk) {
            root.showAddSdkPopup(sdk)
        }
    }

    // The demo and project pages' dialogs ask for the installed packages or the templates.
    Connections {
        target: contentView.item
        ignoreUnknownSignals: true
        function onManageInstalledAddons() {
            menu.activateElement(NavMenu.NavigationMenu.Addons)
        }
        function onManageInstalledAssets() {
            menu.activateElement(NavMenu.NavigationMenu.Assets)
        }
        function onShowTemplates() {
            menu.activateElement(NavMenu.NavigationMenu.Templates)
        }
    }

    Component {
        id: migrationProblemsComponent
        Project.MigrationProblemsDialog {}
    }

    Connections {
        target: Quil.Project
        ignoreUnknownSignals: true
        function onMigrationProblemsFound(failed, errors, omitted_error_count, logs, backup) {
            const dialog = migrationProblemsComponent.createObject(root, {
                "failed": failed, "errors": errors, "omittedErrorCount": omitted_error_count,
                "logs": logs, "backup": backup
            })
            if (dialog === null) {
                console.log("Failed to create the migration problems dialog")
                return
            }
            dialog.closed.connect(function() { dialog.destroy() })
            dialog.open()
        }
    }

    Connections {
        target: Quil.Navigation
        function onShowAsset(assetId) {
            root.showAsset(assetId)
        }
        function onShowProject(projectId) {
            root.showProject(projectId)
        }
    }

    // One dialog per offer of a newer release of the program.
    Component {
        id: updateDialogComponent
        Quillane.UpdateQuillaneDialog {}
    }

    Connections {
        target: Quil.Quillane
        // The views' own tests stand in for the update presenter without its signals.
        ignoreUnknownSignals: true
        function onShowUpdateDialog() {
            const dialog = updateDialogComponent.createObject(root)
            if (dialog === null) {
                console.log("Failed to create the update dialog")
                return
            }
            dialog.open()
        }
    }

    Connections {
        target: Quil.Rest
        function onRequestFinished(success) {
            if (Quil.Session.state === Quil.SessionPresenter.AuthorizedOnline)
                connectionLost.visible = !success
        }
    }

    Connections {
        target: Quil.Session
        function onStateChanged() {
            connectionLost.visible = false
        }
    }
}
