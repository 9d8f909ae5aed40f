/*
 * Checks three notification services without a QML engine. A test calls a service from C++, then
 * plays the UI's part on the object from attached(): it spies on the signals sent there and calls
 * invokeAction() as a click would. The banner service keeps one current action, which a later
 * show() replaces, while the header service keeps actions by card id and also ties a card to an
 * owner object. Each test builds its own services on the stack, so ids start again at 0 and no
 * action carries over.
 */
#include "notify/bannernotifyservice.h"
#include "notify/headernotifyservice.h"
#include "notify/messagenotifyservice.h"
#include "testsupport/logcapture.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace Utils;

namespace {

// Filter for LogCapture: only critical lines reach the texts compared below, so debug or warning
// output cannot upset them.
bool isCritical(const TestSupport::LogCapture::Line& line)
{
    return line.type == QtCriticalMsg;
}

} // namespace

class tst_NotifyServices : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot once per row of the slot with the same name plus _data; the _data slots
    // are not tests themselves.
    void messageLevels_data();
    void messageLevels();
    void oneAttachedObjectPerService();
    void bannerRunsLatestActionOnly();
    void bannerWithoutAction();
    void bannerActionMayReplaceItself();
    void bannerDismiss();
    void headerIdsInOrder();
    void headerActionById();
    void headerOwnerDestroyed_data();
    void headerOwnerDestroyed();
};

void tst_NotifyServices::messageLevels_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("level");

    // The first number picks the method that messageLevels() calls, the second is the level the
    // signal must carry. They are not the same scale: showInfo is slot 0 but sends 1, showSuccess
    // is slot 1 but sends 0.
    QTest::newRow("info") << 0 << 1;
    QTest::newRow("success") << 1 << 0;
    QTest::newRow("warning") << 2 << 2;
    QTest::newRow("error") << 3 << 3;
}

void tst_NotifyServices::messageLevels()
{
    QFETCH(int, slot);
    QFETCH(int, level);

    MessageNotifyService service;
    // Calling through the interface pointer exercises the overrides that a caller holding only an
    // INotifyService reaches.
    INotifyService* notify = &service;
    QSignalSpy spy(service.attached(), &Private::MessageNotifyAttached::showMessage);

    const QString title = QStringLiteral("SDK install error");
    const QString message = QStringLiteral("Not enough space");
    switch (slot) {
    case 0:
        notify->showInfo(title, message);
        break;
    case 1:
        notify->showSuccess(title, message);
        break;
    case 2:
        notify->showWarning(title, message);
        break;
    default:
        notify->showError(title, message);
        break;
    }

    QCOMPARE(spy.count(), 1);
    // The signal carries level, title and message, in that order.
    QCOMPARE(spy.at(0).at(0).toInt(), level);
    QCOMPARE(spy.at(0).at(1).toString(), title);
    QCOMPARE(spy.at(0).at(2).toString(), message);
}

void tst_NotifyServices::oneAttachedObjectPerService()
{
    MessageNotifyService messages;
    BannerNotifyService banners;
    HeaderNotifyService headers;
    // Two unrelated objects ask for the attached properties, and both must get the one object the
    // service emits from; with an object per asker, signals would reach only some of them.
    QObject first;
    QObject second;

    QCOMPARE(MessageNotifyService::qmlAttachedProperties(&first), messages.attached());
    QCOMPARE(MessageNotifyService::qmlAttachedProperties(&second), messages.attached());
    QCOMPARE(BannerNotifyService::qmlAttachedProperties(&first), banners.attached());
    QCOMPARE(BannerNotifyService::qmlAttachedProperties(&second), banners.attached());
    QCOMPARE(HeaderNotifyService::qmlAttachedProperties(&first), headers.attached());
    QCOMPARE(HeaderNotifyService::qmlAttachedProperties(&second), headers.attached());
    // As the parent, the service deletes the attached object at the latest when it is destroyed
    // itself.
    QCOMPARE(messages.attached()->parent(), &messages);
}

void tst_NotifyServices::bannerRunsLatestActionOnly()
{
    BannerNotifyService service;
    QSignalSpy shown(service.attached(), &Private::BannerNotifyAttached::showNotification);
    QStringList runs;

    service.show(1, QStringLiteral("first"), [&runs] { runs << QStringLiteral("first"); });
    service.show(3, QStringLiteral("second"), [&runs] { runs << QStringLiteral("second"); });
    service.attached()->invokeAction();

    QCOMPARE(runs, QStringList { "second" });
    // Both calls are announced to the UI, although only the second one's action is still there to
    // run.
    QCOMPARE(shown.count(), 2);
    QCOMPARE(shown.at(1).at(0).toInt(), 3);
    QCOMPARE(shown.at(1).at(1).toString(), QStringLiteral("second"));
}

void tst_NotifyServices::bannerWithoutAction()
{
    BannerNotifyService service;
    int runs = 0;
    service.show(1, QStringLiteral("with"), [&runs] { ++runs; });
    // A banner without an action must also clear the action of the banner before it, otherwise
    // this click would run the old one and runs would be 1.
    service.show(1, QStringLiteral("without"), {});
    service.attached()->invokeAction();
    QCOMPARE(runs, 0);
}

void tst_NotifyServices::bannerActionMayReplaceItself()
{
    BannerNotifyService service;
    QStringList runs;
    // This action replaces the stored action while it is running, and uses its captures again
    // afterwards. invokeAction() therefore has to keep the running closure alive until it returns,
    // even though show() has overwritten the stored one.
    service.show(0, QStringLiteral("update ready"), [&] {
        runs << QStringLiteral("first");
        service.show(1, QStringLiteral("updating"), [&runs] { runs << QStringLiteral("second"); });
        runs << QStringLiteral("first done");
    });

    service.attached()->invokeAction();
    service.attached()->invokeAction();
    // The new action waits for the second click: "first done" comes before "second".
    QCOMPARE(runs, (QStringList { "first", "first done", "second" }));
}

void tst_NotifyServices::bannerDismiss()
{
    BannerNotifyService service;
    QSignalSpy dismissed(service.attached(), &Private::BannerNotifyAttached::dismissNotification);
    int runs = 0;
    service.show(2, QStringLiteral("offline"), [&runs] { ++runs; });

    service.dismiss();
    // Dismissing drops the action as well as telling the UI, so a late click does nothing.
    service.attached()->invokeAction();

    QCOMPARE(dismissed.count(), 1);
    QCOMPARE(runs, 0);
}

void tst_NotifyServices::headerIdsInOrder()
{
    HeaderNotifyService service;
    QSignalSpy shown(service.attached(), &Private::HeaderNotifyAttached::showNotification);

    // The return value is the card's id, counted from 0 in each service; the null owner and empty
    // action are both allowed.
    QCOMPARE(service.show(QStringLiteral("a"), QStringLiteral("m"), nullptr, {}), 0);
    QCOMPARE(service.show(QStringLiteral("b"), QStringLiteral("m"), nullptr, {},
                          QStringLiteral("qrc:/icons/x.svg"), HeaderNotifyService::Error),
             1);
    QCOMPARE(service.show(QStringLiteral("c"), QStringLiteral("m"), nullptr, {}), 2);

    QCOMPARE(shown.count(), 3);
    const QList<QVariant> second = shown.at(1);
    QCOMPARE(second.at(0).toString(), QStringLiteral("b"));
    QCOMPARE(second.at(1).toString(), QStringLiteral("m"));
    // Arguments 2 and 4 are both 1 here for different reasons: the first is the card's id, the
    // second is HeaderNotifyService::Error as a number.
    QCOMPARE(second.at(2).toInt(), 1);
    QCOMPARE(second.at(3).toString(), QStringLiteral("qrc:/icons/x.svg"));
    QCOMPARE(second.at(4).toInt(), 1);
}

void tst_NotifyServices::headerActionById()
{
    HeaderNotifyService service;
    QSignalSpy dismissed(service.attached(), &Private::HeaderNotifyAttached::dismissNotification);
    QStringList runs;
    const int a
        = service.show(QStringLiteral("a"), {}, nullptr, [&runs] { runs << QStringLiteral("a"); });
    // The closure refers to b while b is still being initialised. That works because show() only
    // stores the action; b is read when the card is clicked, after the assignment.
    const int b = service.show(QStringLiteral("b"), {}, nullptr, [&] {
        runs << QStringLiteral("b");
        service.dismiss(b); // a card may close itself from its action
    });

    // The first call runs b's action, which dismisses b, so the second finds nothing to run. Card
    // a is unaffected, and 42, an id never handed out, is ignored.
    service.attached()->invokeAction(b);
    service.attached()->invokeAction(b);
    service.attached()->invokeAction(a);
    service.attached()->invokeAction(42);
    QCOMPARE(runs, (QStringList { "b", "a" }));

    // A repeated dismissal is still signalled, which makes three in all: b from its own action,
    // then a twice.
    service.dismiss(a);
    service.dismiss(a);
    QCOMPARE(dismissed.count(), 3);
    QCOMPARE(dismissed.at(0).at(0).toInt(), b);
    QCOMPARE(dismissed.at(1).at(0).toInt(), a);
    QCOMPARE(dismissed.at(2).at(0).toInt(), a);
    service.attached()->invokeAction(a);
    QCOMPARE(runs.size(), 2);
}

void tst_NotifyServices::headerOwnerDestroyed_data()
{
    QTest::addColumn<bool>("dismissedFirst");
    QTest::addColumn<bool>("withAction");

    QTest::newRow("card still shown") << false << true;
    // A card must be tracked for its owner even when it has no action to store.
    QTest::newRow("card without action still shown") << false << false;
    QTest::newRow("card dismissed by its owner") << true << true;
}

void tst_NotifyServices::headerOwnerDestroyed()
{
    QFETCH(bool, dismissedFirst);
    QFETCH(bool, withAction);

    HeaderNotifyService service;
    QSignalSpy dismissed(service.attached(), &Private::HeaderNotifyAttached::dismissNotification);
    auto* owner = new QTimer;
    // Takes id 0, so the card under test is 1, the number in the expected message, and dismissing
    // the wrong card would show.
    service.show(QStringLiteral("other"), {}, nullptr, [] {});
    // The explicit std::function gives both branches of the conditional a common type; nullptr
    // becomes an empty function.
    const int id = service.show(QStringLiteral("t"), QStringLiteral("m"), owner,
                                withAction ? std::function<void()>([] {}) : nullptr);
    if (dismissedFirst)
        service.dismiss(id);
    // Already 1 in the row that dismisses first, so the checks below count from here.
    const int dismissalsBefore = dismissed.count();

    // Critical messages are collected, on top of the test's own handler.
    TestSupport::LogCapture log(isCritical);
    // The checks follow with no event loop in between, so the service has to react during the
    // deletion itself.
    delete owner;

    if (dismissedFirst) {
        QVERIFY2(log.texts().isEmpty(), qPrintable(log.texts().join(QLatin1Char('\n'))));
        QCOMPARE(dismissed.count(), dismissalsBefore);
    } else {
        // The message names QTimer. A handler of destroyed() sees only a plain QObject, so the
        // class name has to be taken earlier, while the owner is whole.
        QCOMPARE(
            log.texts(),
            QStringList { QStringLiteral("HeaderNotifyService: notification 1 was not dismissed "
                                         "by QTimer before its destruction, dismissing it") });
        QCOMPARE(dismissed.count(), dismissalsBefore + 1);
        QCOMPARE(dismissed.last().at(0).toInt(), id);
    }
}

QTEST_GUILESS_MAIN(tst_NotifyServices)

#include "tst_notifyservices.moc"
