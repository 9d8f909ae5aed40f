import QtQuick 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Controls.Material.impl 2.15
import com.corvane.theme 1.0 as Theme

// The catalogue card with an optional hover or active overlay.
Rectangle {
    id: root

    enum OverlayType { OverlayNone, OverlayHover, OverlayActive }

    property int overlayType: Card.OverlayNone
    property color overlayHoverColor: Theme.Palette.silverMetallic
    property color overlayActiveColor: Theme.Palette.silverSand

    implicitWidth: 336
    implicitHeight: 368
    color: "white"

    // The shadows of elevation 5 drawn under the card, as the elevation effect draws them, but
    // without its two offscreen layers (about 1.7 MB a card at the default size).
    BoxShadow {
        z: -1
        offsetY: 3
        blurRadius: 5
        spreadRadius: -1
        color: Qt.rgba(0, 0, 0, 0.2)
        source: root
    }

    BoxShadow {
        z: -1
        offsetY: 5
        blurRadius: 8
        color: Qt.rgba(0, 0, 0, 0.14)
        source: root
    }

    BoxShadow {
        z: -1
        offsetY: 1
        blurRadius: 14
        color: Qt.rgba(0, 0, 0, 0.12)
        source: root
    }

    Rectangle {
        anchors.fill: parent
        z: 1
        opacity: 0.3
        visible: root.overlayType !== Card.OverlayNone
        color: root.overlayType === Card.OverlayActive ? root.overlayActiveColor
                                                       : root.overlayHoverColor
    }
}
