import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.quillane 1.0 as Quil

// Asks where a template version goes.
Ui.Popup {
    id: root

    readonly property alias path: pathSelector.text

    signal installClicked(string installationPath)

    function accept() {
        const path = pathSelector.text.trim()
        if (path.length === 0) {
            // Set again even when it was already set: the mark must show on every try.
            pathSelector.highlightAsError = false
            pathSelector.highlightAsError = true
            return
        }
        root.installClicked(path)
    }

    objectName: "TemplateInstallDialog"
    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    contentItem: Item {
        Accessible.name: root.objectName
        LayoutMirroring.enabled: Ui.Layout.isRightToLeft
        LayoutMirroring.childrenInherit: true
        implicitWidth: 568
        implicitHeight: column.implicitHeight + 24 + 32

        Column {
            id: column
            x: 32
            y: 24
            width: parent.width - 64
            spacing: 24

            Text {
                objectName: "TemplateInstallDialog.Title"
                width: parent.width - 40
                height: 28
                text: qsTr("Download Template")
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                font.family: "Roboto"
                font.pixelSize: 20
                font.bold: true
                color: Theme.Palette.quillaneBlack
            }

            Ui.PathSelector {
                id: pathSelector
                objectName: "TemplateInstallDialog.PathSelector"
                Accessible.name: "TemplateInstallDialog.PathSelector"
                width: parent.width
                selectDirectory: true
                fileDialogTitle: qsTr("Select installation folder")
                placeholderText: qsTr("Template Installation Path")
                text: Quil.Settings.getDefaultTemplateInstallationPath()
                onTextChanged: pathSelector.highlightAsError = false
            }

            Row {
                anchors.right: parent.right
                spacing: 16

                Ui.UHButton {
                    objectName: "TemplateInstallDialog.CancelButton"
                    Accessible.name: "TemplateInstallDialog.CancelButton"
                    width: 120
                    height: 40
                    type: Ui.UHButton.Grey
                    text: qsTr("CANCEL")
                    onClicked: root.close()
                }

                Ui.UHButton {
                    objectName: "TemplateInstallDialog.DownloadButton"
                    Accessible.name: "TemplateInstallDialog.DownloadButton"
                    width: 240
                    height: 40
                    text: qsTr("DOWNLOAD")
                    icon.source: "qrc:/icons/install-icon.svg"
                    onClicked: root.accept()
                }
            }
        }
    }
}
