import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// The bar of a running project operation; a sliding block while its total is unknown.
T.ProgressBar {
    id: root

    implicitWidth: 200
    implicitHeight: 16

    background: Rectangle {
        color: "#B3B5BD"
    }

    contentItem: Item {
        clip: true

        Rectangle {
            visible: !root.indeterminate
            // The position, not the visual one: that is already mirrored (1 - position).
            x: root.mirrored ? parent.width - width : 0
            width: root.position * parent.width
            height: parent.height
            color: "#AADE4B"
        }

        Rectangle {
            id: block
            visible: root.indeterminate
            width: parent.width / 4
            height: parent.height
            color: "#AADE4B"

            NumberAnimation on x {
                running: root.indeterminate && root.visible
                loops: Animation.Infinite
                from: -block.width
                to: root.width
                duration: 1500
            }
        }
    }
}
