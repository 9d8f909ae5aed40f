/*
 * Turns a project configuration into an ordered list of steps that create or reconfigure a project
 * folder, and builds the folder-wide tasks for backup and removal. The make functions look up the
 * SDK, build a task around a file list and hand both to a plan function, which calls the planners
 * in turn. Creating starts from an empty list. Configuring first edits tags in the existing list,
 * then queues the removal of untagged files, and then adds the new SDK's content. Tags and OS sets
 * in that list are the shared state that decides what goes, so the untagging has to come before
 * the removal step. Both plans end by computing hashes and saving the project.
 */
#include "project/private/steps/plans.h"

#include "base/softassert.h"
#include "fs/paths.h"
#include "project/configs/nodeprocessorfactory.h"
#include "project/core/filelist.h"
#include "project/core/logging.h"
#include "project/launchbuilders.h"
#include "project/migration.h"
#include "project/packageprovider.h"
#include "project/private/generators/csproj.h"
#include "project/private/planners/addons.h"
#include "project/private/planners/binaries.h"
#include "project/private/planners/data.h"
#include "project/private/planners/ideprojects.h"
#include "project/private/planners/launchscripts.h"
#include "project/private/planners/pluginprojects.h"
#include "project/private/planners/plugintasks.h"
#include "project/private/planners/sources.h"
#include "project/private/sdklayout.h"
#include "project/private/steps/foldertasks.h"
#include "project/private/steps/projectprocessingtask.h"
#include "project/private/steps/tagosonlytask.h"
#include "project/rules.h"
#include "project/sdkmeta.h"

#include <QDir>
#include <QSet>

namespace Pr {
namespace Private {

namespace {

// Tag of the folders the plans create themselves, "data" and "source"; a configure also takes it
// off "bin" and "bin/x64".
const QString Corvane = QStringLiteral("corvane");

// The other OS slots in the order the project file keeps them.
const Utils::OsType SlotOrder[] = { Utils::Win, Utils::Linux };

// True when at least one bit is shared, so a flag made of several bits matches on any one of them,
// and a zero value never matches.
bool hasFlag(MigrationFlags flags, MigrationFlags flag)
{
    return (int(flags) & int(flag)) != 0;
}

// The first occurrence of a name stays, so plugins already in the list keep their place: [a, b]
// plus [b, c] gives [a, b, c].
void appendUnique(QStringList& plugins, const QStringList& more)
{
    plugins += more;
    plugins.removeDuplicates();
}

// An entry's OS set as the checks below read it.
struct OsOf
{
    // A reference into the file list's entry, valid just for the callback that made it.
    const Utils::OsSet& set;
    bool any() const { return !set.isEmpty(); }
};

// The tag leaves every entry that belongs to `host`; an entry that belongs to no OS is left alone.
void removeTagForOs(FileList& fileList, const QString& tag, Utils::OsType host)
{
    // The OS set is left as it is; just the tag goes. With Linux as host, an entry for {Win,
    // Linux} loses the tag and one for {Win} keeps it, so files used by the other OS alone survive
    // a configure on this one.
    fileList.forEach([&](const QString&, FileList::Tags& tags, Utils::OsSet& set) {
        const OsOf os { set };
        SOFT_ASSERT(os.any(), return );
        if (set.contains(host))
            tags.remove(tag);
    });
}

// Splits entries into those whose id the project already has (first) and the new ones (second),
// each in the given order. Just the id counts, so a different version of a known addon is still
// "existing": with a and b in the project, [b, c] gives [b] and [c].
template<typename Record>
QPair<QVariantList, QVariantList> splitByProject(const QVariantList& entries,
                                                 const QVector<Record>& existing)
{
    QSet<QString> ids;
    for (const Record& record : existing)
        ids.insert(record.id);
    QPair<QVariantList, QVariantList> result;
    for (const QVariant& entry : entries) {
        if (ids.contains(entry.value<Record>().id))
            result.first.append(entry);
        else
            result.second.append(entry);
    }
    return result;
}

// The flag has to match what the list holds, because QVariant::value() gives a default-constructed
// record, not an error, for a type it can't convert.
QStringList namesOf(const QVariantList& entries, bool addons)
{
    QStringList names;
    for (const QVariant& entry : entries)
        names << (addons ? entry.value<Addon>().name : entry.value<Asset>().name);
    return names;
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

void warnSdkMissing(const Config& config)
{
    qCWarning(lcProject).noquote()
        << QStringLiteral("Project SDK not found: %1").arg(QString::fromUtf8(config.sdkId));
}

// The create steps 17 to 19 and the user binaries of step 10: what the data, source and binary
// planners bring into a new project. A configure replays them for the other OS's files.
void addProjectContent(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                       const std::optional<Demo>& demo)
{
    // Demo data and template data exclude each other. A template reaches this point as a demo too,
    // when templateDemo() could resolve it.
    if (demo) {
        addDemoData(task, config, *demo);
        addRosDemoContent(task, config, *demo);
    } else {
        addTemplateData(task, config, sdk);
    }
    // A CvScript project gets no sources, in line with the plans, which create no "source" folder
    // for it.
    if (config.appApi != AppApi::CvScript) {
        if (demo && usesDemoSources(config, *demo))
            addDemoSources(task, config, sdk, *demo, false);
        else
            addTemplateSources(task, config, sdk);
    }
    if (demo && demo->isSample)
        addSamplesPackFile(task, *demo);
}

void addProjectUserBinaries(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                            const std::optional<Demo>& demo)
{
    // A demo without a custom application is treated like no demo at all and takes the general
    // user binaries.
    if (demo && !demo->customApp.isEmpty())
        addDemoUserBinaries(task, config, *demo, sdk);
    else
        addUserBinaries(task, config, sdk);
}

void addCopyRules(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                  const std::optional<Demo>& demo, Utils::OsType host)
{
    addCopyConfiguration(&task, config, sdk.path, host);
    if (demo)
        addCopyConfiguration(&task, config, demo->path, host);
}

} // namespace

// Recasts the chosen template as a demo, so the planners need one path for both. Gives nothing
// without a template id, without a provider or for an unknown id; callers then go on as for a
// plain project. Precision and application type come from the configuration, as the project
// decides them, and isSample stays false so that no samples pack file is added.
std::optional<Demo> templateDemo(const Config& config, const PackageProvider* packages)
{
    if (config.templateId.isEmpty() || !packages)
        return std::nullopt;
    const auto found = packages->getTemplate(config.templateId);
    if (!found)
        return std::nullopt;
    Demo demo;
    demo.id = found->id;
    demo.name = found->name;
    demo.version = found->version;
    demo.customApp = found->customApp;
    demo.startingWorld = found->startingWorld;
    demo.args = found->args;
    demo.path = found->path;
    demo.plugins = found->plugins;
    demo.precision = config.precision;
    demo.project_template = AppTemplate::Empty;
    demo.dotnetApp = config.appApi == AppApi::Cs_Dnc;
    demo.qtApp = config.appApi == AppApi::Cpp_QMake || config.appApi == AppApi::Cpp_CMake_QtBased;
    demo.isSample = false;
    return demo;
}

// A plugin the SDK lacks in this precision is dropped with a warning and does not stop the plan.
QStringList availableFeaturePlugins(const QStringList& names, const Sdk& sdk, const Config& config)
{
    QStringList kept;
    for (const QString& name : names) {
        if (isPluginAvailable(name, sdk, config.precision))
            kept << name;
        else
            qCWarning(lcProject).noquote()
                << QStringLiteral("Feature plugin '%1' not found!").arg(name);
    }
    return kept;
}

QStringList availableDefaultTemplatePlugins(const QStringList& names, const Sdk& sdk,
                                            const Config& config)
{
    QStringList kept;
    for (const QString& name : names) {
        if (isPluginAvailable(name, sdk, config.precision))
            kept << name;
        else
            qCWarning(lcProject).noquote()
                << QStringLiteral("Default template plugin '%1' not found!").arg(name);
    }
    return kept;
}

// Editor import plugins go in unchecked, while template and feature plugins have to be available
// for the SDK and precision. Several templates can ask for the same plugin, hence the removal of
// duplicates at the end.
QStringList requiredPlugins(const Config& config, const Sdk& sdk)
{
    QStringList plugins = editorImportPlugins(sdk);
    for (AppTemplate appTemplate : config.appTemplates)
        plugins += availableDefaultTemplatePlugins(
            SdkMeta::templateInternalPlugins(sdk, appTemplate, config.appApi), sdk, config);
    plugins += availableFeaturePlugins(
        SdkMeta::featurePlugins(sdk.internalVersion, config.features()), sdk, config);
    plugins.removeDuplicates();
    return plugins;
}

// Brings the saved settings of an existing project into the new configuration. Of the old plugins,
// just those that are neither feature plugins nor known to the SDK are carried over. A feature
// plugin whose feature is now off therefore does not come back through the old project;
// requiredPlugins() adds the ones still needed.
void carryOverProjectSettings(Config& config, const Project& project, const Sdk& sdk)
{
    config.runSettings = project.runSettings;
    config.editSettings = project.editSettings;
    config.ideSettings = project.ideSettings;
    config.demoId = project.settings.demoId;
    config.samplesPackId = project.settings.samplesPackId;
    QStringList own = project.settings.plugins;
    removeKnownPlugins(own, SdkMeta::allFeaturePlugins(sdk.internalVersion),
                       SdkMeta::pluginsFor(sdk));
    config.plugins += own;
}

// Fields not set here keep the value they have in `base`. A configure passes the existing project
// for that reason, so the SDK slot of the other OS survives; a new project passes an empty one.
Project projectFromConfig(const Config& config, Project base)
{
    base.id = config.id;
    base.settings.fromConfig(config);
    base.runSettings = config.runSettings;
    base.editSettings = config.editSettings;
    base.ideSettings = config.ideSettings;
    return base;
}

// First holds the addons the project already has, second the new ones. A configure copies the
// second group in full and leaves the files of the first in place.
QPair<QVariantList, QVariantList> splitAddons(const Config& config, const Project& project)
{
    return splitByProject(config.addons, project.settings.addons);
}

QPair<QVariantList, QVariantList> splitAssets(const Config& config, const Project& project)
{
    return splitByProject(config.assets, project.settings.assets);
}

// Compares by id, so an addon that changes version keeps its tag. With x and y in the project and
// just y in the configuration, "addon_x" is removed from the list, and files with no other tag go
// in the later rmUntagged() step.
void untagRemovedAddons(const Config& config, const Project& project, FileList& fileList)
{
    QSet<QString> kept;
    for (const QVariant& data : config.addons) {
        // An entry of another type is skipped, so it protects no id from being untagged.
        SOFT_ASSERT(data.canConvert<Pr::Addon>(), continue);
        kept.insert(data.value<Addon>().id);
    }
    for (const Addon& addon : project.settings.addons) {
        if (!kept.contains(addon.id))
            fileList.removeTag(QStringLiteral("addon_") + addon.id);
    }
}

// The counterpart of untagRemovedAddons() for assets, with the tag "asset_" plus the id. It has to
// run before rmUntagged() is queued for the same reason.
void untagRemovedAssets(const Config& config, const Project& project, FileList& fileList)
{
    QSet<QString> kept;
    for (const QVariant& data : config.assets) {
        SOFT_ASSERT(data.canConvert<Pr::Asset>(), continue);
        kept.insert(data.value<Asset>().id);
    }
    for (const Asset& asset : project.settings.assets) {
        if (!kept.contains(asset.id))
            fileList.removeTag(QStringLiteral("asset_") + asset.id);
    }
}

// Clears the tags of the first .csproj found among the project sources, so that rmUntagged()
// removes it before reconfigureSources() is called to regenerate it. Without such a file the list
// stays unchanged.
void untagCsproj(FileList& fileList)
{
    QString proj_filepath;
    for (const QString& path : fileList.filesWithTag(QStringLiteral("project_sources"))) {
        if (Fs::hasExtension(path, QStringLiteral("csproj"))) {
            proj_filepath = path;
            break;
        }
    }
    SOFT_ASSERT(!proj_filepath.isEmpty(), return );
    fileList.clearTags(proj_filepath);
}

// Tags of content that belongs to the SDK and is replaced as a whole by a configure. The tags of
// the user's own files, "project_data" and "project_sources", must stay out of this list: a file
// whose last tag is removed gets deleted.
QStringList managedTags()
{
    return { QStringLiteral("binaries"),
             QStringLiteral("plugins"),
             QStringLiteral("corvane_utils"),
             QStringLiteral("corvane_includes"),
             QStringLiteral("launcher_console"),
             QStringLiteral("launcher_gui"),
             QStringLiteral("feature_component_system"),
             QStringLiteral("ig_data"),
             QStringLiteral("corvane_editor2_data"),
             QStringLiteral("template_binaries") };
}

// Handled just like managedTags(), through removeTagForOs(), so the same caution applies to a tag
// added here.
QStringList lateManagedTags()
{
    return { QStringLiteral("migration_scripts"), QStringLiteral("license"),
             QStringLiteral("ai_docs") };
}

void logProjectSummary(const Config& config, const Sdk& sdk, const std::optional<Demo>& demo)
{
    // The arguments go into one arg() call, which replaces the markers in a single pass. A project
    // name or path that itself contains "%2" is therefore logged as it is.
    qCInfo(lcProject).noquote()
        << QStringLiteral("Project: name: %1, path: %2, SDK: %3, version: %4, engine: %5")
               .arg(config.name, config.path, sdk.name, sdk.version, binTypeKey(config.binType));
    if (demo)
        qCInfo(lcProject).noquote() << QStringLiteral("Demo: name: %1, version: %2, path: %3")
                                           .arg(demo->name, demo->version, demo->path);
    QStringList templates;
    for (AppTemplate appTemplate : config.appTemplates)
        templates << appTemplateKey(appTemplate);
    qCInfo(lcProject).noquote() << QStringLiteral(
                                       "Application: template: %1, api: %2, precision: %3")
                                       .arg(templates.join(QLatin1Char(',')),
                                            appApiKey(config.appApi),
                                            precisionKey(config.precision));
    qCInfo(lcProject).noquote()
        << QStringLiteral("Features: rt_generator: %1, build_tool: %2, vn_distributed: %3, "
                          "ai_docs: %4, editor_plugin: %5, engine_plugin: %6")
               .arg(flag(config.runtimeGenerator), flag(config.buildTool),
                    flag(config.varnockDistributed), flag(config.aiDocs), flag(config.editorPlugin),
                    flag(config.enginePlugin));
    qCInfo(lcProject).noquote()
        << QStringLiteral("Plugins: %1").arg(config.plugins.join(QStringLiteral(", ")));
    if (!config.assets.isEmpty())
        qCInfo(lcProject).noquote()
            << QStringLiteral("Assets: %1")
                   .arg(namesOf(config.assets, false).join(QStringLiteral(", ")));
    if (!config.addons.isEmpty())
        qCInfo(lcProject).noquote()
            << QStringLiteral("Addons: %1")
                   .arg(namesOf(config.addons, true).join(QStringLiteral(", ")));
}

// Fills in the configuration first, then appends steps in the order they will run. The
// configuration is changed in place and its final state is what gets saved, so lines that alter it
// have to stand before projectFromConfig().
void planNewProject(IProjectProcessingTask& task, Config& config, const QString& path,
                    const Sdk& sdk, const std::optional<Demo>& givenDemo,
                    const PackageProvider* packages, Utils::OsType host,
                    std::optional<QSize> systemScreenSize)
{
    config.os = host;
    appendUnique(config.plugins, requiredPlugins(config, sdk));

    // Picks the default world. A project from a template, or without a demo, uses its own name; a
    // sample uses the demo's name; another demo uses the world demoWorldName() finds, or the
    // project name when it finds none. A project "Town" made from the sample "Rain" gets "Rain".
    if (!givenDemo || !config.templateId.isEmpty()) {
        config.defaultWorld = config.name;
    } else if (givenDemo->isSample) {
        config.defaultWorld = givenDemo->name;
    } else {
        const auto world = demoWorldName(*givenDemo);
        config.defaultWorld = world ? *world : config.name;
    }
    config.startingWorld = givenDemo ? givenDemo->startingWorld : QStringLiteral("default");

    // A demo passed by the caller wins; the template is looked up just when there is none.
    const std::optional<Demo> demo = givenDemo ? givenDemo : templateDemo(config, packages);

    addSdkBinaries(task, config, sdk);
    for (const SdkMeta::Dependency& dependency : SdkMeta::dependencies(sdk.internalVersion))
        addSdkDependency(task, config, sdk, dependency);
    addProjectUserBinaries(task, config, sdk, demo);
    addTemplateBinaries(task, config, sdk, demo);
    addFeatureTools(task, config, sdk);
    addScriptTool(task, sdk);
    addCopyRules(task, config, sdk, demo, host);
    // The folder step precedes the engine, demo and template data steps that follow.
    task.createDir(QStringLiteral("data"), Corvane);
    addEngineData(task, config, sdk);
    addMigrationScripts(task, sdk, host);
    if (config.appApi != AppApi::CvScript) {
        task.createDir(QStringLiteral("source"), Corvane);
        addComponentSystem(task, config, sdk);
    }
    addPluginProjects(task, config, sdk, false, false);
    addProjectContent(task, config, sdk, demo);
    addIgData(task, config, sdk);
    addAddons(task, config, config.addons, packages);
    addAssets(task, config, config.assets, packages);
    addPluginFiles(task, config, sdk, demo);
    addCustomTasks(task, config, sdk, demo);
    addLaunchScripts(task, config, sdk, systemScreenSize);
    addCsprojUpdateAction(task, config);
    // Has to come before projectFromConfig(), which copies the run settings into the saved
    // project.
    setInitialRunSettings(config, sdk, demo);
    // Comes after the planners, so they work with the names requiredPlugins() gave, while the
    // project file and the log get the converted ones.
    vendorPluginNames(sdk.internalVersion, config.plugins);

    Project project = projectFromConfig(config, Project());
    // Just the host's slot is filled; the other OS gets one when the project is configured there.
    project.osSdk(host) = OsConfig { sdk, true };
    task.computeHashes();
    task.saveProject(project, path);
    logProjectSummary(config, sdk, demo);
}

// Runs in three phases: edit the existing file list, queue the removal of what is no longer
// tagged, then add the new SDK's content. The list edits take effect at once, during planning,
// while calls on `task` that append steps take effect when the task runs. Moving an untagging
// below rmUntagged(), or an adding step above it, breaks this scheme.
void planConfigureProject(IProjectProcessingTask& task, Config& config, const QString& path,
                          const Project& project, MigrationFlags flags, bool dropOtherOs,
                          const Sdk& sdk, const PackageProvider* packages, bool crossOsUpgrade,
                          Utils::OsType host, std::optional<QSize> systemScreenSize)
{
    std::optional<Demo> demo;
    if (packages) {
        if (const auto found = packages->getDemo(QString::fromUtf8(config.demoId)))
            demo = *found;
    }
    if (!demo)
        demo = templateDemo(config, packages);
    // The request to drop the other OS counts just for a project that is cross-OS already.
    const bool dropOther = dropOtherOs && project.crossOs();
    config.os = host;

    // Settings are carried over before they are migrated. In the opposite order the old values
    // would overwrite the migrated ones.
    carryOverProjectSettings(config, project, sdk);
    config.migrateSettings(project.leadingSdk(host).internalVersion, sdk.internalVersion);

    // Three facts steer the rest: whether another OS has a supported SDK, whether its files are
    // kept and shared, and whether the host had an SDK before. For a Windows project first
    // configured on Linux with nothing dropped, tagOther is true and hostHadSdk is false.
    bool otherOs = false;
    for (Utils::OsType os : SlotOrder) {
        if (os != host && project.osSdk(os).isSupported())
            otherOs = true;
    }
    const bool tagOther = otherOs && !dropOther;
    const bool hostHadSdk = project.osSdk(host).isSupported();

    // Reduces the lists before the untagging and the split below, which both go by id.
    keepNewestAddons(config);
    keepNewestAssets(config);

    FileList* fileList = task.fileList();
    SOFT_ASSERT(fileList, return );
    // In a project for one OS, the entries are given an OS here, since the per-OS untagging below
    // skips entries without one. The OS is the one whose slot is supported, or the host if none
    // is. A Windows project opened on Linux is marked Win, so the untagging for Linux leaves its
    // files alone.
    if (!project.crossOs()) {
        Utils::OsType marked = host;
        for (Utils::OsType os : SlotOrder) {
            if (project.osSdk(os).isSupported())
                marked = os;
        }
        fileList->setOsForAll(marked);
    }
    for (const QString& tag : managedTags())
        removeTagForOs(*fileList, tag, host);
    // One tag with a comma in its name, not two tags. It is removed whatever OS the entry belongs
    // to.
    fileList->removeTag(QStringLiteral("template,binaries"));
    for (const QString& tag : lateManagedTags())
        removeTagForOs(*fileList, tag, host);

    fileList->removeFileTag(QStringLiteral("bin"), Corvane);
    fileList->removeFileTag(QStringLiteral("bin/x64"), Corvane);
    // These packed files lose their tags for both OSes, so the removal step takes them even if the
    // other OS still uses them.
    for (const char* packed : { "data/core.cvp", "data/editor2.cvp", "data/scripts.cvp" })
        fileList->clearTags(QLatin1String(packed));

    untagRemovedAddons(config, project, *fileList);
    untagRemovedAssets(config, project, *fileList);

    // The old API is read from the project, not from the new configuration. The project file is
    // regenerated for Cs_Vs from internal version 49 on: 48 keeps the old .csproj, 49 replaces it.
    // A missing old API compares unequal, so nothing is regenerated then.
    const std::optional<AppApi> oldApi = project.settings.api(host);
    const bool regenerate = oldApi == AppApi::Cs_Vs && sdk.internalVersion >= 49;
    if (regenerate)
        untagCsproj(*fileList);
    // A project that was CvScript has its user binaries untagged here and added again from the new
    // SDK further down.
    const bool userBinaries = oldApi == AppApi::CvScript;
    if (userBinaries)
        removeTagForOs(*fileList, QStringLiteral("user_binaries"), host);

    // Narrows shared entries to the host and releases the rest. On Linux {Win, Linux} becomes
    // {Linux}, while an entry for {Win} loses both tags and OS and is removed by the next step.
    if (dropOther) {
        fileList->forEach([&](const QString&, FileList::Tags& tags, Utils::OsSet& set) {
            const OsOf os { set };
            SOFT_ASSERT(os.any(), return );
            if (set.contains(host)) {
                set = Utils::OsSet { host };
            } else {
                tags.clear();
                set.clear();
            }
        });
    }

    // Stands between untagging and adding, so old files are gone before new ones arrive under the
    // same paths.
    task.rmUntagged();
    task.rmDir(QStringLiteral("ig_data"));

    // Runs after carryOverProjectSettings(), so the project's own plugins are already in the list
    // and duplicates are dropped here.
    appendUnique(config.plugins, requiredPlugins(config, sdk));
    // The worlds come from the project; values in the passed configuration are replaced.
    config.defaultWorld = project.settings.defaultWorld;
    config.startingWorld = project.settings.startingWorld;

    addSdkBinaries(task, config, sdk);
    const auto [existingAddons, newAddons] = splitAddons(config, project);
    const auto [existingAssets, newAssets] = splitAssets(config, project);
    // Existing addons and assets are not copied again, but when the other OS shares the project,
    // the host still needs their binaries.
    if (tagOther) {
        addAddonBinaries(task, config, existingAddons, packages);
        addAssetBinaries(task, config, existingAssets, packages);
    }
    // The first case restores the binaries untagged above. The second serves a host that joins a
    // project made on another OS and so has no user binaries yet.
    if (userBinaries)
        addUserBinaries(task, config, sdk);
    else if (tagOther && !hostHadSdk)
        addProjectUserBinaries(task, config, sdk, demo);
    addTemplateBinaries(task, config, sdk, demo);
    addFeatureTools(task, config, sdk);
    addScriptTool(task, sdk);
    addCopyRules(task, config, sdk, demo, host);
    addIgData(task, config, sdk);
    addIgMountFile(task, project, config, sdk);
    addMigrationScripts(task, sdk, host);
    if (config.appApi != AppApi::CvScript) {
        task.createDir(QStringLiteral("source"), Corvane);
        addComponentSystem(task, config, sdk);
        for (AppTemplate appTemplate : config.appTemplates)
            addTemplateIncludes(task, appTemplate, config, sdk);
        addXmlDocs(task, config, sdk);
        reconfigureSources(task, config, sdk, project, demo, regenerate);
        if (!config.samplesPackId.isEmpty())
            addExtraIdeProjects(task, config, sdk);
    }
    addPluginProjects(task, config, sdk, project.settings.editorPlugin,
                      project.settings.enginePlugin);
    task.createDir(QStringLiteral("data"), Corvane);
    // Just the new ones are copied. Files of existing addons and assets kept their tags and are
    // still in the folder.
    addAddons(task, config, newAddons, packages);
    addAssets(task, config, newAssets, packages);

    if (tagOther) {
        // What the other OS's configuration brought in is marked as used by the host too.
        TagOsOnlyTask replay(&task, host);
        // The calls mirror those of a new project, but go to the decorator, which marks files and
        // copies nothing, so the user's edited data and sources are not overwritten. New addons
        // and assets are left out because the real task has just added them.
        addAddons(replay, config, existingAddons, packages);
        addAssets(replay, config, existingAssets, packages);
        addProjectContent(replay, config, sdk, demo);
        addPluginProjects(replay, config, sdk, false, false);
        addProjectUserBinaries(replay, config, sdk, demo);
    }

    addLaunchScripts(task, config, sdk, systemScreenSize);
    addCsprojEscapeAction(task, config);
    // One upgrade step covers the three flags and receives the full set, so two flags together do
    // not queue it twice.
    if (hasFlag(flags, MigrationFlags::Source) || hasFlag(flags, MigrationFlags::VsCode)
        || hasFlag(flags, MigrationFlags::CSProj))
        task.upgradeSource(scriptToolPath(sdk), upgradeProjectScriptsPath(sdk), flags);
    if (hasFlag(flags, MigrationFlags::Content))
        task.upgradeContent(scriptToolPath(sdk), upgradeScriptsPath(sdk));
    if (!config.templateId.isEmpty())
        addTemplateMigration(&task, config, project, sdk, packages);
    addEngineData(task, config, sdk);
    addPluginFiles(task, config, sdk, demo);
    addCustomTasks(task, config, sdk, demo);
    addCsprojUpdateAction(task, config);
    vendorPluginNames(sdk.internalVersion, config.plugins);

    // Starts from the old project, so what the configuration doesn't cover, such as the other OS's
    // slot, is kept.
    Project updated = projectFromConfig(config, project);
    updated.osSdk(host) = OsConfig { sdk, true };
    for (Utils::OsType os : SlotOrder) {
        if (os == host || !updated.osSdk(os).isSupported())
            continue;
        // A dropped OS gets an empty SDK record in its slot. Otherwise a normal configure marks
        // the other OS as out of date, since the host has just moved on; a cross-OS upgrade leaves
        // that mark untouched.
        if (dropOther) {
            Sdk empty;
            empty.edition = Edition::Brenna;
            empty.type = SdkType::Bin;
            updated.osSdk(os) = OsConfig { empty, true };
        } else if (!crossOsUpgrade) {
            updated.osSdk(os).upToDate = false;
        }
    }
    task.computeHashes();
    task.saveProject(updated, path);
    logProjectSummary(config, sdk, demo);
}

// Plans the creation and returns the task without running it, or null when the folder can't be
// made or the SDK isn't found. The configuration is a copy, so the caller doesn't see the changes
// made while planning.
TaskPtr makeNewProjectTask(Config config, const QString& path, const PackageProvider* packages,
                           Fs::IFileSystem* fs, std::optional<Demo> demo,
                           std::optional<QSize> systemScreenSize)
{
    // A missing provider is turned into the same error as an unknown SDK, so one check below
    // covers both.
    const auto sdk = packages ? packages->getSdk(QString::fromUtf8(config.sdkId))
                              : tl::expected<Sdk, Error>(tl::unexpected(Error::SdkNotFound));
    // mkpath() also succeeds when the folder already exists, so that is no error here.
    if (!QDir().mkpath(config.path)) {
        qCCritical(lcProject).noquote()
            << QStringLiteral("Failed to create destination path (%1)").arg(config.path);
        return nullptr;
    }
    if (!sdk) {
        warnSdkMissing(config);
        return nullptr;
    }
    const Utils::OsType host = Utils::Host::osType();
    auto task = std::make_unique<ProjectProcessingTask>(config.path, std::make_unique<FileList>(),
                                                        fs, host, true);
    planNewProject(*task, config, path, *sdk, demo, packages, host, systemScreenSize);
    return task;
}

// Returns null when the SDK isn't found. The file list is taken by value and moved into the task,
// so the untagging during planning changes the task's list and not the caller's.
TaskPtr makeConfigureProjectTask(Config config, const QString& path, const Project& project,
                                 FileList fileList, MigrationFlags flags, bool dropOtherOs,
                                 const PackageProvider* packages, Fs::IFileSystem* fs,
                                 bool crossOsUpgrade, std::optional<QSize> systemScreenSize)
{
    const auto sdk = packages ? packages->getSdk(QString::fromUtf8(config.sdkId))
                              : tl::expected<Sdk, Error>(tl::unexpected(Error::SdkNotFound));
    if (!sdk) {
        warnSdkMissing(config);
        return nullptr;
    }
    const Utils::OsType host = Utils::Host::osType();
    auto task = std::make_unique<ProjectProcessingTask>(
        config.path, std::make_unique<FileList>(std::move(fileList)), fs, host, false);
    planConfigureProject(*task, config, path, project, flags, dropOtherOs, *sdk, packages,
                         crossOsUpgrade, host, systemScreenSize);
    return task;
}

// A configure with the settings read back from the project. No migration flags are set, so no
// source or content upgrade is queued; the other OS is kept, and its up-to-date mark stays as it
// was.
TaskPtr makeCrossOsUpgradeTask(Config config, const QString& path, const Project& project,
                               FileList fileList, const PackageProvider* packages,
                               Fs::IFileSystem* fs, std::optional<QSize> systemScreenSize)
{
    config = configFromProject(config, project);
    qCInfo(lcProject).noquote() << QStringLiteral(
                                       "Cross-OS upgrade (via configure) for project: %1, path: %2")
                                       .arg(config.name, config.path);
    return makeConfigureProjectTask(std::move(config), path, project, std::move(fileList),
                                    MigrationFlags::None, false, packages, fs, true,
                                    systemScreenSize);
}

// The copy starts when the task is run, not here. The file system is passed as a plain pointer and
// has to outlive the task; this holds for the two removal tasks below as well.
TaskPtr makeBackupProjectTask(const QString& source, const QString& backup, Fs::IFileSystem* fs)
{
    return std::make_unique<CopyDirAsyncTask>(source, backup, fs);
}

TaskPtr makeRemoveProjectTask(const QString& folder, Fs::IFileSystem* fs)
{
    return std::make_unique<RmDirAsyncTask>(folder, fs);
}

// Strips the tags except "project_data" and "project_sources", then removes what is left untagged.
// A file tagged "binaries" goes, while one tagged "binaries" and "project_data" stays. The edits
// are made on this function's own copy of the list.
TaskPtr makeRemoveProjectExceptDataTask(const QString& folder, FileList fileList,
                                        Fs::IFileSystem* fs)
{
    QSet<QString> tags = fileList.allTags();
    tags.remove(QStringLiteral("project_data"));
    tags.remove(QStringLiteral("project_sources"));
    fileList.removeTags(QStringList(tags.begin(), tags.end()));
    return std::make_unique<RmUntaggedAsyncTask>(folder, std::move(fileList), fs);
}

} // namespace Private
} // namespace Pr
