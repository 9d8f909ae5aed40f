import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.quillane 1.0 as Quil

// The engine tools on offer and installed, as cards.
Item {
    id: root

    objectName: "ToolsView"
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    GridView {
        id: grid
        objectName: "ToolsView.Grid"
        Accessible.name: "ToolsView.Grid"
        anchors.fill: parent
        // The wide gap on the side of the navigation menu; Qt does not mirror the margins.
        leftMargin: Ui.Layout.isRightToLeft ? 32 : 64
        topMargin: 24
        rightMargin: Ui.Layout.isRightToLeft ? 64 : 32
        cellWidth: 368
        cellHeight: 400
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: Quil.Tools.model

        ScrollBar.vertical: ScrollBar {
            width: 8
            policy: grid.contentHeight + grid.topMargin > grid.height ? ScrollBar.AlwaysOn
                                                                      : ScrollBar.AlwaysOff
        }

        delegate: Ui.UGridCell {
            // The cards hold required properties, which turn the row's context properties off.
            required property var model

            contentWidth: 336
            contentHeight: 368
            spacing: 32

            ToolDelegate {
                toolId: String(model.toolId)
                title: model.title !== undefined ? model.title : ""
                description: model.description !== undefined ? model.description : ""
                documentationUrl: model.documentationUrl !== undefined
                                  ? String(model.documentationUrl) : ""
                cardImage: model.cardImage !== undefined ? model.cardImage : ""
                isInstalled: model.isInstalled === true
                isBlocked: model.isBlocked === true
            }
        }
    }
}
