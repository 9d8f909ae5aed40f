import QtQuick 2.15
import QtTest 1.15
import QtQuick.Controls 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import Quillane.WindowTest 1.0
import "qrc:/qml/sign_up" as SignUp

WindowTestCase {
    id: testCase
    name: "SignUp"
    width: 1200
    height: 900

    Component {
        id: viewComponent
        SignUp.SignUpView {
            width: 1200
            height: 900
            backgroundImage: "qrc:/icons/login-bg-2.png"
            isActive: true
        }
    }

    Component {
        id: mirroredViewComponent
        // The page below the header of a window at its minimum size, mirrored as the window is.
        Item {
            property alias view: view
            width: 1122
            height: 640 - 80
            LayoutMirroring.enabled: Ui.Layout.isRightToLeft
            LayoutMirroring.childrenInherit: true

            SignUp.SignUpView {
                id: view
                anchors.fill: parent
                backgroundImage: "qrc:/icons/login-bg-2.png"
                isActive: true
            }
        }
    }

    readonly property string nameError: "<b>INVALID INPUT</b>"
    readonly property string credentialsError: "<b>INVALID CREDENTIALS</b>"
    readonly property string eulaError: "You are required to confirm acceptance"

    function init() {
        Quil.Session.reset()
        Quil.App.reset()
        Quil.App.state = 1
    }

    function cleanup() {
        WindowTest.setLayoutDirection(Qt.LeftToRight)
        checkNoWarnings()
    }

    function fill(view, values) {
        findNamed(view, "FirstName").text = values.first
        findNamed(view, "LastName").text = values.last
        findNamed(view, "Email").text = values.email
        findNamed(view, "Password").text = values.password
        findNamed(view, "Eula").checked = values.eula === undefined ? true : values.eula
    }

    function valid() {
        return { first: "Ada", last: "Lovelace", email: "ada@example.com", password: "secret1" }
    }

    function withValues(changes) {
        const values = valid()
        for (const key in changes)
            values[key] = changes[key]
        return values
    }

    // Pushes and pops animate: clicks land only once the page stands still.
    function waitActive(page) {
        tryCompare(page.StackView, "status", StackView.Active)
    }

    function submit(view) {
        mouseClick(findNamed(view, "Submit"))
    }

    function test_validation_data() {
        return [
            { tag: "all valid", values: valid(), error: "" },
            { tag: "name of 51 characters", values: withValues({ first: "a".repeat(51) }), error: nameError },
            { tag: "name of 50 characters", values: withValues({ first: "a".repeat(50) }), error: "" },
            { tag: "name with an at sign", values: withValues({ last: "Love@lace" }), error: nameError },
            { tag: "name in Cyrillic", values: withValues({ first: "Иван" }), error: "" },
            { tag: "name in Chinese", values: withValues({ last: "王小明" }), error: "" },
            { tag: "name with dot, dash, underscore, space", values: withValues({ first: "J. R-R_T x" }), error: "" },
            { tag: "name only blanks", values: withValues({ first: "   " }), error: nameError },
            { tag: "name outside the basic plane", values: withValues({ first: "a\uD835\uDC00" }), error: nameError },
            { tag: "one-character last label", values: withValues({ email: "ada@example.c" }), error: credentialsError },
            { tag: "dots and plus before the at sign", values: withValues({ email: "a.b+c@ex.io" }), error: "" },
            { tag: "long last label", values: withValues({ email: "ada@example.technology" }), error: "" },
            { tag: "last label of 64", values: withValues({ email: "ada@example." + "a".repeat(64) }), error: credentialsError },
            { tag: "no at sign", values: withValues({ email: "ada.example.com" }), error: credentialsError },
            { tag: "e-mail of 160 characters", values: withValues({ email: "a".repeat(148) + "@example.com" }), error: credentialsError },
            { tag: "password of 5", values: withValues({ password: "12345" }), error: credentialsError },
            { tag: "password of 6", values: withValues({ password: "123456" }), error: "" },
            { tag: "licence not accepted", values: withValues({ eula: false }), error: eulaError },
            { tag: "name checked before e-mail", values: withValues({ first: "a@b", email: "x" }), error: nameError }
        ]
    }

    function test_validation(data) {
        const view = createTemporaryObject(viewComponent, testCase)
        fill(view, data.values)
        submit(view)
        const area = findNamed(view, "ErrorArea")
        const requests = Quil.Session.callsNamed("signUp")
        if (data.error === "") {
            verify(!area.visible, "refused: " + findNamed(view, "Error").text)
            compare(requests.length, 1)
        } else {
            verify(area.visible, "accepted")
            verify(findNamed(view, "Error").text.indexOf(data.error) === 0,
                   findNamed(view, "Error").text)
            compare(requests.length, 0)
        }
    }

    function test_requestValues() {
        const view = createTemporaryObject(viewComponent, testCase)
        fill(view, withValues({ first: "  Ada ", email: " ada@example.com ", password: " pass1 " }))
        submit(view)
        const request = Quil.Session.callsNamed("signUp")[0]
        compare(request.args, ["Ada", "Lovelace", "ada@example.com", " pass1 ", "DE", false, true])
    }

    function test_sameDataAgainSkipsRequest() {
        const view = createTemporaryObject(viewComponent, testCase)
        fill(view, valid())
        submit(view)
        Quil.Session.verificationCodeIdReceived("code-1")
        const step2 = findNamed(view, "SignUpStep2")
        waitActive(step2)
        compare(step2.email, "ada@example.com")
        compare(step2.verificationCodeId, "code-1")
        mouseClick(findNamed(step2, "Back"))
        waitActive(findNamed(view, "SignUpStep1"))
        submit(findNamed(view, "SignUpStep1"))
        compare(Quil.Session.callsNamed("signUp").length, 1, "same data asked the service again")
        waitActive(step2)
        mouseClick(findNamed(step2, "Back"))
        waitActive(findNamed(view, "SignUpStep1"))
        mouseClick(findNamed(view, "Newsletter"))
        submit(findNamed(view, "SignUpStep1"))
        compare(Quil.Session.callsNamed("signUp").length, 2, "a changed newsletter box sent nothing")
    }

    function test_sendAgainCountdown() {
        const view = createTemporaryObject(viewComponent, testCase)
        fill(view, valid())
        submit(view)
        Quil.Session.verificationCodeIdReceived("code-1")
        const step2 = findNamed(view, "SignUpStep2")
        waitActive(step2)
        const sendAgain = findNamed(step2, "SendAgain")
        verify(!sendAgain.enabled, "send again usable while the countdown runs")
        verify(findNamed(step2, "Countdown").text.indexOf(" - 01:00") === 0
               || findNamed(step2, "Countdown").text.indexOf(" - 00:5") === 0)
        compare(step2.countdownMs, 60000)
    }

    function test_emptyCodeMarked() {
        const view = createTemporaryObject(viewComponent, testCase)
        fill(view, valid())
        submit(view)
        Quil.Session.verificationCodeIdReceived("code-1")
        const step2 = findNamed(view, "SignUpStep2")
        waitActive(step2)
        mouseClick(findNamed(step2, "Submit"))
        compare(Quil.Session.callsNamed("confirmEmail").length, 0)
        verify(findNamed(step2, "VerificationCode").warningShown)
        findNamed(step2, "VerificationCode").text = "123456"
        mouseClick(findNamed(step2, "Submit"))
        compare(Quil.Session.callsNamed("confirmEmail")[0].args, ["code-1", "123456"])
    }

    function test_addressEscapedInStepTwo() {
        const view = createTemporaryObject(viewComponent, testCase)
        const step2 = findNamed(view, "SignUpStep2")
        step2.email = "<i>x</i>@example.com"
        const body = findNamed(step2, "Body")
        verify(body.text.indexOf("&lt;i&gt;x&lt;/i&gt;@example.com") >= 0, body.text)
        verify(body.text.indexOf("<b>") >= 0, "the program's markup was escaped too")
    }

    function rectIn(item, target) {
        const p = item.mapToItem(target, 0, 0)
        return { x: p.x, y: p.y, width: item.width, height: item.height }
    }

    function overlaps(a, b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height
                && b.y < a.y + a.height
    }

    function directions() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true }
        ]
    }

    function mirroredView(rtl) {
        if (rtl)
            WindowTest.setLayoutDirection(Qt.RightToLeft)
        const holder = createTemporaryObject(mirroredViewComponent, testCase)
        // Columns and rows place their items at the next polish.
        waitForRendering(holder)
        return holder.view
    }

    function test_submitReachableAtMinimumSize_data() {
        return directions()
    }

    function test_submitReachableAtMinimumSize(data) {
        const view = mirroredView(data.rtl)
        const form = findNamed(view, "Form")
        const fields = findNamed(form, "Fields")
        const submitButton = findNamed(form, "Submit")
        verify(fields.height > form.height, "the minimum window holds the whole form")
        const bar = form.ScrollBar.vertical
        compare(bar.policy, ScrollBar.AlwaysOn)
        verify(bar.visible && bar.width > 0, "no visible scroll bar")
        form.contentItem.contentY = form.contentItem.contentHeight - form.contentItem.height
        const r = rectIn(submitButton, form)
        verify(r.y >= 0 && r.y + r.height <= form.height, "SUBMIT cannot be scrolled into view")
    }

    function test_firstFieldTitleNotClipped() {
        const view = mirroredView(false)
        const form = findNamed(view, "Form")
        const first = findNamed(form, "FirstName")
        first.text = "Ada"
        const title = first.background.children[0]
        compare(title.text, "First name")
        verify(title.visible)
        form.contentItem.contentY = 200
        form.contentItem.contentY = 0
        verify(rectIn(title, form).y >= 0, "the first field's title is cut by the scroll area")
    }

    function test_scrollBarBesideFields_data() {
        return directions()
    }

    function test_scrollBarBesideFields(data) {
        const view = mirroredView(data.rtl)
        const form = findNamed(view, "Form")
        const fields = findNamed(form, "Fields")
        // The step keeps its width; the fields leave the bar its lane.
        compare(form.width, 386)
        compare(fields.width, 386 - 16)
        const f = rectIn(fields, form)
        const b = rectIn(form.ScrollBar.vertical, form)
        verify(!overlaps(f, b), "the scroll bar lies over the fields")
        verify(f.x >= 0 && f.x + f.width <= form.width)
    }

    function test_stepOneMirrored_data() {
        return directions()
    }

    function test_stepOneMirrored(data) {
        const view = mirroredView(data.rtl)
        const back = findNamed(view, "Back")
        compare(back.contentItem.children[0].mirror, data.rtl, "the back chevron points the wrong way")
        const eula = findNamed(view, "Eula")
        const line = eula.parent.children[1]
        verify(line.text.indexOf("EULA") >= 0)
        compare(line.effectiveHorizontalAlignment, data.rtl ? Text.AlignRight : Text.AlignLeft)
        verify(data.rtl ? rectIn(line, eula.parent).x < rectIn(eula, eula.parent).x
                        : rectIn(line, eula.parent).x > rectIn(eula, eula.parent).x)
        const country = findNamed(view, "Country")
        const arrow = country.indicator
        verify(arrow.visible)
        verify(arrow.x >= 0 && arrow.x + arrow.width <= country.width, "the country arrow is outside")
    }

    function test_optionsFromSuccessPage() {
        const view = createTemporaryObject(viewComponent, testCase)
        fill(view, valid())
        submit(view)
        Quil.Session.verificationCodeIdReceived("code-1")
        const step2 = findNamed(view, "SignUpStep2")
        waitActive(step2)
        findNamed(step2, "VerificationCode").text = "123456"
        mouseClick(findNamed(step2, "Submit"))
        Quil.Session.verificationCodeConfirmed()
        const success = findNamed(view, "SignUpSuccess")
        waitActive(success)
        mouseClick(findNamed(success, "Options"))
        let body = null
        tryVerify(function() {
            body = findNamed(Overlay.overlay, "Body")
            return body !== null && body.visible
        })
        verify(body.height > 100, "the options body is a strip: " + body.height)
        const close = findNamed(Overlay.overlay, "Close")
        verify(close && close.visible, "the options popup has no close button")
        mouseClick(close)
        tryVerify(function() { return findNamed(Overlay.overlay, "Body") === null })
    }
}
