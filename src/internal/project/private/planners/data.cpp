/*
 * Plans what goes into a project's "data" folder and beside it: engine and editor archives,
 * template or demo content, migration scripts and the copies listed in the SDK metadata. The
 * functions append steps to the task, but existence checks and cache keys are worked out while
 * planning, from the disk as it is then. The order of steps counts, since later edits act on files
 * that earlier copies bring. Engine content is taken as a shipped archive, else a cached or newly
 * packed one, else a plain folder.
 */
#include "project/private/planners/data.h"

#include "base/softassert.h"
#include "fs/nativecalls.h"
#include "fs/paths.h"
#include "project/core/types.h"
#include "project/private/sdklayout.h"
#include "project/private/steps/iprojectprocessingtask.h"
#include "project/private/steps/steps.h"
#include "utils/utils.h"
#include "utils/version/version.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace Pr {
namespace Private {

namespace {

const QLatin1String CorvaneData("corvane_data");
// Kept apart from CorvaneData so that addEditorData can remove the assembled editor folder by this
// tag while the archive packed from it stays.
const QLatin1String EditorData("corvane_editor2_data");
const QLatin1String ProjectData("project_data");

QString dataFile(const QString& name)
{
    return QStringLiteral("data/") + name;
}

bool exists(const QString& path)
{
    return QFileInfo::exists(path);
}

// The editor's data and its upgrade scripts lay in separate folders up to internal version 55.
bool oldEditorLayout(const Sdk& sdk)
{
    // Both ends count: 52 and 55 are old layout, 51 and 56 are not. The cache key, the packing and
    // the script copy all ask this one test, so they agree on whether the upgrade scripts belong
    // to the editor data.
    return sdk.internalVersion >= 52 && sdk.internalVersion <= 55;
}

// Builds a filter that returns false for the entries to leave out. Only the last part of the path
// is compared, case included, so a listed name is dropped at any depth and not just at the top of
// the copied folder. The list is moved into the lambda because the filter can outlive this call.
IProjectProcessingTask::EntryFilter leaveOutNames(QStringList names)
{
    return [names = std::move(names)](QStringView path) {
        return !names.contains(Fs::fileName(path.toString()));
    };
}

// The template's world loses its script reference, and its meta file the script parameter, in
// projects without scripts.
void removeScriptLines(const QString& projectFolder, const QString& worldFile,
                       const QString& metaFile)
{
    const QString data = Fs::join(projectFolder, QStringLiteral("data"));
    const QString world = Fs::join(data, worldFile);
    const QString meta = Fs::join(data, metaFile);
    // Both paths are checked before either file is touched, so a world name that leads out of the
    // project leaves the pair unedited instead of half changed.
    for (const QString& path : { world, meta }) {
        if (!isInsideFolder(projectFolder, path)) {
            warnOutsideProject(path);
            return;
        }
    }
    replaceRegExpInFile(world, QStringLiteral(R"(\t<script_name>guid:\/\/*\w+<\/script_name>\n)"),
                        QString());
    replaceRegExpInFile(
        meta, QStringLiteral(R"(\t\t<parameter type="string" name="script_name"[a-z0-9\/:><]*\n)"),
        QString());
}

// True when `value` has no bit outside `mask`: 2 in 6 passes, 3 in 6 fails because of bit 1. A
// value of 0 passes for any mask, which is why the callers test for 0 themselves.
bool allBitsIn(uint value, uint mask)
{
    return (value & mask) == value;
}

// Each condition of the node must hold, and one left at its neutral value (Cross, Both, empty or
// 0) restricts nothing. For OS and precision the configuration's own Cross or Both matches as
// well. Editions and APIs work differently: once the node names some, an SDK edition or project
// API of 0 is refused.
bool customTaskApplies(const SdkMeta::CustomTask& node, const Sdk& sdk, const Config& config)
{
    if (node.os != Utils::Cross && config.os != Utils::Cross && node.os != config.os)
        return false;
    if (!node.plugin.isEmpty() && !config.plugins.contains(node.plugin, Qt::CaseInsensitive))
        return false;
    const uint editions = uint(node.editions);
    if (editions != 0 && (uint(sdk.edition) == 0 || !allBitsIn(uint(sdk.edition), editions)))
        return false;
    const uint apis = uint(node.apis);
    if (apis != 0 && (uint(config.appApi) == 0 || !allBitsIn(uint(config.appApi), apis)))
        return false;
    if (node.precision != Precision::Both && config.precision != Precision::Both
        && node.precision != config.precision)
        return false;
    // The test runs the other way round from editions and APIs: here the node's bits must all be
    // present in the configuration, and further features of the project do no harm.
    const uint required = uint(node.requiredFeatures);
    return (uint(config.features()) & required) == required;
}

} // namespace

// Hashes relative path, size and modification time of the files, not their contents, which keeps
// the key cheap for large folders. Paths are relative to each folder, so moving the SDK does not
// change the key by itself. A folder without files, or one that does not exist, adds just its
// closing line end.
QString cvpCacheKey(const QStringList& folders)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& folder : folders) {
        QStringList lines;
        const QString base = QDir(folder).absolutePath();
        // Files only, hidden ones too; links are neither listed nor followed.
        QDirIterator it(base, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            // The native stamp spares the local-time round trip of QFileInfo::lastModified().
            const std::optional<Fs::FileStamp> stamp = Fs::regularFileStamp(it.filePath());
            // The separator after the base is skipped by the + 1. A file "a/b.txt" of 12 bytes
            // gives "a/b.txt|12|" followed by its time in milliseconds; both sources of the time
            // must use that unit, or the key would depend on which one answered.
            lines.append(
                QStringLiteral("%1|%2|%3\n")
                    .arg(info.absoluteFilePath().mid(base.size() + 1))
                    .arg(info.size())
                    .arg(stamp ? stamp->modifiedMsecs : info.lastModified().toMSecsSinceEpoch()));
        }
        // The directory iterator promises no order, so without sorting the same files could give
        // different keys.
        std::sort(lines.begin(), lines.end());
        for (const QString& line : qAsConst(lines))
            hash.addData(line.toUtf8());
        // An empty line closes each folder, so a file that moves from one folder to the next
        // changes the key even if its own line stays the same.
        hash.addData("\n", 1);
    }
    // 16 hex digits are the first 8 of the hash's 20 bytes.
    return QString::fromLatin1(hash.result().toHex().left(16));
}

// The key is part of the file name, as in "core_" plus 16 digits plus ".cvp", so an archive of
// changed sources is simply not found under the new name. Older archives are not removed here.
QString cvpCacheFile(const Sdk& sdk, const QString& name, const QStringList& folders)
{
    return Fs::joinParts({ sdk.path, QStringLiteral(".cache"),
                           QStringLiteral("%1_%2.cvp").arg(name, cvpCacheKey(folders)) });
}

// Judges an entry by the first part of its path below `folder`, so everything under a version
// folder shares that folder's result. An entry whose first part cannot be compared as a version is
// refused.
bool isRecentUpgradeEntry(const QString& folder, QStringView path)
{
    const QString relative = QDir::toNativeSeparators(Fs::relativePath(path.toString(), folder));
    const QStringList dirs = relative.split(QDir::separator());
    SOFT_ASSERT(!dirs.isEmpty(), return false);
    const std::optional<int> order
        = Utils::compareVersions(dirs.first(), QStringLiteral("2.8"), true);
    return order && *order >= 0;
}

void addEngineData(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    addEngineArchive(task, sdk, QStringLiteral("core"));
    addEngineArchive(task, sdk, QStringLiteral("scripts"));
    addEditorData(task, config, sdk);
    const QString rootMount = QStringLiteral("data/root_mount.cvmount");
    task.copyFile(Fs::join(sdk.path, rootMount), rootMount, CorvaneData);
}

// `name` is both the folder in the SDK's data and the stem of the archive: "core" gives
// "data/core.cvp", or the folder "data/core" when there is neither a shipped archive nor a packer.
void addEngineArchive(IProjectProcessingTask& task, const Sdk& sdk, const QString& name)
{
    const QString archive = Fs::replaceExtension(name, QStringLiteral("cvp"));
    const QString output = dataFile(archive);
    const QString folder = Fs::join(sdkDataPath(sdk), name);
    const QString shipped = Fs::join(sdkDataPath(sdk), archive);
    if (exists(shipped)) {
        task.copyFile(shipped, output, CorvaneData);
        return;
    }
    const QString packer = packerPath(sdk);
    if (exists(packer)) {
        // The key is taken now but packing happens when the step runs, so the source folder must
        // not change in between, or the cache path would stand for older files.
        const QString cache = cvpCacheFile(sdk, name, { folder });
        if (exists(cache))
            task.copyFile(cache, output, CorvaneData);
        else
            task.compressFile(packer, folder, output, CorvaneData, cache);
        return;
    }
    task.copyDir(folder, dataFile(name), CorvaneData, {}, false);
}

void addEditorData(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    const QString editor = Fs::join(sdkDataPath(sdk), QStringLiteral("editor2"));
    const QString projectFolder = QStringLiteral("data/editor2");
    const QString output = QStringLiteral("data/editor2.cvp");
    const QString shipped = Fs::join(sdkDataPath(sdk), QStringLiteral("editor2.cvp"));
    if (exists(shipped)) {
        task.copyFile(shipped, output, CorvaneData);
        return;
    }
    const QString packer = packerPath(sdk);
    if (!exists(packer)) {
        task.copyDir(editor, projectFolder, EditorData, {}, false);
        addEditorUpgradeScripts(task, config, sdk);
        return;
    }
    QStringList folders { editor };
    // With the old layout the scripts are part of the archive, so they must be part of the key.
    // The whole folder is hashed, including entries the copy filter leaves out; a change in one of
    // those also leads to a new archive.
    if (oldEditorLayout(sdk))
        folders.append(upgradeScriptsPath(sdk));
    const QString cache = cvpCacheFile(sdk, QStringLiteral("editor2"), folders);
    if (exists(cache)) {
        task.copyFile(cache, output, CorvaneData);
    } else if (oldEditorLayout(sdk)) {
        // Assembled in the project, packed from there, then taken out again.
        task.copyDir(editor, projectFolder, EditorData, {}, false);
        addEditorUpgradeScripts(task, config, sdk);
        // Packs from the project, not the SDK, because only there do the editor's data and the
        // filtered scripts lie together. Both copies must therefore come before this step and the
        // removal after it. The archive carries CorvaneData, so removing EditorData does not take
        // it along.
        task.compressFile(packer, Fs::join(config.path, projectFolder), output, CorvaneData, cache);
        task.rmTag(EditorData);
        task.rmUntagged();
    } else {
        task.compressFile(packer, editor, output, CorvaneData, cache);
    }
}

void addEditorUpgradeScripts(IProjectProcessingTask& task, const Config&, const Sdk& sdk)
{
    if (!oldEditorLayout(sdk))
        return;
    const QString scripts = upgradeScriptsPath(sdk);
    // The filter holds its own copy of the path, as it may be called after this function has
    // returned. "upgrade.cvn" is compared by its whole relative path, so only the one directly in
    // the scripts folder is dropped by that test.
    task.copyDir(
        scripts, QStringLiteral("data/editor2/upgrade"), EditorData,
        [scripts](QStringView path) {
            const QString relative
                = QDir::toNativeSeparators(Fs::relativePath(path.toString(), scripts));
            return relative != QLatin1String("upgrade.cvn") && isRecentUpgradeEntry(scripts, path);
        },
        false);
}

void addTemplateData(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    for (const AppTemplate appTemplate : config.appTemplates)
        addAppTemplateData(task, appTemplate, config, sdk);
}

void addAppTemplateData(IProjectProcessingTask& task, AppTemplate appTemplate, const Config& config,
                        const Sdk& sdk)
{
    const QString source = Fs::joinParts(
        { projectUtilsPath(sdk), appTemplateDir(appTemplate), QStringLiteral("data") });
    // The world takes the project's name when no default world is set; with both empty nothing is
    // planned for this template.
    const QString world_name = config.defaultWorld.isEmpty() ? config.name : config.defaultWorld;
    SOFT_ASSERT(!world_name.isEmpty(), return );
    const QString worldFile = Fs::fileNameWithExtension(world_name, QStringLiteral("world"));
    const QString metaFile = Fs::fileNameWithExtension(world_name, QStringLiteral("world.meta"));
    const bool script = config.appApi == AppApi::CvScript;
    const QString scriptFile = Fs::replaceExtension(world_name, QStringLiteral("cvn"));
    const QString scriptMeta = Fs::replaceExtension(world_name, QStringLiteral("cvn.meta"));

    task.copyFile(Fs::join(source, QStringLiteral("project.world")), dataFile(worldFile),
                  ProjectData);
    task.copyFile(Fs::join(source, QStringLiteral("project.world.meta")), dataFile(metaFile),
                  ProjectData);
    if (script) {
        task.copyFile(Fs::join(source, QStringLiteral("project.cvn")), dataFile(scriptFile),
                      ProjectData);
        task.copyFile(Fs::join(source, QStringLiteral("project.cvn.meta")), dataFile(scriptMeta),
                      ProjectData);
    }
    // The files copied above under new names are left out, or they would arrive a second time as
    // "project.*". The script pair is left out even in projects without scripts, which therefore
    // get none. "root_mount.cvmount" is planned by addEngineData.
    task.copyDir(
        source, QStringLiteral("data"), ProjectData,
        leaveOutNames({ QStringLiteral("guids.db"), QStringLiteral("project.cvn"),
                        QStringLiteral("project.cvn.meta"), QStringLiteral("project.world"),
                        QStringLiteral("project.world.meta"),
                        QStringLiteral("root_mount.cvmount") }),
        false);

    // Below 46 the template files hold placeholders for the ids. World, world meta and script meta
    // must receive the same script id, or the world's reference would not lead to the script; the
    // first two take it with the prefix, the script's own meta without.
    if (sdk.internalVersion < 46) {
        const QByteArray worldGuid = randomHexSuffix();
        const QByteArray scriptGuid = script ? randomHexSuffix() : QByteArray();
        const QByteArray name = config.name.toUtf8();
        task.replaceInFile(dataFile(worldFile), QByteArrayLiteral("$(CVN_ASSET_GUID)"),
                           withGuidPrefix(scriptGuid));
        task.replaceInFile(dataFile(metaFile),
                           Replacements { { QByteArrayLiteral("$(PROJECT_NAME)"), name },
                                          { QByteArrayLiteral("$(WORLD_ASSET_GUID)"), worldGuid },
                                          { QByteArrayLiteral("$(CVN_ASSET_GUID)"),
                                            withGuidPrefix(scriptGuid) } });
        if (script)
            task.replaceInFile(
                dataFile(scriptMeta),
                Replacements { { QByteArrayLiteral("$(PROJECT_NAME)"), name },
                               { QByteArrayLiteral("$(CVN_ASSET_GUID)"), scriptGuid } });
        return;
    }
    task.replaceInFile(dataFile(metaFile), QByteArrayLiteral("project.world"), worldFile.toUtf8());
    if (!script) {
        const QString projectFolder = task.projectPath();
        // Added after the copies because it edits the files they bring. The values are captured by
        // copy, since the action runs later.
        task.addAction([projectFolder, worldFile, metaFile] {
            removeScriptLines(projectFolder, worldFile, metaFile);
        });
    }
}

void addDemoData(IProjectProcessingTask& task, const Config& config, const Demo& demo)
{
    const QString source = Fs::join(demo.path, QStringLiteral("data"));
    QStringList leftOut { QStringLiteral("core.cvmount"), QStringLiteral("editor2.cvmount"),
                          QStringLiteral("scripts.cvmount") };
    // Unlike addAppTemplateData, there is no fallback to the project's name here, so a
    // configuration with a template id needs a default world.
    if (!config.templateId.isEmpty()) {
        // The demo's world is taken over under the project's world name.
        const QString worldFile
            = Fs::fileNameWithExtension(config.defaultWorld, QStringLiteral("world"));
        const QString metaFile
            = Fs::fileNameWithExtension(config.defaultWorld, QStringLiteral("world.meta"));
        task.copyFile(Fs::join(source, QStringLiteral("project.world")), dataFile(worldFile),
                      ProjectData);
        task.copyFile(Fs::join(source, QStringLiteral("project.world.meta")), dataFile(metaFile),
                      ProjectData);
        // The meta file names its world, so the entry must follow the renaming. This step takes a
        // full path, while the copies take destinations relative to the project.
        task.setXmlAttribute(
            Fs::joinParts({ task.projectPath(), QStringLiteral("data"), metaFile }),
            QStringLiteral("asset/runtimes/runtime/@name[1]"), worldFile);
        leftOut << QStringLiteral("project.world") << QStringLiteral("project.world.meta");
    }
    task.copyDir(source, QStringLiteral("data"), ProjectData, leaveOutNames(leftOut), false);
}

void addRosDemoContent(IProjectProcessingTask& task, const Config&, const Demo& demo)
{
    if (demo.name.compare(QLatin1String("ros"), Qt::CaseInsensitive) != 0)
        return;
    const QLatin1String tag("data");
    for (const char* folder : { "bin/ros/install_windows", "bin/ros/install_windows_debug",
                                "ROS2/windows", "rviz_config", "licenses" }) {
        const QString relative = QString::fromLatin1(folder);
        task.copyDir(Fs::join(demo.path, relative), relative, tag, {}, false);
    }
    for (const char* file : { "matlab_ros_sample.m", "run_rviz2_windows.bat",
                              "bin/libcrypto-1_1-x64.dll", "bin/libssl-1_1-x64.dll" }) {
        const QString relative = QString::fromLatin1(file);
        task.copyFile(Fs::join(demo.path, relative), relative, tag);
    }
}

void addSamplesPackFile(IProjectProcessingTask& task, const Demo& demo)
{
    const QString marker = Fs::fileNameWithExtension(demo.name, QStringLiteral("sample"));
    task.copyFile(Fs::join(demo.path, marker), marker, QStringLiteral("samples_packs"));
}

void addIgData(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    if (config.appTemplates.contains(AppTemplate::Ig) && sdk.internalVersion >= 51) {
        task.copyDir(Fs::joinParts({ projectUtilsPath(sdk), QStringLiteral("template/ig"),
                                     QStringLiteral("ig_data") }),
                     QStringLiteral("ig_data"), ProjectData, {}, false);
    }
    // A project made from a demo keeps the world name in its own configuration file. Other
    // projects get the action whether or not they use the Ig template.
    if (!config.demoId.isEmpty())
        return;
    const QString file = Fs::join(config.path, QStringLiteral("data/ig_config.xml"));
    const QString name = config.name;
    // A missing or broken file, or one without the attribute, stays as it is.
    task.addAction([file, name] {
        setXmlAttributeInFile(file, QStringLiteral("ig_config/databases/database/@world_name[1]"),
                              name);
    });
}

void addIgMountFile(IProjectProcessingTask& task, const Project& project, const Config& config,
                    const Sdk& sdk)
{
    const QString source = Fs::joinParts({ projectUtilsPath(sdk), QStringLiteral("template/ig"),
                                           QStringLiteral("data/ig.cvmount") });
    for (const AppTemplate appTemplate : config.appTemplates) {
        if (appTemplate != AppTemplate::Ig)
            continue;
        // Only the step across the boundary needs the file: going from 50 to 52 copies it, from 51
        // to 52 does not.
        if (project.leadingSdk(config.os).internalVersion <= 50 && sdk.internalVersion >= 51)
            task.copyFile(source, QStringLiteral("data/ig.cvmount"), ProjectData);
    }
}

void addMigrationScripts(IProjectProcessingTask& task, const Sdk& sdk, Utils::OsType os)
{
    if (sdk.internalVersion < 56)
        return;
    task.copyDir(Fs::join(sdkUtilsPath(sdk), QStringLiteral("upgrade")),
                 QStringLiteral("utils/upgrade"), QStringLiteral("migration_scripts"),
                 leaveOutNames({ Utils::exeName(u"cvn_2.5.0.1_x64", os) }), false);
}

void addCustomTasks(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                    const std::optional<Demo>& demo)
{
    for (const SdkMeta::CustomTask& node : SdkMeta::customTasks(sdk.internalVersion))
        applyCustomTask(task, node, sdk, config, demo);
}

// Works through the tree depth first, a node before its children, so a folder or copy is planned
// ahead of what the children put into it. A node whose conditions fail takes its whole subtree
// with it, which is how a Group, having no step of its own, restricts its children.
void applyCustomTask(IProjectProcessingTask& task, const SdkMeta::CustomTask& node, const Sdk& sdk,
                     const Config& config, const std::optional<Demo>& demo)
{
    using Type = SdkMeta::CustomTask::Type;
    if (!customTaskApplies(node, sdk, config))
        return;
    switch (node.type) {
    case Type::CreateDir:
        task.createDir(node.destinationPath, node.tag);
        break;
    case Type::CopyFile:
    case Type::CopyDir: {
        const bool fromDemo = node.source == SdkMeta::CustomTask::Source::Demo;
        // Without a demo only this node's own copy goes; its children are still looked at.
        if (fromDemo && !demo)
            break;
        const QString source = Fs::join(fromDemo ? demo->path : sdk.path, node.sourcePath);
        // `replace` matters for single files only; a folder copy does not look at it.
        if (node.type == Type::CopyDir)
            task.copyDir(source, node.destinationPath, node.tag, {}, node.tagOnlyChildren);
        else if (node.replace)
            task.copyFile(source, node.destinationPath, node.tag);
        else
            task.copyFileNoReplace(source, node.destinationPath, node.tag);
        break;
    }
    case Type::Group:
        break;
    }
    for (const SdkMeta::CustomTask& child : node.children)
        applyCustomTask(task, child, sdk, config, demo);
}

} // namespace Private
} // namespace Pr
