import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil
import "../addon" as Addon
import "DemoActions.js" as DemoActions

// The detail page of a demo: the add-on page's layout with the demo's own actions.
Addon.PackageDetail {
    id: root

    objectName: "Quil::DemoDetailView"
    Accessible.name: "Quil::DemoDetailView"
    viewName: "DemoDetailView"
    presenter: Quil.Demo
    demoActions: true
    runAvailable: DemoActions.canRun()
    installAction: function(record) { DemoActions.install(record, root) }
    runAction: function(record) { DemoActions.run(record, root) }
}
