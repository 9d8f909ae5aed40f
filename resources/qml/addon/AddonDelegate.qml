import QtQuick 2.15

// An add-on card over one row of the add-on model.
PackageCard {
    required property var modelData

    viewName: "AddonDelegate"
    cardImage: modelData.cardImage
    title: modelData.title !== undefined ? modelData.title : ""
    version: modelData.version !== undefined ? String(modelData.version) : ""
    uncompressedSize: modelData.uncompressedSize !== undefined ? modelData.uncompressedSize : 0
    installed: modelData.isInstalled === true
    blocked: modelData.isBlocked === true
}
