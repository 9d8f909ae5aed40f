import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.quillane 1.0 as Quil

// One section of the asset page: as tall as its cards (the page scrolls, not the grid), shown
// only while it has any.
GridView {
    id: grid

    signal detailsRequested(var record)

    objectName: "Quil::AssetView"
    Accessible.name: "Quil::AssetView"
    height: grid.count > 0 ? grid.contentHeight + grid.topMargin : 0
    // The wide gap on the side of the navigation menu; Qt does not mirror the margins.
    leftMargin: Ui.Layout.isRightToLeft ? 32 : 64
    rightMargin: Ui.Layout.isRightToLeft ? 64 : 32
    topMargin: 16
    interactive: false
    cellWidth: 368
    cellHeight: 444
    visible: grid.count > 0

    delegate: Ui.UGridCell {
        // The cards hold required properties, which turn the row's context properties off.
        required property var model

        contentWidth: 336
        contentHeight: 412
        spacing: 32

        AssetDelegate {
            modelData: model
            onInstallClicked: Quil.Asset.install(model.assetId)
            onUninstallClicked: Quil.Asset.uninstall(model.assetId)
            onOpenFolderClicked: Quil.Asset.openFolderById(model.assetId)
            onDetailsClicked: grid.detailsRequested(model.asset)
        }
    }
}
