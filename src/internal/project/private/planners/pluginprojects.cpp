/*
 * Plans the source folders and build files of a project's editor and engine plugins, together with
 * the SDK's sample plugins. addPluginProjects compares the config with what the project had before
 * and sorts each kind into new, missing its build file, or nothing to do. New plugins get sources
 * and a build file; for a missing build file the same functions run with `regenerate` set and
 * leave the sources alone. Both kinds share one implementation, steered by Kind, and the project's
 * API selects the Visual Studio or CMake layout. Within a folder, the copies have to come before
 * the replacements that fill them.
 */
#include "project/private/planners/pluginprojects.h"

#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "project/core/filelist.h"
#include "project/core/types.h"
#include "project/private/generators/placeholders.h"
#include "project/private/planners/ideprojects.h"
#include "project/private/planners/sources.h"
#include "project/private/sdklayout.h"
#include "project/private/steps/iprojectprocessingtask.h"
#include "project/rules.h"
#include "project/sdkmeta.h"

#include <QFileInfo>

namespace Pr::Private {

namespace {

const QString tag = QStringLiteral("project_sources");
const QString defaultPlugin = QStringLiteral("DefaultPlugin");
const QString cmakeLists = QStringLiteral("CMakeLists.txt");

// Selects the template root, the target folder, the config fields and the sample list. It is
// private to this file, which is why the public functions come in editor and engine pairs.
enum class Kind { Editor, Engine };

// sourceLayoutApi reduces the APIs to a source layout. Whatever doesn't map to Visual Studio is
// treated as CMake in this file, script projects included.
bool isVisualStudioLayout(const Config& config)
{
    return sourceLayoutApi(config.appApi) == AppApi::Cpp_Vs2015;
}

// The template folder of the project's layout.
QString layoutFolder(const Config& config)
{
    return isVisualStudioLayout(config) ? QStringLiteral("VSCpp") : QStringLiteral("CMake");
}

QString templateRoot(const Sdk& sdk, Kind kind)
{
    return Fs::joinParts(
        { sdkUtilsPath(sdk),
          kind == Kind::Editor ? QStringLiteral("editor_plugin") : QStringLiteral("plugin"),
          QStringLiteral("template") });
}

// The folder depends on name, vendor and SDK version. The check for a missing build file and the
// steps that create one both use this function, so they look at the same place.
QString pluginFolder(Kind kind, const QString& name, const QString& vendor, quint16 version)
{
    const QString folder = pluginFolderName(name, vendor, version);
    return kind == Kind::Editor ? editorPluginSourcePath(folder, version)
                                : enginePluginSourcePath(folder, version);
}

QString pluginName(const Config& config, Kind kind)
{
    return kind == Kind::Editor ? config.editorPluginName : config.enginePluginName;
}

QString pluginVendor(const Config& config, Kind kind)
{
    return kind == Kind::Editor ? config.editorPluginVendor : config.enginePluginVendor;
}

QByteArray doublePrecision(const Config& config)
{
    return config.precision == Precision::Double ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

// Looks at the file list alone, without the fallback to the disk that hasProjectFile has. Without
// a list nothing counts as listed.
bool listed(const IProjectProcessingTask& task, const QString& path)
{
    const FileList* files = task.fileList();
    return files && files->contains(path);
}

// The build file is written in both modes; sources and metadata are added only for a new plugin.
void addPluginProject(IProjectProcessingTask& task, const Config& config, const Sdk& sdk, Kind kind,
                      bool regenerate)
{
    const QString name = pluginName(config, kind);
    const QString vendor = pluginVendor(config, kind);
    const QByteArray nameBytes = name.toUtf8();
    const QString folder = pluginFolder(kind, name, vendor, sdk.internalVersion);
    const QString templateFolder = Fs::join(templateRoot(sdk, kind), defaultPlugin);
    const QString layoutTemplate = Fs::join(templateFolder, layoutFolder(config));

    // For a plugin "Foo" the Visual Studio layout copies DefaultPlugin.vcxproj to Foo.vcxproj. The
    // CMake layout keeps CMakeLists.txt on both sides, since that name is fixed by CMake.
    const QString project = Fs::join(folder, pluginIdeProjectName(config, name));
    const QString source
        = Fs::join(layoutTemplate,
                   isVisualStudioLayout(config) ? Fs::replaceExtension(defaultPlugin, u"vcxproj")
                                                : cmakeLists);
    task.createDir(folder, tag);
    task.copyFile(source, project, tag);
    // The template's own name goes first: a name or vendor holding it is not rewritten later.
    Replacements pairs { { defaultPlugin.toUtf8(), nameBytes },
                         { QByteArrayLiteral("$(PLUGIN_NAME)"), nameBytes },
                         { QByteArrayLiteral("$(VENDOR_NAME)"), vendor.toUtf8() },
                         { QByteArrayLiteral("$(DOUBLE_PRECISION)"), doublePrecision(config) } };
    pairs += commonReplacements(config, sdk);
    task.replaceInFile(project, pairs);
    // Stops before the copies below, which would otherwise overwrite the plugin code the user has
    // written since.
    if (regenerate)
        return;

    const QString sources = Fs::join(templateFolder, QStringLiteral("source"));
    const QString cpp = Fs::join(folder, Fs::replaceExtension(name, u"cpp"));
    const QString header = Fs::join(folder, Fs::replaceExtension(name, u"h"));
    task.copyFile(Fs::join(sources, QStringLiteral("Plugin.cpp")), cpp, tag);
    task.copyFile(Fs::join(sources, QStringLiteral("Plugin.h")), header, tag);
    const QByteArray classPlaceholder = QByteArrayLiteral("@PLUGIN_CLASS_AND_FILE_NAME@");
    // An engine plugin has no metadata file here, so the class name is the one placeholder to fill
    // in its sources.
    if (kind == Kind::Engine) {
        for (const QString& file : { cpp, header })
            task.replaceInFile(file, classPlaceholder, nameBytes);
        return;
    }
    const QString metadata = Fs::join(folder, Fs::replaceExtension(name, u"json"));
    // The metadata template lies in the layout folder, beside the build file, and not with the
    // shared sources.
    task.copyFile(
        Fs::join(layoutTemplate, Fs::fileNameWithExtension(defaultPlugin, QStringLiteral("json"))),
        metadata, tag);
    // The sources refer to the metadata by file name without a folder, which fits because both are
    // placed in the plugin's folder.
    const Replacements sourcePairs { { classPlaceholder, nameBytes },
                                     { QByteArrayLiteral("@PLUGIN_METADATA_JSON_FILENAME@"),
                                       Fs::fileName(metadata).toUtf8() } };
    for (const QString& file : { cpp, header })
        task.replaceInFile(file, sourcePairs);
    // Keeps the same order as the build file's pairs, with the template's own name first.
    task.replaceInFile(metadata,
                       { { defaultPlugin.toUtf8(), nameBytes },
                         { QByteArrayLiteral("$(PLUGIN_NAME)"), nameBytes },
                         { QByteArrayLiteral("$(VENDOR_NAME)"), vendor.toUtf8() } });
}

void addSampleProjects(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                       Kind kind, bool regenerate)
{
    // The list depends on the SDK version, so a project moved to another SDK may be offered other
    // samples.
    const QVector<SdkMeta::PluginSample> samples = kind == Kind::Editor
        ? SdkMeta::editorPluginSamples(sdk.internalVersion)
        : SdkMeta::enginePluginSamples(sdk.internalVersion);
    for (const SdkMeta::PluginSample& sample : samples) {
        const QString folder = pluginFolder(kind, sample.name, sample.vendor, sdk.internalVersion);
        // A sample the user removed stays removed.
        if (regenerate && !listed(task, folder))
            continue;
        const QString sampleTemplate = Fs::join(templateRoot(sdk, kind), sample.name);
        const QString layoutTemplate = Fs::join(sampleTemplate, layoutFolder(config));
        // Samples are not renamed: the layout folder must already hold a build file under the
        // sample's own name, because the replacement below opens it there.
        const QString project = Fs::join(folder, pluginIdeProjectName(config, sample.name));
        task.createDir(folder, tag);
        if (regenerate) {
            // Only the build files directly in the layout folder; its subfolders stay out.
            task.copyDir(
                layoutTemplate, folder, tag,
                [](QStringView path) {
                    // The name test alone would let through a folder called, say, "old.filters",
                    // hence the look at the disk. QFileInfo needs the path as the copy hands it
                    // over.
                    return isPluginIdeFile(path) && !QFileInfo(path.toString()).isDir();
                },
                false);
        } else {
            // A new sample gets its sources and then the complete layout folder, both placed
            // directly in the plugin folder.
            task.copyDir(Fs::join(sampleTemplate, QStringLiteral("source")), folder, tag, {},
                         false);
            task.copyDir(layoutTemplate, folder, tag, {}, false);
        }
        Replacements pairs { { QByteArrayLiteral("$(PLUGIN_NAME)"), sample.name.toUtf8() },
                             { QByteArrayLiteral("$(VENDOR_NAME)"), sample.vendor.toUtf8() },
                             { QByteArrayLiteral("$(DOUBLE_PRECISION)"),
                               doublePrecision(config) } };
        // An engine sample's debug start loads that sample as its extern plugin.
        pairs += kind == Kind::Editor
            ? commonReplacements(config, sdk)
            : commonReplacements(config, sdk, { sample.vendor + sample.name });
        // Only the build file is filled in; the sample's sources are used as they come from the
        // SDK.
        task.replaceInFile(project, pairs);
    }
}

} // namespace

// The two `had` flags describe the project before the change, the config describes it after. A
// plugin switched off in the config adds no steps here, even if the project had it.
void addPluginProjects(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                       bool hadEditorPlugin, bool hadEnginePlugin)
{
    const quint16 version = sdk.internalVersion;
    // New and missing exclude each other for one kind, since they need opposite values of the
    // `had` flag. That is why the missing flag can be passed on as `regenerate` below: it is false
    // for a new plugin.
    const bool newEditor = config.editorPlugin && !hadEditorPlugin;
    const bool newEngine = config.enginePlugin && !hadEnginePlugin;
    const bool missingEditor = config.editorPlugin && hadEditorPlugin
        && pluginIdeProjectMissing(task, config, config.editorPluginName, config.editorPluginVendor,
                                   pluginFolder(Kind::Editor, config.editorPluginName,
                                                config.editorPluginVendor, version));
    const bool missingEngine = config.enginePlugin && hadEnginePlugin
        && pluginIdeProjectMissing(task, config, config.enginePluginName, config.enginePluginVendor,
                                   pluginFolder(Kind::Engine, config.enginePluginName,
                                                config.enginePluginVendor, version));
    if (!newEditor && !newEngine && !missingEditor && !missingEngine)
        return;
    // Placed ahead of the plugin steps, so the "source" folder is planned before anything that may
    // go into it.
    if (config.appApi == AppApi::CvScript) {
        task.createDir(QStringLiteral("source"), tag);
        addXmlDocs(task, config, sdk);
    }
    // Needed with the project's first plugin or when a build file is being restored. If the
    // project had an intact editor plugin and an engine plugin is added, this call is skipped.
    if ((!hadEditorPlugin && !hadEnginePlugin) || missingEditor || missingEngine)
        addScriptPluginCMake(task, config, sdk);
    if (newEditor || missingEditor) {
        addEditorPluginProject(task, config, sdk, missingEditor);
        addEditorPluginSampleProjects(task, config, sdk, missingEditor);
    }
    if (newEngine || missingEngine) {
        addEnginePluginProject(task, config, sdk, missingEngine);
        addEnginePluginSampleProjects(task, config, sdk, missingEngine);
    }
}

// With CMake the result is the same for every plugin, so it identifies a plugin only together with
// its folder.
QString pluginIdeProjectName(const Config& config, const QString& name)
{
    return isVisualStudioLayout(config) ? Fs::replaceExtension(name, u"vcxproj") : cmakeLists;
}

bool pluginIdeProjectMissing(IProjectProcessingTask& task, const Config& config,
                             const QString& name, const QString& vendor, const QString& folder)
{
    // Without a name or vendor no plugin folder can be worked out, so nothing is reported as
    // missing.
    if (name.isEmpty() || vendor.isEmpty())
        return false;
    // A plugin whose folder is gone is not brought back.
    const bool present = listed(task, folder)
        || (task.fs() && task.fs()->isDir(Fs::join(task.projectPath(), folder)));
    if (!present)
        return false;
    // Reached only when the folder is present. The build file itself may be listed or lie on disk;
    // either is enough to leave the plugin untouched.
    return !hasProjectFile(task, Fs::join(folder, pluginIdeProjectName(config, name)));
}

void addScriptPluginCMake(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    // The two CMake APIs are done already, because addIdeProject copies their template folder into
    // "source".
    if (config.appApi == AppApi::Cpp_CMake || config.appApi == AppApi::Cpp_CMake_QtBased)
        return;
    if (!config.editorPlugin && !config.enginePlugin)
        return;
    // A project with the Visual Studio layout builds its plugins from .vcxproj files and leaves
    // here.
    if (sourceLayoutApi(config.appApi) != AppApi::Cpp_CMake)
        return;
    task.copyDir(
        ideTemplatePath(sdk, AppApi::Cpp_CMake), QStringLiteral("source"), tag,
        [](QStringView path) { return Fs::fileName(path) != cmakeLists; }, false);
}

void addEditorPluginProject(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                            bool regenerate)
{
    addPluginProject(task, config, sdk, Kind::Editor, regenerate);
}

void addEnginePluginProject(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                            bool regenerate)
{
    addPluginProject(task, config, sdk, Kind::Engine, regenerate);
}

void addEditorPluginSampleProjects(IProjectProcessingTask& task, const Config& config,
                                   const Sdk& sdk, bool regenerate)
{
    addSampleProjects(task, config, sdk, Kind::Editor, regenerate);
}

void addEnginePluginSampleProjects(IProjectProcessingTask& task, const Config& config,
                                   const Sdk& sdk, bool regenerate)
{
    addSampleProjects(task, config, sdk, Kind::Engine, regenerate);
}

// Also used as a copy filter, so it accepts full paths and judges them by file name or last
// extension: Foo.vcxproj.filters matches through "filters".
bool isPluginIdeFile(QStringView path)
{
    return Fs::fileName(path) == QLatin1String("CMakeLists.txt")
        || Fs::hasExtension(path, u"vcxproj") || Fs::hasExtension(path, u"filters");
}

} // namespace Pr::Private
