import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.theme 1.0 as Theme

T.RadioButton {
    id: root

    hoverEnabled: true
    // The label starts 24 pixels after the ring, which sits in the middle of its 32-pixel halo.
    leftPadding: root.mirrored ? 0 : 48
    rightPadding: root.mirrored ? 48 : 0
    implicitWidth: 48 + implicitContentWidth
    implicitHeight: 32
    Accessible.name: root.text
    LayoutMirroring.enabled: Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    indicator: Item {
        x: root.mirrored ? root.width - width : 0
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 32
        implicitHeight: 32

        Rectangle {
            anchors.centerIn: parent
            width: 32
            height: 32
            radius: 16
            visible: root.hovered && root.enabled
            color: root.checked ? Theme.Palette.greenTea : Theme.Palette.gainsboro
        }

        Rectangle {
            anchors.centerIn: parent
            width: 16
            height: 16
            radius: 8
            color: "transparent"
            border.width: 2
            border.color: !root.enabled ? Theme.Palette.silverSand
                          : root.hovered ? (root.checked ? Theme.Palette.japaneseGreen
                                                         : Theme.Palette.anthracite)
                          : root.checked ? Theme.Palette.quillaneGreen
                          : Theme.Palette.romanSilver

            Rectangle {
                anchors.centerIn: parent
                width: 8
                height: 8
                radius: 4
                visible: root.checked
                color: root.enabled ? Theme.Palette.japaneseGreen : Theme.Palette.silverSand
            }
        }
    }

    contentItem: Text {
        text: root.text
        font.family: "Roboto"
        font.pixelSize: 14
        color: root.enabled ? Theme.Palette.quillaneBlack : Theme.Palette.romanSilver
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
    }

    // Enter activates the focused control as Space does.
    Keys.onReturnPressed: { if (!root.checked) { root.checked = true; root.toggled() } root.clicked() }
    Keys.onEnterPressed: { if (!root.checked) { root.checked = true; root.toggled() } root.clicked() }

    // Drawn while the control has keyboard focus.
    FocusRing {}
}
