/*
 * Builds SDKs, add-ons, demos and projects on disk from maps of fields, registers them with the
 * real services and lets tests drive and watch the project presenter. The writers first fill an
 * options struct, then write a folder, and only then hand that folder to a registry, so a failed
 * step comes back as an empty id or path. Operations are either run for real through the presenter
 * or imitated by emitting the creator's signals; the presenter's own signals end up in the event
 * list. One shared counter numbers the folders, record files and default names. The waiting calls
 * keep the event loop running, so signals and timers are still handled while a test blocks.
 */
#include "projectbed.h"

#include "app/project/ProjectCreator.h"
#include "app/project/ProjectPresenter.h"
#include "app/project/private/ProjectModel.h"
#include "app/project/projectshell.h"
#include "app/settings/AppSettings.h"
#include "app/settings/SettingsPresenter.h"
#include "app/template/PipelineFactory.h"
#include "fixturefiles.h"
#include "fixturefolders.h"
#include "fixtureprograms.h"
#include "fixtureregistries.h"
#include "fixturesdk.h"
#include "fs/paths.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "project/core/projectfile.h"
#include "project/private/knownnames.h"
#include "project/private/sdklayout.h"
#include "project/projectmanager.h"
#include "project/projectrunner.h"
#include "project/projecttaskmanager.h"
#include "project/rules.h"
#include "testsupport/projectside.h"
#include "testsupport/restclient.h"
#include "testsupport/workspace.h"
#include "utils/utils.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QSize>
#include <QUuid>
#include <QtTest>

namespace {

// Gives the word that appears in the event list, so tests compare against these exact strings. The
// switch has no default, which lets a compiler warn about an enumerator without a case; a value
// outside the listed ones ends in "?".
QString typeName(Pr::TaskType type)
{
    switch (type) {
    case Pr::TaskType::Create:
        return QStringLiteral("Create");
    case Pr::TaskType::Configure:
        return QStringLiteral("Configure");
    case Pr::TaskType::Remove:
        return QStringLiteral("Remove");
    case Pr::TaskType::Backup:
        return QStringLiteral("Backup");
    case Pr::TaskType::CrossOsUpgrade:
        return QStringLiteral("CrossOsUpgrade");
    }
    return QStringLiteral("?");
}

// Projects whose SDK is not installed get a Brenna SDK of this form.
Pr::Sdk uninstalledSdk(const QString& version, quint16 internalVersion)
{
    Pr::Sdk sdk;
    // On a Linux host, version "2.20.0" gives "sdk_brenna_bin_linux-2.20.0". Both values are
    // passed to one arg() call, so a percent sign in the version is not taken for a placeholder.
    sdk.id = QStringLiteral("sdk_brenna_bin_%1-%2")
                 .arg(Utils::Host::osType() == Utils::Win ? QStringLiteral("windows")
                                                          : QStringLiteral("linux"),
                      version);
    sdk.name = QStringLiteral("Corvane 2 Brenna");
    sdk.version = version;
    sdk.internalVersion = internalVersion;
    sdk.edition = Pr::Edition::Brenna;
    sdk.type = Pr::SdkType::Bin;
    return sdk;
}

// Nothing reaches the network: the catalogue stays empty unless a test fetches it. A base of
// Parts so that the client is there before the services that talk through it.
struct OfflineClient
{
    TestSupport::RestClient client;
};

} // namespace

struct ProjectBed::Parts : OfflineClient, TestSupport::ProjectServices
{
    // The model and the message service are only passed on here; the caller keeps them alive.
    Parts(App::Private::ProjectModel* model, Utils::INotifyService* messages)
        : ProjectServices(QStringLiteral("projectbed"), client.rest(), messages, model)
    {
        // Runs in the constructor body, when both bases are complete, so the project manager
        // starts with the client and the services already in place.
        projects->init();
    }
};

// Each presenter signal becomes one line in the event list, in the order the signals arrive. The
// project id is dropped and the name is used, because a test knows the name beforehand while ids
// are generated. A finished creation of "demo" reads "finished Create demo".
ProjectBed::ProjectBed(App::Private::ProjectModel* model, Utils::INotifyService* messages)
    : d_(std::make_unique<Parts>(model, messages))
{
    App::ProjectPresenter* presenter = &d_->projectPresenter;
    connect(presenter, &App::ProjectPresenter::taskStarted, this,
            [this](const QString&, const Pr::ProjectTaskData& data) {
                // The two-argument arg() replaces both places in one pass, so a project name that
                // contains "%1" or "%2" stays as it is.
                record(QStringLiteral("started %1 %2").arg(typeName(data.type), data.name));
            });
    connect(presenter, &App::ProjectPresenter::taskFinished, this,
            [this](const QString&, const Pr::ProjectTaskData& data) {
                record(QStringLiteral("finished %1 %2").arg(typeName(data.type), data.name));
            });
    connect(presenter, &App::ProjectPresenter::taskCancelled, this,
            [this](const QString&, const Pr::ProjectTaskData& data) {
                record(QStringLiteral("cancelled %1 %2").arg(typeName(data.type), data.name));
            });
    connect(presenter, &App::ProjectPresenter::migrationStarted, this,
            [this](const Pr::Config&, const QString& from) {
                record(QStringLiteral("migration ") + from);
            });
}

// Defaulted here and not in the header, because the unique_ptr needs the complete Parts type to
// delete it.
ProjectBed::~ProjectBed() = default;

App::ProjectPresenter* ProjectBed::presenter() const
{
    return &d_->projectPresenter;
}

// The list grows before the signal goes out, so a handler or binding that reads it on the change
// already finds the new event.
void ProjectBed::record(const QString& event)
{
    events_ << event;
    emit changed();
}

// Fields that are left out keep the builder's defaults for the versions, while the edition falls
// back to Brenna. Enum fields arrive as plain numbers and are cast without a range check, so the
// test has to pass valid ones.
QString ProjectBed::addSdk(const QVariantMap& fields)
{
    FixtureSdk::Options options;
    options.version = fields.value(QStringLiteral("version"), options.version).toString();
    // The number is narrowed to 16 bits, so values above 65535 wrap around: 65536 becomes 0.
    options.internalVersion = quint16(
        fields.value(QStringLiteral("internalVersion"), options.internalVersion).toUInt());
    options.edition
        = Pr::Edition(fields.value(QStringLiteral("edition"), int(Pr::Edition::Brenna)).toInt());
    // The default list with the Empty template applies only when the key is missing; an empty list
    // passed by the test stays empty and gives an SDK without templates.
    const QVariantList templates
        = fields.value(QStringLiteral("templates"), QVariantList { int(Pr::AppTemplate::Empty) })
              .toList();
    for (const QVariant& value : templates)
        options.templates << Pr::AppTemplate(value.toInt());
    for (const QVariant& value : fields.value(QStringLiteral("ideFolders")).toList())
        options.ideFolders << Pr::AppApi(value.toInt());
    // What a creation or a configuration copies, for the APIs of the SDK's IDE folders.
    options.engineLibraries = true;
    options.lib = true;
    options.copiedContent = true;
    const QString folder = d_->path(QStringLiteral("sdks/sdk%1").arg(++count_));
    if (!FixtureSdk::build(folder, options))
        return {};
    // A folder that was built but that the registry refuses also ends as an empty string, so the
    // caller has a single failure value to check.
    return QString::fromUtf8(d_->registries.sdks->add(folder).value_or(QByteArray()));
}

// Builds the add-on folder, replaces its card picture and registers the folder last, so a picture
// that cannot be saved means the add-on is never registered.
QString ProjectBed::addAddon(const QVariantMap& fields)
{
    FixtureSdk::AddonOptions options;
    options.name = fields.value(QStringLiteral("name"), options.name).toString();
    options.title = fields.value(QStringLiteral("title"), options.title).toString();
    options.version = fields.value(QStringLiteral("version"), options.version).toString();
    options.description = fields.value(QStringLiteral("description")).toString();
    options.dependencies = fields.value(QStringLiteral("dependencies")).toStringList();
    options.cardImage = QStringLiteral("card.png");
    const QString folder = d_->path(QStringLiteral("addons/%1").arg(++count_));
    if (!FixtureSdk::buildAddon(folder, options))
        return {};
    // A picture the cards can show, in place of the few bytes the builder writes.
    QImage card(138, 104, QImage::Format_RGB32);
    // A QImage made from a size starts with undefined pixels, so the fill is what makes the
    // picture the same in each run.
    card.fill(QColor(0x3d, 0x7a, 0x5c));
    // QImage::save does not create folders, so this relies on the builder having made
    // ".meta/images", and on the file name being the one given in the options.
    if (!card.save(Fs::joinParts({ folder, QStringLiteral(".meta/images"), options.cardImage }),
                   "PNG"))
        return {};
    return QString::fromUtf8(d_->registries.addons->add(folder).value_or(QByteArray()));
}

// Name and title fall back to the builder's defaults, but the precision does not: without the
// field it is passed on as empty text. It is not checked against known values, so a test can write
// any text.
QString ProjectBed::addDemo(const QVariantMap& fields)
{
    FixtureSdk::DemoOptions options;
    options.name = fields.value(QStringLiteral("name"), options.name).toString();
    options.title = fields.value(QStringLiteral("title"), options.title).toString();
    options.precision = fields.value(QStringLiteral("precision")).toString();
    options.dependencies = fields.value(QStringLiteral("dependencies")).toStringList();
    const QString folder = d_->path(QStringLiteral("demos/%1").arg(++count_));
    if (!FixtureSdk::buildDemo(folder, options))
        return {};
    return QString::fromUtf8(d_->registries.demos->add(folder).value_or(QByteArray()));
}

// An empty result covers both a folder that could not be written and a project file that the
// registry did not take.
QString ProjectBed::addProject(const QVariantMap& fields)
{
    const QString file = writeProject(fields);
    return file.isEmpty() ? QString() : d_->projects->add(file).value_or(QString());
}

QString ProjectBed::writeProject(const QVariantMap& fields)
{
    // The default name is built even when a name is given, so the counter moves here in either
    // case and once more for the folder. On a fresh bed the first unnamed project is "project1" in
    // "projects/2/project1".
    const QString name
        = fields.value(QStringLiteral("name"), QStringLiteral("project%1").arg(++count_))
              .toString();
    Pr::Sdk sdk;
    // The presence of the key decides, not its value: an empty or unknown "sdk" fails the call. To
    // get a project with an SDK that is not installed, leave the key out.
    if (fields.contains(QStringLiteral("sdk"))) {
        const auto installed
            = d_->registries.provider->getSdk(fields.value(QStringLiteral("sdk")).toString());
        if (!installed)
            return {};
        sdk = *installed;
    } else {
        sdk = uninstalledSdk(
            fields.value(QStringLiteral("sdkVersion"), QStringLiteral("2.20.0")).toString(),
            quint16(fields.value(QStringLiteral("internalVersion"), 57).toUInt()));
    }

    Pr::Project project;
    // A fresh id on each call keeps two projects of the same name apart.
    project.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    project.settings.name = name;
    project.settings.displayName = fields.value(QStringLiteral("displayName")).toString();
    project.settings.defaultWorld = name;
    project.settings.binType = Pr::BinType(
        fields.value(QStringLiteral("binType"), int(Pr::BinType::DEFAULT_BINTYPE)).toInt());
    if (fields.value(QStringLiteral("samples")).toBool())
        project.settings.samplesPackId = "samples_pack_fixture";
    const auto api
        = Pr::AppApi(fields.value(QStringLiteral("api"), int(Pr::AppApi::CvScript)).toInt());
    // Both systems get the same API, so the project reads alike whichever host the tests run on.
    project.settings.osApis[Utils::Win] = api;
    project.settings.osApis[Utils::Linux] = api;
    project.settings.appTemplates = { Pr::AppTemplate::Empty };
    project.settings.editorPlugin = fields.value(QStringLiteral("editorPlugin")).toBool();
    project.settings.editorPluginName = fields.value(QStringLiteral("editorPluginName")).toString();

    // Run, edit and IDE settings are optional in the project. Without the key they stay unset,
    // while an empty map stores a settings object with zero, false and empty values, so the two
    // cases can be tested separately.
    if (fields.contains(QStringLiteral("run"))) {
        const QVariantMap run = fields.value(QStringLiteral("run")).toMap();
        Pr::RunSettings settings;
        settings.app = Pr::RunSettings::AppType(run.value(QStringLiteral("app")).toInt());
        settings.filename = run.value(QStringLiteral("filename")).toString();
        settings.args = run.value(QStringLiteral("args")).toString();
        settings.debug = run.value(QStringLiteral("debug")).toBool();
        settings.microprofile = run.value(QStringLiteral("microprofile")).toBool();
        project.runSettings = settings;
    }
    // Same rule as for the run settings: an unset value and stored defaults are different states.
    if (fields.contains(QStringLiteral("edit"))) {
        const QVariantMap edit = fields.value(QStringLiteral("edit")).toMap();
        Pr::EditSettings settings;
        settings.args = edit.value(QStringLiteral("args")).toString();
        settings.debug = edit.value(QStringLiteral("debug")).toBool();
        settings.microprofile = edit.value(QStringLiteral("microprofile")).toBool();
        project.editSettings = settings;
    }
    if (fields.contains(QStringLiteral("ide"))) {
        const QVariantMap ide = fields.value(QStringLiteral("ide")).toMap();
        Pr::IdeSettings settings;
        settings.tool = Pr::IdeSettings::Tool(ide.value(QStringLiteral("tool")).toInt());
        settings.appName = ide.value(QStringLiteral("appName")).toString();
        settings.args = ide.value(QStringLiteral("args")).toString();
        project.ideSettings = settings;
    }

    // The fixture is described relative to the host, so the same test works on either system; a
    // host that is not Windows gets Windows as its other system.
    const Utils::OsType host = Utils::Host::osType();
    const Utils::OsType other = host == Utils::Win ? Utils::Linux : Utils::Win;
    const QString crossOs = fields.value(QStringLiteral("crossOs")).toString();
    // On a Linux host, "foreign" sets only the Windows SDK, so the host has none. "upgrade" and
    // "cross" set both, and any other text, including a missing field, sets only the Linux one and
    // leaves its up-to-date flag at the default.
    if (crossOs == QLatin1String("foreign")) {
        project.osSdk(other).sdk = sdk;
    } else {
        project.osSdk(host).sdk = sdk;
        if (crossOs == QLatin1String("upgrade") || crossOs == QLatin1String("cross")) {
            // The host side is out of date only for "upgrade"; for "cross" both sides are marked
            // up to date.
            project.osSdk(host).upToDate = crossOs != QLatin1String("upgrade");
            project.osSdk(other).sdk = sdk;
            project.osSdk(other).upToDate = true;
        }
    }

    // A folder of its own each time: a reset leaves the folders of earlier projects behind.
    const QString folder = d_->path(QStringLiteral("projects/%1/%2").arg(++count_).arg(name));
    FixtureSdk::ProjectFolderOptions folderOptions;
    folderOptions.name = name;
    // Taken from the SDK chosen above, so the folder's content and the project file agree on the
    // version.
    folderOptions.internalVersion = sdk.internalVersion;
    // "data/<name>", which keeping the data keeps.
    folderOptions.ownEngineConfig = true;
    if (!FixtureSdk::buildProjectFolder(folder, folderOptions))
        return {};
    // The registry takes a project as whole while every binary its file list names is there.
    const QString binary = QStringLiteral("bin/") + name + QStringLiteral("_x64");
    Pr::FileList files;
    // The binary is always listed, even when it is not written. For "project1" the entry is
    // "bin/project1_x64".
    files.addTag(binary, QStringLiteral("binaries"));
    // With "valid" set to false the write is skipped by the short circuit and the call goes on,
    // which leaves a listed file missing on purpose. Only a write that was tried and failed ends
    // the call.
    if (fields.value(QStringLiteral("valid"), true).toBool()
        && !FixtureSdk::Private::writeFile(Fs::join(folder, binary), QByteArrayLiteral("binary")))
        return {};
    if (fields.value(QStringLiteral("standInEditor")).toBool()) {
        // The project's editor programs write down how they were started (see startRecording).
        for (Pr::Precision precision : { Pr::Precision::Float, Pr::Precision::Double }) {
            for (const QString& editor : Pr::Private::binaryNames(
                     QLatin1String(Pr::Private::KnownNames::EditorProgram), precision)) {
                if (!FixtureSdk::writeStandInProgram(
                        Fs::joinParts({ folder, QStringLiteral("bin"), Utils::exeName(editor) })))
                    return {};
            }
        }
    }
    const QString file = Fs::join(folder, name + QStringLiteral(".project"));
    // Written last, so a project file exists only in a folder whose earlier steps all succeeded.
    if (!FixtureSdk::Private::writeFile(file, QJsonDocument(Pr::toJson(project, files)).toJson()))
        return {};
    return file;
}

// Starts from the presenter's own config and overrides only the fields below, then blocks until
// the creation ends. An SDK id that is not installed returns an empty id before anything is
// started.
QString ProjectBed::createProject(const QVariantMap& fields)
{
    const auto sdk
        = d_->registries.provider->getSdk(fields.value(QStringLiteral("sdk")).toString());
    if (!sdk)
        return {};
    Pr::Config config = d_->projectPresenter.createConfig();
    // The counter is used for the default name and again for the path, so on a fresh bed the
    // project "created1" goes to "created/2".
    config.name = fields.value(QStringLiteral("name"), QStringLiteral("created%1").arg(++count_))
                      .toString();
    config.path = d_->path(QStringLiteral("created/%1").arg(++count_));
    config.sdkId = sdk->id.toUtf8();
    config.sdkName = sdk->name;
    config.sdkVersion = sdk->version;
    config.appApi
        = Pr::AppApi(fields.value(QStringLiteral("api"), int(Pr::AppApi::CvScript)).toInt());
    config.appTemplates = { Pr::AppTemplate::Empty };
    QString created;
    // Connected before the task starts, so a quick finish cannot be missed. The id is known only
    // from this signal, and only the task type is compared, so no other creation should be running
    // meanwhile.
    const QMetaObject::Connection finished
        = connect(&d_->projectPresenter, &App::ProjectPresenter::taskFinished, this,
                  [&created](const QString& project_id, const Pr::ProjectTaskData& data) {
                      if (data.type == Pr::TaskType::Create)
                          created = project_id;
                  });
    d_->projectPresenter.createNewProjectTask(config);
    // The caller sees an empty id when the creation did not end in time.
    if (!QTest::qWaitFor([&] { return !created.isEmpty(); }, 60000))
        qWarning("ProjectBed: the project creation did not finish");
    // The lambda writes to a local variable by reference, so the connection must be gone before
    // this function returns; after a timeout the task could still finish later.
    disconnect(finished);
    return created;
}

// Reads the project from the manager on each call, so a test sees what is stored and not what a
// view shows. An unknown id gives an empty map. Enums are returned as numbers, which QML can
// compare directly.
QVariantMap ProjectBed::projectState(const QString& id) const
{
    const auto project = d_->projects->get(id);
    if (!project)
        return {};
    const Pr::Sdk sdk = project->leadingSdk();
    // Settings that were never stored are reported as default values, so this map does not tell
    // them from stored defaults.
    const Pr::RunSettings run = project->runSettings.value_or(Pr::RunSettings());
    const Pr::EditSettings edit = project->editSettings.value_or(Pr::EditSettings());
    return { { QStringLiteral("name"), project->settings.name },
             { QStringLiteral("displayName"), project->settings.displayName },
             { QStringLiteral("sdkId"), sdk.id },
             { QStringLiteral("sdkVersion"), sdk.version },
             { QStringLiteral("binType"), int(project->settings.binType) },
             { QStringLiteral("precision"), int(project->settings.precision) },
             { QStringLiteral("crossOs"), project->crossOs() },
             { QStringLiteral("run"),
               QVariantMap { { QStringLiteral("app"), int(run.app) },
                             { QStringLiteral("filename"), run.filename },
                             { QStringLiteral("args"), run.args },
                             { QStringLiteral("debug"), run.debug },
                             { QStringLiteral("microprofile"), run.microprofile } } },
             { QStringLiteral("edit"),
               QVariantMap { { QStringLiteral("args"), edit.args },
                             { QStringLiteral("debug"), edit.debug },
                             { QStringLiteral("microprofile"), edit.microprofile } } } };
}

// The program is written first and recording is switched only on success, so a failed call leaves
// the current record file in use.
QString ProjectBed::standInProgram(const QString& folder)
{
    const QString program = Fs::join(folder, QStringLiteral("game"));
    if (!FixtureSdk::writeStandInProgram(program))
        return {};
    startRecording();
    return program;
}

void ProjectBed::startRecording()
{
    record_ = d_->path(QStringLiteral("record%1").arg(++count_));
    qputenv(FixtureSdk::recordVariable().constData(), record_.toLocal8Bit());
}

// Polls the current record file, so startRecording or standInProgram must have been called before.
// A program started without arguments gives an empty list, which differs from the null value
// returned when none was recorded in time.
QVariant ProjectBed::standInArguments(int ms) const
{
    std::optional<FixtureSdk::StandInRecord> found;
    // The caller sees no arguments when the stand-in did not start in time.
    if (!QTest::qWaitFor(
            [&] { return (found = FixtureSdk::readStandInRecord(record_)).has_value(); }, ms))
        qWarning("ProjectBed: no stand-in program started");
    return found ? QVariant(found->arguments) : QVariant();
}

QString ProjectBed::newFolder()
{
    const QString folder = d_->path(QStringLiteral("folders/%1").arg(++count_));
    return FixtureSdk::Private::makeDir(folder) ? folder : QString();
}

bool ProjectBed::exists(const QString& path) const
{
    return QFileInfo::exists(path);
}

// Emits the creator's signal without asking the creator to do anything, so no files are created by
// a real task and the card stays until the test ends it. The returned id is the key for
// setProgress, markCancelled, failTask and reset's clean-up of cards.
QString ProjectBed::startTask(const QVariantMap& fields)
{
    Pr::Config config;
    config.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    config.name
        = fields.value(QStringLiteral("name"), QStringLiteral("task%1").arg(++count_)).toString();
    // A folder that already holds a file: a cancelled creation leaves it alone.
    config.path = d_->path(QStringLiteral("tasks/%1/%2").arg(++count_).arg(config.name));
    // This write comes before the signal, so the folder already has content when listeners learn
    // of the task.
    FixtureSdk::Private::writeFile(Fs::join(config.path, QStringLiteral("kept")),
                                   QByteArrayLiteral("kept"));
    config.sdkName = QStringLiteral("Corvane 2 Brenna");
    config.sdkVersion = QStringLiteral("2.20.0");
    emit d_->creator.taskStarted(
        config.id, config, fields.value(QStringLiteral("cancellable"), true).toBool(),
        Pr::TaskType(fields.value(QStringLiteral("type"), int(Pr::TaskType::Create)).toInt()));
    return config.id;
}

// The id must be one that startTask returned or that a running task has; the numbers are passed on
// unchanged.
void ProjectBed::setProgress(const QString& id, int current, int total)
{
    emit d_->creator.taskProgressChanged(id, current, total);
}

// Goes straight to the model and emits no creator signal here, so the operation is marked but not
// ended.
void ProjectBed::markCancelled(const QString& id)
{
    auto* model = qobject_cast<App::Private::ProjectModel*>(d_->projectPresenter.projectModel());
    model->cancelTask(id);
}

void ProjectBed::failTask(const QString& id)
{
    emit d_->creator.taskFailed(id);
}

// A QSettings built on the spot uses the application's organisation and name, so it reads the same
// store as the program's other default-built ones. A missing key gives an invalid QVariant.
QVariant ProjectBed::storedSetting(const QString& key) const
{
    return QSettings().value(key);
}

// Listens only from this call on: a task that ended earlier is not noticed, and the call then runs
// into its timeout. Call it right after starting the task, before the event loop has run. Ids of
// other tasks are collected too but do not end the wait.
bool ProjectBed::waitTaskEnd(const QString& id, int ms)
{
    QStringList ended;
    auto remember = [&ended](const QString& project_id) { ended << project_id; };
    const QMetaObject::Connection finished = connect(
        &d_->projectPresenter, &App::ProjectPresenter::taskFinished, this,
        [&](const QString& project_id, const Pr::ProjectTaskData&) { remember(project_id); });
    const QMetaObject::Connection cancelled = connect(
        &d_->projectPresenter, &App::ProjectPresenter::taskCancelled, this,
        [&](const QString& project_id, const Pr::ProjectTaskData&) { remember(project_id); });
    const bool done = QTest::qWaitFor([&] { return ended.contains(id); }, ms);
    // Both lambdas refer to the local list, so they are disconnected before it goes out of scope,
    // also after a timeout.
    disconnect(finished);
    disconnect(cancelled);
    return done;
}

// Looks through all rows again on each poll, since cards can come and go while the event loop
// runs. Ordinary project cards do not hold it up, and an empty model counts as idle at once.
bool ProjectBed::waitIdle(int ms)
{
    auto* model = qobject_cast<App::Private::ProjectModel*>(d_->projectPresenter.projectModel());
    return QTest::qWaitFor(
        [model] {
            for (int row = 0; row < model->rowCount(); ++row) {
                if (model->isTask(
                        model->index(row, 0).data(App::Private::ProjectModel::IdRole).toString()))
                    return false;
            }
            return true;
        },
        ms);
}

// Projects go first, while the SDKs they refer to are still registered, then leftover cards, and
// last the installed packages. The counter is not set back, so new folders never share a number
// with those still on disk.
void ProjectBed::reset()
{
    const auto list = d_->projects->getProjects();
    if (list) {
        // The ids are copied out first, so removing projects does not depend on the container
        // being walked.
        QStringList ids;
        for (const auto& entry : *list)
            ids << entry.first;
        for (const QString& id : ids)
            d_->projects->remove(id);
    }
    // Task cards the test started and nothing ended.
    auto* model = qobject_cast<App::Private::ProjectModel*>(d_->projectPresenter.projectModel());
    // Takes the first row again and again because the rows move up after each erase; the loop ends
    // only if erase really removes the card with that id.
    while (model && model->rowCount() > 0)
        model->erase(model->index(0, 0).data(App::Private::ProjectModel::IdRole).toString());
    // keys() returns a list of its own, so the registry can be changed during the loop; the
    // add-ons and SDKs below are handled the same way.
    const QList<QByteArray> demos = d_->registries.demos->entries().keys();
    for (const QByteArray& id : demos)
        d_->registries.demos->remove(id);
    const QList<QByteArray> addons = d_->registries.addons->entries().keys();
    for (const QByteArray& id : addons)
        d_->registries.addons->remove(id);
    const QList<QByteArray> sdks = d_->registries.sdks->entries().keys();
    for (const QByteArray& id : sdks)
        d_->registries.sdks->remove(id);
    // Cleared at the end, so events recorded during the removals above do not leak into the next
    // test.
    events_.clear();
    emit changed();
}
