// Installs one large SDK archive from the developer-service stand-in through the program's window
// (signed in, SDK page shown, the queue popup of the download open), and downloads the same
// archive through Rest::RestService alone in the same run, before and after. Prints the download
// phase (from INSTALL until the download task leaves the queue) against the bare download, the
// extraction time, the change announcements of the SDK card model and of the task models during
// the download, and the frame intervals of the window meanwhile.
//
//   bench_sdkinstall [--size <bytes>] [--passive-frames]
//
// Run under a display (run.sh uses xvfb-run). The window is asked for a frame every 16 ms while
// the download runs, so that an interval between two presented frames longer than that means
// the event loop was held up; --passive-frames leaves the frames to the program alone.

#include "launcher.h"
#include "network/networkservice.h"
#include "rest/private/hostprovider.h"
#include "rest/restservice.h"
#include "testsupport/devservice.h"
#include "testsupport/program.h"
#include "testsupport/windowdriver.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using TestSupport::ItemVisibility;

const QByteArray sdkId = "sdk_brenna_bin_linux-2.20.0";
const QString edition = QStringLiteral("Corvane 2 Brenna");
const QString version = QStringLiteral("2.20.0");
// Upper limit for the waits on the download and on the install; as an int it holds 3,600,000, well
// inside the range the waits take.
constexpr int hourMs = 3600 * 1000;
// Frames longer than this are listed one by one, with the time they ended.
constexpr qint64 longFrameNs = 50 * 1000000LL;

// Buffered, so text shows up only after a flush: steps that are followed by a long wait flush by
// themselves.
QTextStream out(stdout);
TestSupport::DevService* service = nullptr;
QString homeDir;
bool passiveFrames = false;
qint64 archiveSize = 0;
// Starts as failure and becomes 0 only on the last line of runBenchmark, so any early return there
// ends the process with 1.
int exitCode = 1;

// Returns void so that a step of runBenchmark can report and leave in one statement, "return
// fail(...)". It leaves exitCode as it is.
void fail(const QString& what)
{
    out << "FAILED: " << what << "\n";
    out.flush();
}

// What a model announced: one count per signal.
struct Announcements
{
    QString name;
    int dataChanged = 0;
    int rowsInserted = 0;
    int rowsRemoved = 0;
    int rowsMoved = 0;
    int layoutChanged = 0;
    int modelReset = 0;

    // The connections hold this object's address, so it must stay where it is while context lives.
    // A copy is a frozen snapshot: later signals still count in the original. A null model
    // connects nothing and leaves the counts at 0.
    void watch(QAbstractItemModel* model, QObject* context)
    {
        if (!model)
            return;
        // Counts signals, not rows: one dataChanged over ten rows adds 1, ten signals of one row
        // each add 10.
        QObject::connect(model, &QAbstractItemModel::dataChanged, context,
                         [this] { ++dataChanged; });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, context,
                         [this] { ++rowsInserted; });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, context,
                         [this] { ++rowsRemoved; });
        QObject::connect(model, &QAbstractItemModel::rowsMoved, context, [this] { ++rowsMoved; });
        QObject::connect(model, &QAbstractItemModel::layoutChanged, context,
                         [this] { ++layoutChanged; });
        QObject::connect(model, &QAbstractItemModel::modelReset, context, [this] { ++modelReset; });
    }
    void print() const
    {
        out << "  " << name.leftJustified(28) << " dataChanged " << dataChanged << ", rowsInserted "
            << rowsInserted << ", rowsRemoved " << rowsRemoved << ", rowsMoved " << rowsMoved
            << ", layoutChanged " << layoutChanged << ", modelReset " << modelReset << "\n";
    }
};

// Intervals between presented frames while recording, each with the time it ended (from start).
struct Frames
{
    QElapsedTimer clock;
    // Time of the previous frame in ns on clock; -1 means there is none to measure from.
    qint64 last = -1;
    bool recording = false;
    std::vector<std::pair<qint64, qint64>> intervals;

    // Adds the time since the previous frame. After start(), frames at 16 ms and 40 ms give the
    // pairs (16, 16) and (40, 24), held in ns.
    void frameSwapped()
    {
        if (!recording)
            return;
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0)
            intervals.emplace_back(now, now - last);
        last = now;
    }
    void start()
    {
        clock.start();
        // The first interval runs from the start: whatever holds the loop right after it counts.
        last = 0;
        intervals.clear();
        recording = true;
    }
    // Goes on recording into the next phase, whose times count from the same start.
    void takeOver(const Frames& before)
    {
        // Copying a QElapsedTimer keeps its starting point, so end times in both phases can be
        // compared directly.
        clock = before.clock;
        // The gap across the change of phase goes to the new phase instead of being lost: with the
        // last frame at 9,990 ms and the next at 10,040 ms, the new phase opens with an interval
        // of 50 ms.
        last = before.last;
        intervals.clear();
        recording = true;
    }
    // Works on a sorted copy for the statistics, because the list of long frames below needs the
    // intervals in the order they happened.
    void print(const char* phase) const
    {
        std::vector<qint64> sorted;
        for (const auto& interval : intervals)
            sorted.push_back(interval.second);
        std::sort(sorted.begin(), sorted.end());
        auto ms = [](qint64 ns) { return QString::number(ns / 1e6, 'f', 1); };
        const qint64 longest = sorted.empty() ? 0 : sorted.back();
        // The index stays below the size for any non-empty list: 200 intervals give index 198, the
        // second longest, while 50 give index 49, which is the longest itself.
        const qint64 p99 = sorted.empty() ? 0 : sorted[sorted.size() * 99 / 100];
        // For an even count this is the upper of the two middle values: 4 intervals give index 2.
        const qint64 median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
        QStringList over;
        for (const auto& interval : intervals) {
            // Strictly longer: an interval of exactly 50 ms is not listed.
            if (interval.second > longFrameNs)
                over << QStringLiteral("%1 ms ending at %2 ms")
                            .arg(ms(interval.second), ms(interval.first));
        }
        out << "frames " << phase << ": " << intervals.size() << " intervals (median " << ms(median)
            << " ms, 99th percentile " << ms(p99) << " ms, longest " << ms(longest) << " ms); over "
            << longFrameNs / 1000000 << " ms: " << over.size()
            << (over.isEmpty()
                    ? QString()
                    : QStringLiteral(" (") + over.join(QStringLiteral(", ")) + QLatin1Char(')'))
            << "\n";
    }
};

// A Rest::RestService of its own, signed in: the bare download, no queue and no views.
struct BareDownload
{
    // The order of these members matters: the two services take the manager's address, and rest
    // takes the addresses of the three members before it. They are built from top to bottom and
    // destroyed in reverse, so each outlives what points to it.
    QNetworkAccessManager manager;
    Net::NetworkService network { &manager };
    Net::DownloadService downloads { &manager };
    Rest::Private::HostProvider hosts { 30000 };
    Rest::RestService rest { &network, &downloads, &hosts };
    qint64 bytes = 0;

    // Must succeed before download() is called. The host and mirror are set before the login, and
    // the id the login returns is then handed to rest for the requests that follow.
    bool signIn()
    {
        hosts.addHost(service->url(), 0);
        rest.setMirrorId("local");
        const auto login
            = Base::wait(rest.login(QStringLiteral("demo"), QStringLiteral("demo-password")));
        if (!login)
            return false;
        rest.setAuthId(login->authId.toUtf8());
        return true;
    }

    // Wall time in ms of one download to path, or -1.
    qint64 download(const QString& path)
    {
        // Started before the request is made, so its preparation counts as part of the download.
        QElapsedTimer timer;
        timer.start();
        auto resource = rest.downloadSdk(sdkId, path, 0);
        bool ok = false;
        QEventLoop loop;
        // Connected after downloadSdk has returned, so this relies on the resource reporting its
        // end from the event loop and not from within that call.
        QObject::connect(resource.get(), &Rest::Resource::finishedOk, &loop, [&] {
            ok = true;
            loop.quit();
        });
        QObject::connect(resource.get(), &Rest::Resource::finishedIOError, &loop,
                         &QEventLoop::quit);
        QObject::connect(resource.get(), &Rest::Resource::finishedNetworkError, &loop,
                         &QEventLoop::quit);
        // Has no time limit of its own: one of the three signals above has to end it, and only
        // finishedOk sets ok.
        loop.exec();
        // Read before the clean-up, so that releasing the resource and deleting the file are not
        // timed.
        const qint64 ms = timer.elapsed();
        resource.reset();
        // Overwritten by each call, so bytes describes the latest download only. It has to be read
        // before the file is removed.
        bytes = QFileInfo(path).size();
        QFile::remove(path);
        // A download that reports success but leaves an empty or absent file also counts as
        // failed.
        return ok && bytes > 0 ? ms : -1;
    }
};

// In MiB per second: 1,073,741,824 bytes in 2,000 ms are 1,024 MiB in 2 s, "512.0". A time of 0,
// or the -1 of a failed download, gives "-" instead of a division.
QString rate(qint64 bytes, qint64 ms)
{
    return ms > 0 ? QString::number(double(bytes) / 1048576.0 / (ms / 1000.0), 'f', 1)
                  : QStringLiteral("-");
}

// Picks an entry of a combo box as a user would, and returns true once the box displays it. A
// missing box, an absent entry and a display that does not follow within 5 s all give false.
bool chooseIn(QQuickItem* popup, const QString& name, const QString& text)
{
    QQuickItem* box = TestSupport::findNamedItem(popup, name, ItemVisibility::VisibleOnly);
    // Stays -1 when the box is not found, and find itself gives -1 for an unknown text, so one
    // test covers both.
    int index = -1;
    if (box)
        QMetaObject::invokeMethod(box, "find", Q_RETURN_ARG(int, index), Q_ARG(QString, text),
                                  Q_ARG(Qt::MatchFlags, Qt::MatchFixedString));
    if (index < 0)
        return false;
    // Setting the index from code does not emit activated, which Qt Quick Controls keeps for a
    // choice by the user. Handlers of that signal would not run without the explicit call below.
    box->setProperty("currentIndex", index);
    QMetaObject::invokeMethod(box, "activated", Q_ARG(int, index));
    return TestSupport::waitUntil(
        [box, text] { return box->property("displayText").toString().contains(text); }, 5000);
}

// Runs as one long function inside the program's event loop; the waits spin that loop, so the
// window keeps working meanwhile. The order is sign-in, bare downloads, idle window, install, and
// one more bare download, so that the bare runs never overlap the install.
void runBenchmark()
{
    // Before the sign-in: the catalogue the program reads then gives the large archive's size,
    // which the download is checked against.
    service->setArchiveSize(QString::fromLatin1(sdkId), archiveSize);
    QQuickWindow* window = nullptr;
    if (!TestSupport::signInThroughWindow(QStringLiteral("demo"), QStringLiteral("demo-password"))
        || !(window = TestSupport::shownQuickWindow()))
        return fail(QStringLiteral("sign-in"));
    TestSupport::closeWelcomePopup(30000);
    // The popup may not come at all: after 5 s without it the run simply goes on.
    if (TestSupport::waitForView(QStringLiteral("NewSdkPopup"),
                                 { QStringLiteral("NewSdkPopup.CloseButton") }, 5000))
        TestSupport::clickItem(TestSupport::viewItem(QStringLiteral("NewSdkPopup"),
                                                     QStringLiteral("NewSdkPopup.CloseButton")));
    TestSupport::waitForViewGone(QStringLiteral("NewSdkPopup"));

    // The bare download: once to have the stand-in build its archive, then timed.
    BareDownload bare;
    if (!bare.signIn())
        return fail(QStringLiteral("bare sign-in"));
    // Lies under homeDir like the SDK folder chosen further down, so both kinds of download write
    // below the same directory. It is removed with its contents when this function ends, after the
    // last bare download has used it.
    QTemporaryDir scratch(QDir(homeDir).filePath(QStringLiteral("bare-XXXXXX")));
    const QString barePath = scratch.filePath(QStringLiteral("sdk.zip.part"));
    QElapsedTimer warmTimer;
    warmTimer.start();
    // Only the result of this run is checked here; its time is printed but kept out of the median,
    // since it includes building the archive.
    if (bare.download(barePath) < 0)
        return fail(QStringLiteral("warm-up download"));
    out << "warm-up (archive built):     " << warmTimer.elapsed() << " ms\n";
    out.flush();
    // Three timed runs before (their median is the reference), one after the window's install.
    std::vector<qint64> bareRuns;
    for (int i = 0; i < 3; ++i)
        bareRuns.push_back(bare.download(barePath));
    // Sorted as a copy, because the report prints the runs in the order they were made. Runs of
    // 1,100, 900 and 1,000 ms give the median 1,000 at index 1.
    std::vector<qint64> sortedRuns = bareRuns;
    std::sort(sortedRuns.begin(), sortedRuns.end());
    const qint64 bareMedian = sortedRuns[1];

    // The window: SDK page, add-SDK popup, INSTALL.
    if (!TestSupport::clickItem(
            TestSupport::viewItem(QStringLiteral("NavigationMenu"), QStringLiteral("Sdks")))
        || !TestSupport::waitForView(QStringLiteral("SdkView"),
                                     { QStringLiteral("SdkView.AddSdkButton") }))
        return fail(QStringLiteral("the SDK page"));
    TestSupport::clickItem(
        TestSupport::viewItem(QStringLiteral("SdkView"), QStringLiteral("SdkView.AddSdkButton")));
    if (!TestSupport::waitForView(QStringLiteral("AddSdkPopup"),
                                  { QStringLiteral("AddSdkPopup.InstallButton") }))
        return fail(QStringLiteral("the add-SDK popup"));
    QQuickItem* popup = TestSupport::namedView(QStringLiteral("AddSdkPopup"));
    // The version is tried only once the edition is on display, as chooseIn waits for that before
    // it returns.
    if (!chooseIn(popup, QStringLiteral("AddSdkPopup.EditionComboBox"), edition)
        || !chooseIn(popup, QStringLiteral("AddSdkPopup.VersionComboBox"), version))
        return fail(QStringLiteral("choosing the SDK"));
    const QString folder = QDir(homeDir).filePath(QStringLiteral("sdks"));
    QDir().mkpath(folder);
    // The toggle is clicked only when the field is not found. The field is then looked up again,
    // and a second miss ends the run.
    if (!TestSupport::viewItem(QStringLiteral("AddSdkPopup"),
                               QStringLiteral("AddSdkPopup.SdkFolderField")))
        TestSupport::clickItem(TestSupport::viewItem(QStringLiteral("AddSdkPopup"),
                                                     QStringLiteral("AddSdkPopup.SettingsToggle")));
    if (QQuickItem* field = TestSupport::viewItem(QStringLiteral("AddSdkPopup"),
                                                  QStringLiteral("AddSdkPopup.SdkFolderField")))
        field->setProperty("text", folder);
    else
        return fail(QStringLiteral("the SDK folder field"));

    QObject* presenter = TestSupport::sdkPresenter(window);
    QObject* queue = TestSupport::qmlSingleton(window, "com.corvane.quillane", 1, 0, "TaskQueue");
    auto* cards
        = presenter ? presenter->property("packageModel").value<QAbstractItemModel*>() : nullptr;
    auto* downloadTasks
        = queue ? queue->property("downloadTaskModel").value<QAbstractItemModel*>() : nullptr;
    auto* installTasks
        = queue ? queue->property("installTaskModel").value<QAbstractItemModel*>() : nullptr;
    // These three are required, while the page's sorted model fetched below is optional: watch()
    // accepts null and the report leaves its lines out.
    if (!cards || !downloadTasks || !installTasks)
        return fail(QStringLiteral("the models"));
    QQuickItem* grid = TestSupport::viewItem(QStringLiteral("SdkView"),
                                             QStringLiteral("SdkView.Grid"), ItemVisibility::Any);
    auto* sortedCards = grid ? grid->property("model").value<QAbstractItemModel*>() : nullptr;

    // Context of all the connections below: they are cut when it is destroyed, at the latest when
    // this function returns.
    QObject counting;
    Announcements cardAnnouncements { QStringLiteral("SDK card model") };
    Announcements sortedAnnouncements { QStringLiteral("SDK card sort proxy (page)") };
    Announcements downloadAnnouncements { QStringLiteral("download task model") };
    Announcements installAnnouncements { QStringLiteral("install task model") };
    cardAnnouncements.watch(cards, &counting);
    sortedAnnouncements.watch(sortedCards, &counting);
    downloadAnnouncements.watch(downloadTasks, &counting);
    installAnnouncements.watch(installTasks, &counting);

    // Connected handlers read this clock, but it is started only just before the click on INSTALL.
    // The four times are therefore ms from INSTALL, and -1 means the event has not happened yet.
    QElapsedTimer clock;
    qint64 enqueued = -1, dequeued = -1, installIn = -1, installOut = -1;
    QObject::connect(downloadTasks, &QAbstractItemModel::rowsInserted, &counting, [&] {
        if (enqueued < 0)
            enqueued = clock.elapsed();
    });
    // rowsRemoved comes after the rows are gone, so rowCount() no longer includes them. With two
    // tasks queued, the first removal leaves 1 and is passed over; the second leaves 0 and sets
    // the time.
    QObject::connect(downloadTasks, &QAbstractItemModel::rowsRemoved, &counting, [&] {
        if (dequeued < 0 && downloadTasks->rowCount() == 0)
            dequeued = clock.elapsed();
    });
    QObject::connect(installTasks, &QAbstractItemModel::rowsInserted, &counting, [&] {
        if (installIn < 0)
            installIn = clock.elapsed();
    });
    // Same rule as for the download: the time is taken when the list first becomes empty, not at
    // the first removal.
    QObject::connect(installTasks, &QAbstractItemModel::rowsRemoved, &counting, [&] {
        if (installOut < 0 && installTasks->rowCount() == 0)
            installOut = clock.elapsed();
    });

    Frames idleFrames;
    Frames frames;
    Frames extractionFrames;
    // One signal feeds all three recorders, and each ignores it unless its recording flag is set.
    // The flags are switched so that one recorder at a time takes frames. The basic render loop
    // set in main swaps on this thread, so they need no lock.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &counting,
        [&] {
            idleFrames.frameSwapped();
            frames.frameSwapped();
            extractionFrames.frameSwapped();
        },
        Qt::DirectConnection);
    QTimer driver;
    driver.setInterval(16);
    // A Qt Quick window draws only when something asks for it; without this request an unchanged
    // scene would give long intervals that say nothing about the event loop.
    QObject::connect(&driver, &QTimer::timeout, window, [window] { window->update(); });

    // The same window doing nothing first: what the machine itself allows.
    if (!passiveFrames)
        driver.start();
    idleFrames.start();
    QTest::qWait(3000);
    idleFrames.recording = false;
    // Started right next to clock, so that frame times and phase times count from practically the
    // same moment.
    frames.start();
    clock.start();
    // Gives the moment clock was started, not the present one, in whole ms. A value of 1,234,567
    // ms becomes 1,234,567,000,000 ns and is printed as 1234.567000 s.
    const qint64 installMonotonicNs = clock.msecsSinceReference() * 1000000LL;
    TestSupport::clickItem(TestSupport::viewItem(QStringLiteral("AddSdkPopup"),
                                                 QStringLiteral("AddSdkPopup.InstallButton")));
    // The queue popup of the download stays open while it runs.
    if (TestSupport::waitForNamedItems({ QStringLiteral("Downloading") },
                                       ItemVisibility::VisibleOnly, 60000))
        TestSupport::clickItem(
            TestSupport::namedItem(QStringLiteral("Downloading"), ItemVisibility::VisibleOnly));
    // Taken whether the wait succeeded or ran out, as is popupShown below; queuePopupShown tells
    // whether the popup really opened. Neither wait ends the run when it fails.
    const qint64 groupShown = clock.elapsed();
    const bool queuePopupShown = TestSupport::waitForView(QStringLiteral("QueuePopup"), {}, 10000);
    const qint64 popupShown = clock.elapsed();
    // The handler above sets dequeued while this wait or an earlier one spins the event loop. If
    // the download is already over, the condition holds at once.
    if (!TestSupport::waitUntil([&] { return dequeued >= 0; }, hourMs))
        return fail(QStringLiteral("the download did not leave the queue"));
    // No event is handled between this line and takeOver(), so no frame falls between the two
    // phases or is counted in both.
    frames.recording = false;
    extractionFrames.takeOver(frames);
    // Snapshots for the report: the originals go on counting through the extraction.
    const Announcements cardsAtDequeue = cardAnnouncements;
    const Announcements sortedAtDequeue = sortedAnnouncements;
    const Announcements downloadsAtDequeue = downloadAnnouncements;
    const Announcements installsAtDequeue = installAnnouncements;

    // Looks the card up afresh on every call instead of keeping a pointer, as delegates can be
    // created and destroyed while the wait runs.
    const auto installed = [&] {
        QQuickItem* page = TestSupport::namedView(QStringLiteral("SdkView"));
        for (QQuickItem* card : TestSupport::findNamedItems(page, QStringLiteral("SdkDelegate"),
                                                            ItemVisibility::VisibleOnly)) {
            if (card->property("sdkId").toString() == QString::fromLatin1(sdkId))
                return true;
        }
        return false;
    };
    // Both are needed: an empty install list alone does not show that the card is on the page, and
    // the card alone does not give installOut, which the report subtracts from.
    if (!TestSupport::waitUntil([&] { return installOut >= 0 && installed(); }, hourMs))
        return fail(QStringLiteral("the install did not end with the SDK's card"));
    const qint64 cardShown = clock.elapsed();
    extractionFrames.recording = false;
    // Stopped before the last bare download, so that it runs without forced frames, as the runs
    // before the install did.
    driver.stop();

    const qint64 bareAfter = bare.download(barePath);
    const qint64 bytes = bare.bytes;
    const qint64 downloadPhase = dequeued;
    out << "archive bytes:               " << bytes << "\n";
    out << "bare download (RestService): " << bareRuns[0] << ", " << bareRuns[1] << ", "
        << bareRuns[2] << " ms before (median " << bareMedian << " ms, " << rate(bytes, bareMedian)
        << " MiB/s); " << bareAfter
        << " ms after the install (disk still writing back the install)\n";
    out << "download phase (window):     " << downloadPhase
        << " ms from INSTALL until the task left"
        << " the queue (" << rate(bytes, downloadPhase) << " MiB/s); in the queue from " << enqueued
        << " ms\n";
    // A download phase of 1,200 ms against a median of 1,000 ms prints 1.20. A median that is not
    // positive prints 0.00 instead of dividing by it.
    out << "ratio download phase / bare: "
        << QString::number(bareMedian > 0 ? double(downloadPhase) / bareMedian : 0, 'f', 2) << "\n";
    out << "extraction:                  " << (installOut - installIn)
        << " ms in the install list (" << installIn << " .. " << installOut
        << " ms); installed card at " << cardShown << " ms\n";
    out << "queue popup open:            " << (queuePopupShown ? "yes" : "NO")
        << " (group shown at " << groupShown << " ms, popup at " << popupShown << " ms)\n";
    out << "announcements until the download left the queue:\n";
    cardsAtDequeue.print();
    if (sortedCards)
        sortedAtDequeue.print();
    downloadsAtDequeue.print();
    installsAtDequeue.print();
    // Totals since the models were first watched, not the difference to the block above: 5 signals
    // before the dequeue and 3 after it print as 8 here.
    out << "announcements until installed:\n";
    cardAnnouncements.print();
    if (sortedCards)
        sortedAnnouncements.print();
    installAnnouncements.print();
    out << "frame driver:                " << (passiveFrames ? "off" : "every 16 ms") << "\n";
    // The times below count from INSTALL; this is INSTALL on the monotonic clock, to find a frame
    // in a profile recorded with that clock (perf record -k CLOCK_MONOTONIC).
    out << "INSTALL at (monotonic):      " << QString::number(installMonotonicNs / 1e9, 'f', 6)
        << " s\n";
    idleFrames.print("while idle before INSTALL (3 s)");
    frames.print("during the download (from INSTALL)");
    extractionFrames.print("during the extraction");
    out.flush();
    exitCode = 0;
}

// Called while the application object is being constructed, when no event loop runs yet. The zero
// timer puts the benchmark off until the loop has started, which its waits and clicks need.
void startScript()
{
    if (service)
        QTimer::singleShot(0, qApp, [] {
            runBenchmark();
            QCoreApplication::exit(exitCode);
        });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startScript)

int main(int argc, char** argv)
{
    // 1 GiB, or 1,073,741,824 bytes, unless --size gives another number.
    qint64 size = qint64(1) << 30;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        // A --size with nothing after it is ignored. The increment below skips the value, so it is
        // not read as an option.
        if (arg == "--size" && i + 1 < argc)
            size = QByteArray(argv[++i]).toLongLong();
        else if (arg == "--passive-frames")
            passiveFrames = true;
    }
    // Every frame on the event loop's thread: a long interval is a held-up loop.
    qputenv("QSG_RENDER_LOOP", "basic");
    TestSupport::StandInProgram program;
    if (!program.setUp(QStringLiteral("Local stand-in")))
        return 2;
    // These globals must be filled before run(), since startScript checks service as soon as the
    // application object is built.
    service = &program.service();
    homeDir = program.homePath();
    archiveSize = size;
    const int result = program.run<Launcher>(argv[0]);
    return result;
}
