import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.quillane 1.0 as Quil
import "../Shell.js" as Shell

// A template's description and versions, with the actions on the chosen version.
Ui.Popup {
    id: root

    required property string name
    required property string title
    required property string description
    property bool isDefault: false

    // Kept here, see TemplateView.
    readonly property var versionModel: Quil.Template.getVersionModel(root.name)
    readonly property alias selectedId: table.selectedId
    property bool isInstalled: false

    readonly property real _overlayWidth: Overlay.overlay ? Overlay.overlay.width : 0
    readonly property real _overlayHeight: Overlay.overlay ? Overlay.overlay.height : 0

    signal downloadClicked(var id)
    signal uninstallClicked(var id)
    signal createProjectClicked()

    function updateInstalled() {
        root.isInstalled = table.hasSelection && Quil.Template.isTemplateInstalled(table.selectedId)
    }

    objectName: "TemplateInfoPopup"
    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(1400, Math.max(root._overlayWidth - 860, 1000))
    height: Math.min(1000, Math.max(root._overlayHeight - 300, 600))

    Component.onCompleted: root.updateInstalled()

    Connections {
        target: Quil.Template
        function onSdkModelChanged(name) { root.updateInstalled() }
    }

    contentItem: Item {
        Accessible.name: root.objectName
        LayoutMirroring.enabled: Ui.Layout.isRightToLeft
        LayoutMirroring.childrenInherit: true

        Ui.H6Text {
            id: heading
            objectName: "TemplateInfoPopup.Title"
            anchors.top: parent.top
            anchors.topMargin: 24
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 64
            anchors.rightMargin: 64
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }

        ScrollView {
            id: body
            objectName: "TemplateInfoPopup.Body"
            anchors.top: heading.bottom
            anchors.topMargin: 24
            anchors.bottom: buttons.top
            anchors.bottomMargin: 24
            anchors.left: parent.left
            anchors.right: parent.right
            contentWidth: availableWidth
            contentHeight: bodyColumn.implicitHeight
            clip: true

            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
            ScrollBar.vertical: ScrollBar {
                parent: body
                x: Ui.Layout.isRightToLeft ? 0 : body.width - width
                y: body.topPadding
                width: 8
                height: body.availableHeight
                policy: body.contentHeight > body.height ? ScrollBar.AlwaysOn
                                                         : ScrollBar.AlwaysOff
            }

            Column {
                id: bodyColumn
                x: 64
                width: body.availableWidth - 128
                spacing: 24

                Text {
                    objectName: "TemplateInfoPopup.Description"
                    width: parent.width
                    text: Quil.App.sanitizeRichText(root.description)
                    textFormat: Text.StyledText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    font.family: "Roboto"
                    font.pixelSize: 14
                    color: Theme.Palette.charcoal
                    onLinkActivated: function(link) { Shell.openWebAddress(link) }
                }

                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.Palette.platinum
                }

                TemplateInfoVersionsTable {
                    id: table
                    width: parent.width
                    model: Quil.TemplateVersionSortModel {
                        sourceModel: root.versionModel
                    }
                    hasMore: Quil.Template.hasMoreVersions(root.name)
                    isLoading: Quil.Template.isLoadingVersions(root.name)
                    onMoreClicked: Quil.Template.loadMoreVersions(root.name)
                    onSelectedIdChanged: root.updateInstalled()
                }
            }
        }

        TemplatePaginationConnections {
            name: root.name
            onHasMoreChanged: function(value) { table.hasMore = value }
            onLoadingChanged: function(value, model) { table.isLoading = value }
        }

        Row {
            id: buttons
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 32
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Ui.UHButton {
                objectName: "TemplateInfoPopup.InstallButton"
                Accessible.name: "TemplateInfoPopup.InstallButton"
                width: 164
                height: 40
                enabled: table.hasSelection && !(root.isDefault && root.isInstalled)
                text: root.isInstalled ? qsTr("UNINSTALL") : qsTr("DOWNLOAD")
                icon.source: root.isInstalled ? "qrc:/icons/uninstall-icon.svg"
                                              : "qrc:/icons/install-icon.svg"
                onClicked: {
                    if (root.isInstalled)
                        root.uninstallClicked(table.selectedId)
                    else
                        root.downloadClicked(table.selectedId)
                }
            }

            Ui.UHButton {
                objectName: "TemplateInfoPopup.CreateProjectButton"
                Accessible.name: "TemplateInfoPopup.CreateProjectButton"
                width: 208
                height: 40
                enabled: table.hasSelection
                text: qsTr("CREATE PROJECT")
                icon.source: "qrc:/icons/new-project-icon.svg"
                onClicked: root.createProjectClicked()
            }
        }
    }
}
