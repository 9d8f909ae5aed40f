import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import "../Shell.js" as Shell

// Asks before an SDK is removed, on its own or by an upgrade, and which of the packages that
// came with its version go too.
Ui.Popup {
    id: root

    property bool isUpgrade: true
    // Plain texts ("name (version)"): they come from the service or a manifest.
    property string sdkTitle
    property string newSdkTitle
    property bool defaultRemoveComponents: false
    // Names of the projects that use the SDK (plain texts); they are named before the removal.
    property var projectNames: []
    readonly property alias removeDemoAndDocs: demoAndDocs.checked
    readonly property alias removeSamples: samples.checked

    readonly property real _windowHeight: Overlay.overlay ? Overlay.overlay.height : 0
    // Everything but the scrolled body: the title with its margins, the footer with its
    // margins, and the kit's margins around the popup.
    readonly property real _chromeHeight: 24 + 28 + 16 + 32 + 24 + 2 * 8

    signal accepted()

    objectName: "UninstallDialog"
    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    onClosed: root.destroy()

    contentItem: Item {
        // A popup takes no attached Accessible: its content carries the name.
        Accessible.name: root.objectName
        LayoutMirroring.enabled: Ui.Layout.isRightToLeft
        LayoutMirroring.childrenInherit: true
        implicitWidth: 520
        implicitHeight: title.anchors.topMargin + title.height + body.anchors.topMargin
                        + body.height + footer.anchors.topMargin + footer.height
                        + footer.anchors.bottomMargin

        Text {
            id: title
            objectName: "UninstallDialog.Title"
            anchors.top: parent.top
            anchors.topMargin: 24
            anchors.left: parent.left
            anchors.leftMargin: 32
            anchors.right: parent.right
            // Room for the close button.
            anchors.rightMargin: 56
            height: 28
            text: root.isUpgrade ? qsTr("SDK Upgrade") : qsTr("SDK Uninstall")
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.family: "Roboto"
            font.pixelSize: 20
            font.bold: true
            color: Theme.Palette.quillaneBlack
        }

        ScrollView {
            id: body
            objectName: "UninstallDialog.Body"
            anchors.top: title.bottom
            anchors.topMargin: 16
            anchors.left: parent.left
            anchors.right: parent.right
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
                x: 32
                width: body.availableWidth - 64
                spacing: 8

                Text {
                    objectName: "UninstallDialog.Message"
                    width: parent.width
                    textFormat: Text.RichText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    font.family: "Roboto"
                    font.pixelSize: 14
                    color: Theme.Palette.quillaneBlack
                    // The names are escaped: only the dialog's own markup counts.
                    text: root.isUpgrade
                          ? qsTr("<p><b>%1</b> will be upgraded to <b>%2</b></p>")
                                .arg(Shell.escapeHtml(root.sdkTitle))
                                .arg(Shell.escapeHtml(root.newSdkTitle))
                          : qsTr("<p><b>%1</b> will be removed</p>")
                                .arg(Shell.escapeHtml(root.sdkTitle))
                }

                Text {
                    objectName: "UninstallDialog.Warning"
                    width: parent.width
                    textFormat: Text.RichText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    font.family: "Roboto"
                    font.pixelSize: 14
                    color: Theme.Palette.redDanger
                    text: (root.isUpgrade
                           ? qsTr("<p><b>Warning:</b> The current SDK version will be completely "
                                  + "removed during the upgrade. ")
                           : qsTr("<p><b>Warning:</b> The current SDK version will be completely "
                                  + "removed. "))
                          + qsTr("Any modifications to its files and structure will be lost.</p>")
                }

                Text {
                    objectName: "UninstallDialog.ProjectsInUse"
                    width: parent.width
                    visible: root.projectNames.length > 0
                    textFormat: Text.RichText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    font.family: "Roboto"
                    font.pixelSize: 14
                    color: Theme.Palette.redDanger
                    text: qsTr("<p><b>These projects use this SDK</b> and cannot be run or edited until they are configured with another SDK:</p>")
                          + "<ul>" + root.projectNames.map(function(name) {
                              return "<li>" + Shell.escapeHtml(String(name)) + "</li>"
                          }).join("") + "</ul>"
                }

                Text {
                    objectName: "UninstallDialog.Question"
                    width: parent.width
                    textFormat: Text.RichText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    font.family: "Roboto"
                    font.pixelSize: 14
                    color: Theme.Palette.quillaneBlack
                    text: qsTr("<p>Are you sure you want to continue?</p><br>")
                          + qsTr("<p>This version may also have installed demo, documentation, "
                                 + "and sample projects that are not ")
                          + (root.isUpgrade
                             ? qsTr("compatible with the new SDK and may remain on disk if not "
                                    + "removed.</p><br>")
                             : qsTr("compatible with any other SDK and may remain on disk if not "
                                    + "removed.</p><br>"))
                          + qsTr("<p><b>Choose how to handle them using the options below:</b></p>")
                }

                Ui.UCheckBox {
                    id: demoAndDocs
                    objectName: "UninstallDialog.RemoveDemoAndDocsCheckBox"
                    Accessible.name: "UninstallDialog.RemoveDemoAndDocsCheckBox"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTr("Remove demo projects and documentation")
                    checked: root.defaultRemoveComponents
                }

                Ui.UCheckBox {
                    id: samples
                    objectName: "UninstallDialog.RemoveSamplesCheckBox"
                    Accessible.name: "UninstallDialog.RemoveSamplesCheckBox"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTr("Remove sample projects (may contain your modifications)")
                    checked: root.defaultRemoveComponents
                }
            }
        }

        Row {
            id: footer
            anchors.top: body.bottom
            anchors.topMargin: 24
            anchors.bottomMargin: 24
            anchors.horizontalCenter: parent.horizontalCenter
            height: 32
            spacing: 16

            Ui.UHButton {
                objectName: "UninstallDialog.CancelButton"
                Accessible.name: "UninstallDialog.CancelButton"
                width: 136
                type: Ui.UHButton.Grey
                text: qsTr("CANCEL")
                onClicked: root.close()
            }

            Ui.UHButton {
                objectName: "UninstallDialog.AcceptButton"
                Accessible.name: "UninstallDialog.AcceptButton"
                width: 136
                text: root.isUpgrade ? qsTr("UPGRADE") : qsTr("UNINSTALL")
                onClicked: {
                    root.accepted()
                    root.close()
                }
            }
        }
    }
}
