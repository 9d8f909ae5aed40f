import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.theme 1.0 as Theme

// A round back arrow and the word "Back".
T.AbstractButton {
    id: root

    implicitWidth: 80
    implicitHeight: 24
    hoverEnabled: true
    text: qsTr("Back")
    Accessible.name: root.text
    LayoutMirroring.enabled: Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    contentItem: Row {
        spacing: 8

        Rectangle {
            width: 24
            height: 24
            radius: 12
            color: root.pressed ? Theme.Palette.japaneseGreen
                   : root.hovered ? Theme.Palette.quillaneGreen : Theme.Palette.anthracite

            ColorIcon {
                anchors.centerIn: parent
                width: 24
                height: 24
                source: "qrc:/icons/back-icon.svg"
                color: "white"
                mirror: Layout.isRightToLeft
            }
        }

        H6Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
        }
    }

    // Enter activates the focused control as Space does.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    // Drawn while the control has keyboard focus.
    FocusRing {}
}
