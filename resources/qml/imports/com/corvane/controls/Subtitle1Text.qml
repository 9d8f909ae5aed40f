import QtQuick 2.15
import com.corvane.theme 1.0 as Theme

Text {
    font.family: "Roboto"
    font.pixelSize: 16
    color: Theme.Palette.quillaneBlack
}
