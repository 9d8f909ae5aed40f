import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import com.corvane.js 1.0 as Js

// Announces an SDK version newer than any the user has seen: a press installs it, the link opens
// its news, the close button puts the banner away until a newer version comes.
Item {
    id: root

    readonly property var sdkPresenter: typeof Quil.Sdk !== "undefined" ? Quil.Sdk : null
    // Empty while there is nothing to announce.
    readonly property string version: root.sdkPresenter
                                      ? String(root.sdkPresenter.newSdkVersion || "") : ""
    // Darker while the pointer is over the banner itself (not its link or close button).
    readonly property real darkening: !area.containsMouse || area.overLink ? 1
                                      : area.pressed ? 1.4 : 1.2

    objectName: "NewSdkBanner"
    Accessible.name: "NewSdkBanner"
    visible: root.version.length > 0
    implicitHeight: root.visible ? Math.max(label.height + 16, 48) : 0
    height: implicitHeight
    clip: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.darker("#137FA4", root.darkening) }
            GradientStop { position: 1; color: Qt.darker("#47AC79", root.darkening) }
        }
    }

    MouseArea {
        id: area

        property bool overLink: false

        function linkAt(mouse) {
            const point = area.mapToItem(label, mouse.x, mouse.y)
            return label.linkAt(point.x, point.y)
        }

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onPositionChanged: area.overLink = area.linkAt(mouse).length > 0
        onExited: area.overLink = false
        onClicked: {
            if (!root.sdkPresenter)
                return
            if (area.linkAt(mouse).length > 0)
                root.sdkPresenter.openNewSdkWhatsNew()
            else
                root.sdkPresenter.installLatestSdk()
        }
    }

    Text {
        id: label
        objectName: "NewSdkBanner.Text"
        Accessible.name: "NewSdkBanner.Text"
        anchors.verticalCenter: parent.verticalCenter
        anchors.horizontalCenter: parent.horizontalCenter
        // The close button's room on both sides keeps the text centred.
        width: Math.max(0, root.width - 2 * (closeButton.width + 24))
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        font.family: "Roboto"
        font.pixelSize: 16
        font.bold: true
        color: "white"
        linkColor: "white"
        // The version only ever holds a valid version text; kept left-to-right in any layout.
        text: qsTr("Corvane %1 is now available for download! "
                   + "See what's new in our <a href=\"devlog\">devlog</a>")
              .arg(Js.Str.isolateLtr(root.version))
    }

    Ui.RoundIconButton {
        id: closeButton
        objectName: "NewSdkBanner.CloseButton"
        Accessible.name: "NewSdkBanner.CloseButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        source: "qrc:/icons/close-icon.svg"
        color: "white"
        onClicked: {
            if (root.sdkPresenter)
                root.sdkPresenter.markLatestSdkAsSeen()
        }
    }
}
