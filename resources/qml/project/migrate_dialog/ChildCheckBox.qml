import QtQuick 2.15
import com.corvane.controls 1.0 as Ui

// One patch of the project files: the text of the row, the flag of its key.
Ui.UCheckBox {
    property int flag: 0

    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
