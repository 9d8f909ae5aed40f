#include "config/configfile.h"
#include "fs/filesystem.h"
#include "package/providers.h"
#include "package/services.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"
#include "testsupport/packageservices.h"
#include "testsupport/requestlog.h"
#include "testsupport/restclient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// A program killed in the middle of a download (no sign-out, no quit) is started again on the
// same settings file: its queue must come back and the download go on from its part file.
//
// The killed program is this test binary run again with QUILLANE_TEST_CRASH_CHILD set: it
// installs one add-on through the package service and runs its event loop until it is killed.

namespace {

constexpr char ChildMode[] = "QUILLANE_TEST_CRASH_CHILD";
constexpr char HomeVar[] = "QUILLANE_TEST_HOME";
constexpr char OrganizationVar[] = "QUILLANE_TEST_ORGANIZATION";
constexpr char DataVar[] = "QUILLANE_TEST_DATA";
constexpr char PortVar[] = "QUILLANE_TEST_PORT";
constexpr char AuthIdVar[] = "QUILLANE_TEST_AUTH_ID";
constexpr char PackageVar[] = "QUILLANE_TEST_PACKAGE";

constexpr qint64 ArchivePadding = 3000000;
// Where the stand-in stops sending the first download, which then hangs until it is killed.
constexpr qint64 StallAt = 1000000;

// The part file of the one download under `data`, or an empty text while there is none.
QString partFile(const QString& data)
{
    const QDir tmp(data + QStringLiteral("/.tmp"));
    const QStringList parts = tmp.entryList({ QStringLiteral("*.part") }, QDir::Files);
    return parts.size() == 1 ? tmp.filePath(parts.first()) : QString();
}

// The killed program: signed in with the parent's token on the parent's stand-in, on the
// parent's settings file, it restores its (empty) queue as the program does at sign-in, installs
// the add-on and runs until it is killed.
int runChild()
{
    if (!TestSupport::isolateHome(qEnvironmentVariable(HomeVar)))
        return 2;
    TestSupport::keepLoopbackOffProxies();
    QCoreApplication::setOrganizationName(qEnvironmentVariable(OrganizationVar));
    QCoreApplication::setApplicationName(QStringLiteral("quillane"));

    const QUrl host(QStringLiteral("http://127.0.0.1:%1").arg(qEnvironmentVariable(PortVar)));
    TestSupport::RestClient client(host, TestSupport::RestClient::NoBan);
    client.rest()->setMirrorId("local");
    client.rest()->setAuthId(qgetenv(AuthIdVar));

    Cf::ConfigFile config;
    Fs::FileSystem fs(&config);
    fs.setDataPath(qEnvironmentVariable(DataVar));
    Pk::AddonService addons(&fs, &config, client.rest());
    addons.restoreQueue();

    if (qEnvironmentVariableIsSet(PackageVar)) {
        const Pk::Addon addon
            = TestSupport::recordOf<Pk::AddonProvider>(client.rest(), "terrain_tools1.0.0linux");
        if (addon.id.isEmpty() || addon.id != qgetenv(PackageVar))
            return 3;
        if (!addons.install(addon))
            return 4;
    }
    return QCoreApplication::exec();
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_Crash : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home_;
    // No ban: the killed download drops its connection, the only host must stay.
    TestSupport::RestClient client_ { QUrl(), TestSupport::RestClient::NoBan };
    Pk::Addon addon_;
    qint64 archiveSize_ = 0;
    int counter_ = 0;
    // The settings file and data folder of the current test, shared by its processes.
    QString organization_;
    QString data_;
    QString settings_;

    QString id() const { return QString::fromLatin1(addon_.id); }

    QVector<QJsonObject> downloadRequests()
    {
        return TestSupport::requestsTo(client_.service().log(), QStringLiteral("/downloadAddon"));
    }

    void useSettings(const QString& organization)
    {
        QCoreApplication::setOrganizationName(organization);
        QCoreApplication::setApplicationName(QStringLiteral("quillane"));
    }

    // A program on the test's settings file: with `install`, it installs the add-on; without,
    // it only restores its queue.
    void startChild(QProcess& child, bool install)
    {
        child.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(ChildMode), QStringLiteral("1"));
        env.insert(QString::fromLatin1(HomeVar), home_.path());
        env.insert(QString::fromLatin1(OrganizationVar), organization_);
        env.insert(QString::fromLatin1(DataVar), data_);
        env.insert(QString::fromLatin1(PortVar), QString::number(client_.service().port()));
        env.insert(QString::fromLatin1(AuthIdVar), QString::fromLatin1(client_.token()));
        if (install)
            env.insert(QString::fromLatin1(PackageVar), id());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
    }

    // Waits until the part file has exactly `size` bytes (the stand-in holds the download there).
    bool waitForPart(QProcess& child, qint64 size)
    {
        const bool reached = QTest::qWaitFor(
            [&] {
                const QString part = partFile(data_);
                return !part.isEmpty() && QFileInfo(part).size() == size;
            },
            30000);
        if (!reached)
            qWarning().noquote() << "part file:" << QFileInfo(partFile(data_)).size()
                                 << "child:" << child.readAll();
        return reached;
    }

    // The settings reach the disk an event-loop turn or two after the change that made them:
    // the kill comes once the child's settings file holds `text` (or after a while, when it never
    // does), as it would for a program that has run for some time.
    void waitForSettings(const QByteArray& text)
    {
        if (!QTest::qWaitFor([&] { return readAll(settings_).contains(text); }, 5000))
            qWarning() << "the child's settings file never held" << text;
    }

    // SIGKILL: the program gets no chance to save anything.
    static bool kill(QProcess& child)
    {
        if (child.state() != QProcess::Running) {
            qWarning().noquote() << "the child had stopped:" << child.exitCode() << child.readAll();
            return false;
        }
        child.kill();
        return child.waitForFinished(10000) && child.exitStatus() == QProcess::CrashExit;
    }

    // The next start in this process: the same settings file, restored; the download must go on
    // from `from` bytes and the add-on be installed whole.
    void restoreAndFinish(qint64 from)
    {
        useSettings(organization_);
        Cf::ConfigFile config;
        Fs::FileSystem fs(&config);
        QCOMPARE(fs.dataPath(), data_);
        Pk::AddonService addons(&fs, &config, client_.rest());
        QSignalSpy installed(&addons, &Pk::PackageService::installed);
        addons.restoreQueue();
        QVERIFY2(addons.isQueued(addon_.id), "the killed program's download was not restored");
        QCOMPARE(addons.queue().size(), 1);
        QVERIFY(installed.wait(30000));

        // One request, for what the part file did not have.
        const QVector<QJsonObject> requests = downloadRequests();
        QCOMPARE(requests.size(), 1);
        const QString range = TestSupport::header(requests.first(), "Range");
        QCOMPARE(range, QStringLiteral("bytes=%1-").arg(from));
        const qint64 resumedFrom = range.mid(6).chopped(1).toLongLong();
        QVERIFY(resumedFrom > 0);
        QVERIFY(archiveSize_ - resumedFrom < archiveSize_);

        const QString destination = installed.first().at(1).toString();
        QVERIFY(destination.startsWith(data_ + QLatin1Char('/')));
        QCOMPARE(QFileInfo(destination + QStringLiteral("/data/padding.bin")).size(),
                 ArchivePadding);
        QVERIFY(partFile(data_).isEmpty());
        QTRY_VERIFY(addons.queue().isEmpty());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::isolateHome(home_));
        if (!TestSupport::devServiceAvailable())
            QSKIP("the developer-service stand-in is not there");
        QVERIFY(client_.start());
        // Padded before the catalogue, which gives the archive's size, is read.
        client_.service().setArchiveSize(QStringLiteral("terrain_tools1.0.0linux"), ArchivePadding);
        addon_
            = TestSupport::recordOf<Pk::AddonProvider>(client_.rest(), "terrain_tools1.0.0linux");
        QVERIFY(!addon_.id.isEmpty());
        archiveSize_
            = client_.service()
                  .call("GET", QStringLiteral("/downloadAddon?id=") + id(), {}, client_.token())
                  .size();
        QVERIFY(archiveSize_ > ArchivePadding);
    }

    void init()
    {
        client_.service().reset();
        organization_ = QStringLiteral("crash-%1").arg(++counter_);
        data_ = home_.filePath(QStringLiteral("installs-%1").arg(counter_));
        useSettings(organization_);
        settings_ = Cf::ConfigFile().fileName();
        QVERIFY(settings_.startsWith(home_.path()));
        QVERIFY(!QFileInfo::exists(settings_));
    }

    void killedDownloadResumesFromItsPartFile()
    {
        client_.service().fault(QJsonObject { { QStringLiteral("stallAfter"), StallAt } });
        QProcess child;
        startChild(child, true);
        QVERIFY(waitForPart(child, StallAt));
        const QString part = partFile(data_);
        QVERIFY(part.endsWith(QLatin1String(".zip.part")));
        const QVector<QJsonObject> first = downloadRequests();
        QCOMPARE(first.size(), 1);
        QVERIFY(!TestSupport::hasHeader(first.first(), "Range"));
        waitForSettings(QFile::encodeName(part.chopped(int(qstrlen(".part")))));
        QVERIFY(kill(child));
        const qint64 kept = QFileInfo(part).size();
        QCOMPARE(kept, StallAt);

        client_.service().reset();
        restoreAndFinish(kept);
    }

    // Killed again after the server sent the whole archive in place of the asked range: the part
    // file started over and is shorter than the count saved when the download resumed.
    void killedRestartedDownloadResumesFromItsPartFile()
    {
        client_.service().fault(QJsonObject { { QStringLiteral("stallAfter"), StallAt } });
        QProcess child;
        startChild(child, true);
        QVERIFY(waitForPart(child, StallAt));
        const QString part = partFile(data_);
        waitForSettings(QFile::encodeName(part.chopped(int(qstrlen(".part")))));
        QVERIFY(kill(child));

        constexpr qint64 restartedAt = StallAt / 2;
        client_.service().reset();
        client_.service().fault(QJsonObject { { QStringLiteral("ignoreRange"), true },
                                              { QStringLiteral("stallAfter"), restartedAt } });
        QProcess again;
        startChild(again, false);
        // The part file started over and has some of the new body.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const qint64 size = QFileInfo(part).size();
                return size > 0 && size < StallAt;
            },
            30000));
        const QVector<QJsonObject> resumed = downloadRequests();
        QCOMPARE(resumed.size(), 1);
        QCOMPARE(TestSupport::header(resumed.first(), "Range"),
                 QStringLiteral("bytes=%1-").arg(StallAt));
        // The record the restore rewrote: the download running from the old part file's end.
        waitForSettings("arch_curr_bytes\\\":" + QByteArray::number(StallAt));
        QVERIFY(kill(again));
        const qint64 kept = QFileInfo(part).size();
        QVERIFY2(kept > 0 && kept <= restartedAt, QByteArray::number(kept).constData());

        client_.service().reset();
        restoreAndFinish(kept);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(ChildMode))
        return runChild();
    tst_Crash test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_crash.moc"
