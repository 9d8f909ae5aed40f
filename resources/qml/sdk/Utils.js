.pragma library
.import QtQml 2.15 as QtQml
.import com.corvane.quillane 1.0 as Quil
.import "../notify/Utils.js" as NotifyUtils

// The SDK views' shared steps: an SDK's title and the upgrade road.

var upgradeDialogComponent = null

// "name version" of an SDK record; empty for no record. The version is a byte string: a
// template string reads it as its text.
function sdkTitle(sdk) {
    if (!sdk)
        return ""
    return `${sdk.name} ${sdk.version}`
}

// "name (version)", as the dialogs name an SDK.
function dialogTitle(name, version) {
    return `${name} (${version})`
}

// The parts of an SDK the user chose to remove with it, as SdkPresenter.Components.
function removedComponents(dialog) {
    let components = 0
    if (dialog.removeDemoAndDocs)
        components |= Quil.SdkPresenter.Component.Demos | Quil.SdkPresenter.Component.Docs
    if (dialog.removeSamples)
        components |= Quil.SdkPresenter.Component.SamplesPacks
    return components
}

// Asks before replacing `sdk` with `newSdk`: an SDK in use or under a package task is left
// alone with a message; otherwise the upgrade dialog asks which parts go with it, and the
// support gate asks about the new SDK before the upgrade starts.
function upgradeSdk(sdk, newSdk, parent) {
    if (!sdk || !newSdk)
        return
    const sdkId = sdk.id
    const newSdkId = newSdk.id
    if (Quil.Sdk.isSdkBeingUsed(sdkId)) {
        Quil.Sdk.showSdkIsBeingUsedMessage()
        return
    }
    if (Quil.Sdk.isSdkBlocked(sdkId)) {
        Quil.Sdk.showSdkIsBlockedMessage()
        return
    }
    if (upgradeDialogComponent === null)
        upgradeDialogComponent = Qt.createComponent("UpgradeSdkDialog.qml")
    if (upgradeDialogComponent.status !== QtQml.Component.Ready) {
        console.log("Popup error:", upgradeDialogComponent.errorString())
        return
    }
    const dialog = upgradeDialogComponent.createObject(parent, {
        "sdkTitle": dialogTitle(sdk.name, sdk.version),
        "newSdkTitle": dialogTitle(newSdk.name, newSdk.version),
        "defaultRemoveComponents": Quil.Sdk.isLastSdkOfVersion(sdkId)
    })
    if (dialog === null) {
        console.log("Failed to create popup")
        return
    }
    dialog.accepted.connect(function() {
        const components = removedComponents(dialog)
        NotifyUtils.checkSdkSupported(newSdkId, parent, function() {
            Quil.Sdk.upgrade(sdkId, newSdkId, components)
        })
    })
    dialog.open()
}

// The add-SDK popup as a child of `parent`, modal, centred in `overlay` (the window's) and
// destroyed once closed; `sdk` (or null) is its first selection and its import link runs
// `onImport`.
function openAddSdkPopup(parent, overlay, sdk, closePolicy, onImport) {
    const component = Qt.createComponent("AddSdkPopup.qml")
    if (component.status !== QtQml.Component.Ready) {
        console.log("Popup error:", component.errorString())
        return
    }
    const popup = component.createObject(parent, {
        "initialSdk": sdk === undefined ? null : sdk,
        "modal": true,
        "closePolicy": closePolicy
    })
    if (popup === null) {
        console.log("Failed to create popup")
        return
    }
    popup.anchors.centerIn = overlay
    // A popup closing while the window goes away is being destroyed already (see main.qml).
    popup.closed.connect(function() {
        if (popup && typeof popup.destroy === "function")
            popup.destroy()
    })
    popup.importClicked.connect(onImport)
    popup.open()
}
