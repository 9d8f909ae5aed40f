import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.quillane 1.0 as Quil
import "Utils.js" as SdkUtils

// The SDK page: a card per installed SDK and per SDK being installed, newest first, and the
// ways to add one.
Item {
    id: root

    readonly property int cardWidth: 336
    readonly property int cardHeight: 368
    readonly property int cardSpacing: 32
    readonly property bool online: Quil.Session.state === Quil.SessionPresenter.AuthorizedOnline

    // Online, the add-SDK popup offers the catalogue (and the import); offline, only the import
    // is left.
    function showAddSdkPopup(sdk) {
        if (!root.online) {
            importDialog.open()
            return
        }
        SdkUtils.openAddSdkPopup(root, root.Overlay.overlay, sdk,
                                 Popup.CloseOnEscape | Popup.CloseOnPressOutside,
                                 function() { importDialog.open() })
    }

    // An SDK in use by a project operation stays; otherwise the dialog asks what goes with it.
    function uninstallSdk(row) {
        if (row.isBeingUsed === true) {
            Quil.Sdk.showSdkIsBeingUsedMessage()
            return
        }
        const sdkId = row.sdkId
        const dialog = uninstallDialogComponent.createObject(root, {
            "sdkTitle": SdkUtils.dialogTitle(row.name, row.version),
            "isUpgrade": false,
            "defaultRemoveComponents": Quil.Sdk.isLastSdkOfVersion(sdkId),
            "projectNames": Quil.Project.projectsUsingSdk(sdkId)
        })
        dialog.accepted.connect(function() {
            Quil.Sdk.uninstall(sdkId, SdkUtils.removedComponents(dialog))
        })
        dialog.open()
    }

    objectName: "SdkView"
    Accessible.name: "SdkView"
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    Component {
        id: uninstallDialogComponent
        UninstallDialog {}
    }

    Quil.FileDialogWrapper {
        id: importDialog
        title: qsTr("Select SDK folder")
        selectDirectory: true

        function open() {
            importDialog.directory = Quil.Settings.storagePath
            importDialog.openFileDialog()
        }

        onFileSelected: function(filepath) {
            Quil.Sdk["import"](filepath)
        }
    }

    Quil.PkSdkSortModel {
        id: sortModel
        sourceModel: Quil.Sdk.packageModel
        sortOrder: Qt.DescendingOrder
    }

    Ui.BigButton {
        id: addButton
        objectName: "SdkView.AddSdkButton"
        Accessible.name: "SdkView.AddSdkButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 32
        anchors.leftMargin: 32
        text: qsTr("ADD SDK")
        icon.source: "qrc:/icons/add-icon.svg"
        onClicked: root.showAddSdkPopup(null)
    }

    GridView {
        id: grid
        objectName: "SdkView.Grid"
        Accessible.name: "SdkView.Grid"
        anchors.top: addButton.bottom
        anchors.topMargin: 32
        anchors.left: parent.left
        anchors.leftMargin: 32
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: grid.count > 0
        clip: true
        cellWidth: root.cardWidth + root.cardSpacing
        cellHeight: root.cardHeight + root.cardSpacing
        boundsBehavior: Flickable.StopAtBounds
        model: sortModel

        ScrollBar.vertical: ScrollBar {
            width: 8
            policy: grid.contentHeight > grid.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        // The row's state picks the card: "Normal" for an installed SDK, "Install" for one
        // being installed.
        delegate: Ui.UGridCell {
            contentWidth: root.cardWidth
            contentHeight: root.cardHeight
            spacing: root.cardSpacing

            Loader {
                sourceComponent: model.state === "Install" ? installCard
                                 : model.state === "Normal" ? sdkCard : null

                Component {
                    id: sdkCard

                    SdkDelegate {
                        modelData: model
                        onUpgradeRequested: SdkUtils.upgradeSdk(
                            model.sdk, Quil.Sdk.findLatestSdkByEdition(model.editionId), root)
                        onUninstallRequested: root.uninstallSdk(model)
                        onOpenFolderRequested: Quil.Sdk.openFolder(model.sdkId)
                    }
                }

                Component {
                    id: installCard

                    InstallSdkDelegate {
                        modelData: model
                        onCancelButtonClicked: Quil.Sdk.cancelInstall(model.sdkId)
                    }
                }
            }
        }
    }

    ScrollView {
        id: emptyScroll
        objectName: "SdkView.EmptyScroll"
        Accessible.name: "SdkView.EmptyScroll"
        anchors.top: addButton.bottom
        anchors.topMargin: 32
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: grid.count === 0
        clip: true
        contentWidth: availableWidth
        contentHeight: empty.height + 32

        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        ScrollBar.vertical: ScrollBar {
            parent: emptyScroll
            x: Ui.Layout.isRightToLeft ? 0 : emptyScroll.width - width
            y: emptyScroll.topPadding
            width: 8
            height: emptyScroll.availableHeight
            policy: emptyScroll.contentHeight > emptyScroll.height ? ScrollBar.AlwaysOn
                                                                   : ScrollBar.AlwaysOff
        }

        EmptyDelegate {
            id: empty
            x: Ui.Layout.isRightToLeft ? emptyScroll.availableWidth - width - 32 : 32
            width: implicitWidth
            height: implicitHeight
        }
    }
}
