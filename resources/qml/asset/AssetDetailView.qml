import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil
import "../addon" as Addon

// An asset installs only for a default SDK of exactly its version.
Addon.PackageDetail {
    id: root

    // The default SDK's version as text (a byte string in the record); empty without one.
    readonly property var sdkPresenter: typeof Quil.Sdk !== "undefined" ? Quil.Sdk : null
    readonly property string sdkVersion: root.sdkPresenter && root.sdkPresenter.defaultSdk
                                         ? String(root.sdkPresenter.defaultSdk.version || "") : ""

    objectName: "Quil::AssetDetailView"
    Accessible.name: "Quil::AssetDetailView"
    viewName: "AssetDetailView"
    presenter: Quil.Asset
    installAllowed: root.sdkVersion.length > 0 && root.sdkVersion === root.field("version")
}
