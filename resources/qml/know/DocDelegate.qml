import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.quillane 1.0 as Quil

// The offline documentation card: a version to pick, and install, uninstall and open for it.
Delegate {
    id: root

    // The chosen version's id as text; empty while there is none to choose.
    property string docId: ""
    property bool isInstalled: false
    property bool isBlocked: true
    readonly property var presenter: Quil.Doc

    function readInstalled() {
        root.isInstalled = root.docId.length > 0 && !!root.presenter
                && root.presenter.isInstalled(root.docId)
    }
    function readBlocked() {
        root.isBlocked = root.docId.length === 0 || !root.presenter
                || root.presenter.isBlocked(root.docId)
    }

    objectName: "KnowledgeView.OfflineDocs"
    Accessible.name: "KnowledgeView.OfflineDocs"
    // The text ends above the version line.
    bottomReserve: 84
    iconSize: 112

    onDocIdChanged: {
        root.readInstalled()
        root.readBlocked()
    }

    // Any package's change may be the chosen one's: the flags are read again.
    Connections {
        target: root.presenter
        enabled: root.docId.length > 0
        function onInstalled() { root.readInstalled() }
        function onUninstalled() { root.readInstalled() }
        function onBlocked() { root.readBlocked() }
        function onUnblocked() { root.readBlocked() }
    }

    Quil.VersionSortModel {
        id: versions
        sourceModel: root.presenter ? root.presenter.packageModel : null
    }

    Ui.CaptionText {
        objectName: "KnowledgeView.VersionCaption"
        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.verticalCenter: combo.verticalCenter
        text: qsTr("Version:")
        textFormat: Text.PlainText
        color: Theme.Palette.cardinalGray
    }

    Ui.UComboBox {
        id: combo
        objectName: "KnowledgeView.VersionComboBox"
        Accessible.name: "KnowledgeView.VersionComboBox"
        anchors.horizontalCenter: parent.horizontalCenter
        // Above the buttons, however tall the card grows.
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 56
        width: 144
        height: 24
        textPixelSize: 12
        model: versions
        textRole: "version"
        valueRole: "docId"
        // The lowest version, whenever the list changes.
        onCountChanged: combo.currentIndex = combo.count - 1
        Component.onCompleted: combo.currentIndex = combo.count - 1
        onCurrentValueChanged: root.docId = combo.currentValue !== undefined
                                            && combo.currentValue !== null
                                            ? String(combo.currentValue) : ""
    }

    Row {
        objectName: "KnowledgeView.Buttons"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        height: 48
        // Two buttons show at a time (install or uninstall, and open): each takes half the card,
        // so that the longer translations ("INSTALLIEREN", "DEINSTALLIEREN") fit.
        readonly property real buttonWidth: root.width / 2
        LayoutMirroring.enabled: Ui.Layout.isRightToLeft

        Ui.UHButton {
            objectName: "KnowledgeView.InstallButton"
            Accessible.name: "KnowledgeView.InstallButton"
            width: parent.buttonWidth
            height: parent.height
            visible: !root.isInstalled
            enabled: !root.isBlocked
            type: Ui.UHButton.White
            fontSize: 12
            text: qsTr("INSTALL")
            icon.source: "qrc:/icons/install-icon.svg"
            onClicked: Quil.Doc.install(root.docId)
        }

        Ui.UHButton {
            objectName: "KnowledgeView.UninstallButton"
            Accessible.name: "KnowledgeView.UninstallButton"
            width: parent.buttonWidth
            height: parent.height
            visible: root.isInstalled
            enabled: !root.isBlocked
            type: Ui.UHButton.White
            fontSize: 12
            text: qsTr("UNINSTALL")
            icon.source: "qrc:/icons/uninstall-icon.svg"
            onClicked: Quil.Doc.uninstall(root.docId)
        }

        Ui.UHButton {
            objectName: "KnowledgeView.OpenButton"
            Accessible.name: "KnowledgeView.OpenButton"
            width: parent.buttonWidth
            height: parent.height
            enabled: root.isInstalled && !root.isBlocked
            type: Ui.UHButton.White
            fontSize: 12
            text: qsTr("OPEN")
            icon.source: "qrc:/icons/folder-icon.svg"
            onClicked: Quil.Doc.open(root.docId)
        }
    }
}
