import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import "../Shell.js" as Shell

Item {
    id: root

    property bool isActive: false
    property string email
    property string verificationCodeId
    property string errorText
    property bool confirming: false
    readonly property int countdownMs: 60000
    property int remainingMs: 0

    signal backClicked()
    signal secondStepFinished()

    objectName: "SignUpStep2"

    function startCountdown() {
        if (countdown.running)
            return
        root.remainingMs = root.countdownMs
        countdown.deadline = Date.now() + root.countdownMs
        countdown.start()
    }

    function formatRemaining(ms) {
        const seconds = Math.ceil(ms / 1000)
        const mm = Math.floor(seconds / 60)
        const ss = seconds % 60
        return (mm < 10 ? "0" : "") + mm + ":" + (ss < 10 ? "0" : "") + ss
    }

    function submit() {
        if (code.text.length === 0) {
            code.type = Ui.UTextField.Warning
            return
        }
        root.confirming = true
        root.errorText = ""
        Quil.Session.confirmEmail(root.verificationCodeId, code.text)
    }

    onIsActiveChanged: if (root.isActive) root.startCountdown()
    Component.onCompleted: if (root.isActive) root.startCountdown()

    Timer {
        id: countdown
        property double deadline: 0
        interval: 500
        repeat: true
        onTriggered: {
            root.remainingMs = Math.max(0, countdown.deadline - Date.now())
            if (root.remainingMs === 0)
                countdown.stop()
        }
    }

    Connections {
        target: root.isActive ? Quil.Session : null
        function onVerificationCodeIdReceived(code_id) {
            root.verificationCodeId = code_id
        }
        function onVerificationCodeConfirmed() {
            root.confirming = false
            root.secondStepFinished()
        }
        function onErrorOccured(error) {
            root.confirming = false
            root.errorText = error
        }
    }

    Ui.TextButton {
        id: back
        objectName: "Back"
        Accessible.name: "SignUpStep2.Back"
        anchors.left: parent.left
        font.weight: Font.Medium
        text: qsTr("Back")
        icon.source: "qrc:/icons/back-icon.svg"
        mirrorIcon: Ui.Layout.isRightToLeft
        onClicked: root.backClicked()
    }

    Ui.H4Text {
        id: title
        anchors.top: back.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        // A longer title in another language wraps within the page.
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Enter verification code")
    }

    Column {
        anchors.top: title.bottom
        anchors.topMargin: 24
        width: parent.width
        spacing: 16

        Text {
            objectName: "Body"
            Accessible.name: "SignUpStep2.Body"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            font.family: "Roboto"
            font.pixelSize: 14
            color: Theme.Palette.anthracite
            // The address is the user's own typing: escaped, only our markup stays.
            text: qsTr("Please check <b>%1</b> inbox for a verification message. If you can't find it, please check the spam folder. Click on the link in the email, or submit the verification code from the email here:").arg(Shell.escapeHtml(root.email))
        }

        Ui.UTextField {
            id: code
            objectName: "VerificationCode"
            Accessible.name: "SignUp.VerificationCode"
            width: parent.width
            placeholderText: qsTr("Verification code")
            onTextEdited: code.type = Ui.UTextField.Normal
            onAccepted: root.submit()
        }

        Item {
            width: parent.width
            height: Math.max(80, errorArea.implicitHeight)

            ErrorArea {
                id: errorArea
                anchors.fill: parent
                text: root.errorText
                visible: root.errorText.length > 0 && !root.confirming
            }

            Ui.CircularSpinner {
                objectName: "Spinner"
                anchors.centerIn: parent
                visible: root.confirming
            }
        }

        Ui.BigButton {
            objectName: "Submit"
            Accessible.name: "SignUp.Submit"
            width: parent.width
            type: Ui.UHButton.LightGreen
            text: qsTr("SUBMIT")
            enabled: !root.confirming
            onClicked: root.submit()
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Ui.Body1Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Haven't received the email?")
            }

            Ui.TextButton {
                id: sendAgain
                objectName: "SendAgain"
                Accessible.name: "SignUp.SendAgain"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Send again")
                enabled: !countdown.running && !root.confirming
                onClicked: {
                    Quil.Session.refreshVerificationCode(root.verificationCodeId)
                    root.startCountdown()
                }
            }

            Text {
                objectName: "Countdown"
                anchors.verticalCenter: parent.verticalCenter
                visible: countdown.running
                font.family: "Roboto"
                font.pixelSize: 14
                color: Theme.Palette.romanSilver
                // Right to left the dash stands between the button and the time, as it reads:
                // a text of only a dash and digits would be laid out left to right.
                text: (Ui.Layout.isRightToLeft ? "\u200F" : "") + " - "
                      + root.formatRemaining(root.remainingMs)
            }
        }
    }
}
