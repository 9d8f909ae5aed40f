import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.quillane 1.0 as Quil
import com.corvane.js 1.0 as Js

// One template: picture, title, supported SDK versions and APIs; the versions menu, the
// information popup and the dialogs it opens.
Ui.Card {
    id: root

    required property var modelData

    readonly property string name: root.modelData && root.modelData.name !== undefined
                                   ? String(root.modelData.name) : ""
    readonly property string title: root.modelData && root.modelData.title !== undefined
                                    ? String(root.modelData.title) : ""
    readonly property string thumbnail: root.modelData && root.modelData.thumbnail !== undefined
                                        ? String(root.modelData.thumbnail) : ""
    readonly property string api: root.modelData && root.modelData.api !== undefined
                                  ? String(root.modelData.api) : ""
    readonly property bool isDefault: !!root.modelData && root.modelData.isDefault === true
    property var versions: Quil.Template.getVersionList(root.name)

    // The popups open now, for tests and the road.
    property var versionsMenu: null
    property var infoPopup: null
    property var installDialog: null
    property var createDialog: null

    function openVersionsMenu() {
        if (root.versionsMenu)
            return root.versionsMenu
        root.versionsMenu = Js.PopupUtils.openAsPopup(versionsMenuComponent, root, kebab,
                                                      Overlay.overlay)
        return root.versionsMenu
    }

    function openInfoPopup() {
        if (root.infoPopup)
            return root.infoPopup
        root.infoPopup = infoPopupComponent.createObject(root, {
            "name": root.name,
            "title": root.title,
            "description": Quil.Template.getTemplateDescription(root.name),
            "isDefault": root.isDefault
        })
        if (root.infoPopup)
            root.infoPopup.open()
        return root.infoPopup
    }

    function openInstallDialog(id) {
        const templateId = String(id)
        if (root.installDialog)
            root.installDialog.close()
        const dialog = installDialogComponent.createObject(root)
        if (!dialog)
            return null
        dialog.installClicked.connect(function(path) {
            Quil.Settings.setDefaultTemplateInstallationPath(path)
            Quil.Template.install(templateId, path)
            dialog.close()
        })
        root.installDialog = dialog
        dialog.open()
        return dialog
    }

    function openCreateDialog() {
        if (root.createDialog)
            return root.createDialog
        root.createDialog = createDialogComponent.createObject(root, {
            "title": root.title,
            "name": root.name
        })
        if (root.createDialog)
            root.createDialog.open()
        return root.createDialog
    }

    objectName: "TemplateCard." + root.name
    Accessible.name: "TemplateCard." + root.name
    Accessible.role: Accessible.Button
    width: 336
    height: 412
    overlayType: cardArea.pressed ? Ui.Card.OverlayActive
                 : cardArea.containsMouse ? Ui.Card.OverlayHover : Ui.Card.OverlayNone
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true
    // Reached by Tab; Enter, Return and Space open the information popup as a click does.
    activeFocusOnTab: true
    Keys.onReturnPressed: root.openInfoPopup()
    Keys.onEnterPressed: root.openInfoPopup()
    Keys.onSpacePressed: root.openInfoPopup()

    Connections {
        target: Quil.Template
        function onSdkModelChanged(name) {
            if (name === root.name)
                root.versions = Quil.Template.getVersionList(root.name)
        }
    }

    MouseArea {
        id: cardArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.openInfoPopup()
    }

    Image {
        id: picture
        objectName: "TemplateCard.Thumbnail"
        anchors.top: parent.top
        anchors.left: parent.left
        width: 336
        height: 252
        fillMode: Image.PreserveAspectCrop
        clip: true
        asynchronous: true
        source: root.thumbnail
    }

    // A template without a picture (or whose picture does not load) shows a plain one.
    Rectangle {
        objectName: "TemplateCard.Placeholder"
        anchors.fill: picture
        visible: picture.status !== Image.Ready && picture.status !== Image.Loading
        color: Theme.Palette.platinum

        Ui.ColorIcon {
            anchors.centerIn: parent
            width: 96
            height: 96
            source: "qrc:/icons/new-project-icon.svg"
            sourceSize: Qt.size(96, 96)
            color: Theme.Palette.silverMetallic
        }
    }

    Item {
        id: titleRow
        anchors.top: picture.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 16
        // A long title takes a second line at the heading's size; the lines below move down.
        height: Math.max(24, titleText.implicitHeight)

        Ui.Subtitle1BoldText {
            id: titleText
            objectName: "TemplateCard.Title"
            anchors.left: parent.left
            anchors.right: kebab.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            // Letters stay readable: beyond two lines the title is elided (the information
            // popup shows it whole).
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }

        Ui.KebabButton {
            id: kebab
            objectName: "TemplateCard." + root.name + ".VersionsButton"
            Accessible.name: "TemplateCard." + root.name + ".VersionsButton"
            anchors.right: parent.right
            anchors.top: parent.top
            width: 24
            onClicked: root.openVersionsMenu()
        }
    }

    Ui.Body2Text {
        id: sdkLine
        objectName: "TemplateCard.SdkVersions"
        anchors.top: titleRow.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        // No SDK version of this template runs here: said so rather than left blank.
        text: qsTr("SDK version: %1").arg(root.versions && root.versions.length > 0
                                          ? Js.Str.isolateLtr(root.versions.join(", "))
                                          : qsTr("none for your platform"))
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
    }

    Ui.Body2Text {
        objectName: "TemplateCard.Api"
        anchors.top: sdkLine.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        text: root.api
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: createButton.top
        height: 1
        color: Theme.Palette.platinum
    }

    Ui.UHButton {
        id: createButton
        objectName: "TemplateCard." + root.name + ".CreateProjectButton"
        Accessible.name: "TemplateCard." + root.name + ".CreateProjectButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 48
        type: Ui.UHButton.White
        text: qsTr("Create project")
        icon.source: "qrc:/icons/new-project-icon.svg"
        onClicked: root.openCreateDialog()
    }

    Component {
        id: versionsMenuComponent

        TemplateVersionsMenu {
            id: menu
            // Kept here, see TemplateView.
            readonly property var versionModel: Quil.Template.getVersionModel(root.name)

            model: Quil.VersionSortModel {
                sourceModel: menu.versionModel
            }
            hasMore: Quil.Template.hasMoreVersions(root.name)
            isLoading: Quil.Template.isLoadingVersions(root.name)
            isDefault: root.isDefault
            onMoreClicked: Quil.Template.loadMoreVersions(root.name)
            onDownloadClicked: function(id) {
                menu.close()
                root.openInstallDialog(id)
            }
            onDeleteClicked: function(id) {
                menu.close()
                Quil.Template.uninstall(id)
            }
            onClosed: {
                root.versionsMenu = null
                menu.destroy()
            }

            TemplatePaginationConnections {
                name: root.name
                onHasMoreChanged: function(value) { menu.hasMore = value }
                onLoadingChanged: function(value, model) { menu.isLoading = value }
            }
        }
    }

    Component {
        id: infoPopupComponent

        TemplateInfoPopup {
            id: info
            onDownloadClicked: function(id) { root.openInstallDialog(id) }
            onUninstallClicked: function(id) { Quil.Template.uninstall(id) }
            onCreateProjectClicked: {
                const dialog = root.openCreateDialog()
                if (dialog)
                    dialog.created.connect(function() { info.close() })
            }
            onClosed: {
                root.infoPopup = null
                info.destroy()
            }
        }
    }

    Component {
        id: installDialogComponent

        TemplateInstallDialog {
            id: install
            onClosed: {
                if (root.installDialog === install)
                    root.installDialog = null
                install.destroy()
            }
        }
    }

    Component {
        id: createDialogComponent

        TemplateCreateProjectDialog {
            id: create
            onClosed: {
                root.createDialog = null
                create.destroy()
            }
        }
    }

    Ui.FocusRing { inset: true }
}
