import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.quillane 1.0 as Quil
import "../Shell.js" as Shell

// One sample of an open category; its actions show while hovered, once the pack is installed.
// The row grows to hold the whole name and description, with the actions' footer kept clear.
Rectangle {
    id: root

    // The sample's id ("id" itself names the object in QML).
    required property string sampleId
    required property string name
    required property string desc
    required property string docsLink
    required property var tags
    required property string defaultWorld
    required property string contentRelativePath
    required property string editArgs
    required property string runArgs
    required property bool hasSources
    required property bool installed
    readonly property bool hovered: hover.containsMouse

    signal openSourceClicked(string id)
    signal openContentClicked(string path)
    signal editClicked(string world, string args)
    signal runClicked(string world, string args)

    objectName: "Sample"
    Accessible.name: "Sample." + root.name
    height: Math.max(110, nameText.y + nameText.height + 16,
                     descText.y + descText.height + 8 + footer.height + 1)
    color: root.hovered ? Theme.Palette.lightGreen : "white"
    border.width: 1
    border.color: Theme.Palette.platinum
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    // Everything lies inside the hover area: a rich-text description takes hover events for its
    // links, and the card must still count as hovered over it.
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton

        Text {
            id: nameText
            objectName: "Sample.Name"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.leftMargin: 24
            anchors.rightMargin: 12
            anchors.topMargin: 16
            width: Math.floor(root.width / 3) - 36
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            font.family: "Roboto"
            font.pixelSize: 14
            font.weight: Font.Medium
            color: Theme.Palette.quillaneBlack
            text: root.name
        }

        Text {
            id: descText
            objectName: "Sample.Desc"
            anchors.left: nameText.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 12
            anchors.rightMargin: 24
            anchors.topMargin: 18
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            horizontalAlignment: Text.AlignLeft
            // Sample descriptions come from the SDK's samples metadata: only sanitised markup.
            textFormat: Text.StyledText
            font.family: "Roboto"
            font.pixelSize: 12
            color: Theme.Palette.cardinalGray
            text: Quil.App.sanitizeRichText(root.desc)
            onLinkActivated: function(link) { Shell.openWebAddress(link) }
        }

        Rectangle {
            id: separator
            anchors.left: nameText.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 1
            anchors.bottom: footer.top
            height: 1
            color: "white"
            visible: root.hovered
        }

        Item {
            id: footer
            objectName: "Sample.Footer"
            anchors.left: nameText.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 1
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 1
            height: 48

            Text {
                objectName: "Sample.NotInstalled"
                anchors.fill: parent
                anchors.topMargin: 8
                anchors.rightMargin: 24
                visible: !root.installed && root.hovered
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.StyledText
                font.family: "Roboto"
                font.pixelSize: 12
                font.weight: Font.Medium
                color: Theme.Palette.quillaneBlack
                text: qsTr("Samples are not currently installed.<br/>To view and edit them, click the <b>INSTALL</b> button above.")
            }

            Row {
                id: actions
                objectName: "Sample.Actions"
                anchors.fill: parent
                visible: root.installed && root.hovered
                readonly property real buttonWidth: actions.width
                                                    / (root.hasSources ? 4 : 3)

                SampleActionButton {
                    objectName: "Sample.OpenFolder"
                    Accessible.name: "Sample." + root.name + ".OpenFolder"
                    width: actions.buttonWidth
                    height: actions.height
                    text: qsTr("Open Folder")
                    icon.source: "qrc:/icons/folder-icon.svg"
                    onClicked: root.openContentClicked(root.contentRelativePath)
                }

                SampleActionButton {
                    objectName: "Sample.Run"
                    Accessible.name: "Sample." + root.name + ".Run"
                    width: actions.buttonWidth
                    height: actions.height
                    text: qsTr("Run")
                    icon.source: "qrc:/icons/run-icon.svg"
                    onClicked: root.runClicked(root.defaultWorld, root.runArgs)
                }

                SampleActionButton {
                    objectName: "Sample.Edit"
                    Accessible.name: "Sample." + root.name + ".Edit"
                    width: actions.buttonWidth
                    height: actions.height
                    text: qsTr("Edit in Editor")
                    icon.source: "qrc:/icons/samples-edit-icon.svg"
                    onClicked: root.editClicked(root.defaultWorld, root.editArgs)
                }

                SampleActionButton {
                    objectName: "Sample.OpenSource"
                    Accessible.name: "Sample." + root.name + ".OpenSource"
                    width: actions.buttonWidth
                    height: actions.height
                    visible: root.hasSources
                    text: qsTr("Open Source")
                    icon.source: "qrc:/icons/samples-source-icon.svg"
                    onClicked: root.openSourceClicked(root.sampleId)
                }
            }
        }
    }
}
