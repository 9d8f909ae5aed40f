import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.js 1.0 as Js

// The versions of one template with their download and delete actions, loaded page by page.
Popup {
    id: root

    required property var model
    required property bool hasMore
    required property bool isLoading
    required property bool isDefault

    // Every version column as wide as the widest version.
    property real versionWidth: 0
    property real rowWidth: 0

    signal moreClicked()
    signal downloadClicked(var id)
    signal deleteClicked(var id)

    objectName: "TemplateVersionsMenu"
    modal: true
    focus: true
    padding: 0
    topPadding: 8
    bottomPadding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.max(250, root.rowWidth + root.leftPadding + root.rightPadding + root.leftInset
                         + root.rightInset)

    Overlay.modal: Item {}

    // White and lifted: a soft shadow as deep as the kit's elevation 8.
    background: Rectangle {
        color: "white"
        layer.enabled: true
        layer.effect: DropShadow {
            verticalOffset: 4
            radius: 12
            samples: 25
            color: "#40000000"
        }
    }

    contentItem: Column {
        Accessible.name: "TemplateVersionsMenu"
        LayoutMirroring.enabled: Ui.Layout.isRightToLeft
        LayoutMirroring.childrenInherit: true

        Ui.Subtitle1BoldText {
            objectName: "TemplateVersionsMenu.Title"
            x: Ui.Layout.isRightToLeft ? parent.width - width - 40 : 40
            width: parent.width - 40 - 16
            height: 32
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: qsTr("Version manager")
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.Palette.platinum
        }

        ListView {
            id: list
            objectName: "TemplateVersionsMenu.List"
            Accessible.name: "TemplateVersionsMenu.List"
            width: parent.width
            height: Math.min(200, list.contentHeight)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.model

            ScrollBar.vertical: ScrollBar {
                width: 8
                policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn
                                                         : ScrollBar.AlwaysOff
            }

            delegate: Item {
                id: row

                required property var model
                required property int index
                readonly property var versionId: row.model.id
                readonly property bool installed: row.model.isInstalled === true
                readonly property bool inUse: row.model.isBeingUsed === true

                objectName: "TemplateVersionsMenu.Row." + row.model.version
                width: list.width
                height: 32

                Row {
                    id: rowContent
                    x: 16
                    height: parent.height
                    spacing: 12
                    onImplicitWidthChanged: root.rowWidth = Math.max(root.rowWidth,
                                                                     implicitWidth + 32)

                    Item {
                        width: 16
                        height: parent.height

                        Ui.ColorIcon {
                            objectName: "TemplateVersionsMenu.InstalledIcon"
                            anchors.centerIn: parent
                            width: 16
                            height: 12
                            visible: row.installed
                            source: "qrc:/icons/checked-icon.svg"
                            sourceSize: Qt.size(16, 12)
                            color: Theme.Palette.japaneseGreen
                        }
                    }

                    Ui.Body2Text {
                        id: versionText
                        objectName: "TemplateVersionsMenu.Version"
                        anchors.verticalCenter: parent.verticalCenter
                        width: root.versionWidth
                        text: row.model.version !== undefined ? String(row.model.version) : ""
                        textFormat: Text.PlainText
                        Component.onCompleted: root.versionWidth = Math.max(root.versionWidth,
                                                                            implicitWidth)
                        onImplicitWidthChanged: root.versionWidth = Math.max(root.versionWidth,
                                                                             implicitWidth)
                    }

                    Ui.Body2Text {
                        objectName: "TemplateVersionsMenu.Size"
                        anchors.verticalCenter: parent.verticalCenter
                        text: Js.Str.bytesToString(Number(row.model.size))
                        textFormat: Text.PlainText
                        color: row.installed ? Theme.Palette.silverMetallic
                                             : Theme.Palette.quillaneBlack
                    }

                    AbstractButton {
                        id: action
                        objectName: "TemplateVersionsMenu." + (row.installed ? "Delete." : "Download.")
                                    + row.model.version
                        Accessible.name: action.objectName
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !(row.installed && root.isDefault)
                        enabled: !(row.installed && row.inUse)
                        opacity: row.installed && row.inUse ? 0.4 : 1
                        hoverEnabled: true
                        text: row.installed ? qsTr("Delete") : qsTr("Download")
                        onClicked: {
                            if (row.installed)
                                root.deleteClicked(row.versionId)
                            else
                                root.downloadClicked(row.versionId)
                        }

                        contentItem: Row {
                            spacing: 4

                            Ui.ColorIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 16
                                height: 16
                                sourceSize: Qt.size(16, 16)
                                source: row.installed ? "qrc:/icons/uninstall-icon.svg"
                                                      : "qrc:/icons/install-icon.svg"
                                color: row.installed ? Theme.Palette.redDanger
                                                     : Theme.Palette.japaneseGreen
                            }

                            Ui.Body2Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: action.text
                                color: row.installed ? Theme.Palette.redDanger
                                       : action.hovered ? Theme.Palette.quillaneGreen
                                       : Theme.Palette.japaneseGreen
                            }
                        }

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                        Ui.FocusRing {}
                    }
                }
            }

            footer: Column {
                width: list.width

                Item {
                    width: parent.width
                    height: 32
                    visible: root.hasMore || root.isLoading

                    Ui.TextButton {
                        objectName: "TemplateVersionsMenu.MoreButton"
                        Accessible.name: "TemplateVersionsMenu.MoreButton"
                        anchors.centerIn: parent
                        visible: root.hasMore && !root.isLoading
                        text: qsTr("More...")
                        onClicked: root.moreClicked()
                    }

                    Ui.CircularSpinner {
                        objectName: "TemplateVersionsMenu.Spinner"
                        anchors.centerIn: parent
                        visible: root.isLoading
                        size: 24
                        lineWidth: 3
                    }
                }

                Item {
                    width: parent.width
                    height: 16
                }
            }
        }
    }
}
