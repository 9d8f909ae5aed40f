import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.js 1.0 as Js

// A demo card over one row of the demo model: picture, title, version and size, and the demo's
// actions. A click outside the buttons asks for its detail page.
Ui.Card {
    id: root

    required property var modelData
    readonly property var demo: root.modelData.demo
    readonly property string demoId: root.demo ? String(root.demo.id) : ""
    readonly property bool installed: root.modelData.isInstalled === true
    readonly property bool blocked: root.modelData.isBlocked === true
    // Run needs the project presenter; without it the button stays disabled.
    property bool runAvailable: false
    // Copying needs the project presenter as well.
    property bool copyAvailable: false

    signal installClicked()
    signal runClicked()
    signal openFolderClicked()
    signal uninstallClicked()
    signal copyAsProjectClicked()
    signal detailsClicked()

    objectName: "Main.Loader.MainView.Content.Loader.DemoView.Content.DemoDelegate.Card"
    Accessible.name: "DemoView." + root.demoId + ".Card"
    width: 336
    height: 412
    overlayType: area.pressed ? Ui.Card.OverlayActive
                              : area.containsMouse ? Ui.Card.OverlayHover : Ui.Card.OverlayNone
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.detailsClicked()
    }

    Image {
        id: picture
        objectName: "DemoImage"
        Accessible.name: "Card.DemoImage"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 252
        fillMode: Image.PreserveAspectCrop
        clip: true
        source: root.modelData.cardImage !== undefined ? root.modelData.cardImage : ""
    }

    Text {
        id: title
        objectName: "Name"
        anchors.top: picture.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 12
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        text: root.modelData.title !== undefined ? root.modelData.title : ""
        // Titles come from the service or a manifest: never read as markup.
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        font.family: "Roboto"
        font.pixelSize: 20
        font.bold: true
        color: Theme.Palette.quillaneBlack

        Ui.WholeTextTip {
            pointerOver: area.containsMouse
        }
    }

    Text {
        objectName: "Version"
        anchors.top: title.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.leftMargin: 16
        width: (root.width - 32) / 2
        text: root.demo ? String(root.demo.version) : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        font.family: "Roboto"
        font.pixelSize: 16
        color: Theme.Palette.cardinalGray
    }

    Text {
        objectName: "Size"
        anchors.top: title.bottom
        anchors.topMargin: 4
        anchors.right: parent.right
        anchors.rightMargin: 16
        width: (root.width - 32) / 2
        visible: !root.installed
        // Not isolated: the unit is in the user's language and reads after the number.
        text: Js.Str.bytesToString(root.modelData.uncompressedSize || 0)
        textFormat: Text.PlainText
        elide: Text.ElideLeft
        horizontalAlignment: Text.AlignRight
        font.family: "Roboto"
        font.pixelSize: 16
        color: Theme.Palette.cardinalGray
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        height: 1
        color: Theme.Palette.platinum
    }

    // Nothing can be done with the demo while a package task works on it.
    Item {
        id: footer
        objectName: "Buttons"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 88

        Loader {
            objectName: "Loader"
            anchors.centerIn: parent
            sourceComponent: root.installed ? installedButtons : installButton
        }
    }

    Component {
        id: installButton

        Ui.CardButton {
            objectName: "Install"
            Accessible.name: "Card.InstallButton"
            width: 88
            enabled: !root.blocked
            opacity: enabled ? 1 : 0.4
            text: qsTr("Install")
            icon.source: "qrc:/icons/install-icon.svg"
            onClicked: root.installClicked()
        }
    }

    Component {
        id: installedButtons

        Row {
            spacing: 0

            Ui.CardButton {
                objectName: "Run"
                Accessible.name: "Card.RunButton"
                width: 80
                enabled: !root.blocked && root.runAvailable
                opacity: enabled ? 1 : 0.4
                text: qsTr("Run")
                icon.source: "qrc:/icons/run-icon.svg"
                onClicked: root.runClicked()
            }
            Ui.CardButton {
                objectName: "OpenFolder"
                Accessible.name: "Card.OpenFolderButton"
                width: 80
                enabled: !root.blocked
                opacity: enabled ? 1 : 0.4
                text: qsTr("Open Folder")
                icon.source: "qrc:/icons/folder-icon.svg"
                onClicked: root.openFolderClicked()
            }
            Ui.CardButton {
                objectName: "Uninstall"
                Accessible.name: "Card.UninstallButton"
                width: 80
                enabled: !root.blocked
                opacity: enabled ? 1 : 0.4
                text: qsTr("Uninstall")
                icon.source: "qrc:/icons/uninstall-icon.svg"
                onClicked: root.uninstallClicked()
            }
            Ui.CardButton {
                objectName: "CopyAsProject"
                Accessible.name: "Card.CopyAsProjectButton"
                width: 80
                enabled: !root.blocked && root.copyAvailable
                opacity: enabled ? 1 : 0.4
                text: qsTr("Copy as Project")
                icon.source: "qrc:/icons/copy-icon.svg"
                onClicked: root.copyAsProjectClicked()
            }
        }
    }
}
