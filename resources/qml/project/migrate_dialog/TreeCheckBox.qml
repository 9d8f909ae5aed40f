import QtQuick 2.15
import com.corvane.controls 1.0 as Ui

// A check box with one child box per row of a key/value model; the children follow the parent
// and show while it is checked.
Column {
    id: root

    property alias text: parentBox.text
    property alias checked: parentBox.checked
    property var model: null
    property string viewName: "TreeCheckBox"
    readonly property int count: children_.count
    // The bitwise or of the keys of the checked children.
    readonly property int flags: {
        let value = 0
        for (let i = 0; i < children_.count; ++i) {
            const child = children_.itemAt(i)
            if (child && child.checked)
                value |= child.flag
        }
        return value
    }

    spacing: 8

    Ui.UCheckBox {
        id: parentBox
        objectName: root.viewName + ".CheckBox"
        Accessible.name: root.viewName + ".CheckBox"
        anchors.left: parent.left
        checked: true
    }

    Column {
        x: parentBox.mirrored ? 0 : 24
        width: root.width - 24
        spacing: 8
        visible: parentBox.checked

        Repeater {
            id: children_
            model: root.model

            ChildCheckBox {
                objectName: root.viewName + ".ChildCheckBox"
                Accessible.name: root.viewName + ".ChildCheckBox." + model.key
                anchors.left: parent.left
                width: Math.min(implicitWidth, parent.width)
                flag: Number(model.key)
                text: model.value
                checked: parentBox.checked
            }
        }
    }
}
