import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil

PackageDetail {
    objectName: "Quil::AddonDetailView"
    Accessible.name: "Quil::AddonDetailView"
    viewName: "AddonDetailView"
    presenter: Quil.Addon
}
