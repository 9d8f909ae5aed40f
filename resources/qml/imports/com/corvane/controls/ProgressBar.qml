import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.theme 1.0 as Theme

T.ProgressBar {
    id: root

    objectName: "ProgressBar"
    Accessible.name: "ProgressBar.Bar"
    implicitWidth: 200
    implicitHeight: 4

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 4
        color: Theme.Palette.silverSand
    }

    contentItem: Item {
        clip: true

        Rectangle {
            objectName: "ProgressBar.Fill"
            visible: !root.indeterminate
            // The position, not the visual one: that is already mirrored (1 - position).
            x: root.mirrored ? parent.width - width : 0
            width: root.position * parent.width
            height: parent.height
            color: Theme.Palette.quillaneGreen
        }

        // Unknown progress: a short piece runs along the bar, never a full bar.
        Rectangle {
            id: runner
            objectName: "ProgressBar.Runner"
            visible: root.indeterminate
            width: parent.width / 4
            height: parent.height
            color: Theme.Palette.quillaneGreen

            NumberAnimation on x {
                running: root.indeterminate && root.visible
                loops: Animation.Infinite
                from: root.mirrored ? runner.parent.width : -runner.width
                to: root.mirrored ? -runner.width : runner.parent.width
                duration: 1500
            }
        }
    }
}
