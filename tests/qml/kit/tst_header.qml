import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtTest 1.15
import com.corvane.quillane 1.0 as Quil
import Quillane.Test 1.0
import "qrc:/qml/notify" as Notify

QuillaneTestCase {
    id: testCase
    name: "Header"
    width: 1000
    height: 200

    ListModel {
        id: notifications
    }

    RowLayout {
        id: row
        Repeater {
            id: cards
            model: notifications
            delegate: Notify.HeaderNotification {}
        }
    }

    Component {
        id: notifierComponent
        Notify.HeaderNotifier {}
    }

    function init() {
        Harness.reset()
        notifications.clear()
    }

    function titles() {
        const found = []
        for (let i = 0; i < notifications.count; ++i)
            found.push(notifications.get(i).title)
        return found
    }

    function test_cardsFollowTheService() {
        createTemporaryObject(notifierComponent, testCase, { "notificationsModel": notifications })
        const a = Harness.showHeader("SDK 2.16", "Update available", "", 0, "a")
        const b = Harness.showHeader("Disk", "Low space", "qrc:/icons/small-warning-icon.svg", 1, "b")
        const c = Harness.showHeader("Tasks", "3 running", "", 0, "")
        compare(titles(), ["SDK 2.16", "Disk", "Tasks"])
        compare(notifications.get(1).notificationId, b)
        compare(notifications.get(1).iconPath, "qrc:/icons/small-warning-icon.svg")
        compare(notifications.get(1).type, 1)
        compare(notifications.get(1).message, "Low space")

        Harness.dismissHeader(b)
        compare(titles(), ["SDK 2.16", "Tasks"])

        waitForItemPolished(row)
        mouseClick(cards.itemAt(0))
        mouseClick(cards.itemAt(1))
        compare(Harness.actions, ["a"])
        compare(c, a + 2)
    }

    function test_cardLooks_data() {
        return [
            { tag: "info card", type: 0, color: "#ffa841", textColor: "#10151c" },
            { tag: "error card", type: 1, color: "#d43e00", textColor: "#ffffff" },
        ]
    }

    function test_cardLooks(data) {
        createTemporaryObject(notifierComponent, testCase, { "notificationsModel": notifications })
        Harness.showHeader("Title", "Message", "", data.type, "")
        const card = cards.itemAt(0)
        waitForItemPolished(row)
        compare(String(card.color), data.color)
        compare(String(findChild(card, "Title").color), data.textColor)
        compare(card.Layout.preferredHeight, 80)
        verify(card.width >= findChild(card, "Title").implicitWidth + 40)
    }

    function test_unknownIdWarns() {
        createTemporaryObject(notifierComponent, testCase, { "notificationsModel": notifications })
        Harness.showHeader("kept", "", "", 0, "")
        ignoreWarning("HeaderNotifier: notificationId is not found")
        Harness.dismissHeader(999)
        compare(titles(), ["kept"])
    }

    function test_missingModelWarns() {
        createTemporaryObject(notifierComponent, testCase, { "notificationsModel": null })
        ignoreWarning("HeaderNotifier: notificationsModel is not set")
        Harness.showHeader("lost", "", "", 0, "")
    }
}
