/*
 * Answers the project dialogs from values a test has set and logs the operations they start
 * instead of carrying them out. A test fills the models and properties, the QML under test calls
 * the dialog-side methods, and the logging ones go through record(), which appends to calls_ for
 * callsNamed() to read. The record builders turn plain maps into Pr values wrapped in QVariant,
 * the form in which QML hands them back. Both objects are process-wide and outlive a single test,
 * so state carries over until reset() is called. Registration has to come first, since it creates
 * the objects.
 */
#include "projectdialogstandins.h"

#include "app/project/private/Models.h"
#include "app/project/private/PackageModels.h"
#include "project/core/types.h"
#include "qtextras/modelview/keyvaluemodel.h"

#include <QDir>
#include <QQmlEngine>

#include <utility>
#include <vector>

namespace {

const char* const kUri = "com.corvane.quillane";

// Brings an id to text whichever type QML passed: toByteArray() encodes a QString as UTF-8 and
// returns a QByteArray unchanged, so both forms of one id compare equal. An invalid variant
// becomes an empty string.
QString idText(const QVariant& id)
{
    return QString::fromUtf8(id.toByteArray());
}

// Serves add-ons and assets alike, as both have these five fields. Name and title fall back to the
// id only when their key is absent: { id: "a" } gives name "a" and title "a", while an explicit
// empty title stays empty. Other keys, "dependencies" among them, are ignored here.
template<typename Record> Record packageRecord(const QVariantMap& fields)
{
    Record record;
    record.id = fields.value(QStringLiteral("id")).toString();
    record.name = fields.value(QStringLiteral("name"), record.id).toString();
    record.title = fields.value(QStringLiteral("title"), record.id).toString();
    record.version = fields.value(QStringLiteral("version")).toString();
    record.description = fields.value(QStringLiteral("description")).toString();
    return record;
}

// Holds the one instance in a function-local static and returns the pointer by reference, so that
// registration can fill it. It is null until then.
std::unique_ptr<ProjectDialogStandIn>& projectObject()
{
    static std::unique_ptr<ProjectDialogStandIn> object;
    return object;
}

std::unique_ptr<TemplateDialogStandIn>& templateObject()
{
    static std::unique_ptr<TemplateDialogStandIn> object;
    return object;
}

} // namespace

// The models are children of this object and are deleted by QObject. reset() runs in the body
// because it walks those models and needs each member constructed.
ProjectDialogStandIn::ProjectDialogStandIn()
    : sdks_(new App::Private::SdkModel(this))
    , addons_(new App::Private::PrAddonModel(this))
    , assets_(new App::Private::PrAssetModel(this))
{
    reset();
}

ProjectDialogStandIn::~ProjectDialogStandIn() = default;

QObject* ProjectDialogStandIn::sdkModel() const
{
    return sdks_;
}

QObject* ProjectDialogStandIn::addonModel() const
{
    return addons_;
}

QObject* ProjectDialogStandIn::assetModel() const
{
    return assets_;
}

void ProjectDialogStandIn::reset()
{
    // Empties the SDK model by way of sdkRecords_, so this has to go through setSdks() for the
    // list and the model to stay in step.
    setSdks({});
    // Removal shifts the rows up, so row 0 is read afresh on each pass until none is left.
    while (addons_->rowCount() > 0)
        addons_->remove(addons_->index(0, 0).data(App::Private::PrAddonModel::IdRole).toString());
    while (assets_->rowCount() > 0)
        assets_->remove(assets_->index(0, 0).data(App::Private::PrAssetModel::IdRole).toString());
    // The folder counter and the temporary directory are left out of the reset: folders made
    // earlier stay on disk, and later ones get new names.
    calls_.clear();
    demo_ = QVariant();
    defaultPath_ = QDir::tempPath();
    validationError_.clear();
    configureError_.clear();
    features_ = 0;
    defaultPluginList_.clear();
    demoPlugins_.clear();
    hostSdk_.clear();
    dropCrossOsAllowed_ = true;
    projectPath_ = QDir::tempPath();
    sourceMigration_ = false;
    samplePluginName_.clear();
    importInfo_ = {};
    crossOsInfo_ = {};
    // The properties share this one signal, so it is emitted last, when bindings that re-evaluate
    // see only the new values.
    emit changed();
}

// Replaces the whole SDK list. The original variants are kept for getSdkById() to return, while
// the model gets the unwrapped Pr::Sdk values. An entry that holds no Pr::Sdk turns into a
// default-constructed one.
void ProjectDialogStandIn::setSdks(const QVariantList& sdks)
{
    // The old ids have to leave the model before sdkRecords_ is overwritten, as this list is where
    // they are read from. as_const keeps the loop from detaching the shared list.
    for (const QVariant& record : std::as_const(sdkRecords_))
        sdks_->removeSdk(record.value<Pr::Sdk>().id);
    sdkRecords_ = sdks;
    QVector<Pr::Sdk> records;
    for (const QVariant& sdk : sdks)
        records << sdk.value<Pr::Sdk>();
    sdks_->setSdks(records);
}

// Only builds the value; it reaches the model and getSdkById() once passed to setSdks(). With just
// { id: "a" } the result is "Corvane SDK" 2.19.0 with internal version 57 and edition 1.
QVariant ProjectDialogStandIn::sdkRecord(const QVariantMap& fields) const
{
    Pr::Sdk sdk;
    sdk.id = fields.value(QStringLiteral("id")).toString();
    sdk.name = fields.value(QStringLiteral("name"), QStringLiteral("Corvane SDK")).toString();
    sdk.version = fields.value(QStringLiteral("version"), QStringLiteral("2.19.0")).toString();
    // The field is 16 bits wide, so a number above 65535 wraps: 65536 would become 0.
    sdk.internalVersion = quint16(fields.value(QStringLiteral("internalVersion"), 57).toUInt());
    sdk.edition = Pr::Edition(fields.value(QStringLiteral("edition"), 1).toInt());
    return QVariant::fromValue(sdk);
}

// Dependencies go to the model as a separate argument, because packageRecord() does not read them.
void ProjectDialogStandIn::addAddon(const QVariantMap& fields)
{
    addons_->add(packageRecord<Pr::Addon>(fields),
                 fields.value(QStringLiteral("dependencies")).toStringList());
}

void ProjectDialogStandIn::addAsset(const QVariantMap& fields)
{
    assets_->add(packageRecord<Pr::Asset>(fields),
                 fields.value(QStringLiteral("dependencies")).toStringList());
}

// Builds the value without adding it to the model, and without its dependencies.
QVariant ProjectDialogStandIn::addonRecord(const QVariantMap& fields) const
{
    return QVariant::fromValue(packageRecord<Pr::Addon>(fields));
}

QVariant ProjectDialogStandIn::assetRecord(const QVariantMap& fields) const
{
    return QVariant::fromValue(packageRecord<Pr::Asset>(fields));
}

// Builds a project in three steps: the SDK slots by operating system, then the settings that can
// be copied by property name, then those that need a conversion of their own. Nothing is stored
// here; the caller passes the returned value on.
QVariant ProjectDialogStandIn::projectRecord(const QVariantMap& fields) const
{
    Pr::Project project;
    project.id = fields.value(QStringLiteral("id"), QStringLiteral("project-1")).toString();
    const Utils::OsType host = Utils::Host::osType();
    project.osSdk(host).sdk = fields.value(QStringLiteral("sdk")).value<Pr::Sdk>();
    // The presence of the key decides, not its value. The other system is Linux on a Windows host
    // and Windows on any other host.
    if (fields.contains(QStringLiteral("otherOsSdk"))) {
        const Utils::OsType other = host == Utils::Win ? Utils::Linux : Utils::Win;
        project.osSdk(other).sdk = fields.value(QStringLiteral("otherOsSdk")).value<Pr::Sdk>();
    }
    Pr::Settings& settings = project.settings;
    const QMetaObject& meta = Pr::Settings::staticMetaObject;
    // Keys the copying loop must leave alone: they either belong outside the settings or are
    // converted separately below.
    const QStringList special { QStringLiteral("id"),         QStringLiteral("sdk"),
                                QStringLiteral("otherOsSdk"), QStringLiteral("appTemplates"),
                                QStringLiteral("addons"),     QStringLiteral("binType"),
                                QStringLiteral("precision"),  QStringLiteral("api") };
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        // Matches a key to a Pr::Settings property by exact name. An unknown key yields -1 and is
        // skipped silently, so a misspelt one such as "displayname" leaves the setting at its
        // default.
        const int index = meta.indexOfProperty(it.key().toUtf8().constData());
        if (index >= 0 && !special.contains(it.key()))
            meta.property(index).writeOnGadget(&settings, it.value());
    }
    // QML passes these as lists of plain variants, so each element is converted on its own. A
    // missing key gives an empty list and adds nothing.
    for (const QVariant& t : fields.value(QStringLiteral("appTemplates")).toList())
        settings.appTemplates << Pr::AppTemplate(t.toInt());
    for (const QVariant& a : fields.value(QStringLiteral("addons")).toList())
        settings.addons << a.value<Pr::Addon>();
    // Enums through their numbers, which writeOnGadget takes for enum properties.
    if (fields.contains(QStringLiteral("binType")))
        settings.binType = Pr::BinType(fields.value(QStringLiteral("binType")).toInt());
    if (fields.contains(QStringLiteral("precision")))
        settings.precision = Pr::Precision(fields.value(QStringLiteral("precision")).toInt());
    // Only the host's slot is written, index 0 on Windows and 1 elsewhere; the other system's slot
    // keeps its default.
    if (fields.contains(QStringLiteral("api")))
        settings.osApis[host == Utils::Win ? 0 : 1]
            = Pr::AppApi(fields.value(QStringLiteral("api")).toInt());
    return QVariant::fromValue(project);
}

// Two keys differ from the fields they fill: "productIds" goes to product_ids and "template" to
// project_template. Without their keys, precision is 1 and the template 0.
QVariant ProjectDialogStandIn::demoRecord(const QVariantMap& fields) const
{
    Pr::Demo demo;
    demo.id = fields.value(QStringLiteral("id")).toString();
    demo.name = fields.value(QStringLiteral("name")).toString();
    demo.version = fields.value(QStringLiteral("version")).toString();
    demo.dependencies = fields.value(QStringLiteral("dependencies")).toStringList();
    demo.product_ids = fields.value(QStringLiteral("productIds")).toStringList();
    demo.precision = Pr::Precision(fields.value(QStringLiteral("precision"), 1).toInt());
    demo.project_template = Pr::AppTemplate(fields.value(QStringLiteral("template"), 0).toInt());
    return QVariant::fromValue(demo);
}

// The value set here is what getDemoById() returns for whatever id it is asked. No change signal
// is emitted, as the demo is not a property.
void ProjectDialogStandIn::setDemo(const QVariant& demo)
{
    demo_ = demo;
}

// Returns one argument list per matching call, in call order. After import("a") and import("b"),
// asking for "import" gives [["a"], ["b"]]; a name that was not logged gives an empty list.
QVariantList ProjectDialogStandIn::callsNamed(const QString& name) const
{
    QVariantList found;
    for (const QVariant& call : calls_) {
        if (call.toMap().value(QStringLiteral("name")).toString() == name)
            found << call.toMap().value(QStringLiteral("args"));
    }
    return found;
}

// Names count up from "folder1" and are not reused. mkpath() also creates parents, so a subfolder
// may be given as "a/b".
QString ProjectDialogStandIn::makeFolder(const QStringList& subfolders)
{
    const QString path = folders_.filePath(QStringLiteral("folder%1").arg(++folderCount_));
    QDir().mkpath(path);
    for (const QString& sub : subfolders)
        QDir(path).mkpath(sub);
    return path;
}

// Replaces the whole answer: a key left out becomes an empty string, or 0 for precision, and does
// not keep its value from an earlier call.
void ProjectDialogStandIn::setImportInfo(const QVariantMap& fields)
{
    importInfo_ = {};
    importInfo_.name = fields.value(QStringLiteral("name")).toString();
    importInfo_.sdkName = fields.value(QStringLiteral("sdkName")).toString();
    importInfo_.sdkVersion = fields.value(QStringLiteral("sdkVersion")).toString();
    importInfo_.sdkType = fields.value(QStringLiteral("sdkType")).toString();
    importInfo_.sdkEdition = fields.value(QStringLiteral("sdkEdition")).toString();
    importInfo_.precision = fields.value(QStringLiteral("precision")).toInt();
}

// Keys left out read as false, empty or 0, so an empty map describes an SDK that was not found.
void ProjectDialogStandIn::setCrossOsInfo(const QVariantMap& fields)
{
    crossOsInfo_ = {};
    crossOsInfo_.found = fields.value(QStringLiteral("found")).toBool();
    crossOsInfo_.installed = fields.value(QStringLiteral("installed")).toBool();
    crossOsInfo_.name = fields.value(QStringLiteral("name")).toString();
    crossOsInfo_.version = fields.value(QStringLiteral("version")).toString();
    crossOsInfo_.size = fields.value(QStringLiteral("size")).toULongLong();
}

// The file is not opened. The path is only logged, and the answer is the same for each path.
Pr::ImportInfo ProjectDialogStandIn::projectFromFile(const QString& filepath)
{
    record(QStringLiteral("projectFromFile"), { filepath });
    return importInfo_;
}

void ProjectDialogStandIn::import(const QString& filepath)
{
    record(QStringLiteral("import"), { filepath });
}

Pr::CrossOsSdkInfo ProjectDialogStandIn::crossOsUpgradeSdkInfo(const QString& projectId)
{
    record(QStringLiteral("crossOsUpgradeSdkInfo"), { projectId });
    return crossOsInfo_;
}

// The config is not logged, so the argument list holds the project id alone.
void ProjectDialogStandIn::createCrossOsUpgradeTask(const QString& projectId, const QVariant&)
{
    record(QStringLiteral("createCrossOsUpgradeTask"), { projectId });
}

// Not const, so the const query methods cannot use it and leave no entry in calls_. A test can
// check only for the calls that pass through here.
void ProjectDialogStandIn::record(const QString& name, const QVariantList& args)
{
    calls_ << QVariantMap { { QStringLiteral("name"), name }, { QStringLiteral("args"), args } };
    emit changed();
}

// Compares ids as text and returns the stored variant itself. With duplicate ids the first in the
// list wins; with no match the result is an invalid variant, which QML sees as undefined.
QVariant ProjectDialogStandIn::getSdkById(const QVariant& id) const
{
    const QString wanted = idText(id);
    for (const QVariant& record : sdkRecords_) {
        if (record.value<Pr::Sdk>().id == wanted)
            return record;
    }
    return {};
}

QString ProjectDialogStandIn::defaultProjectPath() const
{
    return defaultPath_;
}

// As the presenter does: the name, else the name with the first free number appended.
QString ProjectDialogStandIn::makeUniqueProjectName(const QString& path, const QString& name) const
{
    // exists() is true for files as well as folders, so either one takes a name. With "Game" and
    // "Game_1" present the result is "Game_2"; if the parent folder is missing, the name comes
    // back unchanged.
    const QDir folder(path);
    if (!folder.exists(name))
        return name;
    for (int number = 1;; ++number) {
        const QString candidate = QStringLiteral("%1_%2").arg(name).arg(number);
        if (!folder.exists(candidate))
            return candidate;
    }
}

QVariant ProjectDialogStandIn::createConfig() const
{
    return QVariant::fromValue(Pr::Config());
}

QString ProjectDialogStandIn::validateProject(const QVariant& config)
{
    // Logging comes before the answer is read, so a handler directly connected to changed() can
    // still set validationError for this very call.
    record(QStringLiteral("validateProject"), { config });
    return validationError_;
}

void ProjectDialogStandIn::createNewProjectTask(const QVariant& config)
{
    record(QStringLiteral("createNewProjectTask"), { config });
}

void ProjectDialogStandIn::createCopyDemoTask(const QVariant& config)
{
    record(QStringLiteral("createCopyDemoTask"), { config });
}

// The SDK id is logged as text, so a test can compare it with a string whichever type the dialog
// passed. The templates are logged as they came.
QStringList ProjectDialogStandIn::defaultPlugins(const QVariant& sdkId, const QVariant& templates)
{
    record(QStringLiteral("defaultPlugins"), { idText(sdkId), templates });
    return defaultPluginList_;
}

// QML receives null here, so a page bound to this model shows no plugins.
QObject* ProjectDialogStandIn::pluginModel(const QVariant&, const QVariant&, const QStringList&)
{
    return nullptr;
}

int ProjectDialogStandIn::getAvailableFeatures(const QVariant&, const QVariant&) const
{
    return features_;
}

QString ProjectDialogStandIn::defaultEditorPluginVendor() const
{
    return QStringLiteral("Local");
}

QString ProjectDialogStandIn::defaultEnginePluginVendor() const
{
    return QStringLiteral("Local");
}

bool ProjectDialogStandIn::canDropCrossOs(const QString&) const
{
    return dropCrossOsAllowed_;
}

// The test sets a string property, but dialogs get the id as bytes; getSdkById() accepts either
// form.
QByteArray ProjectDialogStandIn::hostSdkId(const QString&) const
{
    return hostSdk_.toUtf8();
}

QVariantList ProjectDialogStandIn::getProjectAddons(const QVariant& project) const
{
    QVariantList addons;
    // The loop binds to a member of the temporary project, which keeps that whole temporary alive
    // until the loop ends. A variant without a Pr::Project gives a default one.
    for (const Pr::Addon& addon : project.value<Pr::Project>().settings.addons)
        addons << QVariant::fromValue(addon);
    return addons;
}

QVariantList ProjectDialogStandIn::getProjectAssets(const QVariant& project) const
{
    QVariantList assets;
    for (const Pr::Asset& asset : project.value<Pr::Project>().settings.assets)
        assets << QVariant::fromValue(asset);
    return assets;
}

QStringList ProjectDialogStandIn::getFilteredPlugins(const QStringList& plugins,
                                                     const QVariant&) const
{
    return plugins;
}

// Hands the list back unchanged. The log gets only the SDK's id, not the whole record.
QStringList ProjectDialogStandIn::replaceDeprecatedPlugins(const QStringList& plugins,
                                                           const QVariant& sdk)
{
    record(QStringLiteral("replaceDeprecatedPlugins"), { plugins, sdk.value<Pr::Sdk>().id });
    return plugins;
}

QString ProjectDialogStandIn::validateConfigurePluginTemplates(const QVariant& config, bool editor,
                                                               bool engine)
{
    record(QStringLiteral("validateConfigurePluginTemplates"), { config, editor, engine });
    return configureError_;
}

void ProjectDialogStandIn::createBackupProjectTask(const QString& projectId, const QVariant& config,
                                                   bool migrate, int flags,
                                                   const QString& backupPath, bool dropCrossOs)
{
    // Tests read these by position: flags are at index 3, the backup path at 4 and dropCrossOs at
    // 5.
    record(QStringLiteral("createBackupProjectTask"),
           { projectId, config, migrate, flags, backupPath, dropCrossOs });
}

void ProjectDialogStandIn::createConfigureProjectTask(const QString& projectId,
                                                      const QVariant& config, bool migrate,
                                                      int flags, bool dropCrossOs)
{
    // With no backup path in the list, dropCrossOs is at index 4 here, not 5.
    record(QStringLiteral("createConfigureProjectTask"),
           { projectId, config, migrate, flags, dropCrossOs });
}

void ProjectDialogStandIn::createDropCrossOsTask(const QString& projectId)
{
    record(QStringLiteral("createDropCrossOsTask"), { projectId });
}

QString ProjectDialogStandIn::getProjectPath(const QString&) const
{
    return projectPath_;
}

QObject* ProjectDialogStandIn::migrationFlagsModel(const QVariant&, const QString&)
{
    // The keys are separate bits, so a choice of several rows fits in one int: source files and C#
    // project files make 1 + 4 = 5.
    std::vector<std::pair<int, QString>> rows { { 1, QStringLiteral("Source files") },
                                                { 2, QStringLiteral("VS Code settings") },
                                                { 4, QStringLiteral("C# project files") } };
    // Made anew on each call, as the presenter does; the engine owns it.
    auto* model = new QtExtras::KeyValueModel<int, QString>(rows);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return model;
}

bool ProjectDialogStandIn::isSourceMigrationAvailable(int) const
{
    return sourceMigration_;
}

QStringList ProjectDialogStandIn::getDemoPlugins(const QVariant&, const QVariant&) const
{
    return demoPlugins_;
}

bool ProjectDialogStandIn::isTemplatePlugin(const QString&, const QString& name,
                                            const QVariant&) const
{
    // Without the check for an empty setting, an empty plugin name would match after a reset. Case
    // is ignored, so "mygame" matches "MyGame".
    return !samplePluginName_.isEmpty()
        && name.compare(samplePluginName_, Qt::CaseInsensitive) == 0;
}

QVariant ProjectDialogStandIn::getDemoById(const QVariant&) const
{
    return demo_;
}

// Restores the values of the member initializers, so a fresh object and a reset one answer alike.
// With no SDK ids listed, areTemplatesSupported() is false for any id.
void TemplateDialogStandIn::reset()
{
    templateSdks_.clear();
    upgradeTemplateId_.clear();
    templateInstalled_ = false;
    templateName_.clear();
    templateSize_ = 0;
    emit changed();
}

bool TemplateDialogStandIn::areTemplatesSupported(const QVariant& sdkId) const
{
    return templateSdks_.contains(idText(sdkId));
}

QByteArray TemplateDialogStandIn::findTemplateIdToUpgradeOn(const QVariant&, const QVariant&) const
{
    return upgradeTemplateId_.toUtf8();
}

bool TemplateDialogStandIn::isTemplateInstalled(const QVariant&) const
{
    return templateInstalled_;
}

QString TemplateDialogStandIn::getTemplateName(const QVariant&, const QVariant&) const
{
    return templateName_;
}

double TemplateDialogStandIn::getTemplateSize(const QVariant&) const
{
    return templateSize_;
}

bool TemplateDialogStandIn::isTemplatePlugin(const QString&, const QString&, const QVariant&) const
{
    return false;
}

// Only the first call has an effect. If that one passed false, a later call with true returns
// early, and the template singleton has to be registered through registerTemplateDialogStandIn().
void registerProjectDialogStandIns(bool withTemplate)
{
    if (projectObject())
        return;
    projectObject() = std::make_unique<ProjectDialogStandIn>();
    templateObject() = std::make_unique<TemplateDialogStandIn>();
    // The callback below captures this raw pointer, so the object must stay the same one for as
    // long as engines may ask for it.
    ProjectDialogStandIn* project = projectObject().get();
    qmlRegisterSingletonType<ProjectDialogStandIn>(
        kUri, 1, 0, "Project", [project](QQmlEngine* engine, QJSEngine*) {
            // An engine would otherwise take ownership of the singleton and delete it on shutdown,
            // although the static pointer still owns it and the next engine needs it.
            engine->setObjectOwnership(project, QQmlEngine::CppOwnership);
            return project;
        });
    if (withTemplate)
        registerTemplateDialogStandIn();
}

void registerTemplateDialogStandIn()
{
    // A flag of its own is needed, because the object may exist without its type having been
    // registered.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // When called on its own, this function has to create the object; when called from
    // registerProjectDialogStandIns(), it uses the one just made there.
    if (!templateObject())
        templateObject() = std::make_unique<TemplateDialogStandIn>();
    TemplateDialogStandIn* templates = templateObject().get();
    qmlRegisterSingletonType<TemplateDialogStandIn>(
        kUri, 1, 0, "Template", [templates](QQmlEngine* engine, QJSEngine*) {
            engine->setObjectOwnership(templates, QQmlEngine::CppOwnership);
            return templates;
        });
}

// Null until registerProjectDialogStandIns() has run, so test setup has to register before it asks
// for the object.
ProjectDialogStandIn* projectDialogStandIn()
{
    return projectObject().get();
}

TemplateDialogStandIn* templateDialogStandIn()
{
    return templateObject().get();
}
