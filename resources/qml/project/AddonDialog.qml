import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil

// Picks the installed add-ons a project uses.
PackagePickerDialog {
    id: root

    property alias selectedAddons: chosen.addons

    signal accepted(var addons)
    signal manageInstalledAddonsClicked()

    viewName: "AddonDialog"
    dragKey: "text/quil.addon.id"
    recordRole: "addon"
    titleText: qsTr("Add-Ons")
    hintText: qsTr("Drag available add-on to the right list to add it.")
    manageText: qsTr("Manage installed add-ons")
    sourceModel: Quil.Project.addonModel
    chosenModel: chosen
    availableModel: Quil.PrAddonIdFilterModel {
        exclusions: chosen.addonsIds
        sourceModel: Quil.PrAddonDepsFilterModel {
            sdkVersion: root.sdkVersion
            sourceModel: root.sourceModel
        }
    }

    onAddClicked: root.accepted(chosen.addons)
    onManageClicked: root.manageInstalledAddonsClicked()

    Quil.PrAddonListModel {
        id: chosen
    }
}
