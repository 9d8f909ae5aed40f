import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

Item {
    id: root

    signal gettingStarted()
    signal goOfflineClicked()
    signal optionsOpened()

    objectName: "SignUpSuccess"

    Ui.H4Text {
        id: title
        anchors.left: parent.left
        anchors.right: parent.right
        // A longer title in another language wraps within the page.
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Email is verified")
    }

    Column {
        id: column
        anchors.top: title.bottom
        anchors.topMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: 336
        spacing: 24

        Ui.Body1Text {
            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Congratulations! Now you can sign in and start using CORVANE SDK.")
        }

        Ui.BigButton {
            objectName: "GettingStarted"
            Accessible.name: "SignUp.GettingStarted"
            width: parent.width
            text: qsTr("GET STARTED")
            onClicked: root.gettingStarted()
        }
    }

    Item {
        anchors.top: column.bottom
        anchors.topMargin: 32
        width: parent.width
        height: 24

        Ui.TextButton {
            objectName: "Options"
            Accessible.name: "SignUp.Options"
            anchors.left: parent.left
            text: qsTr("Options")
            icon.source: "qrc:/icons/settings-icon.svg"
            onClicked: root.optionsOpened()
        }

        Ui.TextButton {
            objectName: "GoOffline"
            Accessible.name: "SignUp.GoOffline"
            anchors.right: parent.right
            text: qsTr("Go Offline")
            onClicked: root.goOfflineClicked()
        }
    }
}
