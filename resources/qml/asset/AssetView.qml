import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.quillane 1.0 as Quil
import "../addon" as Addon
import "../Shell.js" as Shell

// The assets for the default SDK: the installed ones, then the ones on offer, and the detail
// page of one.
Addon.CatalogueStack {
    id: root

    // The detail page of the asset the presenter knows by this id; nothing for an unknown one.
    function showAsset(assetId) {
        const record = Quil.Asset.findById(assetId)
        if (record === undefined || record === null || !record.id)
            return
        root.showDetail(record)
    }

    objectName: "AssetView"
    viewName: "AssetView"
    detailComponent: AssetDetailView {}
    initialItem: page

    Quil.VersionFilterModel {
        id: versionFilter
        sourceModel: Quil.Asset.packageModel
        // Without a default SDK the empty version lets nothing through.
        version: root.sdkVersion
    }

    component AssetGrid: GridView {
        id: grid
        objectName: "Quil::AssetView"
        Accessible.name: "Quil::AssetView"
        width: parent.width
        height: grid.count > 0 ? grid.contentHeight + grid.topMargin : 0
        leftMargin: 64
        rightMargin: 32
        topMargin: 16
        interactive: false
        cellWidth: 368
        cellHeight: 444
        visible: grid.count > 0

        delegate: Ui.UGridCell {
            contentWidth: 336
            contentHeight: 412
            spacing: 32

            AssetDelegate {
                modelData: model
                onInstallClicked: Quil.Asset.install(model.assetId)
                onUninstallClicked: Quil.Asset.uninstall(model.assetId)
                onOpenFolderClicked: Quil.Asset.openFolderById(model.assetId)
                onDetailsClicked: root.showDetail(model.asset)
            }
        }
    }

    component Heading: Text {
        leftPadding: 64
        rightPadding: 32
        topPadding: 32
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        font.family: "Roboto"
        font.pixelSize: 24
        font.bold: true
        color: Theme.Palette.quillaneBlack
    }

    Flickable {
        id: page
        objectName: "AssetView.Page"
        clip: true
        contentWidth: page.width
        contentHeight: content.height + 32
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {
            width: 8
            policy: page.contentHeight > page.height && !root.detailShown ? ScrollBar.AlwaysOn
                                                                          : ScrollBar.AlwaysOff
        }

        Column {
            id: content
            width: page.width

            Item {
                width: parent.width
                height: 48 + storeButton.height

                Ui.UHButton {
                    id: storeButton
                    objectName: "AssetView.AssetStoreButton"
                    Accessible.name: "AssetView.AssetStoreButton"
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: 64
                    width: 336
                    height: 64
                    fontSize: 20
                    text: qsTr("ASSET STORE")
                    icon.source: "qrc:/icons/asset-icon.svg"
                    onClicked: Shell.openWebAddress(Shell.assetStore)
                }
            }

            Heading {
                objectName: "AssetView.InstalledHeading"
                width: parent.width
                visible: installedGrid.visible
                text: qsTr("Installed")
            }

            AssetGrid {
                id: installedGrid
                model: Quil.AssetFilterModel {
                    sourceModel: versionFilter
                    installed: true
                }
            }

            Heading {
                objectName: "AssetView.AvailableHeading"
                width: parent.width
                visible: availableGrid.visible
                text: qsTr("Available")
            }

            AssetGrid {
                id: availableGrid
                model: Quil.AssetFilterModel {
                    sourceModel: versionFilter
                    installed: false
                }
            }

            Item {
                width: parent.width
                height: noAssets.height + 32
                visible: !installedGrid.visible && !availableGrid.visible

                NoAssetsCard {
                    id: noAssets
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: 64
                }
            }
        }
    }
}
