import QtQuick 2.15
import QtQuick.Controls 2.15

// Stands in for the catalogue views' popup: records the functions it was given.
Popup {
    objectName: "VersionNotSupportedPopup"

    property var onAcceptedFunction: null
    property var onCanceledFunction: null

    closePolicy: Popup.NoAutoClose
    onClosed: destroy()
}
