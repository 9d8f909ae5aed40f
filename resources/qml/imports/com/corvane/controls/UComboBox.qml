import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.theme 1.0 as Theme

T.ComboBox {
    id: root

    enum Type { Normal, Pending, Error }

    property int type: UComboBox.Normal
    property color textColor: Theme.Palette.anthracite
    // Frame and arrow colour over every state when set.
    property var decoratorColor: undefined
    property color arrowColor: root.decoratorColor !== undefined ? root.decoratorColor
                                                                 : Theme.Palette.anthracite
    property string titleText
    property bool titleAsTooltip: false
    property alias textFormat: shownText.textFormat
    property int contentAlignment: Text.AlignLeft
    property string pendingHint
    property string errorHint
    // The size of the shown text; the open list keeps its own.
    property int textPixelSize: 16

    objectName: "UComboBox"
    LayoutMirroring.enabled: Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true
    implicitWidth: 312
    implicitHeight: 40
    hoverEnabled: true
    enabled: root.type !== UComboBox.Pending
    // The arrow (and the error sign) take the trailing side; paddings are not mirrored by Qt.
    readonly property real trailingRoom: 16 + indicator.width
                                         + (errorSign.visible ? errorSign.width + 8 : 0)
    leftPadding: root.mirrored ? root.trailingRoom : 16
    rightPadding: root.mirrored ? 16 : root.trailingRoom

    delegate: UMenuItem {
        width: ListView.view ? ListView.view.width : implicitWidth
        leftPadding: root.mirrored ? 24 : 16
        rightPadding: root.mirrored ? 16 : 24
        text: root.textRole ? (Array.isArray(root.model) ? modelData[root.textRole]
                                                          : model[root.textRole])
                            : modelData
        checked: index === root.currentIndex
        highlighted: index === root.highlightedIndex
        hoverEnabled: root.hoverEnabled
    }

    contentItem: Item {
        implicitHeight: shownText.implicitHeight

        CircularSpinner {
            id: spinner
            // Anchored so that it stays at the leading edge when mirrored.
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            visible: root.type === UComboBox.Pending
            size: 20
            lineWidth: 3
        }

        Text {
            id: shownText
            objectName: "CurrentText"
            anchors.left: spinner.visible ? spinner.right : parent.left
            anchors.leftMargin: spinner.visible ? 8 : 0
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: root.type === UComboBox.Pending && root.pendingHint.length > 0 ? root.pendingHint
                  : root.type === UComboBox.Error && root.errorHint.length > 0 ? root.errorHint
                  : root.displayText
            font.family: "Roboto"
            font.pixelSize: root.textPixelSize
            color: root.type === UComboBox.Error ? Theme.Palette.redDanger
                   : !root.enabled ? Theme.Palette.silverMetallic
                   : root.textColor
            horizontalAlignment: root.contentAlignment
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    indicator: ColorIcon {
        x: root.mirrored ? 16 : root.width - width - 16
        y: (root.height - height) / 2
        width: 24
        height: 24
        visible: root.type !== UComboBox.Pending
        source: "qrc:/icons/down-arrow-icon.svg"
        color: root.arrowColor
    }

    Image {
        id: errorSign
        x: root.mirrored ? root.indicator.x + root.indicator.width + 8
                         : root.indicator.x - width - 8
        y: (root.height - height) / 2
        visible: root.type === UComboBox.Error
        source: "qrc:/icons/small-error-icon.svg"
        sourceSize: Qt.size(22, 22)
    }

    background: Decorator {
        implicitWidth: 312
        implicitHeight: 40
        title: root.titleAsTooltip ? "" : root.titleText
        hovered: root.hovered
        enabled: root.enabled
        forceColor: root.type === UComboBox.Error ? Theme.Palette.redDanger : root.decoratorColor
    }

    // With titleAsTooltip the title shows next to the pointer after the press-and-hold delay.
    HoverHandler {
        id: hover
        enabled: root.titleAsTooltip && root.titleText.length > 0
        onHoveredChanged: if (!hovered) titleTip.close()
    }

    Timer {
        interval: Qt.styleHints.mousePressAndHoldInterval
        running: hover.hovered && !root.pressed && !titleTip.visible && !root.popup.visible
        onTriggered: {
            titleTip.x = hover.point.position.x + 15
            titleTip.y = hover.point.position.y + 15
            titleTip.open()
        }
    }

    onPressedChanged: if (pressed) titleTip.close()


    T.ToolTip {
        id: titleTip
        objectName: "TitleTip"
        text: root.titleText
        padding: 8
        contentItem: Text {
            text: titleTip.text
            font.family: "Roboto"
            font.pixelSize: 14
            color: "white"
        }
        background: Rectangle {
            color: Theme.Palette.anthracite
        }
    }

    popup: T.Popup {
        y: root.height
        // The title would otherwise cover the open list (opened from the keyboard, say).
        onAboutToShow: titleTip.close()
        width: root.width
        topMargin: 40
        bottomMargin: 40
        implicitHeight: Math.min(contentItem.implicitHeight,
                                 root.Window.height > 80 ? root.Window.height - 80
                                                         : contentItem.implicitHeight)
        padding: 0

        contentItem: ListView {
            objectName: "Popup"
            Accessible.name: "UComboBox.Popup"
            clip: true
            implicitHeight: contentHeight
            model: root.delegateModel
            currentIndex: root.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds

            ScrollBar.vertical: ScrollBar {
                width: 8
                policy: parent.contentHeight > parent.height ? ScrollBar.AlwaysOn
                                                             : ScrollBar.AlwaysOff
            }
        }

        background: Rectangle {
            color: "white"
        }
    }

    // Drawn while the control has keyboard focus.
    FocusRing {}
}
