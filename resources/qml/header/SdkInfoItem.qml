import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import com.corvane.js 1.0 as Js

// The default-SDK button of the main header.
T.AbstractButton {
    id: root

    property string sdkName
    readonly property real nameX: name.x
    // Where the list of SDKs hangs from.
    readonly property Item nameItem: name

    objectName: "HeaderItem.DefaultSdkButton"
    Accessible.name: "HeaderItem.DefaultSdkButton"
    hoverEnabled: true
    implicitHeight: 32
    implicitWidth: row.implicitWidth

    contentItem: Row {
        id: row
        spacing: 8

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 28
            source: "qrc:/icons/default-sdk-icon.svg"
            sourceSize: Qt.size(32, 28)
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            font.family: "Roboto"
            font.pixelSize: 14
            color: Theme.Palette.gainsboro
            text: (Ui.Layout.isRightToLeft ? "\u200F" : "") + qsTr("Default SDK:")
        }

        Text {
            id: name
            objectName: "SdkName"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 360)
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
            font.family: "Roboto"
            font.pixelSize: 14
            font.capitalization: Font.Capitalize
            color: root.pressed ? Theme.Palette.japaneseGreen
                                : root.hovered ? Theme.Palette.quillaneGreen
                                               : Theme.Palette.gainsboro
            text: root.sdkName + " ▾"
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
