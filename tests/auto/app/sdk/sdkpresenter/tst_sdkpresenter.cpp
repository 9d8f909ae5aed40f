/*
 * Runs SdkPresenter on real registry, service and provider objects and checks the cards, signals,
 * queue and stored settings that result. A test takes a fresh installation from session(),
 * prepares SDKs and settings on it, and then calls start(), because the presenter chooses its
 * default SDK while it is constructed. Online tests share one REST client and its test service, so
 * a test that makes downloads stall also resets the service. Fetches are awaited through ok(),
 * installs and removals by polling the registry and the queue. Session::restart() rebuilds
 * everything on the same installation to show what survives a quit.
 */
#include "app/sdk/PkSdkModel.h"
#include "app/sdk/SdkPresenter.h"
#include "config/configfile.h"
#include "notify/messagenotifyservice.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "qmltypes.h"
#include "qtextras/modelview/keyvaluemodel.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"
#include "testsupport/packageservices.h"
#include "testsupport/restclient.h"
#include "testsupport/tinyvolume.h"
#include "utils/utils.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using App::SdkPresenter;
using Roles = App::Private::PkSdkModel::Roles;

// Both ids have the form that idOf() builds, internal id, hyphen, version, and name SDKs that the
// test service's catalogue offers.
const QByteArray brennaId("sdk_brenna_bin_linux-2.20.0");
const QByteArray caldrinId("sdk_caldrin_bin_linux-2.21.0");

namespace {

// Tests fill this by position, so the order of the members matters. The last three can be left
// out: { "sdk_local", "2.20.0" } describes a brenna SDK of type bin with internal version 22000.
struct LocalSdk
{
    QByteArray internalId;
    QByteArray version;
    QByteArray edition = "brenna";
    QByteArray type = "bin";
    int internalVersion = 22000;
};

// The values go into the XML unescaped, so they must not contain markup characters.
// importRefusals_data replaces the text "<os>linux</os>" in the result and depends on it being
// written exactly like this.
QByteArray manifestOf(const LocalSdk& local)
{
    return "<?xml version=\"1.0\"?>\n<manifest><resource>sdk</resource><internal_id>"
        + local.internalId + "</internal_id><version>" + local.version + "</version><edition>"
        + local.edition + "</edition><type>" + local.type
        + "</type><os>linux</os><internal_version>" + QByteArray::number(local.internalVersion)
        + "</internal_version></manifest>\n";
}

// An SDK folder that passes the registry's checks.
QString makeSdkFolder(const QString& folder, const QByteArray& manifest)
{
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/manifest"));
    if (file.open(QIODevice::WriteOnly))
        file.write(manifest);
    // importRefusals deletes the include folder again to obtain a folder that is refused. The
    // manifest is flushed and closed when the QFile goes out of scope on return, so it is complete
    // before a caller hands the folder to the registry.
    for (const char* sub : { "bin", "data", "include", "source", "utils" })
        QDir().mkpath(folder + QLatin1Char('/') + QLatin1String(sub));
    return folder;
}

QByteArray idOf(const LocalSdk& local)
{
    return local.internalId + '-' + local.version;
}

} // namespace

// Lets a list of LocalSdk be a test data column: QTest::addColumn and QFETCH work only with types
// known to the meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QVector<LocalSdk>)

// One installation: settings, data folder, the SDK services and registry, and the presenter on
// them. `rest` may be null for cases that never ask the service. restart() takes the session
// down as a sign-out does and builds it again on the same installation.
class Session
{
public:
    // The number identifies the installation, so callers pass a new one each time. build() is
    // called in the body because it uses rest_, which is the last member to be initialised. The
    // REST service is not owned and must outlive the session.
    Session(int number, Rest::IRestService* rest)
        : installation(number)
        , rest_(rest)
    {
        build();
    }

    ~Session()
    {
        // The presenter goes first because it holds raw pointers to the three objects reset after
        // it. The settings and the file system they use belong to installation, which is the first
        // member and so is destroyed last.
        presenter.reset();
        provider.reset();
        service.reset();
        registry.reset();
    }

    // Writes a valid folder for the SDK and registers it directly, without the presenter's import
    // and its messages. Returns the new id, or an empty one when the registry refuses the folder.
    // It may be called before start(), to prepare what the constructor finds, or afterwards, to
    // let a running presenter see a registration.
    QByteArray add(const LocalSdk& local)
    {
        const QString folder = makeSdkFolder(
            installation.path(QStringLiteral("sdks/") + QString::fromLatin1(idOf(local))),
            manifestOf(local));
        const Pk::Result<QByteArray> id = registry->add(folder);
        return id ? *id : QByteArray();
    }

    // Kept apart from the constructor so that a test can register SDKs and write settings first.
    // The session owns the presenter; the returned pointer is valid until restart() or the end of
    // the session.
    SdkPresenter* start()
    {
        presenter = std::make_unique<SdkPresenter>(installation.config.get(), provider.get(),
                                                   service.get(), registry.get(), &notifier);
        return presenter.get();
    }

    // The order of a sign-out and a new start: save the queue, drop everything, restore it.
    SdkPresenter* restart()
    {
        // Has to come before the resets, because the queue is held by the service that is about to
        // be destroyed.
        service->saveQueue();
        presenter.reset();
        provider.reset();
        service.reset();
        registry.reset();
        build();
        SdkPresenter* next = start();
        // Comes after start(), so that the new presenter already exists when the saved tasks
        // return. Its catalogue is still empty at this point, which is the situation
        // resumedInstallShowsItsCard examines.
        service->restoreQueue();
        return next;
    }

    Cf::IConfigFile* config() const { return installation.config.get(); }
    App::Private::PkSdkModel* model() const
    {
        // The cast is not checked at run time; it holds as long as the presenter's package model
        // is a PkSdkModel.
        return static_cast<App::Private::PkSdkModel*>(presenter->packageModel());
    }
    // Looks the row up anew on each call. A model index should not be kept, since rows come and go
    // and an upgrade changes the id of a card.
    QModelIndex card(const QByteArray& id) const { return model()->index(model()->indexOf(id), 0); }

    TestSupport::Installation installation;
    std::unique_ptr<Pk::SdkRegistry> registry;
    std::unique_ptr<Pk::SdkService> service;
    std::unique_ptr<Pk::SdkProvider> provider;
    Utils::MessageNotifyService notifier;
    std::unique_ptr<SdkPresenter> presenter;

private:
    // Used for the first start and for restart(). The second call gets the same file system,
    // settings and "sdk/installed" key, which is how the registered SDKs are found again. The
    // presenter is left to start().
    void build()
    {
        registry = std::make_unique<Pk::SdkRegistry>(
            installation.fs.get(), installation.config.get(), QStringLiteral("sdk/installed"));
        service = std::make_unique<Pk::SdkService>(installation.fs.get(), installation.config.get(),
                                                   rest_);
        provider = std::make_unique<Pk::SdkProvider>(rest_);
    }

    Rest::IRestService* rest_;
};

class tst_SdkPresenter : public QObject
{
    Q_OBJECT

private:
    // Declared before the client, so the temporary home still exists while the client is being
    // destroyed.
    QTemporaryDir home_;
    std::unique_ptr<TestSupport::RestClient> client_;
    int counter_ = 0;

    // Gives each test its own numbered installation, so SDKs and settings of one test do not show
    // up in the next. An offline session gets a null REST service and must not fetch anything.
    std::unique_ptr<Session> session(bool online = false)
    {
        return std::make_unique<Session>(++counter_, online ? client_->rest() : nullptr);
    }

    // Waits for the fetch to end and reduces the result to success or failure; the kind of error
    // is dropped.
    static bool ok(const SdkPresenter::FetchFuture& future)
    {
        const Pk::Result<void> result = TestSupport::waitFor(future);
        return bool(result);
    }

private slots:
    void initTestCase()
    {
        // Comes first, so that the client and the installations made later already work in the
        // temporary home.
        QVERIFY(TestSupport::isolateHome(home_));
        TestSupport::keepLoopbackOffProxies();
        // No bans: a restored download whose stalled request was cut goes on at once.
        client_ = std::make_unique<TestSupport::RestClient>(QUrl(), TestSupport::RestClient::NoBan);
        QVERIFY(client_->start());
        // enumsInQml imports the module registered here.
        App::registerQmlTypes();
    }

    void views_data()
    {
        QTest::addColumn<int>("internalVersion");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<int>("asset");
        QTest::addColumn<int>("navigation");

        // At internal version 53 the version text decides: 2.15.1 is the first to get the asset
        // view, and 2.15.0 in the next row still gets the add-on view.
        QTest::newRow("asset view from 2.15.1")
            << 53 << QByteArray("2.15.1") << int(SdkPresenter::Asset)
            << int(SdkPresenter::DemosNestedInSamples);
        QTest::newRow("add-on view below 2.15.1")
            << 53 << QByteArray("2.15.0") << int(SdkPresenter::Addon)
            << int(SdkPresenter::DemosNestedInSamples);
        // The internal version is tested before the version text.
        QTest::newRow("internal version 54")
            << 54 << QByteArray("2.15.0") << int(SdkPresenter::NotSupported)
            << int(SdkPresenter::DemosNestedInSamples);
        QTest::newRow("internal version 56")
            << 56 << QByteArray("2.16.0") << int(SdkPresenter::NotSupported)
            << int(SdkPresenter::DemosNestedInSamples);
        // The navigation changes between 56 and 57 while the asset view stays the same, so the two
        // views have separate limits.
        QTest::newRow("internal version 57")
            << 57 << QByteArray("2.16.0") << int(SdkPresenter::NotSupported)
            << int(SdkPresenter::DemosSeparatedFromSamples);
    }

    void views()
    {
        QFETCH(int, internalVersion);
        QFETCH(QByteArray, version);
        QFETCH(int, asset);
        QFETCH(int, navigation);

        auto s = session();
        // Registered before start(), so that the constructor finds it and, as the only SDK, makes
        // it the default.
        const QByteArray id = s->add({ "sdk_brenna", version, "brenna", "bin", internalVersion });
        SdkPresenter* presenter = s->start();
        // Set when the constructor returns.
        QCOMPARE(presenter->getDefaultSdk().value<Pk::Sdk>().id, id);
        QCOMPARE(int(presenter->getSupportedAssetView()), asset);
        QCOMPARE(int(presenter->getNavigationView()), navigation);
        // The QML property, the getter and the query by id must agree, whether the SDK is reached
        // as the default or by its id.
        QCOMPARE(presenter->property("assetView").toInt(), asset);
        QCOMPARE(int(presenter->getSupportedAssetsBySdk(id)), asset);
    }

    void viewsWithoutDefault()
    {
        auto s = session();
        const QByteArray id = s->add({ "sdk_brenna", "2.15.1", "brenna", "bin", 53 });
        // Of two SDKs of one edition the newer becomes the default, here 2.15.2. Choosing 2.15.1
        // below is therefore a real change, although both versions have the same views.
        s->add({ "sdk_other", "2.15.2", "brenna", "bin", 53 });
        SdkPresenter* presenter = s->start();
        QCOMPARE(presenter->getSupportedAssetView(), SdkPresenter::Asset);

        // The spies are created after start(), so they do not count what happened during
        // construction.
        QSignalSpy assetChanges(presenter, &SdkPresenter::assetViewChanged);
        QSignalSpy navigationChanges(presenter, &SdkPresenter::navigationViewChanged);
        QSignalSpy defaults(presenter, &SdkPresenter::defaultSdkChanged);
        // Another SDK with the same views: nothing is notified but the default.
        QVERIFY(presenter->setDefaultSdk(id));
        QCOMPARE(defaults.count(), 1);
        QCOMPARE(assetChanges.count(), 0);
        QCOMPARE(navigationChanges.count(), 0);

        // The id is not checked against the registry.
        QVERIFY(presenter->setDefaultSdk(QByteArray("unknown-1.0")));
        QCOMPARE(s->config()->value(QStringLiteral("sdk/default")).toByteArray(),
                 QByteArray("unknown-1.0"));
        // The unknown id is stored, but it resolves to no SDK. The default is then an invalid
        // QVariant and its version is empty.
        QVERIFY(!presenter->getDefaultSdk().isValid());
        QCOMPARE(presenter->getDefaultSdkVersion(), QByteArray());
        // Without a usable default both views fall back, each with one signal. A query by an
        // unregistered id behaves differently: the last check of this test gets Addon, not
        // NotSupported.
        QCOMPARE(presenter->getSupportedAssetView(), SdkPresenter::NotSupported);
        QCOMPARE(presenter->getNavigationView(), SdkPresenter::None);
        QCOMPARE(assetChanges.count(), 1);
        QCOMPARE(navigationChanges.count(), 1);

        presenter->resetDefaultSdk();
        // A reset removes the key instead of storing an empty id, and the signal carries an empty
        // id.
        QVERIFY(!s->config()->contains(QStringLiteral("sdk/default")));
        QCOMPARE(defaults.last().first().toByteArray(), QByteArray());
        // An SDK that is not registered is judged as the empty record.
        QCOMPARE(presenter->getSupportedAssetsBySdk(QByteArray("unknown-1.0")),
                 SdkPresenter::Addon);
    }

    void support_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("supported");

        QTest::newRow("newest supported") << "2.22.0.2" << true;
        QTest::newRow("older") << "2.15.0" << true;
        QTest::newRow("hotfix after") << "2.22.0.3" << false;
        QTest::newRow("minor after") << "2.23" << false;
        QTest::newRow("not a version") << "two" << false;
        QTest::newRow("empty") << "" << false;
    }

    void support()
    {
        QFETCH(QString, version);
        QFETCH(bool, supported);

        auto s = session();
        SdkPresenter* presenter = s->start();
        QCOMPARE(presenter->isSdkVersionSupported(version), supported);
        // The two rows that are no version are asked as text only. The others are also registered
        // while the presenter runs, so the query by id is held to the same limit as the query by
        // text.
        if (!version.isEmpty() && version != QLatin1String("two")) {
            const QByteArray id = s->add({ "sdk_brenna", version.toLatin1() });
            QCOMPARE(presenter->isSdkSupported(id), supported);
        }
    }

    void versionCompare_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");

        QTest::newRow("older") << "2.20.0"
                               << "2.21.0" << -1;
        QTest::newRow("equal") << "2.20.0"
                               << "2.20.0" << 0;
        QTest::newRow("newer hotfix") << "2.20.0.1"
                                      << "2.20.0" << 1;
        // An unreadable side gives 0 here, whereas App::Private::compareSdkVersions places it
        // below a readable version. A result of 0 therefore does not prove that two versions are
        // the same.
        QTest::newRow("unreadable") << "latest"
                                    << "2.20.0" << 0;
    }

    void versionCompare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        auto s = session();
        QCOMPARE(s->start()->versionCompare(a, b), expected);
    }

    void chooser_data()
    {
        QTest::addColumn<QVector<LocalSdk>>("sdks");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("expected");

        const LocalSdk brenna { "sdk_brenna", "2.21.0", "brenna", "bin" };
        const LocalSdk caldrin { "sdk_caldrin", "2.20.0", "caldrin", "bin" };
        const LocalSdk ostra { "sdk_ostra", "2.19.0", "ostra", "bin" };
        const LocalSdk ostraHotfix { "sdk_ostra", "2.19.0.1", "ostra", "bin" };
        const LocalSdk editor { "sdk_editor", "2.22.0", "ostra", "bin_editor" };

        QTest::newRow("last edition, highest version")
            << QVector<LocalSdk> { ostra, brenna, ostraHotfix } << QByteArray()
            << idOf(ostraHotfix);
        QTest::newRow("a later edition wins over a newer version")
            << QVector<LocalSdk> { brenna, caldrin } << QByteArray() << idOf(caldrin);
        QTest::newRow("stored default kept")
            << QVector<LocalSdk> { brenna, caldrin } << idOf(brenna) << idOf(brenna);
        // A stored id that is no longer registered is ignored and the choice is made as if nothing
        // were stored.
        QTest::newRow("stale stored default")
            << QVector<LocalSdk> { brenna, caldrin } << QByteArray("gone-1.0") << idOf(caldrin);
        // An editor-only SDK cannot be the default, even when it is registered, stored and the
        // newest. The choice passes to Brenna's 2.21.0.
        QTest::newRow("stored editor-only SDK")
            << QVector<LocalSdk> { editor, brenna } << idOf(editor) << idOf(brenna);
        // With no eligible SDK there is no default, and the stored key is removed as well.
        QTest::newRow("editor-only SDKs only")
            << QVector<LocalSdk> { editor } << idOf(editor) << QByteArray();
        QTest::newRow("nothing registered") << QVector<LocalSdk>() << QByteArray() << QByteArray();
    }

    void chooser()
    {
        QFETCH(QVector<LocalSdk>, sdks);
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, expected);

        auto s = session();
        // A refused SDK would quietly turn the row into a different case, so each registration is
        // checked.
        for (const LocalSdk& local : sdks)
            QVERIFY(!s->add(local).isEmpty());
        // Has to be written before start(), because the constructor reads the stored id.
        if (!stored.isEmpty())
            s->config()->setValue(QStringLiteral("sdk/default"), stored);
        SdkPresenter* presenter = s->start();
        QCOMPARE(presenter->getDefaultSdk().value<Pk::Sdk>().id, expected);
        // The key exists exactly when a default was chosen, whatever was stored before: a stale or
        // ineligible id is replaced or removed.
        QCOMPARE(s->config()->contains(QStringLiteral("sdk/default")), !expected.isEmpty());
        if (!expected.isEmpty()) {
            QCOMPARE(s->config()->value(QStringLiteral("sdk/default")).toByteArray(), expected);
            auto* model = static_cast<App::Private::PkSdkModel*>(presenter->packageModel());
            const QModelIndex card = model->index(model->indexOf(expected), 0);
            // The choice must also reach the model, where the card of the default SDK carries the
            // mark.
            QVERIFY(card.data(App::Private::PkSdkModel::IsDefaultSdkRole).toBool());
        }
    }

    void lastSdkOfVersion_data()
    {
        QTest::addColumn<QVector<LocalSdk>>("sdks");
        QTest::addColumn<QByteArray>("asked");
        QTest::addColumn<bool>("expected");

        const LocalSdk release { "sdk_a", "2.18.0", "brenna", "bin" };
        const LocalSdk beta { "sdk_b", "2.18.0-beta", "caldrin", "bin" };
        const LocalSdk editor { "sdk_e", "2.18.0", "ostra", "bin_editor" };
        const LocalSdk other { "sdk_c", "2.19.0", "caldrin", "bin" };

        QTest::newRow("alone") << QVector<LocalSdk> { release, other } << idOf(release) << true;
        // 2.18.0 and 2.18.0-beta count as one version, so while both are registered neither is the
        // last. The next row asks for the other of the two.
        QTest::newRow("suffix ignored, release")
            << QVector<LocalSdk> { release, beta } << idOf(release) << false;
        QTest::newRow("suffix ignored, beta")
            << QVector<LocalSdk> { release, beta } << idOf(beta) << false;
        // An editor-only SDK of the same version is not counted, so the release is still the last
        // one.
        QTest::newRow("editor-only ignored")
            << QVector<LocalSdk> { release, editor } << idOf(release) << true;
        // The id contains a version that is registered under another id, but only a registered id
        // can be the last.
        QTest::newRow("not registered")
            << QVector<LocalSdk> { release } << QByteArray("sdk_x-2.18.0") << false;
    }

    void lastSdkOfVersion()
    {
        QFETCH(QVector<LocalSdk>, sdks);
        QFETCH(QByteArray, asked);
        QFETCH(bool, expected);

        auto s = session();
        for (const LocalSdk& local : sdks)
            QVERIFY(!s->add(local).isEmpty());
        QCOMPARE(s->start()->isLastSdkOfVersion(asked), expected);
    }

    void catalogueQueries()
    {
        auto s = session(true);
        SdkPresenter* presenter = s->start();
        // The queries below read the fetched catalogue.
        QVERIFY(ok(presenter->fetchSdks()));

        const QByteArray brenna("sdk_brenna_bin_linux-2.20.0");
        const QByteArray caldrin("sdk_caldrin_bin_linux-2.21.0");

        std::unique_ptr<QAbstractItemModel> editions(presenter->createEditionModel());
        // The model is handed over without a parent, so the caller has to delete it. With a parent
        // it would be deleted a second time when the unique_ptr goes.
        QVERIFY(!editions->QObject::parent());
        QStringList editionKeys;
        for (int row = 0; row < editions->rowCount(); ++row)
            editionKeys
                << editions->index(row, 0).data(QtExtras::KeyValueModelRoles::KeyRole).toString();
        // The editor-only edition is not in the edition order, so it comes first.
        QCOMPARE(
            editionKeys,
            (QStringList { "caldrin-bin_editor", "brenna-bin", "brenna-bin_pro", "caldrin-bin" }));

        std::unique_ptr<QAbstractItemModel> versions(
            presenter->createSdkVersionModel(QByteArray("brenna-bin")));
        QVERIFY(!versions->QObject::parent());
        // Oldest first: the two versions the SDK builder makes, then 2.20.0.
        QCOMPARE(versions->rowCount(), 3);
        // The key of a row is the SDK id and the value is the version shown.
        QCOMPARE(versions->index(2, 0).data(QtExtras::KeyValueModelRoles::KeyRole).toByteArray(),
                 brenna);
        QCOMPARE(versions->index(2, 0).data(QtExtras::KeyValueModelRoles::ValueRole).toString(),
                 QStringLiteral("2.20.0"));
        QCOMPARE(versions->index(0, 0).data(QtExtras::KeyValueModelRoles::ValueRole).toString(),
                 QStringLiteral("2.17.0"));

        // The result is a row of the version model for the same edition: 2.17.0, 2.18.0 and 2.20.0
        // are rows 0, 1 and 2.
        QCOMPARE(presenter->getIndexEqualOrLastSdkVersion(QStringLiteral("2.20.0"),
                                                          QByteArray("brenna-bin")),
                 2);
        QCOMPARE(presenter->getIndexEqualOrLastSdkVersion(QStringLiteral("2.18.0"),
                                                          QByteArray("brenna-bin")),
                 1);
        // A version not offered gives the newest offered one.
        QCOMPARE(presenter->getIndexEqualOrLastSdkVersion(QStringLiteral("9.0"),
                                                          QByteArray("brenna-bin")),
                 2);
        // An edition without offered versions has no last row either. A caller must expect -1
        // before using the result as a row.
        QCOMPARE(presenter->getIndexEqualOrLastSdkVersion(QStringLiteral("2.20.0"),
                                                          QByteArray("tamsel-bin")),
                 -1);

        // The download size is that of the archive, the disk size that of the extracted files. An
        // unknown id gives 0 instead of an error.
        QCOMPARE(presenter->getDownloadSizeOfUninstalledSdk(caldrin), 20480ULL);
        QCOMPARE(presenter->getDiskSizeOfUninstalledSdk(caldrin), 40960ULL);
        QCOMPARE(presenter->getDownloadSizeOfUninstalledSdk("unknown-1.0"), 0ULL);
        QVERIFY(presenter->isSdkSupported(caldrin));
        QVERIFY(!presenter->isSdkSupported(QByteArray("unknown-1.0")));

        // The newest of the edition, which is above the 2.21.0 asked about in the lines before.
        QCOMPARE(presenter->findLatestSdkByEdition("caldrin-bin").value<Pk::Sdk>().id,
                 QByteArray("sdk_caldrin_bin_linux-2.22.0.2"));
        // When nothing matches, the result is a valid QVariant holding an empty record, unlike
        // getDefaultSdk and getRevokedReplacement, which return an invalid one. A caller has to
        // test the id, not isValid().
        const QVariant none = presenter->findLatestSdkByEdition("tamsel-bin");
        QVERIFY(none.isValid());
        QVERIFY(none.canConvert<Pk::Sdk>());
        QCOMPARE(none.value<Pk::Sdk>().id, QByteArray());

        // The revoked table has its own fetch and is not filled by fetchSdks().
        QVERIFY(ok(presenter->fetchRevokedSdks()));
        const QByteArray revoked("sdk_brenna_bin_linux-2.19.0");
        QVERIFY(presenter->isRevoked(revoked));
        QVERIFY(!presenter->isRevoked(brenna));
        QCOMPARE(presenter->getRevokedReplacement(revoked).value<Pk::Sdk>().id, brenna);
        QVERIFY(!presenter->getRevokedReplacement(brenna).isValid());

        // Registered SDKs leave the version choice.
        s->add({ "sdk_brenna_bin_linux", "2.20.0", "brenna", "bin" });
        s->add({ "sdk_brenna_bin_linux", "2.18.0", "brenna", "bin" });
        std::unique_ptr<QAbstractItemModel> left(
            presenter->createSdkVersionModel(QByteArray("brenna-bin")));
        QCOMPARE(left->rowCount(), 1);
        QCOMPARE(left->index(0, 0).data(QtExtras::KeyValueModelRoles::ValueRole).toString(),
                 QStringLiteral("2.17.0"));
        // Registering 2.20.0 and 2.18.0 leaves 2.17.0 alone in row 0. The version asked for is no
        // longer offered, so the last row is returned, which is now 0.
        QCOMPARE(presenter->getIndexEqualOrLastSdkVersion(QStringLiteral("2.20.0"),
                                                          QByteArray("brenna-bin")),
                 0);
    }

    void failedFetches()
    {
        auto s = session(true);
        SdkPresenter* presenter = s->start();
        // Both tables are filled first; otherwise the checks at the end could not tell an emptied
        // table from one that never had content.
        QVERIFY(ok(presenter->fetchSdks()));
        QVERIFY(ok(presenter->fetchRevokedSdks()));

        TestSupport::RestClient dead(
            QUrl(QStringLiteral("http://127.0.0.1:%1").arg(TestSupport::closedPort())));
        // Switches the running provider to a port on which nothing listens, so each following
        // request fails. The presenter and what it has fetched so far stay in place.
        s->provider->setRestService(dead.rest());
        QVERIFY(!ok(presenter->fetchSdks()));
        QVERIFY(!ok(presenter->fetchRevokedSdks()));
        QVERIFY(!ok(presenter->fetchLatestSdk()));

        // The catalogue is emptied; the revoked table stays.
        std::unique_ptr<QAbstractItemModel> editions(presenter->createEditionModel());
        QCOMPARE(editions->rowCount(), 0);
        // An SDK known to be revoked stays marked when a later fetch fails.
        QVERIFY(presenter->isRevoked("sdk_brenna_bin_linux-2.19.0"));
        QCOMPARE(presenter->newSdkVersion(), QString());
    }

    void upgradeMarks()
    {
        auto s = session(true);
        // Registered before the catalogue is there, so the mark has to be set later, by the fetch.
        const QByteArray old = s->add({ "sdk_caldrin_bin_linux", "2.20.0", "caldrin", "bin" });
        SdkPresenter* presenter = s->start();
        auto* model = static_cast<App::Private::PkSdkModel*>(presenter->packageModel());
        // Finds the row on each call, because the registrations below can move the card.
        const auto upgradable = [&] {
            return model->index(model->indexOf(old), 0)
                .data(App::Private::PkSdkModel::IsUpgradableRole)
                .toBool();
        };
        // Without a catalogue nothing newer is known.
        QVERIFY(!upgradable());
        QVERIFY(ok(presenter->fetchSdks()));
        QVERIFY(upgradable());
        // An installed SDK as new as the catalogue's newest clears the mark.
        s->add({ "sdk_caldrin_bin_linux", "2.21.0", "caldrin", "bin" });
        QVERIFY(upgradable());
        s->add({ "sdk_caldrin_bin_linux", "2.22.0.2", "caldrin", "bin" });
        QVERIFY(!upgradable());
    }

    void announcement_data()
    {
        // The columns seen and announced are stored before the start; version and pending are what
        // the presenter should report. A version already seen is no longer offered at all, while
        // one already announced is still offered but no longer pending.
        QTest::addColumn<QVector<LocalSdk>>("sdks");
        QTest::addColumn<QString>("seen");
        QTest::addColumn<QString>("announced");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("pending");

        // The stand-in announces 2.22.0.2, a hotfix.
        QTest::newRow("nothing seen")
            << QVector<LocalSdk>() << QString() << QString() << "2.22.0.2" << true;
        // An installed SDK above the announced version leaves nothing to offer.
        QTest::newRow("installed newer")
            << QVector<LocalSdk> { { "sdk_c", "2.23.0", "caldrin", "bin" } } << QString()
            << QString() << QString() << false;
        // The same 2.23.0 as an editor-only SDK does not suppress the offer.
        QTest::newRow("installed editor-only SDK does not count")
            << QVector<LocalSdk> { { "sdk_e", "2.23.0", "ostra", "bin_editor" } } << QString()
            << QString() << "2.22.0.2" << true;
        // Stored text that cannot be read as a version is treated as if nothing were stored.
        QTest::newRow("stored text not a version") << QVector<LocalSdk>() << "newest"
                                                   << "soon"
                                                   << "2.22.0.2" << true;
        QTest::newRow("already announced") << QVector<LocalSdk>() << "2.20.0"
                                           << "2.22.0.2"
                                           << "2.22.0.2" << false;
        QTest::newRow("already seen")
            << QVector<LocalSdk>() << "2.22.0.2" << QString() << QString() << false;
    }

    void announcement()
    {
        QFETCH(QVector<LocalSdk>, sdks);
        QFETCH(QString, seen);
        QFETCH(QString, announced);
        QFETCH(QString, version);
        QFETCH(bool, pending);

        auto s = session(true);
        for (const LocalSdk& local : sdks)
            QVERIFY(!s->add(local).isEmpty());
        if (!seen.isEmpty())
            s->config()->setValue(QStringLiteral("sdk/last_seen_version"), seen);
        if (!announced.isEmpty())
            s->config()->setValue(QStringLiteral("sdk/last_announced_version"), announced);
        SdkPresenter* presenter = s->start();
        // Created after start(), so it counts only what the fetch causes.
        QSignalSpy changes(presenter, &SdkPresenter::newSdkChanged);
        QVERIFY(ok(presenter->fetchLatestSdk()));
        QCOMPARE(presenter->newSdkVersion(), version);
        QCOMPARE(presenter->newSdkAnnouncementPending(), pending);
        // The announced version is a hotfix, so the flag is true whenever a version is offered and
        // false when none is.
        QCOMPARE(presenter->newSdkHotfix(), !version.isEmpty());
        // One signal when the offer appears, and none when the answer changes nothing.
        QCOMPARE(changes.count(), version.isEmpty() ? 0 : 1);
    }

    void announcementCycle()
    {
        auto s = session(true);
        // An unreadable stored value must not block the cycle; it is overwritten with a proper
        // version further down.
        s->config()->setValue(QStringLiteral("sdk/last_seen_version"), QStringLiteral("garbage"));
        SdkPresenter* presenter = s->start();
        QVERIFY(ok(presenter->fetchLatestSdk()));
        QCOMPARE(presenter->newSdkVersion(), QStringLiteral("2.22.0.2"));
        QVERIFY(presenter->newSdkAnnouncementPending());

        QSignalSpy changes(presenter, &SdkPresenter::newSdkChanged);
        // Announcing ends the pending state and stores the version, but the offer itself remains.
        presenter->markNewSdkAsAnnounced();
        QCOMPARE(changes.count(), 1);
        QVERIFY(!presenter->newSdkAnnouncementPending());
        QCOMPARE(presenter->newSdkVersion(), QStringLiteral("2.22.0.2"));
        QCOMPARE(s->config()->value(QStringLiteral("sdk/last_announced_version")).toString(),
                 QStringLiteral("2.22.0.2"));

        // Marking it as seen withdraws the offer. The count includes the signal from the
        // announcement, so 2 means one more.
        presenter->markLatestSdkAsSeen();
        QCOMPARE(changes.count(), 2);
        QCOMPARE(presenter->newSdkVersion(), QString());
        QCOMPARE(s->config()->value(QStringLiteral("sdk/last_seen_version")).toString(),
                 QStringLiteral("2.22.0.2"));

        // Stored values never go down.
        s->add({ "sdk_brenna", "2.20.0", "brenna", "bin" });
        QCOMPARE(s->config()->value(QStringLiteral("sdk/last_seen_version")).toString(),
                 QStringLiteral("2.22.0.2"));
        QCOMPARE(changes.count(), 2);
    }

    void installLatestSdk()
    {
        auto s = session(true);
        SdkPresenter* presenter = s->start();
        // The presenter only asks for the popup. The signal's argument is the SDK to preselect, or
        // an invalid QVariant for none.
        QSignalSpy popups(presenter, &SdkPresenter::showAddSdkPopup);
        // No answer yet: nothing preselected.
        presenter->installLatestSdk();
        QCOMPARE(popups.count(), 1);
        QVERIFY(!popups.last().first().isValid());

        // Both answers are in place before a preselection is expected.
        QVERIFY(ok(presenter->fetchSdks()));
        QVERIFY(ok(presenter->fetchLatestSdk()));
        presenter->installLatestSdk();
        QCOMPARE(popups.last().first().value<Pk::Sdk>().id,
                 QByteArray("sdk_caldrin_bin_linux-2.22.0.2"));
        // Nothing is queued by the request itself; the install has to be started separately.
        QVERIFY(s->service->queue().isEmpty());

        s->add({ "sdk_caldrin_bin_linux", "2.22.0.2", "caldrin", "bin" });
        presenter->installLatestSdk();
        QCOMPARE(popups.count(), 3);
        // The latest SDK is registered by now, so the popup still opens but without a
        // preselection.
        QVERIFY(!popups.last().first().isValid());
    }

    void installRoad()
    {
        auto s = session(true);
        SdkPresenter* presenter = s->start();
        QVERIFY(ok(presenter->fetchSdks()));
        QSignalSpy messages(s->notifier.attached(),
                            &Utils::Private::MessageNotifyAttached::showMessage);
        QSignalSpy defaults(presenter, &SdkPresenter::defaultSdkChanged);
        qint64 shownTotal = 0;
        // The highest total is recorded while the card is in the Install state. By the time the
        // test looks, the install has ended and the card is in the Normal state, so the progress
        // has to be caught along the way.
        connect(s->model(), &QAbstractItemModel::dataChanged, this, [&](const QModelIndex& index) {
            if (index.data(Roles::StateRole).toString() == QLatin1String("Install"))
                shownTotal = qMax(shownTotal, index.data(Roles::TotalProgressRole).toLongLong());
        });

        presenter->install(brennaId, QString());
        // The card appears within the call, before any part of the download has to arrive.
        QCOMPARE(s->model()->rowCount(), 1);
        QCOMPARE(s->card(brennaId).data(Roles::StateRole).toString(), QStringLiteral("Install"));
        QTRY_VERIFY_WITH_TIMEOUT(s->registry->contains(brennaId), 20000);
        QVERIFY(shownTotal > 0);
        QCOMPARE(s->model()->rowCount(), 1);
        QCOMPARE(s->card(brennaId).data(Roles::StateRole).toString(), QStringLiteral("Normal"));
        // The first SDK becomes the default.
        QCOMPARE(defaults.count(), 1);
        QCOMPARE(defaults.last().first().toByteArray(), brennaId);
        QCOMPARE(presenter->getDefaultSdkVersion(), QByteArray("2.20.0"));
        QVERIFY(s->card(brennaId).data(Roles::IsDefaultSdkRole).toBool());
        // The SDK can be registered while its task is still in the queue. The blocked state is
        // therefore checked only after the queue is empty.
        QTRY_VERIFY_WITH_TIMEOUT(s->service->queue().isEmpty(), 20000);
        QVERIFY(!presenter->isSdkBlocked(brennaId));
        // 2.20.0 is the newest brenna-bin version in the catalogue.
        QVERIFY(!s->card(brennaId).data(Roles::IsUpgradableRole).toBool());

        // A second SDK keeps the default.
        presenter->install(caldrinId, QString());
        QTRY_VERIFY_WITH_TIMEOUT(s->registry->contains(caldrinId), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(s->service->queue().isEmpty(), 20000);
        QCOMPARE(s->model()->rowCount(), 2);
        // Caldrin is a later edition and a newer version, yet the default stays. The order of
        // editions matters only while no valid default exists.
        QCOMPARE(defaults.count(), 1);
        QCOMPARE(presenter->getDefaultSdkVersion(), QByteArray("2.20.0"));
        QCOMPARE(messages.count(), 0);
    }

    void cancelDownload()
    {
        auto s = session(true);
        SdkPresenter* presenter = s->start();
        QVERIFY(ok(presenter->fetchSdks()));
        // Holds the download, so that the cancel is certain to meet an unfinished install.
        client_->service().fault(QJsonObject { { QStringLiteral("stall"), true } });
        presenter->install(brennaId, QString());
        QCOMPARE(s->card(brennaId).data(Roles::StateRole).toString(), QStringLiteral("Install"));
        presenter->cancelInstall(brennaId);
        // The service is shared with the other tests, so the fault is lifted before the checks
        // that follow; a later test would otherwise stall as well.
        client_->service().reset();
        // Card and task are gone as soon as cancelInstall returns, without waiting.
        QCOMPARE(s->model()->indexOf(brennaId), -1);
        QVERIFY(s->service->queue().isEmpty());
        // Leaves time for late replies: a cancelled download must neither register the SDK nor
        // bring its card back.
        QTest::qWait(100);
        QVERIFY(!s->registry->contains(brennaId));
        QCOMPARE(s->model()->rowCount(), 0);
    }

    void alreadyQueued()
    {
        auto s = session(true);
        SdkPresenter* presenter = s->start();
        QVERIFY(ok(presenter->fetchSdks()));
        QSignalSpy messages(s->notifier.attached(),
                            &Utils::Private::MessageNotifyAttached::showMessage);
        // Keeps the first install in the queue. If it could finish, the second call would not be
        // refused for this reason.
        client_->service().fault(QJsonObject { { QStringLiteral("stall"), true } });
        presenter->install(brennaId, QString());
        presenter->install(brennaId, QString());
        // Cancelled before the checks. The single message then belongs to the second install, and
        // cancelling adds none.
        presenter->cancelInstall(brennaId);
        client_->service().reset();
        QCOMPARE(messages.count(), 1);
        // The arguments of the signal are level, title and text. A repeated install is a warning,
        // while a refused import is reported as an error.
        QCOMPARE(messages.first().at(0).toInt(), int(Utils::WarningLevel));
        QCOMPARE(messages.first().at(1).toString(), QStringLiteral("SDK install error"));
        QCOMPARE(messages.first().at(2).toString(),
                 QStringLiteral("The provided package is already queued."));
        // The refused call left no card behind, and the first one's card went with the cancel.
        QCOMPARE(s->model()->rowCount(), 0);
    }

    void noFreeSpace()
    {
        if (!TestSupport::isRoot())
            QSKIP("Mounting the tiny volume needs root");
        auto s = session(true);
        const QString root = s->installation.path(QStringLiteral("tiny"));
        QVERIFY(QDir().mkpath(root));
        // Declared after the session and so destroyed before it, while the folder it is mounted on
        // still exists.
        TestSupport::TinyVolume volume(root);
        QVERIFY(volume.isMounted());
        SdkPresenter* presenter = s->start();
        QVERIFY(ok(presenter->fetchSdks()));
        QSignalSpy messages(s->notifier.attached(),
                            &Utils::Private::MessageNotifyAttached::showMessage);
        presenter->install(brennaId, root);
        // The refusal comes within the call, so no waiting is needed: the space is checked before
        // the install is queued.
        QCOMPARE(messages.count(), 1);
        // The expected text starts from 40960 bytes extracted and 20480 bytes of archive, 61440 in
        // all, which requiredDiskSpace then raises.
        QCOMPARE(messages.first().at(1).toString(), QStringLiteral("SDK install error"));
        // The archive and the extracted bytes, with a tenth more.
        QCOMPARE(messages.first().at(2).toString(),
                 QStringLiteral("Required at least %1 of free space.")
                     .arg(Utils::formatSize(Pk::requiredDiskSpace(40960 + 20480))));
        QCOMPARE(s->model()->rowCount(), 0);
        QVERIFY(s->service->queue().isEmpty());
    }

    void uninstallDefault()
    {
        auto s = session(true);
        SdkPresenter* presenter = s->start();
        QVERIFY(ok(presenter->fetchSdks()));
        presenter->install(brennaId, QString());
        QTRY_VERIFY_WITH_TIMEOUT(s->registry->contains(brennaId), 20000);
        presenter->install(caldrinId, QString());
        QTRY_VERIFY_WITH_TIMEOUT(s->registry->contains(caldrinId), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(s->service->queue().isEmpty(), 20000);
        // Brenna was installed first and is still the default, so removing it forces a new choice.
        QCOMPARE(presenter->getDefaultSdk().value<Pk::Sdk>().id, brennaId);
        // Read now, because the record can no longer be found once the SDK is removed.
        const QString brennaFolder = s->registry->find(brennaId).path;

        QSignalSpy demos(presenter, &SdkPresenter::requestDemosRemoval);
        QSignalSpy docs(presenter, &SdkPresenter::requestDocsRemoval);
        QSignalSpy samples(presenter, &SdkPresenter::requestSamplesRemoval);
        QSignalSpy defaults(presenter, &SdkPresenter::defaultSdkChanged);
        bool folderGoneFirst = false;
        // Looks at the disk at the moment the signal is emitted. Checking after the wait would not
        // show whether the folder was removed before the request.
        connect(presenter, &SdkPresenter::requestDemosRemoval, this,
                [&] { folderGoneFirst = !QFileInfo::exists(brennaFolder); });
        // Docs is left out of the flags, so requestDocsRemoval must stay silent.
        presenter->uninstall(
            brennaId, SdkPresenter::Component::Demos | SdkPresenter::Component::SamplesPacks);
        // The SDK is blocked at once, while its files and its registration still exist.
        QVERIFY(presenter->isSdkBlocked(brennaId));
        QTRY_VERIFY_WITH_TIMEOUT(!s->registry->contains(brennaId), 20000);
        QVERIFY(folderGoneFirst);
        QCOMPARE(demos.count(), 1);
        // Demos are requested by version but samples by SDK id, so the receivers of the two
        // signals get different keys.
        QCOMPARE(demos.first().first().toString(), QStringLiteral("2.20.0"));
        QCOMPARE(samples.count(), 1);
        QCOMPARE(samples.first().first().toString(), QString::fromLatin1(brennaId));
        QCOMPARE(docs.count(), 0);
        // The SDK of the later edition takes over.
        QCOMPARE(defaults.last().first().toByteArray(), caldrinId);
        QCOMPARE(s->config()->value(QStringLiteral("sdk/default")).toByteArray(), caldrinId);
        QCOMPARE(s->model()->indexOf(brennaId), -1);

        presenter->uninstall(caldrinId);
        QTRY_VERIFY_WITH_TIMEOUT(!s->registry->contains(caldrinId), 20000);
        // With the last SDK gone there is no default: the signal carries an empty id, the key is
        // removed and the views fall back.
        QCOMPARE(defaults.last().first().toByteArray(), QByteArray());
        QVERIFY(!s->config()->contains(QStringLiteral("sdk/default")));
        QCOMPARE(presenter->getSupportedAssetView(), SdkPresenter::NotSupported);
        QCOMPARE(s->model()->rowCount(), 0);
        // The second uninstall was called without flags, so the count from the first one does not
        // grow.
        QCOMPARE(demos.count(), 1);
    }

    void importRefusals_data()
    {
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<bool>("withInclude");
        QTest::addColumn<bool>("twice");
        QTest::addColumn<QString>("text");

        const LocalSdk local { "sdk_local", "2.20.0" };
        QByteArray windows = manifestOf(local);
        windows.replace("<os>linux</os>", "<os>windows</os>");
        QTest::newRow("another OS")
            << windows << true << false << QStringLiteral("This SDK is intended for another OS.");
        // This error has no text of its own, as importErrorText in tst_sdkorder checks, so the
        // message is shown with a title and an empty text.
        QTest::newRow("manifest does not parse")
            << QByteArray("<manifest") << true << false << QString();
        QTest::newRow("no include folder")
            << manifestOf(local) << false << false << QStringLiteral("The SDK folder is invalid.");
        QTest::newRow("same folder twice")
            << manifestOf(local) << true << true << QStringLiteral("This SDK is already added.");
    }

    void importRefusals()
    {
        QFETCH(QByteArray, manifest);
        QFETCH(bool, withInclude);
        QFETCH(bool, twice);
        QFETCH(QString, text);

        auto s = session();
        SdkPresenter* presenter = s->start();
        QSignalSpy messages(s->notifier.attached(),
                            &Utils::Private::MessageNotifyAttached::showMessage);
        // Only the folder is made here. Registration has to go through import(), since
        // Session::add would bypass the messages under test.
        const QString folder
            = makeSdkFolder(s->installation.path(QStringLiteral("local")), manifest);
        if (!withInclude)
            QVERIFY(QDir(folder + QStringLiteral("/include")).removeRecursively());
        // The first import succeeds and shows no message, so the one counted below comes from the
        // repetition.
        if (twice) {
            presenter->import(folder);
            QCOMPARE(s->model()->rowCount(), 1);
            QCOMPARE(messages.count(), 0);
        }
        presenter->import(folder);
        // import() reports within the call.
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().at(0).toInt(), int(Utils::ErrorLevel));
        QCOMPARE(messages.first().at(1).toString(), QStringLiteral("Import SDK"));
        QCOMPARE(messages.first().at(2).toString(), text);
        // A refusal adds no card, and after a repeated import the first card is still there.
        QCOMPARE(s->model()->rowCount(), twice ? 1 : 0);
    }

    void resumedInstallShowsItsCard()
    {
        auto s = session(true);
        SdkPresenter* presenter = s->start();
        QVERIFY(ok(presenter->fetchSdks()));
        // Stops the download midway, so that an unfinished task is in the queue when the session
        // is restarted.
        client_->service().fault(QJsonObject { { QStringLiteral("stall"), true } });
        presenter->install(caldrinId, QString());
        QCOMPARE(s->card(caldrinId).data(Roles::StateRole).toString(), QStringLiteral("Install"));

        // Quit mid-download, start again: the queue comes back before the catalogue.
        presenter = s->restart();
        // The task is back in the queue but shows no card, because the catalogue has not been
        // fetched yet. The card follows with the next answer.
        QCOMPARE(s->service->queue().size(), 1);
        QCOMPARE(s->model()->rowCount(), 0);
        QVERIFY(ok(presenter->fetchSdks()));
        QCOMPARE(s->model()->rowCount(), 1);
        QCOMPARE(s->card(caldrinId).data(Roles::StateRole).toString(), QStringLiteral("Install"));
        // A second catalogue answer adds no second card.
        QVERIFY(ok(presenter->fetchSdks()));
        QCOMPARE(s->model()->rowCount(), 1);
        // The card follows the restored task to its end.
        client_->service().reset();
        QTRY_VERIFY_WITH_TIMEOUT(s->registry->contains(caldrinId), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(s->service->queue().isEmpty(), 20000);
        QCOMPARE(s->model()->rowCount(), 1);
        // Ends in the same state as an install that was never interrupted.
        QCOMPARE(s->card(caldrinId).data(Roles::StateRole).toString(), QStringLiteral("Normal"));
    }

    void upgrade()
    {
        auto s = session(true);
        const QByteArray source = s->add({ "sdk_caldrin_bin_linux", "2.20.0", "caldrin", "bin" });
        // The newest of the edition, so that the new card has nothing left to upgrade to.
        const QByteArray target("sdk_caldrin_bin_linux-2.22.0.2");
        // Read before the upgrade, because the record disappears together with the source.
        const QString sourceFolder = s->registry->find(source).path;
        SdkPresenter* presenter = s->start();
        QVERIFY(ok(presenter->fetchSdks()));
        QVERIFY(s->card(source).data(Roles::IsUpgradableRole).toBool());

        QSignalSpy demos(presenter, &SdkPresenter::requestDemosRemoval);
        QSignalSpy docs(presenter, &SdkPresenter::requestDocsRemoval);
        QSignalSpy samples(presenter, &SdkPresenter::requestSamplesRemoval);
        bool targetRegisteredFirst = false;
        bool sourceFolderGoneFirst = false;
        // Records the order of steps at the moment of the request: the target has to be registered
        // and the source's folder gone before demos are asked to be removed.
        connect(presenter, &SdkPresenter::requestDemosRemoval, this, [&] {
            targetRegisteredFirst = s->registry->contains(target);
            sourceFolderGoneFirst = !QFileInfo::exists(sourceFolder);
        });
        presenter->upgrade(source, target,
                           SdkPresenter::Component::Demos | SdkPresenter::Component::Docs);
        // The source's card follows the target: no card of its own.
        QCOMPARE(s->model()->rowCount(), 1);
        QCOMPARE(s->model()->indexOf(target), -1);
        // The source is blocked for the whole upgrade, although at first only the target is being
        // downloaded.
        QVERIFY(presenter->isSdkBlocked(source));

        // The removal of the source comes after the registration of the target, so waiting for it
        // covers both.
        QTRY_VERIFY_WITH_TIMEOUT(!s->registry->contains(source), 20000);
        QVERIFY(s->registry->contains(target));
        QVERIFY(targetRegisteredFirst);
        QVERIFY(sourceFolderGoneFirst);
        QCOMPARE(demos.count(), 1);
        // The version is that of the source, 2.20.0; the target's own demos are not asked for.
        QCOMPARE(demos.first().first().toString(), QStringLiteral("2.20.0"));
        QCOMPARE(docs.count(), 1);
        QCOMPARE(docs.first().first().toString(), QStringLiteral("2.20.0"));
        QCOMPARE(samples.count(), 0);
        // The card turned into the new SDK's card in place.
        QCOMPARE(s->model()->rowCount(), 1);
        QCOMPARE(s->card(target).data(Roles::StateRole).toString(), QStringLiteral("Normal"));
        QVERIFY(!s->card(target).data(Roles::IsUpgradableRole).toBool());
        // The source was the default as the only SDK, and the upgrade passes that role on to the
        // target.
        QCOMPARE(presenter->getDefaultSdk().value<Pk::Sdk>().id, target);
        QTRY_VERIFY_WITH_TIMEOUT(s->service->queue().isEmpty(), 20000);
        QVERIFY(!presenter->isSdkBlocked(target));
    }

    void upgradeWithFailedTargetDownload()
    {
        auto s = session(true);
        const QByteArray source = s->add({ "sdk_caldrin_bin_linux", "2.20.0", "caldrin", "bin" });
        SdkPresenter* presenter = s->start();
        QVERIFY(ok(presenter->fetchSdks()));
        QSignalSpy demos(presenter, &SdkPresenter::requestDemosRemoval);
        QSignalSpy docs(presenter, &SdkPresenter::requestDocsRemoval);

        // Keeps the target's download open, so that it can be cancelled while the upgrade is
        // waiting for it.
        client_->service().fault(QJsonObject { { QStringLiteral("stall"), true } });
        presenter->upgrade(source, caldrinId,
                           SdkPresenter::Component::Demos | SdkPresenter::Component::Docs);
        QVERIFY(presenter->isSdkBlocked(source));
        // Cancelling the target ends the whole upgrade: the queue is empty afterwards, so the
        // waiting Upgrade task went too. The source stays registered, is no longer blocked and
        // keeps its card.
        presenter->cancelInstall(caldrinId);
        client_->service().reset();
        QVERIFY(s->service->queue().isEmpty());
        QVERIFY(s->registry->contains(source));
        QVERIFY(!presenter->isSdkBlocked(source));
        QCOMPARE(s->model()->rowCount(), 1);

        // The stored removals went with the upgrade: a plain uninstall requests none.
        presenter->uninstall(source);
        // The removals were requested for the upgrade only. Had they been kept with the source's
        // id, this uninstall would emit them.
        QTRY_VERIFY_WITH_TIMEOUT(!s->registry->contains(source), 20000);
        QCOMPARE(demos.count(), 0);
        QCOMPARE(docs.count(), 0);
    }

    void upgradeRestoredAfterQuit()
    {
        auto s = session(true);
        const QByteArray source = s->add({ "sdk_caldrin_bin_linux", "2.20.0", "caldrin", "bin" });
        SdkPresenter* presenter = s->start();
        QVERIFY(ok(presenter->fetchSdks()));
        client_->service().fault(QJsonObject { { QStringLiteral("stall"), true } });
        presenter->upgrade(source, caldrinId);

        presenter = s->restart();
        // Two tasks come back, the target's download and the Upgrade task that waits for it.
        QCOMPARE(s->service->queue().size(), 2);
        QVERIFY(ok(presenter->fetchSdks()));
        // The restored Upgrade task links the source's card to the target's download: the
        // target gets no install card of its own.
        QCOMPARE(s->model()->rowCount(), 1);
        QCOMPARE(s->model()->indexOf(caldrinId), -1);
        // The block is restored with the queue; it does not depend on the upgrade() call of the
        // earlier session.
        QVERIFY(presenter->isSdkBlocked(source));

        // The source's card follows the target's restored download and extraction.
        client_->service().reset();
        QTRY_VERIFY_WITH_TIMEOUT(!s->registry->contains(source), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(s->service->queue().isEmpty(), 20000);
        QVERIFY(s->registry->contains(caldrinId));
        QCOMPARE(s->model()->rowCount(), 1);
        QCOMPARE(s->card(caldrinId).data(Roles::StateRole).toString(), QStringLiteral("Normal"));
        // After the upgrade the same card stands for the target and is free again.
        QVERIFY(!presenter->isSdkBlocked(caldrinId));
    }

    void whatsNewAddress_data()
    {
        QTest::addColumn<QString>("announced");
        QTest::addColumn<QString>("expected");

        // Has to be the same text as the fallback passed in the test below.
        const QString fallback = QStringLiteral("https://news.example.com/sdk");
        QTest::newRow("https") << "https://example.org/devlog"
                               << "https://example.org/devlog";
        QTest::newRow("http") << "http://example.org/devlog"
                              << "http://example.org/devlog";
        // An empty text gives an empty URL, which counts as no announcement.
        QTest::newRow("none") << QString() << fallback;
        // Only http and https addresses are passed on. This one is a well-formed URL but leads to
        // a local file, so the fallback is used.
        QTest::newRow("local file") << "file:///etc/passwd" << fallback;
        QTest::newRow("other scheme") << "ftp://example.org/devlog" << fallback;
        // Parsed as a URL this is a bare path without a scheme, and it is rejected like a foreign
        // scheme.
        QTest::newRow("no scheme") << "/usr/bin/tool" << fallback;
    }

    void whatsNewAddress()
    {
        QFETCH(QString, announced);
        QFETCH(QString, expected);
        QCOMPARE(App::Private::whatsNewAddress(QUrl(announced),
                                               QStringLiteral("https://news.example.com/sdk")),
                 expected);
    }

    void defaultNewsAddress()
    {
        auto s = session();
        // Nothing is stored in a fresh installation, so this is the built-in address. Only the end
        // of the host is checked, which leaves the subdomain and the path open.
        const QUrl placeholder(SdkPresenter::defaultNewsUrl(s->config()));
        QVERIFY(placeholder.host().endsWith(QLatin1String("example.com")));
        s->config()->setValue(QStringLiteral("sdk/news_url"), QStringLiteral("https://x.test/n"));
        // A stored address takes precedence and is returned unchanged. The setting is read at the
        // call, so no new presenter is needed.
        QCOMPARE(SdkPresenter::defaultNewsUrl(s->config()), QStringLiteral("https://x.test/n"));
    }

    void enumsInQml()
    {
        auto s = session();
        SdkPresenter* presenter = s->start();
        QQmlEngine engine;
        // The session owns the presenter through a unique_ptr, so the QML engine must not delete
        // it.
        QQmlEngine::setObjectOwnership(presenter, QQmlEngine::CppOwnership);
        engine.rootContext()->setContextProperty(QStringLiteral("sdk"), presenter);
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\n"
                          "import com.corvane.quillane 1.0 as Quil\n"
                          "QtObject {\n"
                          "  property int demos: Quil.SdkPresenter.Component.Demos\n"
                          "  property int docs: Quil.SdkPresenter.Component.Docs\n"
                          "  property int packs: Quil.SdkPresenter.Component.SamplesPacks\n"
                          "  property int asset: Quil.SdkPresenter.Asset\n"
                          "  property int notSupported: Quil.SdkPresenter.NotSupported\n"
                          "  property int separated: Quil.SdkPresenter.DemosSeparatedFromSamples\n"
                          "  function both() { sdk.uninstall('none-1.0', "
                          "Quil.SdkPresenter.Component.Demos | Quil.SdkPresenter.Component.Docs);"
                          " return true }\n"
                          "}\n",
                          QUrl(QStringLiteral("qrc:/enums.qml")));
        QStringList warnings;
        // Errors raised while QML code runs appear only as engine warnings. They are collected
        // from before the object is created and have to be empty at the end.
        connect(&engine, &QQmlEngine::warnings, this, [&](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                warnings << error.toString();
        });
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // The components are separate bits, 1, 2 and 4, so they can be combined: Demos and Docs
        // together give 3. The view values below are plain numbers and are not meant for
        // combining.
        QCOMPARE(object->property("demos").toInt(), 1);
        QCOMPARE(object->property("docs").toInt(), 2);
        QCOMPARE(object->property("packs").toInt(), 4);
        QCOMPARE(object->property("asset").toInt(), 1);
        QCOMPARE(object->property("notSupported").toInt(), 2);
        QCOMPARE(object->property("separated").toInt(), 2);
        QVariant result;
        // Passes a combined value from QML to uninstall(). If it could not be converted to the
        // flags, the call would throw and "return true" would not be reached. The id is not
        // registered, so nothing is removed.
        QVERIFY(QMetaObject::invokeMethod(object.get(), "both", Q_RETURN_ARG(QVariant, result)));
        QVERIFY(result.toBool());
        QCOMPARE(warnings, QStringList());
    }
};

QTEST_MAIN(tst_SdkPresenter)
#include "tst_sdkpresenter.moc"
