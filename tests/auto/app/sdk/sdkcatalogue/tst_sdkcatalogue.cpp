/*
 * Checks the choices made from a list of offered SDKs: which versions of an edition can be
 * installed, which row to preselect, which edition of a new version to suggest, and what replaces
 * a revoked SDK. Each test gives the catalogue its records with setRecords() and then queries it,
 * with no request to a server. What is already installed comes from the registry, in which init()
 * registers one fixture SDK built on disk. An offered record counts as installed when it carries
 * the id that the registry returned, which is why the tests reuse installed_ as a record id.
 */
#include "app/sdk/SdkCatalogue.h"
#include "fixturesdk.h"
#include "package/registry.h"
#include "package/services.h"
#include "testsupport/workspace.h"

#include <QtTest>

#include <memory>

namespace {

// The id is free text here. The tests pass installed_ to make a record stand for the SDK on disk,
// and a readable name otherwise.
Pk::Sdk offered(const QByteArray& id, const QByteArray& editionId, const QByteArray& version,
                Pr::SdkType type = Pr::SdkType::Bin)
{
    Pk::Sdk sdk;
    sdk.id = id;
    sdk.editionId = editionId;
    sdk.version = version;
    sdk.type = type;
    return sdk;
}

// Keeps the order of the list, so a comparison of the result also checks the sorting.
QByteArrayList versionsOf(const QVector<Pk::Sdk>& sdks)
{
    QByteArrayList versions;
    for (const Pk::Sdk& sdk : sdks)
        versions << sdk.version;
    return versions;
}

} // namespace

class tst_SdkCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void installableVersions_data();
    void installableVersions();
    void latestToInstall_data();
    void latestToInstall();
    void lookups();

private:
    // The order matters: members are destroyed from the last to the first, so the catalogue goes
    // before the registry and service it points to, and the workspace goes last.
    std::unique_ptr<TestSupport::Workspace> workspace_;
    std::unique_ptr<Pk::SdkRegistry> registry_;
    std::unique_ptr<Pk::SdkService> service_;
    std::unique_ptr<App::SdkCatalogue> catalogue_;
    // The one installed SDK, Brenna 2.20.0.
    QByteArray installed_;
};

void tst_SdkCatalogue::init()
{
    workspace_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("sdkcatalogue"));
    QVERIFY(workspace_->work.isValid());
    Cf::ConfigFile* config = workspace_->config.get();
    registry_ = std::make_unique<Pk::SdkRegistry>(workspace_->fs.get(), config,
                                                  QStringLiteral("sdk/installed"));
    // Nothing here asks the developer service.
    service_ = std::make_unique<Pk::SdkService>(workspace_->fs.get(), config, nullptr);
    catalogue_ = std::make_unique<App::SdkCatalogue>(registry_.get(), service_.get());

    const QString folder = workspace_->path(QStringLiteral("sdks/brenna"));
    QVERIFY(FixtureSdk::build(folder, FixtureSdk::Options()));
    // A failed registration gives an empty id, which the next line turns into a test failure in
    // place of a confusing result later.
    installed_ = registry_->add(folder).value_or(QByteArray());
    QVERIFY(!installed_.isEmpty());
}

void tst_SdkCatalogue::cleanup()
{
    // The objects are released in reverse order of creation, because each was built on raw
    // pointers to earlier ones. Dropping the workspace first would leave the others with dangling
    // pointers.
    catalogue_.reset();
    service_.reset();
    registry_.reset();
    workspace_.reset();
}

// The add-SDK dialog offers an edition's versions that are not installed, oldest first, and
// preselects the row of the version asked for, else the last one.
void tst_SdkCatalogue::installableVersions_data()
{
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QByteArrayList>("versions");
    QTest::addColumn<int>("row");
    QTest::newRow("installed one left out, wanted found")
        << QByteArray("brenna-bin") << QStringLiteral("2.22.0")
        << QByteArrayList { "2.21.0", "2.22.0" } << 1;
    // 2.19.0 is not among the two versions left, so the last row, index 1, is chosen.
    QTest::newRow("wanted version not offered: the last row")
        << QByteArray("brenna-bin") << QStringLiteral("2.19.0")
        << QByteArrayList { "2.21.0", "2.22.0" } << 1;
    QTest::newRow("an edition with one version")
        << QByteArray("caldrin-bin") << QStringLiteral("2.21.0") << QByteArrayList { "2.21.0" }
        << 0;
    // With no versions there is no last row, and the index is -1.
    QTest::newRow("an edition not offered")
        << QByteArray("ostra-bin") << QStringLiteral("2.21.0") << QByteArrayList() << -1;
}

void tst_SdkCatalogue::installableVersions()
{
    QFETCH(QByteArray, edition);
    QFETCH(QString, wanted);
    QFETCH(QByteArrayList, versions);
    QFETCH(int, row);
    // The records are out of order on purpose: 2.22.0 comes before 2.21.0, so the expected
    // ascending list shows that the catalogue sorts. The Caldrin record shows that other editions
    // are kept out.
    catalogue_->setRecords({ offered("brenna-2.22.0", "brenna-bin", "2.22.0"),
                             offered(installed_, "brenna-bin", "2.20.0"),
                             offered("caldrin-2.21.0", "caldrin-bin", "2.21.0"),
                             offered("brenna-2.21.0", "brenna-bin", "2.21.0") });

    QCOMPARE(versionsOf(catalogue_->installableVersions(edition)), versions);
    QCOMPARE(catalogue_->indexEqualOrLast(wanted, edition), row);
}

// A new SDK version is offered in the greatest edition the user can still install; editor SDKs
// and installed SDKs are never offered.
void tst_SdkCatalogue::latestToInstall_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("expected");
    // Three records have version 2.22.0. The editor one is passed over, and Caldrin ranks above
    // Brenna.
    QTest::newRow("greatest edition, editor left out")
        << QByteArray("2.22.0") << QByteArray("caldrin-2.22.0");
    QTest::newRow("only the installed one of that version") << QByteArray("2.20.0") << QByteArray();
    QTest::newRow("version not offered") << QByteArray("3.0.0") << QByteArray();
}

void tst_SdkCatalogue::latestToInstall()
{
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, expected);
    catalogue_->setRecords(
        { offered("brenna-2.22.0", "brenna-bin", "2.22.0"),
          offered("caldrin-2.22.0", "caldrin-bin", "2.22.0"),
          offered("editor-2.22.0", "ostra-bin_editor", "2.22.0", Pr::SdkType::BinEditor),
          offered(installed_, "brenna-bin", "2.20.0") });

    // The result is null when nothing fits, which the comparison maps to an empty id.
    const Pk::Sdk* picked = catalogue_->latestToInstall(version);
    QCOMPARE(picked ? picked->id : QByteArray(), expected);
}

void tst_SdkCatalogue::lookups()
{
    catalogue_->setRecords({ offered("brenna-2.21.0", "brenna-bin", "2.21.0"),
                             offered("brenna-2.22.0", "brenna-bin", "2.22.0") });
    // Maps each revoked id to the id of its replacement. The replacement "gone" is not among the
    // records, so the lookup for "old" has to come back empty.
    catalogue_->setRevoked({ { "brenna-2.21.0", "brenna-2.22.0" }, { "old", "gone" } });

    QCOMPARE(catalogue_->find("brenna-2.21.0").version, QByteArray("2.21.0"));
    // A failed lookup gives a record with an empty id, and callers test for that.
    QVERIFY(catalogue_->find("unknown").id.isEmpty());
    QCOMPARE(catalogue_->latestOfEdition("brenna-bin").id, QByteArray("brenna-2.22.0"));
    QVERIFY(catalogue_->latestOfEdition("caldrin-bin").id.isEmpty());
    QVERIFY(catalogue_->isRevoked("brenna-2.21.0"));
    QVERIFY(!catalogue_->isRevoked("brenna-2.22.0"));
    QCOMPARE(catalogue_->revokedReplacement("brenna-2.21.0").id, QByteArray("brenna-2.22.0"));
    QVERIFY2(catalogue_->revokedReplacement("old").id.isEmpty(),
             "a replacement the catalogue does not offer was named");
}

QTEST_GUILESS_MAIN(tst_SdkCatalogue)
#include "tst_sdkcatalogue.moc"
