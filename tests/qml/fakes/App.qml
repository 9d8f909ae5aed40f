pragma Singleton
import QtQuick 2.15

// Stands in for the application object: its state, the refused-quit signal and the quit wish.
QtObject {
    enum State { NotReadyState, SignUpState, AuthRequiredState, InitializingState, ReadyState, ErrorState }

    property int state: 4
    property bool wantQuit: false
    property var wantQuitCalls: []

    signal closeBlocked()

    function setWantQuit(want_quit) {
        wantQuit = want_quit
        wantQuitCalls = wantQuitCalls.concat([want_quit])
    }

    function reset() {
        state = 4
        wantQuit = false
        wantQuitCalls = []
    }
}
