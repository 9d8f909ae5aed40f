import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.quillane 1.0 as Quil

// One category: its heading and the grid of its template cards. The page scrolls, not the grid.
Item {
    id: root

    required property string name
    // Kept here, see TemplateView.
    readonly property var templates: filter

    objectName: "TemplateCategory." + root.name
    implicitHeight: heading.height + 16 + grid.contentHeight
    height: implicitHeight

    Quil.TemplateFilterSortModel {
        id: filter
        sourceModel: Quil.Template.getTemplateModel()
        category: root.name
    }

    Text {
        id: heading
        objectName: "TemplateCategory.Title"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: 32
        height: 40
        text: root.name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        font.family: "Roboto"
        font.pixelSize: 20
        font.bold: true
        color: Theme.Palette.quillaneBlack
    }

    GridView {
        id: grid
        objectName: "TemplateCategory.Grid"
        anchors.top: heading.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        height: grid.contentHeight
        interactive: false
        cellWidth: 336 + 32
        cellHeight: 412 + 32
        model: filter

        delegate: Ui.UGridCell {
            required property var model

            contentWidth: 336
            contentHeight: 412
            spacing: 32

            TemplateCard {
                modelData: model
            }
        }
    }
}
