import QtQuick 2.15
import QtQuick.Controls 2.15

// The uninstall dialog as an upgrade asks it: centred on the window, modal.
UninstallDialog {
    objectName: "UpgradeSdkDialog"
    isUpgrade: true
    anchors.centerIn: Overlay.overlay
    modal: true
}
