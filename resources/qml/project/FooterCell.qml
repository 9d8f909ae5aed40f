import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// One action of a project card's footer: icon over caption, a kebab for its options.
T.AbstractButton {
    id: root

    property url iconSource
    readonly property alias kebab: kebabButton
    readonly property color foregroundColor: !root.enabled ? Theme.Palette.silverSand
                                             : root.hovered ? "white" : Theme.Palette.anthracite

    signal kebabClicked()

    hoverEnabled: true
    Accessible.name: root.objectName

    background: Rectangle {
        color: !root.enabled ? Theme.Palette.platinum
               : root.pressed ? Theme.Palette.japaneseGreen
               : root.hovered ? Theme.Palette.quillaneGreen : "#DFEDD4"
    }

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            width: parent.width - 8
            spacing: 4

            Ui.ColorIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 24
                height: 24
                source: root.iconSource
                color: root.foregroundColor
            }

            Text {
                objectName: root.objectName + ".Text"
                width: parent.width
                text: root.text
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.family: "Roboto"
                font.pixelSize: 12
                font.bold: true
                color: root.foregroundColor
            }
        }
    }

    Ui.KebabButton {
        id: kebabButton
        objectName: root.objectName.replace(/Button$/, "") + "Kebab"
        Accessible.name: kebabButton.objectName
        enabled: root.enabled
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 2
        onClicked: root.kebabClicked()
    }

    // Enter activates the focused control as Space does.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    // Drawn while the control has keyboard focus.
    Ui.FocusRing { inset: true }
}
