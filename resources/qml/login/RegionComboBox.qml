import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.js 1.0 as Js

HeaderComboBox {
    id: root

    property bool _ready: false

    objectName: "Server"
    Accessible.name: "LoginView.Server"
    titleText: qsTr("Download Server")
    model: Quil.Session.createMirrorsModel()
    enabled: root.count > 1

    Component.onCompleted: {
        const row = Js.ModelView.findModelRow(root.model, Quil.Session.getMirrorId(),
                                              Js.ModelView.keyRole)
        root.currentIndex = row >= 0 ? row : 0
        let widest = 0
        for (let i = 0; i < root.count; ++i) {
            metrics.text = Js.ModelView.getModelValueByRow(root.model, i)
            widest = Math.max(widest, metrics.advanceWidth)
        }
        // The widest name plus the room of the box's paddings and arrow.
        root.width = Math.ceil(widest) + root.leftPadding + root.rightPadding
        root._ready = true
    }

    onActivated: function(index) {
        if (root._ready)
            Quil.Session.setMirrorId(Js.ModelView.getModelKeyByRow(root.model, index))
    }

    TextMetrics {
        id: metrics
        font.family: "Roboto"
        font.pixelSize: root.textPixelSize
    }
}
