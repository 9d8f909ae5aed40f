import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.quillane 1.0 as Quil

// The task queue in short: one button per list of the queue, shown while the list holds entries.
// A click opens the list's entries beside the view.
Column {
    id: root

    // The program registers the queue before any view loads; a view loaded without it (a test of
    // another view) shows nothing.
    readonly property var queue: typeof Quil.TaskQueue !== "undefined" ? Quil.TaskQueue : null
    // The popup of one list, made on each click; the main view provides it.
    property Component popupComponent: null

    readonly property var groups: [
        { name: "Downloading", title: qsTr("Downloading"), list: "downloadTaskModel" },
        { name: "Installing", title: qsTr("Installing"), list: "installTaskModel" },
        { name: "Uninstalling", title: qsTr("Uninstalling"), list: "uninstallTaskModel" },
        { name: "CreatingProject", title: qsTr("Creating Project"),
          list: "createProjectTaskModel" },
        { name: "ConfiguringProject", title: qsTr("Configuring Project"),
          list: "configureProjectTaskModel" },
        { name: "RemovingProject", title: qsTr("Removing Project"),
          list: "removeProjectTaskModel" }
    ]

    objectName: "QueueView"
    // As wide as its buttons, also while none is shown.
    width: 240
    spacing: 8

    function openPopup(button, model) {
        if (!root.popupComponent)
            return null
        // On the window's overlay, so that the popup outlives no view and no view takes it along
        // while it closes.
        const overlay = Overlay.overlay
        const popup = root.popupComponent.createObject(overlay, { "model": model })
        if (!popup)
            return null
        // Beside the view, on its trailing side, the top at the button's; the popup's margins
        // keep it inside the window.
        const origin = root.mapToItem(overlay, 0, 0)
        popup.x = button.mirrored ? origin.x - popup.width : origin.x + root.width
        popup.y = button.mapToItem(overlay, 0, 0).y
        popup.closed.connect(function() { popup.destroy() })
        popup.open()
        return popup
    }

    Repeater {
        model: root.groups

        delegate: GroupButton {
            id: button

            required property var modelData
            readonly property var taskModel: root.queue ? root.queue[button.modelData.list] : null
            // The first row: the model's size (the notifier of `empty`) tells when to read again.
            readonly property var activeItem: !button.taskModel || button.taskModel.empty
                                              ? null
                                              : button.taskModel.data(button.taskModel.index(0, 0),
                                                                      Quil.TaskModel.ItemRole)

            objectName: button.modelData.name
            Accessible.name: "QueueView." + button.modelData.name
            title: button.modelData.title
            count: button.taskModel ? button.taskModel.size : 0
            hasError: button.taskModel ? button.taskModel.hasError : false
            current: button.activeItem ? button.activeItem.current : -1
            total: button.activeItem ? button.activeItem.total : -1
            visible: button.count !== 0
            onClicked: root.openPopup(button, button.taskModel)
        }
    }
}
