import QtQuick 2.15
import com.corvane.theme 1.0 as Theme

Text {
    font.family: "Roboto"
    font.pixelSize: 24
    font.weight: Font.Medium
    color: Theme.Palette.quillaneBlack
    horizontalAlignment: Text.AlignLeft
}
