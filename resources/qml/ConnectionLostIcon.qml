import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import "Shell.js" as Shell

Item {
    id: root

    objectName: "ConnectionLostIcon"
    Accessible.name: "Main.ConnectionLostIcon"
    width: 46
    height: 46

    Ui.ColorIcon {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 36
        height: 36
        source: "qrc:/icons/global-icon.svg"
        sourceSize: Qt.size(36, 36)
        color: Theme.Palette.redDanger
    }

    Ui.ColorIcon {
        anchors.left: parent.left
        anchors.top: parent.top
        width: 22
        height: 22
        source: "qrc:///icons/small-error-icon.svg"
        sourceSize: Qt.size(22, 22)
        color: Theme.Palette.redDanger
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onContainsMouseChanged: {
            if (area.containsMouse) {
                hoverTimer.restart()
            } else {
                hoverTimer.stop()
                if (!tipArea.containsMouse)
                    tip.close()
            }
        }
    }

    Timer {
        id: hoverTimer
        interval: 600
        onTriggered: tip.open()
    }

    Popup {
        id: tip
        objectName: "ConnectionLostTooltip"
        width: 370
        height: 65
        x: root.width - tip.width
        y: -tip.height - 8
        padding: 12
        closePolicy: Popup.CloseOnEscape
        background: Rectangle {
            color: Theme.Palette.anthracite
            radius: 4
        }

        MouseArea {
            id: tipArea
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            onContainsMouseChanged: {
                if (!tipArea.containsMouse && !area.containsMouse)
                    tip.close()
            }
        }

        Text {
            anchors.fill: parent
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            color: "white"
            linkColor: Theme.Palette.quillaneGreen
            font.family: "Roboto"
            font.pixelSize: 12
            text: qsTr("The remote host cannot be reached. Please make sure \nthat <a href='%1'>%1</a> is accessible.").arg(Shell.developerPortal)
            onLinkActivated: function(link) { Qt.openUrlExternally(link) }
        }
    }
}
