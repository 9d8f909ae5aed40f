import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.js 1.0 as Js

// The card of an add-on or asset: its picture, title, version and size, and what can be done
// with it. A click outside the buttons asks for its detail page.
Ui.Card {
    id: root

    // Names the card's elements: "<viewName>.<Element>".
    property string viewName
    property url cardImage
    property string title
    property string version
    property real uncompressedSize: 0
    property bool installed: false
    property bool blocked: false

    signal installClicked()
    signal uninstallClicked()
    signal openFolderClicked()
    signal detailsClicked()

    objectName: root.viewName
    Accessible.name: root.viewName
    width: 336
    height: 412
    overlayType: area.pressed ? Ui.Card.OverlayActive
                              : area.containsMouse ? Ui.Card.OverlayHover : Ui.Card.OverlayNone
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    MouseArea {
        id: area
        objectName: root.viewName + ".Details"
        anchors.fill: parent
        hoverEnabled: true
        Accessible.name: root.viewName + ".Details"
        Accessible.role: Accessible.Button
        onClicked: root.detailsClicked()
    }

    Image {
        id: picture
        objectName: root.viewName + ".CardImage"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 252
        fillMode: Image.PreserveAspectCrop
        clip: true
        source: root.cardImage
    }

    Text {
        id: title
        objectName: root.viewName + ".Title"
        anchors.top: picture.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 12
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        text: root.title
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
        objectName: root.viewName + ".Version"
        anchors.top: title.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.leftMargin: 16
        width: (root.width - 32) / 2
        text: root.version
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        font.family: "Roboto"
        font.pixelSize: 16
        color: Theme.Palette.cardinalGray
    }

    Text {
        objectName: root.viewName + ".Size"
        anchors.top: title.bottom
        anchors.topMargin: 4
        anchors.right: parent.right
        anchors.rightMargin: 16
        width: (root.width - 32) / 2
        visible: !root.installed
        // Not isolated: the unit is in the user's language and reads after the number.
        text: Js.Str.bytesToString(root.uncompressedSize)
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

    // Nothing can be done with the package while a package task works on it.
    Item {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 80

        Row {
            anchors.centerIn: parent
            spacing: 24

            Ui.CardButton {
                objectName: root.viewName + ".InstallButton"
                Accessible.name: root.viewName + ".InstallButton"
                width: 88
                visible: !root.installed
                enabled: !root.blocked
                opacity: enabled ? 1 : 0.4
                text: qsTr("Install")
                icon.source: "qrc:/icons/install-icon.svg"
                onClicked: root.installClicked()
            }

            Ui.CardButton {
                objectName: root.viewName + ".OpenFolderButton"
                Accessible.name: root.viewName + ".OpenFolderButton"
                width: 88
                visible: root.installed
                enabled: !root.blocked
                opacity: enabled ? 1 : 0.4
                text: qsTr("Open Folder")
                icon.source: "qrc:/icons/folder-icon.svg"
                onClicked: root.openFolderClicked()
            }

            Ui.CardButton {
                objectName: root.viewName + ".UninstallButton"
                Accessible.name: root.viewName + ".UninstallButton"
                width: 88
                visible: root.installed
                enabled: !root.blocked
                opacity: enabled ? 1 : 0.4
                text: qsTr("Uninstall")
                icon.source: "qrc:/icons/uninstall-icon.svg"
                onClicked: root.uninstallClicked()
            }
        }
    }
}
