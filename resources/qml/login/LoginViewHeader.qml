import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil

Item {
    id: root

    objectName: "LoginViewHeader"

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 115
        anchors.verticalCenter: parent.verticalCenter
        spacing: 30

        RegionComboBox {
            visible: Quil.App.state !== Quil.Application.SignUpState
        }

        LanguageComboBox {}
    }
}
