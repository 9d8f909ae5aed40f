import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Qt.labs.settings 1.1
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import "notify" as Notify
import "header" as Header
import "login" as Login
import "sign_up" as SignUp
import "welcome" as Welcome

ApplicationWindow {
    id: root

    readonly property int titleBarHeight: 31
    readonly property int availableWidth: Math.min(Screen.width, Screen.desktopAvailableWidth)
    readonly property int availableHeight: Math.min(Screen.height, Screen.desktopAvailableHeight)
                                           - root.titleBarHeight
    readonly property int restoredVisibility: geometry.windowMaximized ? Window.Maximized
                                                                       : Window.Windowed
    readonly property int appState: Quil.App.state
    readonly property url loginBackground: Math.random() < 0.5 ? "qrc:/icons/login-bg-1.png"
                                                               : "qrc:/icons/login-bg-2.png"
    property bool welcomeShown: false
    property bool welcomeOpen: false
    property bool _geometryReady: false

    // The SDK presenter of the running session, null outside the ready state. This file is
    // loaded before the first session registers "Sdk", and every session registers its own:
    // whatever reads it here goes through the application state, so that it is read anew in
    // each ready state.
    readonly property var sdkPresenter: root.appState === Quil.Application.ReadyState
                                        ? root.currentSdkPresenter() : null
    property var newSdkPopup: null

    objectName: "Main"
    visible: false
    width: 1072
    height: 800
    minimumWidth: Math.min(1122, root.availableWidth)
    minimumHeight: Math.min(640, root.availableHeight)
    title: qsTr("Corvane SDK Quillane")
    color: Theme.Palette.silkWhite
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    ListModel {
        id: headerNotifications
    }

    Settings {
        id: geometry
        category: "ui/window"
        property int windowX: 0
        property int windowY: 0
        property int windowWidth: -1
        property int windowHeight: -1
        property bool windowMaximized: false
    }

    Timer {
        id: geometryTimer
        interval: 200
        onTriggered: {
            if (root.visibility !== Window.Windowed)
                return
            geometry.windowX = root.x
            geometry.windowY = root.y
            geometry.windowWidth = root.width
            geometry.windowHeight = root.height
        }
    }

    // Read at the time of the call: the handlers of a state change may run before the bindings
    // on the state are updated.
    function currentSdkPresenter() {
        if (root.appState !== Quil.Application.ReadyState || typeof Quil.Sdk === "undefined")
            return null
        return Quil.Sdk
    }

    function screenAt(x, y) {
        const screens = Qt.application.screens
        for (let i = 0; i < screens.length; ++i) {
            const s = screens[i]
            if (x >= s.virtualX && x < s.virtualX + s.width && y >= s.virtualY
                    && y < s.virtualY + s.height)
                return s
        }
        return null
    }

    function fitIntoScreen() {
        root.width = Math.min(root.width, root.availableWidth)
        root.height = Math.min(root.height, root.availableHeight)
        if (root.x < 0 || root.x + root.width > root.availableWidth || root.y < root.titleBarHeight
                || root.y + root.height > root.availableHeight) {
            root.x = Math.max(0, Math.min(root.x, root.availableWidth - root.width))
            root.y = Math.max(root.titleBarHeight,
                              Math.min(root.y, root.availableHeight - root.height))
        }
    }

    Component.onCompleted: {
        if (geometry.windowWidth > 0 && geometry.windowHeight > 0) {
            root.x = geometry.windowX
            root.y = geometry.windowY
            root.width = geometry.windowWidth
            root.height = geometry.windowHeight
            const screen = root.screenAt(root.x + root.width / 2, root.y + root.height / 2)
            if (screen)
                root.screen = screen
            root.fitIntoScreen()
            root.visibility = root.restoredVisibility
        } else {
            root.visibility = root.restoredVisibility
            // The default width lies below the minimum, and without a window manager nothing
            // enforces the minimum on a window that is shown.
            root.width = Math.max(root.width, root.minimumWidth)
            root.height = Math.max(root.height, root.minimumHeight)
            root.fitIntoScreen()
        }
        root._geometryReady = true
        geometryTimer.restart()
    }

    onXChanged: if (root._geometryReady) geometryTimer.restart()
    onYChanged: if (root._geometryReady) geometryTimer.restart()
    onWidthChanged: if (root._geometryReady) geometryTimer.restart()
    onHeightChanged: if (root._geometryReady) geometryTimer.restart()

    onVisibilityChanged: {
        Quil.App.onVisibilityChanged(root.visibility)
        if (root.visibility === Window.Maximized)
            geometry.windowMaximized = true
        else if (root.visibility === Window.Windowed)
            geometry.windowMaximized = false
    }

    onClosing: function(close) {
        // The guarded answer: the setting counts only where a tray can bring the window back.
        if (!Quil.App.closeToTray()) {
            close.accepted = false
            Quil.App.closeApplication()
        }
    }

    Connections {
        target: Quil.App
        function onShow() {
            root.visibility = root.restoredVisibility
            root.raise()
            root.requestActivate()
        }
        function onMinimize() {
            root.hide()
        }
    }

    onAppStateChanged: {
        if (root.appState === Quil.Application.ReadyState) {
            root.runStartupPopups()
        } else if (root.newSdkPopup) {
            // Its buttons act on the session's SDK presenter, which goes with the session.
            const popup = root.newSdkPopup
            root.newSdkPopup = null
            popup.close()
        }
    }

    function runStartupPopups() {
        if (Quil.Settings.showWelcomeScreen && !root.welcomeShown) {
            const component = Qt.createComponent("welcome/WelcomePopup.qml")
            const popup = component.status === Component.Ready
                    ? component.createObject(root.contentItem, {}) : null
            if (!popup) {
                console.warn("Popup error:", component.errorString())
                root.tryNewSdkAnnouncement()
                return
            }
            root.welcomeShown = true
            root.welcomeOpen = true
            popup.closed.connect(function() {
                // Closing also happens while the window itself goes away, from the popup's
                // destructor: the popup and the window have no methods left then, and nothing is
                // made or destroyed. No import is looked up here: the engine is going too.
                if (!popup || typeof popup.destroy !== "function"
                        || typeof root.tryNewSdkAnnouncement !== "function")
                    return
                popup.destroy()
                root.welcomeOpen = false
                root.tryNewSdkAnnouncement()
            })
            popup.open()
            popup.forceActiveFocus()
        } else {
            root.tryNewSdkAnnouncement()
        }
    }

    // Shown once per new SDK version, never over the welcome popup.
    function tryNewSdkAnnouncement() {
        const sdk = root.currentSdkPresenter()
        if (!sdk || root.welcomeOpen || !sdk.newSdkAnnouncementPending)
            return
        // One open announcement shows the newest version: a newer one is announced by it.
        if (root.newSdkPopup) {
            sdk.markNewSdkAsAnnounced()
            return
        }
        const component = Qt.createComponent("sdk/NewSdkPopup.qml")
        if (component.status !== Component.Ready) {
            console.warn("Popup error:", component.errorString())
            return
        }
        const popup = component.createObject(root.contentItem, { "modal": true, "focus": true,
                                                 "closePolicy": Popup.NoAutoClose })
        if (!popup) {
            console.warn("Failed to create popup")
            return
        }
        popup.anchors.centerIn = root.contentItem
        root.newSdkPopup = popup
        popup.closed.connect(function() {
            // Closing also happens while the window itself goes away (see the welcome popup).
            if (!popup || typeof popup.destroy !== "function")
                return
            if (root.newSdkPopup === popup)
                root.newSdkPopup = null
            popup.destroy()
        })
        popup.open()
        sdk.markNewSdkAsAnnounced()
    }

    Connections {
        target: root.sdkPresenter
        function onNewSdkChanged() {
            root.tryNewSdkAnnouncement()
        }
    }

    Header.HeaderItem {
        id: header
        objectName: "Header"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 80
        content: root.appState === Quil.Application.AuthRequiredState
                 || root.appState === Quil.Application.SignUpState ? loginHeader
                 : root.appState === Quil.Application.ReadyState ? mainHeader : null
    }

    Component {
        id: loginHeader
        Login.LoginViewHeader {}
    }

    Component {
        id: mainHeader
        Header.MainViewHeader {
            notificationsModel: headerNotifications
        }
    }

    Notify.BannerNotification {
        id: banner
        objectName: "Banner"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        visible: root.appState === Quil.Application.ReadyState && banner.showed
    }

    Loader {
        id: content
        objectName: "Content"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: banner.visible ? banner.bottom : header.bottom
        anchors.bottom: parent.bottom
        sourceComponent: {
            switch (root.appState) {
            case Quil.Application.InitializingState:
                return loadingView
            case Quil.Application.AuthRequiredState:
            case Quil.Application.SignUpState:
                return signInStack
            case Quil.Application.ReadyState:
                return mainView
            default:
                return null
            }
        }
    }

    Component {
        id: loadingView
        LoadingView {}
    }

    Component {
        id: signInStack
        StackLayoutView {
            backgroundImage: root.loginBackground
        }
    }

    Component {
        id: mainView
        MainView {}
    }

    Notify.MessageNotifier {
        parentWindow: root.contentItem
    }

    Notify.CannotQuitMessage {
        parentWindow: root.contentItem
    }

    Notify.BannerNotifier {
        banner: banner
    }

    Notify.HeaderNotifier {
        notificationsModel: headerNotifications
    }
}
