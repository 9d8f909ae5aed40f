.pragma library

var overlayMargin = 5

// Creates `component` under `parent`, puts its top left corner at the centre of `anchor`, kept
// `overlayMargin` pixels inside `overlay`, and opens it. The placement is bound, so a popup that
// changes its size stays inside.
function openAsPopup(component, parent, anchor, overlay, properties) {
    var popup = component.createObject(parent, properties || {})
    if (!popup)
        return null
    popup.x = Qt.binding(function() {
        var centre = anchor.mapToItem(overlay, anchor.width / 2, 0).x
        var local = overlay.mapToItem(parent, clamp(centre, popup.width, overlay.width), 0).x
        return local
    })
    popup.y = Qt.binding(function() {
        var centre = anchor.mapToItem(overlay, 0, anchor.height / 2).y
        return overlay.mapToItem(parent, 0, clamp(centre, popup.height, overlay.height)).y
    })
    popup.open()
    return popup
}

function clamp(position, size, available) {
    var highest = available - size - overlayMargin
    return Math.max(overlayMargin, Math.min(position, highest))
}
