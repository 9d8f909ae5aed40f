import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.js 1.0 as Js

HeaderComboBox {
    id: root

    property bool _ready: false

    objectName: "Language"
    Accessible.name: "LoginView.Language"
    titleText: qsTr("Language")
    width: 138
    model: Quil.Settings.createLanguageModel()

    function selectStored() {
        const row = Js.ModelView.findModelRow(root.model, Quil.Settings.language,
                                              Js.ModelView.keyRole)
        root.currentIndex = row >= 0 ? row : 0
    }

    Component.onCompleted: {
        root.selectStored()
        root._ready = true
    }

    onCurrentIndexChanged: {
        if (!root._ready)
            return
        const key = Js.ModelView.getModelKeyByRow(root.model, root.currentIndex)
        if (key !== Quil.Settings.language) {
            Quil.Settings.language = key
            Quil.App.switchToLanguage(Quil.Settings.language)
        }
    }

    Connections {
        target: Quil.App
        function onAppLanguageChanged() {
            root.selectStored()
        }
    }
}
