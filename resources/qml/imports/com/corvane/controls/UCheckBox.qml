import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.theme 1.0 as Theme

// A check box whose label may hold links: a click on a link opens it instead of toggling.
T.CheckBox {
    id: root

    property alias wrapMode: label.wrapMode
    property alias textFormat: label.textFormat

    hoverEnabled: true
    font.family: "Roboto"
    font.pixelSize: 16
    focusPolicy: Qt.TabFocus
    spacing: 8
    leftPadding: root.mirrored ? 0 : 16 + spacing
    rightPadding: root.mirrored ? 16 + spacing : 0
    implicitWidth: 16 + spacing + implicitContentWidth
    implicitHeight: Math.max(24, implicitContentHeight)
    Accessible.name: label.text
    LayoutMirroring.enabled: Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    // Enter toggles the focused box as Space does.
    function _activate() {
        root.toggle()
        root.toggled()
        root.clicked()
    }
    Keys.onReturnPressed: root._activate()
    Keys.onEnterPressed: root._activate()

    indicator: Rectangle {
        x: root.mirrored ? root.width - width : 0
        y: (root.height - height) / 2
        width: 16
        height: 16
        radius: 2
        readonly property color markColor: !root.enabled ? Theme.Palette.silverMetallic
                                           : root.hovered ? Theme.Palette.japaneseGreen
                                           : Theme.Palette.quillaneGreen
        color: root.checkState !== Qt.Unchecked ? markColor : "transparent"
        border.width: root.checkState !== Qt.Unchecked ? 0 : 2
        border.color: !root.enabled ? Theme.Palette.silverMetallic
                      : root.hovered ? Theme.Palette.japaneseGreen : Theme.Palette.romanSilver

        ColorIcon {
            anchors.centerIn: parent
            width: 16
            height: 16
            visible: root.checkState !== Qt.Unchecked
            source: "qrc:///icons/checkbox-icon.svg"
            sourceSize: Qt.size(16, 16)
            color: "white"
        }
    }

    contentItem: Text {
        id: label
        text: root.text
        font: root.font
        color: root.enabled ? Theme.Palette.quillaneBlack : Theme.Palette.romanSilver
        linkColor: Theme.Palette.japaneseGreen
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            cursorShape: label.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
            hoverEnabled: false
            // Only a press on a link is ours; everything else toggles the box as usual.
            onPressed: mouse.accepted = label.linkAt(mouse.x, mouse.y).length > 0
            onClicked: {
                const link = label.linkAt(mouse.x, mouse.y)
                if (link.length > 0)
                    Qt.openUrlExternally(link)
            }
        }
    }

    // Drawn while the control has keyboard focus.
    FocusRing {}
}
