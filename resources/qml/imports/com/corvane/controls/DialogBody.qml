import QtQuick 2.15
import QtQuick.Controls 2.15

// The scrolling body of a dialog: as tall as its `form` up to `maximumHeight`, then it scrolls.
// The scroll bar lies in the trailing `barRoom` pixels, beside the form rather than over it: the
// form goes at `formX` with `formWidth`, which put it on the leading side in either direction.
ScrollView {
    id: root

    // The one column inside the body.
    property Item form: null
    // The dialog's direction: right to left puts the bar on the left.
    property bool rightToLeft: false
    property real maximumHeight: Number.POSITIVE_INFINITY
    readonly property int barRoom: 16
    readonly property real formX: root.rightToLeft ? root.barRoom : 0
    readonly property real formWidth: root.width - root.barRoom

    implicitHeight: root.form ? root.form.height : 0
    height: Math.max(0, Math.min(root.implicitHeight, root.maximumHeight))
    contentWidth: root.width
    clip: true
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
    ScrollBar.vertical.policy: root.form && root.form.height > root.height ? ScrollBar.AlwaysOn
                                                                           : ScrollBar.AlwaysOff
    ScrollBar.vertical.width: 8
    Component.onCompleted: root.contentItem.boundsBehavior = Flickable.StopAtBounds
}
