import QtQuick 2.15

// Plain text that may also break after "-" and "_", as long names need.
Text {
    property string sourceText

    textFormat: Text.PlainText
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    // U+200B is an invisible break opportunity.
    text: sourceText.replace(/([-_])/g, "$1\u200B")
}
