import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.quillane 1.0 as Quil

// Asks where a samples pack becomes a project, and for which installed SDK.
Ui.Popup {
    id: root

    required property var sdkModel
    readonly property alias path: pathSelector.text
    readonly property real _windowHeight: Overlay.overlay ? Overlay.overlay.height : 0
    // Everything but the scrolled body: title, buttons and their margins, the kit's margins.
    readonly property real _chromeHeight: 16 + title.height + 24 + 48 + 42 + 2 * 8

    signal installClicked(string sdkId, string installationPath)

    function accept() {
        const path = pathSelector.text.trim()
        if (path.length === 0) {
            // Set again even when it was already set: the mark must show on every try.
            pathSelector.highlightAsError = false
            pathSelector.highlightAsError = true
            return
        }
        root.installClicked(String(sdkBox.currentValue), path)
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

    objectName: "InstallDialog"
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
            objectName: "InstallDialog.Title"
            anchors.top: parent.top
            anchors.topMargin: 16
            anchors.left: parent.left
            anchors.leftMargin: 64
            anchors.right: parent.right
            // Room for the close button.
            anchors.rightMargin: 56
            height: 48
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            font.family: "Roboto"
            font.pixelSize: 20
            font.bold: true
            color: Theme.Palette.quillaneBlack
            text: qsTr("Create New Samples Project")
        }

        ScrollView {
            id: body
            objectName: "Body"
            Accessible.name: "InstallDialog.Body"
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

                Ui.PathSelector {
                    id: pathSelector
                    objectName: "InstallationPathSelector"
                    Accessible.name: "InstallDialog.InstallationPathSelector"
                    width: column.width - 2 * column.padding
                    selectDirectory: true
                    fileDialogTitle: qsTr("Select installation folder")
                    placeholderText: qsTr("Samples Installation Path")
                    text: root.defaultPath()
                    onTextChanged: pathSelector.highlightAsError = false
                }

                Ui.UComboBox {
                    id: sdkBox
                    objectName: "SdkComboBox"
                    Accessible.name: "InstallDialog.SdkComboBox"
                    width: column.width - 2 * column.padding
                    titleText: qsTr("SDK")
                    textRole: "value"
                    valueRole: "key"
                    // SDK names come from the service.
                    textFormat: Text.PlainText
                    displayText: sdkBox.currentText
                    model: root.sdkModel
                }
            }
        }

        Row {
            id: buttons
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 94
            anchors.rightMargin: 94
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 42
            height: 48
            spacing: 16
            readonly property real share: (buttons.width - buttons.spacing) / 3

            Ui.UHButton {
                objectName: "InstallDialog.CancelButton"
                Accessible.name: "InstallDialog.CancelButton"
                width: buttons.share
                height: buttons.height
                type: Ui.UHButton.Grey
                text: qsTr("CANCEL")
                onClicked: root.close()
            }

            Ui.UHButton {
                objectName: "InstallDialog.CreateButton"
                Accessible.name: "InstallDialog.CreateButton"
                width: 2 * buttons.share
                height: buttons.height
                enabled: sdkBox.count > 0
                text: qsTr("CREATE NEW PROJECT")
                onClicked: root.accept()
            }
        }
    }
}
