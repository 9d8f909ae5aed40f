import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
// The Material plugin registers the impl module: without this import the impl import fails
// whenever no file that imports Material was loaded first.
import QtQuick.Controls.Material 2.15
import QtQuick.Controls.Material.impl 2.15
import QtQuick.Templates 2.15 as T
import QtQuick.Window 2.15

T.Menu {
    id: root

    objectName: "UMenu"
    topPadding: 16
    bottomPadding: 16
    margins: 0
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    delegate: UMenuItem {}

    // A popup is no item, so its list carries the accessible name.
    contentItem: ListView {
        objectName: "UMenu"
        Accessible.name: "UMenu.Popup"
        implicitHeight: contentHeight
        implicitWidth: {
            let widest = 0
            for (let i = 0; i < count; ++i) {
                const item = root.itemAt(i)
                if (item)
                    widest = Math.max(widest, item.implicitWidth)
            }
            return widest
        }
        model: root.contentModel
        clip: true
        currentIndex: root.currentIndex
        boundsBehavior: Flickable.StopAtBounds
        // Scrolls once the menu is taller than the window.
        interactive: Window.window ? contentHeight + root.topPadding + root.bottomPadding
                                     > Window.window.height : false
        Controls.ScrollIndicator.vertical: Controls.ScrollIndicator {}
    }

    background: Rectangle {
        implicitWidth: 200
        color: "white"
        layer.enabled: true
        layer.effect: ElevationEffect {
            elevation: 8
        }
    }
}
