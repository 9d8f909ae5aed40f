import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

Rectangle {
    id: root

    objectName: "LoadingView"
    color: Theme.Palette.silkWhite

    Ui.ProgressBar {
        objectName: "Progress"
        anchors.centerIn: parent
        width: 320
        indeterminate: true
    }
}
