import QtQuick 2.15
import QtGraphicalEffects 1.15
import com.corvane.controls 1.0 as Ui
import com.corvane.quillane 1.0 as Quil
import com.corvane.theme 1.0 as Theme

// One samples pack in the grid: its picture, title and description; the whole card opens it.
// The kit's card lies inside an item of its own: its shadow is a sibling of the card, kept out of
// the grid's arrangement.
Item {
    id: root

    required property string title
    required property string name
    required property string desc
    required property url cardImage

    signal elementActivated()

    objectName: "SamplesPackCard." + root.name
    Accessible.name: "SamplesPackCard." + root.name
    Accessible.role: Accessible.Button
    implicitWidth: 208
    implicitHeight: 336
    // Reached by Tab; Enter, Return and Space open the pack as a click does.
    activeFocusOnTab: root.enabled
    Keys.onReturnPressed: root.elementActivated()
    Keys.onEnterPressed: root.elementActivated()
    Keys.onSpacePressed: root.elementActivated()
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    Ui.Card {
        id: card
        anchors.fill: parent
        overlayType: !root.enabled ? Ui.Card.OverlayNone
                     : mouse.pressed ? Ui.Card.OverlayActive
                     : mouse.containsMouse ? Ui.Card.OverlayHover : Ui.Card.OverlayNone

        Image {
            id: image
            objectName: "SamplesPackImage"
            Accessible.name: "Card.SamplesPackImage"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 208
            sourceSize: Qt.size(208, 208)
            fillMode: Image.PreserveAspectCrop
            clip: true
            source: root.cardImage
            visible: root.enabled
        }

        // A card that cannot be opened shows its picture without colour.
        Desaturate {
            objectName: "SamplesPackImage.Disabled"
            anchors.fill: image
            source: image
            desaturation: 1
            opacity: 0.7
            visible: !root.enabled
        }

        Text {
            id: titleText
            objectName: "SamplesPackTitle"
            Accessible.name: "Card.SamplesPackTitle"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: image.bottom
            anchors.topMargin: 16
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            horizontalAlignment: Text.AlignHCenter
            clip: true
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.family: "Roboto"
            font.pixelSize: 16
            font.bold: true
            color: Theme.Palette.quillaneBlack
            text: root.title

            Ui.WholeTextTip {
                pointerOver: mouse.containsMouse
            }
        }

        Ui.CaptionText {
            objectName: "SamplesPackDesc"
            Accessible.name: "Card.SamplesPackDesc"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: titleText.bottom
            anchors.bottom: parent.bottom
            anchors.topMargin: 8
            anchors.leftMargin: 28
            anchors.rightMargin: 16
            anchors.bottomMargin: 8
            wrapMode: Text.WordWrap
            clip: true
            // Pack descriptions come from the SDK's samples metadata: only the sanitised markup.
            textFormat: Text.StyledText
            color: Theme.Palette.cardinalGray
            text: Quil.App.sanitizeRichText(root.desc)
        }

        MouseArea {
            id: mouse
            objectName: "SamplesPackCard.Area"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.elementActivated()
        }
    }

    Ui.FocusRing { inset: true }
}
