import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import QtQuick.Templates 2.15 as T
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// An action of a hovered project row: icon and caption, or the icon alone where the row is
// narrow; a kebab at its end asks for the action's options.
T.AbstractButton {
    id: root

    property url iconSource
    property bool iconOnly: false
    property bool toolTipEnabled: true
    property bool hasKebab: true
    readonly property alias kebab: kebabButton
    readonly property color foregroundColor: !root.enabled ? Theme.Palette.silverSand
                                             : root.hovered ? "white" : Theme.Palette.anthracite

    signal kebabClicked()

    implicitWidth: 140
    implicitHeight: 48
    hoverEnabled: true
    Accessible.name: root.objectName

    background: Rectangle {
        color: root.hovered && root.enabled ? Theme.Palette.quillaneGreen : "#DFEDD4"
    }

    contentItem: Item {
        Row {
            anchors.verticalCenter: parent.verticalCenter
            // Anchored, not placed: a mirrored layout swaps the sides.
            anchors.left: root.iconOnly ? undefined : parent.left
            anchors.leftMargin: 12
            anchors.horizontalCenter: root.iconOnly ? parent.horizontalCenter : undefined
            anchors.horizontalCenterOffset: root.hasKebab ? -12 : 0
            spacing: 8

            Ui.ColorIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                source: root.iconSource
                color: root.foregroundColor
            }

            Text {
                objectName: root.objectName + ".Text"
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.iconOnly
                text: root.text
                textFormat: Text.PlainText
                font.family: "Roboto"
                font.pixelSize: 14
                font.bold: true
                color: root.foregroundColor
            }
        }
    }

    Ui.KebabButton {
        id: kebabButton
        objectName: root.objectName + ".Kebab"
        Accessible.name: root.objectName + ".Kebab"
        visible: root.hasKebab
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 4
        onClicked: root.kebabClicked()
    }

    Controls.ToolTip {
        visible: root.iconOnly && root.toolTipEnabled && root.hovered
        delay: 700
        text: root.text
    }

    // Enter activates the focused control as Space does.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    // Drawn while the control has keyboard focus.
    Ui.FocusRing {}
}
