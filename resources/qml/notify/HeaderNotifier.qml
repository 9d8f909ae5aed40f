import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil

// Keeps the window's list of header cards in step with the header service.
QtObject {
    id: root

    required property var notificationsModel

    Quil.HeaderNotifyService.onShowNotification: {
        if (!root.notificationsModel) {
            console.warn("HeaderNotifier: notificationsModel is not set")
            return
        }
        root.notificationsModel.append({
            "title": title,
            "message": message,
            "notificationId": notification_id,
            "iconPath": icon_path,
            "type": type
        })
    }

    Quil.HeaderNotifyService.onDismissNotification: {
        if (!root.notificationsModel) {
            console.warn("HeaderNotifier: notificationsModel is not set")
            return
        }
        for (let i = 0; i < root.notificationsModel.count; ++i) {
            if (root.notificationsModel.get(i).notificationId === notification_id) {
                root.notificationsModel.remove(i)
                return
            }
        }
        console.warn("HeaderNotifier: notificationId is not found")
    }
}
