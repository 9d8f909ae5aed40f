import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.quillane 1.0 as Quil

// Asks where the pack's new project goes, and whether the old project stays.
Ui.Popup {
    id: root

    required property string sdkName
    readonly property alias path: pathSelector.text
    readonly property real _windowHeight: Overlay.overlay ? Overlay.overlay.height : 0
    readonly property real _chromeHeight: 16 + title.height + 24 + 48 + 42 + 2 * 8

    signal deleteClicked(string installationPath)
    signal saveClicked(string installationPath)

    // The trimmed path, or nothing (and the selector marked) when it is blank.
    function checkedPath() {
        const path = pathSelector.text.trim()
        if (path.length === 0) {
            pathSelector.highlightAsError = false
            pathSelector.highlightAsError = true
        }
        return path
    }

    function defaultPath() {
        const samplesPack = typeof Quil.SamplesPack !== "undefined" ? Quil.SamplesPack : null
        const stored = samplesPack ? String(samplesPack.loadDefaultInstallationPath() || "") : ""
        if (stored.length > 0)
            return stored
        const project = typeof Quil.Project !== "undefined" ? Quil.Project : null
        return project && typeof project.defaultProjectPath === "function"
                ? String(project.defaultProjectPath() || "") : ""
    }

    objectName: "ReinstallSamplesDialog"
    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    clip: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    contentItem: Item {
        Accessible.name: root.objectName
        LayoutMirroring.enabled: Ui.Layout.isRightToLeft
        LayoutMirroring.childrenInherit: true
        implicitWidth: 568
        implicitHeight: title.anchors.topMargin + title.height + body.height + 24
                        + buttons.height + buttons.anchors.bottomMargin

        Text {
            id: title
            objectName: "ReinstallSamplesDialog.Title"
            anchors.top: parent.top
            anchors.topMargin: 16
            anchors.left: parent.left
            anchors.leftMargin: 64
            anchors.right: parent.right
            anchors.rightMargin: 56
            height: 48
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            font.family: "Roboto"
            font.pixelSize: 20
            font.bold: true
            color: Theme.Palette.quillaneBlack
            text: qsTr("Reinstall samples")
        }

        ScrollView {
            id: body
            objectName: "Body"
            Accessible.name: "ReinstallSamplesDialog.Body"
            anchors.top: title.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: 40
            height: Math.max(0, Math.min(column.implicitHeight,
                                         root._windowHeight - root._chromeHeight))
            contentWidth: availableWidth
            contentHeight: column.implicitHeight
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
                id: column
                x: 64
                width: body.availableWidth - 64 - 24
                padding: 20
                spacing: 20

                Text {
                    objectName: "ReinstallSamplesDialog.Message"
                    width: column.width - 2 * column.padding
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.PlainText
                    font.family: "Roboto"
                    font.pixelSize: 14
                    font.bold: true
                    color: Theme.Palette.quillaneBlack
                    text: qsTr("You are about to remove the sample files and reinstall them.")
                          + qsTr(" What should be done with your existing sample project?")
                }

                Ui.PathSelector {
                    id: pathSelector
                    objectName: "InstallationPathSelector"
                    Accessible.name: "ReinstallSamplesDialog.InstallationPathSelector"
                    width: column.width - 2 * column.padding
                    selectDirectory: true
                    fileDialogTitle: qsTr("Select installation folder")
                    placeholderText: qsTr("Samples installation path")
                    text: root.defaultPath()
                    onTextChanged: pathSelector.highlightAsError = false
                }

                Ui.UComboBox {
                    objectName: "SdkComboBox"
                    Accessible.name: "ReinstallSamplesDialog.SdkComboBox"
                    width: column.width - 2 * column.padding
                    titleText: qsTr("SDK")
                    textFormat: Text.PlainText
                    enabled: false
                    displayText: root.sdkName
                }

                Item {
                    width: 1
                    height: 44
                }
            }
        }

        Row {
            id: buttons
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 64
            anchors.rightMargin: 64
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 42
            height: 48
            spacing: 16
            readonly property real share: (buttons.width - 2 * buttons.spacing) / 3

            Ui.UHButton {
                objectName: "ReinstallSamplesDialog.DeleteButton"
                Accessible.name: "ReinstallSamplesDialog.DeleteButton"
                width: buttons.share
                height: buttons.height
                text: qsTr("DELETE")
                onClicked: {
                    const path = root.checkedPath()
                    if (path.length === 0)
                        return
                    root.deleteClicked(path)
                    root.close()
                }
            }

            Ui.UHButton {
                objectName: "ReinstallSamplesDialog.SaveButton"
                Accessible.name: "ReinstallSamplesDialog.SaveButton"
                width: buttons.share
                height: buttons.height
                text: qsTr("SAVE")
                onClicked: {
                    const path = root.checkedPath()
                    if (path.length === 0)
                        return
                    root.saveClicked(path)
                    root.close()
                }
            }

            Ui.UHButton {
                objectName: "ReinstallSamplesDialog.CancelButton"
                Accessible.name: "ReinstallSamplesDialog.CancelButton"
                width: buttons.share
                height: buttons.height
                type: Ui.UHButton.Grey
                text: qsTr("CANCEL")
                onClicked: root.close()
            }
        }
    }
}
