import QtQuick 2.15

// A countdown shown as "mm:ss"; `triggered` when the time is up.
Item {
    id: root

    property int milliseconds: 0
    readonly property alias running: endTimer.running
    property alias font: label.font
    property alias color: label.color
    readonly property alias text: label.text

    property double _endTime: 0
    // Until started, the whole time shows.
    property int _remaining: root.milliseconds

    signal triggered()

    function start() {
        if (endTimer.running)
            return
        root._endTime = Date.now() + root.milliseconds
        root._remaining = root.milliseconds
        endTimer.interval = Math.max(root.milliseconds, 0)
        endTimer.start()
    }

    function _format(ms) {
        const seconds = Math.max(0, Math.ceil(ms / 1000))
        const mm = Math.floor(seconds / 60)
        const ss = seconds % 60
        return (mm < 10 ? "0" : "") + mm + ":" + (ss < 10 ? "0" : "") + ss
    }

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label
        font.family: "Roboto"
        font.pixelSize: 14
        text: root._format(root._remaining)
    }

    Timer {
        id: endTimer
        onTriggered: {
            root._remaining = 0
            root.triggered()
        }
    }

    Timer {
        interval: 500
        repeat: true
        running: endTimer.running
        onTriggered: root._remaining = Math.max(0, root._endTime - Date.now())
    }
}
