import QtQuick 2.15

// Grid delegate wrapper: the spacing falls on the trailing and bottom sides of the content.
Item {
    id: root

    property real contentWidth: 0
    property real contentHeight: 0
    property real spacing: 0
    default property alias contentData: content.data

    objectName: "Cell"
    width: root.contentWidth + root.spacing
    height: root.contentHeight + root.spacing

    Item {
        id: content
        objectName: "Content"
        x: Layout.isRightToLeft ? root.spacing : 0
        y: 0
        width: root.contentWidth
        height: root.contentHeight
    }
}
