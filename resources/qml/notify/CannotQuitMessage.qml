import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil

// Asked to quit while an operation holds the program: quit once it is over, unless the user
// closes this message first.
QtObject {
    id: root

    property var parentWindow: null
    property bool is_already_opened: false

    function _onCloseBlocked() {
        if (root.is_already_opened)
            return
        Quil.App.setWantQuit(true)
        const component = Qt.createComponent("MessagePopup.qml")
        if (component.status !== Component.Ready) {
            console.log(component.errorString())
            return
        }
        const popup = component.createObject(root.parentWindow, {
            "z": 100000,
            "level": MessagePopup.Warning,
            "title": qsTr("Quit"),
            "buttonText": qsTr("Do Not Close"),
            "message": qsTr("Cannot close the application while the current operation is in progress. ")
                       + qsTr("SDK Quillane will close once the operation is complete.")
        })
        if (!popup) {
            console.log(component.errorString())
            return
        }
        popup.closed.connect(function() {
            // Closing the window closes the popup after this notifier is gone.
            if (!root)
                return
            root.is_already_opened = false
            popup.destroy()
            Quil.App.setWantQuit(false)
        })
        popup.open()
        root.is_already_opened = true
    }

    Component.onCompleted: Quil.App.closeBlocked.connect(root._onCloseBlocked)
    Component.onDestruction: Quil.App.closeBlocked.disconnect(root._onCloseBlocked)
}
