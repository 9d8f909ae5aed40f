/*
 * Drives the demo presenter through a local developer service and checks its merged list, its
 * disk-space refusal and its answers about a demo's build files and precision. A case takes a
 * setup from the bench, may place demos on disk by hand, then signs in, which fetches the
 * catalogue into the presenter's model. Results are read back through model roles, signals,
 * collected messages and the service's request log. Demos that must count as installed at the
 * first answer have to be placed before the sign-in.
 */
#include "catalogues.h"
#include "testsupport/catalogue.h"
#include "testsupport/devservice.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/requestlog.h"
#include "testsupport/restclient.h"
#include "testsupport/tinyvolume.h"
#include "utils/utils.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using App::DemoPresenter;
using Roles = App::Private::PkDemoModel::Roles;

namespace Ids = Catalogues::Ids;

namespace {

// An id is the name, the version and the system run together: big, 2.14.0, linux.
const QByteArray bigId("big2.14.0linux");
// Unsigned 64-bit, so the products below are too: 400 * megabyte is 419430400.
constexpr qulonglong megabyte = 1024 * 1024;

} // namespace

// The demo page's own behaviour; what every catalogue page does is in tst_cataloguepresenters.
using Setup = Catalogues::DemoSetup;

class tst_DemoPresenter : public Catalogues::Bench<Setup>
{
    Q_OBJECT

private:
    // One demo of 100 MB that unpacks to 400 MB.
    std::function<void(QJsonObject&)> fixtureEdit() const override
    {
        // The new entry starts from canyon's and replaces only what is given here, so it keeps
        // canyon's card picture; demoImages therefore meets canyon_card.png twice.
        return Catalogues::sizedEntry(QStringLiteral("demos"), Ids::canyon, bigId,
                                      QJsonObject { { "name", "big" }, { "title", "Big" } },
                                      100 * megabyte, 400 * megabyte);
    }

private slots:
    // Catalogue and installed demos together, then uninstalls of both kinds.
    void catalogueAndInstalled()
    {
        auto s = setup();
        QCOMPARE(s->install(QStringLiteral("harbor"), QStringLiteral("2.14.0"),
                            QStringLiteral("Harbor (installed)")),
                 Ids::harbor);
        // The address holds an escaped space. The file name is expected decoded further down, as
        // "old card.png".
        QCOMPARE(s->install(QStringLiteral("old"), QStringLiteral("2.14.0"), QStringLiteral("Old"),
                            QStringLiteral("http://127.0.0.1:1/a/old%20card.png")),
                 QByteArray("old2.14.0linux"));

        QVERIFY(s->signIn());
        QCOMPARE(
            s->ids(),
            (QList<QByteArray> { bigId, Ids::canyon, Ids::harbor, Ids::oilRig, "old2.14.0linux" }));
        // The catalogue's record, counted as installed.
        QCOMPARE(s->role(Ids::harbor, Roles::InstalledRole).toBool(), true);
        // Not "Harbor (installed)": where both sides know an id, the catalogue's title wins over
        // the local manifest's.
        QCOMPARE(s->role(Ids::harbor, Roles::TitleRole).toString(), QStringLiteral("Harbor"));
        QCOMPARE(s->record(Ids::harbor).images.size(), 2);
        QCOMPARE(s->role(Ids::canyon, Roles::InstalledRole).toBool(), false);

        // The installed form reads its picture from the package folder.
        const QString images = s->registry.find("old2.14.0linux").path + "/.meta/images";
        QCOMPARE(s->record("old2.14.0linux").cardImage,
                 QUrl::fromLocalFile(images + QStringLiteral("/old card.png")));

        // wait() counts only signals that arrive while it runs, so this relies on the uninstall
        // ending from the event loop and not inside the call.
        QSignalSpy uninstalled(&s->presenter, &DemoPresenter::uninstalled);
        s->presenter.uninstall(Ids::harbor);
        QVERIFY(uninstalled.wait(20000));
        QCOMPARE(uninstalled.last().first().toByteArray(), Ids::harbor);
        // Harbor falls back to a plain catalogue card. The old demo below has no catalogue entry
        // to fall back to, so its row goes.
        QCOMPARE(s->role(Ids::harbor, Roles::InstalledRole).toBool(), false);
        QVERIFY(!s->presenter.isInstalled(Ids::harbor));

        s->presenter.uninstall(QByteArray("old2.14.0linux"));
        QVERIFY(uninstalled.wait(20000));
        QCOMPARE(s->rowOf("old2.14.0linux"), -1);
        QCOMPARE(s->messages.count(), 0);
    }

    // The archive and the unpacked bytes with a tenth more: 100 MB + 400 MB asks for 550 MB.
    void noFreeSpace()
    {
        if (!TestSupport::isRoot())
            QSKIP("Mounting the tiny volume needs root");
        auto s = setup();
        const QString root = s->installation.path(QStringLiteral("tiny"));
        // The mount point has to exist before the volume is put on it.
        QVERIFY(QDir().mkpath(root));
        // Declared after the setup, so it is destroyed before the installation whose folder it
        // covers.
        TestSupport::TinyVolume volume(root);
        QVERIFY(volume.isMounted());
        // Moved before the install, so that the free space is measured on the tiny volume.
        s->installation.fs->setDataPath(root);
        QVERIFY(s->signIn());
        s->presenter.install(bigId);
        QCOMPARE(s->messages.count(), 1);
        QCOMPARE(s->messages.last().at(1).toString(), QStringLiteral("Demo install error"));
        QCOMPARE(s->messages.last().at(2).toString(),
                 QStringLiteral("Required at least 550.0 Mb of free space."));
        // The refusal comes before anything is queued or asked of the service.
        QVERIFY(s->service.queue().isEmpty());
        QCOMPARE(requests(QStringLiteral("/downloadDemo")), 0);
    }

    void demoApi_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("onWindows");
        QTest::addColumn<int>("onLinux");

        // Project extensions match in any letter case, and a csproj beats a vcxproj on both
        // systems.
        QTest::newRow("csproj and vcxproj")
            << QStringList { "/d/a/App.CSPROJ", "/d/b/App.vcxproj" } << 256 << 256;
        // A vcxproj counts only on Windows; on Linux the same folder falls through to its CMake
        // file.
        QTest::newRow("vcxproj and cmake")
            << QStringList { "/d/App.VcxProj", "/d/CMakeLists.txt" } << 2 << 64;
        // CMake wins although the Makefile is listed first: rank decides, not list order.
        QTest::newRow("cmake and make")
            << QStringList { "/d/Makefile", "/d/x/CMakeLists.txt" } << 64 << 64;
        QTest::newRow("make only") << QStringList { "/d/src/Makefile" } << 16 << 16;
        // Unlike the extensions, CMakeLists.txt and Makefile must match exactly and in full, so
        // none of these counts and the result is the fallback, 1.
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
        // The system is an argument, so both columns are checked on whichever machine runs the
        // test.
        QCOMPARE(int(App::Private::demoApi(files, Utils::Win)), onWindows);
        QCOMPARE(int(App::Private::demoApi(files, Utils::Linux)), onLinux);
    }

    // The presenter walks the demo's folder at any depth; an absent folder gives script.
    void demoApiOfFolders()
    {
        auto s = setup();
        QTemporaryDir dir;
        QVERIFY(TestSupport::writeFile(dir.filePath("demo/source/deep/CMakeLists.txt"), "x"));
        QVERIFY(TestSupport::writeFile(dir.filePath("demo/Makefile"), "x"));
        QVERIFY(TestSupport::writeFile(dir.filePath("script/world.world"), "x"));
        Pr::Demo demo;
        demo.path = dir.filePath("demo");
        // The CMake file three folders down beats the Makefile at the top, as in the "cmake and
        // make" row.
        QCOMPARE(s->presenter.getDemoApi(demo), 64);
        demo.path = dir.filePath("script");
        QCOMPARE(s->presenter.getDemoApi(demo), 1);
        demo.path = dir.filePath("absent");
        QCOMPARE(s->presenter.getDemoApi(demo), 1);
    }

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
        // The part from the underscore on is ignored, so 2.14.0_x finds the demos of 2.14.0.
        s->presenter.forEachDemoImage(QStringLiteral("2.14.0_x"),
                                      [&names](const QUrl& url) { names << url.fileName(); });
        // Sorted, so the comparison covers which pictures come and how often, not their order.
        names.sort();
        QCOMPARE(names, (QStringList { "canyon_card.png", "canyon_card.png", "harbor_card.png" }));
        names.clear();
        s->presenter.forEachDemoImage(QStringLiteral("2.14.0.1"),
                                      [&names](const QUrl& url) { names << url.fileName(); });
        QCOMPARE(names, QStringList());
    }
};

QTEST_MAIN(tst_DemoPresenter)
#include "tst_demopresenter.moc"
