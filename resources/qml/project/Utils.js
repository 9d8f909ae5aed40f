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

function getPluginNamesMatchError() {
    return qsTr("Your Engine and Editor plugins cannot have the same name")
}
