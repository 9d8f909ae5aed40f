import QtQuick 2.15
import com.corvane.theme 1.0 as Theme

// The title over a section of the asset page.
Text {
    leftPadding: 64
    rightPadding: 32
    topPadding: 32
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignLeft
    elide: Text.ElideRight
    font.family: "Roboto"
    font.pixelSize: 24
    font.bold: true
    color: Theme.Palette.quillaneBlack
}
