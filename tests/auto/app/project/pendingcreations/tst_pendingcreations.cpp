/*
 * Tests how unfinished project requests are kept on disk and taken up again after a restart or a
 * kill. The saved form is a version number and three counted lists: creations, configurations and
 * cross-OS upgrades. Saving stores little more than a configuration and ids; at loading, the file
 * is read and deleted, each request is completed from the registered projects and installed demos
 * or dropped, and the rest goes to a new ProjectCreator. The tests share one temporary home. Kill
 * and permission tests start this same program again with a switch, which main() handles before Qt
 * Test runs.
 */
#include "app/project/PendingRequests.h"
#include "app/project/ProjectCreator.h"
#include "creatorsession.h"
#include "project/core/projectfile.h"
#include "project/private/steps/foldertasks.h"
#include "project/projectmanager.h"
#include "testsupport/devservice.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/requestlog.h"
#include "testsupport/restclient.h"
#include "testsupport/unprivileged.h"

#include <QBuffer>
#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <signal.h>
#include <sys/stat.h>

using App::ProjectCreator;
using App::Private::PendingRequests;

namespace {

const char HelperSwitch[] = "--pending-write-helper";
// The program killed in the middle of a backup: this test run again with the switch, the
// session's folder and the project's id.
const char BackupChildSwitch[] = "--backup-kill-child";
// Passes the parent's temporary home to a child. The pending file lies in the application data
// folder of that home, so both processes must isolate to the same one for the parent to find what
// the child saved.
constexpr char HomeVar[] = "QUILLANE_TEST_HOME";
// The session number of the kill test, parent and child alike (its settings file).
constexpr int KillSession = 3000;
// Must be large enough that the parent can see the copy begin and still kill it before the end.
// The last file is therefore part19999.bin, which the test checks by name.
constexpr int DataFiles = 20000;
// The program killed while a creation waits for its SDK download: the switch, the session's
// folder, the stand-in's port and the sign-in token.
const char CreationChildSwitch[] = "--creation-kill-child";
constexpr int KillCreationSession = 3100;

// Parent and child both derive the path from the root folder alone, so it need not be passed on
// the command line.
QString backupPathIn(const QString& root)
{
    return QDir(root).filePath(QStringLiteral("backups/Car backup"));
}

// The configure request a user's "Configure" with "Make Backup" hands to the creator.
std::optional<ProjectCreator::ConfigureRequest>
backupConfigureRequest(const CreatorTest::Session& session, const Pr::ProjectManager& projects,
                       const QString& id, const QString& root)
{
    ProjectCreator::ConfigureRequest request;
    auto project = projects.get(id);
    auto files = projects.getFiles(id);
    auto file = projects.getProjectFilePath(id);
    // An unknown id gives no request; the child then ends with exit code 4 instead of running
    // until it is killed.
    if (!project || !files || !file)
        return std::nullopt;
    request.config = session.config(id, CreatorTest::localSdk);
    request.project = std::move(*project);
    request.files = std::move(*files);
    request.projectFilePath = *file;
    request.backupPath = backupPathIn(root);
    return request;
}

// The killed program: signed in to the parent's stand-in, it asks for a project whose SDK the
// stand-in holds back, saves its pending requests at each change and runs until it is killed.
int runCreationChild(const QString& root, const QString& port, const QByteArray& token)
{
    // The home has to be set before a session or a path is made, since the pending file's place
    // depends on it. Exit codes 2 and 3 tell a failed setup from the kill that the parent expects.
    if (!TestSupport::isolateHome(qEnvironmentVariable(HomeVar)))
        return 2;
    TestSupport::keepLoopbackOffProxies();
    TestSupport::RestClient client(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)),
                                   TestSupport::RestClient::NoBan);
    client.rest()->setMirrorId("local");
    client.rest()->setAuthId(token);
    CreatorTest::Session session(KillCreationSession, client.rest(), root);
    if (!session.fetch())
        return 3;
    ProjectCreator creator(&session.manager, &session.factory);
    const QString file = App::Private::pendingRequestsFilePath();
    // Connected before create(), so that the change caused by accepting the request is saved as
    // well. Each save writes the full lists anew, not a difference.
    QObject::connect(&creator, &ProjectCreator::pendingChanged, &creator, [&creator, file] {
        App::Private::savePendingRequests(App::Private::pendingRequestsOf(creator), file);
    });
    creator.create(session.createRequest(QStringLiteral("held"), CreatorTest::servedSdk));
    // Nothing here leaves the event loop. The parent's SIGKILL ends the process without any
    // cleanup, so what was saved by then is all that the next start can find.
    return QCoreApplication::exec();
}

// The killed program: the session on the parent's folder and settings, a creator whose pending
// requests are saved at each change (as the program's session does), and a configure with a
// backup; it runs until it is killed.
int runBackupChild(const QString& root, const QString& id)
{
    if (!TestSupport::isolateHome(qEnvironmentVariable(HomeVar)))
        return 2;
    // No REST client: the configuration uses an SDK that is already installed locally, so nothing
    // has to be downloaded. The number and root must be the parent's, or the project would not be
    // known here.
    CreatorTest::Session session(KillSession, nullptr, root);
    auto projects = Pr::createProjectManager(session.inst.fs.get(), &session.settings);
    if (!projects->init())
        return 3;
    ProjectCreator creator(&session.manager, &session.factory);
    const QString file = App::Private::pendingRequestsFilePath();
    QObject::connect(&creator, &ProjectCreator::pendingChanged, &creator, [&creator, file] {
        App::Private::savePendingRequests(App::Private::pendingRequestsOf(creator), file);
    });
    auto request = backupConfigureRequest(session, *projects, id, root);
    if (!request)
        return 4;
    creator.configure(std::move(*request));
    return QCoreApplication::exec();
}

// Run as the unprivileged user: saving into a read-only folder must fail. Exit code 0 when it did.
int runWriteHelper(const QString& file)
{
    // The result is inverted: 0 means that the save was refused, 1 that it went through. Anything
    // above 1 cannot come from here, so the parent takes it as a sign that the helper did not run.
    return App::Private::savePendingRequests(PendingRequests(), file) ? 1 : 0;
}

QByteArray bytesOf(const PendingRequests& requests)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // A failed write gives an empty array, which no valid state can equal, as even empty lists
    // take 16 bytes.
    if (!App::Private::writePendingRequests(&buffer, requests))
        return {};
    return data;
}

// Takes the array by value because QBuffer works on a non-const QByteArray. An empty optional
// means that nothing could be restored.
std::optional<PendingRequests> parse(QByteArray data)
{
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return App::Private::readPendingRequests(&buffer);
}

// The configuration's stored form: the project records' own stream operators.
QByteArray configBytes(const Pr::Config& config)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    // The stream version is fixed, so the bytes do not change with the Qt the test is built
    // against and can be compared with what the writer makes.
    out.setVersion(QDataStream::Qt_5_12);
    out << config;
    return data;
}

// A configuration with every stored member set, and the three that are not stored.
Pr::Config fullConfig(const QString& id)
{
    // sdkName, sdkVersion and templateInstallationPath are the three that do not come back;
    // roundTrip() checks that they are empty after reading. The accented display name, the nested
    // add-on and the two settings records make the round trip cover text beyond ASCII, variants
    // and nested members.
    Pr::Config config;
    config.id = id;
    config.name = QStringLiteral("Car");
    config.displayName = QStringLiteral("Car \u00e9");
    config.path = QStringLiteral("/work/Car");
    config.defaultWorld = QStringLiteral("car");
    config.reserved1 = QStringLiteral("r1");
    config.startingWorld = QStringLiteral("start");
    config.plugins = QStringList { QStringLiteral("Oculus"), QStringLiteral("OpenVR") };
    Pr::Addon addon;
    addon.id = QStringLiteral("road_builder");
    addon.version = QStringLiteral("1.0");
    addon.thumb_url = QUrl(QStringLiteral("http://127.0.0.1/a.png"));
    config.addons = QVariantList { QVariant::fromValue(addon) };
    config.editorPluginName = QStringLiteral("Editor");
    config.sdkId = "sdk_caldrin_bin_linux-2.21.0";
    config.sdkName = QStringLiteral("Caldrin");
    config.sdkVersion = QStringLiteral("2.21.0");
    config.demoId = "oil_rig";
    config.templateId = "template_Empty Project2.21.0linux";
    config.templateInstallationPath = QStringLiteral("/templates");
    config.templateName = QStringLiteral("Empty Project");
    config.appTemplates = { Pr::AppTemplate::Ig, Pr::AppTemplate::Vr };
    config.appApi = Pr::AppApi::Cpp_CMake;
    config.precision = Pr::Precision::Double;
    config.componentSystem = true;
    config.enginePlugin = true;
    Pr::RunSettings run;
    run.filename = QStringLiteral("main");
    run.rpath = QStringList { QStringLiteral("lib") };
    run.debug = true;
    config.runSettings = run;
    Pr::VideoSettings video;
    video.resolution = QSize(800, 600);
    video.fullscreen = true;
    config.videoSettings = video;
    return config;
}

// Project name, file list and project path are filled in although they are not stored, so that a
// test can show them missing after a round trip. Source and Content together give the flag value
// 9.
ProjectCreator::ConfigureRequest configureRequest(std::optional<QString> backup)
{
    ProjectCreator::ConfigureRequest request;
    request.config = fullConfig(QStringLiteral("p2"));
    request.projectFilePath = QStringLiteral("/work/Car/Car.project");
    request.project.id = QStringLiteral("p2");
    request.project.settings.name = QStringLiteral("Car");
    request.files.addTag(QStringLiteral("bin"), QStringLiteral("binaries"));
    request.migrationFlags = int(Pr::MigrationFlags::Source | Pr::MigrationFlags::Content);
    request.dropCrossOs = true;
    request.backupPath = std::move(backup);
    return request;
}

// One request of each kind.
PendingRequests everyKind()
{
    PendingRequests requests;
    ProjectCreator::CreateRequest create;
    create.config = fullConfig(QStringLiteral("p1"));
    create.projectFilePath = QStringLiteral("/work/Car/Car.project");
    create.demo = Pr::Demo();
    create.demo->id = QStringLiteral("oil_rig");
    requests.create << create;
    requests.configure << configureRequest(QStringLiteral("/backups/Car"));
    ProjectCreator::CrossOsRequest crossOs;
    crossOs.config = fullConfig(QStringLiteral("p3"));
    crossOs.projectFilePath = QStringLiteral("/work/Car/Car.project");
    crossOs.project.id = QStringLiteral("p3");
    requests.crossOs << crossOs;
    return requests;
}

QByteArray int32(qint32 value)
{
    QByteArray data;
    // QDataStream writes big-endian by default, so int32(4) is 00 00 00 04.
    QDataStream(&data, QIODevice::WriteOnly) << value;
    return data;
}

} // namespace

class tst_PendingCreations : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, since the application data folder is inside it and the
    // children are pointed to it by path. Tests that use the real pending file therefore share it
    // and must not count on its absence.
    QTemporaryDir home_;

private slots:
    void initTestCase() { QVERIFY(TestSupport::isolateHome(home_)); }

    void emptyListsAreSixteenBytes()
    {
        // Four 32-bit numbers: the format version 4 and a count of 0 for each of the three lists,
        // 4 * 4 = 16 bytes.
        const QByteArray expected = QByteArray::fromHex("00000004000000000000000000000000");
        QCOMPARE(bytesOf(PendingRequests()), expected);
        // The file is written when there is nothing pending too.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("project-creation-requests.cfg"));
        QVERIFY(App::Private::savePendingRequests(PendingRequests(), file));
        QCOMPARE(TestSupport::fileContents(file), expected);
        // It names the user's projects and folders: nobody else may read it.
        QCOMPARE(QFileInfo(file).permissions()
                     & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                        | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
    }

    void fileIsInTheApplicationDataFolder()
    {
        QCOMPARE(App::Private::pendingRequestsFilePath(),
                 QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                     .filePath(QStringLiteral("project-creation-requests.cfg")));
    }

    void configureRecordLayout_data()
    {
        QTest::addColumn<bool>("withBackup");
        QTest::addColumn<QByteArray>("tail"); // after the configuration
        // QDataStream writes a QString as its length in bytes and then UTF-16: "p2" is 00000004
        // 0070 0032. The flags follow as 32 bits and the bool as one byte.
        const QByteArray common = QByteArray::fromHex("00000004"
                                                      "00700032" // "p2"
                                                      "00000009" // Source | Content
                                                      "01"); // dropCrossOs
        // One byte tells whether a backup path follows: 00 ends the record, 01 is followed by the
        // string, here 4 bytes for "/b".
        QTest::newRow("without backup path") << false << common + QByteArray::fromHex("00");
        QTest::newRow("with backup path") << true
                                          << common
                + QByteArray::fromHex("01"
                                      "00000004"
                                      "002f0062"); // "/b"
    }

    void configureRecordLayout()
    {
        QFETCH(bool, withBackup);
        QFETCH(QByteArray, tail);
        PendingRequests requests;
        requests.configure << configureRequest(
            withBackup ? std::optional<QString>(QStringLiteral("/b")) : std::nullopt);
        // The parts in file order: version 4, no creations, one configuration with its record, no
        // cross-OS upgrades. Of the project only the id is in the tail; its name, path and file
        // list take up no bytes at all.
        const QByteArray expected = int32(4) + int32(0) + int32(1)
            + configBytes(requests.configure.first().config) + tail + int32(0);
        QCOMPARE(bytesOf(requests).toHex(), expected.toHex());
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("create") << 0;
        QTest::newRow("configure with backup") << 1;
        QTest::newRow("configure without backup") << 2;
        QTest::newRow("cross-OS") << 3;
        QTest::newRow("one of each") << 4;
    }

    void roundTrip()
    {
        QFETCH(int, kind);
        PendingRequests all = everyKind();
        PendingRequests requests;
        if (kind == 0 || kind == 4)
            requests.create = all.create;
        if (kind == 1 || kind == 4)
            requests.configure = all.configure;
        if (kind == 2)
            requests.configure << configureRequest(std::nullopt);
        if (kind == 3 || kind == 4)
            requests.crossOs = all.crossOs;

        const QByteArray written = bytesOf(requests);
        const std::optional<PendingRequests> read = parse(written);
        QVERIFY(read);
        QCOMPARE(read->create.size(), requests.create.size());
        QCOMPARE(read->configure.size(), requests.configure.size());
        QCOMPARE(read->crossOs.size(), requests.crossOs.size());
        // Writing what was read must give the same bytes, which covers stored members that have no
        // check of their own.
        QCOMPARE(bytesOf(*read).toHex(), written.toHex());

        // A failing QCOMPARE returns from the lambda only; the failure is recorded all the same,
        // and the caller goes on.
        const auto checkConfig = [](const Pr::Config& read, const Pr::Config& written) {
            QCOMPARE(configBytes(read), configBytes(written));
            QCOMPARE(read.id, written.id);
            QCOMPARE(read.plugins, written.plugins);
            QCOMPARE(read.runSettings->rpath, written.runSettings->rpath);
            QCOMPARE(read.videoSettings->resolution, QSize(800, 600));
            // Not stored: a restored creation installs its template into the default folder.
            QVERIFY(read.sdkName.isEmpty());
            QVERIFY(read.sdkVersion.isEmpty());
            QVERIFY(read.templateInstallationPath.isEmpty());
        };
        for (int i = 0; i < read->create.size(); ++i) {
            checkConfig(read->create.at(i).config, requests.create.at(i).config);
            QCOMPARE(read->create.at(i).projectFilePath, requests.create.at(i).projectFilePath);
            // Only the demo's id survives, inside the configuration; resolvePendingRequests()
            // looks the demo up again.
            QVERIFY(!read->create.at(i).demo);
        }
        for (int i = 0; i < read->configure.size(); ++i) {
            const ProjectCreator::ConfigureRequest& r = read->configure.at(i);
            checkConfig(r.config, requests.configure.at(i).config);
            // Of the project only the id is stored. Name, path and files are left for
            // resolvePendingRequests(), so a later start works with the project as it is then, not
            // as it was when saved.
            QCOMPARE(r.project.id, QStringLiteral("p2"));
            QVERIFY(r.project.settings.name.isEmpty());
            QVERIFY(r.projectFilePath.isEmpty());
            QVERIFY(!r.files.contains(QStringLiteral("bin")));
            QCOMPARE(r.migrationFlags, 9);
            QVERIFY(r.dropCrossOs);
            QCOMPARE(r.backupPath, requests.configure.at(i).backupPath);
        }
        for (int i = 0; i < read->crossOs.size(); ++i) {
            checkConfig(read->crossOs.at(i).config, requests.crossOs.at(i).config);
            QCOMPARE(read->crossOs.at(i).project.id, QStringLiteral("p3"));
            QVERIFY(read->crossOs.at(i).projectFilePath.isEmpty());
        }
    }

    void damagedFilesRestoreNothing_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("restored");
        const QByteArray valid = bytesOf(everyKind());
        const QByteArray zero = int32(0);
        QTest::newRow("empty") << QByteArray() << false;
        // The same shape as an empty valid file but with another version: both older and newer
        // numbers are refused rather than read on a guess.
        QTest::newRow("format 3") << int32(3) + zero + zero + zero << false;
        QTest::newRow("format 5") << int32(5) + zero + zero + zero << false;
        QTest::newRow("negative create count") << int32(4) + int32(-1) + zero + zero << false;
        QTest::newRow("negative configure count") << int32(4) + zero + int32(-1) + zero << false;
        QTest::newRow("negative cross-OS count") << int32(4) + zero + zero + int32(-1) << false;
        // The count must not size anything: the data ends long before.
        QTest::newRow("huge count, no records")
            << int32(4) + int32(std::numeric_limits<qint32>::max()) << false;
        QTest::newRow("count without its list") << int32(4) + zero + zero << false;
        // Reading stops after the third list, so whatever follows does not matter.
        QTest::newRow("bytes after the last record") << valid + QByteArray("tail") << true;
        QTest::newRow("valid") << valid << true;
    }

    void damagedFilesRestoreNothing()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, restored);
        QCOMPARE(bool(parse(data)), restored);
    }

    // Cut anywhere, a file restores nothing, whichever record the cut falls into.
    void everyTruncationRestoresNothing()
    {
        const QByteArray valid = bytesOf(everyKind());
        QVERIFY(parse(valid));
        // Tries every length from 0 to one byte short of the whole. A reader that returned the
        // lists finished before the cut would fail here: when only the cross-OS record is damaged,
        // the creations and configurations that were read in full are given up too.
        for (int size = 0; size < valid.size(); ++size)
            QVERIFY2(!parse(valid.left(size)), qPrintable(QString::number(size)));
    }

    void takeDeletesTheFile_data()
    {
        QTest::addColumn<QByteArray>("data"); // null: no file
        QTest::addColumn<bool>("restored");
        QTest::addColumn<bool>("warned");
        // A missing file is the normal case when nothing was ever saved and gives no warning; a
        // file that exists but cannot be read gives one.
        QTest::newRow("no file") << QByteArray() << false << false;
        QTest::newRow("valid") << bytesOf(everyKind()) << true << false;
        QTest::newRow("format 3") << QByteArray::fromHex("00000003000000000000000000000000")
                                  << false << true;
        // The cut falls into the first creation: 4 bytes of version and 4 of count leave 32 of its
        // record.
        QTest::newRow("truncated") << bytesOf(everyKind()).left(40) << false << true;
    }

    void takeDeletesTheFile()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, restored);
        QFETCH(bool, warned);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("project-creation-requests.cfg"));
        if (!data.isNull())
            QVERIFY(TestSupport::writeFile(file, data));
        TestSupport::LogCapture lines;
        const std::optional<PendingRequests> taken = App::Private::takePendingRequests(file);
        QCOMPARE(bool(taken), restored);
        // The file is gone in each case, a damaged one too, so a bad file is met once and not at
        // each start.
        QVERIFY(!QFileInfo::exists(file));
        const QStringList warnings = lines.texts(QStringLiteral("Quillane"), QtWarningMsg);
        QCOMPARE(warnings,
                 warned ? QStringList { "Failed to load pending project creator state" }
                        : QStringList());
        if (restored)
            QCOMPARE(taken->configure.size(), 1);
    }

    void loadRules_data()
    {
        // Each row is one record of the file; "registered" projects and the "installed" demo
        // exist, the others do not.
        // 0 create, 1 configure, 2 cross-OS, 3 create of the registered project (by id or folder)
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("known"); // demo installed / project registered
        QTest::addColumn<bool>("kept");
        // Creations are kept whatever happens to their demo; configurations and cross-OS upgrades
        // need their project. The last two rows turn the rule round for creations: there a
        // registered project is the reason to drop.
        QTest::newRow("create, no demo") << 0 << false << true;
        QTest::newRow("create, demo installed: attached") << 0 << true << true;
        QTest::newRow("create, demo gone: sent without") << 0 << false << true;
        QTest::newRow("configure, project registered") << 1 << true << true;
        QTest::newRow("configure, project gone: dropped") << 1 << false << false;
        QTest::newRow("cross-OS, project registered") << 2 << true << true;
        QTest::newRow("cross-OS, project gone: dropped") << 2 << false << false;
        QTest::newRow("create, its id registered since: dropped") << 3 << true << false;
        QTest::newRow("create, its folder registered since: dropped") << 3 << false << false;
    }

    void loadRules()
    {
        QFETCH(int, kind);
        QFETCH(bool, known);
        QFETCH(bool, kept);
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        // Each combination of kind and known gets its own session number, from 1000 to 1007; for
        // example kind 3 with known true gives 1000 + 6 + 1 = 1007. The other tests start at 2000.
        CreatorTest::Session session(1000 + kind * 2 + int(known), nullptr);

        // A registered project, with a file list.
        const QString folder = session.inst.path(QStringLiteral("projects/Car"));
        const QString projectFile = Fs::join(folder, QStringLiteral("Car.project"));
        Pr::Project project;
        project.id = QStringLiteral("reg");
        project.settings.name = QStringLiteral("Car");
        Pr::FileList files;
        files.addTag(QStringLiteral("bin/engine.so"), QStringLiteral("binaries"));
        QVERIFY(TestSupport::writeFile(
            projectFile, QJsonDocument(Pr::toJson(project, files, Utils::Linux)).toJson()));
        auto projects = Pr::createProjectManager(session.inst.fs.get(), &session.settings);
        QVERIFY(projects->init());
        const auto registered = projects->add(projectFile);
        QVERIFY(registered);

        // An installed demo.
        FixtureSdk::DemoOptions demoOptions;
        demoOptions.name = QStringLiteral("oil_rig");
        const auto demoId
            = FixtureSdk::buildDemo(session.inst.path(QStringLiteral("demo")), demoOptions);
        QVERIFY(demoId);
        QVERIFY(session.registries.demos->add(session.inst.path(QStringLiteral("demo"))));

        PendingRequests saved;
        if (kind == 0) {
            ProjectCreator::CreateRequest request;
            request.config = fullConfig(QStringLiteral("new"));
            // Three cases told apart by the row's name and known: no demo asked for, an installed
            // one, and one that is not installed. The first and third have the same flags, so the
            // name is needed.
            request.config.demoId = row.contains(QLatin1String("no demo")) ? QByteArray()
                : known                                                    ? *demoId
                                                                           : QByteArray("gone");
            request.projectFilePath = QStringLiteral("/work/New/New.project");
            saved.create << request;
        } else if (kind == 3) {
            // The creation ended while no one was signed in, and its project was registered.
            ProjectCreator::CreateRequest request;
            // Only one of the two matches in each row: with known the id is the registered one and
            // the path is new; without it the id is new and the path is the registered project's.
            // So either match alone must drop the creation.
            request.config = fullConfig(known ? *registered : QStringLiteral("other"));
            request.projectFilePath = known ? QStringLiteral("/work/New/New.project") : projectFile;
            saved.create << request;
        } else if (kind == 1) {
            ProjectCreator::ConfigureRequest request = configureRequest(std::nullopt);
            // The lookup goes by project.id. The configuration keeps the id p2, which is not
            // registered, and the request is still kept when project.id is known.
            request.project.id = known ? *registered : QStringLiteral("gone");
            saved.configure << request;
        } else {
            ProjectCreator::CrossOsRequest request;
            request.config = fullConfig(QStringLiteral("x"));
            request.project.id = known ? *registered : QStringLiteral("gone");
            saved.crossOs << request;
        }
        // Sent through the saved form, so the resolver gets the thin records that a real start
        // gets, without project name, files or path.
        const std::optional<PendingRequests> read = parse(bytesOf(saved));
        QVERIFY(read);
        const PendingRequests resolved
            = App::Private::resolvePendingRequests(*read, *projects, *session.registries.provider);

        QCOMPARE(resolved.create.size() + resolved.configure.size() + resolved.crossOs.size(),
                 kept ? 1 : 0);
        if (kind == 0) {
            const ProjectCreator::CreateRequest& request = resolved.create.first();
            QCOMPARE(request.projectFilePath, QStringLiteral("/work/New/New.project"));
            QCOMPARE(bool(request.demo), known && !row.contains(QLatin1String("no demo")));
            if (request.demo)
                QCOMPARE(request.demo->id, QString::fromUtf8(*demoId));
        } else if (kept) {
            // One check for two request types, as both carry the project, its path and its files.
            // Name, path and files were not in the saved form, so they can only come from the
            // project manager.
            const auto check = [&](const auto& request) {
                QCOMPARE(request.project.id, *registered);
                QCOMPARE(request.project.settings.name, QStringLiteral("Car"));
                QCOMPARE(request.projectFilePath, projectFile);
                QVERIFY(request.files.contains(QStringLiteral("bin/engine.so")));
            };
            if (kind == 1)
                check(resolved.configure.first());
            else
                check(resolved.crossOs.first());
        }
    }

    // Unfinished work survives a restart: saved from one creator, taken up by a fresh one.
    void savedAndTakenUpByAFreshCreator()
    {
        if (!TestSupport::devServiceAvailable())
            QSKIP("the developer-service stand-in is not there");
        TestSupport::RestClient client { QUrl(), TestSupport::RestClient::NoBan };
        QVERIFY(client.start());
        const QString file = App::Private::pendingRequestsFilePath();
        // The home is shared, so a file left by an earlier test is removed first.
        QFile::remove(file);

        // A creation held by its SDK download, and a cross-OS upgrade of a registered project.
        // The archive is padded before the catalogue, which gives its size, is read.
        client.service().setArchiveSize(QString::fromLatin1(CreatorTest::servedSdk), 100000);
        CreatorTest::Session session(2000, client.rest());
        QVERIFY(session.fetch());
        QVERIFY(session.addLocalSdk());
        auto projects = Pr::createProjectManager(session.inst.fs.get(), &session.settings);
        QVERIFY(projects->init());
        auto creator = std::make_unique<ProjectCreator>(&session.manager, &session.factory);
        // A cross-OS upgrade needs an existing project, so one is made first with the local SDK
        // and registered; its id comes from add().
        const auto made = session.createRequest(QStringLiteral("made"), CreatorTest::localSdk);
        creator->create(made);
        QVERIFY(QTest::qWaitFor([&] { return !creator->isBeingCreated(QStringLiteral("made")); },
                                60000));
        const auto registered = projects->add(made.projectFilePath);
        QVERIFY(registered);

        // The download stops part-way until the fault is lifted.
        client.service().fault(
            QJsonObject { { "stallAfter", 1000 }, { "paths", QJsonArray { "/downloadSdk" } } });
        auto held = session.createRequest(QStringLiteral("held"), CreatorTest::servedSdk);
        held.config.name = QStringLiteral("Bus");
        held.config.path = session.inst.path(QStringLiteral("projects/Bus"));
        held.projectFilePath = Fs::join(held.config.path, QStringLiteral("Bus.project"));
        creator->create(held);
        ProjectCreator::CrossOsRequest crossOs;
        // The upgrade asks for the same served SDK, so both requests wait for the one stalled
        // download.
        crossOs.config = session.config(*registered, CreatorTest::servedSdk);
        crossOs.project = projects->get(*registered).value_or(Pr::Project());
        crossOs.projectFilePath = made.projectFilePath;
        creator->upgradeCrossOs(crossOs);
        QVERIFY(creator->isBeingCreated(QStringLiteral("held")));
        QVERIFY(creator->isBeingCreated(*registered));

        QVERIFY(App::Private::savePendingRequests(App::Private::pendingRequestsOf(*creator), file));
        // Read with parse() and not taken, as the file must still be there for the load below.
        const std::optional<PendingRequests> onDisk = parse(TestSupport::fileContents(file));
        QVERIFY(onDisk);
        QCOMPARE(onDisk->create.size(), 1);
        QCOMPARE(onDisk->configure.size(), 0);
        QCOMPARE(onDisk->crossOs.size(), 1);

        // The restart: the creator goes with its entries and the held download is dropped.
        creator.reset();
        // Cancelled only after the creator is gone; a living one could hear of it and drop or fail
        // its requests.
        session.sdkService.cancel(CreatorTest::servedSdk);
        client.service().reset();
        // The fault is lifted and the queue must be empty before the new creator starts, or it
        // might join the old download. The check after it proves that the SDK is still to be
        // fetched.
        QVERIFY(QTest::qWaitFor([&] { return session.sdkService.queue().isEmpty(); }, 30000));
        QVERIFY(!session.registries.sdks->contains(CreatorTest::servedSdk));

        ProjectCreator fresh(&session.manager, &session.factory);
        QSignalSpy failed(&fresh, &ProjectCreator::taskFailed);
        App::Private::loadPendingRequests(&fresh, *projects, *session.registries.provider, file);
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(fresh.isBeingCreated(QStringLiteral("held")));
        QVERIFY(fresh.isBeingCreated(*registered));
        QCOMPARE(fresh.pendingCrossOsRequests().first().projectFilePath, made.projectFilePath);
        QVERIFY(QTest::qWaitFor(
            [&] {
                return !fresh.isBeingCreated(QStringLiteral("held"))
                    && !fresh.isBeingCreated(*registered);
            },
            60000));
        QCOMPARE(failed.size(), 0);
        QVERIFY(QFileInfo(held.projectFilePath).isFile());
    }

    // A configure with a backup, killed in the middle of the backup: no half backup under the
    // backup's name, the request still known; at the next start it is taken up again, the half
    // backup made again from the start, and the configuration done.
    void configureWithBackupSurvivesAKill()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QString id;
        QStringList projectEntries;
        QString projectFolder;
        {
            // The first session is closed at the end of this block, before the child opens the
            // same folder and settings.
            CreatorTest::Session session(KillSession, nullptr, root.path());
            QVERIFY(session.addLocalSdk());
            auto projects = Pr::createProjectManager(session.inst.fs.get(), &session.settings);
            QVERIFY(projects->init());
            const auto made = session.createRequest(QStringLiteral("made"), CreatorTest::localSdk);
            QSignalSpy finished(&session.manager, &Pr::ProjectTaskManager::taskFinished);
            session.manager.createNewProjectTask(made.config, made.projectFilePath);
            // The task may have finished inside the call above, and then wait() would time out, so
            // the count is looked at first.
            QVERIFY(finished.count() > 0 || finished.wait(60000));
            const auto registered = projects->add(made.projectFilePath);
            QVERIFY(registered);
            id = *registered;
            projectFolder = made.config.path;
            // Enough content that the copy is still running when the kill comes.
            for (int i = 0; i < DataFiles; ++i)
                QVERIFY(TestSupport::writeFile(
                    QStringLiteral("%1/data/level/part%2.bin").arg(projectFolder).arg(i),
                    QByteArray(512, char('a' + i % 26))));
            projectEntries = TestSupport::treeEntries(projectFolder);
            // The child reads the settings from disk, so they have to be written out before it
            // starts.
            session.inst.config->sync();
        }
        const QString backup = backupPathIn(root.path());
        const QString partial = Pr::Private::incompleteBackupPath(backup);

        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(HomeVar), home_.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    { QString::fromLatin1(BackupChildSwitch), root.path(), id });
        QVERIFY(child.waitForStarted(30000));
        const bool copying = QTest::qWaitFor(
            [&] {
                // count() includes . and .., so above 102 means that more than 100 files are
                // there. A child that ended early stops the wait too, instead of using up the two
                // minutes.
                return QDir(partial + QStringLiteral("/data/level")).count() > 102
                    || child.state() == QProcess::NotRunning;
            },
            120000);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(30000));
        // CrashExit is what QProcess reports for a process ended by a signal. A child that gave up
        // with code 2, 3 or 4 exits normally and fails here.
        QVERIFY2(copying && child.exitStatus() == QProcess::CrashExit,
                 qPrintable(QString::fromLocal8Bit(child.readAll())));

        // What a user finds after the crash: a folder named as incomplete, marked as a backup,
        // nothing under the backup's own name.
        QVERIFY2(!QFileInfo::exists(backup), "a half backup has the name of a whole one");
        // The partial copy already carries the mark, so it can be told from an ordinary folder of
        // the user.
        QVERIFY(Pr::Private::isBackupFolder(partial));
        // Again with the two dot entries: fewer than 20002 shows that the kill came before the
        // copy was done.
        QVERIFY(QDir(partial + QStringLiteral("/data/level")).count() < uint(DataFiles) + 2);

        // The next start.
        CreatorTest::Session session(KillSession, nullptr, root.path());
        const QString file = App::Private::pendingRequestsFilePath();
        const std::optional<PendingRequests> onDisk = parse(TestSupport::fileContents(file));
        QVERIFY(onDisk);
        QCOMPARE(onDisk->configure.size(), 1);
        QCOMPARE(onDisk->configure.first().backupPath, std::optional<QString>(backup));
        auto projects = Pr::createProjectManager(session.inst.fs.get(), &session.settings);
        QVERIFY(projects->init());
        ProjectCreator fresh(&session.manager, &session.factory);
        QSignalSpy failed(&fresh, &ProjectCreator::taskFailed);
        QSignalSpy finished(&fresh, &ProjectCreator::taskFinished);
        App::Private::loadPendingRequests(&fresh, *projects, *session.registries.provider, file);
        QVERIFY(fresh.isBeingCreated(id));
        QVERIFY(QTest::qWaitFor([&] { return !fresh.isBeingCreated(id); }, 180000));
        QCOMPARE(failed.size(), 0);
        QStringList types;
        // The second argument of taskFinished holds the task. Order counts: the backup has to be
        // done before the configuration changes the project, or it would save the changed state.
        for (const QList<QVariant>& signal : finished)
            types << CreatorTest::typeName(signal.at(1).value<Pr::ProjectTaskData>().type);
        QCOMPARE(types, (QStringList { "Backup", "Configure" }));

        // The backup is whole: the project as it was before the configuration, and its mark.
        QVERIFY(!QFileInfo::exists(partial));
        // The backup holds the project's entries plus the mark file, nothing more and nothing
        // less. Both lists are sorted because the mark was appended at the end.
        QStringList expected = projectEntries;
        expected << QString::fromLatin1(Pr::Private::BackupMarkName);
        expected.sort();
        QStringList entries = TestSupport::treeEntries(backup);
        entries.sort();
        QCOMPARE(entries, expected);
        // 19999 % 26 is 5, so this last file is full of the letter f. It shows that the copy
        // reached the end and that the content is right, not just the names.
        QCOMPARE(TestSupport::fileContents(backup + QStringLiteral("/data/level/part19999.bin")),
                 QByteArray(512, char('a' + 19999 % 26)));
        QCOMPARE(Pr::Private::backupSource(backup), QDir::cleanPath(projectFolder));
    }

    // A creation waiting for its SDK download, killed: the request is on disk, and the next start
    // takes it up, the download completes and the project is made.
    void creationWaitingForItsDownloadSurvivesAKill()
    {
        if (!TestSupport::devServiceAvailable())
            QSKIP("the developer-service stand-in is not there");
        TestSupport::RestClient client { QUrl(), TestSupport::RestClient::NoBan };
        QVERIFY(client.start());
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // Padded to 100000 so that a stall after 1000 leaves the archive incomplete. Both are set
        // before the child starts, as it asks for the catalogue and the download right away.
        client.service().setArchiveSize(QString::fromLatin1(CreatorTest::servedSdk), 100000);
        client.service().fault(
            QJsonObject { { "stallAfter", 1000 }, { "paths", QJsonArray { "/downloadSdk" } } });

        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(HomeVar), home_.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    { QString::fromLatin1(CreationChildSwitch), root.path(),
                      QString::number(client.service().port()),
                      QString::fromLatin1(client.token()) });
        QVERIFY(child.waitForStarted(30000));
        // The download has begun and stalls: the creation waits for it.
        const bool waiting = QTest::qWaitFor(
            [&] {
                // The service's log shows the request for the archive, which the child sends
                // because of the creation. That proves the creation got as far as its download.
                return !TestSupport::requestsTo(client.service().log(),
                                                QStringLiteral("/downloadSdk"))
                            .isEmpty()
                    || child.state() == QProcess::NotRunning;
            },
            60000);
        QTest::qWait(300);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(30000));
        QVERIFY2(waiting && child.exitStatus() == QProcess::CrashExit,
                 qPrintable(QString::fromLocal8Bit(child.readAll())));
        client.service().reset();

        // The next start: the request is there and is taken up.
        CreatorTest::Session session(KillCreationSession, client.rest(), root.path());
        const QString file = App::Private::pendingRequestsFilePath();
        const std::optional<PendingRequests> onDisk = parse(TestSupport::fileContents(file));
        // In the child only the slot on pendingChanged writes this file, as the kill leaves no
        // chance to save at the end.
        QVERIFY2(onDisk, "the accepted creation was not on disk after the kill");
        QCOMPARE(onDisk->create.size(), 1);
        const auto expected = session.createRequest(QStringLiteral("held"), CreatorTest::servedSdk);
        QCOMPARE(onDisk->create.first().projectFilePath, expected.projectFilePath);
        // The served SDK must be known to this session before the creation that needs it is taken
        // up.
        QVERIFY(session.fetch());
        auto projects = Pr::createProjectManager(session.inst.fs.get(), &session.settings);
        QVERIFY(projects->init());
        ProjectCreator fresh(&session.manager, &session.factory);
        QSignalSpy failed(&fresh, &ProjectCreator::taskFailed);
        App::Private::loadPendingRequests(&fresh, *projects, *session.registries.provider, file);
        QVERIFY(fresh.isBeingCreated(QStringLiteral("held")));
        QVERIFY(
            QTest::qWaitFor([&] { return !fresh.isBeingCreated(QStringLiteral("held")); }, 120000));
        QCOMPARE(failed.size(), 0);
        QVERIFY(QFileInfo(expected.projectFilePath).isFile());
    }

    // A write that fails leaves the previous file as it was.
    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = Fs::join(folder, QStringLiteral("project-creation-requests.cfg"));
        const QByteArray old = bytesOf(everyKind());
        QVERIFY(TestSupport::writeFile(file, old));
        // The helper runs as another user, because a superuser is not stopped by permission bits.
        // That user gets the tree, the folder loses its write bit, and the outer folder is opened
        // with 0755 so that the path can be entered at all.
        QVERIFY(TestSupport::giveTreeToUnprivilegedUser(dir.path()));
        QVERIFY(QFile::setPermissions(folder,
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ReadOther | QFileDevice::ExeOther));
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);

        QProcess process;
        TestSupport::startUnprivileged(process, QCoreApplication::applicationFilePath(),
                                       { QString::fromLatin1(HelperSwitch), file });
        QVERIFY(process.waitForFinished(30000));
        const int code = process.exitCode();
        // Restored before anything can return, or the temporary folder could not be removed.
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // 0 and 1 are the helper's own answers; a crash or another code means that it never got to
        // report on the save, so the case is skipped and not failed.
        if (process.exitStatus() != QProcess::NormalExit || code > 1)
            QSKIP("cannot run this test program as an unprivileged user");
        QCOMPARE(code, 0);
        QCOMPARE(TestSupport::fileContents(file), old);
        // Hidden files are listed too, so a temporary file left beside the old one would be
        // noticed.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList { QStringLiteral("project-creation-requests.cfg") });
    }
};

// A main() of its own instead of QTEST_MAIN, since the program is also started as its own child.
// The switches are tested before qExec(), which would take them for unknown options. Each test of
// argc covers the highest argv read: above 4 for argv[4], above 3 for argv[3], above 2 for
// argv[2].
int main(int argc, char** argv)
{
    if (argc > 4 && qstrcmp(argv[1], CreationChildSwitch) == 0) {
        QCoreApplication app(argc, argv);
        return runCreationChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                QByteArray(argv[4]));
    }
    if (argc > 3 && qstrcmp(argv[1], BackupChildSwitch) == 0) {
        QCoreApplication app(argc, argv);
        return runBackupChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (argc > 2 && qstrcmp(argv[1], HelperSwitch) == 0) {
        QCoreApplication app(argc, argv);
        return runWriteHelper(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    tst_PendingCreations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pendingcreations.moc"
