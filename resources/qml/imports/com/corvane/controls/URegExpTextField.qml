import QtQuick 2.15
import com.corvane.theme 1.0 as Theme

// A text field that refuses input not matching `regExp` and says why below it.
Item {
    id: root

    property var regExp: /.*/
    property string regExpFailMessage
    property alias text: field.text
    property alias placeholderText: field.placeholderText
    property alias field: field
    property string error
    readonly property bool isErrorVisible: errorRow.visible
    property int appearenceDelay: 300
    property int disappearenceDelay: 150
    property int warningDisappearanceTime: 3500

    property string _goodText
    property bool _reverting: false

    function checkRegex(value) {
        return root.regExp.test(value)
    }

    function showError(text, fade) {
        if (fade === undefined)
            fade = true
        root.error = text
        field.type = UTextField.Warning
        hideAnimation.stop()
        if (!errorRow.visible) {
            errorRow.visible = true
            showAnimation.restart()
        }
        if (fade)
            fadeTimer.restart()
        else
            fadeTimer.stop()
    }

    function hideError(fade) {
        fadeTimer.stop()
        field.type = UTextField.Normal
        if (!errorRow.visible)
            return
        if (fade === false) {
            showAnimation.stop()
            hideAnimation.stop()
            errorRow.visible = false
            errorRow.opacity = 0
            root.height = 40
            return
        }
        showAnimation.stop()
        hideAnimation.restart()
    }

    function getCurrentErrorText() {
        return errorRow.visible ? root.error : ""
    }

    implicitWidth: field.implicitWidth
    implicitHeight: 40
    height: 40

    UTextField {
        id: field
        width: parent.width
        onTextChanged: {
            if (root._reverting)
                return
            if (text.length === 0) {
                root._goodText = ""
                root.hideError(false)
            } else if (root.checkRegex(text)) {
                root._goodText = text
                if (errorRow.visible)
                    root.hideError(true)
            } else {
                root.showError(root.regExpFailMessage)
                root._reverting = true
                field.text = root._goodText
                root._reverting = false
            }
        }
    }

    Row {
        id: errorRow
        objectName: "ErrorRow"
        anchors.top: field.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 4
        visible: false
        opacity: 0
        layoutDirection: Layout.isRightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        ColorIcon {
            width: 14
            height: 14
            source: "qrc:/icons/small-error-icon.svg"
            sourceSize: Qt.size(14, 14)
            color: Theme.Palette.redDanger
        }

        Text {
            id: errorText
            objectName: "ErrorText"
            width: parent.width - 18
            text: root.error
            font.family: "Roboto"
            font.pixelSize: 12
            color: Theme.Palette.redDanger
            wrapMode: Text.Wrap
        }
    }

    Timer {
        id: fadeTimer
        interval: root.warningDisappearanceTime
        onTriggered: root.hideError(true)
    }

    SequentialAnimation {
        id: showAnimation
        NumberAnimation {
            target: root
            property: "height"
            to: 40 + 4 + Math.max(errorText.implicitHeight, 14)
            duration: 100
        }
        NumberAnimation {
            target: errorRow
            property: "opacity"
            to: 1
            duration: root.appearenceDelay
        }
    }

    SequentialAnimation {
        id: hideAnimation
        NumberAnimation {
            target: errorRow
            property: "opacity"
            to: 0
            duration: root.disappearenceDelay
        }
        PropertyAction {
            target: errorRow
            property: "visible"
            value: false
        }
        NumberAnimation {
            target: root
            property: "height"
            to: 40
            duration: 100
        }
    }
}
