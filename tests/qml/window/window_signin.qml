import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import Quillane.WindowTest 1.0
import "qrc:/qml/login" as Login

WindowTestCase {
    id: testCase
    name: "SignIn"
    width: 1200
    height: 800

    Component {
        id: viewComponent
        Login.LoginView {
            width: 1200
            height: 800
            backgroundImage: "qrc:/icons/login-bg-1.png"
        }
    }

    Component {
        id: headerComponent
        Login.LoginViewHeader {
            width: 1200
            height: 80
        }
    }

    function test_mirrorNamesEscapedAndChosen() {
        const header = createTemporaryObject(headerComponent, testCase)
        const server = findNamed(header, "Server")
        compare(server.currentIndex, 0)
        verify(server.enabled, "two mirrors but disabled")
        server.popup.open()
        const list = server.popup.contentItem
        tryCompare(list, "count", 2)
        tryVerify(function() { return list.itemAtIndex(1) !== null })
        compare(list.itemAtIndex(1).text, "Other &lt;b&gt;mirror&lt;/b&gt;")
        server.popup.close()
        server.activated(1)
        compare(Quil.Session.callsNamed("setMirrorId")[0].args, ["other"])
        verify(!findNamed(header, "Language").popup.visible)
        Quil.App.state = 1
        verify(!server.visible, "the mirror box shows on the sign-up page")
    }

    function init() {
        Quil.Session.reset()
        Quil.App.reset()
        WindowTest.reset()
    }

    function cleanup() {
        checkNoWarnings()
    }

    function makeView() {
        const view = createTemporaryObject(viewComponent, testCase)
        verify(view)
        return view
    }

    function test_emptyFieldsMarkedAndNothingSent_data() {
        return [
            { tag: "both empty", login: "", password: "", loginMarked: true, passwordMarked: true },
            { tag: "empty password", login: "demo", password: "", loginMarked: false,
              passwordMarked: true },
            { tag: "empty login", login: "", password: "secret", loginMarked: true,
              passwordMarked: false }
        ]
    }

    function test_emptyFieldsMarkedAndNothingSent(data) {
        const view = makeView()
        const login = findNamed(view, "Login")
        const password = findNamed(view, "Password")
        login.text = data.login
        password.text = data.password
        mouseClick(findNamed(view, "SignIn"))
        compare(Quil.Session.callsNamed("login").length, 0, "a request went out")
        compare(login.warningShown, data.loginMarked)
        compare(password.warningShown, data.passwordMarked)
    }

    function test_typingClearsMark() {
        const view = makeView()
        const password = findNamed(view, "Password")
        findNamed(view, "Login").text = "demo"
        mouseClick(findNamed(view, "SignIn"))
        verify(password.warningShown)
        password.forceActiveFocus()
        keyClick(Qt.Key_A)
        verify(!password.warningShown, "typing left the warning")
    }

    function test_signInSendsFieldsAndRemember() {
        const view = makeView()
        findNamed(view, "Login").text = "demo"
        findNamed(view, "Password").text = " pass word "
        mouseClick(findNamed(view, "Remember"))
        mouseClick(findNamed(view, "SignIn"))
        const calls = Quil.Session.callsNamed("login")
        compare(calls.length, 1)
        compare(calls[0].args, ["demo", " pass word ", true])
    }

    function test_rememberedUserFilled() {
        Quil.Session.lastCredentials = { "username": "remembered" }
        const view = makeView()
        compare(findNamed(view, "Login").text, "remembered")
        verify(findNamed(view, "Remember").checked)
        compare(findNamed(view, "Password").text, "")
    }

    function test_errorShownOnlyInSignInState() {
        const view = makeView()
        const area = findNamed(view, "ErrorArea")
        Quil.App.state = 1
        Quil.Session.errorOccured("shown on sign-up")
        verify(!area.visible, "an error of the sign-up page reached the sign-in page")
        Quil.App.state = 2
        Quil.Session.errorOccured("<b>INVALID CREDENTIALS</b><br/>See <a href='https://developer.example.com/x'>help</a>.")
        verify(area.visible)
        const text = findNamed(view, "Error")
        verify(text.text.indexOf("<a href=") >= 0, "the program's link was lost")
        text.linkActivated("https://developer.example.com/x")
        compare(WindowTest.openedUrls, ["https://developer.example.com/x"])
    }

    function test_goOfflineAndCreateAccount() {
        const view = makeView()
        mouseClick(findNamed(view, "GoOffline"))
        compare(Quil.Session.callsNamed("goOffline").length, 1)
        mouseClick(findNamed(view, "CreateAccount"))
        compare(Quil.App.state, 1)
    }

    function test_blockedLayerSwallowsClicks() {
        const view = makeView()
        findNamed(view, "Login").text = "demo"
        findNamed(view, "Password").text = "secret"
        Quil.Session.blocked = true
        mouseClick(findNamed(view, "SignIn"))
        compare(Quil.Session.callsNamed("login").length, 0, "a second request started")
        Quil.Session.blocked = false
    }
}
