import QtQuick 2.15
import "../addon" as Addon

// An asset card over one row of the asset model.
Addon.PackageCard {
    required property var modelData

    viewName: "AssetDelegate"
    cardImage: modelData.cardImage
    title: modelData.title !== undefined ? modelData.title : ""
    version: modelData.version !== undefined ? String(modelData.version) : ""
    uncompressedSize: modelData.uncompressedSize !== undefined ? modelData.uncompressedSize : 0
    installed: modelData.isInstalled === true
    blocked: modelData.isBlocked === true
}
