import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.controls 1.0 as Ui

// The picture at the top of an SDK card. While a package task works on the SDK it is shown
// without colour at half lightness, with the task's progress in the edition's colour along its
// bottom edge.
Item {
    id: root

    property url source
    property color color
    property bool busy: false
    property real value: 0
    property real to: 100
    property string namePrefix

    implicitWidth: 336
    implicitHeight: 144
    clip: true

    Image {
        id: image
        objectName: root.namePrefix + ".Image"
        anchors.fill: parent
        source: root.source
        sourceSize: Qt.size(336, 144)
        fillMode: Image.PreserveAspectCrop
        visible: !root.busy
    }

    // Greyed by the greyedimage image provider, only while busy: a plain image, with no shader
    // program for a software OpenGL to compile in the middle of starting an install.
    Image {
        objectName: root.namePrefix + ".GreyedImage"
        anchors.fill: parent
        sourceSize: image.sourceSize
        fillMode: image.fillMode
        visible: root.busy
        source: root.busy && root.source.toString().length > 0
                ? "image://greyedimage/" + encodeURIComponent(root.source.toString()) : ""
    }

    T.ProgressBar {
        id: progress
        objectName: root.namePrefix + ".ProgressBar"
        Accessible.name: root.namePrefix + ".ProgressBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 16
        visible: root.busy
        from: 0
        to: root.to > 0 ? root.to : 100
        value: root.value
        // Fills from the leading edge: from the right in right-to-left layouts.
        LayoutMirroring.enabled: Ui.Layout.isRightToLeft

        background: Rectangle {
            color: "transparent"
        }

        contentItem: Item {
            Rectangle {
                x: progress.mirrored ? parent.width - width : 0
                width: progress.position * parent.width
                height: parent.height
                color: root.color
            }
        }
    }
}
