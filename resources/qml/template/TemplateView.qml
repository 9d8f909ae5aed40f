import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml.Models 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.quillane 1.0 as Quil

// The template catalogue: one section of cards per category, or the empty card.
Item {
    id: root

    // Kept here: a model handed to QML and held by nothing else is collected.
    readonly property var categoryModel: Quil.Template.getCategoryModel()
    property int categoryCount: root.categoryModel ? root.categoryModel.rowCount() : 0

    objectName: "TemplateView"
    Accessible.name: "TemplateView"
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    function updateCount() {
        root.categoryCount = root.categoryModel ? root.categoryModel.rowCount() : 0
    }

    Connections {
        target: root.categoryModel
        function onRowsInserted() { root.updateCount() }
        function onRowsRemoved() { root.updateCount() }
        function onModelReset() { root.updateCount() }
        function onLayoutChanged() { root.updateCount() }
    }

    ListView {
        id: list
        objectName: "TemplateView.Categories"
        Accessible.name: "TemplateView.Categories"
        anchors.fill: parent
        // The gap on the side of the navigation menu: a list's margins are not mirrored by Qt.
        leftMargin: Ui.Layout.isRightToLeft ? 0 : 64
        rightMargin: Ui.Layout.isRightToLeft ? 64 : 0
        topMargin: 18
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        visible: root.categoryCount > 0
        model: root.categoryModel

        ScrollBar.vertical: ScrollBar {
            width: 8
            policy: list.contentHeight + list.topMargin > list.height ? ScrollBar.AlwaysOn
                                                                      : ScrollBar.AlwaysOff
        }

        delegate: TemplateCategory {
            id: category
            required property var model
            width: list.width - list.leftMargin - list.rightMargin
            name: model.name !== undefined ? model.name : ""

            Quil.DelegateOrder {
                delegate: category
                row: category.DelegateModel.itemsIndex
            }
        }
    }

    TemplateEmptyCard {
        objectName: "TemplateEmptyCard"
        x: Ui.Layout.isRightToLeft ? parent.width - width - 64 : 64
        y: 18
        visible: root.categoryCount === 0
    }
}
