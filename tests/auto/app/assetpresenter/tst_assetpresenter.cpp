/*
 * Tests the asset presenter from sign-in to sign-out against a local developer service. Every test
 * builds a Setup, which wires registries, asset service, notifier and navigation to one presenter.
 * Signing in means giving the presenter a provider and then fetching; reset() signs out again.
 * Outcomes are read from the roles of the presenter's model, from signal spies and from the
 * service's request log. The service is shared by the tests, so it is reset around each of them.
 */
#include "app/asset/AssetPresenter.h"
#include "app/asset/PkAssetModel.h"
#include "fixtureregistries.h"
#include "fixturesdk.h"
#include "navigation/navigationservice.h"
#include "notify/messagenotifyservice.h"
#include "package/packageservice.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "project/packageprovider.h"
#include "testsupport/catalogue.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"
#include "testsupport/models.h"
#include "testsupport/packageservices.h"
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

namespace {

// An id is the name, the version and the os run together: forest_pack, 2.15.1 and linux give this
// one. The fixtures of installAsset() produce the same form, so an installed asset can meet its
// catalogue record under one id.
const QByteArray forestId("forest_pack2.15.1linux");
const QByteArray oldForestId("forest_pack2.14.0linux");
const QByteArray cityId("city_blocks2.15.1linux");
const QByteArray rockId("rock_pack1.2linux");
// With gateText no asset page opens, while otherVersionText comes along with an opened page; the
// rows of deepLink_data() show both.
const QString gateText = QStringLiteral("Set SDK 2.15.1+ as the default SDK to view this asset.");
const QString otherVersionText = QStringLiteral("This asset is not supported by the default SDK.");

// Fills in only id and title, which is enough to tell a kept record from a replaced one when an
// answer is handed straight to the presenter.
Pk::Asset asset(const QByteArray& id, const QString& title)
{
    Pk::Asset record;
    record.id = id;
    record.title = title;
    return record;
}

} // namespace

// One installation: the six registries the project side reads (the asset and SDK ones among
// them), the asset service and the presenter.
class Setup
{
public:
    Setup(int number, Rest::IRestService* rest)
        : installation(number)
        , rest_(rest)
        , registries(installation.fs.get(), installation.config.get())
        , service(installation.fs.get(), installation.config.get(), rest)
        , navigation(QStringList { QStringLiteral("SdkQuillane") })
        , presenter(&service, registries.assets.get(), registries.provider.get(), &notifier,
                    &navigation)
        , messages(notifier.attached(), &Utils::Private::MessageNotifyAttached::showMessage)
        , shown(&navigation, &Nav::INavigationService::showAsset)
    {
    }

    // An SDK of that version, registered; its id.
    QByteArray addSdk(const QString& version)
    {
        // The version text goes into the fixture unchecked, so deepLink() can also register an SDK
        // whose version cannot be read, such as "two.fifteen".
        FixtureSdk::Options options;
        options.version = version;
        options.internalVersion = 53;
        options.os = Utils::Linux;
        const QString folder = installation.data(QStringLiteral("sdks/") + version);
        if (!FixtureSdk::build(folder, options))
            return {};
        // A failed registration gives an empty id, just as a failed build does, so one isEmpty()
        // check covers both.
        const Pk::Result<QByteArray> id = registries.sdks->add(folder);
        return id ? *id : QByteArray();
    }

    // Builds the asset on disk and enters it in the asset registry directly, without the
    // presenter's install(). The result is the id, or an empty one when either step fails. Name
    // and version together form the folder name, so two versions of one asset get separate
    // folders.
    QByteArray installAsset(const QString& name, const QString& version, const QString& title,
                            const QString& card = {})
    {
        FixtureSdk::AddonOptions options;
        options.name = name;
        options.version = version;
        options.title = title;
        options.cardImageAddress = card;
        // The os is fixed because the expected ids at the top end in linux on whatever host the
        // tests run.
        options.os = Utils::Linux;
        const QString folder = installation.data(QStringLiteral("assets/") + name + version);
        if (!FixtureSdk::buildAddon(folder, options))
            return {};
        const Pk::Result<QByteArray> id = registries.assets->add(folder);
        return id ? *id : QByteArray();
    }

    // Waits until the first catalogue answer is in, so the rows can be checked right after it.
    // Tests that look at the state between setting the provider and the answer do the two steps
    // themselves.
    bool signIn()
    {
        presenter.setProvider(new Pk::AssetProvider(rest_));
        return bool(TestSupport::waitFor(presenter.fetchAssets()));
    }

    QAbstractItemModel* model() const { return presenter.packageModel(); }
    // Looks the row up by id, so callers do not depend on the order of rows. installAndUninstall()
    // relies on an invalid result for an id without a row.
    QVariant role(const QByteArray& id, int role) const
    {
        return TestSupport::dataOfKey(*model(), App::IdRole, id, role);
    }
    // Joins arguments 1 and 2 of each message signal, giving for example "Sdk warning: This asset
    // is not supported by the default SDK."
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const QList<QVariant>& message : messages)
            texts << message.at(1).toString() + QStringLiteral(": ") + message.at(2).toString();
        return texts;
    }

    // The order of these members matters, as they are constructed from top to bottom: the
    // registries and the service take pointers out of installation, the presenter takes pointers
    // to the members above it, and the spies attach last. Destruction runs the other way, so the
    // presenter goes before what it points to.
    TestSupport::Installation installation;
    Rest::IRestService* rest_;
    FixtureSdk::PackageRegistries registries;
    Pk::AssetService service;
    Utils::MessageNotifyService notifier;
    Nav::NavigationService navigation;
    AssetPresenter presenter;
    QSignalSpy messages;
    QSignalSpy shown;
};

// The catalogue client is started once and kept for all tests, whereas each test makes its own
// Setup and so starts with fresh registries and an empty model.
class tst_AssetPresenter : public QObject
{
    Q_OBJECT

private:
    TestSupport::CatalogueClient catalogue_;
    // Counted up before use, so no two Setups of a run get the same installation number.
    int counter_ = 0;

    std::unique_ptr<Setup> setup()
    {
        return std::make_unique<Setup>(++counter_, catalogue_.rest());
    }
    TestSupport::DevService& service() { return catalogue_.service(); }
    // Counts the /assets requests in the service's log. Tests reset the service first when they
    // want only the requests of the next step.
    int assetRequests()
    {
        return TestSupport::requestsTo(service().log(), QStringLiteral("/assets")).size();
    }

private slots:
    void initTestCase()
    {
        // A skip here, in initTestCase(), skips all tests of the class and not just this function.
        if (!TestSupport::devServiceAvailable())
            QSKIP("the developer-service stand-in is not there");
        QVERIFY(catalogue_.start());
    }

    // Faults and log entries live in the shared service, so resetting on both sides keeps a stall
    // or a 503 set by one test away from the next, even if that test stopped early.
    void init() { service().reset(); }
    void cleanup() { service().reset(); }

    // Installed assets are listed at sign-in in their installed form, which the catalogue's
    // record of the same id does not replace; the other catalogue assets are offered.
    void installedAndCatalogue()
    {
        auto s = setup();
        QCOMPARE(s->installAsset("forest_pack", "2.15.1", "Forest (installed)",
                                 "http://127.0.0.1:1/images/336x252/forest%20card.png"),
                 forestId);
        // Only the provider is set here, with no fetch yet: the one row must come from the
        // registry alone.
        s->presenter.setProvider(new Pk::AssetProvider(catalogue_.rest()));
        QCOMPARE(s->model()->rowCount(), 1);
        QCOMPARE(s->role(forestId, Roles::InstalledRole).toBool(), true);

        QVERIFY(TestSupport::waitFor(s->presenter.fetchAssets()));
        // The catalogue has four assets and the installed one shares its id with one of them, so
        // the total is four and not five.
        QCOMPARE(s->model()->rowCount(), 4);
        const QString folder = s->registries.assets->find(forestId).path;
        QCOMPARE(s->role(forestId, Roles::TitleRole).toString(),
                 QStringLiteral("Forest (installed)"));
        // For an installed asset the card is the file in its own folder, not the address given at
        // installation; the %20 of that address is a plain space in the file name.
        QCOMPARE(s->role(forestId, Roles::CardImageRole).toUrl(),
                 QUrl::fromLocalFile(folder + QStringLiteral("/.meta/images/forest card.png")));
        QCOMPARE(s->role(cityId, Roles::InstalledRole).toBool(), false);
        QCOMPARE(s->role(cityId, Roles::CardImageRole).toUrl(),
                 QUrl(service().url().toString() + "/images/336x252/city_blocks_card.png"));

        // The page of an installed asset reads its manifest; of another, the catalogue.
        QCOMPARE(s->presenter.findById(forestId).value<Pk::Asset>().title,
                 QStringLiteral("Forest (installed)"));
        // The record, unlike the card role above, still carries the address from the manifest.
        QCOMPARE(s->presenter.findById(forestId).value<Pk::Asset>().cardImage,
                 QUrl(QStringLiteral("http://127.0.0.1:1/images/336x252/forest%20card.png")));
        QCOMPARE(s->presenter.findById(cityId).value<Pk::Asset>().title,
                 QStringLiteral("City Blocks"));
        QVERIFY(!s->presenter.findById("no_such1.0linux").isValid());
    }

    // Answers only add: rows of assets a later answer lacks stay, known ids keep their record.
    void catalogueOnlyGrows()
    {
        auto s = setup();
        QVERIFY(s->signIn());
        QCOMPARE(s->model()->rowCount(), 4);

        // Calls the presenter's slot directly, so the service plays no part. One id is known and
        // one is new, hence five rows and not six.
        s->presenter.onAssetResponseReceived(
            QVector<Pk::Asset> { asset(rockId, "Renamed"), asset("new_pack1.0linux", "New") });
        QCOMPARE(s->model()->rowCount(), 5);
        QCOMPARE(s->role(rockId, Roles::TitleRole).toString(), QStringLiteral("Rock Pack"));
        QCOMPARE(s->role("new_pack1.0linux", Roles::InstalledRole).toBool(), false);
        QCOMPARE(s->presenter.findById(rockId).value<Pk::Asset>().title,
                 QStringLiteral("Rock Pack"));

        // A failed answer adds nothing and removes nothing.
        s->presenter.onAssetResponseReceived(tl::make_unexpected(Pk::Error::RemoteError));
        QCOMPARE(s->model()->rowCount(), 5);

        // Signing out drops both the rows and the records behind findById().
        s->presenter.reset();
        QCOMPARE(s->model()->rowCount(), 0);
        QVERIFY(!s->presenter.findById(rockId).isValid());
    }

    // Install during the session, then uninstall: a catalogue asset keeps its card; one the
    // catalogue lacks leaves.
    void installAndUninstall()
    {
        auto s = setup();
        const QByteArray local = s->installAsset("hand_made", "1.0", "Hand made");
        QVERIFY(s->signIn());
        QSignalSpy installed(&s->presenter, &AssetPresenter::installed);
        QSignalSpy uninstalled(&s->presenter, &AssetPresenter::uninstalled);
        QSignalSpy blocked(&s->presenter, &AssetPresenter::blocked);

        // The blocked signal and role are checked without running the event loop, so install() has
        // to block the card before it returns.
        s->presenter.install(cityId);
        QCOMPARE(blocked.count(), 1);
        QCOMPARE(s->role(cityId, Roles::BlockedRole).toBool(), true);
        QVERIFY(installed.wait(20000));
        QCOMPARE(installed.first().first().toByteArray(), cityId);
        QCOMPARE(s->role(cityId, Roles::InstalledRole).toBool(), true);
        // The block may be lifted a little after the installed signal, so this polls instead of
        // checking once.
        QTRY_VERIFY_WITH_TIMEOUT(!s->presenter.isBlocked(cityId), 20000);
        // The catalogue record stays on the card.
        QCOMPARE(s->role(cityId, Roles::CardImageRole).toUrl(),
                 QUrl(service().url().toString() + "/images/336x252/city_blocks_card.png"));

        s->presenter.uninstall(cityId);
        // wait() only notices a signal emitted while it runs, so this depends on uninstall()
        // reporting later from the event loop, not during the call.
        QVERIFY(uninstalled.wait(20000));
        QCOMPARE(s->role(cityId, Roles::InstalledRole).toBool(), false);
        // The catalogue still offers this asset, so its row stays and keeps a size.
        QCOMPARE(s->role(cityId, Roles::UncompressedSizeRole).value<quint64>(), quint64(8192));

        s->presenter.uninstall(local);
        QVERIFY(uninstalled.wait(20000));
        QVERIFY(!s->role(local, Roles::TitleRole).isValid());

        // Its page can still ask to install it: nothing is sent.
        service().reset();
        s->presenter.install(local);
        QCOMPARE(service().log().size(), 0);
        QCOMPARE(s->messages.count(), 0);
    }

    // A download restored at sign-in, before any answer, keeps the card the answer brings
    // blocked; so does a later answer during the download.
    void blockedCards()
    {
        auto s = setup();
        QVERIFY(s->signIn());
        // The stall holds the download open, so the card is still blocked through the sign-out and
        // the new sign-in below.
        service().fault(QJsonObject { { "stall", true } });
        s->presenter.install(cityId);
        QVERIFY(s->presenter.isBlocked(cityId));
        s->presenter.reset();

        s->presenter.setProvider(new Pk::AssetProvider(catalogue_.rest()));
        // No answer has come since the reset, so the block is already known before there is a
        // catalogue row to show it.
        QVERIFY(s->presenter.isBlocked(cityId));
        QVERIFY(TestSupport::waitFor(s->presenter.fetchAssets()));
        QCOMPARE(s->role(cityId, Roles::BlockedRole).toBool(), true);
        QCOMPARE(s->role(forestId, Roles::BlockedRole).toBool(), false);
        QVERIFY(TestSupport::waitFor(s->presenter.fetchAssets()));
        QCOMPARE(s->role(cityId, Roles::BlockedRole).toBool(), true);
        s->presenter.reset();
    }

    // The next fetch follows every answer, failed ones too, until sign-out.
    void refreshAfterEveryAnswer()
    {
        auto s = setup();
        // A short interval lets several refreshes happen within the test.
        s->presenter.setRefreshInterval(50ms);
        QVERIFY(s->signIn());
        // signIn() accounts for one request; the others must come from the presenter's own
        // refresh.
        QTRY_VERIFY_WITH_TIMEOUT(assetRequests() >= 3, 20000);

        service().fault(QJsonObject { { "status", 503 }, { "paths", QJsonArray { "/assets" } } });
        const int before = assetRequests();
        // Two more requests are needed for proof: the first may still follow a good answer, but
        // the second can only follow a failed one.
        QTRY_VERIFY_WITH_TIMEOUT(assetRequests() >= before + 2, 20000);

        s->presenter.reset();
        // A request sent just before the sign-out may still reach the service (late under load);
        // once the log stands still, nothing further may come.
        for (int settled = 0, seen = -1; settled < 10 && seen != assetRequests(); ++settled) {
            // Starting at -1, which no count equals, forces at least one wait. The loop ends when
            // two counts taken 300 ms apart agree, or after ten rounds.
            seen = assetRequests();
            QTest::qWait(300);
        }
        service().reset();
        // 300 ms is six refresh intervals, long enough for a refresh that is still running to show
        // in the emptied log.
        QTest::qWait(300);
        QCOMPARE(assetRequests(), 0);
    }

    // An answer that comes in after sign-out starts no further fetch.
    void noFetchAfterALateAnswer()
    {
        auto s = setup();
        s->presenter.setRefreshInterval(50ms);
        s->presenter.setProvider(new Pk::AssetProvider(catalogue_.rest()));
        // Not waited for, so that the sign-out comes while the fetch is under way.
        const AssetPresenter::FetchFuture answer = s->presenter.fetchAssets();
        s->presenter.reset();
        // The provider went with the sign-out; the request may still be answered.
        QTest::qWait(300);
        // The request may or may not have left before the sign-out, so zero and one are both
        // right; a second one would be a refresh.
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

        // forest_pack exists in two versions, and the default SDK's version decides which page
        // opens.
        QTest::newRow("2.15.1, the version's asset of two")
            << "2.15.1"
            << "forest_pack" << forestId << QStringList() << 0;
        QTest::newRow("2.15.0 is below the gate")
            << "2.15.0"
            << "forest_pack" << QByteArray() << QStringList { "Sdk warning: " + gateText } << 0;
        QTest::newRow("unreadable version")
            << "two.fifteen"
            << "forest_pack" << QByteArray() << QStringList { "Sdk warning: " + gateText } << 0;
        QTest::newRow("no selected SDK")
            << ""
            << "forest_pack" << QByteArray() << QStringList { "Sdk warning: " + gateText } << 0;
        // 2.16.0 passes the gate, but rock_pack exists only as 1.2: the page opens and the warning
        // is shown as well.
        QTest::newRow("only another version")
            << "2.16.0"
            << "rock_pack" << rockId << QStringList { "Sdk warning: " + otherVersionText } << 0;
        // A name that differs only in case counts as unknown, which costs one more fetch and ends
        // without a message.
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
        // An empty id is right only when the row asks for no SDK; otherwise the fixture failed and
        // the row would test the wrong case.
        QVERIFY(sdkVersion.isEmpty() || !sdk.isEmpty());
        s->presenter.selectSdk(sdk);
        QVERIFY(s->signIn());
        // Signing in has already requested /assets, so the log is emptied to count only what the
        // link causes.
        service().reset();

        // Emitting the navigation service's signal drives the presenter through its own
        // connection, as a real link would.
        emit s->navigation.showAssetRequested(name);
        if (extraFetches > 0) {
            QTRY_COMPARE_WITH_TIMEOUT(assetRequests(), extraFetches, 20000);
            // The second search runs when that answer is in.
            QTest::qWait(200);
        }
        // Checked again after the extra wait, so a presenter that kept fetching for an unknown
        // name would be caught.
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
        // No fetch follows, and the reset dropped the catalogue rows, so the name can only be
        // found among the installed assets.
        s->presenter.setProvider(new Pk::AssetProvider(catalogue_.rest()));
        QVERIFY(s->presenter.showAssetByName(QStringLiteral("hand_made")));
        QCOMPARE(s->shown.last().first().toByteArray(), local);
        QCOMPARE(s->messages.count(), 0);
    }
};

QTEST_MAIN(tst_AssetPresenter)
#include "tst_assetpresenter.moc"
