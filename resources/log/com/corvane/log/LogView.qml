import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.corvane.dev 1.0 as Dev

// The messages of this run, newest at the end, filtered by severity and text.
Item {
    id: root

    enum Mode { Manual, AutoScroll }

    property int mode: LogView.Mode.AutoScroll
    readonly property alias count: list.count

    implicitWidth: 800
    implicitHeight: 600

    function scrollToEnd() {
        list.positionViewAtEnd()
    }

    ColumnLayout {
        id: controls

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 0

        RowLayout {
            Layout.fillWidth: true

            TextField {
                id: searchField

                objectName: "LogView.searchField"
                Accessible.name: "LogView.searchField"
                Layout.fillWidth: true
                placeholderText: qsTr("Search")
            }

            CheckBox {
                id: debugBox

                objectName: "LogView.debugBox"
                Accessible.name: "LogView.debugBox"
                text: qsTr("Debug")
                checked: true
            }

            CheckBox {
                id: infoBox

                objectName: "LogView.infoBox"
                Accessible.name: "LogView.infoBox"
                text: qsTr("Info")
                checked: true
            }

            CheckBox {
                id: warningBox

                objectName: "LogView.warningBox"
                Accessible.name: "LogView.warningBox"
                text: qsTr("Warning")
                checked: true
            }

            CheckBox {
                id: errorBox

                objectName: "LogView.errorBox"
                Accessible.name: "LogView.errorBox"
                text: qsTr("Error")
                checked: true
            }
        }

        RowLayout {
            Layout.fillWidth: true

            Button {
                objectName: "LogView.clearButton"
                Accessible.name: "LogView.clearButton"
                text: qsTr("Clear")
                flat: true
                onClicked: Dev.Logger.clear()
            }
        }
    }

    ListView {
        id: list

        objectName: "LogView.list"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: controls.bottom
        anchors.topMargin: 5
        anchors.bottom: parent.bottom
        spacing: 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        model: Dev.LogSortFilterModel {
            sourceModel: Dev.Logger.logModel
            searchString: searchField.text
            severityMask: (debugBox.checked ? Dev.LogModel.Debug : 0)
                          + (infoBox.checked ? Dev.LogModel.Info : 0)
                          + (warningBox.checked ? Dev.LogModel.Warning : 0)
                          + (errorBox.checked ? Dev.LogModel.Error : 0)
        }

        delegate: Rectangle {
            width: ListView.view.width - (scrollBar.visible ? scrollBar.width : 0)
            height: line.implicitHeight + 8
            color: model.backgroundColor

            TextEdit {
                id: line

                x: 8
                y: 4
                width: parent.width - 16
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                color: model.textColor
                text: Qt.formatDateTime(model.dateTime, "hh:mm:ss") + ": " + model.display
            }
        }

        ScrollBar.vertical: ScrollBar {
            id: scrollBar

            width: 8
            policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            onPressedChanged: {
                if (pressed)
                    root.mode = LogView.Mode.Manual
            }
        }

        onDraggingChanged: {
            if (dragging)
                root.mode = LogView.Mode.Manual
        }
        onFlickStarted: root.mode = LogView.Mode.Manual
        onCountChanged: {
            if (root.mode === LogView.Mode.AutoScroll)
                Qt.callLater(root.scrollToEnd)
        }
        Component.onCompleted: Qt.callLater(root.scrollToEnd)
    }

    RoundButton {
        objectName: "LogView.scrollToEndButton"
        Accessible.name: "LogView.scrollToEndButton"
        visible: root.mode === LogView.Mode.Manual
        width: 48
        height: 48
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 24
        anchors.bottomMargin: 24
        flat: true
        icon.source: "qrc:/icons/back-icon.svg"
        icon.width: 24
        icon.height: 24
        rotation: 270
        onClicked: {
            root.scrollToEnd()
            root.mode = LogView.Mode.AutoScroll
        }
    }
}
