import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.quillane 1.0 as Quil
import com.corvane.project 1.0 as Pr
import "../notify/Utils.js" as NotifyUtils
import "../Shell.js" as Shell

// One sample of an open category, with its actions while hovered or reached by the keyboard.
Rectangle {
    id: root

    required property var sample
    readonly property bool isScript: root.sample.type === Pr.Sample.Script
    readonly property bool hovered: hover.containsMouse
    // The actions show while the mouse is over the row or the keyboard focus is on one of them.
    readonly property bool actionsShown: root.hovered || openFolderButton.activeFocus
                                         || runButton.activeFocus || editButton.activeFocus
    readonly property string sdkVersion: typeof Quil.Sdk !== "undefined" && Quil.Sdk.defaultSdk
                                         ? String(Quil.Sdk.defaultSdk.version) : ""

    // Where the actions beside the texts would leave the description too narrow to read (long
    // labels, a narrow window), they take a line of their own under the texts.
    readonly property bool actionsBelow: root.width - titleText.width - root.actionsWidth - 50 < 320
    readonly property real actionsWidth: openFolderButton.width + runButton.width
                                         + editButton.width
    readonly property real textsHeight: Math.max(root.actionsBelow ? 48 : 80,
                                                 descriptionText.height + 10,
                                                 titleText.height + 16)

    objectName: "SampleListElement." + root.sample.name
    Accessible.name: "SampleListElement." + root.sample.name
    height: root.textsHeight + (root.actionsBelow ? buttons.height + 8 : 0)
    color: root.actionsShown ? Theme.Palette.lightGreen : "white"
    border.width: 1
    border.color: Theme.Palette.platinum
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    // The texts and buttons live inside the hover area, so that it counts as hovered while the
    // mouse is over any of them: a rich-text description takes hover events for its links, and a
    // hover handler of this item would then never hear of the mouse over it.
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton

        Text {
            id: titleText
            objectName: "SampleListElement.Title"
            anchors.left: parent.left
            anchors.leftMargin: 16
            y: (root.textsHeight - height) / 2
            width: Math.max(160, root.width * 0.15)
            // Whole, on as many lines as it takes: the row grows with it.
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            // Set, so that it mirrors: a Latin name would keep to the left.
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 14
            color: Theme.Palette.quillaneBlack
            text: root.sample.title
        }

        Text {
            id: descriptionText
            objectName: "SampleListElement.Description"
            anchors.left: titleText.right
            // The actions keep their room while hidden: Tab reaches them there.
            anchors.right: root.actionsBelow ? parent.right : buttons.left
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            y: (root.textsHeight - height) / 2
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 12
            color: Theme.Palette.cardinalGray
            text: Quil.App.sanitizeRichText(root.sample.description)
            onLinkActivated: function(link) { Shell.openWebAddress(link) }
        }

        Row {
            id: buttons
            objectName: "SampleListElement.Buttons"
            anchors.right: parent.right
            anchors.rightMargin: root.actionsBelow ? 16 : 1
            y: root.actionsBelow ? root.textsHeight : 1
            height: root.actionsBelow ? 32 : root.height - 2
            spacing: root.actionsBelow ? 8 : 0
            opacity: root.actionsShown ? 1 : 0

            Ui.UHButton {
                id: openFolderButton
                // The keyboard reaches it; a click leaves the focus where it was, so the
                // actions hide again once the mouse leaves.
                focusPolicy: Qt.TabFocus
                objectName: "SampleListElement." + root.sample.name + ".OpenFolder"
                Accessible.name: "SampleListElement." + root.sample.name + ".OpenFolder"
                // Whole labels: as wide as the icon and the label take, at least 90.
                width: Math.max(90, openFolderButton.contentImplicitWidth + 24)
                height: buttons.height
                type: Ui.UHButton.White
                fontSize: 12
                text: qsTr("Open Folder")
                icon.source: "qrc:/icons/folder-icon.svg"
                onClicked: Quil.Sample.openFolder(root.sample)
            }

            Ui.UHButton {
                id: runButton
                focusPolicy: Qt.TabFocus
                objectName: "SampleListElement." + root.sample.name + ".Run"
                Accessible.name: "SampleListElement." + root.sample.name + ".Run"
                width: Math.max(90, runButton.contentImplicitWidth + 24)
                height: buttons.height
                type: Ui.UHButton.White
                fontSize: 12
                enabled: Quil.Sample.isRunnable(root.sample)
                text: qsTr("Run")
                icon.source: "qrc:/icons/run-icon.svg"
                onClicked: NotifyUtils.checkSdkVersionSupported(root.sdkVersion, root, function() {
                    Quil.Sample.run(root.sample)
                })
            }

            Ui.UHButton {
                id: editButton
                focusPolicy: Qt.TabFocus
                objectName: "SampleListElement." + root.sample.name + ".Edit"
                Accessible.name: "SampleListElement." + root.sample.name + ".Edit"
                width: Math.max(90, editButton.contentImplicitWidth + 24)
                height: buttons.height
                type: Ui.UHButton.White
                fontSize: 12
                enabled: Quil.Sample.isEditable(root.sample)
                text: root.isScript ? qsTr("Edit Content") : qsTr("Edit in IDE")
                icon.source: "qrc:/icons/edit-icon.svg"
                onClicked: NotifyUtils.checkSdkVersionSupported(root.sdkVersion, root, function() {
                    Quil.Sample.edit(root.sample)
                })
            }
        }
    }
}
