import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml.Models 2.15
import Qt.labs.settings 1.1
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.quillane 1.0 as Quil
import "../notify/Utils.js" as Notify
import "grid_delegates" as Grid
import "list_delegates" as List

// My Projects: the user's projects and running project operations as cards or rows, and the
// ways to create, add, run, configure and remove projects.
Item {
    id: root

    readonly property var defaultSdk: typeof Quil.Sdk !== "undefined" ? Quil.Sdk.defaultSdk : null
    readonly property var presenter: Quil.Project
    readonly property bool hasRows: Quil.ProjectModel.empty === false
    readonly property var shownView: listToggle.checked ? list : grid

    signal manageInstalledAddons()
    signal manageInstalledAssets()
    signal showTemplates()

    // Scrolls the shown view to the project.
    function showProject(project_id) {
        const row = Quil.ProjectModel.getIndex(String(project_id)).row
        if (row < 0)
            return
        const view = root.shownView
        view.currentIndex = row
        view.positionViewAtIndex(row, view === list ? ListView.Contain : GridView.Contain)
    }

    // A dialog of this folder, made for this page and gone once closed; opened unless told not.
    function openDialog(file, properties, openNow) {
        const component = Qt.createComponent(file)
        if (component.status !== Component.Ready) {
            console.log("Dialog error:", file, component.errorString())
            return null
        }
        const dialog = component.createObject(root, properties || {})
        if (dialog === null) {
            console.log("Failed to create the dialog", file)
            return null
        }
        dialog.modal = true
        dialog.focus = true
        dialog.closePolicy = Popup.CloseOnEscape | Popup.CloseOnPressOutside
        dialog.closed.connect(function() { dialog.destroy() })
        if (openNow !== false)
            dialog.open()
        return dialog
    }

    // The dialog's requests to manage packages go to the page's own signals.
    function passPackageRequests(dialog) {
        if (dialog.manageInstalledAddons)
            dialog.manageInstalledAddons.connect(root.manageInstalledAddons)
        if (dialog.manageInstalledAssets)
            dialog.manageInstalledAssets.connect(root.manageInstalledAssets)
    }

    function createProject() {
        const sdk = root.defaultSdk
        if (sdk && String(sdk.id).length > 0 && Quil.Template.areTemplatesSupported(String(sdk.id))) {
            root.showTemplates()
            return
        }
        const dialog = root.openDialog("CreateProjectDialog.qml")
        if (dialog === null)
            return
        root.passPackageRequests(dialog)
        if (dialog.showTemplates)
            dialog.showTemplates.connect(root.showTemplates)
    }

    function configureProject(projectId, selectLatest, upgradable) {
        const dialog = root.openDialog("ConfigureProjectDialog.qml", {
            "project": Quil.Project.getProject(projectId),
            "projectId": projectId,
            "projectPath": Quil.Project.getProjectPath(projectId),
            "selectLatest": selectLatest,
            "upgradable": upgradable
        }, false)
        if (dialog === null)
            return
        if (dialog.sdkModel && dialog.sdkModel.count === 0) {
            dialog.destroy()
            Quil.MessageNotifyService.showMessage(
                        2, qsTr("No suitable SDKs"),
                        qsTr("You have no suitable SDKs to upgrade project"))
            return
        }
        root.passPackageRequests(dialog)
        dialog.open()
    }

    // The options dialogs get the project's stored settings.
    function openOptions(kind, projectId, sdkVersion) {
        const project = Quil.Project.getProject(projectId)
        const binType = project.settings.binType
        if (kind === "run") {
            root.openDialog("RunProjectDialog.qml", {
                "projectId": projectId, "sdkVersion": sdkVersion, "binType": binType,
                "settings": project.runSettings })
        } else if (kind === "editor") {
            root.openDialog("RunEditorDialog.qml", {
                "projectId": projectId, "sdkVersion": sdkVersion, "binType": binType,
                "settings": project.editSettings })
        } else {
            // A project that stores none reads as the record's defaults: the default IDE, no
            // program, the folder placeholder.
            const stored = project.ideSettings
            const hasStored = !!stored && (Number(stored.tool) !== 0
                                           || String(stored.appName).length > 0
                                           || String(stored.args) !== "$(Folder)")
            root.openDialog("RunIdeDialog.qml", {
                "projectId": projectId, "sdkVersion": sdkVersion,
                "settings": hasStored ? stored : Quil.Project.defaultIdeSettings() })
        }
    }

    // A project that cannot run on this OS starts nothing: the presenter picks its cross-OS
    // dialog instead.
    function whenRunnable(row, action) {
        const projectId = String(row.id)
        if (row.canRun !== true) {
            Quil.Project.showCrossOsDialogIfNeeded(projectId)
            return
        }
        action(projectId, String(row.sdkVersion))
    }

    function gated(sdkVersion, action) {
        Notify.checkSdkVersionSupported(sdkVersion, root, action)
    }

    function connectProject(delegate) {
        delegate.runClicked.connect(function() {
            root.whenRunnable(delegate.row, function(id, version) {
                root.gated(version, function() { Quil.Project.runProject(id) })
            })
        })
        delegate.runCustomClicked.connect(function() {
            root.whenRunnable(delegate.row, function(id, version) {
                root.openOptions("run", id, version)
            })
        })
        delegate.editClicked.connect(function() {
            root.whenRunnable(delegate.row, function(id, version) {
                root.gated(version, function() { Quil.Project.runEditor(id) })
            })
        })
        delegate.editCustomClicked.connect(function() {
            root.whenRunnable(delegate.row, function(id, version) {
                root.openOptions("editor", id, version)
            })
        })
        delegate.runIdeClicked.connect(function() {
            root.whenRunnable(delegate.row, function(id, version) {
                root.gated(version, function() { Quil.Project.runIde(id) })
            })
        })
        delegate.runIdeCustomClicked.connect(function() {
            root.whenRunnable(delegate.row, function(id, version) {
                root.openOptions("ide", id, version)
            })
        })
        delegate.configureClicked.connect(function(selectLatestSdk, upgradableProject) {
            root.whenRunnable(delegate.row, function(id) {
                root.configureProject(id, selectLatestSdk, upgradableProject)
            })
        })
        delegate.openFolderClicked.connect(function() {
            Quil.Project.openProjectFolder(String(delegate.row.id))
        })
        delegate.removeClicked.connect(function() {
            root.openDialog("RemoveProjectDialog.qml", { "projectId": String(delegate.row.id),
                                                         "projectName": String(delegate.row.displayName || delegate.row.name),
                                                         "projectPath": String(delegate.row.path) })
        })
        delegate.renameRequested.connect(function(newName) {
            Quil.Project.renameProject(String(delegate.row.id), newName)
        })
        delegate.crossOsUpgradeClicked.connect(function() {
            Quil.Project.showCrossOsDialogIfNeeded(String(delegate.row.id))
        })
    }

    function connectTask(delegate) {
        delegate.cancelButtonClicked.connect(function() {
            Quil.Project.cancelProjectTask(String(delegate.row.id))
        })
    }

    objectName: "ProjectView"
    Accessible.name: "ProjectView"
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    Settings {
        id: viewSettings
        category: "ui/project"
        property alias listView: listToggle.checked
    }

    Connections {
        target: root.presenter
        function onForeignOsDetected(project_id, foreign_os) {
            root.openDialog("ForeignOsDetectedDialog.qml",
                            { "projectId": String(project_id), "foreignOs": foreign_os })
        }
        function onCrossOsNeedsUpgrade(project_id) {
            root.openDialog("CrossOsNeedsUpgradeDialog.qml", { "projectId": String(project_id) })
        }
        function onCrossOsOtherOsStale(project_id) {
            Quil.MessageNotifyService.showMessage(
                        1, qsTr("Other OS Needs Upgrade"),
                        qsTr("Files for this Operating System have been updated. Open the project on the other Operating System to synchronize and update its files."))
        }
    }

    Row {
        id: header
        objectName: "ProjectView.Header"
        anchors.top: parent.top
        anchors.topMargin: 24
        anchors.left: parent.left
        anchors.leftMargin: 64
        anchors.right: parent.right
        anchors.rightMargin: 64
        height: 64
        spacing: 16

        Ui.BigButton {
            objectName: "ProjectView.CreateButton"
            Accessible.name: "ProjectView.CreateButton"
            width: 160
            text: qsTr("CREATE NEW")
            icon.source: "qrc:/icons/new-project-icon.svg"
            enabled: !!root.presenter && !!root.presenter.sdkModel
                     && root.presenter.sdkModel.empty === false
            onClicked: root.createProject()
        }

        Ui.BigButton {
            objectName: "ProjectView.AddButton"
            Accessible.name: "ProjectView.AddButton"
            width: 160
            text: qsTr("ADD EXISTING")
            icon.source: "qrc:/icons/folder-icon.svg"
            onClicked: root.openDialog("ImportProjectPopup.qml")
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 64
        anchors.verticalCenter: header.verticalCenter
        spacing: 16

        ButtonGroup {
            id: modeGroup
            exclusive: true
        }

        Ui.ToggleButton {
            id: cardToggle
            objectName: "ProjectView.CardModeButton"
            Accessible.name: "ProjectView.CardModeButton"
            ButtonGroup.group: modeGroup
            width: 24
            height: 24
            source: "qrc:/icons/card-view-icon.svg"
            sourceSize: Qt.size(18, 18)
            checked: !listToggle.checked
        }

        Ui.ToggleButton {
            id: listToggle
            objectName: "ProjectView.ListModeButton"
            Accessible.name: "ProjectView.ListModeButton"
            ButtonGroup.group: modeGroup
            width: 24
            height: 24
            source: "qrc:/icons/list-view-icon.svg"
            sourceSize: Qt.size(18, 18)
        }
    }

    Item {
        id: content
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        GridView {
            id: grid
            objectName: "ProjectView.Grid"
            Accessible.name: "ProjectView.Grid"
            anchors.fill: parent
            visible: root.hasRows && !listToggle.checked
            // The wide gap on the side of the navigation menu; Qt does not mirror the margins.
            leftMargin: Ui.Layout.isRightToLeft ? 32 : 64
            topMargin: 24
            rightMargin: Ui.Layout.isRightToLeft ? 64 : 32
            cellWidth: 368
            cellHeight: 400
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: grid.visible ? Quil.ProjectModel : null
            highlightFollowsCurrentItem: false
            currentIndex: -1

            ScrollBar.vertical: ScrollBar {
                width: 8
                policy: grid.contentHeight + grid.topMargin > grid.height ? ScrollBar.AlwaysOn
                                                                          : ScrollBar.AlwaysOff
            }

            delegate: Ui.UGridCell {
                id: cell
                required property var model

                contentWidth: 336
                contentHeight: 368
                spacing: 32

                Loader {
                    sourceComponent: cell.model && cell.model.type === "task" ? taskCard
                                                                              : projectCard

                    Component {
                        id: projectCard
                        Grid.ProjectDelegate {
                            id: delegate
                            row: cell.model ? cell.model : ({})
                            Component.onCompleted: root.connectProject(delegate)
                        }
                    }

                    Component {
                        id: taskCard
                        Grid.TaskDelegate {
                            id: delegate
                            row: cell.model ? cell.model : ({})
                            Component.onCompleted: root.connectTask(delegate)
                        }
                    }
                }
            }
        }

        ListView {
            id: list
            objectName: "ProjectView.List"
            Accessible.name: "ProjectView.List"
            anchors.fill: parent
            visible: root.hasRows && listToggle.checked
            leftMargin: 64
            topMargin: 24
            rightMargin: 64
            bottomMargin: 24
            spacing: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: list.visible ? Quil.ProjectModel : null
            highlightFollowsCurrentItem: false
            currentIndex: -1

            ScrollBar.vertical: ScrollBar {
                width: 8
                policy: list.contentHeight + list.topMargin + list.bottomMargin > list.height
                        ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            delegate: Loader {
                id: rowLoader
                required property var model

                width: list.width - list.leftMargin - list.rightMargin
                height: 48
                sourceComponent: rowLoader.model && rowLoader.model.type === "task"
                                 ? taskRow : projectRow

                Quil.DelegateOrder {
                    delegate: rowLoader
                    row: rowLoader.DelegateModel.itemsIndex
                }

                Component {
                    id: projectRow
                    List.ProjectDelegate {
                        id: delegate
                        width: rowLoader.width
                        row: rowLoader.model ? rowLoader.model : ({})
                        Component.onCompleted: root.connectProject(delegate)
                    }
                }

                Component {
                    id: taskRow
                    List.TaskDelegate {
                        id: delegate
                        width: rowLoader.width
                        row: rowLoader.model ? rowLoader.model : ({})
                        Component.onCompleted: root.connectTask(delegate)
                    }
                }
            }
        }

        Flickable {
            id: emptyArea
            objectName: "ProjectView.EmptyArea"
            anchors.fill: parent
            visible: !root.hasRows
            contentHeight: emptyCard.height + 48
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ScrollBar.vertical: ScrollBar {
                width: 8
                policy: emptyArea.contentHeight > emptyArea.height ? ScrollBar.AlwaysOn
                                                                   : ScrollBar.AlwaysOff
            }

            EmptyCardView {
                id: emptyCard
                // Positions are not mirrored by Qt: the card keeps to the navigation menu's side.
                x: Ui.Layout.isRightToLeft ? emptyArea.width - width - 64 : 64
                y: 24
            }
        }
    }
}
