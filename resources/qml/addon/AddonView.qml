import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.quillane 1.0 as Quil

// The add-ons for the default SDK as cards, and the detail page of one.
CatalogueStack {
    id: root

    objectName: "AddonView"
    viewName: "AddonView"
    detailComponent: AddonDetailView {}
    initialItem: grid

    Quil.VersionFilterModel {
        id: versionFilter
        sourceModel: Quil.Addon.packageModel
        // Without a default SDK the empty version lets nothing through.
        version: root.sdkVersion
    }

    Quil.AddonSortModel {
        id: sortModel
        sourceModel: versionFilter
    }

    GridView {
        id: grid
        objectName: "Quil::AddonView"
        Accessible.name: "Quil::AddonView"
        // The wide gap on the side of the navigation menu; Qt does not mirror the margins.
        leftMargin: Ui.Layout.isRightToLeft ? 32 : 64
        topMargin: 24
        rightMargin: Ui.Layout.isRightToLeft ? 64 : 32
        cellWidth: 368
        cellHeight: 444
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: sortModel

        ScrollBar.vertical: ScrollBar {
            width: 8
            policy: grid.contentHeight + grid.topMargin > grid.height && !root.detailShown
                    ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        delegate: Ui.UGridCell {
            // The cards hold required properties, which turn the row's context properties off.
            required property var model

            contentWidth: 336
            contentHeight: 412
            spacing: 32

            AddonDelegate {
                modelData: model
                onInstallClicked: Quil.Addon.install(model.addon.id)
                onUninstallClicked: Quil.Addon.uninstall(model.addon.id)
                onOpenFolderClicked: Quil.Addon.openFolderById(model.addonId)
                onDetailsClicked: root.showDetail(model.addon)
            }
        }
    }
}
