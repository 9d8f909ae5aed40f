import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.theme 1.0 as Theme

// Tabs over a thin base line; the current tab is underlined by a bar that follows it.
T.TabBar {
    id: root

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: 32
    spacing: 0
    LayoutMirroring.enabled: Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    contentItem: ListView {
        model: root.contentModel
        currentIndex: root.currentIndex
        spacing: root.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        snapMode: ListView.SnapToItem
    }

    background: Item {
        Rectangle {
            width: parent.width
            height: 1
            anchors.bottom: parent.bottom
            color: Theme.Palette.silverSand
        }

        // Follows the current tab within 50 ms.
        Rectangle {
            objectName: "CurrentBar"
            x: root.currentItem ? root.currentItem.x - (root.contentItem ? root.contentItem.contentX : 0)
                                  + root.leftPadding : 0
            width: root.currentItem ? root.currentItem.width : 0
            height: 4
            anchors.bottom: parent.bottom
            visible: root.currentItem !== null
            color: Theme.Palette.quillaneGreen

            Behavior on x {
                NumberAnimation { duration: 50 }
            }
            Behavior on width {
                NumberAnimation { duration: 50 }
            }
        }
    }
}
