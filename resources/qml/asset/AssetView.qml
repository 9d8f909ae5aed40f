import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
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

        // A lane of 8 is kept free for the scroll bar, on the left in mirrored layouts.
        Column {
            id: content
            x: Ui.Layout.isRightToLeft ? 8 : 0
            width: page.width - 8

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

            AssetHeading {
                objectName: "AssetView.InstalledHeading"
                width: parent.width
                visible: installedGrid.visible
                text: qsTr("Installed")
            }

            AssetGrid {
                id: installedGrid
                width: parent.width
                onDetailsRequested: function(record) { root.showDetail(record) }
                model: Quil.AssetFilterModel {
                    sourceModel: versionFilter
                    installed: true
                }
            }

            AssetHeading {
                objectName: "AssetView.AvailableHeading"
                width: parent.width
                visible: availableGrid.visible
                text: qsTr("Available")
            }

            AssetGrid {
                id: availableGrid
                width: parent.width
                onDetailsRequested: function(record) { root.showDetail(record) }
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
