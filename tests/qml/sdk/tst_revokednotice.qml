import QtQuick 2.15
import QtTest 1.15
import com.corvane.controls 1.0 as Ui
import Quillane.WindowTest 1.0
import "qrc:/qml/sdk" as Sdk

// The notice of a withdrawn default SDK: the placing view's message and the upgrade button.
SdkTestCase {
    id: testCase
    name: "RevokedSdkNotice"
    width: 1000
    height: 800

    Component {
        id: noticeComponent
        Item {
            property alias notice: inner
            width: 800
            height: 400
            LayoutMirroring.enabled: Ui.Layout.isRightToLeft
            LayoutMirroring.childrenInherit: true

            Sdk.RevokedSdkNotice {
                id: inner
                width: parent.width
                message: "The SDK <b>2.19.0</b> was withdrawn."
            }
        }
    }

    SignalSpy {
        id: upgradeSpy
        signalName: "upgradeRequested"
    }

    function init() { resetAll() }

    function cleanup() {
        WindowTest.setLayoutDirection(Qt.LeftToRight)
        resetAll()
        checkNoWarnings()
    }

    function test_notice_data() {
        return [ { tag: "left-to-right", direction: Qt.LeftToRight },
                 { tag: "right-to-left", direction: Qt.RightToLeft } ]
    }

    function test_notice(data) {
        WindowTest.setLayoutDirection(data.direction)
        const holder = createTemporaryObject(noticeComponent, testCase)
        const notice = holder.notice
        compare(notice.objectName, "RevokedSdkNotice")
        const message = findNamed(notice, "RevokedSdkNotice.Message")
        verify(message)
        compare(message.text, "The SDK <b>2.19.0</b> was withdrawn.")
        compare(message.textFormat, Text.RichText)
        compare(message.font.pixelSize, 28)
        const button = findNamed(notice, "RevokedSdkNotice.UpgradeButton")
        verify(button)
        compare(button.text, "UPGRADE SDK")
        verify(button.width >= 232)
        compare(button.height, 64)
        compare(button.fontSize, 24)
        compare(button.mirrorIcon, data.direction === Qt.RightToLeft)
        // The icon and the button stand on the leading side.
        const icon = notice.children[0]
        const buttonX = button.mapToItem(notice, 0, 0).x
        if (data.direction === Qt.RightToLeft) {
            verify(icon.x > message.mapToItem(notice, 0, 0).x)
            compare(buttonX + button.width, message.mapToItem(notice, 0, 0).x + message.width)
        } else {
            verify(icon.x < message.mapToItem(notice, 0, 0).x)
            compare(buttonX, message.mapToItem(notice, 0, 0).x)
        }
        upgradeSpy.target = notice
        upgradeSpy.clear()
        mouseClick(button)
        compare(upgradeSpy.count, 1)
    }
}
