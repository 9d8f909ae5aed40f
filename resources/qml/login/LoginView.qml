import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import "../Shell.js" as Shell

Rectangle {
    id: root

    required property url backgroundImage
    // A short window (a scaled screen: 1920x1200 at twice the size is 960x600) keeps the
    // margins around the form small, so that the form down to SIGN IN shows unscrolled.
    readonly property bool _compact: root.height < 720
    property string errorText

    objectName: "LoginView"
    color: Theme.Palette.platinum

    function signIn() {
        let ready = true
        if (login.text.length === 0) {
            login.type = Ui.UTextField.Warning
            ready = false
        }
        if (password.text.length === 0) {
            password.type = Ui.UTextField.Warning
            ready = false
        }
        if (!ready)
            return
        root.errorText = ""
        Quil.Session.login(login.text, password.text, remember.checked)
    }

    Component.onCompleted: {
        const last = Quil.Session.getLastCredentials()
        if (last && last.username !== undefined) {
            login.text = last.username
            remember.checked = true
        }
        login.forceActiveFocus()
    }

    Connections {
        target: Quil.Session
        function onErrorOccured(error) {
            if (Quil.App.state === Quil.Application.AuthRequiredState)
                root.errorText = error
        }
    }

    Rectangle {
        objectName: "Picture"
        anchors.left: parent.left
        anchors.right: content.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#DFEDD4" }
            GradientStop { position: 1.0; color: "#A0C383" }
        }

        Image {
            anchors.fill: parent
            source: root.backgroundImage
            fillMode: Image.PreserveAspectCrop
            clip: true
        }
    }

    Item {
        id: content
        objectName: "Content"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 616

        Ui.H4Text {
            id: title
            objectName: "Title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: root._compact ? 24 : 58
            text: qsTr("Welcome to SDK Quillane")
        }

        ScrollView {
            id: body
            objectName: "Body"
            Accessible.name: "LoginView.Body"
            anchors.top: title.bottom
            anchors.topMargin: root._compact ? 16 : 24
            anchors.bottom: footer.top
            anchors.bottomMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            // Room on both sides keeps the column centred and the scroll bar beside it.
            readonly property int barRoom: 16
            width: 386 + 2 * body.barRoom
            contentWidth: body.width
            clip: true
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
            ScrollBar.vertical.policy: fields.height > body.height ? ScrollBar.AlwaysOn
                                                                   : ScrollBar.AlwaysOff
            ScrollBar.vertical.width: 8
            Component.onCompleted: body.contentItem.boundsBehavior = Flickable.StopAtBounds

            Column {
                id: fields
                objectName: "Fields"
                x: body.barRoom
                width: 386
                spacing: 16

                Ui.Body1Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("Manage all your CORVANE projects and SDKs, explore demos along with a vast library of samples for artists and programmers in a single app.")
                }

                Ui.UTextField {
                    id: login
                    objectName: "Login"
                    Accessible.name: "LoginView.Login"
                    width: parent.width
                    placeholderText: qsTr("Login or Email")
                    onTextEdited: login.type = Ui.UTextField.Normal
                    onAccepted: root.signIn()
                }

                Ui.UTextField {
                    id: password
                    objectName: "Password"
                    Accessible.name: "LoginView.Password"
                    width: parent.width
                    placeholderText: qsTr("Password")
                    echoMode: TextInput.Password
                    passwordMaskDelay: 0
                    onTextEdited: password.type = Ui.UTextField.Normal
                    onAccepted: root.signIn()
                }

                Item {
                    width: parent.width
                    height: remember.height

                    Ui.UCheckBox {
                        id: remember
                        objectName: "Remember"
                        Accessible.name: "LoginView.Remember"
                        anchors.left: parent.left
                        text: qsTr("Remember me")
                    }

                    Ui.TextButton {
                        objectName: "RestorePassword"
                        Accessible.name: "LoginView.RestorePassword"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Forgot Password?")
                        onClicked: Qt.openUrlExternally(Shell.passwordReset)
                    }
                }

                Ui.BigButton {
                    objectName: "SignIn"
                    Accessible.name: "LoginView.SignIn"
                    width: parent.width
                    text: qsTr("SIGN IN")
                    onClicked: root.signIn()
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8

                    Ui.Body1Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("New to CORVANE?")
                    }

                    Ui.TextButton {
                        objectName: "CreateAccount"
                        Accessible.name: "LoginView.CreateAccount"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Create account")
                        onClicked: Quil.App.state = Quil.Application.SignUpState
                    }
                }

                Rectangle {
                    id: errorArea
                    objectName: "ErrorArea"
                    visible: root.errorText.length > 0
                    width: parent.width
                    height: 80
                    color: Theme.Palette.redDanger

                    Ui.ColorIcon {
                        id: errorIcon
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24
                        height: 24
                        source: "qrc:/icons/info-icon.svg"
                        sourceSize: Qt.size(24, 24)
                        color: "white"
                    }

                    Text {
                        objectName: "Error"
                        anchors.left: errorIcon.right
                        anchors.leftMargin: 12
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        // The presenter's own texts with their links; nothing of the service's.
                        textFormat: Text.StyledText
                        text: root.errorText
                        color: "white"
                        linkColor: "white"
                        wrapMode: Text.WordWrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        font.family: "Roboto"
                        font.pixelSize: 14
                        onLinkActivated: function(link) { Qt.openUrlExternally(link) }

                        MouseArea {
                            anchors.fill: parent
                            acceptedButtons: Qt.NoButton
                            cursorShape: parent.hoveredLink ? Qt.PointingHandCursor
                                                            : Qt.ArrowCursor
                        }
                    }
                }
            }
        }

        Item {
            id: footer
            objectName: "Footer"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: root._compact ? 16 : 40
            width: 386
            height: 24

            Row {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Ui.TextButton {
                    objectName: "Troubleshooting"
                    Accessible.name: "LoginView.Troubleshooting"
                    text: qsTr("Having problems?")
                    onClicked: Qt.openUrlExternally(Shell.troubleshooting)
                }

                Ui.ColorIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    source: "qrc:/icons/link-icon.svg"
                    sourceSize: Qt.size(12, 12)
                    color: Theme.Palette.japaneseGreen
                }
            }

            Ui.TextButton {
                objectName: "GoOffline"
                Accessible.name: "LoginView.GoOffline"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Go Offline")
                onClicked: Quil.Session.goOffline()
            }
        }
    }

    // While a request runs, nothing on the page takes the pointer.
    Rectangle {
        objectName: "BlockingLayer"
        anchors.fill: parent
        visible: Quil.Session.blocked
        color: Qt.rgba(0, 0, 0, 0.1)

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            preventStealing: true
            onWheel: function(wheel) { wheel.accepted = true }
        }
    }
}
