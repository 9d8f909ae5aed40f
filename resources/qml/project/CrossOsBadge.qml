import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// The cross-OS state of a project card: amber while something is to be done, else green.
Rectangle {
    id: root

    property bool needsUpgrade: false
    property bool foreignOs: false

    objectName: "CrossOsBadge"
    height: 24
    width: 10 + row.width + 10
    color: root.needsUpgrade || root.foreignOs ? "#FFA841" : Theme.Palette.quillaneGreen

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4

        Ui.ColorIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            source: "qrc:/icons/info-icon_18.svg"
            color: "white"
        }

        Text {
            objectName: "CrossOsBadge.Text"
            anchors.verticalCenter: parent.verticalCenter
            text: root.foreignOs ? qsTr("FOREIGN OS")
                                 : root.needsUpgrade ? qsTr("UPDATE NEEDED") : qsTr("CROSS-OS")
            textFormat: Text.PlainText
            font.family: "Roboto"
            font.pixelSize: 12
            font.bold: true
            color: "white"
        }
    }
}
