import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import ".." as Project
import "../Utils.js" as Utils

// A project as a card: its picture and state, its name and SDK, and the three ways to open it.
Project.BaseDelegate {
    id: root

    readonly property bool valid: root.row.valid === true
    readonly property bool foreignOs: root.row.foreignOs === true
    readonly property bool crossOsNeedsUpgrade: root.row.crossOsNeedsUpgrade === true

    objectName: "ProjectView." + root.row.name + ".Card"
    Accessible.name: "ProjectView." + root.row.name + ".Card"
    width: 336
    height: 368
    upgradable: root.row.isSamplesPackBased !== true && root.row.upgradeAvailable === true
                && root.row.unsupportedSdk !== true
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    onStartRenameRequested: name.startEdit()

    Item {
        id: thumbnailArea
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 144
        clip: true

        Image {
            objectName: "Card.Thumbnail"
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            // A picture announced again is read again.
            cache: false
            source: root.row.thumbnail !== undefined ? root.row.thumbnail : ""
        }

        Project.SamplesCaption {
            objectName: "Card.SamplesCaption"
            anchors.top: parent.top
            anchors.left: parent.left
            api: root.row.apiEnum !== undefined ? root.row.apiEnum : 0
            visible: root.row.isSamplesPackBased === true
        }

        Project.CrossOsBadge {
            objectName: "Card.CrossOsBadge"
            anchors.top: parent.top
            anchors.right: parent.right
            needsUpgrade: root.crossOsNeedsUpgrade
            foreignOs: root.foreignOs
            visible: root.row.crossOs === true || root.foreignOs
        }

        Rectangle {
            objectName: "Card.ProblemLayer"
            anchors.fill: parent
            visible: root.row.unsupportedSdk === true || !root.valid
            color: Qt.rgba(0xD4 / 255, 0x3E / 255, 0, 0.6)

            Row {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8

                Ui.ColorIcon {
                    width: 24
                    height: 24
                    source: "qrc:/icons/info-icon.svg"
                    color: "white"
                }

                Project.UnsupportedText {
                    objectName: "Card.UnsupportedText"
                    width: parent.width - 32
                    visible: root.row.unsupportedSdk === true
                    color: "white"
                }

                Text {
                    objectName: "Card.MissingFilesText"
                    width: parent.width - 32
                    visible: root.row.unsupportedSdk !== true
                    textFormat: Text.RichText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    font.family: "Roboto"
                    font.pixelSize: 12
                    color: "white"
                    text: qsTr("<b>Important project files are missing.</b><br>To restore them, select the appropriate SDK version in the <b>Configure Project</b> window.")
                }
            }
        }

        // One place for the three: the later one is drawn over the earlier.
        Ui.UHButton {
            objectName: "Card.UpgradeButton"
            Accessible.name: "Card.UpgradeButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8
            z: 1
            // Wider where the translation is longer: icon, gap and text between the paddings.
            width: Math.max(124, 24 + 8 + textImplicitWidth + leftPadding + rightPadding)
            height: 32
            type: Ui.UHButton.Yellow
            text: qsTr("Upgrade")
            icon.source: "qrc:/icons/upgrade-project-icon.svg"
            visible: root.upgradable && !root.foreignOs && !root.crossOsNeedsUpgrade
            onClicked: root.configureClicked(true, true)
        }

        Ui.UHButton {
            objectName: "Card.RepairButton"
            Accessible.name: "Card.RepairButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8
            z: 2
            // Wider where the translation is longer: icon, gap and text between the paddings.
            width: Math.max(124, 24 + 8 + textImplicitWidth + leftPadding + rightPadding)
            height: 32
            type: Ui.UHButton.Yellow
            text: qsTr("Repair")
            icon.source: "qrc:/icons/repair-project-icon.svg"
            visible: !root.valid
            onClicked: root.configureClicked(true, root.upgradable)
        }

        Ui.UHButton {
            objectName: "Card.CrossOsUpgradeButton"
            Accessible.name: "Card.CrossOsUpgradeButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8
            z: 3
            leftPadding: 10
            rightPadding: 10
            // Icon, gap and text between the paddings.
            width: Math.max(160, 24 + 8 + textImplicitWidth + leftPadding + rightPadding)
            height: 32
            type: Ui.UHButton.Yellow
            text: root.foreignOs ? qsTr("Make Cross-OS") : qsTr("Upgrade Cross-OS")
            icon.source: "qrc:/icons/upgrade-project-icon.svg"
            visible: root.valid && (root.foreignOs || root.crossOsNeedsUpgrade)
            onClicked: root.crossOsUpgradeClicked()
        }
    }

    Item {
        id: header
        anchors.top: thumbnailArea.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16
        height: 44

        Ui.EditableText {
            id: name
            objectName: "Card.Name"
            Accessible.name: "Card.Name"
            anchors.left: parent.left
            anchors.right: kebab.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            text: root.row.displayName !== undefined ? root.row.displayName : ""
            font: Qt.font({ family: "Roboto", pixelSize: 16, bold: true })
            onRenameRequested: function(newName) { root.renameRequested(newName) }
        }

        Ui.KebabButton {
            id: kebab
            objectName: "Card.ContextMenuButton"
            Accessible.name: "Card.ContextMenuButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            onClicked: root.openContextMenu()
        }
    }

    Column {
        anchors.top: header.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 2

        Repeater {
            model: [
                (root.row.sdkName || "") + " " + (root.row.sdkVersion || ""),
                root.row.api || "",
                Utils.precisionLine(root.row.precision)
            ]

            Text {
                objectName: "Card.Caption" + index
                width: parent.width
                text: modelData
                // Names and versions come from project files and manifests.
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                font.family: "Roboto"
                font.pixelSize: 12
                color: Theme.Palette.cardinalGray
            }
        }

        // Below the captions, clear of the picture, where the upgrade and repair offers sit.
        Text {
            objectName: "Card.SdkMissingText"
            width: parent.width
            visible: root.row.sdkMissing === true
            text: qsTr("SDK not installed")
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 12
            font.bold: true
            color: Theme.Palette.redDanger
        }
    }

    Row {
        id: footer
        objectName: "Card.Footer"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 81
        spacing: 1
        readonly property int cells: root.row.hasIde === true ? 3 : 2
        readonly property real cellWidth: (width - (cells - 1) * spacing) / cells

        Project.FooterCell {
            objectName: "Card.EditorButton"
            width: footer.cellWidth
            height: footer.height
            enabled: root.valid
            text: qsTr("Open Editor")
            iconSource: "qrc:/icons/open-editor-icon.svg"
            onClicked: root.editClicked()
            onKebabClicked: root.editCustomClicked()
        }

        Project.FooterCell {
            objectName: "Card.CodeButton"
            width: footer.cellWidth
            height: footer.height
            visible: root.row.hasIde === true
            enabled: root.valid
            text: qsTr("Open Code IDE")
            iconSource: "qrc:/icons/open-ide-icon.svg"
            onClicked: root.runIdeClicked()
            onKebabClicked: root.runIdeCustomClicked()
        }

        Project.FooterCell {
            objectName: "Card.RunButton"
            width: footer.cellWidth
            height: footer.height
            enabled: root.valid
            text: qsTr("Run")
            iconSource: "qrc:/icons/run-icon.svg"
            onClicked: root.runClicked()
            onKebabClicked: root.runCustomClicked()
        }
    }
}
