import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// The kit's combo box with its list divided into sections by one role.
Ui.UComboBox {
    id: root

    property string sectionRole

    popup: Popup {
        y: root.height
        width: root.width
        // Kept inside the window, 40 pixels from its top and bottom.
        topMargin: 40
        bottomMargin: 40
        height: Math.min(list.contentHeight,
                         (root.Window.window ? root.Window.window.height : 800) - 80)
        padding: 0

        background: Rectangle {
            color: "white"
            layer.enabled: root.enabled
        }

        contentItem: ListView {
            id: list
            clip: true
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
            highlightMoveDuration: 0
            highlightFollowsCurrentItem: true
            section.property: root.sectionRole
            section.delegate: Rectangle {
                required property string section
                width: list.width
                height: section.length > 0 ? 32 : 0
                visible: section.length > 0
                color: Theme.Palette.platinum

                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    font.family: "Roboto"
                    font.pixelSize: 14
                    color: Theme.Palette.anthracite
                    text: parent.section
                }
            }
            ScrollIndicator.vertical: ScrollIndicator {}
        }
    }
}
