.pragma library

// Reads any item model through its model API (column 0).

var keyRole = 257
var valueRole = 258

function getModelData(model, row, role) {
    return model.data(model.index(row, 0), role)
}

// The first row whose role value equals `value` (loose equality), or -1.
function findModelRow(model, value, role) {
    var count = model.rowCount()
    for (var row = 0; row < count; ++row) {
        if (getModelData(model, row, role) == value)
            return row
    }
    return -1
}

function getModelKeyByRow(model, row) {
    return getModelData(model, row, keyRole)
}

function getModelValueByRow(model, row) {
    return getModelData(model, row, valueRole)
}

function getComboBoxKey(cb) {
    return getModelKeyByRow(cb.model, cb.currentIndex)
}

function getComboBoxValue(cb) {
    return getModelValueByRow(cb.model, cb.currentIndex)
}

function getComboBoxValueByRole(cb, role) {
    return getModelData(cb.model, cb.currentIndex, role)
}
