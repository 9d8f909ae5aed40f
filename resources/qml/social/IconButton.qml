import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

T.AbstractButton {
    id: root

    property string address

    implicitWidth: 24
    implicitHeight: 24
    hoverEnabled: true
    Accessible.name: "SocialView." + root.objectName
    onClicked: Qt.openUrlExternally(root.address)

    contentItem: Ui.ColorIcon {
        source: root.icon.source
        sourceSize: Qt.size(24, 24)
        color: root.hovered ? Theme.Palette.quillaneGreen : Theme.Palette.silverSand
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }

    // Enter activates the focused control as Space does.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    // Drawn while the control has keyboard focus.
    Ui.FocusRing {}
}
