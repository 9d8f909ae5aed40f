#include "app/doc/DocPresenter.h"
#include "config/configfile.h"
#include "notify/messagenotifyservice.h"
#include "package/packageservice.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "testsupport/catalogue.h"
#include "testsupport/cataloguesetup.h"
#include "testsupport/devservice.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/packageservices.h"
#include "testsupport/requestlog.h"
#include "testsupport/restclient.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using App::DocPresenter;

namespace {

} // namespace

// One installation with the documentation services and the presenter on them.
class Setup : public TestSupport::CatalogueSetup<Pk::DocRegistry, Pk::DocService, DocPresenter>
{
public:
    Setup(int number, Rest::IRestService* rest)
        : CatalogueSetup(number, rest, QStringLiteral("doc/installed"))
    {
    }

    // Documentation of that version placed in the data folder by hand, registered.
    QByteArray install(const QString& version)
    {
        const QString folder = installation.data(QStringLiteral("docs/docs_") + version);
        const QByteArray manifest = "<manifest><version>" + version.toUtf8()
            + "</version><release_date>2024-06-01</release_date></manifest>";
        if (!TestSupport::writeFile(folder + QStringLiteral("/manifest"), manifest))
            return {};
        const Pk::Result<QByteArray> id = registry.add(folder);
        return id ? *id : QByteArray();
    }

    bool signIn()
    {
        presenter.setProvider(new Pk::DocProvider(rest_));
        return bool(TestSupport::waitFor(presenter.fetchDocs()));
    }

    QAbstractItemModel* model() const override { return presenter.packageModel(); }
    QStringList rows() const
    {
        QStringList rows;
        const QHash<int, QByteArray> names = model()->roleNames();
        const int idRole = names.key("docId");
        const int versionRole = names.key("version");
        for (int row = 0; row < model()->rowCount(); ++row) {
            const QModelIndex index = model()->index(row, 0);
            rows << QString::fromLatin1(index.data(idRole).toByteArray()) + QLatin1Char(':')
                    + index.data(versionRole).toString();
        }
        return rows;
    }
    QList<QByteArray> installedIds() const
    {
        QList<QByteArray> ids = registry.entries().keys();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

class tst_DocPresenter : public QObject
{
    Q_OBJECT

private:
    TestSupport::CatalogueClient catalogue_;
    int counter_ = 0;

    std::unique_ptr<Setup> setup()
    {
        return std::make_unique<Setup>(++counter_, catalogue_.rest());
    }
    TestSupport::DevService& service() { return catalogue_.service(); }

private slots:
    void initTestCase()
    {
        if (!TestSupport::devServiceAvailable())
            QSKIP("the developer-service stand-in is not there");
        QVERIFY(catalogue_.start());
    }

    void init() { catalogue_.reset(); }

    void cleanup() { catalogue_.liftFaults(); }

    // The list is the catalogue, in its order; installed documentation it lacks is not listed.
    void catalogueOnly()
    {
        auto s = setup();
        QCOMPARE(s->install(QStringLiteral("1.9")), QByteArray("doc1.9"));
        QVERIFY(s->signIn());
        QCOMPARE(s->rows().size(), 3);
        QVERIFY(s->rows().contains(QStringLiteral("doc2.14.0:2.14.0")));
        QVERIFY(s->rows().contains(QStringLiteral("doc2.15.1:2.15.1")));
        QVERIFY(!s->rows().join(QLatin1Char(' ')).contains(QLatin1String("doc1.9")));
        QVERIFY(s->presenter.isInstalled(QByteArray("doc1.9")));

        // A failed answer empties the list.
        service().fault(QJsonObject { { "status", 503 }, { "paths", QJsonArray { "/docs" } } });
        QVERIFY(!TestSupport::waitFor(s->presenter.fetchDocs()));
        QCOMPARE(s->model()->rowCount(), 0);
        s->presenter.reset();
        QCOMPARE(s->model()->rowCount(), 0);
    }

    // Install through the stand-in: the flags follow the signals, the model stays as it is; the
    // help file opens by its clean path.
    void installOpenUninstall()
    {
        auto s = setup();
        QVERIFY(s->signIn());
        const QStringList rows = s->rows();
        QSignalSpy blocked(&s->presenter, &DocPresenter::blocked);
        QSignalSpy unblocked(&s->presenter, &DocPresenter::unblocked);
        QSignalSpy installed(&s->presenter, &DocPresenter::installed);
        QSignalSpy reset(s->model(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(s->model(), &QAbstractItemModel::dataChanged);

        s->presenter.install(QByteArray("doc2.14.0"));
        QCOMPARE(blocked.count(), 1);
        QCOMPARE(blocked.first().first().toByteArray(), QByteArray("doc2.14.0"));
        QVERIFY(s->presenter.isBlocked(QByteArray("doc2.14.0")));
        QVERIFY(installed.wait(20000));
        QTRY_VERIFY_WITH_TIMEOUT(!s->presenter.isBlocked(QByteArray("doc2.14.0")), 20000);
        QVERIFY(!unblocked.isEmpty());
        QVERIFY(s->presenter.isInstalled(QByteArray("doc2.14.0")));
        QCOMPARE(s->rows(), rows);
        QCOMPARE(reset.count() + changed.count(), 0);

        const QString folder = s->registry.find("doc2.14.0").path;
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/CorvaneManual.chm")));
        s->presenter.open(QByteArray("doc2.14.0"));
        s->presenter.open(QByteArray("doc2.15.1"));
        QCOMPARE(
            catalogue_.urls.opened,
            QList<QUrl> { QUrl::fromLocalFile(folder + QStringLiteral("/CorvaneManual.chm")) });
        QVERIFY(!catalogue_.urls.opened.first().toLocalFile().contains(QLatin1String("//")));

        QSignalSpy uninstalled(&s->presenter, &DocPresenter::uninstalled);
        s->presenter.uninstall(QByteArray("doc2.14.0"));
        QVERIFY(uninstalled.wait(20000));
        QVERIFY(!s->presenter.isInstalled(QByteArray("doc2.14.0")));
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(s->messages.count(), 0);
    }

    // Refusals: an id the catalogue lacks sends nothing; a second install of a queued one warns.
    void installRefusals()
    {
        auto s = setup();
        QVERIFY(s->signIn());
        s->presenter.install(QByteArray("doc9.9"));
        QCOMPARE(TestSupport::requestsTo(service().log(), QStringLiteral("/downloadDoc")).size(),
                 0);
        QCOMPARE(s->messages.count(), 0);

        service().fault(QJsonObject { { "stall", true } });
        s->presenter.install(QByteArray("doc2.15.1"));
        s->presenter.install(QByteArray("doc2.15.1"));
        QCOMPARE(s->messages.count(), 1);
        QCOMPARE(s->messages.last().at(1).toString(),
                 QStringLiteral("Documentation install error"));
        QCOMPARE(s->messages.last().at(2).toString(),
                 QStringLiteral("The provided package is already queued."));
        // Uninstall while queued is refused without a word.
        s->presenter.uninstall(QByteArray("doc2.15.1"));
        QCOMPARE(s->messages.count(), 1);
    }

    void removalForSdkVersion_data()
    {
        QTest::addColumn<QString>("sdkVersion");
        QTest::addColumn<QByteArrayList>("left");

        QTest::newRow("2.18") << QStringLiteral("2.18")
                              << QByteArrayList { "doc2.1", "doc2.18.1", "doc2.18_b" };
        QTest::newRow("2.18_b takes 2.18 too")
            << QStringLiteral("2.18_b") << QByteArrayList { "doc2.1", "doc2.18.1" };
        QTest::newRow("2.18.1") << QStringLiteral("2.18.1")
                                << QByteArrayList { "doc2.1", "doc2.18", "doc2.18_b" };
    }

    void removalForSdkVersion()
    {
        QFETCH(QString, sdkVersion);
        QFETCH(QByteArrayList, left);
        std::sort(left.begin(), left.end());

        auto s = setup();
        for (const char* version : { "2.18", "2.18_b", "2.18.1", "2.1" })
            QVERIFY(!s->install(QString::fromLatin1(version)).isEmpty());
        s->presenter.removeAllDocsForVersion(sdkVersion);
        QTRY_COMPARE_WITH_TIMEOUT(s->installedIds(), left, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(s->service.queue().isEmpty(), 20000);
        QCOMPARE(s->installedIds(), left);
    }
};

QTEST_MAIN(tst_DocPresenter)
#include "tst_docpresenter.moc"
