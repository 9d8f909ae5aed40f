import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.quillane 1.0 as Quil
import "../notify/Utils.js" as NotifyUtils
import "../Shell.js" as Shell

// The page of one samples pack of the default SDK: its actions and its categories of samples.
Item {
    id: root

    readonly property var presenter: Quil.SamplesPack
    readonly property var sdkPresenter: typeof Quil.Sdk !== "undefined" ? Quil.Sdk : null

    property string internalId
    property string resourceId
    property string version
    property string name
    property var categories: null
    property bool isInstalled: false
    property bool isAvailableForDownload: false
    // Only a web address: anything else counts as none and hides the button.
    property string githubUrl
    readonly property var defaultSdk: root.sdkPresenter ? root.sdkPresenter.defaultSdk : null
    // The open state of the categories by row: delegates come and go while the list scrolls.
    property var expandedRows: ({})

    signal viewLoadFailed()

    objectName: "SamplesPackView"
    Accessible.name: "SamplesPackView"
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    function updateData() {
        const p = root.presenter
        if (!p)
            return
        const id = root.internalId
        root.resourceId = String(p.getResourceId(id))
        root.version = String(p.getVersion(id))
        const categories = p.getCategories(id)
        if (categories !== root.categories)
            root.categories = categories
        root.name = String(p.getName(id))
        const address = String(p.getGithubUrl(id))
        root.githubUrl = Shell.isWebAddress(address) ? address : ""
        root.isInstalled = p.isInstalled(id)
        root.isAvailableForDownload = p.isAvailableForDownload(id)
    }

    // The same pack of the new default SDK, or back to the Samples page without one.
    function followDefaultSdk() {
        const sdkId = root.defaultSdk ? String(root.defaultSdk.id) : ""
        if (sdkId.length === 0 || root.name.length === 0 || !root.presenter)
            return
        const found = String(root.presenter.lookupSamplesPackInternalId(sdkId, root.name))
        if (found.length === 0)
            root.viewLoadFailed()
        else
            root.internalId = found
    }

    function openInstallDialog() {
        if (!root.presenter)
            return
        const dialog = installDialogComponent.createObject(root, {
            "sdkModel": root.presenter.getSdkModel(root.resourceId)
        })
        if (dialog === null) {
            console.log("Failed to create the samples install dialog")
            return
        }
        dialog.open()
    }

    function openReinstallDialog() {
        const sdk = root.defaultSdk
        const dialog = reinstallDialogComponent.createObject(root, {
            "sdkName": sdk ? "%1 (%2)".arg(sdk.name).arg(String(sdk.version)) : ""
        })
        if (dialog === null) {
            console.log("Failed to create the samples reinstall dialog")
            return
        }
        dialog.open()
    }

    function reinstall(installationPath, saveProject) {
        if (!root.presenter || !root.defaultSdk)
            return
        root.presenter.reinstall(root.internalId, String(root.defaultSdk.id), installationPath,
                                 saveProject)
    }

    onInternalIdChanged: {
        if (root.presenter)
            root.presenter.samplesPackOpened(root.internalId)
        root.updateData()
    }
    onCategoriesChanged: root.expandedRows = ({})
    onDefaultSdkChanged: root.followDefaultSdk()
    Component.onCompleted: root.updateData()

    Connections {
        target: root.presenter
        ignoreUnknownSignals: true
        function onDataChanged() {
            root.updateData()
        }
    }

    Component {
        id: installDialogComponent
        InstallDialog {
            id: installDialog
            onClosed: installDialog.destroy()
            onInstallClicked: function(sdkId, installationPath) {
                NotifyUtils.checkSdkSupported(sdkId, root, function() {
                    if (root.presenter)
                        root.presenter.install(root.resourceId, sdkId, installationPath)
                    installDialog.close()
                }, function() {
                    installDialog.close()
                })
            }
        }
    }

    Component {
        id: reinstallDialogComponent
        ReinstallDialog {
            id: reinstallDialog
            onClosed: reinstallDialog.destroy()
            onDeleteClicked: function(installationPath) { root.reinstall(installationPath, false) }
            onSaveClicked: function(installationPath) { root.reinstall(installationPath, true) }
        }
    }

    Row {
        id: header
        objectName: "Header"
        Accessible.name: "SamplesPackView.Header"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 64
        anchors.rightMargin: 64
        anchors.topMargin: 24
        height: 64
        spacing: 16

        Ui.BigButton {
            id: installButton
            objectName: "Install"
            Accessible.name: "SamplesPackView.Install"
            width: 284
            height: header.height
            visible: !root.isInstalled
            enabled: root.isAvailableForDownload
            text: qsTr("INSTALL SAMPLE PACK AS PROJECT")
            icon.source: "qrc:/icons/install-icon.svg"
            onClicked: root.openInstallDialog()
        }

        Ui.BigButton {
            id: projectButton
            objectName: "SamplesDemo"
            Accessible.name: "SamplesPackView.SamplesDemo"
            width: 160
            height: header.height
            visible: root.isInstalled
            text: qsTr("SAMPLES PROJECT")
            icon.source: "qrc:/icons/folder-icon.svg"
            onClicked: {
                if (root.presenter)
                    root.presenter.showProject(root.internalId)
            }
        }

        Ui.BigButton {
            id: reinstallButton
            objectName: "Reinstall"
            Accessible.name: "SamplesPackView.Reinstall"
            width: 160
            height: header.height
            visible: root.isInstalled
            enabled: root.isAvailableForDownload
            text: qsTr("REINSTALL")
            icon.source: "qrc:/icons/install-icon.svg"
            onClicked: root.openReinstallDialog()
        }

        Ui.BigButton {
            id: sourcesButton
            objectName: "ViewSources"
            Accessible.name: "SamplesPackView.ViewSources"
            width: 216
            height: header.height
            visible: root.githubUrl.length > 0
            text: qsTr("VIEW SOURCES ON GITHUB")
            icon.source: "qrc:/icons/github-icon.svg"
            onClicked: Shell.openWebAddress(root.githubUrl)
        }

        Item {
            objectName: "Search"
            height: header.height
            // From the buttons' widths, not from its own place: a mirrored row places it by its
            // width.
            width: Math.max(0, header.width - [installButton, projectButton, reinstallButton,
                                               sourcesButton].reduce(function(sum, button) {
                return sum + (button.visible ? button.width + header.spacing : 0)
            }, 0))
        }
    }

    ListView {
        id: list
        objectName: "Categories"
        Accessible.name: "SamplesPackView.Categories"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        // The list reaches the page's edge: its bar lies outside the categories' margin.
        anchors.leftMargin: 64
        anchors.topMargin: 26
        anchors.bottomMargin: 26
        spacing: 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // No current row: a list keeps its current row's delegate however far it scrolls.
        currentIndex: -1
        model: root.categories

        ScrollBar.vertical: ScrollBar {
            width: 8
            policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        delegate: Item {
            id: row
            required property var model
            required property int index
            width: list.width
            height: category.height

            Quil.DelegateOrder {
                delegate: row
                row: row.index
            }

            Category {
                id: category
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.rightMargin: 64
                categoryId: String(row.model.id)
                name: row.model.name
                thumbnail: row.model.thumbnail
                samples: row.model.samples
                installed: root.isInstalled
                checked: root.expandedRows[row.index] === true
                onCheckedChanged: root.expandedRows[row.index] = category.checked
                onOpenSourceClicked: function(category_id, sample_id) {
                    if (root.presenter)
                        root.presenter.openSource(root.internalId, category_id, sample_id)
                }
                onOpenContentClicked: function(path) {
                    if (root.presenter)
                        root.presenter.openContent(root.internalId, path)
                }
                onEditClicked: function(world, args) {
                    NotifyUtils.checkSdkVersionSupported(root.version, root, function() {
                        if (root.presenter)
                            root.presenter.edit(root.internalId, world, args)
                    })
                }
                onRunClicked: function(world, args) {
                    NotifyUtils.checkSdkVersionSupported(root.version, root, function() {
                        if (root.presenter)
                            root.presenter.run(root.internalId, world, args)
                    })
                }
            }
        }
    }
}
