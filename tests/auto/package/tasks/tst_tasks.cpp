#include "config/configfile.h"
#include "fs/filesystem.h"
#include "network/networkservice.h"
#include "package/kinds.h"
#include "package/packageservice.h"
#include "package/private/tasks.h"
#include "rest/private/hostprovider.h"
#include "rest/restservice.h"
#include "testsupport/archivewriter.h"
#include "testsupport/devservice.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/requestlog.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace Pk;
using namespace Pk::Private;
using TestSupport::DevService;
using TestSupport::randomBytes;

namespace {

// The same id sizes the served archive, fetches the reference copy and is given to the download
// tasks. It has to be one id for all three, or comparing a finished download with whole_ would
// mean nothing.
const QByteArray sdkId = "sdk_brenna_bin_linux-2.20.0";

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look
// alike here. Comparisons with non-empty data still fail for both, and tests that care about
// absence ask QFileInfo::exists instead.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folders first and replaces what the file held. The result of mkpath is not
// looked at, since a missing folder shows up as a failed open. A short write counts as a failure
// too.
bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Keeps the event loop going until the task is over, so that results queued from worker threads
// can arrive. Paused, Suspended and Interrupted are not ends: a task that stops in one of them
// makes this wait the whole timeout and return false. Tests that expect such a stop wait for the
// state to leave Running instead.
bool waitFinal(Task* task, int timeoutMs = 60000)
{
    return QTest::qWaitFor(
        [task] {
            return task->state() == Task::Finished || task->state() == Task::Failed
                || task->state() == Task::Cancelled;
        },
        timeoutMs);
}

// A task that exposes the two protected setters.
class PlainTask : public Task
{
public:
    using Task::setProgress;
    using Task::setState;
    using Task::Task;
    // PlainTask is used only for the signals of the base class, and no test reads this value.
    Type type() const override { return Upgrade; }
};

} // namespace

// Test Lib runs the private slots in the order they are declared. The helpers and members above
// them are not slots, so they are not taken for tests.
class tst_Tasks : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KindDownloadTask> downloadTask(qint64 offset = -1, qint64 total = -1)
    {
        return std::make_unique<KindDownloadTask>(SdkKind::download, sdkId,
                                                  QStringLiteral("Brenna"), archive(), rest_.get(),
                                                  fs_.get(), offset, total);
    }
    // Depends on dir_, so the path changes with each test. The .tmp folder is not created here: a
    // download has to make it itself, unless the test wrote a file there first.
    QString archive() const { return dir_->filePath(QStringLiteral("root/.tmp/brenna.zip")); }
    QString part() const { return archive() + QStringLiteral(".part"); }
    // Collects the Range headers of the logged requests in the order of the log. A request without
    // that header adds nothing, so the list can be shorter than the log, and an empty list means
    // that the downloads asked for whole archives.
    QStringList rangesSent()
    {
        QStringList ranges;
        for (const QJsonValue& request : service_.log())
            ranges << TestSupport::headerValuesAnyCase(request.toObject(), QStringLiteral("Range"));
        return ranges;
    }

    // An archive made here, for the extraction tasks.
    QString makeArchive(int files, int fileSize)
    {
        // The archive holds one folder, the numbered files and a manifest, which makes files + 2
        // entries: makeArchive(40, ...) gives the 42 that the pause tests count against.
        QVector<TestSupport::Entry> entries { TestSupport::dirEntry("pkg/") };
        // The seed is the index plus one, so a test can rebuild the expected content without
        // keeping it: f2.bin is randomBytes(size, 3) and f39.bin is randomBytes(size, 40).
        for (int i = 0; i < files; ++i)
            entries.append(TestSupport::fileEntry("pkg/f" + QByteArray::number(i) + ".bin",
                                                  randomBytes(fileSize, quint32(i + 1))));
        entries.append(TestSupport::fileEntry("pkg/manifest", "<manifest/>"));
        const QString path = dir_->filePath(QStringLiteral("root/.tmp/pkg.tar.gz"));
        QDir().mkpath(QFileInfo(path).path());
        // An empty path tells the caller that writing failed.
        return TestSupport::writeArchive(path, "tar.gz", entries) ? path : QString();
    }

    // Members are destroyed from the last to the first, so objects go before those whose raw
    // pointers they were given: rest_ before hosts_, downloads_ and network_, and these two before
    // manager_, fs_ before config_. Keep that order when adding one.
    QTemporaryDir home_;
    DevService service_;
    QByteArray token_;
    QByteArray whole_;
    QNetworkAccessManager manager_;
    std::unique_ptr<Net::NetworkService> network_;
    std::unique_ptr<Net::DownloadService> downloads_;
    std::unique_ptr<Rest::Private::HostProvider> hosts_;
    std::unique_ptr<Rest::RestService> rest_;
    std::unique_ptr<Cf::ConfigFile> config_;
    std::unique_ptr<Fs::FileSystem> fs_;
    std::unique_ptr<QTemporaryDir> dir_;
    // Stays false unless initTestCase gets the whole reference archive; the download tests that
    // need the service check it and skip.
    bool serviceUp_ = false;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::isolateHome(home_));
        TestSupport::keepLoopbackOffProxies();
        config_ = std::make_unique<Cf::ConfigFile>();
        fs_ = std::make_unique<Fs::FileSystem>(config_.get());
        network_ = std::make_unique<Net::NetworkService>(&manager_);
        downloads_ = std::make_unique<Net::DownloadService>(&manager_);
        if (!TestSupport::devServiceAvailable() || !service_.start())
            return;
        token_ = service_.signIn();
        // Large enough to arrive in many pieces, so that a pause lands in the middle.
        service_.setArchiveSize(QString::fromLatin1(sdkId), 48 * 1024 * 1024);
        int status = 0;
        // The reference copy is fetched directly, without the classes under test, so a fault in
        // the download code cannot also spoil what it is compared with.
        whole_
            = service_.call("GET", QStringLiteral("/downloadSdk?id=") + QString::fromLatin1(sdkId),
                            {}, token_, &status);
        // The lower limit keeps the fault tests meaningful: 1048576 bytes is more than the 1000000
        // after which the connection is cut, and more than a 1 MiB disk has room for. A smaller
        // body could end before the fault strikes.
        serviceUp_ = status == 200 && whole_.size() > 1024 * 1024;
    }

    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        if (!serviceUp_)
            return;
        service_.reset();
        hosts_ = std::make_unique<Rest::Private::HostProvider>(30000);
        hosts_->addHost(service_.url(), 0);
        rest_ = std::make_unique<Rest::RestService>(network_.get(), downloads_.get(), hosts_.get());
        rest_->setMirrorId("local");
        rest_->setAuthId(token_);
    }

    // ---- the base --------------------------------------------------------------------------

    void stateAndProgressEmitOnlyOnChange()
    {
        PlainTask task("id", QStringLiteral("name"));
        QSignalSpy state(&task, &Task::stateChanged);
        QSignalSpy progress(&task, &Task::progressChanged);
        QSignalSpy finished(&task, &Task::finished);
        QCOMPARE(task.state(), Task::Queued);
        QCOMPARE(task.current(), qint64(-1));

        // Setting the values that a new task already has must stay silent, hence the sum of zero.
        task.setState(Task::Queued);
        task.setProgress(-1, -1);
        QCOMPARE(state.count() + progress.count(), 0);

        task.setState(Task::Running);
        task.setProgress(10, 100);
        // The second, identical call is the point here: two calls with 10 of 100 give one progress
        // signal.
        task.setProgress(10, 100);
        QCOMPARE(state.count(), 1);
        QCOMPARE(progress.count(), 1);
        QCOMPARE(finished.count(), 0);
        // Suspended and Paused can be left again, so neither of them may announce the end.
        task.setState(Task::Suspended);
        task.setState(Task::Paused);
        QCOMPARE(finished.count(), 0);
        // The setter does not guard against going from one end to another, so each of the three
        // changes emits finished once more. Keeping a finished task from changing is left to the
        // callers of setState.
        for (Task::State end : { Task::Finished, Task::Cancelled, Task::Failed })
            task.setState(end);
        QCOMPARE(finished.count(), 3);
    }

    void upgradeTaskIgnoresEverything()
    {
        UpgradeTask task("old", "new");
        QSignalSpy state(&task, &Task::stateChanged);
        task.start();
        task.pause();
        task.resume();
        task.interrupt();
        task.cancel();
        QCOMPARE(task.state(), Task::Queued);
        QCOMPARE(task.type(), Task::Upgrade);
        QCOMPARE(task.targetId(), QByteArray("new"));
        QCOMPARE(upgradeTargetId(task), QByteArray("new"));
        // A task of another type gives an empty id, so callers can ask without looking at the type
        // first.
        QCOMPARE(upgradeTargetId(*downloadTask()), QByteArray());
        QCOMPARE(task.name(), QString());
        QCOMPARE(state.count(), 0);
    }

    void newAndRestoredDownloadProgress()
    {
        const auto fresh = downloadTask();
        // The two getters treat an unknown offset differently: currentBytes turns -1 into 0, a
        // usable position to start from, while current keeps -1 for progress that is not known
        // yet. With a restored offset of 1000 both agree.
        QCOMPARE(fresh->currentBytes(), qint64(0));
        QCOMPARE(fresh->current(), qint64(-1));
        QCOMPARE(fresh->total(), qint64(-1));
        QCOMPARE(fresh->type(), Task::Download);
        QCOMPARE(fresh->partPath(), archive() + QStringLiteral(".part"));

        const auto restored = downloadTask(1000, 5000);
        QCOMPARE(restored->currentBytes(), qint64(1000));
        QCOMPARE(restored->current(), qint64(1000));
        QCOMPARE(restored->total(), qint64(5000));
    }

    // Calls made in the wrong state report a soft assert and return with the state as it was. The
    // expected messages are part of the check, because Test Lib fails a test when a message
    // announced with ignoreMessage does not come.
    void brokenPreconditionsChangeNothing()
    {
        const auto task = downloadTask();
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(QStringLiteral(
                "^SOFT ASSERT: \"state\\(\\) == State::Running\" in file .*tasks\\.cpp")));
        task->pause();
        QCOMPARE(task->state(), Task::Queued);

        UnzipTask unzip("id", QStringLiteral("name"), dir_->filePath(QStringLiteral("a.zip")),
                        dir_->filePath(QStringLiteral("root/addons/a")), 0);
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(QStringLiteral("^SOFT ASSERT: \"state\\(\\) == State::Paused \\|\\| "
                                              "state\\(\\) == State::Suspended\" in file ")));
        unzip.resume();
        QCOMPARE(unzip.state(), Task::Queued);
        // The extraction folder comes from the destination and not from the archive: root/addons/a
        // gives root/.tmp/a, although the archive lies outside root. Being under the same root as
        // the destination, it can be moved into place at the end.
        QCOMPARE(unzip.extractionFolder(), dir_->filePath(QStringLiteral("root/.tmp/a")));
    }

    void downloadFailsWithoutItsFolder()
    {
        // A file where the folder of the archive should be.
        QVERIFY(writeFile(dir_->filePath(QStringLiteral("root/.tmp")), "in the way"));
        const auto task = downloadTask();
        QTest::ignoreMessage(
            QtCriticalMsg,
            qPrintable(QStringLiteral("Error: unable to create destination dir (%1)")
                           .arg(dir_->filePath(QStringLiteral("root/.tmp")))));
        task->start();
        QCOMPARE(task->state(), Task::Failed);
    }

    // ---- downloads against the stand-in ------------------------------------------------------

    // The end of another package's extraction removes the downloads' folder on a worker once it
    // is empty, which may come right after a download has made it and before the download's
    // own thread has made its file there.
    void downloadGoesOnWhenItsEmptyFolderIsRemoved()
    {
        if (!serviceUp_)
            QSKIP("the developer-service stand-in is not there");
        const auto task = downloadTask();
        task->start();
        QCOMPARE(task->state(), Task::Running);
        // rmdir removes only an empty folder. If the download's thread has already made its file,
        // the call does nothing and the test passes by the ordinary way; otherwise the download
        // has to make the folder again.
        QDir().rmdir(QFileInfo(archive()).path());
        QVERIFY(waitFinal(task.get()));
        QCOMPARE(task->state(), Task::Finished);
        QVERIFY2(readFile(archive()) == whole_, "archive differs from the served one");
    }

    void downloadsTheArchive()
    {
        if (!serviceUp_)
            QSKIP("the developer-service stand-in is not there");
        // A finished download must replace an archive that is already at its path.
        QVERIFY(writeFile(archive(), "an older archive in the way"));
        const auto task = downloadTask();
        QVector<qint64> progress;
        qint64 atEnd = -1;
        connect(task.get(), &Task::progressChanged, this,
                [&] { progress.append(task->current()); });
        // Keeps the progress value last seen when the state turns to Finished. If the final count
        // were sent after the state change, atEnd would hold an older value, and listeners that
        // stop at the end would show an unfinished bar.
        connect(task.get(), &Task::stateChanged, this, [&] {
            if (task->state() == Task::Finished && !progress.isEmpty())
                atEnd = progress.last();
        });
        QElapsedTimer elapsed;
        elapsed.start();
        task->start();
        QCOMPARE(task->state(), Task::Running);
        QVERIFY(waitFinal(task.get()));
        const qint64 ms = elapsed.elapsed();

        QCOMPARE(task->state(), Task::Finished);
        QVERIFY2(readFile(archive()) == whole_, "archive differs from the served one");
        QVERIFY(!QFileInfo::exists(part()));
        QCOMPARE(task->current(), qint64(whole_.size()));
        QCOMPARE(task->total(), qint64(whole_.size()));
        QVERIFY(!progress.isEmpty());
        QVERIFY2(atEnd == whole_.size(), "the last count came after the end, or not at all");
        QVERIFY2(std::is_sorted(progress.begin(), progress.end()), "progress went back");
        // One at the start, one per interval after it, the last one held back.
        const qint64 allowed = 2 + ms / ProgressThrottle::DefaultInterval.count();
        QVERIFY2(
            progress.size() <= allowed,
            qPrintable(QStringLiteral("%1 announcements in %2 ms").arg(progress.size()).arg(ms)));
        // A download without a part file must ask for the archive without a Range header.
        QVERIFY(rangesSent().isEmpty());
    }

    // The catalogue's size is checked once the download ends, before anything is unpacked.
    void archiveOfAnotherSizeFails_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<qint64>("sizeOff"); // the catalogue's size against the archive's
        QTest::addColumn<qint64>("received"); // -1: the whole archive
        QTest::addColumn<bool>("finishes");

        const QJsonObject none;
        QTest::newRow("the catalogue's size") << none << qint64(0) << qint64(-1) << true;
        // The offset of -1 becomes a catalogue size of 0, which stands for no known size. The 100
        // extra bytes show that the check is really off then, as the same body fails in the next
        // row.
        QTest::newRow("no size in the catalogue")
            << QJsonObject { { QStringLiteral("extraBytes"), 100 } } << qint64(-1) << qint64(-1)
            << true;
        QTest::newRow("body longer than the catalogue's size")
            << QJsonObject { { QStringLiteral("extraBytes"), 100 } } << qint64(0) << qint64(-1)
            << false;
        QTest::newRow("body shorter than the catalogue's size")
            << QJsonObject { { QStringLiteral("truncate"), 200000 } } << qint64(0) << qint64(200000)
            << false;
        // The body itself is intact here; only the expectation is one byte too high. The sizes
        // must match exactly, without tolerance.
        QTest::newRow("catalogue's size off by one byte")
            << none << qint64(1) << qint64(-1) << false;
    }

    void archiveOfAnotherSizeFails()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(qint64, sizeOff);
        QFETCH(qint64, received);
        QFETCH(bool, finishes);
        if (!serviceUp_)
            QSKIP("the developer-service stand-in is not there");
        if (!fault.isEmpty())
            service_.fault(fault);
        // For an archive of 5000000 bytes, an offset of 1 gives 5000001, 0 gives 5000000 and -1
        // gives 0.
        const qint64 catalogue = sizeOff < 0 ? 0 : whole_.size() + sizeOff;
        const auto task = downloadTask();
        task->setExpectedSize(catalogue);
        task->start();
        QVERIFY(waitFinal(task.get()));
        if (finishes) {
            QCOMPARE(task->state(), Task::Finished);
            QVERIFY(QFileInfo::exists(archive()));
            return;
        }
        const qint64 got = received < 0
            ? whole_.size() + fault.value(QLatin1String("extraBytes")).toInt()
            : received;
        QCOMPARE(task->state(), Task::Failed);
        QCOMPARE(task->errorText(), archiveSizeErrorText(got, catalogue));
        // Neither file may stay: a part kept here would be the start of a later resume, and a kept
        // archive could be taken for a good one.
        QVERIFY2(!QFileInfo::exists(part()), "the part of an archive of another size stayed");
        QVERIFY2(!QFileInfo::exists(archive()), "an archive of another size was kept");
    }

    void pausesAndResumesFromThePartFile()
    {
        if (!serviceUp_)
            QSKIP("the developer-service stand-in is not there");
        // A first run that breaks off leaves a part file.
        service_.fault(QJsonObject { { QStringLiteral("closeAfter"), 1000000 } });
        const auto task = downloadTask();
        task->start();
        // Interrupted is not an end, so waitFinal would sit out its timeout here.
        QVERIFY(QTest::qWaitFor([&] { return task->state() != Task::Running; }, 60000));
        QCOMPARE(task->state(), Task::Interrupted);
        const qint64 first = QFileInfo(part()).size();
        QVERIFY(first > 0);
        // Both steps are needed before resuming: reset takes the fault away, and adding the host
        // again makes it available after the failure.
        service_.reset();
        hosts_->addHost(service_.url(), 0);

        // Paused while it runs: the download has stopped writing when pause returns.
        task->resume();
        QCOMPARE(task->state(), Task::Running);
        task->pause();
        QCOMPARE(task->state(), Task::Paused);
        const qint64 kept = QFileInfo(part()).size();
        // Resuming goes on from the part file, so it may have grown but must not be shorter than
        // after the first run.
        QVERIFY(kept >= first);
        QCOMPARE(task->currentBytes(), kept);

        task->resume();
        QVERIFY(waitFinal(task.get()));
        QCOMPARE(task->state(), Task::Finished);
        QVERIFY2(readFile(archive()) == whole_, "resumed archive differs");
        // The last request must start at the size kept by the pause. If the download went on
        // writing after pause returned, kept would be too small and the resumed archive would hold
        // some bytes twice.
        QCOMPARE(rangesSent().last(), QStringLiteral("bytes=%1-").arg(kept));
    }

    void interruptedByTheNetworkAndResumed()
    {
        if (!serviceUp_)
            QSKIP("the developer-service stand-in is not there");
        service_.fault(QJsonObject { { QStringLiteral("closeAfter"), 1000000 } });
        const auto task = downloadTask();
        task->start();
        QVERIFY(QTest::qWaitFor([&] { return task->state() != Task::Running; }, 60000));
        QCOMPARE(task->state(), Task::Interrupted);
        // The byte count must match the file on disk, since it is where the next request starts.
        QCOMPARE(task->currentBytes(), QFileInfo(part()).size());

        service_.reset();
        hosts_->addHost(service_.url(), 0); // lifts the ban that the failure put on the host
        task->resume();
        QVERIFY(waitFinal(task.get()));
        QCOMPARE(task->state(), Task::Finished);
        QVERIFY(readFile(archive()) == whole_);
    }

    void cancelRemovesThePartFile()
    {
        if (!serviceUp_)
            QSKIP("the developer-service stand-in is not there");
        const auto task = downloadTask();
        QSignalSpy finished(task.get(), &Task::finished);
        // Cancels from inside the task's own progress signal, once bytes have arrived, so the task
        // has to cope with ending while it is still emitting. After that the state is no longer
        // Running, and the condition keeps later signals from cancelling again.
        connect(task.get(), &Task::progressChanged, this, [&] {
            if (task->state() == Task::Running && task->current() > 0)
                task->cancel();
        });
        task->start();
        QVERIFY(QTest::qWaitFor([&] { return task->state() != Task::Running; }, 60000));
        QCOMPARE(task->state(), Task::Cancelled);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!QFileInfo::exists(part()));
        QVERIFY(!QFileInfo::exists(archive()));

        // A second cancel only trips the soft assert; finished stays at one, so listeners do not
        // handle the same end twice.
        QTest::ignoreMessage(
            QtDebugMsg,
            QRegularExpression(QStringLiteral(
                "^SOFT ASSERT: \"StdLib::contains\\(VALID_STATES, state\\(\\)\\)\"")));
        task->cancel();
        QCOMPARE(finished.count(), 1);
    }

    void serverIgnoringTheRangeRestartsTheProgress()
    {
        if (!serviceUp_)
            QSKIP("the developer-service stand-in is not there");
        // A part file from an earlier run, and a server that sends everything again.
        const qint64 offset = 500000;
        QVERIFY(writeFile(part(), whole_.left(int(offset))));
        service_.fault(QJsonObject { { QStringLiteral("ignoreRange"), true } });
        // The task believes it has 500000 bytes and asks for the rest, but gets the archive from
        // its first byte. It has to drop the old part and count from zero; appending would give a
        // file 500000 bytes too long.
        const auto task = downloadTask(offset, whole_.size());
        QVector<qint64> progress;
        connect(task.get(), &Task::progressChanged, this,
                [&] { progress.append(task->current()); });
        task->start();
        QVERIFY(waitFinal(task.get()));

        QCOMPARE(task->state(), Task::Finished);
        QVERIFY2(readFile(archive()) == whole_, "the whole body was appended to the part file");
        // A value below the old offset can only come from a count that began again.
        QVERIFY2(
            std::any_of(progress.begin(), progress.end(), [&](qint64 v) { return v < offset; }),
            "progress did not start again");
        QCOMPARE(task->current(), qint64(whole_.size()));
        QCOMPARE(task->total(), qint64(whole_.size()));
    }

    // A part file the service cannot continue (here: longer than the archive) is answered 416;
    // the download starts again from the first byte, once.
    void refusedResumeStartsAgainFromTheFirstByte_data()
    {
        QTest::addColumn<bool>("longerPart");
        QTest::newRow("part longer than the archive") << true;
        QTest::newRow("service refusing every range") << false;
    }

    void refusedResumeStartsAgainFromTheFirstByte()
    {
        QFETCH(bool, longerPart);
        if (!serviceUp_)
            QSKIP("the developer-service stand-in is not there");
        // The first case asks for a range that starts 4096 bytes past the end of the archive. In
        // the second the part is a correct beginning, and only the fault makes the service refuse
        // it.
        const QByteArray stale = longerPart ? whole_ + QByteArray(4096, 'x') : whole_.left(100000);
        QVERIFY(writeFile(part(), stale));
        if (!longerPart)
            service_.fault(QJsonObject { { QStringLiteral("refuseRange"), true } });
        const auto task = downloadTask(stale.size(), whole_.size());
        task->start();
        QVERIFY(waitFinal(task.get()));
        QCOMPARE(task->state(), Task::Finished);
        QVERIFY2(readFile(archive()) == whole_, "the archive differs from the served one");
        // One Range header for the whole download shows that the second request was sent without
        // one. The host must stay in the list because a 416 speaks about the range, not about the
        // host's health.
        QCOMPARE(rangesSent(), QStringList { QStringLiteral("bytes=%1-").arg(stale.size()) });
        QVERIFY2(hosts_->hosts().contains(service_.url()), "a 416 banned the host");
    }

    void secondRefusalFailsWithItsReason()
    {
        if (!serviceUp_)
            QSKIP("the developer-service stand-in is not there");
        QVERIFY(writeFile(part(), whole_.left(100000)));
        // This fault answers 416 to the request without a range as well, so starting again does
        // not help.
        service_.fault(QJsonObject { { QStringLiteral("status"), 416 } });
        const auto task = downloadTask(100000, whole_.size());
        task->start();
        QVERIFY(waitFinal(task.get()));
        QCOMPARE(task->state(), Task::Failed);
        QCOMPARE(task->errorText(),
                 downloadErrorText(Rest::Error(Rest::Error::HttpError, QString(), 416)));
        // One request with the range and one without it: the restart happens once, and a second
        // refusal ends the task instead of looping.
        QCOMPARE(service_.log().size(), 2);
        QVERIFY2(!QFileInfo::exists(part()), "the part file of a failed download stayed");
    }

    void lostConnectionInterruptsWithItsReason()
    {
        if (!serviceUp_)
            QSKIP("the developer-service stand-in is not there");
        service_.fault(QJsonObject { { QStringLiteral("closeAfter"), 1000000 } });
        const auto task = downloadTask();
        task->start();
        QVERIFY(QTest::qWaitFor([&] { return task->state() != Task::Running; }, 60000));
        QCOMPARE(task->state(), Task::Interrupted);
        QCOMPARE(task->errorText(),
                 downloadErrorText(Rest::Error(Rest::Error::NetworkError, QString())));
        QVERIFY(QFileInfo(part()).size() > 0);

        // The only host is banned now: the retry sends nothing and says why.
        const int sent = service_.log().size();
        QTest::ignoreMessage(QtWarningMsg, "No host to download from: /downloadSdk");
        task->resume();
        QVERIFY(QTest::qWaitFor([&] { return task->state() != Task::Running; }, 20000));
        QCOMPARE(task->state(), Task::Interrupted);
        QCOMPARE(task->errorText(),
                 downloadErrorText(Rest::Error(Rest::Error::ApiConnection, QString())));
        QCOMPARE(service_.log().size(), sent);

        // Once the ban is over, the retry goes on from the part file.
        service_.reset();
        hosts_->addHost(service_.url(), 0);
        task->resume();
        // Resuming clears the old reason at once, before the new attempt has any result.
        QVERIFY(task->errorText().isEmpty());
        QVERIFY(waitFinal(task.get()));
        QCOMPARE(task->state(), Task::Finished);
        QVERIFY2(readFile(archive()) == whole_, "the resumed archive differs");
    }

    void suspendsTheDownloadOnAFullDisk()
    {
        if (!serviceUp_)
            QSKIP("the developer-service stand-in is not there");
        // The disk is a tmpfs of 1 MiB, which the archive cannot fit in. Mounting usually needs
        // special rights, so a refusal skips the test.
        const QString mountPoint = dir_->filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(mountPoint));
        if (QProcess::execute(QStringLiteral("mount"),
                              { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                QStringLiteral("size=1m"), QStringLiteral("tmpfs"), mountPoint })
            != 0)
            QSKIP("a small tmpfs cannot be mounted here");
        // Declared before the task so that it runs after the task's destructor; a file still open
        // on the mount would make umount fail.
        auto unmount
            = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), { mountPoint }); });

        const QString zip = mountPoint + QStringLiteral("/.tmp/brenna.zip");
        KindDownloadTask task(SdkKind::download, sdkId, QStringLiteral("Brenna"), zip, rest_.get(),
                              fs_.get(), -1, -1);
        task.start();
        QVERIFY(QTest::qWaitFor([&] { return task.state() != Task::Running; }, 60000));
        // A full disk suspends the download instead of failing it, and the part file stays, so it
        // can go on once there is room.
        QCOMPARE(task.state(), Task::Suspended);
        QVERIFY(task.noSpace());
        const qint64 kept = QFileInfo(zip + QStringLiteral(".part")).size();
        QVERIFY(kept > 0);
        QCOMPARE(task.currentBytes(), kept);

        hosts_->addHost(service_.url(), 0);
        // The space flag is cleared as soon as resume is called. Cancelling directly afterwards
        // must still remove the part file, and the checks below do not wait for it.
        task.resume();
        QVERIFY(!task.noSpace());
        QCOMPARE(task.state(), Task::Running);
        task.cancel();
        QCOMPARE(task.state(), Task::Cancelled);
        QVERIFY(!QFileInfo::exists(zip + QStringLiteral(".part")));
    }

    // ---- extraction ----------------------------------------------------------------------

    void extractsAndMovesIntoPlace()
    {
        const QString zip = makeArchive(3, 1000);
        QVERIFY(!zip.isEmpty());
        const QString destination = dir_->filePath(QStringLiteral("root/addons/pkg"));
        // Taken before the start, because a successful extraction deletes the archive. Progress is
        // measured in bytes of the packed file, so this is also the expected total.
        const qint64 size = QFileInfo(zip).size();
        UnzipTask task("id", QStringLiteral("name"), zip, destination, 0);
        task.start();
        QCOMPARE(task.state(), Task::Running);
        QVERIFY(waitFinal(&task));

        QCOMPARE(task.state(), Task::Finished);
        QVERIFY(QFileInfo::exists(destination + QStringLiteral("/manifest")));
        QCOMPARE(readFile(destination + QStringLiteral("/f2.bin")), randomBytes(1000, 3));
        QVERIFY(!QFileInfo::exists(zip));
        QVERIFY(!QFileInfo::exists(task.extractionFolder()));
        QCOMPARE(task.total(), size);
        QVERIFY(task.current() > 0 && task.current() <= task.total());
    }

    // The job reads the archive in blocks; the task passes on a few of them a second, the last
    // one before its end.
    void extractionProgressIsThrottled()
    {
        // Random bytes do not compress: some 130 blocks of 64 KiB to report.
        const QString zip = makeArchive(8, 1024 * 1024);
        QVERIFY(!zip.isEmpty());
        const QString destination = dir_->filePath(QStringLiteral("root/addons/pkg"));
        UnzipTask task("id", QStringLiteral("name"), zip, destination, 0);
        QVector<qint64> announced;
        qint64 atEnd = -1;
        connect(&task, &Task::progressChanged, this, [&] { announced.append(task.current()); });
        connect(&task, &Task::stateChanged, this, [&] {
            if (task.state() == Task::Finished)
                atEnd = announced.isEmpty() ? -1 : announced.last();
        });
        QElapsedTimer elapsed;
        elapsed.start();
        task.start();
        QVERIFY(waitFinal(&task));
        const qint64 ms = elapsed.elapsed();

        QCOMPARE(task.state(), Task::Finished);
        QVERIFY(!announced.isEmpty());
        QVERIFY2(std::is_sorted(announced.begin(), announced.end()), "progress went back");
        QVERIFY2(atEnd == task.current() && atEnd > 0,
                 "the last progress came after the end, or not at all");
        // One at the start, one per interval after it, the last one held back.
        const qint64 allowed = 2 + ms / ProgressThrottle::DefaultInterval.count();
        QVERIFY2(
            announced.size() <= allowed,
            qPrintable(QStringLiteral("%1 announcements in %2 ms").arg(announced.size()).arg(ms)));
    }

    // The archive unpacks well and only the final move fails. The task must then clean up its own
    // files, the archive and the extraction folder, and leave the existing destination as it was
    // instead of merging into it.
    void failsWhenTheDestinationExists()
    {
        const QString zip = makeArchive(2, 100);
        const QString destination = dir_->filePath(QStringLiteral("root/addons/pkg"));
        QVERIFY(writeFile(destination + QStringLiteral("/old.txt"), "old"));
        UnzipTask task("id", QStringLiteral("name"), zip, destination, 0);
        QTest::ignoreMessage(
            QtCriticalMsg,
            qPrintable(QStringLiteral("Failed to move extracted package from %1 to %2")
                           .arg(task.extractionFolder(), destination)));
        task.start();
        QVERIFY(waitFinal(&task));
        QCOMPARE(task.state(), Task::Failed);
        QVERIFY(!QFileInfo::exists(zip));
        QVERIFY(!QFileInfo::exists(task.extractionFolder()));
        QCOMPARE(readFile(destination + QStringLiteral("/old.txt")), QByteArray("old"));
    }

    void failsOnABrokenArchive()
    {
        const QString zip = dir_->filePath(QStringLiteral("root/.tmp/pkg.zip"));
        QVERIFY(writeFile(zip, "not an archive"));
        UnzipTask task("id", QStringLiteral("name"), zip,
                       dir_->filePath(QStringLiteral("root/addons/pkg")), 0);
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(QStringLiteral("^Archive opening failed")));
        task.start();
        QVERIFY(waitFinal(&task));
        QCOMPARE(task.state(), Task::Failed);
        // A broken archive is removed as well, since unpacking it again could not succeed.
        QVERIFY(!QFileInfo::exists(zip));
    }

    void cancelWaitsForTheJob()
    {
        const QString zip = makeArchive(40, 200000);
        const QString destination = dir_->filePath(QStringLiteral("root/addons/pkg"));
        UnzipTask task("id", QStringLiteral("name"), zip, destination, 0);
        task.start();
        // Called with no event loop run since start, so cancel itself has to wait for the worker.
        // Some 8 MB in 40 files give the job enough to do that it is not expected to be over by
        // then.
        task.cancel();
        // The wait ran the job's end: the task is over when cancel returns.
        QCOMPARE(task.state(), Task::Cancelled);
        QVERIFY(!QFileInfo::exists(zip));
        QVERIFY(!QFileInfo::exists(task.extractionFolder()));
        QVERIFY(!QFileInfo::exists(destination));
    }

    void pausesAndResumesAfterTheFinishedEntries()
    {
        const QString zip = makeArchive(40, 200000);
        const QString destination = dir_->filePath(QStringLiteral("root/addons/pkg"));
        UnzipTask task("id", QStringLiteral("name"), zip, destination, 0);
        task.start();
        task.pause();
        QCOMPARE(task.state(), Task::Paused);
        const qint64 done = task.extractedEntries();
        // At least one entry is done and at least one is left. 42 would mean that everything was
        // unpacked before the pause took hold, and the resume below would then test nothing.
        QVERIFY(done >= 1 && done < 42);
        QVERIFY(QFileInfo::exists(zip));
        QVERIFY(QFileInfo::exists(task.extractionFolder()));

        task.resume();
        QVERIFY(waitFinal(&task));
        QCOMPARE(task.state(), Task::Finished);
        // f39.bin lies near the end of the archive and f0.bin near its start, so the two check
        // what is written after the resume and what was kept from before the pause. Resuming skips
        // the finished entries by their count.
        QCOMPARE(readFile(destination + QStringLiteral("/f39.bin")), randomBytes(200000, 40));
        QCOMPARE(readFile(destination + QStringLiteral("/f0.bin")), randomBytes(200000, 1));
    }

    // Pausing an extraction as the program quits (the queue is saved then): the wait for the
    // job's end must not spin in event loops that return at once.
    void pauseWhileTheApplicationQuits()
    {
        const QString zip = makeArchive(40, 200000);
        const QString destination = dir_->filePath(QStringLiteral("root/addons/pkg"));
        UnzipTask task("id", QStringLiteral("name"), zip, destination, 0);
        task.start();
        // After exit, Qt makes a newly started QEventLoop return at once, until
        // QCoreApplication::exec runs again. A pause that waited by starting such loops over and
        // over would spin without getting the job's result.
        QCoreApplication::exit(0);
        task.pause();
        // The next run of the application's loop starts afresh.
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        // exec clears the quit mark, and the timer ends it in its first round. The resume is then
        // tested with the application in its ordinary state.
        QCoreApplication::exec();
        QCOMPARE(task.state(), Task::Paused);
        QVERIFY(task.extractedEntries() < 42);

        task.resume();
        QVERIFY(waitFinal(&task));
        QCOMPARE(task.state(), Task::Finished);
        QCOMPARE(readFile(destination + QStringLiteral("/f39.bin")), randomBytes(200000, 40));
    }

    void suspendsOnAFullDisk()
    {
        const QString mountPoint = dir_->filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(mountPoint));
        if (QProcess::execute(QStringLiteral("mount"),
                              { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                QStringLiteral("size=1m"), QStringLiteral("tmpfs"), mountPoint })
            != 0)
            QSKIP("a small tmpfs cannot be mounted here");
        auto unmount
            = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), { mountPoint }); });

        // The archive lies outside the small disk; only the destination and the extraction folder
        // derived from it are on it. So the space runs out for the unpacked files alone.
        const QString zip = makeArchive(8, 300000);
        UnzipTask task("id", QStringLiteral("name"), zip,
                       mountPoint + QStringLiteral("/addons/pkg"), 0);
        task.start();
        QVERIFY(QTest::qWaitFor([&] { return task.state() != Task::Running; }, 60000));
        QCOMPARE(task.state(), Task::Suspended);
        QVERIFY(task.noSpace());
        // The folder and three files of 300000 bytes fit, 900000 bytes in all. A fourth file would
        // need 1200000, more than the 1048576 of the disk, so 4 entries are complete and the
        // broken one is not counted.
        QCOMPARE(task.extractedEntries(), qint64(4));
        QVERIFY(QFileInfo::exists(zip));
        QVERIFY(QFileInfo::exists(task.extractionFolder()));

        // The disk is still full, so the retry stops at the same entry. The count must stay 4:
        // finished entries are neither unpacked nor counted again.
        task.resume();
        QVERIFY(!task.noSpace());
        QVERIFY(QTest::qWaitFor([&] { return task.state() != Task::Running; }, 60000));
        QCOMPARE(task.state(), Task::Suspended);
        QCOMPARE(task.extractedEntries(), qint64(4));
    }

    // ---- removal -------------------------------------------------------------------------

    void removesTheFolder()
    {
        // The files lie in a subfolder, so the removal has to go down into the tree. The total is
        // above zero at the end, which keeps the comparison of current and total from passing on
        // two values that were never set.
        const QString folder = dir_->filePath(QStringLiteral("root/addons/pkg"));
        for (int i = 0; i < 5; ++i)
            QVERIFY(writeFile(folder + QStringLiteral("/sub/f%1").arg(i), "x"));
        UninstallTask task("id", QStringLiteral("name"), folder, fs_.get());
        task.start();
        QCOMPARE(task.state(), Task::Running);
        QVERIFY(waitFinal(&task));
        QCOMPARE(task.state(), Task::Finished);
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(task.current(), task.total());
        QVERIFY(task.total() > 0);
    }
};

// Gives the tests a QCoreApplication, which the event loops and timers need, but no display. The
// moc file is included below because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(tst_Tasks)
#include "tst_tasks.moc"
