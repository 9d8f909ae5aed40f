import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.quillane 1.0 as Quil

// The task queue in short: one button per list of the queue, shown while the list holds entries.
// A click opens the list's entries beside the view.
Column {
    id: root

    readonly property var queue: Quil.TaskQueue
    // The popup of one list, made on each click; the main view provides it.
    property Component popupComponent: null

    objectName: "QueueView"
    // As wide as its buttons, also while none is shown.
    width: 240
    spacing: 8

    function openPopup(button, model) {
        if (!root.popupComponent)
            return null
        // On the window's overlay: a popup owned by the view would close, and so destroy itself,
        // while the view itself is being destroyed. It closes once its list empties.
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

    Group {
        id: downloading
        objectName: "Downloading"
        Accessible.name: "QueueView.Downloading"
        title: qsTr("Downloading")
        taskModel: root.queue ? root.queue.downloadTaskModel : null
        onClicked: root.openPopup(downloading, downloading.taskModel)
    }

    Group {
        id: installing
        objectName: "Installing"
        Accessible.name: "QueueView.Installing"
        title: qsTr("Installing")
        taskModel: root.queue ? root.queue.installTaskModel : null
        onClicked: root.openPopup(installing, installing.taskModel)
    }

    Group {
        id: uninstalling
        objectName: "Uninstalling"
        Accessible.name: "QueueView.Uninstalling"
        title: qsTr("Uninstalling")
        taskModel: root.queue ? root.queue.uninstallTaskModel : null
        onClicked: root.openPopup(uninstalling, uninstalling.taskModel)
    }

    Group {
        id: creatingProject
        objectName: "CreatingProject"
        Accessible.name: "QueueView.CreatingProject"
        title: qsTr("Creating Project")
        taskModel: root.queue ? root.queue.createProjectTaskModel : null
        onClicked: root.openPopup(creatingProject, creatingProject.taskModel)
    }

    Group {
        id: configuringProject
        objectName: "ConfiguringProject"
        Accessible.name: "QueueView.ConfiguringProject"
        title: qsTr("Configuring Project")
        taskModel: root.queue ? root.queue.configureProjectTaskModel : null
        onClicked: root.openPopup(configuringProject, configuringProject.taskModel)
    }

    Group {
        id: removingProject
        objectName: "RemovingProject"
        Accessible.name: "QueueView.RemovingProject"
        title: qsTr("Removing Project")
        taskModel: root.queue ? root.queue.removeProjectTaskModel : null
        onClicked: root.openPopup(removingProject, removingProject.taskModel)
    }

    // A group button bound to one list of the queue.
    component Group: GroupButton {
        id: group

        property var taskModel: null
        // The first row: the model's size (the notifier of `empty`) tells when to read again.
        readonly property var activeItem: !group.taskModel || group.taskModel.empty
                                          ? null
                                          : group.taskModel.data(group.taskModel.index(0, 0),
                                                                 Quil.TaskModel.ItemRole)

        count: group.taskModel ? group.taskModel.size : 0
        hasError: group.taskModel ? group.taskModel.hasError : false
        current: group.activeItem ? group.activeItem.current : -1
        total: group.activeItem ? group.activeItem.total : -1
        // A full disk has its own warning.
        held: group.activeItem ? (group.activeItem.actions & Quil.TaskAdapter.Resume) !== 0
                                 && group.activeItem.error === Quil.TaskAdapter.None
                               : false
        reason: group.activeItem ? group.activeItem.errorText : ""
        visible: group.count !== 0
    }
}
