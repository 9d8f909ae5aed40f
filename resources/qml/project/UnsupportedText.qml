import QtQuick 2.15
import "../Shell.js" as Shell

// Why an old project may not work with this program, with the way to the older one.
Text {
    id: root

    objectName: "UnsupportedText"
    textFormat: Text.RichText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignLeft
    font.family: "Roboto"
    font.pixelSize: 12
    text: qsTr("<b>SDK QUILLANE 2 DOESN'T SUPPORT THIS PROJECT VERSION</b>, therefore errors may occur when running the project. Use SDK Quillane 1.9.* or follow the ")
          + "<a href=\"" + Shell.developerPortal + "\" style=\"color:" + root.color + "\">"
          + qsTr("instructions") + "</a>."
    onLinkActivated: function(link) { Shell.openWebAddress(link) }

    HoverHandler {
        cursorShape: root.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
