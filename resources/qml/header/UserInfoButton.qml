import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

T.AbstractButton {
    id: root

    property bool showChevron: true

    objectName: "UserInfoButton"
    hoverEnabled: true
    implicitHeight: 48
    implicitWidth: row.implicitWidth
    Accessible.name: "HeaderItem.UserInfoButton"

    contentItem: Item {
        objectName: "Content"

        Row {
            id: row
            objectName: "Row"
            anchors.verticalCenter: parent.verticalCenter
            spacing: 16

            Text {
                id: label
                objectName: "Label"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 270)
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
                font.family: "Roboto"
                font.pixelSize: 14
                color: root.hovered ? Theme.Palette.quillaneGreen : Theme.Palette.silverMetallic
                text: root.text + (root.showChevron ? " ▾" : "")

                Text {
                    objectName: "UserName"
                    visible: false
                    text: root.text
                    Accessible.name: root.text
                }
            }

            AvatarImage {
                objectName: "Avatar"
                Accessible.name: "UserInfoButton.Avatar"
                width: 48
                height: 48
                source: root.icon.source
            }
        }
    }

    // Enter activates the focused control as Space does.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    // Drawn while the control has keyboard focus.
    Ui.FocusRing {}
}
