import QtQuick 2.15
import com.corvane.theme 1.0 as Theme
import "../Shell.js" as Shell

Rectangle {
    id: root

    property Component content: null

    color: Theme.Palette.quillaneBlack

    Image {
        id: logo
        objectName: "Logo"
        Accessible.name: "HeaderItem.Logo"
        // Anchored, not placed by x, so that right-to-left layouts mirror it.
        anchors.left: parent.left
        anchors.leftMargin: 64
        anchors.verticalCenter: parent.verticalCenter
        width: 152
        height: 17
        source: "qrc:/icons/corvane-logo-icon.svg"
        sourceSize: Qt.size(152, 17)

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: Qt.openUrlExternally(Shell.developerPortal)
        }
    }

    Loader {
        objectName: "HeaderContent"
        anchors.left: logo.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        sourceComponent: root.content
    }
}
