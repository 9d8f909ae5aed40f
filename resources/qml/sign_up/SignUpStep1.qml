import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.js 1.0 as Js
import "../Shell.js" as Shell

Item {
    id: root

    property bool isActive: false
    property var lastRequest: null
    property string codeId
    property string errorText
    property bool busy: false

    signal backClicked()
    signal firstStepFinished(string email, string verificationCodeId)

    objectName: "SignUpStep1"

    readonly property string nameError: qsTr("<b>INVALID INPUT</b><br/>Make sure the value is under 50 characters and contains only letters, numbers, '-', '_', '.' or spaces.")
    readonly property string credentialsError: qsTr("<b>INVALID CREDENTIALS</b><br/>Make sure email is valid and password contains at least 6 symbols.")
    readonly property string eulaError: qsTr("You are required to confirm acceptance of the EULA and Privacy Policy terms! Check the corresponding option to complete registration.")

    function allFilled() {
        return firstName.text.length > 0 && lastName.text.length > 0 && email.text.length > 0
                && password.text.length > 0
    }

    // The checks in order; the first failure's text, or "" when all pass.
    function validate() {
        const first = firstName.text.trim()
        const last = lastName.text.trim()
        const mail = email.text.trim()
        const firstOk = Shell.isValidName(first)
        const lastOk = Shell.isValidName(last)
        if (!firstOk || !lastOk) {
            if (!firstOk)
                firstName.type = Ui.UTextField.Warning
            if (!lastOk)
                lastName.type = Ui.UTextField.Warning
            return root.nameError
        }
        const mailOk = Shell.isValidEmail(mail)
        const passwordOk = Shell.isValidPassword(password.text)
        if (!mailOk || !passwordOk) {
            if (!mailOk)
                email.type = Ui.UTextField.Warning
            if (!passwordOk)
                password.type = Ui.UTextField.Warning
            return root.credentialsError
        }
        if (!eula.checked)
            return root.eulaError
        return ""
    }

    function submit() {
        const error = root.validate()
        if (error.length > 0) {
            root.errorText = error
            return
        }
        root.errorText = ""
        firstName.type = lastName.type = email.type = password.type = Ui.UTextField.Normal
        const request = {
            "firstName": firstName.text.trim(),
            "lastName": lastName.text.trim(),
            "email": email.text.trim(),
            "password": password.text,
            "country": country.sourceModel && country.currentIndex >= 0
                       ? Js.ModelView.getModelKeyByRow(country.sourceModel, country.currentIndex)
                       : "",
            "newsletter": newsletter.checked
        }
        const same = root.lastRequest !== null && root.codeId.length > 0
                && Object.keys(request).every(function(k) {
                    return request[k] === root.lastRequest[k]
                })
        if (same) {
            root.firstStepFinished(root.lastRequest.email, root.codeId)
            return
        }
        root.lastRequest = request
        root.busy = true
        Quil.Session.signUp(request.firstName, request.lastName, request.email, request.password,
                            request.country, request.newsletter, true)
    }

    function selectCountry() {
        if (!country.sourceModel)
            return
        const row = Js.ModelView.findModelRow(country.sourceModel, Quil.Session.countryByIp,
                                              Js.ModelView.keyRole)
        country.currentIndex = row >= 0 ? row : 0
    }

    function activate() {
        if (!root.isActive)
            return
        country.sourceModel = Quil.Session.countriesModel
        root.selectCountry()
    }

    onIsActiveChanged: root.activate()
    Component.onCompleted: root.activate()

    Connections {
        target: root.isActive ? Quil.Session : null
        function onCountryByIpChanged() {
            root.selectCountry()
        }
        function onVerificationCodeIdReceived(code_id) {
            root.codeId = code_id
            root.busy = false
            root.firstStepFinished(root.lastRequest.email, code_id)
        }
        function onErrorOccured(error) {
            root.errorText = error
            root.busy = false
        }
    }

    Ui.TextButton {
        id: back
        objectName: "Back"
        Accessible.name: "SignUpStep1.Back"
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
        text: qsTr("Create account")
    }

    ScrollView {
        id: body
        objectName: "Form"
        // The scroll bar gets the trailing 16 pixels, beside the fields rather than over them;
        // the first field's title sticks out above its frame and needs the top padding.
        readonly property int barRoom: 16
        readonly property int titleRoom: 8
        anchors.top: title.bottom
        anchors.topMargin: 24 - body.titleRoom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: body.width
        clip: true
        enabled: !root.busy
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        ScrollBar.vertical.policy: fields.height > body.height ? ScrollBar.AlwaysOn
                                                               : ScrollBar.AlwaysOff
        ScrollBar.vertical.width: 8
        Component.onCompleted: body.contentItem.boundsBehavior = Flickable.StopAtBounds

        Column {
            id: fields
            objectName: "Fields"
            x: body.mirrored ? body.barRoom : 0
            width: body.width - body.barRoom
            topPadding: body.titleRoom
            spacing: 16

            Ui.UTextField {
                id: firstName
                objectName: "FirstName"
                Accessible.name: "SignUp.FirstName"
                width: parent.width
                placeholderText: qsTr("First name")
                onTextEdited: firstName.type = Ui.UTextField.Normal
                onAccepted: if (root.allFilled()) root.submit()
            }

            Ui.UTextField {
                id: lastName
                objectName: "LastName"
                Accessible.name: "SignUp.LastName"
                width: parent.width
                placeholderText: qsTr("Last name")
                onTextEdited: lastName.type = Ui.UTextField.Normal
                onAccepted: if (root.allFilled()) root.submit()
            }

            Ui.UTextField {
                id: email
                objectName: "Email"
                Accessible.name: "SignUp.Email"
                width: parent.width
                placeholderText: qsTr("Email")
                onTextEdited: email.type = Ui.UTextField.Normal
                onAccepted: if (root.allFilled()) root.submit()
            }

            Ui.UTextField {
                id: password
                objectName: "Password"
                Accessible.name: "SignUp.Password"
                width: parent.width
                placeholderText: qsTr("Password")
                echoMode: TextInput.Password
                passwordMaskDelay: 0
                onTextEdited: password.type = Ui.UTextField.Normal
                onAccepted: if (root.allFilled()) root.submit()
            }

            Ui.SearchableComboBox {
                id: country
                objectName: "Country"
                Accessible.name: "SignUp.Country"
                width: parent.width
                textRole: "value"
                valueRole: "key"
                titleText: qsTr("Country")
                pendingHint: qsTr("Auto-detect...")
                type: Quil.Session.isCountriesReady ? Ui.UComboBox.Normal : Ui.UComboBox.Pending
                popup.height: Math.min(130, country.popup.implicitHeight)
            }

            Ui.UCheckBox {
                id: newsletter
                objectName: "Newsletter"
                Accessible.name: "SignUp.Newsletter"
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("I agree to receive information about CORVANE updates")
            }

            Row {
                width: parent.width
                spacing: 0

                Ui.UCheckBox {
                    id: eula
                    objectName: "Eula"
                    Accessible.name: "SignUp.Eula"
                }

                Text {
                    anchors.verticalCenter: eula.verticalCenter
                    width: parent.width - eula.width
                    wrapMode: Text.WordWrap
                    // Set explicitly so that mirrored layouts mirror it too.
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.StyledText
                    font.family: "Roboto"
                    font.pixelSize: 14
                    color: Theme.Palette.anthracite
                    linkColor: Theme.Palette.japaneseGreen
                    text: qsTr("I confirm that I read and agree with ")
                          + "<a href='" + Shell.privacyPolicy + "'>"
                          + qsTr("the Privacy Policy Terms") + "</a>" + qsTr(" and ")
                          + "<a href='" + Shell.eula + "'>" + qsTr("EULA") + "</a>"
                    onLinkActivated: function(link) { Qt.openUrlExternally(link) }

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.NoButton
                        cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                }
            }

            Item {
                width: parent.width
                height: Math.max(100, errorArea.implicitHeight)

                ErrorArea {
                    id: errorArea
                    anchors.fill: parent
                    text: root.errorText
                }
            }

            Ui.BigButton {
                objectName: "Submit"
                Accessible.name: "SignUp.Submit"
                width: parent.width
                text: qsTr("SUBMIT")
                enabled: country.type === Ui.UComboBox.Normal
                onClicked: root.submit()
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                Ui.Body1Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Already have an account?")
                }

                Ui.TextButton {
                    objectName: "SignIn"
                    Accessible.name: "SignUp.SignIn"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Sign in")
                    onClicked: Quil.App.state = Quil.Application.AuthRequiredState
                }
            }
        }
    }
}
