import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil

// Shows the message service's messages one at a time; a message that comes while one is shown
// is dropped.
QtObject {
    id: root

    property var parentWindow: null
    property bool is_already_opened: false

    Quil.MessageNotifyService.onShowMessage: {
        if (root.is_already_opened)
            return
        const component = Qt.createComponent("MessagePopup.qml")
        if (component.status !== Component.Ready) {
            console.log(component.errorString())
            return
        }
        const popup = component.createObject(root.parentWindow, {
            "z": 10000,
            "title": title,
            "message": message,
            "level": level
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
        })
        popup.open()
        root.is_already_opened = true
    }
}
