import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil

// Passes the banner service's banners to the window's BannerNotification.
QtObject {
    id: root

    required property var banner

    Quil.BannerNotifyService.onShowNotification: {
        if (!root.banner) {
            console.warn("BannerNotification object is not specified")
            return
        }
        root.banner.show(level, message)
    }

    Quil.BannerNotifyService.onDismissNotification: {
        if (!root.banner) {
            console.warn("BannerNotification object is not specified")
            return
        }
        root.banner.hide()
    }
}
