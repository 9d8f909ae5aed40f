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

    const Pk::Addon addon = TestSupport::firstOf<Pk::AddonProvider>(client.rest());
    if (addon.id.isEmpty() || addon.id != qgetenv(PackageVar))
        return 3;
    if (!addons.install(addon))
        return 4;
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

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::isolateHome(home_));
        if (!TestSupport::devServiceAvailable())
            QSKIP("the developer-service stand-in is not there");
        QVERIFY(client_.start());
    }

    void killedDownloadResumesFromItsPartFile()
    {
        const Pk::Addon addon = TestSupport::firstOf<Pk::AddonProvider>(client_.rest());
        QVERIFY(!addon.id.isEmpty());
        const QString id = QString::fromLatin1(addon.id);
        client_.service().setArchiveSize(id, ArchivePadding);
        const qint64 archiveSize
            = client_.service()
                  .call("GET", QStringLiteral("/downloadAddon?id=") + id, {}, client_.token())
                  .size();
        QVERIFY(archiveSize > ArchivePadding);
        client_.service().reset();
        client_.service().fault(QJsonObject { { QStringLiteral("stallAfter"), StallAt } });

        const QString organization = QStringLiteral("crash-kill");
        const QString data = home_.filePath(QStringLiteral("installs"));
        QString settings;
        {
            QCoreApplication::setOrganizationName(organization);
            QCoreApplication::setApplicationName(QStringLiteral("quillane"));
            settings = Cf::ConfigFile().fileName();
        }
        QVERIFY(settings.startsWith(home_.path()));
        QVERIFY(!QFileInfo::exists(settings));

        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(ChildMode), QStringLiteral("1"));
        env.insert(QString::fromLatin1(HomeVar), home_.path());
        env.insert(QString::fromLatin1(OrganizationVar), organization);
        env.insert(QString::fromLatin1(DataVar), data);
        env.insert(QString::fromLatin1(PortVar), QString::number(client_.service().port()));
        env.insert(QString::fromLatin1(AuthIdVar), QString::fromLatin1(client_.token()));
        env.insert(QString::fromLatin1(PackageVar), id);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForStarted(30000));

        // The download has fetched part of the archive and hangs there.
        const bool grown = QTest::qWaitFor(
            [&] {
                const QString part = partFile(data);
                return !part.isEmpty() && QFileInfo(part).size() >= StallAt;
            },
            30000);
        QVERIFY2(grown,
                 child.state() == QProcess::Running ? "no part file grew"
                                                    : child.readAll().constData());
        const QString part = partFile(data);
        QVERIFY(part.endsWith(QLatin1String(".zip.part")));
        const QVector<QJsonObject> first
            = TestSupport::requestsTo(client_.service().log(), QStringLiteral("/downloadAddon"));
        QCOMPARE(first.size(), 1);
        QVERIFY(!TestSupport::hasHeader(first.first(), "Range"));

        // The settings reach the disk an event-loop turn or two after the change that made them:
        // the kill comes once the child's settings file names the download (or after a while,
        // when it never does), as it would for a program that has run for some time.
        const QByteArray archive = QFile::encodeName(part.chopped(int(qstrlen(".part"))));
        if (!QTest::qWaitFor([&] { return readAll(settings).contains(archive); }, 5000))
            qWarning("the child's settings file never named the download");

        child.kill();
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(int(child.exitStatus()), int(QProcess::CrashExit));
        const qint64 kept = QFileInfo(part).size();
        QVERIFY2(kept > 0 && kept < archiveSize, QByteArray::number(kept).constData());

        // The next start: the same settings file, read by a program that never saw it.
        client_.service().reset();
        QCoreApplication::setOrganizationName(organization);
        QCoreApplication::setApplicationName(QStringLiteral("quillane"));
        Cf::ConfigFile config;
        Fs::FileSystem fs(&config);
        QCOMPARE(fs.dataPath(), data);
        Pk::AddonService addons(&fs, &config, client_.rest());
        QSignalSpy installed(&addons, &Pk::PackageService::installed);
        addons.restoreQueue();
        QVERIFY2(addons.isQueued(addon.id), "the killed program's download was not restored");
        QCOMPARE(addons.queue().size(), 1);
        QVERIFY(installed.wait(30000));

        // One request, for what the part file did not have.
        const QVector<QJsonObject> second
            = TestSupport::requestsTo(client_.service().log(), QStringLiteral("/downloadAddon"));
        QCOMPARE(second.size(), 1);
        const QString range = TestSupport::header(second.first(), "Range");
        QCOMPARE(range, QStringLiteral("bytes=%1-").arg(kept));
        const qint64 resumedFrom = range.mid(6).chopped(1).toLongLong();
        QVERIFY(resumedFrom > 0);
        QVERIFY(archiveSize - resumedFrom < archiveSize);

        const QString destination = installed.first().at(1).toString();
        QVERIFY(destination.startsWith(data + QLatin1Char('/')));
        QCOMPARE(QFileInfo(destination + QStringLiteral("/data/padding.bin")).size(),
                 ArchivePadding);
        QVERIFY(!QFileInfo::exists(part));
        QTRY_VERIFY(addons.queue().isEmpty());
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
