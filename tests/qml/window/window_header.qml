import QtQuick 2.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import Quillane.WindowTest 1.0
import "qrc:/qml/header" as Header

WindowTestCase {
    id: testCase
    name: "MainHeader"
    width: 1200
    height: 400

    readonly property int online: 1

    ListModel {
        id: notifications
    }

    Component {
        id: headerComponent
        // The window's header bar with the main view's content, mirrored as the window is.
        Item {
            property alias bar: bar
            width: 1122
            height: 80
            LayoutMirroring.enabled: Ui.Layout.isRightToLeft
            LayoutMirroring.childrenInherit: true

            Header.HeaderItem {
                id: bar
                anchors.fill: parent
                content: Component {
                    Header.MainViewHeader {
                        notificationsModel: notifications
                    }
                }
            }
        }
    }

    function init() {
        Quil.Session.reset()
        Quil.App.reset()
        WindowTest.reset()
        notifications.clear()
    }

    function cleanup() {
        WindowTest.setLayoutDirection(Qt.LeftToRight)
        checkNoWarnings()
    }

    function rectIn(item, target) {
        const p = item.mapToItem(target, 0, 0)
        return { x: p.x, y: p.y, width: item.width, height: item.height }
    }

    function overlaps(a, b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height
                && b.y < a.y + a.height
    }

    function signedIn(avatarUrl) {
        Quil.Session.user = { "firstName": "Ada", "lastName": "Lovelace",
                              "email": "ada@example.com", "avatarUrl": avatarUrl }
        Quil.Session.state = testCase.online
    }

    function test_buttonsStayInWindow_data() {
        return [
            { tag: "left to right", rtl: false },
            { tag: "right to left", rtl: true }
        ]
    }

    function test_buttonsStayInWindow(data) {
        if (data.rtl)
            WindowTest.setLayoutDirection(Qt.RightToLeft)
        signedIn("")
        const holder = createTemporaryObject(headerComponent, testCase)
        // Rows place their items at the next polish.
        waitForRendering(holder)
        const logo = rectIn(findNamed(holder.bar, "Logo"), holder)
        compare(logo.x, data.rtl ? holder.width - 64 - logo.width : 64)
        const names = ["DefaultSdkButton", "UserInfoButton"]
        names.forEach(function(name) {
            const button = findNamed(holder.bar, name)
            verify(button, name)
            const r = rectIn(button, holder)
            verify(r.width > 0, name + " has no width")
            verify(r.x >= 0 && r.x + r.width <= holder.width,
                   name + " leaves the window: " + r.x + "+" + r.width)
            verify(!overlaps(r, logo), name + " lies over the logo")
        })
        const sdk = rectIn(findNamed(holder.bar, "DefaultSdkButton"), holder)
        const user = rectIn(findNamed(holder.bar, "UserInfoButton"), holder)
        // The user button sits 48 pixels from the trailing edge.
        if (data.rtl)
            compare(user.x, 48)
        else
            compare(user.x + user.width, holder.width - 48)
        verify(data.rtl ? sdk.x > user.x : sdk.x < user.x)
    }

    function pictureSources(avatar) {
        const found = []
        const visit = function(item) {
            if (item.fillMode !== undefined && item.status !== undefined)
                found.push(String(item.source))
            for (let i = 0; i < item.children.length; ++i)
                visit(item.children[i])
        }
        for (let i = 0; i < avatar.children.length; ++i)
            visit(avatar.children[i])
        return found
    }

    function test_userWithoutPictureGetsDefault_data() {
        return [
            { tag: "no address", avatarUrl: "", shown: "qrc:/icons/default-avatar-icon.png" },
            { tag: "address that does not load", avatarUrl: "qrc:/icons/no-such-avatar.png",
              shown: "qrc:/icons/default-avatar-icon.png" },
            { tag: "own picture", avatarUrl: "qrc:/icons/login-bg-1.png",
              shown: "qrc:/icons/login-bg-1.png" }
        ]
    }

    function test_userWithoutPictureGetsDefault(data) {
        signedIn(data.avatarUrl)
        const holder = createTemporaryObject(headerComponent, testCase)
        const avatar = findNamed(holder.bar, "Avatar")
        verify(avatar.visible)
        compare(avatar.width, 48)
        tryVerify(function() {
            const sources = pictureSources(avatar)
            return sources.length > 0 && sources.every(function(s) { return s === data.shown })
        }, 5000, "pictures shown: " + pictureSources(avatar).join(", "))
        // The one expected complaint: the picture that does not load.
        if (data.avatarUrl.indexOf("no-such") >= 0) {
            const warned = WindowTest.takeWarnings()
            verify(warned.every(function(w) { return w.indexOf(data.avatarUrl) >= 0 }),
                   warned.join(" | "))
        }
        // The offline button shows the same default picture.
        Quil.Session.state = 0
        tryVerify(function() {
            return pictureSources(avatar).every(function(s) {
                return s === "qrc:/icons/default-avatar-icon.png"
            })
        })
    }
}
