#include "catalogues.h"
#include "testsupport/catalogue.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"
#include "testsupport/requestlog.h"
#include "testsupport/restclient.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <memory>

using App::AssetPresenter;
using Roles = App::Private::PkAssetModel::Roles;
using namespace std::chrono_literals;

namespace Ids = Catalogues::Ids;

namespace {

const QString gateText = QStringLiteral("Set SDK 2.15.1+ as the default SDK to view this asset.");
const QString otherVersionText = QStringLiteral("This asset is not supported by the default SDK.");

Pk::Asset asset(const QByteArray& id, const QString& title)
{
    Pk::Asset record;
    record.id = id;
    record.title = title;
    return record;
}

} // namespace

// The asset page's own behaviour; what every catalogue page does is in tst_cataloguepresenters.
using Setup = Catalogues::AssetSetup;

class tst_AssetPresenter : public Catalogues::Bench<Setup>
{
    Q_OBJECT

private:
    int assetRequests()
    {
        return TestSupport::requestsTo(service().log(), QStringLiteral("/assets")).size();
    }

private slots:
    // The stand-in's own reset before and after each case.
    void init() { service().reset(); }
    void cleanup() { service().reset(); }

    // Installed assets are listed at sign-in in their installed form, which the catalogue's
    // record of the same id does not replace; the other catalogue assets are offered.
    void installedAndCatalogue()
    {
        auto s = setup();
        QCOMPARE(s->installAsset("forest_pack", "2.15.1", "Forest (installed)",
                                 "http://127.0.0.1:1/images/336x252/forest%20card.png"),
                 Ids::forest);
        s->presenter.setProvider(new Pk::AssetProvider(catalogue_.rest()));
        QCOMPARE(s->model()->rowCount(), 1);
        QCOMPARE(s->role(Ids::forest, Roles::InstalledRole).toBool(), true);

        QVERIFY(TestSupport::waitFor(s->presenter.fetchAssets()));
        QCOMPARE(s->model()->rowCount(), 4);
        const QString folder = s->registries.assets->find(Ids::forest).path;
        QCOMPARE(s->role(Ids::forest, Roles::TitleRole).toString(),
                 QStringLiteral("Forest (installed)"));
        QCOMPARE(s->role(Ids::forest, Roles::CardImageRole).toUrl(),
                 QUrl::fromLocalFile(folder + QStringLiteral("/.meta/images/forest card.png")));
        QCOMPARE(s->role(Ids::city, Roles::InstalledRole).toBool(), false);
        QCOMPARE(s->role(Ids::city, Roles::CardImageRole).toUrl(),
                 QUrl(service().url().toString() + "/images/336x252/city_blocks_card.png"));

        // The page of an installed asset reads its manifest; of another, the catalogue.
        QCOMPARE(s->presenter.findById(Ids::forest).value<Pk::Asset>().title,
                 QStringLiteral("Forest (installed)"));
        QCOMPARE(s->presenter.findById(Ids::forest).value<Pk::Asset>().cardImage,
                 QUrl(QStringLiteral("http://127.0.0.1:1/images/336x252/forest%20card.png")));
        QCOMPARE(s->presenter.findById(Ids::city).value<Pk::Asset>().title,
                 QStringLiteral("City Blocks"));
        QVERIFY(!s->presenter.findById("no_such1.0linux").isValid());
    }

    // Answers only add: rows of assets a later answer lacks stay, known ids keep their record.
    void catalogueOnlyGrows()
    {
        auto s = setup();
        QVERIFY(s->signIn());
        QCOMPARE(s->model()->rowCount(), 4);

        s->presenter.onAssetResponseReceived(
            QVector<Pk::Asset> { asset(Ids::rock, "Renamed"), asset("new_pack1.0linux", "New") });
        QCOMPARE(s->model()->rowCount(), 5);
        QCOMPARE(s->role(Ids::rock, Roles::TitleRole).toString(), QStringLiteral("Rock Pack"));
        QCOMPARE(s->role("new_pack1.0linux", Roles::InstalledRole).toBool(), false);
        QCOMPARE(s->presenter.findById(Ids::rock).value<Pk::Asset>().title,
                 QStringLiteral("Rock Pack"));

        // A failed answer adds nothing and removes nothing.
        s->presenter.onAssetResponseReceived(tl::make_unexpected(Pk::Error::RemoteError));
        QCOMPARE(s->model()->rowCount(), 5);

        s->presenter.reset();
        QCOMPARE(s->model()->rowCount(), 0);
        QVERIFY(!s->presenter.findById(Ids::rock).isValid());
    }

    // An installed asset the catalogue lacks leaves the list when uninstalled; its page can
    // still ask to install it, which sends nothing.
    void handMadeAssetLeaves()
    {
        auto s = setup();
        const QByteArray local = s->installAsset("hand_made", "1.0", "Hand made");
        QVERIFY(s->signIn());
        QSignalSpy uninstalled(&s->presenter, &AssetPresenter::uninstalled);

        s->presenter.uninstall(local);
        QVERIFY(uninstalled.wait(20000));
        QVERIFY(!s->role(local, Roles::TitleRole).isValid());

        service().reset();
        s->presenter.install(local);
        QCOMPARE(service().log().size(), 0);
        QCOMPARE(s->messages.count(), 0);
    }

    // The next fetch follows every answer, failed ones too, until sign-out.
    void refreshAfterEveryAnswer()
    {
        auto s = setup();
        s->presenter.setRefreshInterval(50ms);
        QVERIFY(s->signIn());
        QTRY_VERIFY_WITH_TIMEOUT(assetRequests() >= 3, 20000);

        service().fault(QJsonObject { { "status", 503 }, { "paths", QJsonArray { "/assets" } } });
        const int before = assetRequests();
        QTRY_VERIFY_WITH_TIMEOUT(assetRequests() >= before + 2, 20000);

        s->presenter.reset();
        // A request sent just before the sign-out may still reach the service (late under load);
        // once the log stands still, nothing further may come.
        for (int settled = 0, seen = -1; settled < 10 && seen != assetRequests(); ++settled) {
            seen = assetRequests();
            QTest::qWait(300);
        }
        service().reset();
        QTest::qWait(300);
        QCOMPARE(assetRequests(), 0);
    }

    // An answer that comes in after sign-out starts no further fetch.
    void noFetchAfterALateAnswer()
    {
        auto s = setup();
        s->presenter.setRefreshInterval(50ms);
        s->presenter.setProvider(new Pk::AssetProvider(catalogue_.rest()));
        const AssetPresenter::FetchFuture answer = s->presenter.fetchAssets();
        s->presenter.reset();
        // The provider went with the sign-out; the request may still be answered.
        QTest::qWait(300);
        QVERIFY(assetRequests() <= 1);
        QCOMPARE(s->model()->rowCount(), 0);
        Q_UNUSED(answer)
    }

    void deepLink_data()
    {
        QTest::addColumn<QString>("sdkVersion"); // empty: no SDK selected
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("shown");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("extraFetches");

        QTest::newRow("2.15.1, the version's asset of two")
            << "2.15.1"
            << "forest_pack" << Ids::forest << QStringList() << 0;
        QTest::newRow("2.15.0 is below the gate")
            << "2.15.0"
            << "forest_pack" << QByteArray() << QStringList { "Sdk warning: " + gateText } << 0;
        QTest::newRow("unreadable version")
            << "two.fifteen"
            << "forest_pack" << QByteArray() << QStringList { "Sdk warning: " + gateText } << 0;
        QTest::newRow("no selected SDK")
            << ""
            << "forest_pack" << QByteArray() << QStringList { "Sdk warning: " + gateText } << 0;
        QTest::newRow("only another version")
            << "2.16.0"
            << "rock_pack" << Ids::rock << QStringList { "Sdk warning: " + otherVersionText } << 0;
        QTest::newRow("names match exactly") << "2.15.1"
                                             << "Forest_pack" << QByteArray() << QStringList() << 1;
        QTest::newRow("unknown name: one more fetch and search")
            << "2.15.1"
            << "no_such_pack" << QByteArray() << QStringList() << 1;
    }

    void deepLink()
    {
        QFETCH(QString, sdkVersion);
        QFETCH(QString, name);
        QFETCH(QByteArray, shown);
        QFETCH(QStringList, messages);
        QFETCH(int, extraFetches);

        auto s = setup();
        const QByteArray sdk = sdkVersion.isEmpty() ? QByteArray() : s->addSdk(sdkVersion);
        QVERIFY(sdkVersion.isEmpty() || !sdk.isEmpty());
        s->presenter.selectSdk(sdk);
        QVERIFY(s->signIn());
        service().reset();

        emit s->navigation.showAssetRequested(name);
        if (extraFetches > 0) {
            QTRY_COMPARE_WITH_TIMEOUT(assetRequests(), extraFetches, 20000);
            // The second search runs when that answer is in.
            QTest::qWait(200);
        }
        QCOMPARE(assetRequests(), extraFetches);
        QCOMPARE(s->messageTexts(), messages);
        QCOMPARE(s->shown.count(), shown.isEmpty() ? 0 : 1);
        if (!shown.isEmpty())
            QCOMPARE(s->shown.first().first().toByteArray(), shown);
    }

    // The selected SDK stays through a sign-out; an installed asset is found by name too.
    void deepLinkAfterSignInAgain()
    {
        auto s = setup();
        s->presenter.selectSdk(s->addSdk(QStringLiteral("2.15.1")));
        QVERIFY(s->signIn());
        s->presenter.reset();
        const QByteArray local = s->installAsset("hand_made", "2.15.1", "Hand made");
        s->presenter.setProvider(new Pk::AssetProvider(catalogue_.rest()));
        QVERIFY(s->presenter.showAssetByName(QStringLiteral("hand_made")));
        QCOMPARE(s->shown.last().first().toByteArray(), local);
        QCOMPARE(s->messages.count(), 0);
    }
};

QTEST_MAIN(tst_AssetPresenter)
#include "tst_assetpresenter.moc"
