// Runs the whole program against the developer-service stand-in and drives its window by object
// names, the road "Statistics":
//   1. sign in as the demo user;
//   2. run a fixture project through the project runner with the stand-in engine program;
//   3. sign out through the user menu: the last collection puts the run, with "expires_at", into
//      the current file;
//   4. sign in again: the file is renamed and sent within one send period, as exactly the
//      document expected from the machine's values, and then removed;
//   5. sign in as the "offline" user, who does not allow statistics: no request.
// Exit code 0 when every step was seen.
#include "app/statistics/statisticsshell.h"
#include "config/configfile.h"
#include "config/settings.h"
#include "fixtureprograms.h"
#include "fixturesdk.h"
#include "fs/paths.h"
#include "launcher.h"
#include "package/registry.h"
#include "project/core/projectfile.h"
#include "project/projectrunner.h"
#include "testsupport/devservice.h"
#include "testsupport/files.h"
#include "testsupport/program.h"
#include "testsupport/requestlog.h"
#include "testsupport/road.h"
#include "testsupport/windowdriver.h"
#include "utils/platform/systeminfo.h"
#include "utils/platform/wmi.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>

#include <cstdio>

namespace {

using TestSupport::ItemVisibility;

const QString projectName = QStringLiteral("Fixture");
const QString projectId = QStringLiteral("road-project");
// The send check in runRoad allows this period plus 2000 ms, so a post seen more than 7000 ms
// after the main view shows is a failure.
constexpr int sendPeriodMs = 5000;

QString homeDir;
// Not owned here. It stays null until the callback in main sets it, and startScript takes null as
// a sign to do nothing.
TestSupport::DevService* service = nullptr;
Pk::SdkRegistry* sdkRegistry = nullptr;
// Filled by the hook that startScript installs. As a QPointer it falls back to null if the runner
// is destroyed, and runProject waits for it to be set before using it.
QPointer<Pr::ProjectRunner> runner;
Pr::Project project;

using TestSupport::Road::fail;
using TestSupport::Road::picture;

QQuickItem* visibleItem(const QString& name)
{
    return TestSupport::namedItem(name, ItemVisibility::VisibleOnly);
}

bool waitForVisible(const QStringList& names)
{
    return TestSupport::waitForNamedItems(names, ItemVisibility::VisibleOnly);
}

// Needs the sign-in view to be on its way or already shown. A false return has already been
// recorded through fail, so callers just stop the road.
bool signIn(const QString& login, const QString& password)
{
    if (!waitForVisible({ QStringLiteral("LoginView"), QStringLiteral("Login"),
                          QStringLiteral("Password"), QStringLiteral("SignIn") })) {
        fail(QStringLiteral("the sign-in view did not show"));
        return false;
    }
    // The text goes straight into the fields' properties, with no key events, while the sign-in
    // itself goes through a click on the button. The wait above comes first because the items are
    // used here without a null check.
    visibleItem(QStringLiteral("Login"))->setProperty("text", login);
    visibleItem(QStringLiteral("Password"))->setProperty("text", password);
    TestSupport::clickItem(visibleItem(QStringLiteral("SignIn")));
    if (!waitForVisible({ QStringLiteral("MainView"), QStringLiteral("MainViewHeader") })) {
        fail(QStringLiteral("the main view did not show after signing in as %1").arg(login));
        picture(QStringLiteral("signin-failed"));
        return false;
    }
    return true;
}

bool signOut()
{
    if (!TestSupport::signOutThroughWindow()) {
        fail(QStringLiteral("signing out through the user menu did not lead to the sign-in view"));
        return false;
    }
    return true;
}

// One folder for each login. AppDataLocation depends on the application's names and the home
// environment, so the path matches the program's own when asked for inside the running program.
QString statisticsFolder(const QString& login)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("statistics/") + login);
}

// Reads the log anew at each call and counts over the whole road, not per session: the one post of
// the second demo session is still in the count when the offline user signs in.
QVector<QJsonObject> statisticsPosts()
{
    return TestSupport::requestsTo(service->log(), QStringLiteral("/statistics"));
}

// The token of the session's last request other than the statistics.
QString sessionAuthId()
{
    const QJsonArray log = service->log();
    // Walks from the newest request back, so the token found belongs to the latest sign-in.
    // Statistics posts are skipped, as otherwise the post under test would be compared with
    // itself, and so are requests without a token.
    for (int i = log.size() - 1; i >= 0; --i) {
        const QJsonObject request = log.at(i).toObject();
        if (request.value(QLatin1String("path")).toString() == QLatin1String("/statistics"))
            continue;
        const QString token = TestSupport::header(request, "Auth-Id");
        if (!token.isEmpty())
            return token;
    }
    return {};
}

// The document the service must receive, from the machine's values as the platform layer reads
// them: no "expires_at", "version" 1, null for the event lists no collection filled.
QByteArray expectedDocument()
{
    const Utils::SystemInfo info;
    QVariantList displays;
    for (QScreen* screen : QGuiApplication::screens()) {
        // QScreen gives its size in device-independent pixels, so the ratio turns it back into
        // physical ones: 1280 x 720 at a ratio of 1.5 becomes 1920 x 1080.
        const double r = screen->devicePixelRatio();
        displays << QVariantMap { { "height", screen->size().height() * r },
                                  { "scale", r },
                                  { "width", screen->size().width() * r } };
    }
    // Stays an invalid QVariant, which JSON writes as null, when the query fails. A query that
    // succeeds without a usable line gives an empty list instead.
    QVariant gpu;
    const tl::expected<QStringList, int> lines
        = Utils::queryWmi("SELECT * FROM Win32_VideoController", { "Name", "AdapterRAM" }, ":");
    if (lines) {
        QVariantList adapters;
        for (const QString& line : *lines) {
            const QStringList parts = line.split(QLatin1Char(':'));
            // Name and memory are joined by a colon, so an adapter whose name itself holds a colon
            // splits into more than two parts and is left out.
            if (parts.size() != 2)
                continue;
            // Bytes become whole mebibytes: 8589934592 / 1024 / 1024 is 8192. Text that is no
            // number counts as 0.
            adapters << QVariantMap { { "memory_mb", parts[1].toLongLong() / 1024 / 1024 },
                                      { "name", parts[0] } };
        }
        gpu = adapters;
    }
    // Looked up in the program's own registry, which the hook handed over, so product and version
    // are the values the program holds and not copies of the fixture's.
    const Pk::Sdk sdk = sdkRegistry->find(project.leadingSdk().id.toLatin1()).package;
    const QVariantMap run {
        { "app",
          QVariantMap {
              { "apiide", "cmakecpp" }, { "precision", "float" }, { "template", "ig" } } },
        { "id", projectId },
        { "sdk",
          // Byte strings, as the registry keeps them: an empty one goes out as null.
          QVariantMap { { "product", sdk.productId }, { "version", sdk.version } } },
    };
    // Memory is shifted from bytes to mebibytes, so 17179869184 >> 20 gives 16384. The processor
    // name is the brand followed by the count, as in "<brand> 8-Core Processor".
    const QVariantMap document {
        { "active_projects", QVariantList { run } },
        { "copy_demo_as_project", QVariantList() },
        { "hardware",
          QVariantMap {
              { "cpu",
                QVariantList { QVariantMap { { "name",
                                               QString(info.processorBrand()
                                                       + QStringLiteral(" %1-Core Processor")
                                                             .arg(info.processorCount())) } } } },
              { "displays", displays },
              { "gpu", gpu },
              { "ram", QVariantMap { { "memory_mb", qulonglong(info.totalMemory() >> 20) } } } } },
        { "migrated_projects", QVariantList() },
        { "software",
          QVariantMap { { "os",
                          QVariantMap { { "name", QSysInfo::productType() },
                                        { "version", QSysInfo::productVersion() } } } } },
        { "version", 1 },
    };
    // QJsonObject keeps its keys sorted, so the order in the maps above does not matter. The
    // default indented form does, because runRoad compares the body byte for byte.
    return QJsonDocument(QJsonObject::fromVariantMap(document)).toJson();
}

void runProject()
{
    // The runner arrives through the hook some time after the sign-in, so it has to be waited for.
    // Without it nothing below can run.
    if (!TestSupport::waitUntil([] { return !runner.isNull(); })) {
        fail(QStringLiteral("statistics did not start for the demo user"));
        return;
    }
    const QString record = QDir(homeDir).filePath(QStringLiteral("engine-record.txt"));
    // Set in this process so that the engine program inherits it when the runner starts it. It
    // must be in place before runProject is called on the runner.
    qputenv(FixtureSdk::recordVariable().constData(), QFile::encodeName(record));
    if (!runner->runProject(projectId, project, std::nullopt, {}))
        fail(QStringLiteral("the fixture project did not start"));
    // A successful start does not yet mean that the program ran, so the proof is a record that can
    // be read back. This wait also runs after a failed start, which then reports a second failure.
    if (!TestSupport::waitUntil([&] { return FixtureSdk::readStandInRecord(record).has_value(); }))
        fail(QStringLiteral("the stand-in engine program did not run"));
    qunsetenv(FixtureSdk::recordVariable().constData());
}

// A failed sign-in or sign-out ends the road, since the later steps build on it. A failed check is
// recorded and the road goes on, so one run can report several failures.
void runRoad()
{
    if (!signIn(QStringLiteral("demo"), QStringLiteral("demo-password")))
        return;
    TestSupport::Road::closeStartPopups();
    runProject();
    if (!signOut())
        return;

    const QString demoFolder = statisticsFolder(QStringLiteral("demo"));
    // A missing or unreadable file parses to an empty object. The run count is then 0 and the
    // check below fails, showing "{}" in its message.
    const QJsonObject stored
        = QJsonDocument::fromJson(TestSupport::fileContents(demoFolder + "/statistics.json"))
              .object();
    const QJsonArray runs = stored.value("active_projects").toArray();
    // The size test comes first and guards the access to runs[0]. The expiry must be a JSON number
    // here, whereas the document sent later must not contain it.
    if (runs.size() != 1 || runs[0].toObject().value("id").toString() != projectId
        || !runs[0].toObject().value("expires_at").isDouble())
        fail(QStringLiteral("the current file does not hold the run with its expiry: %1")
                 .arg(QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact))));
    if (!statisticsPosts().isEmpty())
        fail(QStringLiteral("statistics went out in the first session"));

    if (!signIn(QStringLiteral("demo"), QStringLiteral("demo-password")))
        return;
    // Checked before waiting for the post, because the file is removed once it has been sent.
    // After the wait, its absence would say nothing about the renaming.
    if (!QFileInfo::exists(demoFolder + "/statistics_1.json"))
        fail(QStringLiteral("the last session's file was not renamed"));
    // Started when the main view is visible, so the time the sign-in took is not counted against
    // the send period.
    QElapsedTimer sinceSignIn;
    sinceSignIn.start();
    if (!TestSupport::waitUntil([] { return !statisticsPosts().isEmpty(); }))
        fail(QStringLiteral("nothing was sent"));
    else if (sinceSignIn.elapsed() > sendPeriodMs + 2000)
        fail(QStringLiteral("the send took %1 ms").arg(sinceSignIn.elapsed()));
    const QVector<QJsonObject> posts = statisticsPosts();
    if (posts.size() != 1) {
        fail(QStringLiteral("%1 statistics requests").arg(posts.size()));
    } else {
        const QJsonObject post = posts.constFirst();
        if (post.value("method").toString() != QLatin1String("POST"))
            fail(QStringLiteral("statistics went with %1").arg(post.value("method").toString()));
        if (TestSupport::header(post, "Content-Type") != QLatin1String("application/json"))
            fail(QStringLiteral("content type %1").arg(TestSupport::header(post, "Content-Type")));
        // The run was recorded in the first session but is sent in the second, so the post must
        // carry the token of the present sign-in.
        if (TestSupport::header(post, "Auth-Id") != sessionAuthId())
            fail(QStringLiteral("the statistics went with another sign-in"));
        const QByteArray body = post.value("body").toString().toUtf8();
        const QByteArray expected = expectedDocument();
        if (body != expected)
            fail(QStringLiteral("the body differs:\n%1\nexpected:\n%2")
                     .arg(QString::fromUtf8(body), QString::fromUtf8(expected)));
    }
    if (!TestSupport::waitUntil(
            [&] { return !QFileInfo::exists(demoFolder + "/statistics_1.json"); }))
        fail(QStringLiteral("the sent file is still there"));
    picture(QStringLiteral("statistics-second-session"));
    if (!signOut())
        return;

    if (!signIn(QStringLiteral("offline"), QStringLiteral("offline-password")))
        return;
    const int before = statisticsPosts().size();
    if (QFileInfo::exists(statisticsFolder(QStringLiteral("offline"))))
        fail(QStringLiteral("a statistics folder was made for the offline user"));
    if (statisticsPosts().size() != before || before != 1)
        fail(QStringLiteral("the offline user's session sent statistics"));
    signOut();
}

void runScript()
{
    // Early returns of runRoad also end up here, so the event loop is left with the recorded
    // result whichever step stopped the road.
    runRoad();
    App::Private::setCollectorsBuiltHook({});
    QCoreApplication::exit(TestSupport::Road::exitCode());
}

// The installed SDK and the registered project, in the program's settings file before the
// program reads it.
bool prepareSettings()
{
    const QString sdkFolder = QDir(homeDir).filePath(QStringLiteral("sdks/brenna-2.20.0"));
    FixtureSdk::Options options;
    const std::optional<Pr::Sdk> sdk = FixtureSdk::build(sdkFolder, options);
    if (!sdk)
        return false;
    project = Pr::Project();
    project.id = projectId;
    project.settings.name = projectName;
    project.settings.defaultWorld = projectName;
    project.settings.startingWorld = QStringLiteral("none");
    // Precision, template and API reappear in expectedDocument as "float", "ig" and "cmakecpp". A
    // change here needs the same change there.
    project.settings.precision = Pr::Precision::Float;
    project.settings.appTemplates = { Pr::AppTemplate::Ig };
    project.settings.osApis[Utils::Linux] = Pr::AppApi::Cpp_CMake;
    project.osSdk(Utils::Linux).sdk = *sdk;
    const QString folder = QDir(homeDir).filePath(QStringLiteral("projects/") + projectName);
    const QString file = Fs::join(folder, projectName + QStringLiteral(".project"));
    if (!TestSupport::writeFile(file, QJsonDocument(Pr::toJson(project, {}, Utils::Linux)).toJson())
        || !FixtureSdk::writeStandInProgram(Fs::join(folder, QStringLiteral("bin/Fixture_x64"))))
        return false;
    Cf::ConfigFile config;
    config.setValue(QStringLiteral("version"), 2);
    // The key carries the SDK's id and the value its folder. The project refers to the same SDK,
    // so its leading SDK can later be found in the registry by that id.
    config.setValue(QStringLiteral("sdk/installed/") + sdk->id, sdkFolder);
    Cf::Settings(&config).addProject(Cf::Project { projectId, file });
    return true;
}

// Runs while the program's application object is being made: before the settings file opens.
void startScript()
{
    // The startup function runs for whichever QCoreApplication this process constructs, so one
    // made before main's callback has set the service is left alone.
    if (!service)
        return;
    if (!prepareSettings()) {
        fail(QStringLiteral("the fixture SDK and project could not be written"));
        // exit has no effect before the event loop runs, and this code runs inside the
        // application's constructor. The zero timer puts the call off until the loop has started.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
        return;
    }
    // Installed before the script is queued, so the hook is in place by the time the first sign-in
    // leads to the collectors being built.
    App::Private::setCollectorsBuiltHook([](Pk::SdkRegistry* registry, Pr::ProjectRunner* r) {
        sdkRegistry = registry;
        runner = r;
    });
    // Queued for the same reason: the script drives the window and needs a running event loop.
    QTimer::singleShot(0, qApp, runScript);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startScript)

int main(int argc, char** argv)
{
    // The callback must have stored both values by the time Launcher constructs the application
    // object, since startScript reads them from within that constructor.
    return TestSupport::Road::run<Launcher>(
        argc, argv, QStringLiteral("statisticsroad"),
        [](TestSupport::DevService& standIn, const QString& home) {
            service = &standIn;
            homeDir = home;
        });
}
