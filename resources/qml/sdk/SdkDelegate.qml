import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.quillane 1.0 as Quil

// The card of an installed SDK: its picture, name and version, and what can be done with it.
Ui.Card {
    id: root

    required property var modelData
    // The id as text: the model hands a byte string, which compares as an object.
    readonly property string sdkId: String(root.modelData.sdkId)
    readonly property bool blocked: root.modelData.isBlocked === true

    signal upgradeRequested()
    signal uninstallRequested()
    signal openFolderRequested()

    objectName: "SdkDelegate"
    Accessible.name: "SdkDelegate"
    width: 336
    height: 368
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    SdkCardImage {
        id: image
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 144
        namePrefix: "SdkDelegate"
        source: root.modelData.cardImage
        color: root.modelData.cardColor
        busy: root.blocked
        value: root.modelData.currentProgress
        to: root.modelData.totalProgress
    }

    // The check mark is cut out of the marker: a white disc behind it shows it.
    Rectangle {
        anchors.centerIn: defaultMarker
        width: 18
        height: 18
        radius: 9
        visible: defaultMarker.visible
        color: "white"
    }

    Image {
        id: defaultMarker
        objectName: "SdkDelegate.DefaultMarker"
        Accessible.name: "SdkDelegate.DefaultMarker"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        width: 24
        height: 24
        sourceSize: Qt.size(24, 24)
        source: "qrc:/icons/default-icon.svg"
        visible: root.modelData.isDefaultSdk === true
    }

    Item {
        id: titleArea
        anchors.top: image.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        anchors.margins: 16

        Text {
            id: name
            objectName: "SdkDelegate.Name"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: kebab.left
            anchors.rightMargin: 8
            text: root.modelData.name
            // Names come from the service or a manifest: never read as markup.
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 20
            font.bold: true
            color: Theme.Palette.quillaneBlack

            Ui.WholeTextTip {
                pointerOver: cardHover.hovered
            }
        }

        Ui.KebabButton {
            id: kebab
            objectName: "SdkDelegate.KebabButton"
            Accessible.name: "SdkDelegate.KebabButton"
            anchors.top: parent.top
            anchors.right: parent.right
            // The menu is made at the first click: a popup with a list view of its own is more
            // than a new card should cost.
            property var menu: null

            onClicked: {
                if (!kebab.menu)
                    kebab.menu = menuComponent.createObject(kebab)
                kebab.menu.popup(kebab, 0, kebab.height)
            }

            Component {
                id: menuComponent

                Ui.UMenu {
                    Ui.UMenuItem {
                        objectName: "SdkDelegate.OpenFolderItem"
                        Accessible.name: "SdkDelegate.OpenFolderItem"
                        text: qsTr("Open Folder")
                        onTriggered: root.openFolderRequested()
                    }
                }
            }
        }

        Text {
            objectName: "SdkDelegate.Version"
            anchors.top: name.bottom
            anchors.topMargin: 4
            anchors.left: parent.left
            anchors.right: parent.right
            text: String(root.modelData.version)
            textFormat: Text.PlainText
            // The version is a byte string: its text decides whether there is one.
            visible: text.length > 0
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 16
            color: Theme.Palette.cardinalGray
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        height: 1
        color: Theme.Palette.platinum
    }

    // Nothing can be done with the SDK while a package task works on it.
    Row {
        id: footer
        objectName: "SdkDelegate.Footer"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        height: 88
        enabled: !root.blocked
        spacing: 24

        Ui.CardButton {
            objectName: "SdkDelegate.MakeDefaultButton"
            Accessible.name: "SdkDelegate.MakeDefaultButton"
            anchors.verticalCenter: parent.verticalCenter
            width: 88
            text: qsTr("Make Default")
            icon.source: "qrc:/icons/default-icon.svg"
            enabled: root.modelData.isVirtual !== true && root.modelData.isDefaultSdk !== true
            opacity: enabled ? 1 : 0.4
            onClicked: Quil.Sdk.setDefaultSdk(root.modelData.sdkId)
        }

        Ui.CardButton {
            objectName: "SdkDelegate.UpgradeButton"
            Accessible.name: "SdkDelegate.UpgradeButton"
            anchors.verticalCenter: parent.verticalCenter
            width: 88
            text: qsTr("Upgrade")
            icon.source: "qrc:/icons/upgrade-icon.svg"
            enabled: root.modelData.isUpgradable === true
            opacity: enabled ? 1 : 0.4
            onClicked: root.upgradeRequested()
        }

        Ui.CardButton {
            objectName: "SdkDelegate.UninstallButton"
            Accessible.name: "SdkDelegate.UninstallButton"
            anchors.verticalCenter: parent.verticalCenter
            width: 88
            text: qsTr("Uninstall")
            icon.source: "qrc:/icons/uninstall-icon.svg"
            opacity: enabled ? 1 : 0.4
            onClicked: root.uninstallRequested()
        }
    }

    // Where the pointer is, for the title's tip.
    HoverHandler {
        id: cardHover
    }
}
