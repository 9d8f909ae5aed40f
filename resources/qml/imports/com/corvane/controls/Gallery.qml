import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.theme 1.0 as Theme

// An image viewer: the current image above a strip of thumbnails with previous and next buttons.
Item {
    id: root

    property var images: []
    property int currentIndex: 0
    readonly property int count: root.images ? root.images.length : 0

    function showPrevious() {
        if (root.currentIndex > 0)
            root.currentIndex = root.currentIndex - 1
    }

    function showNext() {
        if (root.currentIndex < root.count - 1)
            root.currentIndex = root.currentIndex + 1
    }

    onImagesChanged: root.currentIndex = 0

    implicitWidth: 640
    implicitHeight: 416
    LayoutMirroring.enabled: Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    Image {
        id: current
        objectName: "CurrentImage"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: strip.top
        anchors.bottomMargin: 8
        fillMode: Image.PreserveAspectCrop
        clip: true
        asynchronous: true
        source: root.count > 0 ? root.images[root.currentIndex] : ""
    }

    Item {
        id: strip
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 48

        RoundIconButton {
            id: previous
            objectName: "PreviousButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            enabled: root.currentIndex > 0
            source: "qrc:/icons/back-icon.svg"
            contentItem: ColorIcon {
                source: previous.source
                color: previous.iconColor
                mirror: Layout.isRightToLeft
            }
            onClicked: root.showPrevious()
        }

        ListView {
            id: thumbnails
            anchors.left: previous.right
            anchors.right: next.left
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            height: parent.height
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            model: root.images
            currentIndex: root.currentIndex
            highlightFollowsCurrentItem: true
            boundsBehavior: Flickable.StopAtBounds
            // More thumbnails than fit: the indicator says so.
            ScrollIndicator.horizontal: ScrollIndicator {}
            delegate: Image {
                width: 88
                height: 48
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                source: modelData
                opacity: index === root.currentIndex ? 1 : 0.4

                TapHandler {
                    onTapped: root.currentIndex = index
                }
            }
        }

        RoundIconButton {
            id: next
            objectName: "NextButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            enabled: root.currentIndex < root.count - 1
            source: "qrc:/icons/back-icon.svg"
            contentItem: ColorIcon {
                source: next.source
                color: next.iconColor
                mirror: !Layout.isRightToLeft
            }
            onClicked: root.showNext()
        }
    }
}
