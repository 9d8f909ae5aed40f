#include "catalogues.h"
#include "testsupport/catalogue.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"
#include "testsupport/requestlog.h"
#include "testsupport/restclient.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

// What every catalogue page does alike, over the kinds: the add-ons, assets, demos, offline
// documentation and tools. Each kind's own behaviour is in its own test beside this one.

using Catalogues::Page;

namespace Ids = Catalogues::Ids;

namespace {

// Documentation ids carry no platform suffix, so the documentation row of unknownIdsDoNothing uses
// an id of its own instead of this one.
const QByteArray unknownId("no_such1.0linux");
constexpr quint64 catalogueSize = 8192;

// The id of a package of that kind made for an SDK version, as installForVersion names it.
QByteArray versionId(const QString& kind, const QString& version)
{
    // Version "2.18" gives "demo2.18linux" for a demo and "doc2.18" for documentation.
    if (kind == QLatin1String("demo"))
        return "demo" + version.toLatin1() + "linux";
    // Every kind other than "demo" ends up here, so the result is meaningful for "demo" and "doc"
    // alone.
    return "doc" + version.toLatin1();
}

} // namespace

class tst_CataloguePresenters : public Catalogues::Bench<Page>
{
    Q_OBJECT

private:
    // The caller owns the page, which gets the bench's REST service as a raw pointer and so must
    // not outlive the bench.
    std::unique_ptr<Page> page(const QString& kind)
    {
        Rest::IRestService* rest = catalogue_.rest();
        // Counted up before use, so no two pages built here share a number.
        const int number = ++counter_;
        if (kind == QLatin1String("addon"))
            return std::make_unique<Catalogues::AddonSetup>(number, rest);
        if (kind == QLatin1String("asset"))
            return std::make_unique<Catalogues::AssetSetup>(number, rest);
        if (kind == QLatin1String("demo"))
            return std::make_unique<Catalogues::DemoSetup>(number, rest);
        if (kind == QLatin1String("doc"))
            return std::make_unique<Catalogues::DocSetup>(number, rest);
        // The fallback for any other string: a mistyped kind in a data row yields a tools page
        // rather than a failure.
        return std::make_unique<Catalogues::ToolSetup>(number, rest);
    }

    // Waits until the presenter tells of id through signal, or, for the tools page, which has no
    // signals, until the registry agrees.
    static bool waitForRegistry(Page& page, QSignalSpy* signal, const QByteArray& id, bool there)
    {
        // Succeeds only on an emission that arrives after the wait has begun, so nothing between
        // the triggering call and this one may run the event loop. The id is not looked at here;
        // callers compare the spy's argument themselves.
        if (signal)
            return signal->wait(20000);
        return QTest::qWaitFor([&] { return page.registered(id) == there; }, 20000);
    }

private slots:
    // Install through the stand-in: blocked while queued, then installed; open hands the
    // installed folder (or the file in it) to the desktop; uninstall takes it away again.
    void installOpenUninstall_data()
    {
        // Column types must match the QFETCH types exactly. A plain literal streamed into a row
        // becomes a QString, which is why literal ids are wrapped in QByteArray and zero sizes in
        // quint64.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("id");
        // A catalogue package that is not installed: opening it opens nothing.
        QTest::addColumn<QByteArray>("other");
        // What open hands over, below the installed folder.
        QTest::addColumn<QString>("opened");
        // Where the installed card picture lies, below the folder; empty: the card keeps its own.
        QTest::addColumn<QString>("installedCard");
        // The size the card shows again once uninstalled; 0: not shown.
        QTest::addColumn<quint64>("size");

        QTest::newRow("add-on") << "addon" << Ids::road << QByteArray() << QString() << QString()
                                << catalogueSize;
        QTest::newRow("demo") << "demo" << Ids::harbor << Ids::canyon << QString() << QString()
                              << quint64(0);
        // Here open is expected to hand over a file, the installed folder plus
        // "/CorvaneManual.chm"; the rows with an empty value expect the folder itself.
        QTest::newRow("documentation: the help file, by its clean path")
            << "doc" << QByteArray("doc2.14.0") << QByteArray("doc2.15.1") << "/CorvaneManual.chm"
            << QString() << quint64(0);
        QTest::newRow("asset: the catalogue record stays on the card")
            << "asset" << Ids::city << QByteArray() << QString() << QString() << catalogueSize;
        QTest::newRow("tool: its card picture from its folder")
            << "tool" << Ids::profilerNew << QByteArray() << QString()
            << "/.meta/images/profiler_1_2.png" << quint64(0);
    }

    // Follows one package through its whole life. Checks directly after a call, without a wait,
    // demand that the effect is there when the call returns; those behind a wait allow for the
    // event loop.
    void installOpenUninstall()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, id);
        QFETCH(QByteArray, other);
        QFETCH(QString, opened);
        QFETCH(QString, installedCard);
        QFETCH(quint64, size);

        auto s = page(kind);
        QVERIFY(s->signIn());
        // The documentation's list holds the catalogue only: the flags are the views' to follow.
        const bool flags = s->hasRole("isBlocked");
        // Taken before the install, so that a list without flags can later be shown to be
        // unchanged by it.
        const QStringList rows = s->snapshot();
        // Stays invalid if there is no such value before the install, and the later comparison is
        // then skipped.
        const QVariant card = s->roleNamed(id, "cardImage");
        // These stay null for a page without signals. The null is then what makes waitForRegistry
        // poll the registry and what skips the signal checks.
        std::unique_ptr<QSignalSpy> blocked, unblocked, installed, uninstalled;
        if (s->hasSignals()) {
            // The string form is needed because the presenter is reached as a plain object here.
            // The signature is matched at run time, so renaming a signal breaks this without a
            // compile error.
            blocked
                = std::make_unique<QSignalSpy>(s->presenterObject(), SIGNAL(blocked(QByteArray)));
            unblocked
                = std::make_unique<QSignalSpy>(s->presenterObject(), SIGNAL(unblocked(QByteArray)));
            installed
                = std::make_unique<QSignalSpy>(s->presenterObject(), SIGNAL(installed(QByteArray)));
            uninstalled = std::make_unique<QSignalSpy>(s->presenterObject(),
                                                       SIGNAL(uninstalled(QByteArray)));
        }
        QSignalSpy reset(s->model(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(s->model(), &QAbstractItemModel::dataChanged);

        s->install(id);
        // No event loop has run since install, so the signal must have been emitted from within
        // that call.
        if (blocked) {
            QCOMPARE(blocked->count(), 1);
            QCOMPARE(blocked->first().first().toByteArray(), id);
        }
        if (flags)
            QCOMPARE(s->roleNamed(id, "isBlocked").toBool(), true);
        QVERIFY(s->isBlocked(id));
        QVERIFY2(waitForRegistry(*s, installed.get(), id, true), "the package was not installed");
        if (installed)
            QCOMPARE(installed->first().first().toByteArray(), id);
        // The download and the extraction each leave the queue.
        QTRY_VERIFY_WITH_TIMEOUT(!s->isBlocked(id), 20000);
        if (unblocked) {
            // The count is left open because a package can leave the queue more than once on its
            // way to being installed; just the last emission is tied to the id.
            QVERIFY(!unblocked->isEmpty());
            QCOMPARE(unblocked->last().first().toByteArray(), id);
        }
        if (flags && installed) {
            QCOMPARE(s->roleNamed(id, "isBlocked").toBool(), false);
        } else if (flags) {
            // The tools page rebuilds its list when the queue changes.
            QTRY_COMPARE_WITH_TIMEOUT(s->roleNamed(id, "isBlocked").toBool(), false, 20000);
        } else {
            // A list without flags must be the same row for row, with neither a reset nor a data
            // change reported while the install ran.
            QCOMPARE(s->snapshot(), rows);
            QCOMPARE(reset.count() + changed.count(), 0);
        }
        if (flags)
            QCOMPARE(s->roleNamed(id, "isInstalled").toBool(), true);
        QVERIFY(s->isInstalled(id));
        QCOMPARE(s->messageSpy().count(), 0);

        // Read while the package is installed, because the path is needed again after the
        // uninstall to show that the folder is gone.
        const QString folder = s->folderOf(id);
        if (!installedCard.isEmpty()) {
            QCOMPARE(s->roleNamed(id, "cardImage").toUrl(),
                     QUrl::fromLocalFile(folder + installedCard));
        } else if (card.isValid()) {
            QCOMPARE(s->roleNamed(id, "cardImage"), card);
        }
        // Shows that the expected file is really there, so the URL comparison below does not pass
        // on a path that leads nowhere.
        if (!opened.isEmpty())
            QVERIFY(QFileInfo::exists(folder + opened));
        s->open(id);
        if (!other.isEmpty())
            s->open(other);
        // Exactly one URL is expected although open may have run twice, which proves that the
        // package that is not installed added none.
        QCOMPARE(catalogue_.urls.opened, QList<QUrl> { QUrl::fromLocalFile(folder + opened) });
        // Catches a folder and a file name joined with a doubled separator, as in
        // "folder//CorvaneManual.chm".
        QVERIFY(!catalogue_.urls.opened.first().toLocalFile().contains(QLatin1String("//")));

        s->uninstall(id);
        QVERIFY2(waitForRegistry(*s, uninstalled.get(), id, false),
                 "the package was not uninstalled");
        if (uninstalled)
            QCOMPARE(uninstalled->last().first().toByteArray(), id);
        if (flags && uninstalled)
            QCOMPARE(s->roleNamed(id, "isInstalled").toBool(), false);
        else if (flags)
            QTRY_COMPARE_WITH_TIMEOUT(s->roleNamed(id, "isInstalled").toBool(), false, 20000);
        if (size > 0)
            QCOMPARE(s->roleNamed(id, "uncompressedSize").value<quint64>(), size);
        QVERIFY(!s->isInstalled(id));
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(s->messageSpy().count(), 0);
    }

    // A failed answer: the installed packages only, the error in the future, no message; the
    // catalogue is empty, so an install of a catalogue id sends nothing and shows nothing.
    void failedAnswer_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("installedId");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("catalogueId");
        QTest::addColumn<QString>("download");

        // The installed id has to be the one installByHand returns for that title, while the
        // catalogue id names a different package that is not installed.
        QTest::newRow("add-ons") << "addon"
                                 << "Road Builder (installed)" << Ids::road << "/addOns"
                                 << Ids::river << "/downloadAddon";
        QTest::newRow("demos") << "demo"
                               << "Harbor (installed)" << Ids::harbor << "/demos" << Ids::canyon
                               << "/downloadDemo";
        QTest::newRow("tools") << "tool"
                               << "Profiler" << Ids::profilerOld << "/tools" << Ids::profilerNew
                               << "/downloadTool";
    }

    // The package is installed and the fault set before the provider, so the page never sees a
    // good answer. Cards can then come from the registry alone.
    void failedAnswer()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QByteArray, installedId);
        QFETCH(QString, path);
        QFETCH(QByteArray, catalogueId);
        QFETCH(QString, download);

        auto s = page(kind);
        QCOMPARE(s->installByHand(title), installedId);
        // Limited to the catalogue path of this kind, so the 503 does not depend on how many other
        // requests are made.
        service().fault(QJsonObject { { "status", 503 }, { "paths", QJsonArray { path } } });
        s->setProvider();
        const std::optional<Pk::Error> error = s->fetchError();
        // Leaves the test when there is no error, so the optional is not dereferenced while empty.
        QVERIFY(error);
        QCOMPARE(*error, Pk::Error::RemoteError);
        QCOMPARE(s->cardIds(), QList<QByteArray> { installedId });
        QCOMPARE(s->roleNamed(installedId, "title").toString(), title);

        service().reset();
        s->install(catalogueId);
        QCOMPARE(requests(download), 0);
        QCOMPARE(s->messageSpy().count(), 0);
    }

    // A download restored at sign-in, before any catalogue, and one running through a second
    // answer (another mirror) keep their cards blocked; the others are not.
    void blockedCards_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QByteArray>("other");

        QTest::newRow("add-ons") << "addon" << Ids::river << Ids::road;
        QTest::newRow("demos") << "demo" << Ids::canyon << Ids::harbor;
        QTest::newRow("assets") << "asset" << Ids::city << Ids::forest;
    }

    // Covers two ways in which a new list could lose the blocked flag: a fetch during a running
    // download, and a sign-out followed by a new sign-in. The other id is checked each time to
    // show that the flag is set per card.
    void blockedCards()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, id);
        QFETCH(QByteArray, other);

        auto s = page(kind);
        QVERIFY(s->signIn());
        // Holds the download so that the id stays queued to the end of the test. Catalogue fetches
        // must still succeed under it, as the checks on fetch require.
        service().fault(QJsonObject { { "stall", true } });
        s->install(id);
        QVERIFY(s->isBlocked(id));
        QVERIFY(s->fetch());
        QCOMPARE(s->roleNamed(id, "isBlocked").toBool(), true);
        QCOMPARE(s->roleNamed(other, "isBlocked").toBool(), false);

        s->reset();
        QCOMPARE(s->model()->rowCount(), 0);
        // After the sign-out the page no longer reports the id as blocked, although the download
        // comes back at the next sign-in.
        QVERIFY(!s->isBlocked(id));

        // Created between sign-out and sign-in, so it counts just the restored download. The count
        // is read without a wait, so setProvider itself has to emit the signal.
        QSignalSpy blocked(s->presenterObject(), SIGNAL(blocked(QByteArray)));
        s->setProvider();
        QCOMPARE(blocked.count(), 1);
        QCOMPARE(blocked.first().first().toByteArray(), id);
        QVERIFY(s->isBlocked(id));
        QVERIFY(s->fetch());
        QCOMPARE(s->roleNamed(id, "isBlocked").toBool(), true);
        QCOMPARE(s->roleNamed(other, "isBlocked").toBool(), false);
        QVERIFY(s->fetch());
        QCOMPARE(s->roleNamed(id, "isBlocked").toBool(), true);
        s->reset();
    }

    // A second install while the first is queued is refused with a warning; an uninstall while
    // queued is refused without a word.
    void queuedInstallRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QString>("title");

        QTest::newRow("add-on") << "addon" << Ids::river << "Addon install error";
        QTest::newRow("documentation")
            << "doc" << QByteArray("doc2.15.1") << "Documentation install error";
    }

    // The stalled service keeps the first install in the queue, which makes the refusal of the
    // second independent of timing.
    void queuedInstallRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, id);
        QFETCH(QString, title);

        auto s = page(kind);
        QVERIFY(s->signIn());
        service().fault(QJsonObject { { "stall", true } });
        s->install(id);
        QVERIFY(s->isBlocked(id));
        s->install(id);
        QCOMPARE(s->messageSpy().count(), 1);
        // Title and text are the second and third arguments of the message signal, hence the
        // indexes 1 and 2.
        QCOMPARE(s->messageSpy().last().at(1).toString(), title);
        QCOMPARE(s->messageSpy().last().at(2).toString(),
                 QStringLiteral("The provided package is already queued."));
        s->uninstall(id);
        // Still one message, the one from the refused install; the uninstall must not add another.
        QCOMPARE(s->messageSpy().count(), 1);
    }

    // Ids the catalogue or the registry lacks: nothing sent, opened or shown.
    void unknownIdsDoNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("unknown");
        QTest::addColumn<QByteArray>("notInstalled");

        QTest::newRow("add-ons") << "addon" << unknownId << Ids::river;
        QTest::newRow("assets") << "asset" << unknownId << Ids::city;
        QTest::newRow("demos") << "demo" << unknownId << Ids::canyon;
        QTest::newRow("documentation") << "doc" << QByteArray("doc9.9") << QByteArray("doc2.15.1");
    }

    void unknownIdsDoNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, unknown);
        QFETCH(QByteArray, notInstalled);

        auto s = page(kind);
        QVERIFY(s->signIn());
        // Drops the requests made by the sign-in, which would otherwise count against the empty
        // log expected below.
        service().reset();
        s->install(unknown);
        s->uninstall(notInstalled);
        s->open(notInstalled);
        QVERIFY(!s->isInstalled(notInstalled));
        QVERIFY(!s->isBlocked(notInstalled));
        QCOMPARE(service().log().size(), 0);
        QCOMPARE(catalogue_.urls.opened.size(), 0);
        QCOMPARE(s->messageSpy().count(), 0);
    }

    // Uninstalls every package made for the SDK version: "2.18_b" takes "2.18" too, "2.18.1"
    // stays with "2.18".
    void removalForSdkVersion_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("sdkVersion");
        QTest::addColumn<QStringList>("left");

        // Each row lists what is left of the four versions installed. "2.1" is a prefix of "2.18"
        // and "2.18" one of "2.18.1", so matching by prefix would remove too much and fail here.
        for (const char* kind : { "demo", "doc" }) {
            const QString name = QString::fromLatin1(kind);
            QTest::addRow("%s, 2.18", kind)
                << name << "2.18" << QStringList { "2.1", "2.18.1", "2.18_b" };
            QTest::addRow("%s, 2.18_b takes 2.18 too", kind)
                << name << "2.18_b" << QStringList { "2.1", "2.18.1" };
            QTest::addRow("%s, 2.18.1", kind)
                << name << "2.18.1" << QStringList { "2.1", "2.18", "2.18_b" };
        }
        QTest::newRow("demo, none") << "demo"
                                    << "3.0" << QStringList { "2.1", "2.18.1", "2.18", "2.18_b" };
    }

    // Works on installed packages alone: the test neither signs in nor fetches a catalogue.
    void removalForSdkVersion()
    {
        QFETCH(QString, kind);
        QFETCH(QString, sdkVersion);
        QFETCH(QStringList, left);
        QList<QByteArray> leftIds;
        for (const QString& version : qAsConst(left))
            leftIds << versionId(kind, version);
        // The comparison depends on order, and byte order is not version order: "demo2.18linux"
        // sorts before "demo2.1linux", as '8' comes before 'l'. Sorting here frees the rows from
        // having to follow that.
        std::sort(leftIds.begin(), leftIds.end());

        auto s = page(kind);
        for (const char* version : { "2.18", "2.18_b", "2.18.1", "2.1" })
            QVERIFY(!s->installForVersion(QString::fromLatin1(version)).isEmpty());
        const char* removal = kind == QLatin1String("demo") ? "removeAllDemosForVersion"
                                                            : "removeAllDocsForVersion";
        // Called by name, as the two kinds have differently named methods and the page hands out a
        // plain object. An unknown name or a wrong argument type makes invokeMethod return false,
        // which fails the test.
        QVERIFY(
            QMetaObject::invokeMethod(s->presenterObject(), removal, Q_ARG(QString, sdkVersion)));
        QTRY_COMPARE_WITH_TIMEOUT(s->installedIds(), leftIds, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(s->packageService().queue().isEmpty(), 20000);
        // Compared again once the queue is empty, because the first match may be a passing state.
        // With "3.0" it holds at once, and a wrong removal still in the queue would show up only
        // here.
        QCOMPARE(s->installedIds(), leftIds);
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(tst_CataloguePresenters)
#include "tst_cataloguepresenters.moc"
