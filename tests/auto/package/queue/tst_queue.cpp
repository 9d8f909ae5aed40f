#include "package/private/taskrecords.h"
#include "package/private/tasks.h"
#include "testsupport/archivewriter.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"
#include "testsupport/packageservices.h"
#include "testsupport/requestlog.h"
#include "testsupport/restclient.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::Installation;

namespace {

// A missing key or text that is not JSON gives an empty object, so a lookup in it yields a default
// value and the comparison fails instead of crashing.
QJsonObject savedRecord(Cf::IConfigFile& config, const QString& key)
{
    return QJsonDocument::fromJson(config.value(key).toByteArray()).object();
}

// The settings hold a record as JSON bytes, so a case can plant one with setValue and needs no
// real download to get it there.
QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A request sent without a Range header gives an empty string, which can never equal the bytes=N-
// text the cases compare with.
QString rangeOf(const QJsonObject& request)
{
    return request.value(QLatin1String("headers"))
        .toObject()
        .value(QLatin1String("Range"))
        .toString();
}

} // namespace

class tst_Queue : public QObject
{
    Q_OBJECT

private:
    // Declared before client_ and therefore destroyed after it, so the folder outlives the client.
    QTemporaryDir home_;
    // No ban: a test that drops a connection on purpose must not lose its only host.
    TestSupport::RestClient client_ { QUrl(), TestSupport::RestClient::NoBan };
    // Raised before each Installation is built, so no two cases or data rows of one run share a
    // number.
    int counter_ = 0;

    Rest::IRestService* rest() { return client_.rest(); }

    // The requests of one archive path in the stand-in's log.
    QVector<QJsonObject> requestsTo(const QString& path)
    {
        // Fetches the log anew on each call, which is what lets a case poll it inside a wait.
        return TestSupport::requestsTo(client_.service().log(), path);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::isolateHome(home_));
        if (!TestSupport::devServiceAvailable())
            QSKIP("the developer-service stand-in is not there");
        QVERIFY(client_.start());
    }

    // Counts such as "exactly one request to /downloadAsset" hold only if the log starts empty,
    // and a stall left over from the case before would hang the next download.
    void init() { client_.service().reset(); }

    // Takes two downloads through a lost connection, a resume, a save, the end of their services
    // and a restore. One is running and the other paused when it is saved, because the saved state
    // decides whether a restored download starts by itself or waits for the user.
    void killAndRestoreMidDownload()
    {
        Installation inst(++counter_);
        // Padded before the catalogue is read, which gives the archives' sizes.
        client_.service().setArchiveSize(QStringLiteral("terrain_tools1.0.0linux"), 3000000);
        client_.service().setArchiveSize(QStringLiteral("rock_pack1.2linux"), 3000000);
        const Pk::Addon addon
            = TestSupport::recordOf<Pk::AddonProvider>(rest(), "terrain_tools1.0.0linux");
        const Pk::Asset asset
            = TestSupport::recordOf<Pk::AssetProvider>(rest(), "rock_pack1.2linux");
        QVERIFY(!addon.id.isEmpty() && !asset.id.isEmpty());
        // The padding alone is 3000000 bytes long, so a catalogue size at or below that would mean
        // that the padding had not taken effect.
        QVERIFY(addon.size > 3000000 && asset.size > 3000000);

        // Held by pointer so that the services can be destroyed in the middle of the case, as at a
        // program exit, and built again on the same settings.
        auto addons = std::make_unique<Pk::AddonService>(inst.fs.get(), inst.config.get(), rest());
        auto assets = std::make_unique<Pk::AssetService>(inst.fs.get(), inst.config.get(), rest());

        // Both downloads get part of their archive, then lose the connection.
        client_.service().fault(QJsonObject { { QStringLiteral("closeAfter"), 400000 } });
        // With the cut at 400000 bytes and archives of more than 3000000, neither download can be
        // complete when its connection goes.
        QVERIFY(addons->install(addon));
        QVERIFY(assets->install(asset));
        Pk::Task* addonTask = addons->queue().first();
        Pk::Task* assetTask = assets->queue().first();
        // An interrupted task stays in its queue, so the pointers taken above are still good for
        // the resume.
        QTRY_COMPARE_WITH_TIMEOUT(int(addonTask->state()), int(Pk::Task::Interrupted), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(int(assetTask->state()), int(Pk::Task::Interrupted), 20000);

        // Resumed, the add-on hangs while running; the asset is paused by the user.
        client_.service().reset();
        // The stall keeps both requests open without finishing them. The add-on is therefore still
        // Running at the save, and its part file keeps the size measured below.
        client_.service().fault(QJsonObject { { QStringLiteral("stall"), true } });
        addonTask->resume();
        assetTask->resume();
        QCOMPARE(int(addonTask->state()), int(Pk::Task::Running));
        // The pause has to hit a download whose request has already gone out, so the case waits
        // for the log entry first. On a timeout the whole log is printed before the comparison
        // fails, to show what did arrive.
        if (!QTest::qWaitFor(
                [&] { return requestsTo(QStringLiteral("/downloadAsset")).size() == 1; }, 10000))
            qWarning().noquote() << QJsonDocument(client_.service().log()).toJson();
        QCOMPARE(requestsTo(QStringLiteral("/downloadAsset")).size(), 1);
        assetTask->pause();
        QCOMPARE(int(assetTask->state()), int(Pk::Task::Paused));

        // The file name is made of name, kind and version and leaves the system out: the id
        // terrain_tools1.0.0linux gives terrain_tools_addon_1.0.0.zip. Until the download is
        // complete its bytes lie in the same name with .part added.
        const QString addonArchive
            = inst.data(QStringLiteral(".tmp/terrain_tools_addon_1.0.0.zip"));
        const QString assetArchive = inst.data(QStringLiteral(".tmp/rock_pack_asset_1.2.zip"));
        // This size is the yardstick for the rest of the case: the saved arch_curr_bytes must
        // equal it, and the request after the restart must begin at it.
        const qint64 addonPart = QFileInfo(addonArchive + QStringLiteral(".part")).size();
        QVERIFY2(addonPart > 0, "the interrupted download kept nothing");

        // Sign-out or quit saves; then the program is gone.
        addons->saveQueue();
        // Saving takes the tasks out of their queues, so addonTask and assetTask must not be used
        // after these two calls.
        assets->saveQueue();
        QVERIFY(addons->queue().isEmpty());
        addons.reset();
        assets.reset();
        // Measured only once the service is gone and nothing can write to the part any more.
        const qint64 assetPart = QFileInfo(assetArchive + QStringLiteral(".part")).size();
        QVERIFY(assetPart > 0);

        const QString addonKey = QStringLiteral("addon/download/") + QString::fromLatin1(addon.id);
        const QJsonObject addonRecord = savedRecord(*inst.config, addonKey);
        QStringList fields = addonRecord.keys();
        fields.sort();
        // The whole set of names is compared, not just the ones read below. The record is a format
        // on disk that a later start must understand, so a field that is renamed, added or lost
        // has to show up here.
        QCOMPARE(
            fields,
            (QStringList { QStringLiteral("arch_curr_bytes"), QStringLiteral("arch_expected_bytes"),
                           QStringLiteral("arch_path"), QStringLiteral("arch_total_bytes"),
                           QStringLiteral("disk_space_usage"), QStringLiteral("dst_path"),
                           QStringLiteral("name"), QStringLiteral("state") }));
        // JSON numbers are doubles, which hold whole numbers exactly up to 2^53, so the casts lose
        // nothing at these sizes.
        QCOMPARE(qint64(addonRecord.value(QLatin1String("arch_expected_bytes")).toDouble()),
                 qint64(addon.size));
        // The hung download is saved as Running. That makes it start without a resume after the
        // restore, unlike the asset, which is saved as Paused.
        QCOMPARE(addonRecord.value(QLatin1String("state")).toInt(), int(Pk::Task::Running));
        QCOMPARE(qint64(addonRecord.value(QLatin1String("arch_curr_bytes")).toDouble()), addonPart);
        QCOMPARE(addonRecord.value(QLatin1String("arch_path")).toString(), addonArchive);
        QCOMPARE(addonRecord.value(QLatin1String("dst_path")).toString(),
                 inst.data(QStringLiteral("addons/terrain_tools_addon_1.0.0")));
        QCOMPARE(addonRecord.value(QLatin1String("name")).toString(), addon.title);
        // The archive and the files unpacked from it lie on the disk together during the
        // extraction, so the space is worked out from the sum of both sizes.
        QCOMPARE(quint64(addonRecord.value(QLatin1String("disk_space_usage")).toDouble()),
                 Pk::requiredDiskSpace(addon.size + addon.uncompressedSize));
        const QString assetKey = QStringLiteral("assets/download/") + QString::fromLatin1(asset.id);
        QCOMPARE(savedRecord(*inst.config, assetKey).value(QLatin1String("state")).toInt(),
                 int(Pk::Task::Paused));

        // The next start: the same settings file read afresh.
        inst.fs.reset();
        inst.config.reset();
        inst.config = std::make_unique<Cf::ConfigFile>();
        inst.fs = std::make_unique<Fs::FileSystem>(inst.config.get());
        // Clears the stall and the log. The padded archive size has to survive this, since
        // padding.bin is expected at its full 3000000 bytes further down.
        client_.service().reset();

        addons = std::make_unique<Pk::AddonService>(inst.fs.get(), inst.config.get(), rest());
        assets = std::make_unique<Pk::AssetService>(inst.fs.get(), inst.config.get(), rest());
        // Attached before the restore, because a download saved as Running may begin as soon as it
        // is restored.
        QSignalSpy installed(addons.get(), &Pk::PackageService::installed);
        addons->restoreQueue();
        assets->restoreQueue();
        // The records leave the settings once they have become tasks. The asset's record comes
        // back only with the saveQueue further down.
        QVERIFY(inst.config->allKeys(QStringLiteral("addon/download")).isEmpty());
        QVERIFY(inst.config->allKeys(QStringLiteral("assets/download")).isEmpty());

        QCOMPARE(assets->queue().size(), 1);
        Pk::Task* restoredAsset = assets->queue().first();
        QCOMPARE(int(restoredAsset->state()), int(Pk::Task::Paused));
        // The progress of a paused download is known without asking the service: no request for
        // the asset goes out before its resume at the end.
        QCOMPARE(restoredAsset->current(), assetPart);

        QVERIFY(installed.wait(30000));
        // The second argument of the signal is the folder the package was unpacked to.
        QCOMPARE(installed.first().at(1).toString(),
                 inst.data(QStringLiteral("addons/terrain_tools_addon_1.0.0")));
        const QVector<QJsonObject> resumed = requestsTo(QStringLiteral("/downloadAddon"));
        QCOMPARE(resumed.size(), 1);
        // Only the missing rest is asked for. Had the part kept 400000 bytes, the header would
        // read bytes=400000-.
        QCOMPARE(rangeOf(resumed.first()), QStringLiteral("bytes=%1-").arg(addonPart));
        // The full length shows that the kept part and the resumed rest were joined without a gap
        // or an overlap.
        QVERIFY2(QFileInfo(
                     inst.data(QStringLiteral("addons/terrain_tools_addon_1.0.0/data/padding.bin")))
                         .size()
                     == 3000000,
                 "the resumed archive did not unpack whole");

        // The paused download was never started and stays paused over another save.
        QVERIFY(requestsTo(QStringLiteral("/downloadAsset")).isEmpty());
        QCOMPARE(int(restoredAsset->state()), int(Pk::Task::Paused));
        assets->saveQueue();
        QCOMPARE(savedRecord(*inst.config, assetKey).value(QLatin1String("state")).toInt(),
                 int(Pk::Task::Paused));
        // The save has emptied the queue again, so restoredAsset is no longer valid and the task
        // is taken afresh from the restored queue.
        assets->restoreQueue();
        QSignalSpy assetInstalled(assets.get(), &Pk::PackageService::installed);
        assets->queue().first()->resume();
        QVERIFY(assetInstalled.wait(30000));
        // After two rounds of saving and restoring, the request still begins at the byte where the
        // first session stopped. It is also the first one logged for the asset since the reset.
        QCOMPARE(rangeOf(requestsTo(QStringLiteral("/downloadAsset")).first()),
                 QStringLiteral("bytes=%1-").arg(assetPart));
    }

    // Plants an extraction of target-1 and an upgrade from old-1 that names target-1 as the
    // package it waits for. After the restore the upgrade has to find that extraction in the queue
    // and complete once it has finished.
    void upgradeFollowsItsRestoredExtraction()
    {
        Installation inst(++counter_);
        const QString archive = inst.data(QStringLiteral(".tmp/target.zip"));
        QVERIFY(QDir().mkpath(inst.data(QStringLiteral(".tmp"))));
        // The archive holds what an SDK folder needs, a manifest and the five subfolders, below a
        // single root folder. That root is dropped on unpacking, so top/bin/ ends up as
        // sdks/target/bin.
        QVector<TestSupport::Entry> entries { TestSupport::fileEntry(
            "top/manifest", "<manifest><resource>sdk</resource></manifest>") };
        for (const char* sub : { "bin", "data", "include", "source", "utils" })
            entries.append(TestSupport::dirEntry(QByteArray("top/") + sub + '/'));
        QVERIFY(TestSupport::writeArchive(archive, "zip", entries));

        const QString destination = inst.data(QStringLiteral("sdks/target"));
        const Pk::Private::UnzipTaskRecord record { QStringLiteral("Target SDK"), archive,
                                                    destination, 0, 100 };
        inst.config->setValue(QStringLiteral("sdk/unzip/target-1"),
                              json(Pk::Private::toJson(record)));
        inst.config->setValue(QStringLiteral("sdk/upgrade/old-1"), QStringLiteral("target-1"));
        // This upgrade waits for an id that no saved task has. It must be dropped on restoring, as
        // nothing would ever set it off.
        inst.config->setValue(QStringLiteral("sdk/upgrade/orphan"), QStringLiteral("nothing"));

        Pk::SdkService service(inst.fs.get(), inst.config.get(), rest());
        QSignalSpy upgraded(&service, &Pk::SdkService::upgraded);
        service.restoreQueue();
        QVERIFY(service.isQueued("old-1"));
        QVERIFY(!service.isQueued("orphan"));
        QVERIFY(inst.config->allKeys(QStringLiteral("sdk/upgrade")).isEmpty());
        QVERIFY(upgraded.wait(20000));
        QCOMPARE(upgraded.first().at(0).toByteArray(), QByteArray("old-1"));
        QCOMPARE(upgraded.first().at(1).toByteArray(), QByteArray("target-1"));
        QVERIFY(QFileInfo(destination + QStringLiteral("/bin")).isDir());
        // Polled, because the queue need not be empty yet at the moment the signal arrives.
        QTRY_VERIFY(service.queue().isEmpty());
    }

    // Saving a running extraction pauses it first, and the signal of that pause calls saveQueue
    // again before the outer call has returned. The two calls together must leave one good record,
    // an empty queue and a deleted task.
    void saveWhileAnExtractionPausesIsReentrant()
    {
        Installation inst(++counter_);
        const QString archive = inst.data(QStringLiteral(".tmp/many.zip"));
        QVERIFY(QDir().mkpath(inst.data(QStringLiteral(".tmp"))));
        QVector<TestSupport::Entry> entries;
        // Enough entries, top/f0 to top/f2999, that the extraction is still under way when the
        // save comes right after the restore.
        for (int i = 0; i < 3000; ++i)
            entries.append(TestSupport::fileEntry("top/f" + QByteArray::number(i)));
        QVERIFY(TestSupport::writeArchive(archive, "zip", entries));
        const QString destination = inst.data(QStringLiteral("demos/many"));
        inst.config->setValue(QStringLiteral("demo/unzip/many"),
                              json(Pk::Private::toJson(Pk::Private::UnzipTaskRecord {
                                  QStringLiteral("Many"), archive, destination, 0, 7 })));

        Pk::DemoService service(inst.fs.get(), inst.config.get(), rest());
        service.restoreQueue();
        QCOMPARE(service.queue().size(), 1);
        // Turns null when the task is deleted. Both the slot below and the check after the save
        // depend on that.
        QPointer<Pk::Task> unzip = service.queue().first();
        QCOMPARE(int(unzip->state()), int(Pk::Task::Running));

        // The pause of the extraction lets other events in: a second save arrives meanwhile.
        int reentered = 0;
        connect(unzip.data(), &Pk::Task::stateChanged, this, [&] {
            // Each Paused signal raises the counter, but only the first one saves. A second pause
            // would therefore make the count 2 and fail the check below.
            if (unzip && unzip->state() == Pk::Task::Paused && reentered++ == 0)
                service.saveQueue();
        });
        service.saveQueue();
        QCOMPARE(reentered, 1);
        QVERIFY2(unzip.isNull(), "the saved task was not deleted");
        QVERIFY(service.queue().isEmpty());

        const QJsonObject saved = savedRecord(*inst.config, QStringLiteral("demo/unzip/many"));
        QCOMPARE(saved.value(QLatin1String("dst_path")).toString(), destination);
        QCOMPARE(saved.value(QLatin1String("zip_path")).toString(), archive);
        // The 7 is the last value of the planted record, so it has passed through a restore and a
        // save unchanged.
        QCOMPARE(saved.value(QLatin1String("disk_space_usage")).toInt(), 7);
        // How far the extraction got depends on timing, so only the range is checked; 0 and 3000
        // are both valid.
        const int done = saved.value(QLatin1String("extracted_entries")).toInt();
        QVERIFY(done >= 0 && done <= 3000);
        QVERIFY2(QFileInfo::exists(archive), "a paused extraction lost its archive");

        // The next session finishes the job from where it stopped.
        QSignalSpy installed(&service, &Pk::PackageService::installed);
        // The same service object restores what it saved a moment ago, so a save must leave the
        // service fit for further use.
        service.restoreQueue();
        QVERIFY(installed.wait(30000));
        // Counted directly in the destination, where f0 to f2999 must lie whichever of the two
        // runs wrote them.
        QCOMPARE(QDir(destination).entryList(QDir::Files).size(), 3000);
    }

    // An upgrade puts two tasks in the queue, the download of the new SDK and the upgrade that
    // waits for it. The stall keeps that download from ending, so the upgrade is still waiting
    // when it is saved.
    void waitingUpgradeIsSavedAndRestoredBehindItsDownload()
    {
        Installation inst(++counter_);
        const Pk::Sdk target = TestSupport::sdkById(rest(), "sdk_caldrin_bin_linux-2.21.0");
        client_.service().fault(QJsonObject { { QStringLiteral("stall"), true } });
        auto service = std::make_unique<Pk::SdkService>(inst.fs.get(), inst.config.get(), rest());
        service->restoreQueue();
        QVERIFY(service->upgrade("sdk_brenna_bin_linux-2.20.0", target));
        service->saveQueue();
        // An upgrade is saved as plain text rather than as a JSON record: the key ends in the id
        // of the SDK to be replaced, and the value is the id of the new one.
        QCOMPARE(inst.config->value(QStringLiteral("sdk/upgrade/sdk_brenna_bin_linux-2.20.0"))
                     .toString(),
                 QString::fromLatin1(target.id));
        service.reset();
        client_.service().reset();

        service = std::make_unique<Pk::SdkService>(inst.fs.get(), inst.config.get(), rest());
        QSignalSpy upgraded(service.get(), &Pk::SdkService::upgraded);
        service->restoreQueue();
        // Each text reads id, kind, state. The download, kind 0, stands first and is already
        // active in state 1; the upgrade, kind 3, stands behind it in state 0. The order matters,
        // as the upgrade can only follow its download.
        QCOMPARE(TestSupport::taskStates(*service),
                 (QStringList { QString::fromLatin1(target.id) + QStringLiteral(":0:1"),
                                QStringLiteral("sdk_brenna_bin_linux-2.20.0:3:0") }));
        QVERIFY(upgraded.wait(30000));
    }

    // A key left in addon/unzip after the installation would make the next start unpack a package
    // that is already installed.
    void finishedExtractionLeavesTheSavedQueueInTheTurnItIsInstalled()
    {
        Installation inst(++counter_);
        const Pk::Addon addon
            = TestSupport::recordOf<Pk::AddonProvider>(rest(), "terrain_tools1.0.0linux");
        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        service.restoreQueue();
        // Read one turn after `installed`: by then the settings written for the installed package
        // and the saved queue must stand together, so that the settings file is saved once.
        QStringList savedNextTurn;
        bool read = false;
        connect(&service, &Pk::PackageService::installed, this, [&] {
            // A queued call runs from the event loop after the present handler has returned, so it
            // sees the settings as the service left them at the end of that turn.
            QMetaObject::invokeMethod(
                this,
                [&] {
                    savedNextTurn = inst.config->allKeys(QStringLiteral("addon/unzip"));
                    read = true;
                },
                Qt::QueuedConnection);
        });
        QVERIFY(service.install(addon));
        // Waits for the flag and not for the list, because the list is also empty before it has
        // been read.
        QTRY_VERIFY_WITH_TIMEOUT(read, 30000);
        QVERIFY2(
            savedNextTurn.isEmpty(),
            qPrintable(QStringLiteral("still saved: ") + savedNextTurn.join(QLatin1Char(' '))));
        QTRY_VERIFY(service.queue().isEmpty());
    }

    // Plants one good record among damaged ones. Only the good one may become a task, yet both
    // groups have to be emptied of the damaged ones too, or these would be met again at each
    // start.
    void restoreSkipsBrokenEntriesAndClearsTheGroups()
    {
        Installation inst(++counter_);
        // Saved as Paused so that its restore sends no request; the check for an empty log at the
        // end relies on this.
        const QJsonObject good {
            { QStringLiteral("name"), QStringLiteral("Good") },
            { QStringLiteral("arch_path"), inst.data(QStringLiteral(".tmp/good.zip")) },
            { QStringLiteral("arch_curr_bytes"), 0 },
            { QStringLiteral("arch_total_bytes"), -1 },
            { QStringLiteral("dst_path"), inst.data(QStringLiteral("addons/good")) },
            { QStringLiteral("state"), int(Pk::Task::Paused) },
            { QStringLiteral("disk_space_usage"), 10 },
        };
        // Each of these is the good record with a single fault, a missing archive path or an empty
        // destination, so nothing else can be the reason for its refusal.
        QJsonObject noArchive = good;
        noArchive.remove(QStringLiteral("arch_path"));
        QJsonObject noDestination = good;
        noDestination.insert(QStringLiteral("dst_path"), QString());
        inst.config->setValue(QStringLiteral("addon/download/good"), json(good));
        // A cut-off array does not parse, so no JSON object comes out of it.
        inst.config->setValue(QStringLiteral("addon/download/garbage"), QByteArray("[1, 2"));
        inst.config->setValue(QStringLiteral("addon/download/noarchive"), json(noArchive));
        inst.config->setValue(QStringLiteral("addon/download/nodestination"), json(noDestination));
        // Both paths are given but the name is missing, and no task may come of it. A download
        // record, in contrast, may lack its name, as downloadRecordNumbers shows.
        inst.config->setValue(
            QStringLiteral("addon/unzip/noname"),
            json(QJsonObject { { QStringLiteral("zip_path"), QStringLiteral("z") },
                               { QStringLiteral("dst_path"), QStringLiteral("d") } }));
        inst.config->setValue(QStringLiteral("addon/unzip/garbage"), QByteArray("nope"));
        // An id that names other settings keys once joined.
        inst.config->setValue(QStringLiteral("addon/download/nested/.."), json(good));
        // Lies under addon/ but outside the two groups, to show that emptying them does not reach
        // their neighbours.
        inst.config->setValue(QStringLiteral("addon/installed/kept"), QStringLiteral("/x"));

        // An ignored message is also an expected one: QtTest fails the case if it does not come.
        // These four calls thus check that the refusals are reported.
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(QStringLiteral("^SOFT ASSERT: \"doc_js.isObject\\(\\)\"")));
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(QStringLiteral("^SOFT ASSERT: \"!arch_fpath.isEmpty\\(\\)\"")));
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(QStringLiteral("^SOFT ASSERT: \"!dst_path.isEmpty\\(\\)\"")));
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(QStringLiteral("^SOFT ASSERT: \"json.isObject\\(\\)\"")));

        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        service.restoreQueue();
        // The id comes from the last part of the settings key, addon/download/good. The final 3 is
        // the Paused state.
        QCOMPARE(TestSupport::taskStates(service), QStringList { QStringLiteral("good:0:3") });
        QVERIFY(inst.config->allKeys(QStringLiteral("addon/download")).isEmpty());
        QVERIFY(inst.config->allKeys(QStringLiteral("addon/unzip")).isEmpty());
        QCOMPARE(inst.config->value(QStringLiteral("addon/installed/kept")).toString(),
                 QStringLiteral("/x"));

        // Restoring twice without a save restores nothing more.
        service.restoreQueue();
        QCOMPARE(service.queue().size(), 1);
        QVERIFY(requestsTo(QStringLiteral("/downloadAddon")).isEmpty());
    }

    // The archive's size from the catalogue is kept with a saved download; a record saved by an
    // earlier version has none, and its download is not checked.
    void restoredDownloadKeepsTheCatalogueSize_data()
    {
        QTest::addColumn<qint64>("sizeOff"); // the saved size against the served one
        QTest::addColumn<bool>("withSize");
        QTest::addColumn<bool>("installs");

        QTest::newRow("earlier version's record, no size") << qint64(0) << false << true;
        QTest::newRow("saved size of the served archive") << qint64(0) << true << true;
        // One byte more than the served archive, the smallest possible difference, is enough for a
        // refusal.
        QTest::newRow("saved size of another archive") << qint64(1) << true << false;
    }

    // Lets a restored download run to its end against the served archive. A size in the record
    // becomes the task's expectedSize(), while a record without one leaves it at 0, which stands
    // for no size to compare with.
    void restoredDownloadKeepsTheCatalogueSize()
    {
        QFETCH(qint64, sizeOff);
        QFETCH(bool, withSize);
        QFETCH(bool, installs);
        Installation inst(++counter_);
        const QByteArray id = "terrain_tools1.0.0linux";
        const qint64 served
            = client_.service()
                  .servedArchive(QStringLiteral("/downloadAddon"), QString::fromLatin1(id))
                  .size();
        QVERIFY(served > 0);
        const QString archive = inst.data(QStringLiteral(".tmp/terrain_tools_addon_1.0.0.zip"));
        const QString destination = inst.data(QStringLiteral("addons/terrain_tools_addon_1.0.0"));
        // Saved as Queued, so the restored download starts without a resume. With 0 bytes fetched
        // so far, the whole archive is downloaded.
        QJsonObject record {
            { QStringLiteral("name"), QStringLiteral("Terrain Tools") },
            { QStringLiteral("arch_path"), archive },
            { QStringLiteral("arch_curr_bytes"), 0 },
            { QStringLiteral("arch_total_bytes"), -1 },
            { QStringLiteral("dst_path"), destination },
            { QStringLiteral("state"), int(Pk::Task::Queued) },
            { QStringLiteral("disk_space_usage"), 10 },
        };
        // The field is left out altogether for the record without a size, which is not the same as
        // a saved 0.
        if (withSize)
            record.insert(QStringLiteral("arch_expected_bytes"), double(served + sizeOff));
        inst.config->setValue(QStringLiteral("addon/download/") + QString::fromLatin1(id),
                              json(record));

        Pk::AddonService service(inst.fs.get(), inst.config.get(), rest());
        QSignalSpy installed(&service, &Pk::PackageService::installed);
        QSignalSpy failed(&service, &Pk::PackageService::installFailed);
        service.restoreQueue();
        QCOMPARE(service.queue().size(), 1);
        // The queue hands out plain Task pointers. The cast is right only because the single
        // record lies in addon/download and so becomes a download task.
        const auto* download
            = static_cast<const Pk::Private::DownloadTask*>(service.queue().first());
        QCOMPARE(download->expectedSize(), withSize ? served + sizeOff : qint64(0));
        // Either outcome ends the wait, so a wrong one shows in the counts below and not as a
        // timeout.
        QVERIFY(QTest::qWaitFor([&] { return installed.count() + failed.count() > 0; }, 30000));
        // The files are looked at only after the queue is empty, when no task is working on them
        // any more.
        QVERIFY(QTest::qWaitFor([&] { return service.queue().isEmpty(); }, 10000));
        if (installs) {
            QCOMPARE(installed.count(), 1);
            QVERIFY(QFileInfo::exists(destination + QStringLiteral("/manifest")));
            return;
        }
        QCOMPARE(failed.count(), 1);
        // Only the row with an offset of 1 gets here, hence served + 1. The text takes the size
        // received first and the size expected second.
        QCOMPARE(failed.first().at(2).toString(), Pk::archiveSizeErrorText(served, served + 1));
        // A part left behind could be taken for the start of a later download, so it has to go
        // together with the archive.
        QVERIFY2(!QFileInfo::exists(archive + QStringLiteral(".part")),
                 "the part of an archive of another size stayed");
        QVERIFY2(!QFileInfo::exists(archive), "an archive of another size stayed");
        QVERIFY2(!QFileInfo::exists(destination), "an archive of another size was unpacked");
    }

    void downloadRecordNumbers_data()
    {
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("usage");
        QTest::addColumn<qint64>("expectedCurrent");
        QTest::addColumn<quint64>("expectedUsage");

        QTest::newRow("whole numbers") << 1000.0 << 2200.0 << qint64(1000) << quint64(2200);
        // Fractions are cut off and not rounded: 1000.9 gives 1000, not 1001.
        QTest::newRow("fractions truncated") << 1000.9 << 2200.7 << qint64(1000) << quint64(2200);
        // Both values lie above 4294967295, so a conversion through 32 bits anywhere on the way
        // would change them.
        QTest::newRow("beyond 32 bits")
            << 6000000000.0 << 6600000000.0 << qint64(6000000000) << quint64(6600000000);
    }

    void downloadRecordNumbers()
    {
        QFETCH(double, current);
        QFETCH(double, usage);
        QFETCH(qint64, expectedCurrent);
        QFETCH(quint64, expectedUsage);
        // Name and state are left out, and the last two checks show what they become: an empty
        // text and 0.
        const QJsonObject json { { QStringLiteral("arch_path"), QStringLiteral("a.zip") },
                                 { QStringLiteral("dst_path"), QStringLiteral("d") },
                                 { QStringLiteral("arch_curr_bytes"), current },
                                 { QStringLiteral("disk_space_usage"), usage } };
        const Pk::Result<Pk::Private::DownloadTaskRecord> record
            = Pk::Private::parseDownloadTaskRecord(json);
        // Returns from the case on failure, so the record is not read below when parsing gave an
        // error.
        QVERIFY(record);
        QCOMPARE(record->arch_curr_bytes, expectedCurrent);
        QCOMPARE(record->disk_space_usage, expectedUsage);
        QCOMPARE(record->name, QString());
        QCOMPARE(record->state, 0);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it; without
// that the meta-object code would be missing when the test is linked.
QTEST_MAIN(tst_Queue)
#include "tst_queue.moc"
