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
        Rectangle {
            x: root.mirrored ? parent.width - width : 0
            width: root.indeterminate ? parent.width : root.visualPosition * parent.width
            height: parent.height
            color: Theme.Palette.quillaneGreen
        }
    }
}
