#include "app/statistics/StatisticsPresenter.h"
#include "config/configfile.h"
#include "fs/filesystem.h"
#include "jobs/queue.h"
#include "statistics/collectors/compoundcollector.h"
#include "statistics/collectors/projects/copydemoasprojectcollector.h"
#include "statistics/filestorage.h"
#include "statistics/jsonserializer.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/requestlog.h"
#include "testsupport/restclient.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

using App::StatisticsPresenter;
using TestSupport::LogCapture;

namespace {

// An upper limit for waits that normally end much sooner, so a large value costs time only when a
// test fails.
constexpr int waitMs = 20000;

// May be called from any thread, but needs the application object to exist.
bool onGuiThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The real storage, with a record of which thread touched it and whether anything touched it
// after the presenter was gone.
class RecordingStorage final : public Statistics::IStorage
{
public:
    // Does not own the storage, which has to outlive this wrapper.
    explicit RecordingStorage(Statistics::FileStorage* storage)
        : storage_(storage)
    {
    }
    // Passed on without a note, like archivedFiles(): asking for names is allowed on the GUI
    // thread, reading or writing contents is not.
    QString currentFileName() const override { return storage_->currentFileName(); }
    QByteArray readCurrent() const override
    {
        note(QStringLiteral("readCurrent"));
        return storage_->readCurrent();
    }
    void writeCurrent(const QByteArray& data) override
    {
        note(QStringLiteral("writeCurrent"));
        storage_->writeCurrent(data);
    }
    QVector<QString> archivedFiles() const override { return storage_->archivedFiles(); }
    QByteArray read(const QString& name) const override
    {
        note(QStringLiteral("read"));
        return storage_->read(name);
    }
    bool remove(const QString& name) override
    {
        note(QStringLiteral("remove"));
        return storage_->remove(name);
    }

    // Set by a test once the presenter is gone; atomic because worker threads read it in note().
    std::atomic<bool> closed { false };
    // Mutable, like the records below, because the const read methods take notes too.
    mutable std::mutex mutex;
    mutable QStringList onGui; // content calls made on the GUI thread
    mutable QStringList afterClose;
    mutable int calls = 0;

private:
    // Runs on whichever thread makes the call, hence the lock. remove() may be called on the GUI
    // thread, but after closing it counts as a late call like the others.
    void note(const QString& what) const
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++calls;
        if (onGuiThread() && what != QLatin1String("remove"))
            onGui << what;
        if (closed.load())
            afterClose << what;
    }
    Statistics::FileStorage* storage_;
};

// A child of the tree that notes the threads of collect, merge and finalize.
class ThreadNotingCollector final : public Statistics::ICollector
{
public:
    // The counters belong to the test, so they can still be read after the presenter has destroyed
    // its collector tree.
    explicit ThreadNotingCollector(std::atomic<int>* guiCalls, std::atomic<int>* calls)
        : guiCalls_(guiCalls)
        , calls_(calls)
    {
    }
    QVariant collect() override { return note(QVariant(1)); }
    QVariant merge(const QVariant&, const QVariant& n) override { return note(n); }
    QVariant finalize(const QVariant& d) override { return note(d); }
    // Becomes a key in the collected tree, which is why sent() expects a "probe" entry.
    QString name() const override { return QStringLiteral("probe"); }

private:
    // Hands the value back unchanged, so that noting a call does not alter the result. The counts
    // are atomic as calls can come from worker threads.
    QVariant note(const QVariant& v)
    {
        ++*calls_;
        if (onGuiThread())
            ++*guiCalls_;
        return v;
    }
    std::atomic<int>* guiCalls_;
    std::atomic<int>* calls_;
};

// A control call of the stand-in from a plain thread: the GUI thread may be blocked meanwhile.
bool postControl(int port, const QByteArray& path, const QByteArray& body)
{
    // Plain blocking sockets need no Qt event loop, so this works on a std::thread while the GUI
    // thread waits.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    // With HTTP/1.0 the server closes the connection after its answer, and that ends the read loop
    // below.
    const QByteArray request = "POST " + path
        + " HTTP/1.0\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    // A partial write counts as a failure; the rest is not sent.
    ok = ok && ::write(fd, request.constData(), size_t(request.size())) == request.size();
    char buffer[512];
    // The answer is dropped, but reading to its end means that the service has dealt with the
    // request before this returns.
    while (ok && ::read(fd, buffer, sizeof(buffer)) > 0) { }
    ::close(fd);
    return ok;
}

QByteArray document(const QString& demo)
{
    return QJsonDocument(QJsonObject { { "copy_demo_as_project",
                                         QJsonArray { QJsonObject { { "name", demo } } } },
                                       { "version", 1 } })
        .toJson();
}

// What a send of document(demo) carries: the tree's other keys are set, empty.
QByteArray sent(const QString& demo)
{
    // A QVariantMap keeps its keys sorted, so the order of the inserts does not affect the
    // serialized bytes.
    QVariantMap tree = QJsonDocument::fromJson(document(demo)).object().toVariantMap();
    tree.insert(QStringLiteral("hardware"), QVariant());
    tree.insert(QStringLiteral("probe"), QVariant());
    tree.insert(QStringLiteral("software"), QVariant());
    return Statistics::JsonSerializer().serialize(tree);
}

} // namespace

class tst_StatisticsPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pendingListLeavesTheCurrentFileOut();
    void replies_data();
    void replies();
    void unreachableServiceTakesTurns();
    void collectionMergesIntoTheCurrentFile();
    void destructorWithNothingInFlight();
    void destructorHandlesAReplyDuringItsWait();
    void destructorGivesUpOnASendThatNeverEnds();
    void collectionBenchmark();

private:
    // Files as "name=demo" written oldest first, then the storage over them.
    void makeStorage(const QStringList& files);
    // The default collection period of 3600000 ms is an hour, which no test reaches, while sends
    // start after 50 ms.
    std::unique_ptr<StatisticsPresenter> makePresenter(int collectMs = 3600000, int sendMs = 50);
    // Reads the service's log anew at each call, so it can be polled inside a wait.
    QVector<QJsonObject> posts()
    {
        return TestSupport::requestsTo(client_->service().log(), QStringLiteral("/statistics"));
    }
    // qWaitFor() keeps the event loop running, so jobs that need the GUI thread to finish can do
    // so.
    bool waitForJobs()
    {
        return QTest::qWaitFor([] { return Tbb::Queue::instance()->isIdle(); }, waitMs);
    }

    QTemporaryDir home_;
    std::unique_ptr<TestSupport::RestClient> client_;
    std::unique_ptr<Cf::ConfigFile> config_;
    std::unique_ptr<Fs::FileSystem> fs_;
    std::unique_ptr<QTemporaryDir> dir_;
    QString folder_;
    // Declared before storage_, which points to it, so it is destroyed later.
    std::unique_ptr<Statistics::FileStorage> files_;
    std::unique_ptr<RecordingStorage> storage_;
    // Borrowed from the collector tree that makePresenter() built last; not valid after that
    // presenter is destroyed.
    Statistics::CopyDemoAsProjectCollector* demos_ = nullptr;
    std::atomic<int> collectorGuiCalls_ { 0 };
    std::atomic<int> collectorCalls_ { 0 };
};

void tst_StatisticsPresenter::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
    TestSupport::keepLoopbackOffProxies();
    // Skipping in initTestCase() skips the test functions too, so they can take client_ for
    // granted.
    if (!TestSupport::devServiceAvailable())
        QSKIP("the developer-service stand-in is not there");
    client_ = std::make_unique<TestSupport::RestClient>(QUrl(), TestSupport::RestClient::NoBan);
    QVERIFY(client_->start());
    config_ = TestSupport::freshConfigFile(QStringLiteral("statistics-presenter"));
    fs_ = std::make_unique<Fs::FileSystem>(config_.get());
}

void tst_StatisticsPresenter::init()
{
    client_->service().liftFaults();
    client_->service().reset();
    // Has to follow reset(), so that the service knows the client's token when the test begins.
    QVERIFY(client_->service().adoptSignIn(client_->token()));
    dir_ = std::make_unique<QTemporaryDir>();
    // Only the path is set here; makeStorage() creates the folder.
    folder_ = dir_->filePath(QStringLiteral("statistics/demo"));
    collectorGuiCalls_ = 0;
    collectorCalls_ = 0;
}

void tst_StatisticsPresenter::cleanup()
{
    // Comes before the wait, since a job could otherwise hang on a stalled request.
    client_->service().liftFaults();
    QVERIFY(waitForJobs());
    // Stays null if the test ended before makeStorage() built it.
    if (storage_)
        QVERIFY2(storage_->onGui.isEmpty(), qPrintable(storage_->onGui.join(',')));
    QCOMPARE(collectorGuiCalls_.load(), 0);
    // The wrapper goes first because it points to files_.
    storage_.reset();
    files_.reset();
}

void tst_StatisticsPresenter::makeStorage(const QStringList& files)
{
    QVERIFY(QDir().mkpath(folder_));
    // Each file is made one second younger than the one before, 1000 s, 999 s and so on, so the
    // order by age is clear even where file times have whole seconds.
    int age = 1000;
    for (const QString& file : files) {
        const QStringList f = file.split(QLatin1Char('='));
        QFile out(folder_ + QLatin1Char('/') + f[0]);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // "!" stands for a file that cannot be parsed.
        out.write(f[1] == QLatin1String("!") ? QByteArray("not json") : document(f[1]));
        QVERIFY(out.flush()); // else the write at close would stamp the time anew
        QVERIFY(out.setFileTime(QDateTime::currentDateTime().addSecs(-age--),
                                QFileDevice::FileModificationTime));
    }
    files_ = std::make_unique<Statistics::FileStorage>(fs_.get(), folder_, QStringLiteral("json"));
    storage_ = std::make_unique<RecordingStorage>(files_.get());
}

std::unique_ptr<StatisticsPresenter> tst_StatisticsPresenter::makePresenter(int collectMs,
                                                                            int sendMs)
{
    std::vector<Statistics::CollectorPtr> children;
    children.push_back(std::make_unique<Statistics::HardwareCollector>());
    children.push_back(std::make_unique<Statistics::SoftwareCollector>());
    children.push_back(
        std::make_unique<ThreadNotingCollector>(&collectorGuiCalls_, &collectorCalls_));
    auto demos = std::make_unique<Statistics::CopyDemoAsProjectCollector>();
    // Taken before the move below empties the unique_ptr; the collector itself stays at the same
    // address.
    demos_ = demos.get();
    children.push_back(std::move(demos));
    // Takes storage_ by pointer, so makeStorage() must have run before.
    auto presenter = std::make_unique<StatisticsPresenter>(
        storage_.get(), client_->rest(),
        std::make_unique<Statistics::RootCollector>(std::move(children)));
    presenter->setIntervals(collectMs, sendMs);
    return presenter;
}

void tst_StatisticsPresenter::pendingListLeavesTheCurrentFileOut()
{
    makeStorage({ "a.json=A", "statistics_1.json=B", "statistics.json=C" });
    // The three files now have numbered names, and statistics.json is the current file. The
    // storage lists that one as well, so leaving it out is the presenter's task.
    QCOMPARE(files_->archivedFiles(),
             (QVector<QString> { "statistics.json", "statistics_3.json", "statistics_2.json",
                                 "statistics_1.json" }));
    // An hour for both timers, so that only construction and destruction can have an effect.
    auto presenter = makePresenter(3600000, 3600000);
    QCOMPARE(presenter->pendingFiles(),
             (QStringList { "statistics_3.json", "statistics_2.json", "statistics_1.json" }));
    QVERIFY(!presenter->collectInFlight());
    QVERIFY(!presenter->sendInFlight());
    presenter.reset();
    QCOMPARE(posts().size(), 0);
}

void tst_StatisticsPresenter::replies_data()
{
    QTest::addColumn<QString>("content"); // "!" is not JSON: the body is empty
    QTest::addColumn<QJsonObject>("fault");
    // Whether the file goes once the reply is in. It does after success, after a rejection with
    // 5001 and after an unreadable 200; other errors keep it for a later try.
    QTest::addColumn<bool>("removed");

    const QJsonArray paths { QStringLiteral("/statistics") };
    QTest::newRow("success") << "A" << QJsonObject() << true;
    QTest::newRow("service rejects the statistics: 5001") << "!" << QJsonObject() << true;
    QTest::newRow("unreadable answer: 2")
        << "A" << QJsonObject { { "status", 200 }, { "paths", paths } } << true;
    QTest::newRow("another service error")
        << "A"
        << QJsonObject { { "serviceError", QJsonObject { { "code", 1000 } } }, { "paths", paths } }
        << false;
    QTest::newRow("503") << "A" << QJsonObject { { "status", 503 }, { "paths", paths } } << false;
}

void tst_StatisticsPresenter::replies()
{
    QFETCH(QString, content);
    QFETCH(QJsonObject, fault);
    QFETCH(bool, removed);
    makeStorage({ "statistics.json=" + content });
    client_->service().fault(fault);
    // After 300 ms the first send starts, and the gap to a second one leaves time to raise the
    // interval below.
    auto presenter = makePresenter(3600000, 300);
    QVERIFY(QTest::qWaitFor([&] { return posts().size() >= 1; }, waitMs));
    // No second try of a kept file while the outcome is looked at.
    presenter->setIntervals(3600000, 3600000);
    // The post is logged before the reply is handled, so the file may be checked only when the
    // send has ended.
    QVERIFY(QTest::qWaitFor([&] { return !presenter->sendInFlight(); }, waitMs));
    QCOMPARE(posts().size(), 1);
    const QJsonObject post = posts().constFirst();
    QCOMPARE(TestSupport::header(post, "Content-Type"), QStringLiteral("application/json"));
    QCOMPARE(TestSupport::header(post, "Auth-Id"), QString::fromLatin1(client_->token()));
    if (content == QLatin1String("!"))
        QCOMPARE(post.value("body").toString(), QString());
    else
        QCOMPARE(post.value("body").toString().toUtf8(), sent(content));
    QCOMPARE(QFileInfo::exists(folder_ + QStringLiteral("/statistics_1.json")), !removed);
    QCOMPARE(presenter->pendingFiles(),
             removed ? QStringList() : QStringList { QStringLiteral("statistics_1.json") });
}

void tst_StatisticsPresenter::unreachableServiceTakesTurns()
{
    makeStorage({ "statistics.json=A", "x.json=B" });
    // With 503 both files are kept, so the presenter always has two to choose from.
    client_->service().fault(
        QJsonObject { { "status", 503 }, { "paths", QJsonArray { "/statistics" } } });
    auto presenter = makePresenter();
    // The files sent, one entry per send: the REST layer may try one send twice on a failed
    // answer, which is not a turn of its own.
    const auto turns = [this] {
        QStringList order;
        for (const QJsonObject& post : posts()) {
            const QJsonObject body
                = QJsonDocument::fromJson(post.value("body").toString().toUtf8()).object();
            const QString name = body.value("copy_demo_as_project")
                                     .toArray()[0]
                                     .toObject()
                                     .value("name")
                                     .toString();
            // Repeats in a row count once: posts A, A, B, A give the turns A, B, A.
            if (order.isEmpty() || order.last() != name)
                order << name;
        }
        return order;
    };
    QVERIFY(QTest::qWaitFor([&] { return turns().size() >= 4; }, waitMs));
    presenter.reset();
    const QStringList order = turns();
    // Further turns may have come in before the presenter was destroyed, so only the first four
    // are compared.
    QVERIFY2(order.mid(0, 4) == (QStringList { "A", "B", "A", "B" }), qPrintable(order.join(',')));
    QVERIFY(QFileInfo::exists(folder_ + QStringLiteral("/statistics_1.json")));
    QVERIFY(QFileInfo::exists(folder_ + QStringLiteral("/statistics_2.json")));
}

void tst_StatisticsPresenter::collectionMergesIntoTheCurrentFile()
{
    makeStorage({});
    // Collects every 30 ms and does not send within the test.
    auto presenter = makePresenter(30, 3600000);
    demos_->addEvent(QStringLiteral("first"));
    // Waits for the end of the run too, so that the second event falls into a later collection and
    // has to be merged with the stored one.
    QVERIFY(QTest::qWaitFor(
        [&] { return files_->readCurrent().contains("first") && !presenter->collectInFlight(); },
        waitMs));
    demos_->addEvent(QStringLiteral("second"));
    QVERIFY(QTest::qWaitFor([&] { return files_->readCurrent().contains("second"); }, waitMs));
    presenter.reset();
    const QVariantMap stored
        = QJsonDocument::fromJson(files_->readCurrent()).object().toVariantMap();
    QCOMPARE(stored["version"].toInt(), 1);
    // Many runs have passed, yet there are two entries: the second event did not replace the
    // first, and neither was stored twice.
    QCOMPARE(stored["copy_demo_as_project"].toList().size(), 2);
    QCOMPARE(stored["software"].toMap()["os"].toMap()["name"].toString(), QSysInfo::productType());
    QCOMPARE(posts().size(), 0);
}

void tst_StatisticsPresenter::destructorWithNothingInFlight()
{
    makeStorage({});
    auto presenter = makePresenter(3600000, 3600000);
    demos_->addEvent(QStringLiteral("late"));
    // Must be in place before the reset, as the destructor is where a soft assertion would come
    // from.
    LogCapture capture(LogCapture::isSoftAssert);
    presenter.reset();
    QVERIFY(capture.softAsserts().isEmpty());
    // The last collection ran, and the file holds the event.
    QVERIFY(files_->readCurrent().contains("late"));
}

void tst_StatisticsPresenter::destructorHandlesAReplyDuringItsWait()
{
    makeStorage({ "statistics.json=A" });
    // A stalled service logs the request but holds back its reply, which keeps the send in flight.
    client_->service().fault(
        QJsonObject { { "stall", true }, { "paths", QJsonArray { "/statistics" } } });
    auto presenter = makePresenter();
    QVERIFY(QTest::qWaitFor([&] { return posts().size() == 1; }, waitMs));
    QVERIFY(presenter->sendInFlight());
    std::atomic<bool> destroying { false };
    const int port = client_->service().port();
    // The GUI thread will be inside the destructor, so another thread has to lift the stall. No
    // QVERIFY may stand between here and join(): it returns on failure, and destroying a joinable
    // std::thread ends the program.
    std::thread lifter([&] {
        while (!destroying.load())
            std::this_thread::yield();
        postControl(port, "/__control/fault", "{\"stall\": false}");
    });
    LogCapture capture(LogCapture::isSoftAssert);
    // Set right before the reset, so the reply cannot be released before this point.
    destroying = true;
    presenter.reset();
    lifter.join();
    QVERIFY2(capture.softAsserts().isEmpty(), qPrintable(capture.softAsserts().join('\n')));
    // The file is gone, so the reply was handled during the destructor and not just waited for.
    QVERIFY(!QFileInfo::exists(folder_ + QStringLiteral("/statistics_1.json")));
}

void tst_StatisticsPresenter::destructorGivesUpOnASendThatNeverEnds()
{
    makeStorage({ "statistics.json=A" });
    client_->service().fault(
        QJsonObject { { "stall", true }, { "paths", QJsonArray { "/statistics" } } });
    auto presenter = makePresenter();
    QVERIFY(QTest::qWaitFor([&] { return posts().size() == 1; }, waitMs));
    // At quit the service has cancelled its requests: the reply never comes.
    client_->rest()->cancelAll();
    LogCapture capture(LogCapture::isSoftAssert);
    QElapsedTimer elapsed;
    elapsed.start();
    presenter.reset();
    const qint64 took = elapsed.elapsed();
    // From here on the wrapper records any storage call as a late one.
    storage_->closed = true;
    const int collectorCallsAtClose = collectorCalls_.load();
    // The destructor must have waited its full time before giving up.
    QVERIFY2(took >= StatisticsPresenter::waitTimeoutMs, qPrintable(QString::number(took)));
    // Exactly one: the unfinished send. The last collection ended in time and adds none.
    QCOMPARE(capture.softAsserts().size(), 1);
    QVERIFY(capture.softAsserts().constFirst().startsWith(
        QStringLiteral("SOFT ASSERT: \"task->isReady()\" in file ")));
    // Lets a held request end, so that work left over from the presenter has its chance to touch
    // the storage before the check.
    client_->service().liftFaults();
    QVERIFY(waitForJobs());
    // Anything still queued on the GUI thread gets its turn.
    QCoreApplication::processEvents();
    // The events just handled may have queued new jobs, so the queue is waited for again.
    QVERIFY(waitForJobs());
    QVERIFY2(storage_->afterClose.isEmpty(), qPrintable(storage_->afterClose.join(',')));
    QCOMPARE(collectorCalls_.load(), collectorCallsAtClose);
    // No reply came, so the file has to stay for a later start.
    QVERIFY(QFileInfo::exists(folder_ + QStringLiteral("/statistics_1.json")));
}

void tst_StatisticsPresenter::collectionBenchmark()
{
    makeStorage({});
    auto presenter = makePresenter(3600000, 3600000);
    // QtTest repeats the body as often as it needs for a steady figure, so it must be able to run
    // many times on one presenter.
    QBENCHMARK
    {
        Base::wait(presenter->runCollectTask());
    }
    // The longest GUI-thread stall while 20 short-period runs go on.
    qint64 longest = 0;
    int runs = 0;
    QElapsedTimer sinceLast;
    // Ticks on the GUI thread every millisecond if it can, so a longer gap between two ticks means
    // that the thread was busy.
    QTimer probe;
    probe.setInterval(1);
    connect(&probe, &QTimer::timeout, this, [&] {
        // Not valid at the first tick, which has no earlier one to measure from.
        if (sinceLast.isValid())
            longest = qMax(longest, sinceLast.elapsed());
        sinceLast.start();
    });
    probe.start();
    for (int i = 0; i < 20; ++i) {
        // A new event per run gives the merge something to add, so the stored list grows as the
        // loop goes on.
        demos_->addEvent(QStringLiteral("e%1").arg(i));
        // A plain event loop: the test's own waiting must not count as a stall.
        Base::wait(presenter->runCollectTask());
        ++runs;
    }
    probe.stop();
    // Reported for reading only; no limit is checked, as the figure depends on the machine.
    qInfo("longest GUI-thread gap during %d collection runs: %lld ms", runs, longest);
}

QTEST_MAIN(tst_StatisticsPresenter)
#include "tst_statisticspresenter.moc"
