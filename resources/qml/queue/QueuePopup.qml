import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// The entries of one list of the task queue, with their progress and what can be done to them.
// It closes itself once the list is empty.
Popup {
    id: root

    property var model: null

    objectName: "QueuePopup"
    width: 336
    height: Math.min(list.contentHeight + 32, 288)
    topPadding: 16
    bottomPadding: 16
    leftPadding: 0
    rightPadding: 0
    margins: 8
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // Modal without dimming the window.
    Overlay.modal: Item {}

    background: Rectangle {
        color: "white"
        border.color: Theme.Palette.gainsboro
    }

    contentItem: ListView {
        id: list
        objectName: "QueueList"
        Accessible.name: "Main.QueuePopup"
        LayoutMirroring.enabled: Ui.Layout.isRightToLeft
        LayoutMirroring.childrenInherit: true
        clip: true
        focus: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.model

        ScrollBar.vertical: ScrollBar {
            width: 8
            policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        onCountChanged: {
            if (root.model && root.model.empty)
                root.close()
        }

        delegate: BundleItem {
            required property var item

            width: ListView.view.width
            onPauseClicked: item.pause()
            onResumeClicked: item.resume()
            onStopClicked: item.stop()
        }
    }
}
