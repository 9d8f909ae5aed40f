import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// One category of a pack: its card, and while open its samples below it.
Column {
    id: root

    // The category's id ("id" itself names the object in QML).
    required property string categoryId
    required property string name
    required property url thumbnail
    required property var samples
    required property bool installed
    required property bool checked

    signal openSourceClicked(string category_id, string sample_id)
    signal openContentClicked(string path)
    signal editClicked(string world, string args)
    signal runClicked(string world, string args)

    objectName: "SamplesPackView.Category." + root.name
    Accessible.name: "SamplesPackView.Category." + root.name
    spacing: 8

    // The card's shadow is a sibling of the card: kept out of the column's arrangement. A long
    // name wraps, and the card grows to hold it.
    Item {
        width: root.width
        height: Math.max(80, categoryName.implicitHeight + 32)

        Ui.Card {
            id: card
            objectName: "SamplesPackView.Category." + root.name + ".Card"
            Accessible.name: "SamplesPackView.Category." + root.name + ".Card"
            Accessible.role: Accessible.Button
            anchors.fill: parent
            clip: true
            overlayType: mouse.pressed ? Ui.Card.OverlayActive
                         : mouse.containsMouse ? Ui.Card.OverlayHover : Ui.Card.OverlayNone
            LayoutMirroring.enabled: Ui.Layout.isRightToLeft
            LayoutMirroring.childrenInherit: true

            Image {
                id: thumbnail
                objectName: "Category.Thumbnail"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 96
                sourceSize: Qt.size(96, 80)
                fillMode: Image.PreserveAspectCrop
                clip: true
                source: root.thumbnail
            }

            Ui.Subtitle1Text {
                id: categoryName
                objectName: "Category.Name"
                anchors.left: thumbnail.right
                anchors.leftMargin: 32
                anchors.right: parent.right
                anchors.rightMargin: indicator.width + 64
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                text: String(root.name).toUpperCase()
            }

            Ui.ColorIcon {
                id: indicator
                objectName: "Category.Indicator"
                anchors.right: parent.right
                anchors.rightMargin: 32
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 8
                source: "qrc:/icons/expand-s-icon.svg"
                color: Theme.Palette.anthracite
                rotation: root.checked ? 180 : 0
            }

            MouseArea {
                id: mouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.checked = !root.checked
            }
        }
    }

    ListView {
        id: list
        objectName: "SamplesPackView.Category." + root.name + ".Samples"
        x: Ui.Layout.isRightToLeft ? 0 : 96
        width: root.width - 96
        height: list.contentHeight
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: false
        visible: root.checked
        model: root.checked ? root.samples : null

        delegate: Sample {
            required property var model
            width: list.width
            sampleId: String(model.id)
            name: model.name
            desc: model.desc
            docsLink: model.docsLink
            tags: model.tags
            defaultWorld: model.defaultWorld
            contentRelativePath: model.contentRelativePath
            editArgs: model.editArgs
            runArgs: model.runArgs
            hasSources: model.hasSources === true
            installed: root.installed
            onOpenSourceClicked: function(id) { root.openSourceClicked(root.categoryId, id) }
            onOpenContentClicked: function(path) { root.openContentClicked(path) }
            onEditClicked: function(world, args) { root.editClicked(world, args) }
            onRunClicked: function(world, args) { root.runClicked(world, args) }
        }
    }
}
