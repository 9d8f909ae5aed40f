import QtQuick 2.15

// The height the tallest of `texts` takes, wrapped at this item's width in `font`: the cards of
// a grid grow together by it, so that every text shows whole at its own size.
Item {
    id: root

    property var texts: []
    property font font
    property int textFormat: Text.PlainText
    readonly property real tallest: {
        let tallest = 0
        for (let i = 0; i < measures.count; ++i) {
            const text = measures.itemAt(i)
            if (text)
                tallest = Math.max(tallest, text.implicitHeight)
        }
        return tallest
    }

    visible: false

    Repeater {
        id: measures
        model: root.texts

        Text {
            required property string modelData
            width: root.width
            wrapMode: Text.Wrap
            textFormat: root.textFormat
            font: root.font
            text: modelData
        }
    }
}
