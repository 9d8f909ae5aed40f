import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil

// Picks the installed assets a project uses.
PackagePickerDialog {
    id: root

    property alias selectedAssets: chosen.assets

    signal accepted(var assets)
    signal manageInstalledAssetsClicked()

    viewName: "AssetDialog"
    dragKey: "text/quil.asset.id"
    recordRole: "asset"
    titleText: qsTr("Assets")
    hintText: qsTr("Drag available asset to the right list to add it.")
    manageText: qsTr("Manage installed assets")
    sourceModel: Quil.Project.assetModel
    chosenModel: chosen
    availableModel: Quil.PrAssetIdFilterModel {
        exclusions: chosen.assetsIds
        sourceModel: Quil.PrAssetDepsFilterModel {
            sdkVersion: root.sdkVersion
            sourceModel: root.sourceModel
        }
    }

    onAddClicked: root.accepted(chosen.assets)
    onManageClicked: root.manageInstalledAssetsClicked()

    Quil.PrAssetListModel {
        id: chosen
    }
}
