.pragma library

// The units, marked for translation; bytesToString() shows them translated.
var units = [QT_TR_NOOP("bytes"), QT_TR_NOOP("kB"), QT_TR_NOOP("MB"), QT_TR_NOOP("GB"),
             QT_TR_NOOP("TB"), QT_TR_NOOP("PB")]

// A size text such as "512 bytes", "2 kB" or "1.5 GB": the number, a space and the unit in the
// user's language.
function bytesToString(bytes, precision) {
    if (precision === undefined || precision === null)
        precision = -1
    if (bytes <= 0)
        return qsTr("%1 bytes").arg(0)
    if (bytes === 1)
        return qsTr("1 byte")
    if (precision < 0) {
        if (bytes < Math.pow(1024, 3))
            precision = 0
        else if (bytes < Math.pow(1024, 5))
            precision = 1
        else
            precision = 2
    }
    var exponent = Math.min(Math.floor(Math.log(bytes) / Math.log(1024)), 5)
    precision = Math.min(precision, 3 * exponent)
    return qsTr("%1 %2", "a size: number and unit")
        .arg((bytes / Math.pow(1024, exponent)).toFixed(precision)).arg(qsTr(units[exponent]))
}

function capitalizeString(value) {
    if (!value)
        return value
    return value.charAt(0).toUpperCase() + value.slice(1)
}

// Keeps version numbers and identifiers in their order inside right-to-left text.
function isolateLtr(value) {
    return "\u2066" + value + "\u2069"
}

function formatPercent(value, rightToLeft) {
    if (value === undefined || value === null || value === "")
        return ""
    if (!rightToLeft)
        return value + "%"
    return isolateLtr("%" + value)
}
