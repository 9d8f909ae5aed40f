/*
 * Feeds deep links to a NavigationService by two routes, the constructor's argument list and
 * onMessageReceived(), and compares the asset names that showAssetRequested reports. activate()
 * and deactivate() gate the output: a link that comes in while the service is inactive waits for
 * the next activate(). One table of links goes through both routes; the remaining tests settle
 * which link is held, how long it is held, and which signals also raise the window. Spies are
 * attached before activate(), because a spy records only what is emitted after it was made.
 */
#include "navigation/navigationservice.h"

#include <QSignalSpy>
#include <QtTest>

using Nav::NavigationService;

namespace {

// Takes the first argument of each recorded emission, in order, so one comparison checks the
// number, the order and the text of the requests.
QStringList requested(const QSignalSpy& spy)
{
    QStringList names;
    for (const QList<QVariant>& args : spy)
        names << args.at(0).toString();
    return names;
}

} // namespace

class tst_NavigationService : public QObject
{
    Q_OBJECT

private slots:
    void links_data();
    void links();
    void startupLinkHeldUntilActivate();
    void firstSchemeArgumentWins();
    void onlyLastHeldMessageIsHandled();
    void deactivateDropsHeldLink();
    void showAssetRaisesWindow();
};

void tst_NavigationService::links_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("atStartup");

    struct Case
    {
        const char* tag;
        QString link;
        QStringList expected;
    };
    // An empty list means that no signal comes at all, while a list with one empty string means a
    // signal with an empty name: "?asset=" gives { "" }, "?project=1" gives {}.
    const QList<Case> cases {
        { "upper-case scheme, no slash",
          QStringLiteral("RURADIDOZA://navigate?asset=Foo"),
          { "Foo" } },
        { "slash before the query", QStringLiteral("ruradidoza://navigate/?asset=Bar"), { "Bar" } },
        { "percent-escapes kept",
          QStringLiteral("ruradidoza://navigate/?asset=My%20Asset"),
          { "My%20Asset" } },
        { "spaces kept", QStringLiteral("ruradidoza://navigate?asset=My Asset"), { "My Asset" } },
        { "non-ASCII name", QStringLiteral("ruradidoza://navigate?asset=Ёлка"), { "Ёлка" } },
        { "name ends at the line end",
          QStringLiteral("ruradidoza://navigate?asset=A\nB"),
          { "A" } },
        { "empty name", QStringLiteral("ruradidoza://navigate?asset="), { "" } },
        { "other host ignored", QStringLiteral("ruradidoza://open/?asset=Foo"), {} },
        { "no asset query ignored", QStringLiteral("ruradidoza://navigate/?project=1"), {} },
        { "plain web link ignored", QStringLiteral("https://example.org/?asset=Foo"), {} },
    };
    // Each case becomes two rows, one for each route into the service, so the ten links give
    // twenty runs of links().
    for (const Case& c : cases) {
        QTest::addRow("%s, while ready", c.tag) << c.link << c.expected << false;
        QTest::addRow("%s, at start-up", c.tag) << c.link << c.expected << true;
    }
}

void tst_NavigationService::links()
{
    QFETCH(QString, link);
    QFETCH(QStringList, expected);
    QFETCH(bool, atStartup);

    if (atStartup) {
        NavigationService service({ QStringLiteral("SdkQuillane"), link });
        QSignalSpy spy(&service, &Nav::INavigationService::showAssetRequested);
        service.activate();
        // A link that does not begin with the scheme is not a deep link at start-up.
        const bool isDeepLink
            = link.startsWith(QLatin1String("ruradidoza://"), Qt::CaseInsensitive);
        QCOMPARE(requested(spy), isDeepLink ? expected : QStringList());
    } else {
        NavigationService service({});
        QSignalSpy spy(&service, &Nav::INavigationService::showAssetRequested);
        service.activate();
        // The service is already active, so the link must be handled inside this call; no event
        // loop runs before the comparison.
        service.onMessageReceived(7, link.toUtf8());
        QCOMPARE(requested(spy), expected);
    }
}

void tst_NavigationService::startupLinkHeldUntilActivate()
{
    NavigationService service(
        { QStringLiteral("SdkQuillane"), QStringLiteral("RURADIDOZA://navigate?asset=Foo") });
    QSignalSpy spy(&service, &Nav::INavigationService::showAssetRequested);
    // Building the service only stores the link; the request has to wait for activate().
    QCOMPARE(spy.count(), 0);

    service.activate();
    QCOMPARE(requested(spy), QStringList { "Foo" });

    // Handled once: a second sign-in does not replay it.
    service.deactivate();
    service.activate();
    QCOMPARE(spy.count(), 1);
}

void tst_NavigationService::firstSchemeArgumentWins()
{
    // The link is found behind other arguments, so its position does not matter. The second link
    // is discarded, not queued: the result has one name.
    NavigationService service({ QStringLiteral("SdkQuillane"), QStringLiteral("--config"),
                                QStringLiteral("mirrors.xml"),
                                QStringLiteral("ruradidoza://navigate?asset=First"),
                                QStringLiteral("ruradidoza://navigate?asset=Second") });
    QSignalSpy spy(&service, &Nav::INavigationService::showAssetRequested);
    service.activate();
    QCOMPARE(requested(spy), QStringList { "First" });
}

void tst_NavigationService::onlyLastHeldMessageIsHandled()
{
    NavigationService service(
        { QStringLiteral("SdkQuillane"), QStringLiteral("ruradidoza://navigate?asset=Startup") });
    QSignalSpy spy(&service, &Nav::INavigationService::showAssetRequested);

    // Three links compete for one place: Startup gives way to One, and One to Two.
    service.onMessageReceived(1, "ruradidoza://navigate?asset=One");
    service.onMessageReceived(2, "ruradidoza://navigate?asset=Two");
    QCOMPARE(spy.count(), 0);

    service.activate();
    QCOMPARE(requested(spy), QStringList { "Two" });

    // Now that the service is active, the message passes straight through. The spy keeps its
    // earlier record, hence "Two" is still in the expected list.
    service.onMessageReceived(3, "ruradidoza://navigate?asset=Three");
    QCOMPARE(requested(spy), (QStringList { "Two", "Three" }));
}

void tst_NavigationService::deactivateDropsHeldLink()
{
    NavigationService service({});
    QSignalSpy spy(&service, &Nav::INavigationService::showAssetRequested);
    service.activate();
    service.deactivate();

    service.onMessageReceived(1, "ruradidoza://navigate?asset=Dropped");
    // The service is inactive already, yet this call must still clear the link held since the
    // previous deactivate().
    service.deactivate();
    service.activate();
    QCOMPARE(spy.count(), 0);

    // The opposite order: a link that arrives after the last deactivate() survives until
    // activate(), so the clearing belongs to deactivate() and not to activate().
    service.deactivate();
    service.onMessageReceived(1, "ruradidoza://navigate?asset=Held");
    QCOMPARE(spy.count(), 0);
    service.activate();
    QCOMPARE(requested(spy), QStringList { "Held" });
}

void tst_NavigationService::showAssetRaisesWindow()
{
    NavigationService service({});
    QSignalSpy asset(&service, &Nav::INavigationService::showAsset);
    QSignalSpy show(&service, &NavigationService::show);
    QSignalSpy project(&service, &Nav::INavigationService::showProject);

    // The test emits the signal itself; the service must answer showAsset with exactly one show.
    emit service.showAsset("asset-42");
    QCOMPARE(asset.count(), 1);
    QCOMPARE(show.count(), 1);

    emit service.showProject(QStringLiteral("p1"));
    QCOMPARE(project.count(), 1);
    // Still 1, from showAsset above: showProject does not raise the window.
    QCOMPARE(show.count(), 1);
}

QTEST_GUILESS_MAIN(tst_NavigationService)

#include "tst_navigationservice.moc"
