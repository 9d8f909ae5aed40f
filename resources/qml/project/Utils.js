.pragma library

// Texts the project page and its dialogs share.

// Pr::Precision: Float 0, Double 1.
function precisionToDisplayString(value) {
    switch (Number(value)) {
    case 0: return qsTr("Float")
    case 1: return qsTr("Double")
    }
    return ""
}

// The precision as a card's line says it ("Double Precision"): one text each, so that a
// language can put its words in its own order.
function precisionLine(value) {
    switch (Number(value)) {
    case 0: return qsTr("Float Precision")
    case 1: return qsTr("Double Precision")
    }
    return qsTr("Precision")
}

function getPluginNamesMatchError() {
    return qsTr("Your Engine and Editor plugins cannot have the same name")
}
