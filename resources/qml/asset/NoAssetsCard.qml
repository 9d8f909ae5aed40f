import QtQuick 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import "../Shell.js" as Shell

// What the asset page shows while no asset is listed: where to get some.
Ui.Card {
    id: root

    objectName: "NoAssetsCard"
    width: 336
    height: 368
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    Column {
        anchors.fill: parent
        anchors.leftMargin: 48
        anchors.topMargin: 32
        anchors.rightMargin: 32
        anchors.bottomMargin: 32

        Text {
            objectName: "NoAssetsCard.Heading"
            width: parent.width
            text: qsTr("NO ASSETS")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 24
            font.bold: true
            color: Theme.Palette.quillaneBlack
        }

        Text {
            objectName: "NoAssetsCard.Subtitle"
            width: parent.width
            topPadding: 8
            text: qsTr("You don't have any assets yet.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 16
            font.bold: true
            color: Theme.Palette.quillaneBlack
        }

        Text {
            id: paragraph
            objectName: "NoAssetsCard.StoreLink"
            Accessible.name: "NoAssetsCard.StoreLink"
            width: parent.width
            topPadding: 32
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            font.family: "Roboto"
            font.pixelSize: 16
            color: Theme.Palette.anthracite
            linkColor: Theme.Palette.quillaneGreen
            text: Shell.escapeHtml(qsTr("You can get new assets in "))
                  + "<a href=\"" + Shell.assetStore + "\">" + Shell.escapeHtml(qsTr("Asset Store"))
                  + "</a>"
                  + Shell.escapeHtml(qsTr(": click the GET button on the Asset Store website and the selected asset will be available in this tab for download and use."))
            onLinkActivated: function(link) { Shell.openWebAddress(link) }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: paragraph.hoveredLink.length > 0 ? Qt.PointingHandCursor
                                                              : Qt.ArrowCursor
            }
        }
    }
}
