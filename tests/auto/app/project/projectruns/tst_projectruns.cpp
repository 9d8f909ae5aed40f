#include "app/project/ProjectPresenter.h"
#include "app/project/ProjectPresenterHelpers.h"
#include "app/project/private/ProjectModel.h"
#include "app/settings/AppSettings.h"
#include "app/settings/SettingsPresenter.h"
#include "app/template/PipelineFactory.h"
#include "config/configfile.h"
#include "config/settings.h"
#include "fixtureprograms.h"
#include "fixtureregistries.h"
#include "fixturesdk.h"
#include "fs/filesystem.h"
#include "fs/paths.h"
#include "notify/messagenotifyservice.h"
#include "package/providers.h"
#include "package/services.h"
#include "project/core/projectfile.h"
#include "project/fileassociations.h"
#include "project/models/pluginmodel.h"
#include "project/projectmanager.h"
#include "project/projectrunner.h"
#include "project/projecttaskmanager.h"
#include "project/rules.h"
#include "qtextras/modelview/keyvaluemodel.h"
#include "testsupport/devservice.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/packageservices.h"
#include "testsupport/projectside.h"
#include "testsupport/restclient.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

using FixtureSdk::StandInRecord;

namespace {

// init() compares the id the registry gives the default fixture SDK with this constant. The tests
// can therefore use it wherever the id of that SDK is expected, also in data functions, which run
// before anything is installed.
const QString linuxSdkId = QStringLiteral("sdk_brenna_bin_linux-2.20.0");

// Answers that no program is associated and writes down what the system handler was given.
class RecordingAssociations : public Pr::IFileAssociations
{
public:
    // With no associated program to find, opening an IDE project has to fall back to
    // openWithSystemHandler(), where the path is caught and nothing is opened on the desktop.
    std::optional<QString> associatedProgram(const QString&) const override { return {}; }
    void openWithSystemHandler(const QString& path) override { opened.append(path); }

    // Emptied when init() assigns a fresh object, so paths do not carry over from one data row to
    // the next.
    QStringList opened;
};

// QDesktopServices calls its URL handler as a slot of a QObject, looked up by name. That is why
// this needs Q_OBJECT and a slot taking a QUrl, where a plain function would not do.
class UrlSink : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // openProjectFolder() passes this slot's name as the string "open", so a rename here would
    // only show at run time.
    void open(const QUrl& url) { opened << url; }
};

// One showMessage signal unpacked into named fields, so that a failing comparison points at the
// level, the title or the text.
struct Message
{
    // Stays -1 when there was no message to unpack.
    int level = -1;
    QString title;
    QString text;
};

// Relies on the signal's argument order: level, title, text. Only the last message is returned, so
// a test that cares about there being just one checks the count of the spy as well.
Message lastMessage(const QSignalSpy& spy)
{
    // last() may not be called on an empty list, so an empty spy gives a default Message.
    if (spy.isEmpty())
        return {};
    // A reference into the spy's own list, good only until the spy records or drops something; the
    // values are copied out in the next statement.
    const QList<QVariant>& arguments = spy.last();
    return { arguments.at(0).toInt(), arguments.at(1).toString(), arguments.at(2).toString() };
}

// The keys of a key-value model, in row order.
QList<int> modelKeys(const QAbstractItemModel* model)
{
    QList<int> keys;
    // A null model gives an empty list and does not crash, as the condition tests the pointer
    // before asking for the row count.
    for (int row = 0; model && row < model->rowCount(); ++row)
        keys << model->index(row, 0).data(QtExtras::KeyValueModelRoles::KeyRole).toInt();
    return keys;
}

// Walks the rows in the same order as modelKeys(), so entry n of both lists describes the same
// row.
QStringList modelTexts(const QAbstractItemModel* model)
{
    QStringList texts;
    for (int row = 0; model && row < model->rowCount(); ++row)
        texts << model->index(row, 0).data(Qt::DisplayRole).toString();
    return texts;
}

// Makes a bare record without building or registering an SDK. It serves for the SDK that a project
// file names for another OS, and where no installed SDK is at hand yet.
Pr::Sdk sdkRecord(const QString& id, const QString& version, Pr::Edition edition,
                  const QString& path = {})
{
    Pr::Sdk sdk;
    sdk.id = id;
    // Gives for instance "Stored 2.20.0", which marks the name as coming from a project's own
    // record.
    sdk.name = QStringLiteral("Stored ") + version;
    sdk.version = version;
    sdk.edition = edition;
    sdk.type = Pr::SdkType::Bin;
    // Fixed whatever version string is given: a record for 9.9.9 carries 57 as well.
    sdk.internalVersion = 57;
    sdk.path = path;
    return sdk;
}

} // namespace

// Qt Test runs the private slots: initTestCase() once, then each test once per row of its _data
// function, with init() and cleanup() around every single row. Rows therefore share no projects,
// SDKs or messages. Helpers and fields stand in the plain private section so that they are not
// taken for tests.
class tst_ProjectRuns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void runsWithGivenSettings_data();
    void runsWithGivenSettings();
    void failedSaveStillRuns();
    void failedStartIsExplained_data();
    void failedStartIsExplained();
    void ideSettingsFromTheView_data();
    void ideSettingsFromTheView();
    void demoMountFiles_data();
    void demoMountFiles();
    void demoNeedsASelectedSdk();

    void importFailures_data();
    void importFailures();
    void importAnnouncesCrossOsState_data();
    void importAnnouncesCrossOsState();
    void importInfoForTheDialog_data();
    void importInfoForTheDialog();
    void crossOsUpgradeSdkInfo_data();
    void crossOsUpgradeSdkInfo();
    void hostSdkQueries();
    void foreignOsOnEitherHost_data();
    void foreignOsOnEitherHost();
    void packageQueries();
    void openProjectFolder();

    void availableFeatures_data();
    void availableFeatures();
    void pluginListsOfAnSdk();
    void templatePlugins_data();
    void templatePlugins();
    void defaultAndDemoPlugins();
    void pluginModelBelongsToTheView();

    void uniqueProjectNames_data();
    void uniqueProjectNames();
    void queuedCreationTakesItsName();
    void validation_data();
    void validation();
    void pluginSourcesAlreadyThere_data();
    void pluginSourcesAlreadyThere();
    void defaultProjectPathIsStoredNotMade();
    void vendorsDefaultToLocal_data();
    void vendorsDefaultToLocal();
    void dialogDefaults();
    void migrationChoices_data();
    void migrationChoices();

private:
    // Goes through services_, so it works only between init() and cleanup(). path("tools") is the
    // folder "tools" below the work folder of the current row.
    QString path(const QString& relative) const { return services_->path(relative); }
    // A fixture SDK installed into the SDK registry; its id, empty on failure.
    QString installSdk(const QString& folder, const FixtureSdk::Options& options);
    // Writes the project file "<folder>/<name>.project" below the work folder.
    QString writeProject(const Pr::Project& project, const QString& folder = {});
    // A Linux C++ project on the installed fixture SDK, registered; its id.
    QString addLinuxProject(const QString& name, Pr::AppApi api = Pr::AppApi::Cpp_CMake);
    // Follows the layout addLinuxProject() makes, where the folder is named like the project:
    // projectBin("Fixture", "Fixture_x64d") is "Fixture/bin/Fixture_x64d" below the work folder.
    QString projectBin(const QString& name, const QString& program) const
    {
        return path(name + QStringLiteral("/bin/") + program);
    }
    Pr::Project stored(const QString& id);
    QString nextRecord();
    std::optional<StandInRecord> waitForRecord(const QString& file);

    // Lives as long as the test object, unlike the work folder, which belongs to services_ and is
    // new for each row.
    QTemporaryDir home_;
    // Read once before init() first replaces PATH; cleanup() puts this value back.
    QByteArray originalPath_;
    // Shared by all rows. It is started only when the developer service is there, though the
    // services get its REST object in either case.
    TestSupport::RestClient client_ { QUrl(), TestSupport::RestClient::NoBan };
    // Lets a test that needs the catalogue skip itself; the others run without the service.
    bool serviceUp_ = false;
    // Never reset, so a record name is not used twice in one run of the program.
    int records_ = 0;

    // The services are given its address, so it has to outlive them. init() assigns to it and does
    // not replace it, which keeps that address the same.
    RecordingAssociations associations_;
    // The project side as the program wires it; the pointers below reach into it.
    std::unique_ptr<TestSupport::ProjectViews> views_;
    // Holds pointers into views_ and associations_, and has to be destroyed before either of them.
    std::unique_ptr<TestSupport::ProjectServices> services_;
    // This and the raw pointers below own nothing. They are set in init() and point to destroyed
    // objects from cleanup() until the next init().
    Cf::ConfigFile* config_ = nullptr;
    Fs::FileSystem* fs_ = nullptr;
    Cf::AppSettings* appSettings_ = nullptr;
    FixtureSdk::PackageRegistries* registries_ = nullptr;
    Pr::ProjectManager* manager_ = nullptr;
    Pk::SdkProvider* sdkProvider_ = nullptr;
    Pr::ProjectTaskManager* tasks_ = nullptr;
    App::ProjectCreator* creator_ = nullptr;
    App::SettingsPresenter* settings_ = nullptr;
    App::ProjectPresenter* presenter_ = nullptr;
    // Watches an object inside views_, so it is dropped before the views are.
    std::unique_ptr<QSignalSpy> shown_;
    Pr::Sdk sdk_; // the installed fixture SDK
};

void tst_ProjectRuns::initTestCase()
{
    // Comes before any service exists, so that settings and default folders are looked up in the
    // temporary home and not in that of the user running the tests.
    QVERIFY(TestSupport::isolateHome(home_));
    originalPath_ = qgetenv("PATH");
    // The order matters: the client is not started when the service does not answer, and the tests
    // that can do without it still run.
    serviceUp_ = TestSupport::devServiceAvailable() && client_.start();
}

void tst_ProjectRuns::init()
{
    // Clears what the previous row recorded while keeping the object in place.
    associations_ = RecordingAssociations();
    // The views come first because the constructor of the services takes pointers to the message
    // object and the model in them.
    views_ = std::make_unique<TestSupport::ProjectViews>();
    services_ = std::make_unique<TestSupport::ProjectServices>(
        QStringLiteral("projectruns"), client_.rest(), &views_->messages, &views_->model,
        App::Private::OperationBlocks(), &associations_);
    QVERIFY(services_->workspace.work.isValid());
    config_ = services_->workspace.config.get();
    fs_ = services_->workspace.fs.get();
    appSettings_ = &services_->appSettings;
    registries_ = &services_->registries;
    manager_ = services_->projects.get();
    sdkProvider_ = &services_->sdkProvider;
    tasks_ = &services_->tasks;
    creator_ = &services_->creator;
    settings_ = &services_->settingsPresenter;
    presenter_ = &services_->projectPresenter;
    // Attached before the manager starts and before the SDK is installed. A message shown during
    // those steps would therefore add to the counts of 0 or 1 that the tests expect.
    shown_ = std::make_unique<QSignalSpy>(views_->messages.attached(),
                                          &Utils::Private::MessageNotifyAttached::showMessage);
    QVERIFY(manager_->init());

    const QString sdkId = installSdk(QStringLiteral("sdks/brenna"), FixtureSdk::Options());
    // Ties linuxSdkId to what the fixture builder really makes; a change of its default edition or
    // version shows up here first and not in some unrelated comparison.
    QCOMPARE(sdkId, linuxSdkId);
    sdk_ = registries_->provider->getSdk(sdkId).value_or(Pr::Sdk());

    // The stand-ins need nothing from PATH; no real IDE or editor may be found.
    const QString tools = path(QStringLiteral("tools"));
    QVERIFY(QDir().mkpath(tools));
    qputenv("PATH", QFile::encodeName(tools));
}

// Runs after every row, in the reverse order of init(). The spy goes before the views it watches,
// and the services go before the views they point into.
void tst_ProjectRuns::cleanup()
{
    qputenv("PATH", originalPath_);
    // Without this a program started by the next row would find the variable set and could write
    // to a record file of this row.
    qunsetenv(FixtureSdk::recordVariable().constData());
    shown_.reset();
    services_.reset();
    views_.reset();
}

// Builds the SDK's files first and registers the folder afterwards. A failure in either step ends
// in an empty id, so callers check the id before they use it.
QString tst_ProjectRuns::installSdk(const QString& folder, const FixtureSdk::Options& options)
{
    if (!FixtureSdk::build(path(folder), options))
        return {};
    return QString::fromUtf8(registries_->sdks->add(path(folder)).value_or(QByteArray()));
}

// The file is written as a Linux host would write it, whatever system the tests run on.
QString tst_ProjectRuns::writeProject(const Pr::Project& project, const QString& folder)
{
    return services_->writeProject(project, folder, Utils::Linux);
}

// Makes what a start needs except the program itself: the project file, a Linux configuration and
// an empty bin folder. The id is derived from the name, so "Fixture" becomes "id-Fixture", and one
// test can add several projects as long as their names differ.
QString tst_ProjectRuns::addLinuxProject(const QString& name, Pr::AppApi api)
{
    Pr::Project project;
    project.id = QStringLiteral("id-") + name;
    project.settings.name = name;
    project.settings.defaultWorld = name;
    project.settings.precision = Pr::Precision::Float;
    // The Linux configuration has two halves, the API here and the SDK record in the next line.
    // Both are filled in, as they are for every project in these tests that gets registered with a
    // host SDK.
    project.settings.osApis[Utils::Linux] = api;
    project.osSdk(Utils::Linux).sdk = sdk_;
    const QString file = writeProject(project);
    if (file.isEmpty() || !QDir().mkpath(path(name + QStringLiteral("/bin"))))
        return {};
    return manager_->add(file).value_or(QString());
}

// Forces a reload before the lookup, so a setting that was changed only in memory does not count
// as saved. The reload makes the manager emit updated, which a test counting that signal has to
// include.
Pr::Project tst_ProjectRuns::stored(const QString& id)
{
    // What the file holds, not the registered copy.
    if (!manager_->reload(id))
        return {};
    return manager_->get(id).value_or(Pr::Project());
}

// Names a fresh record file and puts its path into the environment. It has to be called before the
// start, since a child process takes over the environment as it is when it is launched. The first
// call gives "record-1.txt".
QString tst_ProjectRuns::nextRecord()
{
    const QString file = path(QStringLiteral("record-%1.txt").arg(++records_));
    qputenv(FixtureSdk::recordVariable().constData(), QFile::encodeName(file));
    return file;
}

std::optional<StandInRecord> tst_ProjectRuns::waitForRecord(const QString& file)
{
    std::optional<StandInRecord> record;
    const bool written = QTest::qWaitFor(
        [&] { return (record = FixtureSdk::readStandInRecord(file)).has_value(); }, 20000);
    return written ? record : std::nullopt;
}

// The settings of a start reach the program; remembered ones are in the project file before the
// start, others leave the file as it was.
void tst_ProjectRuns::runsWithGivenSettings_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<bool>("remember");
    // The four rows cross both programs with both choices, so a mix-up of edit and run settings
    // shows as clearly as a forgotten save.
    QTest::newRow("project, remembered") << false << true;
    QTest::newRow("project, this start only") << false << false;
    QTest::newRow("editor, remembered") << true << true;
    QTest::newRow("editor, this start only") << true << false;
}

void tst_ProjectRuns::runsWithGivenSettings()
{
    QFETCH(bool, editor);
    QFETCH(bool, remember);
    const QString name = QStringLiteral("Fixture");
    const QString id = addLinuxProject(name);
    QVERIFY(!id.isEmpty());
    const QString program
        = projectBin(name, editor ? QStringLiteral("Editor_x64d") : QStringLiteral("Fixture_x64d"));
    // Only the debug program is written, with its "d" suffix. A start that ignored settings.debug
    // would look for another program and leave no record.
    QVERIFY(FixtureSdk::writeStandInProgram(program));
    // Created after the project was added, so the registration itself is not counted.
    QSignalSpy updated(manager_, &Pr::ProjectManager::updated);

    const QString record = nextRecord();
    if (editor) {
        Pr::EditSettings settings;
        settings.debug = true;
        settings.args = QStringLiteral("-extra_arg 7");
        // The file is read straight after this call, before waiting for the program, so the save
        // has to be done by the time the call returns.
        presenter_->runEditor(id, settings, remember);
        const Pr::Project file = stored(id);
        // A new project has no edit settings of its own, so they are in the file exactly when they
        // were to be remembered.
        QCOMPARE(file.editSettings.has_value(), remember);
        if (remember)
            QCOMPARE(*file.editSettings, settings);
    } else {
        Pr::RunSettings settings;
        settings.debug = true;
        settings.args = QStringLiteral("-extra_arg 7");
        presenter_->runProject(id, settings, remember);
        const Pr::Project file = stored(id);
        QCOMPARE(file.runSettings.has_value(), remember);
        if (remember)
            QCOMPARE(*file.runSettings, settings);
    }
    // The save announced itself before the reload of the check did.
    QCOMPARE(updated.count(), remember ? 2 : 1);

    const std::optional<StandInRecord> started = waitForRecord(record);
    QVERIFY2(started, "the debug program was not started");
    QCOMPARE(started->program, program);
    // The text "-extra_arg 7" has to arrive as two separate arguments, so the option is looked up
    // first and its value is expected right behind it.
    const int option = started->arguments.indexOf(QStringLiteral("-extra_arg"));
    // value() gives an empty string when nothing follows the option, where at() would run past the
    // end of the list.
    QVERIFY2(option >= 0 && started->arguments.value(option + 1) == QStringLiteral("7"),
             qPrintable(started->arguments.join(QLatin1Char('|'))));
    QCOMPARE(shown_->count(), 0);
}

// Settings that cannot be remembered still apply to the start the user asked for.
void tst_ProjectRuns::failedSaveStillRuns()
{
    const QString name = QStringLiteral("Fixture");
    const QString id = addLinuxProject(name);
    QVERIFY(!id.isEmpty());
    const QString program = projectBin(name, QStringLiteral("Fixture_x64d"));
    QVERIFY(FixtureSdk::writeStandInProgram(program));
    // Saving reads the file's list of files first: without the file nothing can be saved.
    QVERIFY(QFile::remove(path(name + QStringLiteral("/Fixture.project"))));
    // Begins to listen once the project is registered, so anything it counts comes from the
    // attempt to save.
    QSignalSpy updated(manager_, &Pr::ProjectManager::updated);

    Pr::RunSettings settings;
    settings.debug = true;
    const QString record = nextRecord();
    presenter_->runProject(id, settings, true);

    // No signal means that the save did fail and the test covers the case it is about. stored()
    // cannot be used for this, because there is no file left to reload.
    QCOMPARE(updated.count(), 0);
    const std::optional<StandInRecord> started = waitForRecord(record);
    QVERIFY2(started, "the start was given up with the save");
    QCOMPARE(started->program, program);
    // The failed save is not reported to the user either, as the start itself worked.
    QCOMPARE(shown_->count(), 0);
}

void tst_ProjectRuns::failedStartIsExplained_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("missing");
    // The third column is the end of the path the explanation has to mention; the part before it
    // changes with the temporary work folder.
    QTest::newRow("project") << false << "Cannot Run Project"
                             << "bin/Fixture_x64";
    QTest::newRow("editor") << true << "Cannot Open Editor"
                            << "bin/Editor_x64";
}

void tst_ProjectRuns::failedStartIsExplained()
{
    QFETCH(bool, editor);
    QFETCH(QString, title);
    QFETCH(QString, missing);
    const QString id = addLinuxProject(QStringLiteral("Fixture"));
    QVERIFY(!id.isEmpty());

    // Neither program exists in the bin folder, so either call must fail. The message is counted
    // directly afterwards without running the event loop, so it has to be shown before the call
    // returns.
    if (editor)
        presenter_->runEditor(id);
    else
        presenter_->runProject(id);

    QCOMPARE(shown_->count(), 1);
    const Message message = lastMessage(*shown_);
    QCOMPARE(message.level, int(Utils::ErrorLevel));
    QCOMPARE(message.title, title);
    // The explanation names the missing program below the project folder.
    QVERIFY2(message.text.contains(missing), qPrintable(message.text));
}

// A record, a view's plain object and something unreadable all become stored IDE settings when
// remembered; nothing clears them; without remember the file keeps its own.
void tst_ProjectRuns::ideSettingsFromTheView_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<bool>("expectStored");
    QTest::addColumn<bool>("expectCustom"); // else the default settings
    QTest::addColumn<bool>("expectStandIn"); // else the system handler opens the IDE project

    // A typed record and a plain object with the same values have to end in the same stored
    // settings and the same start.
    QTest::newRow("record") << "record" << true << true << true << true;
    QTest::newRow("object of a view") << "map" << true << true << true << true;
    // A text cannot be read as settings. The default settings take its place and are stored,
    // replacing the custom IDE that was in the file.
    QTest::newRow("unreadable") << "text" << true << true << false << false;
    QTest::newRow("null clears") << "null" << true << false << false << false;
    QTest::newRow("null, this start only") << "null" << false << true << true << false;
}

void tst_ProjectRuns::ideSettingsFromTheView()
{
    QFETCH(QString, kind);
    QFETCH(bool, remember);
    QFETCH(bool, expectStored);
    QFETCH(bool, expectCustom);
    QFETCH(bool, expectStandIn);

    // The program is named by its full path, so finding it does not depend on PATH.
    const QString ide = path(QStringLiteral("tools/fixture-ide"));
    QVERIFY(FixtureSdk::writeStandInProgram(ide));
    Pr::IdeSettings custom;
    custom.tool = Pr::IdeSettings::Tool::Custom;
    custom.appName = ide;
    custom.args = QStringLiteral("$(Folder)");

    // The project starts with the custom IDE stored.
    const QString id = addLinuxProject(QStringLiteral("Fixture"));
    QVERIFY(!id.isEmpty());
    // Takes the registered project, changes one field and saves it whole, so the file holds the
    // custom IDE before the presenter is called.
    Pr::Project project = manager_->get(id).value();
    project.ideSettings = custom;
    QVERIFY(manager_->save(id, project));

    // Stays invalid for the "null" rows, which is how the view says that no settings were given.
    // In the object of a view the tool is the number 1, which has to be read as Tool::Custom for
    // the row to match the typed record.
    QVariant given;
    if (kind == QLatin1String("record"))
        given = QVariant::fromValue(custom);
    else if (kind == QLatin1String("map"))
        given = QVariantMap { { QStringLiteral("tool"), 1 },
                              { QStringLiteral("appName"), ide },
                              { QStringLiteral("args"), QStringLiteral("$(Folder)") } };
    else if (kind == QLatin1String("text"))
        given = QStringLiteral("not settings");

    const QString record = nextRecord();
    presenter_->runIde(id, given, remember);

    const Pr::Project file = stored(id);
    QCOMPARE(file.ideSettings.has_value(), expectStored);
    // A default-made IdeSettings is what both an unreadable value and the default choice come down
    // to.
    if (expectStored)
        QCOMPARE(*file.ideSettings, expectCustom ? custom : Pr::IdeSettings());
    if (expectStandIn) {
        const std::optional<StandInRecord> started = waitForRecord(record);
        QVERIFY2(started, "the custom IDE was not started");
        QCOMPARE(started->arguments, QStringList { path(QStringLiteral("Fixture")) });
    } else {
        // The associations name no program, so the default IDE must hand the path to the system
        // handler. This is recorded within the call and needs no wait.
        QVERIFY2(!associations_.opened.isEmpty(), "the default IDE opened nothing");
    }
    QCOMPARE(shown_->count(), 0);
}

// Each data folder gets its mount file, replacing what was there: the packed archive from SDK 60
// on when the SDK ships it, else the folder.
void tst_ProjectRuns::demoMountFiles_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("archives");
    QTest::addColumn<bool>("packed");
    // Archives at 59 have to be ignored although they are there: both conditions, the version and
    // the file, must hold for a packed mount.
    QTest::newRow("59 with archives") << 59 << true << false;
    QTest::newRow("60 with archives") << 60 << true << true;
    QTest::newRow("60 without archives") << 60 << false << false;
}

void tst_ProjectRuns::demoMountFiles()
{
    QFETCH(int, version);
    QFETCH(bool, archives);
    QFETCH(bool, packed);

    FixtureSdk::Options options = FixtureSdk::withSamples({});
    options.internalVersion = quint16(version);
    // Gives "2.22.59" or "2.22.60", so the version string and the internal version change
    // together.
    options.version = QStringLiteral("2.22.%1").arg(version);
    const QString sdkFolder = path(QStringLiteral("sdks/mounting"));
    const QString sdkId = installSdk(QStringLiteral("sdks/mounting"), options);
    QVERIFY(!sdkId.isEmpty());
    const QStringList folders { "core", "editor2", "scripts" };
    // Puts an archive such as "data/core.cvp" into the SDK for each folder that is going to be
    // checked.
    for (const QString& folder : folders) {
        if (archives)
            QVERIFY(TestSupport::writeFile(sdkFolder + QStringLiteral("/data/%1.cvp").arg(folder),
                                           "packed"));
    }

    FixtureSdk::DemoOptions demoOptions;
    demoOptions.precision = QStringLiteral("float");
    const QString demoFolder = path(QStringLiteral("demos/fixture_demo"));
    QVERIFY(FixtureSdk::buildDemo(demoFolder, demoOptions));
    // An old mount file is already in place for one folder. Comparing the full text below proves
    // that it is overwritten and neither kept nor added to.
    QVERIFY(TestSupport::writeFile(demoFolder + QStringLiteral("/data/core.cvmount"), "stale"));
    const auto demoId = registries_->demos->add(demoFolder);
    QVERIFY(demoId);

    // runDemo() takes no SDK argument; it uses the one that was selected last on the presenter.
    presenter_->selectSdk(sdkId.toUtf8());
    const QString record = nextRecord();
    presenter_->runDemo(QString::fromUtf8(*demoId));

    for (const QString& folder : folders) {
        // For the folder "core" this gives "data/core.cvp" below the SDK when packed, else
        // "data/core".
        const QString dataPath = packed ? QStringLiteral("%1/data/%2.cvp").arg(sdkFolder, folder)
                                        : QStringLiteral("%1/data/%2").arg(sdkFolder, folder);
        // The whole text is compared, so indentation, the final line break and the order of the
        // keys count too. The keys stand in alphabetical order, which puts strip_root_folder
        // between readonly and version.
        QString expected = QStringLiteral("{\n    \"data_path\": \"%1\",\n"
                                          "    \"readonly\": true,\n")
                               .arg(dataPath);
        if (packed)
            expected += QStringLiteral("    \"strip_root_folder\": true,\n");
        expected += QStringLiteral("    \"version\": \"1.0.0\"\n}\n");
        // The mount files are read before waiting for the program, as they must be complete by the
        // time the demo starts and needs its data.
        QFile file(demoFolder + QStringLiteral("/data/%1.cvmount").arg(folder));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(folder));
        QCOMPARE(QString::fromUtf8(file.readAll()), expected);
    }
    QVERIFY2(waitForRecord(record), "the demo did not start");
    QCOMPARE(shown_->count(), 0);
}

// Uses the absence of the mount file as the sign that nothing was started: the mount files are
// written on the way to a start, as demoMountFiles() shows, and the demo built here has none yet.
void tst_ProjectRuns::demoNeedsASelectedSdk()
{
    const QString demoFolder = path(QStringLiteral("demos/fixture_demo"));
    QVERIFY(FixtureSdk::buildDemo(demoFolder, FixtureSdk::DemoOptions()));
    const auto demoId = registries_->demos->add(demoFolder);
    QVERIFY(demoId);

    // A valid SDK is selected first and an unknown id after it. The second call has to drop the
    // earlier choice; if it left it in place, the demo would run with an SDK the user no longer
    // has selected.
    presenter_->selectSdk(linuxSdkId.toUtf8());
    presenter_->selectSdk("sdk_not_installed");
    presenter_->runDemo(QString::fromUtf8(*demoId));
    QVERIFY(!QFile::exists(demoFolder + QStringLiteral("/data/core.cvmount")));

    // A demo that is not installed is no start either.
    presenter_->selectSdk(linuxSdkId.toUtf8());
    // Now the SDK is fine and the demo is the part that is missing, so the two conditions are
    // tested apart from each other.
    presenter_->runDemo(QStringLiteral("demo_missing"));
    QVERIFY(!QFile::exists(demoFolder + QStringLiteral("/data/core.cvmount")));
}

// The message names the file (escaped: it is shown as rich text) and why it was refused.
void tst_ProjectRuns::importFailures_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content"); // null: no file; "project": a valid project
    // How often the same file is imported; with 2 the first import has to succeed without a
    // message and the second one is refused.
    QTest::addColumn<int>("imports");
    QTest::addColumn<QString>("text");

    QTest::newRow("imported twice")
        << "Twice.project" << QByteArray("project") << 2
        << "Failed to import project <b>Twice.project</b>: this project is already added";
    QTest::newRow("project version 4")
        << "Future.project" << QByteArray("version 4") << 1
        << "Failed to import project <b>Future.project</b>: invalid format, try updating SDK "
           "Quillane";
    QTest::newRow("no JSON") << "Broken.project" << QByteArray("not json") << 1
                             << "Failed to import project <b>Broken.project</b>: invalid "
                                "format, try updating SDK Quillane";
    // A null content means that the file is not written at all, unlike a file with unreadable
    // content, and the reason given to the user differs accordingly.
    QTest::newRow("missing file") << "Gone.project" << QByteArray() << 1
                                  << "Failed to import project <b>Gone.project</b>: error code 5";
    // Each special character is replaced by its entity while the bold tags around the name stay
    // markup: "a&<b>" is shown as "a&amp;&lt;b&gt;". Unescaped, the "<b>" in the file name would
    // be read as formatting.
    QTest::newRow("markup in the name")
        << "a&<b>.project" << QByteArray() << 1
        << "Failed to import project <b>a&amp;&lt;b&gt;.project</b>: error code 5";
}

void tst_ProjectRuns::importFailures()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(int, imports);
    QFETCH(QString, text);

    const QString file = path(QStringLiteral("imports/") + fileName);
    // The folder exists in every row, so in the rows without content it is just the file that is
    // missing.
    QVERIFY(QDir().mkpath(path(QStringLiteral("imports"))));
    if (content == "project" || content == "version 4") {
        Pr::Project project;
        project.id = QStringLiteral("id-import");
        // Takes the part before the first dot, so "Twice.project" holds a project called "Twice".
        project.settings.name = Fs::fileName(fileName).section(QLatin1Char('.'), 0, 0);
        project.osSdk(Utils::Linux).sdk = sdk_;
        project.settings.osApis[Utils::Linux] = Pr::AppApi::Cpp_CMake;
        QJsonObject json = Pr::toJson(project, {}, Utils::Linux);
        // Everything else in the JSON stays valid, so the refusal can come only from the version.
        if (content == "version 4")
            json.insert(QStringLiteral("version"), QStringLiteral("4"));
        QVERIFY(TestSupport::writeFile(file, QJsonDocument(json).toJson()));
    } else if (!content.isNull()) {
        // Tests for null and not for empty, because only a null content stands for a missing file.
        QVERIFY(TestSupport::writeFile(file, content));
    }

    for (int i = 0; i < imports; ++i)
        presenter_->import(file);

    // One message in each row, including the one that imports twice.
    QCOMPARE(shown_->count(), 1);
    const Message message = lastMessage(*shown_);
    QCOMPARE(message.level, int(Utils::ErrorLevel));
    QCOMPARE(message.title, QStringLiteral("Project Import Failed"));
    QCOMPARE(message.text, text);
    // A refused second import must leave the first registration alone, and a failed import must
    // not leave a half-registered project behind.
    QCOMPARE(manager_->getProjects()->size(), imports == 2 ? 1 : 0);
}

// A project made on another OS, or whose host configuration is out of date, asks for its dialog
// at import and whenever the view asks again; others ask nothing.
void tst_ProjectRuns::importAnnouncesCrossOsState_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<bool>("linux");
    QTest::addColumn<bool>("linuxUpToDate");
    QTest::addColumn<QString>("foreignOs"); // empty: no foreignOsDetected
    QTest::addColumn<bool>("needsUpgrade");

    // The column for the Linux state plays no part in this row, as no Linux configuration is
    // written at all.
    QTest::newRow("made on windows") << true << false << true << "windows" << false;
    QTest::newRow("cross-OS, linux stale") << true << true << false << "" << true;
    QTest::newRow("cross-OS, up to date") << true << true << true << "" << false;
    QTest::newRow("linux only") << false << true << true << "" << false;
}

void tst_ProjectRuns::importAnnouncesCrossOsState()
{
    QFETCH(bool, windows);
    QFETCH(bool, linux);
    QFETCH(bool, linuxUpToDate);
    QFETCH(QString, foreignOs);
    QFETCH(bool, needsUpgrade);

    Pr::Project project;
    project.id = QStringLiteral("id-made-elsewhere");
    project.settings.name = QStringLiteral("Elsewhere");
    // An SDK record for Windows is enough here; nothing has to be installed for an OS that is not
    // the host.
    if (windows) {
        project.osSdk(Utils::Win).sdk = sdkRecord(QStringLiteral("sdk_brenna_bin_windows-2.20.0"),
                                                  "2.20.0", Pr::Edition::Brenna);
        project.settings.osApis[Utils::Win] = Pr::AppApi::Cpp_Vs2015;
    }
    if (linux) {
        project.osSdk(Utils::Linux).sdk = sdk_;
        // The flag travels through the project file, as the import reads the state from there and
        // not from this object.
        project.osSdk(Utils::Linux).upToDate = linuxUpToDate;
        project.settings.osApis[Utils::Linux] = Pr::AppApi::Cpp_CMake;
    }
    const QString file = writeProject(project);
    QVERIFY(!file.isEmpty());

    // Both spies are connected before the import, since the first of the two expected signals is
    // sent during it.
    QSignalSpy foreign(presenter_, &App::ProjectPresenter::foreignOsDetected);
    QSignalSpy upgrade(presenter_, &App::ProjectPresenter::crossOsNeedsUpgrade);
    // Given as a file URL here, while importFailures() passes a plain path.
    presenter_->import(QUrl::fromLocalFile(file));
    QCOMPARE(shown_->count(), 0);
    // The manager finds a project by its folder, hence the parent of the project file.
    const QString id = manager_->findByPath(Fs::parentPath(file)).value_or(Pr::Project()).id;
    QCOMPARE(id, project.id);

    presenter_->showCrossOsDialogIfNeeded(id);
    // An unknown id has to be ignored without a signal; otherwise the counts below would be too
    // high.
    presenter_->showCrossOsDialogIfNeeded(QStringLiteral("id-unknown"));

    // Two signals, one from the import and one from the call that asks again. The loop then makes
    // sure that both carried the same id and OS name.
    QCOMPARE(foreign.count(), foreignOs.isEmpty() ? 0 : 2);
    for (const QList<QVariant>& arguments : qAsConst(foreign))
        QCOMPARE(arguments, (QList<QVariant> { id, foreignOs }));
    QCOMPARE(upgrade.count(), needsUpgrade ? 2 : 0);
    for (const QList<QVariant>& arguments : qAsConst(upgrade))
        QCOMPARE(arguments, QList<QVariant> { id });
}

void tst_ProjectRuns::importInfoForTheDialog_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("precision");

    // The rows are made before init() runs, so neither sdk_ nor an installed SDK can be used; a
    // plain record takes its place.
    Pr::Project project;
    project.settings.name = QStringLiteral("Shown");
    project.settings.precision = Pr::Precision::Double;
    project.osSdk(Utils::Linux).sdk = sdkRecord(linuxSdkId, "2.20.0", Pr::Edition::Brenna);
    project.settings.osApis[Utils::Linux] = Pr::AppApi::Cpp_CMake;
    QJsonObject json = Pr::toJson(project, {}, Utils::Linux);
    // Written out before the precision is taken out below, so that two texts differing in this one
    // field come from a single project.
    const QByteArray withPrecision = QJsonDocument(json).toJson();
    // toObject() returns a copy. Removing the key from it does not change the JSON until the copy
    // is inserted again.
    QJsonObject settings = json.value(QStringLiteral("project_settings")).toObject();
    settings.remove(QStringLiteral("precision"));
    json.insert(QStringLiteral("project_settings"), settings);

    QTest::newRow("missing file") << QByteArray() << QString() << 0;
    QTest::newRow("no JSON object") << QByteArray("[1, 2]") << QString() << 0;
    QTest::newRow("no settings") << QByteArray("{}") << QString() << 0;
    QTest::newRow("with precision") << withPrecision << "Shown" << int(Pr::Precision::Double);
    // A readable project without a precision gives -1, which sets it apart from the 0 of a file
    // that could not be read.
    QTest::newRow("without precision") << QJsonDocument(json).toJson() << "Shown" << -1;
}

void tst_ProjectRuns::importInfoForTheDialog()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    QFETCH(int, precision);
    const QString file = path(QStringLiteral("shown/Shown.project"));
    if (!content.isNull())
        QVERIFY(TestSupport::writeFile(file, content));

    const Pr::ImportInfo info = presenter_->projectFromFile(file);
    QCOMPARE(info.name, name);
    QCOMPARE(info.precision, precision);
    // The SDK version is filled exactly when the name is: either the whole file could be read or
    // nothing of it is passed on.
    QCOMPARE(info.sdkVersion.isEmpty(), name.isEmpty());
}

// The SDK a cross-OS upgrade would build from: installed first, else the catalogue's for this OS.
void tst_ProjectRuns::crossOsUpgradeSdkInfo_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<Pr::Edition>("edition");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("name"); // "installed": the installed SDK's; else the catalogue id
    QTest::addColumn<quint64>("size");

    // The size is 0 since nothing would have to be downloaded.
    QTest::newRow("installed here")
        << "2.20.0" << Pr::Edition::Brenna << true << true << "installed" << quint64(0);
    // This version is not installed, so the answer comes from the catalogue, together with the
    // download size listed there.
    QTest::newRow("offered for this OS") << "2.21.0" << Pr::Edition::Caldrin << true << false
                                         << "sdk_caldrin_bin_linux-2.21.0" << quint64(20480);
    QTest::newRow("nowhere") << "9.9.9" << Pr::Edition::Tamsel << false << false << ""
                             << quint64(0);
}

void tst_ProjectRuns::crossOsUpgradeSdkInfo()
{
    QFETCH(QString, version);
    QFETCH(Pr::Edition, edition);
    QFETCH(bool, found);
    QFETCH(bool, installed);
    QFETCH(QString, name);
    QFETCH(quint64, size);
    // The catalogue entries come from the developer service, so the test is skipped without it and
    // does not fail.
    if (!serviceUp_)
        QSKIP("the developer-service stand-in is not there");
    // The catalogue has to be loaded before it is asked; the wait ends when the fetch is done.
    QVERIFY(TestSupport::waitFor(sdkProvider_->fetch()));

    Pr::Project project;
    project.id = QStringLiteral("id-windows");
    project.settings.name = QStringLiteral("Windows");
    // The stored id, such as "sdk_windows-2.21.0", is not that of the expected SDK. The match has
    // to come from the version and edition in the record.
    project.osSdk(Utils::Win).sdk
        = sdkRecord(QStringLiteral("sdk_windows-") + version, version, edition);
    project.settings.osApis[Utils::Win] = Pr::AppApi::Cpp_Vs2015;
    const QString file = writeProject(project);
    QVERIFY(manager_->add(file));

    const Pr::CrossOsSdkInfo info = presenter_->crossOsUpgradeSdkInfo(project.id);
    QCOMPARE(info.found, found);
    QCOMPARE(info.installed, installed);
    QString expectedName;
    // Names are looked up at run time, so the table holds ids or the word "installed" and does not
    // repeat the display names of the fixtures.
    if (name == QLatin1String("installed"))
        expectedName = sdk_.name;
    else if (!name.isEmpty())
        expectedName = sdkProvider_->find(name.toUtf8()).value_or(Pk::Sdk()).name;
    // Guards the next comparison: were the expected name empty for an SDK that should be found, an
    // empty answer would match it.
    QVERIFY(!found || !expectedName.isEmpty());
    QCOMPARE(info.name, expectedName);
    QCOMPARE(info.version, found ? version : QString());
    QCOMPARE(info.size, size);

    const Pr::CrossOsSdkInfo unknown = presenter_->crossOsUpgradeSdkInfo(QStringLiteral("nope"));
    QVERIFY(!unknown.found && !unknown.installed && unknown.name.isEmpty());
}

// Uses three projects, one with both configurations, one with Linux only and one with Windows
// only, and asks each query about all of them and about an unknown id.
void tst_ProjectRuns::hostSdkQueries()
{
    Pr::Project project;
    project.id = QStringLiteral("id-cross");
    project.settings.name = QStringLiteral("Cross");
    project.osSdk(Utils::Win).sdk
        = sdkRecord(QStringLiteral("sdk_w"), "2.20.0", Pr::Edition::Brenna);
    project.osSdk(Utils::Linux).sdk = sdk_;
    project.settings.osApis[Utils::Win] = Pr::AppApi::Cpp_Vs2015;
    project.settings.osApis[Utils::Linux] = Pr::AppApi::Cpp_CMake;
    QVERIFY(manager_->add(writeProject(project)));

    const QString linuxOnly = addLinuxProject(QStringLiteral("LinuxOnly"));
    Pr::Project windows;
    windows.id = QStringLiteral("id-win");
    windows.settings.name = QStringLiteral("Win");
    windows.osSdk(Utils::Win).sdk
        = sdkRecord(QStringLiteral("sdk_w"), "2.20.0", Pr::Edition::Brenna);
    windows.settings.osApis[Utils::Win] = Pr::AppApi::Cpp_Vs2015;
    QVERIFY(manager_->add(writeProject(windows)));

    QCOMPARE(presenter_->hostSdkId(project.id), linuxSdkId);
    QCOMPARE(presenter_->hostSdkId(linuxOnly), linuxSdkId);
    // A project without a configuration for the host has no host SDK, and the answer is an empty
    // id, the same as for an unknown project.
    QCOMPARE(presenter_->hostSdkId(windows.id), QString());
    QCOMPARE(presenter_->hostSdkId(QStringLiteral("nope")), QString());

    // Dropping the other OS needs two configurations and an installed host SDK. Of the three
    // projects only this one has both.
    QVERIFY(presenter_->canDropCrossOs(project.id));
    QVERIFY(!presenter_->canDropCrossOs(linuxOnly));
    QVERIFY(!presenter_->canDropCrossOs(windows.id));
    QVERIFY(!presenter_->canDropCrossOs(QStringLiteral("nope")));
    // Without its host SDK installed the other configuration cannot be dropped.
    QVERIFY(registries_->sdks->remove(linuxSdkId.toUtf8()));
    // The project file has not changed; only the registry has. The answer therefore has to be
    // worked out from the SDKs installed now and not from the stored record.
    QVERIFY(!presenter_->canDropCrossOs(project.id));

    QCOMPARE(presenter_->getProject(project.id).settings.name, QStringLiteral("Cross"));
    QVERIFY(presenter_->getProject(QStringLiteral("nope")).id.isEmpty());
    QCOMPARE(presenter_->getProjectPath(project.id), path(QStringLiteral("Cross")));
    // An empty id gives an empty path, and not the work folder or another folder that happens to
    // exist.
    QCOMPARE(presenter_->getProjectPath(QString()), QString());
}

// The OS named to the user is the first other one whose configuration holds an SDK.
void tst_ProjectRuns::foreignOsOnEitherHost_data()
{
    QTest::addColumn<Utils::OsType>("host");
    QTest::addColumn<bool>("windows");
    QTest::addColumn<bool>("linux");
    QTest::addColumn<QString>("text");
    QTest::newRow("linux host, made on windows") << Utils::Linux << true << false << "windows";
    // The text for an OS that is none of the known ones, which is what comes back when no other
    // configuration holds an SDK.
    QTest::newRow("linux host, no SDK") << Utils::Linux << false << false << "other (3)";
    QTest::newRow("windows host, made on linux") << Utils::Win << false << true << "linux";
    // The configuration of the host itself is passed over although it holds an SDK, which leaves
    // Linux.
    QTest::newRow("windows host, cross-OS") << Utils::Win << true << true << "linux";
    QTest::newRow("windows host, windows only") << Utils::Win << true << false << "other (3)";
}

// Calls the helper behind the signal directly, as it takes the host as an argument. The Windows
// rows can thus run on any system, and the project needs neither a file nor a registration.
void tst_ProjectRuns::foreignOsOnEitherHost()
{
    QFETCH(Utils::OsType, host);
    QFETCH(bool, windows);
    QFETCH(bool, linux);
    QFETCH(QString, text);
    Pr::Project project;
    if (windows)
        project.osSdk(Utils::Win).sdk
            = sdkRecord(QStringLiteral("sdk_w"), "2.20.0", Pr::Edition::Brenna);
    if (linux)
        project.osSdk(Utils::Linux).sdk = sdk_;
    QCOMPARE(QString::fromLatin1(Utils::osTypeToString(App::Private::foreignOs(project, host))),
             text);
}

// Covers lookups by id and the lists that the view reads from a project. A missing add-on comes
// back as an invalid QVariant, while a missing SDK or demo comes back as a record with an empty
// id.
void tst_ProjectRuns::packageQueries()
{
    FixtureSdk::AddonOptions options;
    options.name = QStringLiteral("radar");
    const std::optional<QByteArray> built
        = FixtureSdk::buildAddon(path(QStringLiteral("addons/radar")), options);
    QVERIFY(built);
    const auto addonId = registries_->addons->add(path(QStringLiteral("addons/radar")));
    QVERIFY(addonId);

    const QVariant found = presenter_->findAddon(QString::fromUtf8(*addonId));
    QVERIFY(found.canConvert<Pr::Addon>());
    QCOMPARE(found.value<Pr::Addon>().id, QString::fromUtf8(*addonId));
    QVERIFY(!presenter_->findAddon(QStringLiteral("addon_missing")).isValid());

    Pr::Project project;
    Pr::Addon first;
    first.id = QStringLiteral("b");
    Pr::Addon second;
    second.id = QStringLiteral("a");
    // Neither add-on is installed and their ids are not in alphabetical order. The list must
    // therefore come from the project alone and keep its order.
    project.settings.addons = { first, second };
    Pr::Asset asset;
    asset.id = QStringLiteral("asset");
    project.settings.assets = { asset };
    const QVariantList addons = presenter_->getProjectAddons(project);
    QCOMPARE(addons.size(), 2);
    QCOMPARE(addons.at(0).value<Pr::Addon>().id, QStringLiteral("b"));
    QCOMPARE(addons.at(1).value<Pr::Addon>().id, QStringLiteral("a"));
    const QVariantList assets = presenter_->getProjectAssets(project);
    QCOMPARE(assets.size(), 1);
    QCOMPARE(assets.at(0).value<Pr::Asset>().id, QStringLiteral("asset"));

    QCOMPARE(presenter_->getSdkById(linuxSdkId).path, sdk_.path);
    QVERIFY(presenter_->getSdkById(QStringLiteral("sdk_missing")).id.isEmpty());
    QVERIFY(presenter_->getDemoById(QStringLiteral("demo_missing")).id.isEmpty());
}

void tst_ProjectRuns::openProjectFolder()
{
    UrlSink urls;
    // Catches file URLs inside the test; without a handler the call would open a file manager on
    // the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "open");
    const QString id = addLinuxProject(QStringLiteral("Opened"));
    QVERIFY(!id.isEmpty());
    presenter_->openProjectFolder(id);
    // An unknown id must not open anything, so the list below holds a single URL.
    presenter_->openProjectFolder(QStringLiteral("id-unknown"));
    // The handler is removed before the comparison, because a failing QCOMPARE leaves the function
    // at once and urls is destroyed with it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(urls.opened, QList<QUrl> { QUrl::fromLocalFile(path(QStringLiteral("Opened"))) });
}

void tst_ProjectRuns::availableFeatures_data()
{
    QTest::addColumn<Pr::Edition>("edition");
    QTest::addColumn<Pr::AppApi>("api");
    QTest::addColumn<int>("features");
    // ComponentSystem 1, BuildTool 2, RuntimesGenerator 4, VarnockDistributed 8,
    // EditorPlugin 16, EnginePlugin 32.
    QTest::newRow("brenna, CMake") << Pr::Edition::Brenna << Pr::AppApi::Cpp_CMake << 49;
    // 51 is 1 + 2 + 16 + 32: the 49 of the row above plus BuildTool, which this edition adds.
    QTest::newRow("caldrin, CMake") << Pr::Edition::Caldrin << Pr::AppApi::Cpp_CMake << 51;
    // 5 is 1 + 4: with C# the two plugin features fall away and RuntimesGenerator comes in.
    QTest::newRow("brenna, C#") << Pr::Edition::Brenna << Pr::AppApi::Cs_Dnc << 5;
    // 15 is 1 + 2 + 4 + 8, the 5 of the row above plus BuildTool and VarnockDistributed.
    QTest::newRow("velmor, C#") << Pr::Edition::Velmor << Pr::AppApi::Cs_Dnc << 15;
    QTest::newRow("brenna, Visual Studio C#") << Pr::Edition::Brenna << Pr::AppApi::Cs_Vs << 0;
}

void tst_ProjectRuns::availableFeatures()
{
    QFETCH(Pr::Edition, edition);
    QFETCH(Pr::AppApi, api);
    QFETCH(int, features);
    FixtureSdk::Options options;
    options.edition = edition;
    // The SDK from init() already has this edition, so only the others need a second SDK. Its
    // folder is a different one, so that both stay installed side by side.
    const QString id = edition == Pr::Edition::Brenna
        ? linuxSdkId
        : installSdk(QStringLiteral("sdks/edition"), options);
    QVERIFY(!id.isEmpty());

    QCOMPARE(presenter_->getAvailableFeatures(id, api), features);
    // An empty or unknown id means no features, so a dialog without a chosen SDK offers none of
    // them.
    QCOMPARE(presenter_->getAvailableFeatures(QString(), api), 0);
    QCOMPARE(presenter_->getAvailableFeatures(QStringLiteral("sdk_missing"), api), 0);
}

void tst_ProjectRuns::pluginListsOfAnSdk()
{
    FixtureSdk::Options options;
    options.edition = Pr::Edition::Velmor;
    const QString velmorId = installSdk(QStringLiteral("sdks/velmor"), options);
    const Pr::Sdk velmor = registries_->provider->getSdk(velmorId).value_or(Pr::Sdk());
    QVERIFY(!velmor.id.isEmpty());

    // Unknown names, plugins of other editions and of the other OS are left out, in order.
    const QStringList asked { "Cluster", "Wall", "Varjo", "Nope", "Oculus", "corvaneWall" };
    // "corvaneWall" is dropped although "Wall" is known: this filter does not strip vendor words,
    // unlike replaceDeprecatedPlugins() below.
    QCOMPARE(presenter_->getFilteredPlugins(asked, sdk_), QStringList({ "Wall", "Oculus" }));
    QCOMPARE(presenter_->getFilteredPlugins(asked, velmor),
             QStringList({ "Cluster", "Wall", "Oculus" }));

    // Vendor words go, old names become the current one, unknown names drop out.
    const QStringList old { "CorvaneVideoWall", "Joystick", "Oculus", "Gone", "SurroundWall" };
    // "CorvaneVideoWall" first loses its vendor word and then becomes "Wall"; "SurroundWall" ends
    // as "Wall" too. Both stay in the result, as duplicates are not merged here.
    QCOMPARE(presenter_->replaceDeprecatedPlugins(old, sdk_),
             QStringList({ "Wall", "InputDevices", "Oculus", "Wall" }));
}

void tst_ProjectRuns::templatePlugins_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    QTest::newRow("editor sample") << 57 << "Corvane"
                                   << "MaterialInspector" << true;
    // Vendor and plugin name are both compared without regard to letter case.
    QTest::newRow("other letter case") << 57 << "corVANE"
                                       << "materialinspector" << true;
    // The name alone is not enough: a user's plugin with the same name under another vendor is the
    // user's own.
    QTest::newRow("other vendor") << 57 << "Local"
                                  << "MaterialInspector" << false;
    QTest::newRow("engine sample from 58") << 58 << "Corvane"
                                           << "CustomComponent" << true;
    QTest::newRow("no engine sample at 57") << 57 << "Corvane"
                                            << "CustomComponent" << false;
    QTest::newRow("own plugin") << 58 << "Local"
                                << "MyPlugin" << false;
}

void tst_ProjectRuns::templatePlugins()
{
    QFETCH(int, version);
    QFETCH(QString, vendor);
    QFETCH(QString, name);
    QFETCH(bool, expected);
    // A copy of the installed record with only the internal version changed, so the rows differ in
    // nothing else and no further SDK has to be built.
    Pr::Sdk sdk = sdk_;
    sdk.internalVersion = quint16(version);
    QCOMPARE(presenter_->isTemplatePlugin(vendor, name, sdk), expected);
}

// The templates' plugins the SDK ships, once each and with the vendor word of the version; a
// demo adds its own available plugins after them.
void tst_ProjectRuns::defaultAndDemoPlugins()
{
    FixtureSdk::Options options;
    // Ids carry the version, so this one keeps the SDK apart from the 2.20.0 installed by init().
    options.version = QStringLiteral("2.20.1");
    options.plugins = QStringList { "Network", "Oculus", "OpenVR", "Wall" };
    const QString id = installSdk(QStringLiteral("sdks/plugins"), options);
    const Pr::Sdk sdk = registries_->provider->getSdk(id).value_or(Pr::Sdk());
    QVERIFY(!sdk.id.isEmpty());

    const QVector<Pr::AppTemplate> igVr { Pr::AppTemplate::Ig, Pr::AppTemplate::Vr,
                                          Pr::AppTemplate::VrDnc };
    // The three templates overlap, yet each plugin is listed once. "Wall" is shipped but missing
    // here, since none of these templates asks for it.
    const QStringList expected { "CorvaneNetwork", "CorvaneOculus", "CorvaneOpenVR" };
    QCOMPARE(presenter_->defaultPlugins(id, igVr), expected);
    QCOMPARE(presenter_->defaultPlugins(id, { Pr::AppTemplate::Empty }), QStringList());
    QCOMPARE(presenter_->defaultPlugins(QStringLiteral("sdk_missing"), igVr), QStringList());

    Pr::Demo demo;
    demo.project_template = Pr::AppTemplate::IgVr;
    demo.plugins = QStringList { "Wall", "Weather", "Oculus" };
    // "Weather" falls out because the SDK does not ship it. "Oculus" is added although
    // "CorvaneOculus" is already there: the demo's own names are appended as they are, without the
    // vendor word and without a check against the first part.
    QCOMPARE(presenter_->getDemoPlugins(demo, sdk), expected + QStringList({ "Wall", "Oculus" }));
    demo.project_template = Pr::AppTemplate::Vr;
    // Without the Ig part of the template "CorvaneNetwork" is gone, while the demo's own plugins
    // stay the same.
    QCOMPARE(presenter_->getDemoPlugins(demo, sdk),
             QStringList({ "CorvaneOculus", "CorvaneOpenVR", "Wall", "Oculus" }));
}

void tst_ProjectRuns::pluginModelBelongsToTheView()
{
    FixtureSdk::Options options;
    options.version = QStringLiteral("2.20.1");
    options.plugins = QStringList { "Network", "Oculus", "Wall" };
    const QString id = installSdk(QStringLiteral("sdks/plugins"), options);
    QVERIFY(!id.isEmpty());

    // An unknown SDK gives no model at all, so callers have to expect a null pointer.
    QVERIFY(!presenter_->pluginModel(QStringLiteral("sdk_missing"), Pr::AppTemplate::Empty, {}));
    // The selection is given with the vendor word, while the model lists the plugin as "Oculus";
    // the loop below checks that the two are matched.
    QPointer<QAbstractItemModel> proxy = presenter_->pluginModel(
        id, Pr::AppTemplate::Vr, QStringList { QStringLiteral("CorvaneOculus") });
    QVERIFY(proxy);
    // The view's engine is to delete the model when it is no longer used. That works only for an
    // object without a parent, which the next check covers.
    QCOMPARE(QQmlEngine::objectOwnership(proxy), QQmlEngine::JavaScriptOwnership);
    QVERIFY(!proxy->parent());
    auto* sorted = qobject_cast<QSortFilterProxyModel*>(proxy.data());
    QVERIFY(sorted);
    QPointer<QAbstractItemModel> source = sorted->sourceModel();
    QVERIFY(source);
    // The source model is a child of the proxy. Only the proxy is handed to the view, so without
    // this tie nobody would delete the source.
    QCOMPARE(source->parent(), proxy.data());

    QStringList checked;
    for (int row = 0; row < proxy->rowCount(); ++row) {
        const QModelIndex index = proxy->index(row, 0);
        if (index.data(Pr::Models::PluginModel::CheckedRole).toBool())
            checked << index.data(Pr::Models::PluginModel::IdRole).toString();
    }
    QCOMPARE(checked, QStringList { QStringLiteral("Oculus") });

    delete proxy.data();
    // A QPointer turns null when its object is destroyed, so this shows that deleting the proxy
    // took the source along.
    QVERIFY(!source);
}

// The bare name first, then its numbered forms counting on from the name's own number.
void tst_ProjectRuns::uniqueProjectNames_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << QStringList() << "Game"
                          << "Game";
    QTest::newRow("taken twice") << QStringList { "Game", "Game_2" } << "Game"
                                 << "Game_3";
    // "Game" is tried first and is taken, then "Game_2" is taken as well, so the count goes on to
    // 3.
    QTest::newRow("numbered, both taken") << QStringList { "Game", "Game_2" } << "Game_2"
                                          << "Game_3";
    // The number is dropped when the bare name is free, even though "Game_7" would be free too.
    QTest::newRow("numbered, base free") << QStringList() << "Game_7"
                                         << "Game";
    // With "Game" taken the search starts from the name's own number, 7, and not from 2.
    QTest::newRow("numbered, base taken") << QStringList { "Game" } << "Game_7"
                                          << "Game_7";
    QTest::newRow("a file takes the name") << QStringList { "file:Game" } << "Game"
                                           << "Game_2";
    // "Game" after the underscore is no number, so the whole of "My_Game" is the base and "_2" is
    // added to it.
    QTest::newRow("underscore without number") << QStringList { "My_Game" } << "My_Game"
                                               << "My_Game_2";
}

void tst_ProjectRuns::uniqueProjectNames()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const QString folder = path(QStringLiteral("names"));
    QVERIFY(QDir().mkpath(folder));
    // An entry starting with "file:" becomes a plain file, with the five characters of the prefix
    // cut off; the others become folders. Both kinds have to block a name.
    for (const QString& entry : existing) {
        if (entry.startsWith(QLatin1String("file:")))
            QVERIFY(TestSupport::writeFile(Fs::join(folder, entry.mid(5)), "x"));
        else
            QVERIFY(QDir(folder).mkdir(entry));
    }
    QCOMPARE(presenter_->makeUniqueProjectName(folder, name), expected);
}

// A creation not yet on disk holds its name and folder for the dialogs.
void tst_ProjectRuns::queuedCreationTakesItsName()
{
    const QString location = path(QStringLiteral("queued"));
    QVERIFY(QDir().mkpath(location));
    Pr::Config config;
    config.id = QStringLiteral("id-queued");
    config.name = QStringLiteral("Game");
    // The creation gets the project's own folder, the location plus the name. The check further
    // down gets only the location, which is what the dialog holds.
    config.path = Fs::join(location, config.name);
    config.sdkId = linuxSdkId.toUtf8();
    config.appApi = Pr::AppApi::Cpp_CMake;
    App::ProjectCreator::CreateRequest request;
    request.config = config;
    request.projectFilePath = Pr::projectFilePath(config);
    creator_->create(request);
    // Must be true as soon as create() returns, before anything is on disk; otherwise two dialogs
    // in a row could be given the same name.
    QVERIFY(creator_->isBeingCreated(QStringLiteral("Game"), location));

    QCOMPARE(presenter_->makeUniqueProjectName(location, QStringLiteral("Game")),
             QStringLiteral("Game_2"));
    Pr::Config again;
    again.name = QStringLiteral("Game");
    again.path = location;
    QCOMPARE(presenter_->validateProject(again),
             QStringLiteral("You already have project Game in this location"));
    // Another folder is another place.
    QCOMPARE(
        presenter_->makeUniqueProjectName(path(QStringLiteral("names")), QStringLiteral("Game")),
        QStringLiteral("Game"));

    // The creation is called off and ends before the services go.
    tasks_->cancelProjectTask(config.id);
    // Cancelling only asks the task to stop. This waits up to 60 seconds, with the event loop
    // running, so that cleanup() does not destroy the services under a creation still at work.
    QTRY_VERIFY_WITH_TIMEOUT(!creator_->isBeingCreated(QStringLiteral("Game"), location), 60000);
}

void tst_ProjectRuns::validation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("location"); // "<work>" stands for the work folder
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("madeFolder"); // below the work folder; empty: none

    QTest::newRow("leading digit")
        << "1Game"
        << "<work>/places"
        << "Project name is allowed to contain only spaces, letters, numbers and the "
           "underscore-symbols. The name can't start with a digit!"
        << "";
    QTest::newRow("reserved") << "COM1"
                              << "<work>/places"
                              << "Project name \"COM1\" is reserved."
                              << "";
    QTest::newRow("no name") << ""
                             << "<work>/places"
                             << "Please provide a project name"
                             << "";
    QTest::newRow("blank name") << "   "
                                << "<work>/places"
                                << "Please provide a project name"
                                << "";
    QTest::newRow("no location") << "Game"
                                 << ""
                                 << "Please provide project location path"
                                 << "";
    QTest::newRow("relative location") << "Game"
                                       << "Work"
                                       << "Project location path is invalid"
                                       << "";
    // A drive letter does not make a path absolute on Linux, so this is refused like any relative
    // location.
    QTest::newRow("drive letter") << "Game"
                                  << "D:/Work"
                                  << "Project location path is invalid"
                                  << "";
    QTest::newRow("registered there") << "Taken"
                                      << "<work>"
                                      << "You already have project Taken in this location"
                                      << "";
    // The name is trimmed and its inner space becomes an underscore in the folder name: " My Game
    // " is made as "My_Game".
    QTest::newRow("missing folder is made") << " My Game "
                                            << "<work>/places"
                                            << ""
                                            << "places/My_Game";
    // A folder with files in it is accepted; validation() then checks that those files are still
    // there.
    QTest::newRow("existing folder with files") << "Kept"
                                                << "<work>/places"
                                                << ""
                                                << "";
    QTest::newRow("below a file") << "Game"
                                  << "<work>/plain.txt"
                                  << "Target project location is unavailable: <work>/plain.txt "
                                     "is a file, not a folder."
                                  << "";
    // Names that would break the build files and scripts they end up in.
    const QString characters
        = QStringLiteral("Project name is allowed to contain only spaces, letters, numbers and the "
                         "underscore-symbols. The name can't start with a digit!");
    QTest::newRow("line break in the name") << "Game\nrm"
                                            << "<work>/places" << characters << "";
    QTest::newRow("tab in the name") << "My\tGame"
                                     << "<work>/places" << characters << "";
    // U+2028 is a line break to Unicode but not the "\n" character, so a check for that one
    // character would let it through.
    QTest::newRow("line separator in the name")
        << QStringLiteral("My\u2028Game") << "<work>/places" << characters << "";
    // Line breaks at the ends go with the trimming, while the same character inside the name, as
    // in the row "line break in the name", is refused.
    QTest::newRow("line breaks around the name are trimmed") << "\nRover\r\n"
                                                             << "<work>/places"
                                                             << ""
                                                             << "places/Rover";
    QTest::newRow("hyphen first") << "-Game"
                                  << "<work>/places"
                                  << "Project name can't start with a hyphen or a space."
                                  << "";
    QTest::newRow("300 characters")
        << QString(300, QLatin1Char('a')) << "<work>/places"
        << "Project name is too long: it can have at most 64 characters."
        << "";
    // The longest name that is still accepted, so the limit itself is included.
    QTest::newRow("64 characters") << QString(64, QLatin1Char('a')) << "<work>/places"
                                   << ""
                                   << "places/" + QString(64, QLatin1Char('a'));
    QTest::newRow("line break in the location") << "Game"
                                                << "<work>/pla\nces"
                                                << "Project location path is invalid"
                                                << "";
}

void tst_ProjectRuns::validation()
{
    QFETCH(QString, name);
    QFETCH(QString, location);
    QFETCH(QString, message);
    QFETCH(QString, madeFolder);
    // Data rows are made before the work folder exists, so its path is filled in here, in the
    // message as well as in the location.
    message.replace(QLatin1String("<work>"), services_->workspace.work.path());
    QVERIFY(!addLinuxProject(QStringLiteral("Taken")).isEmpty());
    // Also makes the folder "places", so in the accepted rows only the project's own folder is
    // left to be created.
    QVERIFY(TestSupport::writeFile(path(QStringLiteral("places/Kept/notes.txt")), "mine"));
    QVERIFY(TestSupport::writeFile(path(QStringLiteral("plain.txt")), "not a folder"));

    // Starts from the defaults of the dialog, so only the name and the location decide the result.
    Pr::Config config = presenter_->createConfig();
    config.name = name;
    config.path
        = QString(location).replace(QLatin1String("<work>"), services_->workspace.work.path());
    QCOMPARE(presenter_->validateProject(config), message);
    if (!madeFolder.isEmpty())
        QVERIFY2(QFileInfo(path(madeFolder)).isDir(), qPrintable(madeFolder));
    // Nothing of the user's goes.
    QCOMPARE(TestSupport::fileContents(path(QStringLiteral("places/Kept/notes.txt"))),
             QByteArray("mine"));
    // Rows named "Game" are all refused, and a refusal must not leave a folder behind. The
    // accepted rows make folders with other names.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("places/Game"))));
}

// A new plugin may not land on sources already in the project.
void tst_ProjectRuns::pluginSourcesAlreadyThere_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<bool>("sourcesThere");
    QTest::addColumn<bool>("pluginExists"); // the dialog's own knowledge
    QTest::addColumn<bool>("requested");
    QTest::addColumn<bool>("refused");

    QTest::newRow("editor plugin over sources") << true << true << false << true << true;
    QTest::newRow("engine plugin over sources") << false << true << false << true << true;
    QTest::newRow("empty folder") << true << false << false << true << false;
    // The dialog already knows about the plugin and has dealt with it, so finding its sources is
    // no reason to refuse.
    QTest::newRow("plugin known to exist") << true << true << true << true << false;
    QTest::newRow("no plugin asked for") << false << true << false << false << false;
}

void tst_ProjectRuns::pluginSourcesAlreadyThere()
{
    QFETCH(bool, editor);
    QFETCH(bool, sourcesThere);
    QFETCH(bool, pluginExists);
    QFETCH(bool, requested);
    QFETCH(bool, refused);

    Pr::Config config;
    config.path = path(QStringLiteral("Configured"));
    config.sdkId = linuxSdkId.toUtf8();
    const QString vendor = QStringLiteral("Acme");
    const QString name = QStringLiteral("Tool");
    // The folder is worked out with the project helpers and the SDK's internal version, as the
    // layout depends on both; a path written out here would not follow a change of it.
    const QString relative = Pr::pluginFolderName(name, vendor, sdk_.internalVersion);
    const QString sources = editor ? Pr::editorPluginSourcePath(relative, sdk_.internalVersion)
                                   : Pr::enginePluginSourcePath(relative, sdk_.internalVersion);
    const QString folder = Fs::join(config.path, sources);
    // Made in every row, also the one without sources: an existing but empty folder must not count
    // as a plugin.
    QVERIFY(QDir().mkpath(folder));
    if (sourcesThere)
        QVERIFY(TestSupport::writeFile(Fs::join(folder, QStringLiteral("Tool.cpp")), "x"));
    if (editor) {
        config.editorPlugin = requested;
        config.editorPluginName = name;
        config.editorPluginVendor = vendor;
    } else {
        config.enginePlugin = requested;
        config.enginePluginName = name;
        config.enginePluginVendor = vendor;
    }

    // The flag for an existing plugin goes only to the kind under test; the other kind is always
    // reported as not existing.
    const QString message = presenter_->validateConfigurePluginTemplates(
        config, editor && pluginExists, !editor && pluginExists);
    QCOMPARE(message,
             refused ? QStringLiteral("A plugin with the name and vendor you provided already "
                                      "exists.")
                     : QString());
    // Without the SDK nothing can be told.
    config.sdkId = "sdk_missing";
    // The source folders depend on the SDK's version, so an unknown SDK gives an empty message and
    // no refusal, even with sources in place.
    QCOMPARE(presenter_->validateConfigurePluginTemplates(config, false, false), QString());
}

void tst_ProjectRuns::defaultProjectPathIsStoredNotMade()
{
    // Lies in the temporary home set up by initTestCase(), so a folder of the real user cannot
    // influence the result.
    const QString expected = home_.filePath(QStringLiteral("Documents/Corvane Projects"));
    QCOMPARE(presenter_->defaultProjectPath(), expected);
    QCOMPARE(settings_->getDefaultProjectPath(), expected);
    // Checked after both presenters were asked, since merely showing the default in a dialog must
    // not create the folder.
    QVERIFY(!QFileInfo::exists(expected));

    // Set through the settings presenter and read through the project presenter, which shows that
    // both use the same stored value.
    settings_->setDefaultProjectPath(path(QStringLiteral("chosen")));
    QCOMPARE(presenter_->defaultProjectPath(), path(QStringLiteral("chosen")));
}

void tst_ProjectRuns::vendorsDefaultToLocal_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<QString>("key");
    QTest::newRow("editor plugin") << true << "project/default_plugin_vendor";
    QTest::newRow("engine plugin") << false << "project/default_engine_plugin_vendor";
}

void tst_ProjectRuns::vendorsDefaultToLocal()
{
    QFETCH(bool, editor);
    QFETCH(QString, key);
    // Picks the getter once, so the steps below read the same for both kinds of plugin. Each call
    // asks the presenter anew.
    const auto vendor = [&] {
        return editor ? presenter_->defaultEditorPluginVendor()
                      : presenter_->defaultEnginePluginVendor();
    };
    QVERIFY(!config_->contains(key));
    QCOMPARE(vendor(), QStringLiteral("Local"));
    // Asking for the vendor also writes the default into the configuration, so a mere read changes
    // what is stored.
    QCOMPARE(config_->value(key).toString(), QStringLiteral("Local"));

    config_->setValue(key, QStringLiteral("Acme"));
    QCOMPARE(vendor(), QStringLiteral("Acme"));
    // An empty stored vendor counts as none: it is replaced by the default and written back like a
    // missing key.
    config_->setValue(key, QString());
    QCOMPARE(vendor(), QStringLiteral("Local"));
    QCOMPARE(config_->value(key).toString(), QStringLiteral("Local"));
}

void tst_ProjectRuns::dialogDefaults()
{
    const Pr::Config config = presenter_->createConfig();
    QCOMPARE(config.binType, Pr::BinType::Dev);
    QCOMPARE(config.appApi, Pr::AppApi::Cs_Dnc);
    QCOMPARE(config.precision, Pr::Precision::Double);
    // Name, location and plugins are left empty for the user to fill in, and the optional parts
    // checked below start switched off or unset.
    QVERIFY(config.name.isEmpty() && config.path.isEmpty() && config.plugins.isEmpty());
    QVERIFY(!config.editorPlugin && !config.enginePlugin && !config.componentSystem);
    QVERIFY(!config.runSettings && !config.ideSettings && !config.videoSettings);

    const Pr::IdeSettings ide = presenter_->defaultIdeSettings();
    QCOMPARE(ide.tool, Pr::IdeSettings::Tool::Default);
    QCOMPARE(ide.args, QStringLiteral("$(Folder)"));
    QVERIFY(ide.appName.isEmpty());
    QCOMPARE(ide.configVersion, 1);

    // 57 is the first version for which a migration of the sources is offered; the two lines test
    // both sides of that limit.
    QVERIFY(!presenter_->isSourceMigrationAvailable(56));
    QVERIFY(presenter_->isSourceMigrationAvailable(57));
}

// Only the migrations the target SDK declares after the project's version and that fit the
// project are offered.
void tst_ProjectRuns::migrationChoices_data()
{
    QTest::addColumn<Pr::AppApi>("api");
    QTest::addColumn<bool>("vsCodeFolder");
    QTest::addColumn<QString>("target"); // "upgrade": the newer SDK
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("texts");

    // Keys and texts are compared row by row: 2 goes with "VS Code Files" and 4 with ".csproj
    // Files". The C++ entry is left out because the project uses C#.
    QTest::newRow("C# with VS Code files")
        << Pr::AppApi::Cs_Dnc << true << "upgrade" << QList<int> { 2, 4 }
        << QStringList { "VS Code Files", ".csproj Files" };
    // Without a ".vscode" folder there is nothing to migrate for VS Code, so the C++ files are all
    // that is left.
    QTest::newRow("C++ without VS Code files") << Pr::AppApi::Cpp_CMake << false << "upgrade"
                                               << QList<int> { 1 } << QStringList { "C++ Files" };
    QTest::newRow("same SDK") << Pr::AppApi::Cpp_CMake << true << "same" << QList<int>()
                              << QStringList();
    QTest::newRow("unknown SDK") << Pr::AppApi::Cpp_CMake << true << "missing" << QList<int>()
                                 << QStringList();
    QTest::newRow("unknown project")
        << Pr::AppApi::Cpp_CMake << true << "no project" << QList<int>() << QStringList();
}

void tst_ProjectRuns::migrationChoices()
{
    QFETCH(Pr::AppApi, api);
    QFETCH(bool, vsCodeFolder);
    QFETCH(QString, target);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, texts);

    FixtureSdk::Options options;
    options.version = QStringLiteral("2.21.0");
    options.internalVersion = 58;
    // Registers upgrade data for this version in the SDK. The project is on 2.20.0, so the entry
    // lies after its version and counts for it.
    options.upgradeFolders.insert(QStringLiteral("2.21.0"), QByteArray());
    const QString upgradeId = installSdk(QStringLiteral("sdks/upgrade"), options);
    QVERIFY(!upgradeId.isEmpty());
    const QString id = addLinuxProject(QStringLiteral("Migrating"), api);
    QVERIFY(!id.isEmpty());
    // An empty folder is enough, since its presence alone decides whether the VS Code entry is
    // offered.
    if (vsCodeFolder)
        QVERIFY(QDir().mkpath(path(QStringLiteral("Migrating/.vscode"))));

    const QString sdkId = target == QLatin1String("upgrade") ? upgradeId
        : target == QLatin1String("same")                    ? linuxSdkId
                                                             : QStringLiteral("sdk_missing");
    const QString projectId = target == QLatin1String("no project") ? QStringLiteral("nope") : id;
    // The model comes without an owner on the C++ side, being meant for a QML engine. No engine
    // takes it here, so the test deletes it itself.
    std::unique_ptr<QAbstractItemModel> model(presenter_->migrationFlagsModel(sdkId, projectId));
    // A model is returned for unknown ids as well; it just has no rows. This differs from
    // pluginModel(), which gives a null pointer for an unknown SDK.
    QVERIFY(model);
    QCOMPARE(QQmlEngine::objectOwnership(model.get()), QQmlEngine::JavaScriptOwnership);
    QCOMPARE(modelKeys(model.get()), keys);
    QCOMPARE(modelTexts(model.get()), texts);
}

// The classes with Q_OBJECT are defined in this source file and not in a header, so the moc file
// has to be included after them for their signals and slots to link.
QTEST_MAIN(tst_ProjectRuns)
#include "tst_projectruns.moc"
