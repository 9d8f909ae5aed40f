import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil
import "../addon" as Addon

// An asset installs only for a default SDK of exactly its version.
Addon.PackageDetail {
    id: root

    readonly property string sdkVersion: Quil.Sdk && Quil.Sdk.defaultSdk
                                         && Quil.Sdk.defaultSdk.version
                                         ? String(Quil.Sdk.defaultSdk.version) : ""

    objectName: "Quil::AssetDetailView"
    Accessible.name: "Quil::AssetDetailView"
    viewName: "AssetDetailView"
    presenter: Quil.Asset
    installAllowed: root.sdkVersion.length > 0 && root.sdkVersion === root.field("version")
}
