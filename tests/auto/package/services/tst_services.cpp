#include "package/packageservice.h"
#include "package/private/tasks.h"
#include "package/registry.h"
#include "rest/error.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"
#include "testsupport/packageservices.h"
#include "testsupport/restclient.h"
#include "utils/utils.h"

#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

using TestSupport::Installation;

// Qt Test runs initTestCase() once, then init() before each test function and again before each
// data row. A slot ending in _data fills the table that the slot of the same name reads with
// QFETCH.
class tst_Services : public QObject
{
    Q_OBJECT

private:
    // Declared before client_, so it is destroyed after it: the home folder still exists while the
    // client shuts down.
    QTemporaryDir home_;
    // No ban: a test that drops a connection on purpose must not lose its only host.
    TestSupport::RestClient client_ { QUrl(), TestSupport::RestClient::NoBan };
    // Incremented before each use, so installations are numbered from 1 and no two in a run share
    // a number. Data rows count too: the seven rows of refusedInstalls() use up seven numbers.
    int counter_ = 0;

    Rest::IRestService* rest() { return client_.rest(); }

    // Waits until `service` emits installed for `id`; gives the path.
    static QString waitInstalled(QSignalSpy& installed, const QByteArray& id)
    {
        // qWaitFor() runs the event loop between checks, so signals can arrive here, and it
        // returns at once if the signal is already recorded. The whole spy is searched because
        // signals of other packages may have come first. After 30 seconds without a match the
        // caller gets an empty string, which fails its own check.
        const bool done = QTest::qWaitFor(
            [&] {
                // qAsConst() keeps the range loop from detaching the spy's list. In each entry,
                // argument 0 is the package id and argument 1 the installed folder.
                for (const QList<QVariant>& args : qAsConst(installed)) {
                    if (args.at(0).toByteArray() == id)
                        return true;
                }
                return false;
            },
            30000);
        if (!done)
            return {};
        for (const QList<QVariant>& args : qAsConst(installed)) {
            if (args.at(0).toByteArray() == id)
                return args.at(1).toString();
        }
        return {};
    }

private slots:
    // The home folder is redirected before the client starts or an installation is built, so
    // settings and standard paths resolve inside the temporary folder from the beginning. A skip
    // or a failure here keeps the tests of this class from running.
    void initTestCase()
    {
        QVERIFY(TestSupport::isolateHome(home_));
        if (!TestSupport::devServiceAvailable())
            QSKIP("the developer-service stand-in is not there");
        QVERIFY(client_.start());
    }

    // A test that fails returns early and never reaches its own reset(), so a stall or error it
    // set is cleared here for the next one. The card image tests also depend on starting with an
    // empty request log.
    void init() { client_.service().reset(); }

    // Follows one package through download, unpacking, registration and a simulated restart, and
    // fixes the order of the signals that listeners see on the way.
    void installLandsInKindFolderAndSurvivesRestart()
    {
        Installation inst(++counter_);
        const Pk::Addon addon
            = TestSupport::recordOf<Pk::AddonProvider>(rest(), "terrain_tools1.0.0linux");
        QCOMPARE(addon.id, QByteArray("terrain_tools1.0.0linux"));

        // Held by pointer so that it can be destroyed midway, before the registry is built a
        // second time on the same settings.
        auto service = std::make_unique<Pk::AddonService>(inst.fs.get(), inst.config.get(), rest());
        // Each entry is a signal name and the number of the task type. Both kinds of signal go
        // into one list because separate spies could not show their order relative to each other.
        QStringList events;
        connect(service.get(), &Pk::PackageService::enqueued, this, [&](Pk::Task* task) {
            events << QStringLiteral("enqueued %1").arg(int(task->type()));
        });
        connect(service.get(), &Pk::PackageService::dequeued, this, [&](const Pk::Task* task) {
            events << QStringLiteral("dequeued %1").arg(int(task->type()));
        });
        connect(service.get(), &Pk::PackageService::installed, this,
                [&](const QByteArray&, const QString&) { events << QStringLiteral("installed"); });
        QSignalSpy installed(service.get(), &Pk::PackageService::installed);

        QVERIFY(service->install(addon));
        // No event loop has run since install(), so the task must already be queued when install()
        // returns.
        QVERIFY(service->isQueued(addon.id));
        const Pk::Task* download = service->queue().first();
        // The two numbers are the archive and unpacked sizes, 12288 bytes together. With ten
        // percent added that is 13516.8, which requiredDiskSpace() cuts to 13516.
        QCOMPARE(download->diskSpaceUsage(), Pk::requiredDiskSpace(4096 + 8192));

        const QString path = waitInstalled(installed, addon.id);
        // No root was given, so the package goes into the data folder, below the folder of its
        // kind.
        QCOMPARE(path, inst.data(QStringLiteral("addons/terrain_tools_addon_1.0.0")));
        QVERIFY(QFileInfo::exists(path + QStringLiteral("/manifest")));
        // The empty .tmp folder goes on a worker.
        QTRY_VERIFY2(!QFileInfo::exists(inst.data(QStringLiteral(".tmp"))),
                     "the empty .tmp folder was left behind");
        // installed is emitted while the second task is still in the queue, so an empty queue has
        // to be waited for separately.
        QTRY_VERIFY(service->queue().isEmpty());
        // The download (type 0) leaves the queue before the second task (type 1) enters it, and
        // installed falls between that task's two entries. Code reacting to installed therefore
        // still sees the package as queued.
        QCOMPARE(events,
                 (QStringList { QStringLiteral("enqueued 0"), QStringLiteral("dequeued 0"),
                                QStringLiteral("enqueued 1"), QStringLiteral("installed"),
                                QStringLiteral("dequeued 1") }));

        // What the presenter does with `installed`; a new start finds the package again.
        {
            // The block ends this registry's life before the next one is built, so the second can
            // know the package only through what the first stored. add() reads the id back from
            // the folder, which shows that the unpacked manifest matches the catalogue.
            Pk::AddonRegistry registry(inst.fs.get(), inst.config.get(),
                                       QStringLiteral("addon/installed"));
            QCOMPARE(registry.add(path), Pk::Result<QByteArray>(addon.id));
        }
        service.reset();
        // The settings object itself lives on: the restart covers the service and the registry,
        // not reopening the settings file.
        Pk::AddonRegistry restarted(inst.fs.get(), inst.config.get(),
                                    QStringLiteral("addon/installed"));
        QCOMPARE(restarted.find(addon.id).path, path);
    }

    // The counterpart to the cleanup checked in the previous test: the temporary folder may be
    // removed only when it is empty. The file placed in it belongs to no task of this service.
    void tmpFolderWithOtherFilesStays()
    {
        Installation inst(++counter_);
        const Pk::Addon addon
            = TestSupport::recordOf<Pk::AddonProvider>(rest(), "terrain_tools1.0.0linux");
        const QString tmp = inst.data(QStringLiteral(".tmp"));
        QVERIFY(QDir().mkpath(tmp));
        QFile other(tmp + QStringLiteral("/other.zip.part"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();

        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        QSignalSpy installed(&service, &Pk::PackageService::installed);
        QVERIFY(service.install(addon));
        QVERIFY(!waitInstalled(installed, addon.id).isEmpty());
        // The order matters: waitForDone() covers only jobs already handed to the pool, so the
        // queue must be empty first. Polling would not help with the check below, since it would
        // pass at once, before a late cleanup had run.
        QTRY_VERIFY(service.queue().isEmpty());
        // Whatever the install left to workers has ended.
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY2(QFileInfo::exists(other.fileName()),
                 "the .tmp folder went with another download's file in it");
    }

    // Neither level of the chosen root exists beforehand, so the install has to create it. The
    // uninstall must then take away the package folder and the emptied kind folder but leave the
    // root itself.
    void sdkIntoChosenRootThenUninstall()
    {
        Installation inst(++counter_);
        const Pk::Sdk sdk = TestSupport::sdkById(rest(), "sdk_brenna_bin_linux-2.20.0");
        QCOMPARE(sdk.id, QByteArray("sdk_brenna_bin_linux-2.20.0"));

        Pk::SdkService service(inst.fs.get(), inst.config.get(), rest());
        QSignalSpy installed(&service, &Pk::PackageService::installed);
        QSignalSpy uninstalled(&service, &Pk::PackageService::uninstalled);
        const QString root = inst.path(QStringLiteral("chosen/root"));
        QVERIFY(service.install(sdk, root));
        const QString path = waitInstalled(installed, sdk.id);
        QCOMPARE(path, root + QStringLiteral("/sdks/brenna_linux_2.20.0_bin"));
        QVERIFY(QFileInfo(path + QStringLiteral("/bin")).isDir());

        Pk::SdkRegistry registry(inst.fs.get(), inst.config.get(), QStringLiteral("sdk/installed"));
        QVERIFY(registry.add(path));

        // uninstall() refuses a package that still has a queued task, and installed arrives before
        // that task is dequeued, so the queue must run empty first.
        QTRY_VERIFY(service.queue().isEmpty());
        QVERIFY(service.uninstall(sdk, path));
        // wait() counts only signals that arrive after it starts, so uninstalled must not be
        // emitted from inside uninstall(). The folder checks below do not poll: deletion has to be
        // complete when the signal comes.
        QVERIFY(uninstalled.wait(20000));
        QCOMPARE(uninstalled.first().at(0).toByteArray(), sdk.id);
        QCOMPARE(uninstalled.first().at(1).toString(), path);
        QVERIFY2(!QFileInfo::exists(path), "the package folder is still there");
        QVERIFY2(!QFileInfo::exists(root + QStringLiteral("/sdks")),
                 "the empty kind folder is still there");
        QVERIFY(QFileInfo(root).isDir());
    }

    // An uninstall normally removes a kind folder it has emptied, as the previous test shows. Here
    // a second package of the same kind is still downloading, and its target folder must not
    // disappear.
    void kindFolderStaysWhileAnotherTaskRuns()
    {
        Installation inst(++counter_);
        const Pk::Addon addon
            = TestSupport::recordOf<Pk::AddonProvider>(rest(), "terrain_tools1.0.0linux");
        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        QSignalSpy installed(&service, &Pk::PackageService::installed);
        QVERIFY(service.install(addon));
        const QString path = waitInstalled(installed, addon.id);
        QVERIFY(!path.isEmpty());
        QTRY_VERIFY(service.queue().isEmpty());

        // A package the stand-in knows, held mid-download: an unknown one is answered 404 and
        // leaves the queue at once.
        const QByteArray other = "road_builder2.14.0linux";
        // Set only after the first package is fully installed, otherwise that download would be
        // held as well.
        client_.service().fault(QJsonObject { { QStringLiteral("stall"), true } });
        QVERIFY(service.install(other, QStringLiteral("other_addon_1"), QStringLiteral("Other"),
                                100, QString()));
        // Only the id is filled in and the path does not exist, so the refusal has to come from
        // the queued id.
        Pk::Addon queued;
        queued.id = other;
        QVERIFY2(!service.uninstall(queued, inst.data(QStringLiteral("addons/x"))),
                 "a package with a queued task was uninstalled");
        QSignalSpy uninstalled(&service, &Pk::PackageService::uninstalled);
        QVERIFY(service.uninstall(addon, path));
        QVERIFY(uninstalled.wait(20000));
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY2(QFileInfo(inst.data(QStringLiteral("addons"))).isDir(),
                 "the kind folder went while a download of the kind was queued");
        // Confirms the premise of the folder check: the other download was still queued throughout
        // the uninstall.
        QVERIFY2(service.isQueued(other), "the held download left the queue");
        service.cancel(other);
        client_.service().reset();
    }

    // Listeners of installed get to register the new SDK before upgraded tells them to move from
    // the old one to it.
    void upgradeComesOneTurnAfterInstalled()
    {
        Installation inst(++counter_);
        const Pk::Sdk target = TestSupport::sdkById(rest(), "sdk_caldrin_bin_linux-2.21.0");
        QVERIFY(!target.id.isEmpty());
        Pk::SdkService service(inst.fs.get(), inst.config.get(), rest());
        QSignalSpy upgraded(&service, &Pk::SdkService::upgraded);
        // Tells three cases apart: -1 means installed was never seen, 0 that it came while
        // upgraded had not yet been emitted, and 1 that upgraded came first.
        int upgradedAtInstall = -1;
        connect(&service, &Pk::PackageService::installed, this,
                [&](const QByteArray&, const QString&) { upgradedAtInstall = upgraded.count(); });

        // The old SDK was never installed here. The upgrade installs the target and reports the
        // pair of ids; it does not need the old folder.
        QVERIFY(service.upgrade("sdk_brenna_bin_linux-2.20.0", target));
        // The SDK being replaced counts as queued while the upgrade waits.
        QVERIFY(service.isQueued("sdk_brenna_bin_linux-2.20.0"));
        // The upgrade has already queued a download of the target, so a plain install of it is a
        // duplicate.
        const Pk::Result<void> again = service.install(target, QString());
        QVERIFY(!again);
        QCOMPARE(again.error(), Pk::Error::AlreadyQueued);

        QVERIFY(upgraded.wait(30000));
        QCOMPARE(upgradedAtInstall, 0);
        QCOMPARE(upgraded.first().at(0).toByteArray(), QByteArray("sdk_brenna_bin_linux-2.20.0"));
        QCOMPARE(upgraded.first().at(1).toByteArray(), target.id);
        QVERIFY(QFileInfo::exists(inst.data(QStringLiteral("sdks/caldrin_linux_2.21.0_bin"))));
        QTRY_VERIFY(service.queue().isEmpty());
    }

    // An upgrade is worth nothing without its target, so cancelling the target's download has to
    // remove the waiting upgrade too and never report it as done.
    void cancelledUpgradeTargetDropsTheUpgrade()
    {
        Installation inst(++counter_);
        const Pk::Sdk target = TestSupport::sdkById(rest(), "sdk_caldrin_bin_linux-2.21.0");
        // The stall keeps the download unfinished, so the upgrade is certain to be still waiting
        // when the cancel comes.
        client_.service().fault(QJsonObject { { QStringLiteral("stall"), true } });
        Pk::SdkService service(inst.fs.get(), inst.config.get(), rest());
        QSignalSpy upgraded(&service, &Pk::SdkService::upgraded);
        QVERIFY(service.upgrade("old-sdk", target));
        // One entry is the target's download, the other the upgrade, which is queued under the id
        // of the old SDK.
        QCOMPARE(service.queue().size(), 2);
        service.cancel(target.id);
        QVERIFY(service.queue().isEmpty());
        QVERIFY(!service.isQueued("old-sdk"));
        client_.service().reset();
        // upgraded is emitted a turn of the event loop after its cause, so a count of zero would
        // prove nothing without giving that turn a chance to run.
        QCoreApplication::processEvents();
        QCOMPARE(upgraded.count(), 0);
    }

    // Each row makes one of name, id or root unacceptable and keeps the other two usable, so the
    // refusal can be traced to that value. The root "fresh" does not exist yet; creating it would
    // show up in the folder listing.
    void refusedInstalls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QString>("root");
        QTest::addColumn<int>("error");

        QTest::newRow("name climbing out of the kind folder")
            << QStringLiteral("../../evil") << QByteArray("evil") << QStringLiteral("fresh")
            << int(Pk::Error::TargetUnavailable);
        QTest::newRow("name with a backslash")
            << QStringLiteral("a\\b") << QByteArray("ab") << QStringLiteral("fresh")
            << int(Pk::Error::TargetUnavailable);
        QTest::newRow("name of two dots")
            << QStringLiteral("..") << QByteArray("dots") << QStringLiteral("fresh")
            << int(Pk::Error::TargetUnavailable);
        QTest::newRow("name of one dot")
            << QStringLiteral(".") << QByteArray("dot") << QStringLiteral("fresh")
            << int(Pk::Error::TargetUnavailable);
        // A queued download is saved under a key that ends in its id, such as addon/download/
        // followed by the id. Read as a path, the two upward steps in this id leave both levels
        // and end at session.
        QTest::newRow("id that would rewrite another settings key")
            << QStringLiteral("plain") << QByteArray("../../session") << QStringLiteral("fresh")
            << int(Pk::Error::TargetUnavailable);
        // The test creates afile as an ordinary file, so no folder can be made below it.
        QTest::newRow("root below a file")
            << QStringLiteral("plain") << QByteArray("p") << QStringLiteral("afile/sub")
            << int(Pk::Error::TargetUnavailable);
        // The marker is replaced in the test by a relative path, which would be created in the
        // working directory and not in the installation. It therefore needs an existence check of
        // its own.
        QTest::newRow("root without any existing ancestor")
            << QStringLiteral("plain") << QByteArray("p") << QStringLiteral("<relative>")
            << int(Pk::Error::TargetUnavailable);
    }

    void refusedInstalls()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, id);
        QFETCH(QString, root);
        QFETCH(int, error);

        Installation inst(++counter_);
        QFile file(inst.path(QStringLiteral("afile")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString rootPath = root == QLatin1String("<relative>")
            ? QStringLiteral("no-such-relative-folder/x")
            : inst.path(root);
        // Taken after afile is created and before the service exists, so a refused install must
        // leave exactly these entries. The listing covers the top level only, which is where a
        // created root would appear.
        const QStringList before
            = QDir(inst.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        Pk::SamplesPackService service(inst.fs.get(), inst.config.get(), rest());
        QSignalSpy enqueued(&service, &Pk::PackageService::enqueued);
        const Pk::Result<void> result
            = service.install(id, name, QStringLiteral("Pack"), 1000, rootPath);
        QVERIFY(!result);
        // Compared as int because the error column holds an int.
        QCOMPARE(int(result.error()), error);
        QCOMPARE(enqueued.count(), 0);
        QVERIFY(service.queue().isEmpty());
        QCOMPARE(QDir(inst.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(!QFileInfo::exists(QStringLiteral("no-such-relative-folder")));
    }

    // The stall keeps the first install in the queue, so the second call meets a package that is
    // certain to be queued still.
    void alreadyQueuedRefusedBeforeAnyFolderIsTouched()
    {
        Installation inst(++counter_);
        const Pk::Addon addon
            = TestSupport::recordOf<Pk::AddonProvider>(rest(), "terrain_tools1.0.0linux");
        client_.service().fault(QJsonObject { { QStringLiteral("stall"), true } });
        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        QVERIFY(service.install(addon));
        const Pk::Result<void> again = service.install(addon);
        QVERIFY(!again);
        QCOMPARE(again.error(), Pk::Error::AlreadyQueued);
        QCOMPARE(service.queue().size(), 1);
        // The second argument is the required space, which matters for the text about missing
        // space and not for this one.
        QCOMPARE(Pk::installErrorText(Pk::Error::AlreadyQueued, 0),
                 QStringLiteral("The provided package is already queued."));
        service.cancel(addon.id);
        client_.service().reset();
    }

    // Needs a file system small enough to fill, so it mounts one of 1 MiB. Mounting usually takes
    // administrator rights; without them the test is skipped.
    void notEnoughFreeSpace()
    {
        Installation inst(++counter_);
        const QString mountPoint = inst.path(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(mountPoint));
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                      QStringLiteral("size=1m"), QStringLiteral("tmpfs"), mountPoint });
        if (!mount.waitForFinished(10000) || mount.exitCode() != 0)
            QSKIP("a small tmpfs cannot be mounted here");
        // Unmounts on every way out, including a failed check. Being declared after inst and
        // before the service, it runs once the service is gone and before the temporary folder is
        // deleted, which could not be removed with a mount inside it.
        const auto unmount
            = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), { mountPoint }); });

        Pk::SdkService service(inst.fs.get(), inst.config.get(), rest());
        Pk::Sdk sdk = TestSupport::sdkById(rest(), "sdk_brenna_bin_linux-2.20.0");
        // 1.1 times (archive + unpacked) must fit: 1000000 alone would, with 10 % more it does not.
        sdk.size = 500000;
        sdk.uncompressed_size = 500000;
        const QString root = mountPoint + QStringLiteral("/root");
        // The sizes add up to 1000000 bytes, which a volume of 1048576 would hold, but 1100000 are
        // required. Comparing the bare sum with the free space would wrongly let this install
        // through.
        const Pk::Result<void> result = service.install(sdk, root);
        QVERIFY(!result);
        QCOMPARE(result.error(), Pk::Error::NoFreeSpace);
        QVERIFY2(!QFileInfo::exists(root), "a refused install made its root");
        QCOMPARE(
            Pk::installErrorText(Pk::Error::NoFreeSpace, Pk::requiredDiskSpace(1000000)),
            QStringLiteral("Required at least %1 of free space.").arg(Utils::formatSize(1100000)));
    }

    // Code 5000 concerns the package itself, so the task ends Failed and leaves the queue. Compare
    // signInErrorKeepsTheDownloadForTheSavedQueue(), where code 2001 leaves it waiting.
    void serviceErrorFailsTheDownload()
    {
        Installation inst(++counter_);
        const Pk::Addon addon
            = TestSupport::recordOf<Pk::AddonProvider>(rest(), "terrain_tools1.0.0linux");
        // Limited to the download path, so other requests are still answered normally.
        client_.service().fault(QJsonObject {
            { QStringLiteral("serviceError"),
              QJsonObject { { QStringLiteral("code"), 5000 },
                            { QStringLiteral("message"), QStringLiteral("Package withdrawn") } } },
            { QStringLiteral("paths"), QJsonArray { QStringLiteral("/downloadAddon") } } });
        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        QSignalSpy dequeued(&service, &Pk::PackageService::dequeued);
        QSignalSpy installed(&service, &Pk::PackageService::installed);
        QVERIFY(service.install(addon));
        // The task may be deleted once it leaves the queue, so its state is copied in the finished
        // handler and the pointer is not used after the wait. The -1 would show that finished
        // never came.
        QPointer<Pk::Task> task = service.queue().first();
        int finalState = -1;
        connect(task.data(), &Pk::Task::finished, this, [&] { finalState = task->state(); });
        QVERIFY(dequeued.wait(20000));
        QCOMPARE(finalState, int(Pk::Task::Failed));
        QVERIFY(service.queue().isEmpty());
        QCOMPARE(installed.count(), 0);
    }

    // Every way an install can fail ends its task Failed, with the reason, and nothing left in
    // the temporary folder; the next install of the same package succeeds.
    void failedInstallIsReportedWithItsReason_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QString>("reason");
        // An archive of another size than the catalogue's: the bytes received, or with -1 the
        // catalogue's size and the "extraBytes" of the fault. 0 for the other failures.
        QTest::addColumn<qint64>("received");
        // The expected reasons come from the same functions the application uses, so the rows
        // check which error is reported and not how it is worded.
        const QString unpack = Pk::extractionErrorText();
        QTest::newRow("503") << QJsonObject { { QStringLiteral("status"), 503 } }
                             << Pk::downloadErrorText(
                                    Rest::Error(Rest::Error::HttpError, QString(), 503))
                             << qint64(0);
        QTest::newRow("500") << QJsonObject { { QStringLiteral("status"), 500 } }
                             << Pk::downloadErrorText(
                                    Rest::Error(Rest::Error::HttpError, QString(), 500))
                             << qint64(0);
        QTest::newRow("web page as the archive")
            << QJsonObject { { QStringLiteral("htmlBody"), true } }
            << Pk::downloadErrorText(Rest::Error(Rest::Error::UnexpectedContent, QString()))
            << qint64(0);
        // The reason stays empty in this row and the next because it contains the catalogue size,
        // which is known only once the record has been fetched.
        QTest::newRow("archive cut short")
            << QJsonObject { { QStringLiteral("truncate"), 300 } } << QString() << qint64(300);
        QTest::newRow("archive longer than the catalogue's size")
            << QJsonObject { { QStringLiteral("extraBytes"), 100 } } << QString() << qint64(-1);
        // The size matches the catalogue, so the size check passes and the damage is found only
        // when unpacking.
        QTest::newRow("damaged archive of the catalogue's size")
            << QJsonObject { { QStringLiteral("garble"), true } } << unpack << qint64(0);
        QTest::newRow("416 to a fresh download")
            << QJsonObject { { QStringLiteral("status"), 416 } }
            << Pk::downloadErrorText(Rest::Error(Rest::Error::HttpError, QString(), 416))
            << qint64(0);
    }

    void failedInstallIsReportedWithItsReason()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(QString, reason);
        QFETCH(qint64, received);
        Installation inst(++counter_);
        const Pk::Addon addon
            = TestSupport::recordOf<Pk::AddonProvider>(rest(), "terrain_tools1.0.0linux");
        // The order of these two steps matters. The -1 first becomes the catalogue size plus 100,
        // which is positive, so the second step then builds the reason. The cut archive goes
        // straight to the second step with 300, and rows with 0 keep the reason from the table.
        if (received < 0)
            received = qint64(addon.size) + fault.value(QLatin1String("extraBytes")).toInt();
        if (received > 0)
            reason = Pk::archiveSizeErrorText(received, qint64(addon.size));
        fault.insert(QStringLiteral("paths"), QJsonArray { QStringLiteral("/downloadAddon") });
        client_.service().fault(fault);
        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        QSignalSpy failed(&service, &Pk::PackageService::installFailed);
        QSignalSpy installed(&service, &Pk::PackageService::installed);
        QVERIFY(service.install(addon));
        // The arguments of installFailed are the package id, the display name and the reason,
        // checked in that order below.
        QVERIFY(failed.wait(30000));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed[0][0].toByteArray(), addon.id);
        QCOMPARE(failed[0][1].toString(), Pk::AddonKind::displayName(addon));
        QCOMPARE(failed[0][2].toString(), reason);
        QTRY_VERIFY(service.queue().isEmpty());
        QCOMPARE(installed.count(), 0);
        const QString tmp = inst.data(QStringLiteral(".tmp"));
        // Either outcome is fine, because the empty folder itself is removed on a worker and may
        // still be there. Any file in it is a leftover and is named in the message.
        QVERIFY2(!QFileInfo::exists(tmp) || QDir(tmp).isEmpty(),
                 qPrintable(QStringLiteral("left behind: ")
                            + QDir(tmp)
                                  .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                                  .join(QLatin1Char(' '))));

        // Once the fault is gone, installing again works.
        client_.service().reset();
        // Uses the same service and folders, so a leftover of the failed attempt would get in the
        // way here. The spy is still empty, so the wait can only be satisfied by this second
        // install.
        QVERIFY(service.install(addon));
        QVERIFY(!waitInstalled(installed, addon.id).isEmpty());
    }

    // An expired sign-in is not the package's fault, so the task becomes Interrupted, stays queued
    // and is written to the settings by saveQueue().
    void signInErrorKeepsTheDownloadForTheSavedQueue()
    {
        Installation inst(++counter_);
        const Pk::Addon addon
            = TestSupport::recordOf<Pk::AddonProvider>(rest(), "terrain_tools1.0.0linux");
        client_.service().fault(QJsonObject {
            { QStringLiteral("serviceError"),
              QJsonObject { { QStringLiteral("code"), 2001 },
                            { QStringLiteral("message"), QStringLiteral("Expired") } } },
            { QStringLiteral("paths"), QJsonArray { QStringLiteral("/downloadAddon") } } });
        QSignalSpy restErrors(client_.rest(), &Rest::IRestService::error);
        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        QVERIFY(service.install(addon));
        // A plain pointer is enough here, since an interrupted task stays in the queue and is not
        // deleted.
        Pk::Task* task = service.queue().first();
        QTRY_COMPARE_WITH_TIMEOUT(int(task->state()), int(Pk::Task::Interrupted), 20000);
        // The session signs the user out on this error; the download waits to be saved.
        QVERIFY(!restErrors.isEmpty());
        QCOMPARE(restErrors.last().at(0).value<Rest::Error>().code, ushort(2001));
        QVERIFY(service.isQueued(addon.id));

        service.saveQueue();
        // The entry is a JSON text under a key ending in the package id, and it holds the state as
        // the number of the enum value. Renumbering the states would change the meaning of queues
        // already saved.
        const QJsonObject saved
            = QJsonDocument::fromJson(
                  inst.config
                      ->value(QStringLiteral("addon/download/") + QString::fromLatin1(addon.id))
                      .toByteArray())
                  .object();
        QCOMPARE(saved.value(QLatin1String("state")).toInt(), int(Pk::Task::Interrupted));
    }

    // A download dropped at every automatic retry does not stay Interrupted for ever: after the
    // last retry it fails with its reason, leaves the queue and its part file, and a new install
    // works once the fault is gone.
    void downloadFailsAfterTheLastRetry()
    {
        Installation inst(++counter_);
        const Pk::Addon addon
            = TestSupport::recordOf<Pk::AddonProvider>(rest(), "terrain_tools1.0.0linux");
        client_.service().fault(QJsonObject {
            { QStringLiteral("closeAfter"), 0 },
            { QStringLiteral("paths"), QJsonArray { QStringLiteral("/downloadAddon") } } });
        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        // Without this the first retry would be due only after 10 seconds. A delay of zero makes
        // every interrupted download due as soon as retryInterrupted() is called.
        service.setRetryDelays([](int) { return qint64(0); });
        QSignalSpy failed(&service, &Pk::PackageService::installFailed);
        QSignalSpy installed(&service, &Pk::PackageService::installed);
        QVERIFY(service.install(addon));
        Pk::Task* task = service.queue().first();
        QTRY_COMPARE_WITH_TIMEOUT(int(task->state()), int(Pk::Task::Interrupted), 20000);
        // Uses up the allowed retries one by one. Each must end Interrupted again without a
        // failure being reported, the last one included.
        for (int retry = 1; retry <= Pk::Private::maxAutomaticRetries; ++retry) {
            service.retryInterrupted();
            QVERIFY2(failed.isEmpty(), qPrintable(QString::number(retry)));
            QTRY_COMPARE_WITH_TIMEOUT(int(task->state()), int(Pk::Task::Interrupted), 20000);
        }
        // One call more than the limit gives up instead of retrying. The signal, the queue and the
        // temporary folder are checked without waiting, so all of this has to happen inside the
        // call. The task pointer is not used from here on.
        service.retryInterrupted();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed[0][0].toByteArray(), addon.id);
        QCOMPARE(failed[0][2].toString(), Pk::givenUpText(Pk::Private::maxAutomaticRetries));
        QVERIFY(service.queue().isEmpty());
        const QString tmp = inst.data(QStringLiteral(".tmp"));
        QVERIFY(!QFileInfo::exists(tmp) || QDir(tmp).isEmpty());

        client_.service().reset();
        QVERIFY(service.install(addon));
        QVERIFY(!waitInstalled(installed, addon.id).isEmpty());
    }

    void cardImageOnlyFromWebAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("local file") << QStringLiteral("file:///etc/passwd");
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/card.png");
        QTest::newRow("no scheme") << QStringLiteral("card.png");
    }

    // The call returns nothing, so a refusal shows only in the files: neither the picture nor its
    // .part file may appear.
    void cardImageOnlyFromWebAddresses()
    {
        QFETCH(QString, address);
        Installation inst(++counter_);
        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        const QString target = inst.path(QStringLiteral("card.png"));
        service.downloadCardImage(QUrl(address), target);
        QCoreApplication::processEvents();
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(!QFileInfo::exists(target + QStringLiteral(".part")));
    }

    // A failed download must not cost the user the picture already there, so the old file may be
    // replaced only after a successful answer.
    void cardImageFailedDownloadChangesNothing()
    {
        Installation inst(++counter_);
        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        const QString target = inst.path(QStringLiteral("card.png"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old picture");
        old.close();
        QUrl missing = client_.service().url();
        missing.setPath(QStringLiteral("/no/such/card.png"));
        service.downloadCardImage(missing, target);
        // The log was empty at the start, so an entry proves that the request was really made and
        // the file did not survive merely because nothing was asked for.
        QTRY_VERIFY_WITH_TIMEOUT(!client_.service().log().isEmpty(), 10000);
        QTest::qWait(0);
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old picture"));
    }

    void cardImageOfTheCardSizeIsKept()
    {
        Installation inst(++counter_);
        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        const QString target = inst.path(QStringLiteral("card.png"));
        QImage card(336, 252, QImage::Format_RGB32);
        card.fill(Qt::darkGreen);
        QVERIFY(card.save(target));
        QUrl address = client_.service().url();
        address.setPath(QStringLiteral("/countries"));
        service.downloadCardImage(address, target);
        QVERIFY(client_.service().log().isEmpty());
    }

    void cardImageOfAnotherSizeIsReplaced()
    {
        Installation inst(++counter_);
        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        const QString target = inst.path(QStringLiteral("card.png"));
        QImage small(10, 10, QImage::Format_RGB32);
        small.fill(Qt::red);
        QVERIFY(small.save(target));
        // Stands for the remains of a download that was broken off. The result must be exactly the
        // new bytes, so this content may be neither continued nor kept.
        QFile stale(target + QStringLiteral(".part"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("stale bytes");
        stale.close();
        QUrl address = client_.service().url();
        // This path answers with the text and content type given in the query. The text is no real
        // picture, so the test also shows that the service stores the bytes without decoding them.
        address.setPath(QStringLiteral("/__control/file"));
        address.setQuery(QStringLiteral("type=image/png&text=new-card"));
        service.downloadCardImage(address, target);
        // Opens the file anew at each poll, because it is replaced during the wait. A file that
        // cannot be opened counts as empty and the polling goes on.
        const auto content = [&] {
            QFile file(target);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(content() == "new-card", "the card was not replaced", 10000);
        QVERIFY(!QFileInfo::exists(target + QStringLiteral(".part")));
    }

    // The wording shown to users is fixed here, with the kind inserted where the text names it.
    // Two errors share the text about a broken file, and an error that does not come from a
    // registry gives an empty string.
    void registryErrorTexts_data()
    {
        QTest::addColumn<Pk::Error>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("same id or folder")
            << Pk::Error::AlreadyExists
            << QStringLiteral("A SDK with the same ID or filepath already exists.");
        QTest::newRow("no manifest")
            << Pk::Error::ManifestUnavailable
            << QStringLiteral("Manifest file not found or is inaccessible. Please ensure the file "
                              "exists and that you have the necessary permissions to access it.");
        QTest::newRow("broken") << Pk::Error::ParseFailed
                                << QStringLiteral("Invalid file format or the file is broken.");
        QTest::newRow("bad package")
            << Pk::Error::InvalidPackage
            << QStringLiteral("Invalid file format or the file is broken.");
        QTest::newRow("other system")
            << Pk::Error::WrongOs
            << QStringLiteral("This SDK is intended for other Operating System.");
        QTest::newRow("not a registry error") << Pk::Error::RemoteError << QString();
    }

    void registryErrorTexts()
    {
        QFETCH(Pk::Error, error);
        QFETCH(QString, text);
        QCOMPARE(Pk::registryErrorText(error, QStringLiteral("SDK")), text);
    }

    // The folder name joins edition, system, version and type with underscores: brenna, Linux,
    // 2.20.0 and bin give brenna_linux_2.20.0_bin. The other rows cover the exceptions, a
    // capitalised edition and a type without a version.
    void folderNames_data()
    {
        QTest::addColumn<QByteArray>("edition");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<Utils::OsType>("os");
        QTest::addColumn<QString>("folder");

        QTest::newRow("brenna bin") << QByteArray("brenna") << QByteArray("bin") << Utils::Linux
                                    << QStringLiteral("brenna_linux_2.20.0_bin");
        QTest::newRow("velmor is capitalised")
            << QByteArray("velmor") << QByteArray("bin_pro") << Utils::Win
            << QStringLiteral("Velmor_windows_2.20.0_bin_pro");
        QTest::newRow("editor has no version")
            << QByteArray("ostra") << QByteArray("bin_editor") << Utils::Cross
            << QStringLiteral("ostra_cross_bin_editor");
    }

    void folderNames()
    {
        QFETCH(QByteArray, edition);
        QFETCH(QByteArray, type);
        QFETCH(Utils::OsType, os);
        QFETCH(QString, folder);
        Pk::Sdk sdk;
        // The parse results are used without a check, so each row must name an edition and a type
        // the parser knows.
        sdk.edition = *Pr::parseEdition(edition);
        sdk.type = *Pr::parseSdkType(type);
        sdk.osType = os;
        // Set for every row, the editor included, so that its folder name shows the version being
        // left out on purpose.
        sdk.version = "2.20.0";
        QCOMPARE(Pk::sdkFolderName(sdk), folder);
    }

    // Ten percent is added and the fraction dropped: 15 gives 16.5 and so 16. The large row has a
    // result above 4294967295, which a 32-bit calculation could not hold.
    void requiredSpace_data()
    {
        QTest::addColumn<qulonglong>("size");
        QTest::addColumn<qulonglong>("required");
        QTest::newRow("zero") << 0ULL << 0ULL;
        QTest::newRow("truncated toward zero") << 15ULL << 16ULL;
        QTest::newRow("ten") << 10ULL << 11ULL;
        QTest::newRow("large") << 4000000000ULL << 4400000000ULL;
    }

    void requiredSpace()
    {
        QFETCH(qulonglong, size);
        QFETCH(qulonglong, required);
        QCOMPARE(Pk::requiredDiskSpace(size), required);
    }

    // The delay starts at 10 seconds and doubles: retry 4 waits 10000 times 8, or 80000 ms.
    // Doubling up to retry 20 would give 5242880000 ms, so the value is capped at 600000, ten
    // minutes.
    void retryDelaysGrowAndStop()
    {
        QCOMPARE(Pk::Private::retryDelayMs(1), qint64(10000));
        QCOMPARE(Pk::Private::retryDelayMs(2), qint64(20000));
        QCOMPARE(Pk::Private::retryDelayMs(4), qint64(80000));
        QCOMPARE(Pk::Private::retryDelayMs(20), qint64(600000));
        // With a limit of zero the loop in downloadFailsAfterTheLastRetry() would not run at all
        // and would check nothing.
        QVERIFY(Pk::Private::maxAutomaticRetries > 0);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated moc
// code has to be included here, after the class.
QTEST_MAIN(tst_Services)
#include "tst_services.moc"
