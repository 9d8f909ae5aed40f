import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import com.corvane.js 1.0 as Js
import "../Shell.js" as Shell

// The account's download mirror, synchronised with the service when the options open.
Ui.UComboBox {
    id: root

    readonly property bool online: Quil.Session.state === Quil.SessionPresenter.AuthorizedOnline

    objectName: "CDN"
    Accessible.name: "Options.CDN"
    titleText: qsTr("Download Server")
    pendingHint: qsTr("Sync in progress, please wait")
    errorHint: qsTr("Sync failed")
    textRole: "value"
    valueRole: "key"
    // Names come from the service: shown as plain text.
    textFormat: Text.PlainText
    model: Quil.Session.createCDNsModel()
    visible: root.count > 0 && root.online
    enabled: root.count > 1 && root.type !== Ui.UComboBox.Pending

    function selectStored() {
        const row = Js.ModelView.findModelRow(root.model, Quil.Session.getCDN(),
                                              Js.ModelView.keyRole)
        root.currentIndex = row >= 0 ? row : 0
    }

    function load() {
        root.selectStored()
        if (root.online) {
            root.type = Ui.UComboBox.Pending
            Quil.Session.updateUserInfo()
        }
    }

    function save() {
        if (!root.visible)
            return
        const key = Js.ModelView.getComboBoxKey(root)
        if (root.type === Ui.UComboBox.Error || Quil.Session.getCDN() !== key)
            Quil.Session.setCDN(key)
    }

    onActivated: root.type = Ui.UComboBox.Normal

    // The kit's rows are rich text; names that come from outside are escaped for them.
    delegate: Ui.UMenuItem {
        width: ListView.view ? ListView.view.width : implicitWidth
        leftPadding: root.mirrored ? 24 : 16
        rightPadding: root.mirrored ? 16 : 24
        text: Shell.escapeHtml(model.value)
        checked: index === root.currentIndex
        highlighted: index === root.highlightedIndex
        hoverEnabled: root.hoverEnabled
    }

    Connections {
        target: Quil.Session
        function onUpdateUserInfoFinished(success) {
            if (success) {
                root.selectStored()
                root.type = Ui.UComboBox.Normal
            } else {
                root.type = Ui.UComboBox.Error
            }
        }
    }
}
