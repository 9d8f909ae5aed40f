import QtQuick 2.15
import com.corvane.js 1.0 as Js

// Grid delegate wrapper: the spacing falls on the trailing and bottom sides of the content. The
// arrow keys walk from the card that has the keyboard focus to its neighbours.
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

    Item {
        id: content
        objectName: "Content"
        x: Layout.isRightToLeft ? root.spacing : 0
        y: 0
        width: root.contentWidth
        height: root.contentHeight
    }
}
