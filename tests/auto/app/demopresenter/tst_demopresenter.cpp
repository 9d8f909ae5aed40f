/*
 * Runs the demo presenter over a complete installation: catalogue and installed demos in one list,
 * failed answers, downloads, blocked cards, removal by SDK version and lookups on demo folders.
 * One client and developer service are started for the whole run, and each case builds its own
 * numbered installation on them. The usual path is to place demos on disk, sign in to fetch the
 * catalogue, act on the presenter, then read model roles, signals, messages and the request log.
 * Faults set on the service are lifted after each case, so a stalled or failing answer cannot
 * reach the next one.
 */
#include "app/demo/DemoPresenter.h"
#include "app/demo/PkDemoModel.h"
#include "config/configfile.h"
#include "fixturesdk.h"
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
#include "testsupport/models.h"
#include "testsupport/packageservices.h"
#include "testsupport/requestlog.h"
#include "testsupport/restclient.h"
#include "testsupport/tinyvolume.h"
#include "utils/utils.h"

#include <QDesktopServices>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using App::DemoPresenter;
using Roles = App::Private::PkDemoModel::Roles;

namespace {

// Ids join name, version and system, the same way install() below yields them for demos placed by
// hand.
const QByteArray harborId("harbor2.14.0linux");
const QByteArray canyonId("canyon2.14.0linux");
// The one catalogue id here of another version, 2.20.0, so demoImages must leave its picture out.
const QByteArray oilRigId("oil_rig2.20.0linux");
const QByteArray bigId("big2.14.0linux");
constexpr qulonglong megabyte = 1024 * 1024;

} // namespace

// One installation with the demo services and the presenter on them.
class Setup : public TestSupport::CatalogueSetup<Pk::DemoRegistry, Pk::DemoService, DemoPresenter>
{
public:
    // The number tells installations apart; setup() in the test class passes a new one each time.
    Setup(int number, Rest::IRestService* rest)
        : CatalogueSetup(number, rest, QStringLiteral("demo/installed"))
    {
    }

    // A demo placed in the data folder by hand, registered; its card picture named by address.
    QByteArray install(const QString& name, const QString& version, const QString& title,
                       const QString& card = {})
    {
        // Returns the registered id, or an empty array when any step fails, so callers must check
        // the result if the demo matters to them.
        FixtureSdk::DemoOptions options;
        options.name = name;
        options.version = version;
        options.title = title;
        options.os = Utils::Linux;
        // The folder is name and version joined, for example demos/harbor2.14.0. Installing the
        // same pair twice would use the same folder.
        const QString folder = installation.data(QStringLiteral("demos/") + name + version);
        if (!FixtureSdk::buildDemo(folder, options))
            return {};
        if (!card.isEmpty()) {
            // The manifest names the card picture the way the catalogue gave it.
            QFile manifest(folder + QStringLiteral("/manifest"));
            if (!manifest.open(QIODevice::ReadOnly))
                return {};
            // The manifest is read whole and closed before it is written again under the same
            // name.
            QByteArray text = manifest.readAll();
            manifest.close();
            // The picture goes in just before the closing manifest tag, which is put back after
            // it. With no such tag nothing would be replaced and the demo would have no card
            // picture.
            text.replace("</manifest>",
                         "<images><card_image>" + card.toUtf8()
                             + "</card_image></images></manifest>");
            if (!TestSupport::writeFile(folder + QStringLiteral("/manifest"), text))
                return {};
        }
        // Registered last, when the manifest is complete, so that the registry sees the card
        // picture.
        const Pk::Result<QByteArray> id = registry.add(folder);
        return id ? *id : QByteArray();
    }

    // Sets a new provider, then waits for the catalogue. False means that the answer failed;
    // failedAnswer takes the same two steps itself to look at the result.
    bool signIn()
    {
        presenter.setProvider(new Pk::DemoProvider(rest_));
        return bool(TestSupport::waitFor(presenter.fetchDemos()));
    }

    // Gives the inherited lookups by id and role the presenter's own model.
    QAbstractItemModel* model() const override { return presenter.packageModel(); }
    // A variant that holds no demo converts to a default-constructed one, so a wrong id shows up
    // as empty fields.
    Pk::Demo record(const QByteArray& id) const
    {
        return role(id, Roles::DemoRole).value<Pk::Demo>();
    }
    // Sorted, because removalForSdkVersion compares it with a list sorted the same way.
    QList<QByteArray> installedIds() const
    {
        QList<QByteArray> ids = registry.entries().keys();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

class tst_DemoPresenter : public QObject
{
    Q_OBJECT

private:
    // Shared by all cases: started once in initTestCase and reset before each.
    TestSupport::CatalogueClient catalogue_;
    // Never set back, so no two setups of a run share a number.
    int counter_ = 0;

    // The caller owns the setup, and with it the installation ends when the case does; the client
    // it uses lives on.
    std::unique_ptr<Setup> setup()
    {
        return std::make_unique<Setup>(++counter_, catalogue_.rest());
    }
    TestSupport::DevService& service() { return catalogue_.service(); }
    int requests(const QString& path) { return catalogue_.requests(path); }

private slots:
    void initTestCase()
    {
        // A skip here skips every case of the class, not just this function.
        if (!TestSupport::devServiceAvailable())
            QSKIP("the developer-service stand-in is not there");
        // One demo of 100 MB that unpacks to 400 MB.
        QVERIFY(catalogue_.start([](QJsonObject& f) {
            // Copies canyon's entry under a new id and overrides four fields. The sizes go in as
            // decimal strings, 104857600 and 419430400 bytes.
            TestSupport::addFixtureEntry(
                f, QStringLiteral("demos"), canyonId, bigId,
                QJsonObject {
                    { QStringLiteral("name"), QStringLiteral("big") },
                    { QStringLiteral("title"), QStringLiteral("Big") },
                    { QStringLiteral("size"), QString::number(100 * megabyte) },
                    { QStringLiteral("uncompressed_size"), QString::number(400 * megabyte) } });
        }));
    }

    // Runs before every case and every data row, so request counts start afresh.
    void init() { catalogue_.reset(); }

    // Runs after a failed case too, so a fault set before the failing check does not stay behind.
    void cleanup() { catalogue_.liftFaults(); }

    // Catalogue and installed demos together, then uninstalls of both kinds.
    void catalogueAndInstalled()
    {
        auto s = setup();
        // Placed before the sign-in, so the first answer already has to be merged with installed
        // demos.
        QCOMPARE(s->install(QStringLiteral("harbor"), QStringLiteral("2.14.0"),
                            QStringLiteral("Harbor (installed)")),
                 harborId);
        // The escaped space in this address must come out decoded in the local file name checked
        // below.
        QCOMPARE(s->install(QStringLiteral("old"), QStringLiteral("2.14.0"), QStringLiteral("Old"),
                            QStringLiteral("http://127.0.0.1:1/a/old%20card.png")),
                 QByteArray("old2.14.0linux"));

        QVERIFY(s->signIn());
        QCOMPARE(s->ids(),
                 (QList<QByteArray> { bigId, canyonId, harborId, oilRigId, "old2.14.0linux" }));
        // The catalogue's record, counted as installed.
        QCOMPARE(s->role(harborId, Roles::InstalledRole).toBool(), true);
        // The local title was "Harbor (installed)". The catalogue's title and its two pictures
        // show whose record is used.
        QCOMPARE(s->role(harborId, Roles::TitleRole).toString(), QStringLiteral("Harbor"));
        QCOMPARE(s->record(harborId).images.size(), 2);
        QCOMPARE(s->role(canyonId, Roles::InstalledRole).toBool(), false);

        // The installed form reads its picture from the package folder.
        const QString images = s->registry.find("old2.14.0linux").path + "/.meta/images";
        QCOMPARE(s->record("old2.14.0linux").cardImage,
                 QUrl::fromLocalFile(images + QStringLiteral("/old card.png")));

        QSignalSpy uninstalled(&s->presenter, &DemoPresenter::uninstalled);
        s->presenter.uninstall(harborId);
        // Succeeds only on a signal that arrives during the wait; the uninstall finishes from the
        // event loop.
        QVERIFY(uninstalled.wait(20000));
        QCOMPARE(uninstalled.last().first().toByteArray(), harborId);
        // The catalogue still offers harbor, so its card stays and only the flag changes. The old
        // demo was known from disk alone and loses its row.
        QCOMPARE(s->role(harborId, Roles::InstalledRole).toBool(), false);
        QVERIFY(!s->presenter.isInstalled(harborId));

        s->presenter.uninstall(QByteArray("old2.14.0linux"));
        QVERIFY(uninstalled.wait(20000));
        QCOMPARE(s->rowOf("old2.14.0linux"), -1);
        QCOMPARE(s->messages.count(), 0);
    }

    // A failed answer: the installed demos only; installs of catalogue ids send nothing.
    void failedAnswer()
    {
        auto s = setup();
        s->install(QStringLiteral("harbor"), QStringLiteral("2.14.0"),
                   QStringLiteral("Harbor (installed)"));
        service().fault(QJsonObject { { "status", 503 }, { "paths", QJsonArray { "/demos" } } });
        // Done by hand and not with signIn(), because the failed result itself is checked.
        s->presenter.setProvider(new Pk::DemoProvider(catalogue_.rest()));
        const Pk::Result<void> result = TestSupport::waitFor(s->presenter.fetchDemos());
        QVERIFY(!result);
        QCOMPARE(s->ids(), QList<QByteArray> { harborId });
        // With no catalogue record to replace it, the title from the local manifest shows here.
        QCOMPARE(s->role(harborId, Roles::TitleRole).toString(),
                 QStringLiteral("Harbor (installed)"));

        // The service works again from here on, so the missing request below is the presenter's
        // doing and not the fault's: canyon never reached its list.
        service().reset();
        s->presenter.install(canyonId);
        QCOMPARE(requests(QStringLiteral("/downloadDemo")), 0);
        QCOMPARE(s->messages.count(), 0);
    }

    // Install through the stand-in, then open: the installed folder goes to the desktop.
    void installAndOpen()
    {
        auto s = setup();
        QVERIFY(s->signIn());
        // Both spies must exist before the install, as blocked is sent from within that call.
        QSignalSpy blocked(&s->presenter, &DemoPresenter::blocked);
        QSignalSpy installed(&s->presenter, &DemoPresenter::installed);
        s->presenter.install(harborId);
        // Checked without waiting: the card is blocked by the time install() returns.
        QCOMPARE(blocked.count(), 1);
        QCOMPARE(s->role(harborId, Roles::BlockedRole).toBool(), true);
        QVERIFY(installed.wait(20000));
        QCOMPARE(installed.first().first().toByteArray(), harborId);
        // The block may outlast the installed signal, so it is polled and not checked at once.
        QTRY_VERIFY_WITH_TIMEOUT(!s->presenter.isBlocked(harborId), 20000);
        QCOMPARE(s->role(harborId, Roles::BlockedRole).toBool(), false);
        QCOMPARE(s->role(harborId, Roles::InstalledRole).toBool(), true);

        const QString folder = s->registry.find(harborId).path;
        s->presenter.openFolderById(harborId);
        // Canyon is not installed, so this opens nothing and only harbor's folder is recorded.
        s->presenter.openFolderById(canyonId);
        QCOMPARE(catalogue_.urls.opened, QList<QUrl> { QUrl::fromLocalFile(folder) });
    }

    // Cards added by a rebuild take their blocked flag from the queue: a download running
    // through a second answer and one restored at the next sign-in.
    void blockedCards()
    {
        auto s = setup();
        QVERIFY(s->signIn());
        // Set after the sign-in. The stall holds the download back, yet the list request further
        // down still gets its answer.
        service().fault(QJsonObject { { "stall", true } });
        s->presenter.install(canyonId);
        QVERIFY(s->presenter.isBlocked(canyonId));
        QVERIFY(TestSupport::waitFor(s->presenter.fetchDemos()));
        // The rebuilt card is blocked again although no new signal is awaited; harbor shows that
        // the flag is set per id.
        QCOMPARE(s->role(canyonId, Roles::BlockedRole).toBool(), true);
        QCOMPARE(s->role(harborId, Roles::BlockedRole).toBool(), false);

        s->presenter.reset();
        QCOMPARE(s->model()->rowCount(), 0);
        // A new spy, so that only signals sent after the reset are counted.
        QSignalSpy blocked(&s->presenter, &DemoPresenter::blocked);
        s->presenter.setProvider(new Pk::DemoProvider(catalogue_.rest()));
        // The unfinished download is taken up again as soon as a provider is set, before any
        // catalogue has been fetched.
        QCOMPARE(blocked.count(), 1);
        QVERIFY(TestSupport::waitFor(s->presenter.fetchDemos()));
        QCOMPARE(s->role(canyonId, Roles::BlockedRole).toBool(), true);
        // Leaves the session while the download is still stalled; cleanup lifts the fault
        // afterwards.
        s->presenter.reset();
    }

    // The archive and the unpacked bytes with a tenth more: 100 MB + 400 MB asks for 550 MB.
    void noFreeSpace()
    {
        if (!TestSupport::isRoot())
            QSKIP("Mounting the tiny volume needs root");
        auto s = setup();
        const QString root = s->installation.path(QStringLiteral("tiny"));
        QVERIFY(QDir().mkpath(root));
        // Needs the folder made above as its mount point, and goes away before the setup declared
        // earlier.
        TestSupport::TinyVolume volume(root);
        QVERIFY(volume.isMounted());
        // The data path must point to the small volume before the install, or the real disk's free
        // space would be measured.
        s->installation.fs->setDataPath(root);
        QVERIFY(s->signIn());
        s->presenter.install(bigId);
        QCOMPARE(s->messages.count(), 1);
        // Position 1 of a message is its title and position 2 its text.
        QCOMPARE(s->messages.last().at(1).toString(), QStringLiteral("Demo install error"));
        QCOMPARE(s->messages.last().at(2).toString(),
                 QStringLiteral("Required at least 550.0 Mb of free space."));
        // Neither a queue entry nor a request: the space check comes first.
        QVERIFY(s->service.queue().isEmpty());
        QCOMPARE(requests(QStringLiteral("/downloadDemo")), 0);
    }

    // A version takes its exact match, and one with an underscore suffix also takes its base
    // version. It works in that direction only: 2.18 leaves 2.18_b alone. Versions are not
    // compared as prefixes, so 2.18 spares 2.18.1, and 2.1 survives every row.
    void removalForSdkVersion_data()
    {
        QTest::addColumn<QString>("sdkVersion");
        QTest::addColumn<QByteArrayList>("left");

        const QByteArray v218("demo2.18linux"), v218b("demo2.18_blinux"), v2181("demo2.18.1linux"),
            v21("demo2.1linux");
        QTest::newRow("2.18") << QStringLiteral("2.18") << QByteArrayList { v21, v2181, v218b };
        QTest::newRow("2.18_b takes 2.18 too")
            << QStringLiteral("2.18_b") << QByteArrayList { v21, v2181 };
        QTest::newRow("2.18.1") << QStringLiteral("2.18.1") << QByteArrayList { v21, v218, v218b };
        // No demo has version 3.0, so all four stay.
        QTest::newRow("none") << QStringLiteral("3.0")
                              << QByteArrayList { v21, v2181, v218, v218b };
    }

    void removalForSdkVersion()
    {
        QFETCH(QString, sdkVersion);
        QFETCH(QByteArrayList, left);
        // The rows are not in byte order: "demo2.18.1linux" sorts before "demo2.1linux", because
        // the character 8 comes before the letter l. Both sides are sorted to compare equal.
        std::sort(left.begin(), left.end());

        auto s = setup();
        for (const char* version : { "2.18", "2.18_b", "2.18.1", "2.1" }) {
            // An empty id would mean that the demo was not placed, and its absence could later
            // pass for a removal.
            QVERIFY(!s->install(QStringLiteral("demo"), QString::fromLatin1(version),
                                QStringLiteral("Demo"))
                         .isEmpty());
        }
        s->presenter.removeAllDemosForVersion(sdkVersion);
        // Removals run in the background, so the registry is polled until it matches.
        QTRY_COMPARE_WITH_TIMEOUT(s->installedIds(), left, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(s->service.queue().isEmpty(), 20000);
        // Compared again once the queue is empty, to catch a removal too many that came after the
        // first match.
        QCOMPARE(s->installedIds(), left);
    }

    void demoApi_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("onWindows");
        QTest::addColumn<int>("onLinux");

        // Extensions are compared without case. With both project kinds present, csproj decides on
        // either system.
        QTest::newRow("csproj and vcxproj")
            << QStringList { "/d/a/App.CSPROJ", "/d/b/App.vcxproj" } << 256 << 256;
        // On Linux a vcxproj is passed over and the CMake file counts, so one folder gives two
        // answers.
        QTest::newRow("vcxproj and cmake")
            << QStringList { "/d/App.VcxProj", "/d/CMakeLists.txt" } << 2 << 64;
        // The Makefile comes first in the list and still loses to CMake.
        QTest::newRow("cmake and make")
            << QStringList { "/d/Makefile", "/d/x/CMakeLists.txt" } << 64 << 64;
        QTest::newRow("make only") << QStringList { "/d/src/Makefile" } << 16 << 16;
        // Whole file names are compared exactly: wrong case or an added .bak does not count, which
        // leaves the default, 1.
        QTest::newRow("names compared with case")
            << QStringList { "/d/cmakelists.txt", "/d/makefile", "/d/CMakeLists.txt.bak" } << 1
            << 1;
        QTest::newRow("no files") << QStringList() << 1 << 1;
    }

    void demoApi()
    {
        QFETCH(QStringList, files);
        QFETCH(int, onWindows);
        QFETCH(int, onLinux);
        // Converted to int to match the column type, since QCOMPARE wants both sides alike.
        QCOMPARE(int(App::Private::demoApi(files, Utils::Win)), onWindows);
        QCOMPARE(int(App::Private::demoApi(files, Utils::Linux)), onLinux);
    }

    // The presenter walks the demo's folder at any depth; an absent folder gives script.
    void demoApiOfFolders()
    {
        auto s = setup();
        QTemporaryDir dir;
        // Two levels below the demo folder, so a search of the top folder alone would find just
        // the Makefile and give 16.
        QVERIFY(TestSupport::writeFile(dir.filePath("demo/source/deep/CMakeLists.txt"), "x"));
        QVERIFY(TestSupport::writeFile(dir.filePath("demo/Makefile"), "x"));
        QVERIFY(TestSupport::writeFile(dir.filePath("script/world.world"), "x"));
        Pr::Demo demo;
        demo.path = dir.filePath("demo");
        QCOMPARE(s->presenter.getDemoApi(demo), 64);
        // This folder exists but has no build file in it, and gives the same 1 as the absent one
        // below.
        demo.path = dir.filePath("script");
        QCOMPARE(s->presenter.getDemoApi(demo), 1);
        demo.path = dir.filePath("absent");
        QCOMPARE(s->presenter.getDemoApi(demo), 1);
    }

    // The number is 0 for float and 1 for anything that includes double.
    void demoPrecision_data()
    {
        QTest::addColumn<Pr::Precision>("precision");
        QTest::addColumn<int>("expected");
        QTest::newRow("float") << Pr::Precision::Float << 0;
        QTest::newRow("double") << Pr::Precision::Double << 1;
        QTest::newRow("both starts as double") << Pr::Precision::Both << 1;
    }

    void demoPrecision()
    {
        QFETCH(Pr::Precision, precision);
        QFETCH(int, expected);
        auto s = setup();
        Pr::Demo demo;
        demo.precision = precision;
        QCOMPARE(s->presenter.getDemoPrecision(demo), expected);
    }

    // The card pictures of the catalogue demos made for one SDK version, in catalogue order.
    void demoImages()
    {
        auto s = setup();
        QVERIFY(s->signIn());
        QStringList names;
        // The suffix after the underscore is dropped, leaving 2.14.0. That matches big, canyon and
        // harbor, and big carries canyon's picture, hence the double name.
        s->presenter.forEachDemoImage(QStringLiteral("2.14.0_x"),
                                      [&names](const QUrl& url) { names << url.fileName(); });
        // Sorting takes the order out of the comparison; duplicates still count.
        names.sort();
        QCOMPARE(names, (QStringList { "canyon_card.png", "canyon_card.png", "harbor_card.png" }));
        // The callback appends, so the names of the first call must go before the second.
        names.clear();
        // A further number makes a different version, unlike a suffix, so the callback is never
        // called.
        s->presenter.forEachDemoImage(QStringLiteral("2.14.0.1"),
                                      [&names](const QUrl& url) { names << url.fileName(); });
        QCOMPARE(names, QStringList());
    }
};

// The test class has Q_OBJECT and lives in this source file, so its moc output has to be included
// below for the meta-object code to be built.
QTEST_MAIN(tst_DemoPresenter)
#include "tst_demopresenter.moc"
