.pragma library
.import QtQml 2.15 as QtQml
.import com.corvane.quillane 1.0 as Quil

// Asks the user before an action on an SDK that may be newer than this program supports, when
// an update of the program is on offer.

var sdkNotSupportedComponent = null

// Without an update on offer there is nothing to ask.
function hasUpdate() {
    return Quil.Quillane.hasUpdate
}

function checkSdkSupported(sdkId, parent, onAcceptedFunction, onCanceledFunction = null) {
    if (!hasUpdate() || Quil.Sdk.isSdkSupported(sdkId))
        onAcceptedFunction()
    else
        showSdkNotSupportedDialog(parent, onAcceptedFunction, onCanceledFunction)
}

function checkSdkVersionSupported(sdkVersion, parent, onAcceptedFunction, onCanceledFunction = null) {
    if (!hasUpdate() || Quil.Sdk.isSdkVersionSupported(sdkVersion))
        onAcceptedFunction()
    else
        showSdkNotSupportedDialog(parent, onAcceptedFunction, onCanceledFunction)
}

function showSdkNotSupportedDialog(parent, onAcceptedFunction, onCanceledFunction = null) {
    if (sdkNotSupportedComponent === null)
        sdkNotSupportedComponent = Qt.createComponent("VersionNotSupportedPopup.qml")
    if (sdkNotSupportedComponent.status !== QtQml.Component.Ready) {
        console.log("Popup error:", sdkNotSupportedComponent.errorString())
        onAcceptedFunction()
        return
    }
    const popup = sdkNotSupportedComponent.createObject(parent)
    if (popup === null) {
        console.log("Failed to create popup")
        onAcceptedFunction()
        return
    }
    popup.onAcceptedFunction = onAcceptedFunction
    popup.onCanceledFunction = onCanceledFunction
    popup.open()
}
