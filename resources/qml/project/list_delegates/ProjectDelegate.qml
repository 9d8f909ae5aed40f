import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import ".." as Project
import "../Utils.js" as Utils

// A project as a row: its state strip, name and SDK; the actions while hovered.
Project.BaseDelegate {
    id: root

    readonly property bool valid: root.row.valid === true
    readonly property bool foreignOs: root.row.foreignOs === true
    readonly property bool crossOsNeedsUpgrade: root.row.crossOsNeedsUpgrade === true
    readonly property bool unsupportedSdk: root.row.unsupportedSdk === true
    readonly property bool samples: root.row.isSamplesPackBased === true
    readonly property bool hasIde: root.row.hasIde === true
    readonly property bool crossOsActionable: root.valid && (root.foreignOs
                                                             || root.crossOsNeedsUpgrade)
    readonly property bool hovered: rowHover.hovered
    // The first of these that applies colours the strip.
    readonly property string stripState: root.unsupportedSdk ? "unsupported"
                                         : root.crossOsActionable ? "crossOs"
                                         : root.upgradable ? "upgradable"
                                         : root.samples ? "samples" : ""
    readonly property int spacing: 8
    // Below this the actions show their icons only.
    readonly property bool iconOnly: root.width - strip.width - 100 - 2 * root.spacing
                                     < 170 + 125 + 2 * root.spacing
                                       + (root.hasIde ? 170 + root.spacing : 0)

    objectName: "ProjectView." + root.row.name + ".Row"
    Accessible.name: root.objectName
    height: 48
    color: root.hovered ? "#DFEDD4" : "white"
    upgradable: !root.samples && root.row.upgradeAvailable === true && !root.unsupportedSdk
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    onStartRenameRequested: name.startEdit()

    HoverHandler {
        id: rowHover
    }

    Item {
        id: strip
        objectName: "Row.Strip"
        anchors.left: parent.left
        width: 28
        height: 48

        Rectangle {
            anchors.fill: parent
            visible: root.stripState === "unsupported"
            color: Theme.Palette.redDanger
            opacity: 0.8
        }

        Rectangle {
            anchors.fill: parent
            visible: root.stripState === "crossOs" || root.stripState === "upgradable"
            color: "#FFA841"
        }

        Project.SamplesGradient {
            anchors.fill: parent
            visible: root.stripState === "samples"
            outlined: true
        }

        Ui.ColorIcon {
            anchors.centerIn: parent
            width: 18
            height: 18
            visible: root.unsupportedSdk
            source: "qrc:/icons/info-icon_18.svg"
            color: "white"
        }

        Ui.ColorIcon {
            anchors.centerIn: parent
            width: 18
            height: 18
            visible: !root.unsupportedSdk && (root.upgradable || root.crossOsActionable)
            source: "qrc:/icons/upgrade-project-icon.svg"
            color: Theme.Palette.quillaneBlack
        }

        Ui.ColorIcon {
            anchors.centerIn: parent
            width: 16
            height: 16
            visible: root.stripState === "samples"
            source: "qrc:/icons/box-icon.svg"
            color: "white"
        }

        HoverHandler {
            id: stripHover
        }

        T.Popup {
            id: hint
            objectName: "Row.StripPopup"
            readonly property string kind: root.unsupportedSdk ? "unsupported"
                                           : root.crossOsActionable ? "crossOs"
                                           : root.upgradable ? "upgradable" : ""
            x: Ui.Layout.isRightToLeft ? strip.width / 2 - width : strip.width / 2
            y: strip.height / 2
            padding: 16
            width: hint.kind === "unsupported" ? 304 : hint.kind === "crossOs" ? 264
                                                     : Math.max(264, implicitContentWidth + 32)
            height: hint.kind === "unsupported" ? 104 : implicitContentHeight + 32
            closePolicy: T.Popup.NoAutoClose
            // Stays while the pointer is on the strip or on the popup itself.
            visible: hint.kind.length > 0 && (stripHover.hovered || hintHover.hovered)

            background: Rectangle {
                color: "white"
                border.color: Theme.Palette.silverSand

                // On the whole popup, its padding too: the popup opens at the middle of the
                // strip, under the pointer, and a pointer on its padding must keep it open.
                HoverHandler {
                    id: hintHover
                }
            }

            contentItem: Column {
                spacing: 12
                LayoutMirroring.enabled: Ui.Layout.isRightToLeft
                LayoutMirroring.childrenInherit: true

                Project.UnsupportedText {
                    objectName: "Row.UnsupportedText"
                    width: hint.availableWidth
                    visible: hint.kind === "unsupported"
                    color: Theme.Palette.redDanger
                }

                Text {
                    objectName: "Row.HintText"
                    width: hint.kind === "upgradable" ? Math.max(232, upgradeButton.width)
                                                      : hint.availableWidth
                    visible: hint.kind === "upgradable" || hint.kind === "crossOs"
                    text: hint.kind === "upgradable"
                          ? qsTr("The project can be upgraded. We recommend making a backup before upgrading the project, because the upgraded project cannot be reverted.")
                          : root.foreignOs
                            ? qsTr("This project was created on a different Operating System. Enable cross-OS support to build and run it here.")
                            : qsTr("This cross-OS project requires an upgrade for the current Operating System before it can run.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    font.family: "Roboto"
                    font.pixelSize: 12
                    color: Theme.Palette.quillaneBlack
                }

                Ui.UHButton {
                    id: upgradeButton
                    objectName: "Row.ConfigureAndUpgradeButton"
                    Accessible.name: "Row.ConfigureAndUpgradeButton"
                    visible: hint.kind === "upgradable"
                    leftPadding: 10
                    rightPadding: 10
                    width: Math.max(216, textImplicitWidth + leftPadding + rightPadding)
                    text: qsTr("CONFIGURE AND UPGRADE")
                    onClicked: root.configureClicked(true, true)
                }

                Ui.UHButton {
                    objectName: "Row.CrossOsUpgradeButton"
                    Accessible.name: "Row.CrossOsUpgradeButton"
                    visible: hint.kind === "crossOs"
                    width: 216
                    text: root.foreignOs ? qsTr("MAKE CROSS-OS") : qsTr("UPGRADE CROSS-OS")
                    onClicked: root.crossOsUpgradeClicked()
                }
            }
        }
    }

    Item {
        id: content
        anchors.left: strip.right
        anchors.leftMargin: 16
        anchors.right: kebab.left
        anchors.rightMargin: root.spacing
        height: parent.height

        Ui.EditableText {
            id: name
            objectName: "Row.Name"
            Accessible.name: "Row.Name"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: root.hovered ? Math.max(100, content.width - actions.width - root.spacing)
                                : Math.max(100, Math.min(implicitWidth, content.width * 0.3))
            height: 40
            text: root.row.displayName !== undefined ? root.row.displayName : ""
            font: Qt.font({ family: "Roboto", pixelSize: 12, bold: true })
            onRenameRequested: function(newName) { root.renameRequested(newName) }
        }

        Rectangle {
            id: badge
            objectName: "Row.Badge"
            anchors.left: name.right
            anchors.leftMargin: root.spacing
            anchors.verticalCenter: parent.verticalCenter
            visible: (root.row.crossOs === true || root.foreignOs) && !root.hovered
            height: 18
            width: badgeText.implicitWidth + 12
            radius: 2
            color: root.foreignOs || root.crossOsNeedsUpgrade ? "#FFA841"
                                                              : Theme.Palette.quillaneGreen

            Text {
                id: badgeText
                objectName: "Row.BadgeText"
                anchors.centerIn: parent
                text: root.foreignOs ? qsTr("FOREIGN OS")
                                     : root.crossOsNeedsUpgrade ? qsTr("UPDATE NEEDED")
                                                                : qsTr("CROSS-OS")
                textFormat: Text.PlainText
                font.family: "Roboto"
                font.pixelSize: 9
                font.bold: true
                color: "white"
            }
        }

        Text {
            id: sdkText
            objectName: "Row.Sdk"
            anchors.left: badge.visible ? badge.right : name.right
            anchors.leftMargin: 16
            anchors.right: apiText.left
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.hovered
            text: (root.row.sdkName || "") + " " + (root.row.sdkVersion || "")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 10
            color: Theme.Palette.cardinalGray
        }

        Text {
            id: apiText
            objectName: "Row.Api"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, content.width * 0.3)
            visible: !root.hovered
            text: (root.row.api || "") + "  "
                  + Utils.precisionToDisplayString(root.row.precision)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignRight
            font.family: "Roboto"
            font.pixelSize: 10
            color: Theme.Palette.cardinalGray
        }

        Row {
            id: actions
            objectName: "Row.Actions"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: root.spacing
            visible: root.hovered

            Project.ListButton {
                objectName: "Row.EditorButton"
                width: root.iconOnly ? 80 : 170
                text: qsTr("Open Editor")
                iconSource: "qrc:/icons/open-editor-icon.svg"
                iconOnly: root.iconOnly
                onClicked: root.editClicked()
                onKebabClicked: root.editCustomClicked()
            }

            Project.ListButton {
                objectName: "Row.CodeButton"
                width: root.iconOnly ? 80 : 170
                visible: root.hasIde
                text: qsTr("Open Code IDE")
                iconSource: "qrc:/icons/open-ide-icon.svg"
                iconOnly: root.iconOnly
                onClicked: root.runIdeClicked()
                onKebabClicked: root.runIdeCustomClicked()
            }

            Project.ListButton {
                objectName: "Row.RunButton"
                width: root.iconOnly ? 80 : 125
                text: qsTr("Run")
                iconSource: "qrc:/icons/run-icon.svg"
                iconOnly: root.iconOnly
                onClicked: root.runClicked()
                onKebabClicked: root.runCustomClicked()
            }
        }
    }

    Ui.KebabButton {
        id: kebab
        objectName: "Row.ContextMenuButton"
        Accessible.name: "Row.ContextMenuButton"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        onClicked: root.openContextMenu()
    }
}
