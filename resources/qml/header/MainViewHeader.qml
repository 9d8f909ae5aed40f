import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.theme 1.0 as Theme
import "../notify" as Notify
import "../sdk/Utils.js" as SdkUtils

Item {
    id: root

    required property var notificationsModel

    readonly property var sdkPresenter: typeof Quil.Sdk !== "undefined" ? Quil.Sdk : null
    readonly property var defaultSdk: root.sdkPresenter ? root.sdkPresenter.defaultSdk : null
    // Ids are byte strings, which QML never finds equal (===) to a text and which are truthy
    // even when empty: the header compares and tests their text.
    readonly property string defaultSdkId: root.defaultSdk && root.defaultSdk.id !== undefined
                                           && root.defaultSdk.id !== null
                                           ? String(root.defaultSdk.id) : ""
    readonly property bool online: Quil.Session.state === Quil.SessionPresenter.AuthorizedOnline
    readonly property var user: Quil.Session.user

    objectName: "MainViewHeader"

    function sdkName() {
        if (root.defaultSdkId.length === 0)
            return qsTr("No SDKs. Add")
        return root.sdkPresenter.toShortName(root.defaultSdk.name) + " " + root.defaultSdk.version
    }

    function openSdkChoice() {
        if (sdkCount.rowCount() > 0) {
            // Below the SDK name, from its leading edge (the right one in right-to-left
            // layouts), kept inside the header.
            const name = sdkButton.nameItem
            const at = name.mapToItem(root, 0, 0)
            const x = sdkButton.mirrored ? at.x + name.width - sdkPopup.width : at.x
            sdkPopup.x = Math.max(0, Math.min(x, root.width - sdkPopup.width))
            sdkPopup.open()
            return
        }
        if (!root.sdkPresenter)
            return
        if (root.online)
            root.openAddSdkPopup()
        else
            importDialog.open()
    }

    function openAddSdkPopup() {
        SdkUtils.openAddSdkPopup(Overlay.overlay, Overlay.overlay, null, Popup.CloseOnEscape,
                                 function() { importDialog.open() })
    }

    // The SDKs the header offers: the list model without editor-only SDKs decides between the
    // list and the add-SDK flow; the list itself shows the installed ones, sorted, by short name.
    Quil.SdkVirtualFilterModel {
        id: sdkCount
        sourceModel: root.sdkPresenter ? root.sdkPresenter.packageModel : null
    }

    Quil.SdkInstalledFilterModel {
        id: installedSdks
        sourceModel: sdkCount
    }

    Quil.PkSdkSortModel {
        id: sortedSdks
        sourceModel: installedSdks
    }

    Quil.SdkShortNameIdentityModel {
        id: listedSdks
        sourceModel: sortedSdks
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
            if (root.sdkPresenter)
                root.sdkPresenter["import"](filepath)
        }
    }

    Row {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 48
        spacing: 0

        SdkInfoItem {
            id: sdkButton
            anchors.verticalCenter: parent.verticalCenter
            sdkName: root.sdkName()
            onClicked: root.openSdkChoice()
        }

        Item {
            height: 1
            width: Math.max(8, row.width - sdkButton.width - notifications.width - userButton.width)
        }

        Row {
            id: notifications
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Repeater {
                model: root.notificationsModel
                delegate: Notify.HeaderNotification {
                    height: 80
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            if (notificationId >= 0)
                                Quil.HeaderNotifyService.invokeAction(notificationId)
                        }
                    }
                }
            }
        }

        UserInfoButton {
            id: userButton
            anchors.verticalCenter: parent.verticalCenter
            text: root.online && root.user ? root.user.firstName + " " + root.user.lastName
                                           : qsTr("Sign In")
            icon.source: root.online && root.user ? root.user.avatarUrl
                                                  : "qrc:/icons/default-avatar-icon.png"
            showChevron: root.online
            onClicked: {
                if (!root.online) {
                    Quil.Session.logout()
                    return
                }
                const component = Qt.createComponent("UserMenu.qml")
                const point = userButton.mapToItem(Overlay.overlay, 0, userButton.height)
                const menu = component.createObject(Overlay.overlay, {
                    "user": root.user, "modal": true,
                    "closePolicy": Popup.CloseOnEscape | Popup.CloseOnPressOutside
                })
                // Hangs from the button's trailing side, mirrored with the layout.
                menu.x = userButton.mirrored ? point.x + 24
                                             : point.x - 24 - (menu.width - userButton.width)
                menu.y = point.y + 16
                menu.closed.connect(function() { menu.destroy() })
                menu.open()
            }
        }
    }

    Popup {
        id: sdkPopup
        objectName: "SdkPopup"
        y: (sdkButton.height + root.height) / 2
        width: 320
        height: Math.min(list.contentHeight, (root.Window.window ? root.Window.window.height
                                                                  : 800) * 3 / 4)
        padding: 0
        modal: false
        // The list takes the keyboard: arrows walk it, Escape closes it.
        focus: true

        SdkList {
            id: list
            anchors.fill: parent
            model: listedSdks
            defaultSdkId: root.defaultSdkId
            onSelected: function(sdkId) {
                root.sdkPresenter.setDefaultSdk(sdkId)
                sdkPopup.close()
            }
        }
    }
}
