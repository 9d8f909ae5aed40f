import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import QtQuick.Window 2.15
import Quillane.WindowTest 1.0
import "qrc:/qml/login" as Login
import "qrc:/qml/header" as Header
import QtQuick.Controls 2.15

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

    Component {
        id: mirroredHeaderComponent
        // The window's header bar with the sign-in choosers, mirrored as the window is.
        Item {
            property alias bar: bar
            width: 1122
            height: 80
            LayoutMirroring.enabled: Ui.Layout.isRightToLeft
            LayoutMirroring.childrenInherit: true

            Header.HeaderItem {
                id: bar
                anchors.fill: parent
                content: Component { Login.LoginViewHeader {} }
            }
        }
    }

    Component {
        id: mirroredViewComponent
        Item {
            property alias view: view
            width: 1122
            height: 560
            LayoutMirroring.enabled: Ui.Layout.isRightToLeft
            LayoutMirroring.childrenInherit: true

            Login.LoginView {
                id: view
                anchors.fill: parent
                backgroundImage: "qrc:/icons/login-bg-1.png"
            }
        }
    }

    function rectIn(item, target) {
        const p = item.mapToItem(target, 0, 0)
        return { x: p.x, y: p.y, width: item.width, height: item.height }
    }

    function overlaps(a, b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height
                && b.y < a.y + a.height
    }

    function test_headerBoxesBesideLogo_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true }
        ]
    }

    function test_headerBoxesBesideLogo(data) {
        if (data.rtl)
            WindowTest.setLayoutDirection(Qt.RightToLeft)
        const holder = createTemporaryObject(mirroredHeaderComponent, testCase)
        const bar = holder.bar
        const logo = rectIn(findNamed(bar, "Logo"), holder)
        compare(logo.x, data.rtl ? holder.width - 64 - logo.width : 64)
        const names = ["Server", "Language"]
        names.forEach(function(name) {
            const box = findNamed(bar, name)
            const r = rectIn(box, holder)
            verify(!overlaps(r, logo), name + " lies over the logo")
            verify(r.x >= 0 && r.x + r.width <= holder.width, name + " leaves the header")
            // The arrow is inside the box and clear of the text.
            const arrow = box.indicator
            verify(arrow.visible)
            verify(arrow.x >= 0 && arrow.x + arrow.width <= box.width, name + " arrow outside")
            const text = box.contentItem
            verify(data.rtl ? text.x >= arrow.x + arrow.width
                            : text.x + text.width <= arrow.x, name + " text under the arrow")
        })
    }

    function test_languageNamesFit() {
        const header = createTemporaryObject(headerComponent, testCase)
        const box = findNamed(header, "Language")
        compare(box.width, 138)
        const shown = findNamed(box.contentItem, "CurrentText")
        for (let i = 0; i < box.count; ++i) {
            box.currentIndex = i
            verify(shown.implicitWidth <= shown.width,
                   "\"" + box.currentText + "\" is cut: " + shown.implicitWidth + " > "
                   + shown.width)
            compare(shown.truncated, false)
        }
        // Back to the stored language: the box switches languages as it moves.
        box.currentIndex = 0
    }

    function test_titleTipHiddenWhileListOpen() {
        const header = createTemporaryObject(headerComponent, testCase)
        const box = findNamed(header, "Language")
        const tip = findChild(box, "TitleTip")
        verify(tip)
        tip.open()
        tryCompare(tip, "visible", true)
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        verify(!tip.visible, "the title covers the open list")
        mouseMove(box, box.width / 2, box.height / 2)
        wait(Qt.styleHints.mousePressAndHoldInterval + 200)
        verify(!tip.visible, "the title came back over the open list")
        box.popup.close()
    }

    function test_scrollBarBesideFields_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true }
        ]
    }

    function test_scrollBarBesideFields(data) {
        if (data.rtl)
            WindowTest.setLayoutDirection(Qt.RightToLeft)
        const holder = createTemporaryObject(mirroredViewComponent, testCase)
        const body = findNamed(holder.view, "Body")
        const fields = findNamed(holder.view, "Fields")
        compare(fields.width, 386)
        const bar = body.ScrollBar.vertical
        const f = rectIn(fields, body)
        const b = rectIn(bar, body)
        verify(!overlaps(f, b), "the scroll bar lies over the fields")
        verify(f.x >= 0 && f.x + f.width <= body.width)
        // The column stays centred in the page's content column.
        const c = rectIn(fields, findNamed(holder.view, "Content"))
        compare(c.x, (616 - 386) / 2)
    }

    function focusedName(view) {
        let item = testCase.Window.activeFocusItem
        while (item && item !== view) {
            if (item.objectName.length > 0 && findNamed(view, item.objectName) === item)
                return item.objectName
            item = item.parent
        }
        return ""
    }

    function test_tabReachesEveryControlInOrder() {
        const view = makeView()
        const login = findNamed(view, "Login")
        tryVerify(function() { return login.activeFocus })
        const order = ["Login"]
        for (let i = 0; i < 12; ++i) {
            keyClick(Qt.Key_Tab)
            const name = focusedName(view)
            if (name === "Login")
                break
            if (name.length > 0 && order[order.length - 1] !== name)
                order.push(name)
        }
        compare(order, ["Login", "Password", "Remember", "RestorePassword", "SignIn",
                        "CreateAccount", "Troubleshooting", "GoOffline"])
    }

    function test_keysActivateFocused_data() {
        return [
            { tag: "space on remember me", name: "Remember", key: Qt.Key_Space },
            { tag: "enter on remember me", name: "Remember", key: Qt.Key_Return },
            { tag: "enter on forgot password", name: "RestorePassword", key: Qt.Key_Return },
            { tag: "space on forgot password", name: "RestorePassword", key: Qt.Key_Space },
            { tag: "enter on sign in", name: "SignIn", key: Qt.Key_Return },
            { tag: "keypad enter on sign in", name: "SignIn", key: Qt.Key_Enter },
            { tag: "space on sign in", name: "SignIn", key: Qt.Key_Space },
            { tag: "enter on create account", name: "CreateAccount", key: Qt.Key_Return },
            { tag: "enter on go offline", name: "GoOffline", key: Qt.Key_Return }
        ]
    }

    function test_keysActivateFocused(data) {
        const view = makeView()
        findNamed(view, "Login").text = "demo"
        findNamed(view, "Password").text = "secret"
        const control = findNamed(view, data.name)
        control.forceActiveFocus(Qt.TabFocusReason)
        verify(control.activeFocus)
        keyClick(data.key)
        if (data.name === "Remember")
            verify(control.checked, "the check box did not toggle")
        else if (data.name === "RestorePassword")
            compare(WindowTest.openedUrls.length, 1)
        else if (data.name === "SignIn")
            compare(Quil.Session.callsNamed("login").length, 1)
        else if (data.name === "CreateAccount")
            compare(Quil.App.state, 1)
        else if (data.name === "GoOffline")
            compare(Quil.Session.callsNamed("goOffline").length, 1)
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
        WindowTest.setLayoutDirection(Qt.LeftToRight)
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
