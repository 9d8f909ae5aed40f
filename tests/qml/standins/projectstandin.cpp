/*
 * Feeds a project list with made-up projects, SDKs and tasks, and logs what the interface asks for
 * instead of doing it. addProject() stores each project under its id in records_ and paths_ as
 * well as in the list model, so lookups and the list agree. Requests become single text lines in
 * calls_, with the settings of the latest one in lastSettings_. Requests change neither the
 * records nor the model; a test moves those itself, for example with setProgress() or
 * markCancelled(). reset() empties everything but keeps the model objects.
 */
#include "projectstandin.h"

#include "app/project/private/Models.h"
#include "app/project/private/ProjectModel.h"
#include "base/ostype.h"
#include "project/projecttaskmanager.h"

#include <QMetaProperty>

namespace {

// A gadget's properties as a map, so that tests read what a dialog wrote into it.
template<typename Gadget> QVariantMap mapOf(const Gadget& gadget)
{
    QVariantMap map;
    const QMetaObject& meta = Gadget::staticMetaObject;
    // Starting at propertyOffset() leaves out properties inherited from a base gadget.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const QVariant value = property.readOnGadget(&gadget);
        // Enum values are stored as plain integers, so a test can compare them with numbers
        // without knowing the enum type.
        map.insert(QString::fromLatin1(property.name()),
                   property.isEnumType() ? QVariant(value.toInt()) : value);
    }
    return map;
}

// Every project of the stand-in is made with this edition; the list model offers one newer SDK
// of it, so that a project of an older version is upgradable.
const QString kNewestVersion = QStringLiteral("2.20.0");

// Used twice by addProject(): as the SDK offered to the list, and as the base of the project's own
// SDK, which then gets another id and possibly another version. Name, edition and type therefore
// match between the two.
Pr::Sdk newestSdk()
{
    Pr::Sdk sdk;
    sdk.id = QStringLiteral("newest");
    sdk.name = QStringLiteral("Corvane 2 Brenna");
    sdk.version = kNewestVersion;
    sdk.internalVersion = 60;
    sdk.edition = Pr::Edition::Brenna;
    sdk.type = Pr::SdkType::Bin;
    return sdk;
}

} // namespace

// The project model is borrowed: it is not deleted here and has to outlive this object. The SDK
// model is created and owned here.
ProjectStandIn::ProjectStandIn(App::Private::ProjectModel* projects)
    : projects_(projects)
    , sdks_(std::make_unique<App::Private::SdkModel>())
{
}

ProjectStandIn::~ProjectStandIn() = default;

QAbstractItemModel* ProjectStandIn::sdkModel() const
{
    return sdks_.get();
}

QAbstractItemModel* ProjectStandIn::projectModel() const
{
    return projects_;
}

// Each request overwrites lastSettings_, so a test has to read the settings before the next one is
// logged. The signal comes after both members are updated.
void ProjectStandIn::record(const QString& call, const QVariant& settings)
{
    calls_ << call;
    lastSettings_ = settings;
    emit changed();
}

void ProjectStandIn::runProject(const QString& project_id)
{
    record(QStringLiteral("runProject ") + project_id);
}

void ProjectStandIn::runProject(const QString& project_id, const Pr::RunSettings& settings,
                                bool remember)
{
    // The flag prints as 0 or 1: project "p1" with remember set is logged as "runProject p1
    // settings 1". The overload without settings logs just "runProject p1", so a test can tell
    // which one was called.
    record(QStringLiteral("runProject %1 settings %2").arg(project_id).arg(remember),
           mapOf(settings));
}

void ProjectStandIn::runEditor(const QString& project_id)
{
    record(QStringLiteral("runEditor ") + project_id);
}

void ProjectStandIn::runEditor(const QString& project_id, const Pr::EditSettings& settings,
                               bool remember)
{
    record(QStringLiteral("runEditor %1 settings %2").arg(project_id).arg(remember),
           mapOf(settings));
}

void ProjectStandIn::runIde(const QString& project_id)
{
    record(QStringLiteral("runIde ") + project_id);
}

void ProjectStandIn::runIde(const QString& project_id, const QVariant& ide_settings,
                            bool remember)
{
    // QML may pass null or undefined for the settings. Without this branch value() would produce
    // default settings, and the log could not tell "none given" from "defaults given".
    if (!ide_settings.canConvert<Pr::IdeSettings>() || ide_settings.isNull()) {
        record(QStringLiteral("runIde %1 none %2").arg(project_id).arg(remember));
        return;
    }
    record(QStringLiteral("runIde %1 settings %2").arg(project_id).arg(remember),
           mapOf(ide_settings.value<Pr::IdeSettings>()));
}

void ProjectStandIn::showCrossOsDialogIfNeeded(const QString& project_id)
{
    record(QStringLiteral("showCrossOsDialogIfNeeded ") + project_id);
}

void ProjectStandIn::openProjectFolder(const QString& project_id)
{
    record(QStringLiteral("openProjectFolder ") + project_id);
}

// Only the log changes; the list keeps the old display name. Renaming "p1" to "New name" gives
// "renameProject p1 New name".
void ProjectStandIn::renameProject(const QString& project_id, const QString& display_name)
{
    record(QStringLiteral("renameProject %1 %2").arg(project_id, display_name));
}

// The task stays as it is in the model until the test calls markCancelled().
void ProjectStandIn::cancelProjectTask(const QString& project_id)
{
    record(QStringLiteral("cancelProjectTask ") + project_id);
}

// The project remains in the list and in records_, so getProject() still finds it afterwards.
void ProjectStandIn::createRemoveProjectTask(const QString& project_id)
{
    record(QStringLiteral("createRemoveProjectTask ") + project_id);
}

void ProjectStandIn::createRemoveProjectExceptDataTask(const QString& project_id)
{
    record(QStringLiteral("createRemoveProjectExceptDataTask ") + project_id);
}

// The config is left out of the log line; only the project id is kept.
void ProjectStandIn::createCrossOsUpgradeTask(const QString& project_id, const Pr::Config&)
{
    record(QStringLiteral("createCrossOsUpgradeTask ") + project_id);
}

void ProjectStandIn::import(const QString& filepath)
{
    record(QStringLiteral("import ") + filepath);
}

// An id that was not added gives a default-constructed project, not an error. A known one gives
// the copy stored by addProject().
Pr::Project ProjectStandIn::getProject(const QString& project_id) const
{
    return records_.value(project_id);
}

QString ProjectStandIn::getProjectPath(const QString& project_id) const
{
    return paths_.value(project_id);
}

// The fixed application name lets a test tell these defaults from settings stored in a project.
Pr::IdeSettings ProjectStandIn::defaultIdeSettings() const
{
    Pr::IdeSettings settings;
    settings.appName = QStringLiteral("default-ide");
    return settings;
}

Pr::Config ProjectStandIn::createConfig() const
{
    return {};
}

QString ProjectStandIn::defaultProjectPath() const
{
    return defaultProjectPath_;
}

// Returns the name as given without looking at the disk, so no number is ever appended.
QString ProjectStandIn::makeUniqueProjectName(const QString&, const QString& name) const
{
    return name;
}

QString ProjectStandIn::defaultEditorPluginVendor() const
{
    return QStringLiteral("Local");
}

QString ProjectStandIn::defaultEnginePluginVendor() const
{
    return QStringLiteral("Local");
}

Pr::ImportInfo ProjectStandIn::projectFromFile(const QString& filepath) const
{
    const_cast<ProjectStandIn*>(this)->record(QStringLiteral("projectFromFile ") + filepath);
    return importInfo_;
}

Pr::CrossOsSdkInfo ProjectStandIn::crossOsUpgradeSdkInfo(const QString& project_id) const
{
    const_cast<ProjectStandIn*>(this)->record(QStringLiteral("crossOsUpgradeSdkInfo ")
                                              + project_id);
    return crossOsInfo_;
}

void ProjectStandIn::addSdk(const QVariantMap& fields)
{
    Pr::Sdk sdk;
    sdk.id = fields.value(QStringLiteral("id")).toString();
    sdk.name = fields.value(QStringLiteral("name"), QStringLiteral("Corvane 2 Brenna")).toString();
    sdk.version = fields.value(QStringLiteral("version"), kNewestVersion).toString();
    sdks_->addSdk(sdk);
}

// Needs only an "id". Given just { id: "p1" }, the project is named "p1", lies in "/projects/p1",
// uses version 2.20.0 on the host system only and counts as valid.
void ProjectStandIn::addProject(const QVariantMap& fields)
{
    const QString id = fields.value(QStringLiteral("id")).toString();
    Pr::Project project;
    project.id = id;
    project.settings.name = fields.value(QStringLiteral("name"), id).toString();
    project.settings.displayName = fields.value(QStringLiteral("displayName")).toString();
    project.settings.binType = Pr::BinType(fields.value(QStringLiteral("binType")).toInt());
    if (fields.value(QStringLiteral("samples")).toBool())
        project.settings.samplesPackId = "pack";
    // One key sets both systems, so the result does not depend on the host the test runs on.
    const auto api = Pr::AppApi(fields.value(QStringLiteral("api"), int(Pr::AppApi::CvScript)).toInt());
    project.settings.osApis[Utils::Win] = api;
    project.settings.osApis[Utils::Linux] = api;
    Pr::Sdk sdk = newestSdk();
    sdk.id = QStringLiteral("sdk-") + id;
    // An explicit "sdkVersion" wins over "upgradeAvailable". Otherwise that flag picks 2.19.0,
    // which is older than the offered 2.20.0, and without it the two versions are equal.
    sdk.version = fields.value(QStringLiteral("sdkVersion"),
                               fields.value(QStringLiteral("upgradeAvailable")).toBool()
                                   ? QStringLiteral("2.19.0")
                                   : kNewestVersion)
                      .toString();
    // Independent of the version text: it stays 60 even for a 2.19.0 project unless the test gives
    // another number.
    sdk.internalVersion = quint16(fields.value(QStringLiteral("internalVersion"), 60).toUInt());
    const Utils::OsType host = Utils::Host::osType();
    const Utils::OsType other = host == Utils::Win ? Utils::Linux : Utils::Win;
    // Four cases: "foreign" puts the SDK on the other system alone; "cross" puts it on both, each
    // up to date; "upgrade" puts it on both with the host's out of date; anything else, including
    // a missing key, uses the host alone, up to date.
    const QString crossOs = fields.value(QStringLiteral("crossOs")).toString();
    if (crossOs == QLatin1String("foreign")) {
        project.osSdk(other).sdk = sdk;
    } else {
        project.osSdk(host).sdk = sdk;
        project.osSdk(host).upToDate = crossOs != QLatin1String("upgrade");
        if (crossOs == QLatin1String("upgrade") || crossOs == QLatin1String("cross")) {
            project.osSdk(other).sdk = sdk;
            project.osSdk(other).upToDate = true;
        }
    }
    // The key's presence decides here and in the two blocks below. An empty map still assigns
    // settings, with zero, false and empty values, while a missing key leaves the project's field
    // untouched.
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
    records_.insert(id, project);
    // The path is only a string here; no folder is created for it.
    const QString folder = fields.value(QStringLiteral("path"), QString(QStringLiteral("/projects/") + id))
                               .toString();
    paths_.insert(id, folder);
    // Set on each call before the project goes in, so a test needs no separate step to offer the
    // newer SDK.
    projects_->setSdks({ newestSdk() });
    projects_->addProject(id, project, folder,
                          fields.value(QStringLiteral("valid"), true).toBool());
}

// The task goes into the model only. getProject() and getProjectPath() know nothing of its id
// unless addProject() was called with the same one.
void ProjectStandIn::addTask(const QVariantMap& fields)
{
    Pr::Config config;
    config.id = fields.value(QStringLiteral("id")).toString();
    config.name = fields.value(QStringLiteral("name"), config.id).toString();
    projects_->addTask(config, QStringLiteral("Corvane 2 Brenna"), kNewestVersion,
                       fields.value(QStringLiteral("cancellable"), true).toBool(),
                       Pr::TaskType(fields.value(QStringLiteral("type"), 1).toInt()));
}

void ProjectStandIn::setProgress(const QString& id, int current, int total)
{
    // Negative numbers are raised to 0 before the cast, since -1 as quint32 would become
    // 4294967295.
    projects_->taskProgressChanged(id, quint32(qMax(current, 0)), quint32(qMax(total, 0)));
}

// Changes the model without logging, the counterpart to cancelProjectTask(), which logs without
// changing the model.
void ProjectStandIn::markCancelled(const QString& id)
{
    projects_->cancelTask(id);
}

// Starts from an empty value, so nothing from an earlier call survives; missing keys give empty
// strings and precision 0.
void ProjectStandIn::setImportInfo(const QVariantMap& fields)
{
    importInfo_ = {};
    importInfo_.name = fields.value(QStringLiteral("name")).toString();
    importInfo_.sdkName = fields.value(QStringLiteral("sdkName")).toString();
    importInfo_.sdkVersion = fields.value(QStringLiteral("sdkVersion")).toString();
    importInfo_.sdkType = fields.value(QStringLiteral("sdkType")).toString();
    importInfo_.sdkEdition = fields.value(QStringLiteral("sdkEdition")).toString();
    importInfo_.precision = fields.value(QStringLiteral("precision")).toInt();
}

void ProjectStandIn::setCrossOsInfo(const QVariantMap& fields)
{
    crossOsInfo_ = {};
    crossOsInfo_.found = fields.value(QStringLiteral("found")).toBool();
    crossOsInfo_.installed = fields.value(QStringLiteral("installed")).toBool();
    crossOsInfo_.name = fields.value(QStringLiteral("name")).toString();
    crossOsInfo_.version = fields.value(QStringLiteral("version")).toString();
    crossOsInfo_.size = fields.value(QStringLiteral("size")).toULongLong();
}

// Emits no signal, so the path has to be set before the dialog that reads it asks.
void ProjectStandIn::setDefaultProjectPath(const QString& path)
{
    defaultProjectPath_ = path;
}

void ProjectStandIn::reset()
{
    // The views hold the models: they stay, emptied.
    projects_->clear();
    // Rows move up after each removal, so row 0 is read again every time. The loop ends only if
    // the text read there is an id that removeSdk() takes out.
    while (sdks_->rowCount() > 0)
        sdks_->removeSdk(sdks_->index(0, 0).data(257).toString());
    // These go together with the model's rows; otherwise getProject() would still answer for
    // projects no longer listed.
    records_.clear();
    paths_.clear();
    importInfo_ = {};
    crossOsInfo_ = {};
    defaultProjectPath_.clear();
    calls_.clear();
    lastSettings_ = {};
    emit changed();
}
