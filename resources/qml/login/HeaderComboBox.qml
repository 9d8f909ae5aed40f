import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import "../Shell.js" as Shell

// The look of the sign-in header's choosers: white text and arrow, a frame that lights up.
Ui.UComboBox {
    id: root

    height: 32
    textRole: "value"
    valueRole: "key"
    titleAsTooltip: true
    textColor: "white"
    decoratorColor: root.hovered || root.popup.visible ? "white" : Theme.Palette.quillaneBlack
    arrowColor: "white"
    contentAlignment: Text.AlignHCenter
    textFormat: Text.PlainText
    // The header's boxes are narrow: a smaller text, 8 pixels before it and the arrow's 40
    // after it, so that a box is its widest text plus 48.
    textPixelSize: 14
    leftPadding: root.mirrored ? 40 : 8
    rightPadding: root.mirrored ? 8 : 40

    // The kit's rows are rich text; names that come from outside are escaped for them.
    delegate: Ui.UMenuItem {
        width: ListView.view ? ListView.view.width : implicitWidth
        leftPadding: root.mirrored ? 24 : 16
        rightPadding: root.mirrored ? 16 : 24
        text: Shell.escapeHtml(model.value)
        checked: index === root.currentIndex
        highlighted: index === root.highlightedIndex
        hoverEnabled: root.hoverEnabled
    }
}
