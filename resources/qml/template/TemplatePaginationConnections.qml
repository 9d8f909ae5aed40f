import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil

// The presenter's paging signals for one template, passed on without the name. The connection
// lives inside: a file whose root is a Connections would run its handlers in the user's context.
QtObject {
    id: root

    required property string name

    signal hasMoreChanged(bool value)
    signal loadingChanged(bool value, var model)
    signal modelChanged(var model)

    readonly property Connections connections: Connections {
        target: Quil.Template

        function onHasMoreVersionsChanged(name, value) {
            if (name === root.name)
                root.hasMoreChanged(value)
        }

        function onIsLoadingVersionsChanged(name, value) {
            if (name === root.name)
                root.loadingChanged(value, Quil.Template.getSdkModel(root.name))
        }

        function onSdkModelChanged(name) {
            if (name === root.name)
                root.modelChanged(Quil.Template.getSdkModel(root.name))
        }
    }
}
