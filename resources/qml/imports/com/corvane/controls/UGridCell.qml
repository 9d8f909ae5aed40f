import QtQuick 2.15
import QtQml.Models 2.15
import com.corvane.js 1.0 as Js
import com.corvane.quillane 1.0 as Quil

// Grid delegate wrapper: the spacing falls on the trailing and bottom sides of the content. The
// arrow keys walk from the card that has the keyboard focus to its neighbours; Tab goes through
// the cards in the order of their rows, however the grid made them.
Item {
    id: root

    property real contentWidth: 0
    property real contentHeight: 0
    property real spacing: 0
    default property alias contentData: content.data

    objectName: "Cell"
    width: root.contentWidth + root.spacing
    height: root.contentHeight + root.spacing
    Keys.onPressed: function(event) { Js.GridKeys.walk(root.GridView.view, root, event) }

    Quil.DelegateOrder {
        delegate: root
        // A cell made outside a view has no row.
        row: root.DelegateModel.itemsIndex >= 0 ? root.DelegateModel.itemsIndex : -1
    }

    Item {
        id: content
        objectName: "Content"
        x: Layout.isRightToLeft ? root.spacing : 0
        y: 0
        width: root.contentWidth
        height: root.contentHeight
    }
}
