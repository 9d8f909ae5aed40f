import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.js 1.0 as Js
import "../notify/Utils.js" as NotifyUtils
import "../Shell.js" as Shell

// Picks an edition and a version of the SDK catalogue, the samples packs to go with it and the
// folders, and starts the install.
Ui.Popup {
    id: root

    // An SDK record to preselect, or nothing.
    property var initialSdk: null

    signal importClicked()

    readonly property var samplesPackPresenter: Quil.SamplesPack
    readonly property var projectPresenter: Quil.Project

    // The edition id the version box lists; set after the version shown was remembered, so that
    // the new list keeps that version when it offers it.
    property var editionId: undefined
    property string rememberedVersion: ""
    readonly property bool editorEdition: /^[a-zA-Z-_]+_editor$/.test(String(root.editionId))
    readonly property bool hasSelectedSdk: versionBox.count > 0 && versionBox.currentIndex >= 0
                                           && versionBox.currentValue !== undefined
                                           && String(versionBox.currentValue).length > 0
    readonly property bool packsOffered: packs.count > 0
    property real downloadSize: 0
    property real installedSize: 0

    readonly property real windowHeight: parent ? parent.height : 800

    function selectedPacks() {
        const result = []
        for (let i = 0; i < packs.count; ++i) {
            const box = packs.itemAt(i)
            if (box && box.checked)
                result.push(box)
        }
        return result
    }

    function updateSizes() {
        let download = 0
        let installed = 0
        if (root.hasSelectedSdk) {
            download = Quil.Sdk.getDownloadSizeOfUninstalledSdk(versionBox.currentValue)
            installed = Quil.Sdk.getDiskSizeOfUninstalledSdk(versionBox.currentValue)
        }
        const ticked = root.selectedPacks()
        for (let i = 0; i < ticked.length; ++i) {
            download += Number(ticked[i].sizeToDownload)
            installed += Number(ticked[i].sizeOnDisk)
        }
        root.downloadSize = download
        root.installedSize = installed
    }

    function selectEdition() {
        // The version shown before the edition changes stays chosen when the new edition has it.
        root.rememberedVersion = versionBox.currentText
        root.editionId = editionBox.currentIndex >= 0 ? editionBox.valueAt(editionBox.currentIndex)
                                                      : undefined
    }

    // Opens the folder dialog at the field's folder; a chosen folder replaces the field's text.
    function chooseFolder(field) {
        folderDialog.field = field
        folderDialog.directory = field.text
        folderDialog.openFileDialog()
    }

    function install() {
        const sdkFolder = sdkFolderField.text.trim()
        const samplesFolder = samplesFolderField.text.trim()
        sdkFolderField.text = sdkFolder
        samplesFolderField.text = samplesFolder
        const ticked = root.selectedPacks()
        let failed = false
        if (sdkFolder.length === 0) {
            sdkFolderField.type = Ui.UTextField.Warning
            failed = true
        }
        if (ticked.length > 0 && samplesFolder.length === 0) {
            samplesFolderField.type = Ui.UTextField.Warning
            failed = true
        }
        if (failed) {
            // The marked fields live in the settings section: show them.
            settingsToggle.checked = true
            return
        }
        if (!root.hasSelectedSdk)
            return
        // Taken now: the popup may be gone when the support gate answers.
        const sdkId = versionBox.currentValue
        const packIds = ticked.map(function(box) { return box.packId })
        const sdkPresenter = Quil.Sdk
        const samplesPackPresenter = root.samplesPackPresenter
        const popup = root
        NotifyUtils.checkSdkSupported(sdkId, root.parent, function() {
            sdkPresenter.install(sdkId, sdkFolder)
            if (samplesPackPresenter) {
                for (let i = 0; i < packIds.length; ++i)
                    samplesPackPresenter.install(packIds[i], sdkId, samplesFolder)
            }
            if (popup)
                popup.close()
        }, function() {
            if (popup)
                popup.close()
        })
    }

    objectName: "AddSdkPopup"
    width: 576
    leftPadding: 64
    rightPadding: 64
    topPadding: 16
    bottomPadding: 24
    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    height: Math.min(implicitHeight, root.windowHeight - root.topMargin - root.bottomMargin)

    onOpened: Quil.Sdk.markLatestSdkAsSeen()

    Component.onCompleted: {
        sdkFolderField.text = Quil.Settings.storagePath
        let samplesFolder = root.samplesPackPresenter
                ? String(root.samplesPackPresenter.loadDefaultInstallationPath() || "") : ""
        if (samplesFolder.length === 0 && root.projectPresenter
                && typeof root.projectPresenter.defaultProjectPath === "function")
            samplesFolder = String(root.projectPresenter.defaultProjectPath() || "")
        samplesFolderField.text = samplesFolder

        if (root.initialSdk && String(root.initialSdk.id).length > 0) {
            const edition = editionBox.indexOfValue(root.initialSdk.editionId)
            if (edition >= 0) {
                editionBox.currentIndex = edition
                versionBox.currentIndex = Quil.Sdk.getIndexEqualOrLastSdkVersion(
                            root.initialSdk.version, root.editionId)
            }
        }
        root.updateSizes()
    }

    Quil.FileDialogWrapper {
        id: folderDialog

        property var field: null

        title: qsTr("Select installation folder")
        selectDirectory: true
        onFileSelected: function(filepath) {
            folderDialog.field.text = filepath
            folderDialog.field.type = Ui.UTextField.Normal
        }
    }

    contentItem: Column {
        Accessible.name: "AddSdkPopup"

        Ui.H5Text {
            id: title
            objectName: "AddSdkPopup.Title"
            width: parent.width
            topPadding: 16
            bottomPadding: 24
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: qsTr("Add SDK")
        }

        Ui.DialogBody {
            id: body
            objectName: "AddSdkPopup.Body"
            // The scroll bar lies in the trailing padding, beside the fields rather than over them.
            x: root.mirrored ? -body.barRoom : 0
            width: parent.width + body.barRoom
            form: form
            rightToLeft: root.mirrored
            maximumHeight: root.windowHeight - root.topMargin - root.bottomMargin - root.topPadding
                           - root.bottomPadding - title.height - footer.height

            Column {
                id: form
                x: body.formX
                width: body.formWidth
                topPadding: 8
                bottomPadding: 8
                spacing: 24

                Ui.UComboBox {
                    id: editionBox
                    objectName: "AddSdkPopup.EditionComboBox"
                    Accessible.name: "AddSdkPopup.EditionComboBox"
                    anchors.left: parent.left
                    width: 448
                    titleText: qsTr("Edition")
                    textRole: "value"
                    valueRole: "key"
                    // Edition names come from the service.
                    textFormat: Text.PlainText
                    model: Quil.Sdk.createEditionModel()
                    delegate: ListItem {
                        box: editionBox
                        text: Shell.escapeHtml(model.value)
                    }
                    onCountChanged: editionBox.currentIndex = editionBox.count - 1
                    onCurrentIndexChanged: root.selectEdition()
                }

                Ui.UComboBox {
                    id: versionBox
                    objectName: "AddSdkPopup.VersionComboBox"
                    Accessible.name: "AddSdkPopup.VersionComboBox"
                    anchors.left: parent.left
                    width: 448
                    titleText: qsTr("Version")
                    textRole: "value"
                    valueRole: "key"
                    textFormat: Text.PlainText
                    enabled: !root.editorEdition
                    delegate: ListItem {
                        box: versionBox
                        text: Shell.escapeHtml(model.value)
                    }
                    model: root.editionId !== undefined
                           ? Quil.Sdk.createSdkVersionModel(root.editionId) : null
                    onModelChanged: versionBox.currentIndex = root.editionId !== undefined
                                    ? Quil.Sdk.getIndexEqualOrLastSdkVersion(root.rememberedVersion,
                                                                             root.editionId)
                                    : -1
                    onCurrentValueChanged: root.updateSizes()
                }

                Column {
                    objectName: "AddSdkPopup.SamplesPacks"
                    width: parent.width
                    spacing: 8
                    visible: packs.count > 0

                    Repeater {
                        id: packs
                        // The packs that fit the version shown, by name; none without the
                        // samples-pack presenter.
                        model: Quil.SamplesPackSortModel {
                            sourceModel: Quil.VersionFilterModel {
                                version: versionBox.currentText
                                sourceModel: root.samplesPackPresenter
                                             ? root.samplesPackPresenter
                                                   .availableForDownloadSamplesPacks
                                             : null
                            }
                        }

                        Ui.UCheckBox {
                            // Read back when the sizes are summed and the packs installed.
                            readonly property var packId: model.id
                            readonly property real sizeToDownload: Number(model.sizeToDownload)
                            readonly property real sizeOnDisk: Number(model.sizeOnDisk)

                            objectName: "AddSdkPopup.SamplesPackCheckBox"
                            Accessible.name: "AddSdkPopup.SamplesPackCheckBox"
                            anchors.left: parent.left
                            width: Math.min(implicitWidth, parent.width)
                            // Pack titles come from the service.
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            text: qsTr("Install %1").arg(model.title)
                            onCheckedChanged: root.updateSizes()
                        }
                    }
                }

                Column {
                    width: parent.width
                    spacing: 24

                    Ui.ToggleDelimiter {
                        id: settingsToggle
                        objectName: "AddSdkPopup.SettingsToggle"
                        Accessible.name: "AddSdkPopup.SettingsToggle"
                        anchors.left: parent.left
                        text: qsTr("Installation settings")
                    }

                    // The button stands beside the field, where the field's own warning sign
                    // cannot cover it.
                    Row {
                        anchors.left: parent.left
                        width: 448
                        spacing: 8
                        visible: settingsToggle.checked

                        Ui.UTextField {
                            id: sdkFolderField
                            objectName: "AddSdkPopup.SdkFolderField"
                            Accessible.name: "AddSdkPopup.SdkFolderField"
                            width: parent.width - parent.spacing - 24
                            placeholderText: qsTr("SDK installation path")
                            // Editing clears the mark INSTALL put on it.
                            onTextEdited: sdkFolderField.type = Ui.UTextField.Normal
                        }

                        Ui.MeatballButton {
                            objectName: "AddSdkPopup.SdkFolderButton"
                            Accessible.name: "AddSdkPopup.SdkFolderButton"
                            anchors.verticalCenter: parent.verticalCenter
                            onClicked: root.chooseFolder(sdkFolderField)
                        }
                    }

                    // The button stands beside the field, where the field's own warning sign
                    // cannot cover it.
                    Row {
                        anchors.left: parent.left
                        width: 448
                        spacing: 8
                        visible: settingsToggle.checked && root.packsOffered

                        Ui.UTextField {
                            id: samplesFolderField
                            objectName: "AddSdkPopup.SamplesFolderField"
                            Accessible.name: "AddSdkPopup.SamplesFolderField"
                            width: parent.width - parent.spacing - 24
                            placeholderText: qsTr("Samples installation path")
                            // Editing clears the mark INSTALL put on it.
                            onTextEdited: samplesFolderField.type = Ui.UTextField.Normal
                        }

                        Ui.MeatballButton {
                            objectName: "AddSdkPopup.SamplesFolderButton"
                            Accessible.name: "AddSdkPopup.SamplesFolderButton"
                            anchors.verticalCenter: parent.verticalCenter
                            onClicked: root.chooseFolder(samplesFolderField)
                        }
                    }
                }
            }
        }

        Column {
            id: footer
            width: parent.width
            topPadding: 24
            spacing: 24

            Row {
                objectName: "AddSdkPopup.Footer"
                anchors.left: parent.left
                spacing: 24

                Ui.UHButton {
                    id: installButton
                    objectName: "AddSdkPopup.InstallButton"
                    Accessible.name: "AddSdkPopup.InstallButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(136, contentImplicitWidth + 32)
                    height: 40
                    text: qsTr("INSTALL")
                    icon.source: "qrc:/icons/install-icon.svg"
                    enabled: root.hasSelectedSdk
                             && !Quil.Sdk.isSdkInstalled(versionBox.currentValue)
                    onClicked: root.install()
                }

                Grid {
                    objectName: "AddSdkPopup.Sizes"
                    anchors.verticalCenter: parent.verticalCenter
                    columns: 2
                    columnSpacing: 8
                    rowSpacing: 4
                    layoutDirection: root.mirrored ? Qt.RightToLeft : Qt.LeftToRight

                    Ui.Body2Text {
                        color: Theme.Palette.cardinalGray
                        text: qsTr("Download Size:")
                    }
                    Ui.Body2Text {
                        objectName: "AddSdkPopup.DownloadSize"
                        font.bold: true
                        text: Js.Str.bytesToString(root.downloadSize)
                    }
                    Ui.Body2Text {
                        color: Theme.Palette.cardinalGray
                        text: qsTr("Installed Size:")
                    }
                    Ui.Body2Text {
                        objectName: "AddSdkPopup.InstalledSize"
                        font.bold: true
                        text: Js.Str.bytesToString(root.installedSize)
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.Palette.gainsboro
            }

            Ui.Body2Text {
                objectName: "AddSdkPopup.ImportText"
                Accessible.name: "AddSdkPopup.ImportText"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                linkColor: Theme.Palette.japaneseGreen
                text: qsTr("<b>Alternatively</b>, you can "
                           + "<a href=' '>add the already installed</a> "
                           + "Corvane SDK from your local drive.")
                onLinkActivated: root.importClicked()

                HoverHandler {
                    cursorShape: parent.hoveredLink.length > 0 ? Qt.PointingHandCursor
                                                               : Qt.ArrowCursor
                }
            }
        }
    }

    // A row of a box's open list. The kit's rows show rich text; these texts come from the
    // service and are escaped, so that they show as written.
    component ListItem: Ui.UMenuItem {
        property var box

        width: ListView.view ? ListView.view.width : implicitWidth
        leftPadding: box.mirrored ? 24 : 16
        rightPadding: box.mirrored ? 16 : 24
        checked: index === box.currentIndex
        highlighted: index === box.highlightedIndex
        hoverEnabled: box.hoverEnabled
    }
}
