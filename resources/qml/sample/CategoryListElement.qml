import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// One category: its card, and while open its samples below it.
Column {
    id: root

    required property var model
    required property int index
    readonly property bool open: root.model.checked === true

    objectName: "CategoryListElement." + root.model.name
    spacing: 8

    function toggle() {
        root.model.checked = !root.open
    }

    // The category's card takes the keyboard focus.
    function takeFocus(reason) {
        card.forceActiveFocus(reason)
    }

    // The card's shadow is a sibling of the card: kept out of the column's arrangement.
    Item {
        width: root.width
        height: card.height

        Ui.Card {
            id: card
            objectName: "CategoryListElement." + root.model.name + ".Card"
            Accessible.name: "CategoryListElement." + root.model.name + ".Card"
            Accessible.role: Accessible.Button
            width: root.width
            // A long title takes more lines, and the card grows with it.
            height: Math.max(80, title.implicitHeight + 24)
            clip: true
            // Reached by Tab; Enter, Return and Space open or close the category, the arrow keys
            // go to the category above or below.
            activeFocusOnTab: true
            Keys.onReturnPressed: root.toggle()
            Keys.onEnterPressed: root.toggle()
            Keys.onSpacePressed: root.toggle()
            Keys.onUpPressed: root.ListView.view.stepFocus(root.index, -1)
            Keys.onDownPressed: root.ListView.view.stepFocus(root.index, 1)

            Image {
                id: image
                objectName: "CategoryListElement.Image"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 96
                height: 80
                sourceSize: Qt.size(96, 80)
                fillMode: Image.PreserveAspectCrop
                clip: true
                source: root.model.image
            }

            Text {
                id: title
                objectName: "CategoryListElement.Title"
                anchors.left: image.right
                anchors.right: expand.left
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                // Set, so that it mirrors: a Latin name would keep to the left.
                horizontalAlignment: Text.AlignLeft
                font.family: "Roboto"
                font.pixelSize: 16
                font.bold: true
                color: Theme.Palette.quillaneBlack
                text: String(root.model.title).toUpperCase()
            }

            Ui.ColorIcon {
                id: expand
                objectName: "CategoryListElement.Expand"
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                source: "qrc:/icons/expand-s-icon.svg"
                color: Theme.Palette.anthracite
                rotation: root.open ? 180 : 0
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.toggle()
            }

            Ui.FocusRing { inset: true }
        }
    }

    Column {
        id: samples
        objectName: "CategoryListElement." + root.model.name + ".Samples"
        x: Ui.Layout.isRightToLeft ? 0 : 96
        width: root.width - 96
        spacing: 8
        visible: root.open
    }

    Component {
        id: sampleComponent
        SampleListElement {
            width: samples.width
        }
    }

    // The sample cards are made once: the category's samples never change while it is listed.
    Component.onCompleted: {
        const list = root.model.samples
        for (let i = 0; i < list.length; ++i)
            sampleComponent.createObject(samples, { sample: list[i] })
    }
}
