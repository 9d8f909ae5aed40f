import QtQuick 2.15
import com.corvane.controls 1.0 as Ui

// What a project card and a project row share: their requests and the context menu.
Ui.Card {
    id: root

    // The row of the project list: its roles by name.
    property var row: ({})
    property bool upgradable: true
    property var _menu: null

    signal runClicked()
    signal runCustomClicked()
    signal editClicked()
    signal editCustomClicked()
    signal runIdeClicked()
    signal runIdeCustomClicked()
    signal openFolderClicked()
    signal configureClicked(bool selectLatestSdk, bool upgradableProject)
    signal removeClicked()
    signal crossOsUpgradeClicked()
    signal renameRequested(string newName)
    signal startRenameRequested()

    // Made when first asked for and gone once closed: most cards never show it.
    function openContextMenu() {
        if (root._menu === null) {
            root._menu = menuComponent.createObject(root)
            if (root._menu === null) {
                console.log("Failed to create the project menu")
                return
            }
        }
        // At the pointer.
        root._menu.popup()
    }

    Component {
        id: menuComponent

        Ui.UMenu {
            id: menu
            objectName: "Card.ContextMenu"

            onClosed: {
                root._menu = null
                menu.destroy()
            }

            Ui.UMenuItem {
                objectName: "Card.OpenFolderItem"
                Accessible.name: "Card.OpenFolderItem"
                text: qsTr("Open Folder")
                onTriggered: root.openFolderClicked()
            }

            Ui.UMenuItem {
                objectName: "Card.ConfigureItem"
                Accessible.name: "Card.ConfigureItem"
                text: qsTr("Configure")
                onTriggered: root.configureClicked(false, root.upgradable)
            }

            Ui.UMenuItem {
                objectName: "Card.RenameItem"
                Accessible.name: "Card.RenameItem"
                text: qsTr("Rename")
                onTriggered: root.startRenameRequested()
            }

            Ui.UMenuItem {
                objectName: "Card.DeleteItem"
                Accessible.name: "Card.DeleteItem"
                text: qsTr("Delete")
                onTriggered: root.removeClicked()
            }
        }
    }
}
