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

    layer.enabled: true
    layer.effect: ElevationEffect {
        elevation: 5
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
