/*
 * Plans which SDK, template and demo binaries go into a project's "bin", along with import
 * libraries, headers and debugger views. The planners go by the SDK's internal version and the
 * project's API, precision and OS, work out source and destination names, and hand tagged copies
 * to the task. addSdkBinaries runs the planners for the engine's own files in one go; templates,
 * demos, feature tools, the script tool and metadata dependencies have entry points of their own.
 * Folders are created before single files go into them, because a copy does not make its
 * destination's folder.
 */
#include "project/private/planners/binaries.h"

#include "base/softassert.h"
#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "project/core/logging.h"
#include "project/core/types.h"
#include "project/private/knownnames.h"
#include "project/private/sdklayout.h"
#include "project/private/steps/iprojectprocessingtask.h"
#include "project/rules.h"
#include "project/sdkmeta.h"
#include "utils/utils.h"

namespace Pr::Private {

namespace {

// The layout of the SDK's binaries changes at these internal versions.
constexpr quint16 ApplicationLauncherVersion = 45;
// The names tell how a limit is compared. "Above" is exclusive, so 44 takes effect from internal
// version 45, while a "Version" limit is the first version with the new layout. GdalVnVersion is
// the exception and stands for exactly 48.
constexpr quint16 EditorCoreAbove = 44;
constexpr quint16 GdalVnVersion = 48;
constexpr quint16 Gdal3Above = 48;
constexpr quint16 DotNetSharpVersion = 49;
// Also governs names and precision: from 54 on, editor plugins drop the "EditorPlugin" part and
// demo programs are looked up in the project's own precision.
constexpr quint16 DoublePrecisionBinariesAbove = 53;
constexpr quint16 VarjoAbove = 54;
constexpr quint16 ScriptToolAbove = 55;
constexpr quint16 Qt6Version = 58;

// These are tags, not folders. Files under Binaries, TemplateBinaries and UserBinaries can all lie
// in "bin", and the tag alone tells the groups apart.
const QString Binaries = QStringLiteral("binaries");
const QString TemplateBinaries = QStringLiteral("template_binaries");
const QString UserBinaries = QStringLiteral("user_binaries");
const QString CorvaneUtils = QStringLiteral("corvane_utils");
const QString CorvaneIncludes = QStringLiteral("corvane_includes");

// The name may hold a subfolder: "gdalplugins/gdal_ECW_JP2ECW.dll" becomes
// "bin/gdalplugins/gdal_ECW_JP2ECW.dll", so that subfolder has to be created beforehand.
QString bin(const QString& name)
{
    return Fs::join(QStringLiteral("bin"), name);
}

void copyFolderTagged(IProjectProcessingTask& task, const QString& source,
                      const QString& destination, const QString& tag)
{
    task.copyDir(source, destination, tag, {}, false);
}

// Tests the API itself and also the API whose source layout it borrows, so a project that is
// merely laid out like a Visual Studio one counts too.
bool hasVisualStudioLayout(AppApi api)
{
    const auto visualStudio = [](AppApi a) {
        return a == AppApi::Cpp_Vs2015 || a == AppApi::Cpp_Vs2013 || a == AppApi::Cpp_Sdl_Vs;
    };
    return visualStudio(api) || visualStudio(sourceLayoutApi(api));
}

// An edition that is not named here gets no GDAL files, because addGdalRuntime returns at once for
// it.
bool hasGdal(Edition edition)
{
    return edition == Edition::Velmor || edition == Edition::Ostra || edition == Edition::Tamsel;
}

// The files of one form of a .NET assembly or tool; they keep their .NET names on every OS.
void addDotNetFiles(IProjectProcessingTask& task, const QString& baseName, Precision precision,
                    const QString& folder, bool debug, bool runtimeConfig)
{
    const QString name = binaryName(baseName, precision, debug);
    QStringList extensions
        = { QStringLiteral("dll"), QStringLiteral("pdb"), QStringLiteral("deps.json") };
    // The .NET host reads runtimeconfig.json to pick the runtime when it starts a program. A
    // library is loaded into a running process and does without, so callers ask for it just for
    // the generator.
    if (runtimeConfig)
        extensions.append(QStringLiteral("runtimeconfig.json"));
    for (const QString& extension : extensions) {
        const QString file = Fs::replaceExtension(name, extension);
        task.copyFile(Fs::join(folder, file), bin(file), Binaries);
    }
}

} // namespace

// Runs the planners without conditions; each one checks for itself whether it applies to this SDK
// and project.
void addSdkBinaries(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    // "bin" has to exist before the planners below copy single files into it. "lib" is made under
    // the same condition that addEngineBinaries uses for the import libraries, and the two must
    // stay in step.
    task.createDir(QStringLiteral("bin"), QStringLiteral("corvane"));
    if (config.needsDevelopmentFiles(sdk))
        task.createDir(QStringLiteral("lib"), QStringLiteral("corvane"));
    // The type of planner is deduced from the braced list, so all functions in it need the same
    // signature. That is why some of them take a Config they do not use.
    for (auto planner :
         { addEngineBinaries, addApplicationLauncher, addQtRuntime, addEditorBinaries,
           addGdalRuntime, addEngineHeaders, addDotNetFrameworkBinaries, addDotNetBinaries,
           addSdlRuntime, addMsvcRuntime, addOpenAlRuntime, addShaderCompilers, addVarjoRuntime })
        planner(task, config, sdk);
}

void addEngineBinaries(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    using namespace KnownNames;
    const QString engine = QLatin1String(EngineLibrary);
    // The two forms come from different folders: the release library from engineBinPath, which
    // also depends on the configuration, and the debug library from the SDK's plain "bin".
    const QString release = Utils::dllName(binaryName(engine, config.precision, false), config.os);
    const QString debug = Utils::dllName(binaryName(engine, config.precision, true), config.os);
    task.copyBinaryFile(Fs::join(engineBinPath(sdk, config), release), bin(release), Binaries);
    task.copyBinaryFile(Fs::join(sdkBinPath(sdk), debug), bin(debug), Binaries);

    // Import libraries are needed to link against the engine and the editor, so they are left out
    // of projects that do not need development files.
    if (config.needsDevelopmentFiles(sdk)) {
        const QStringList names = binaryNames(engine, config.precision)
            + binaryNames(QLatin1String(EditorLibrary), config.precision);
        for (const QString& name : names) {
            const QString lib = Utils::importLibName(name, config.os);
            task.copyBinaryFile(Fs::join(sdkLibPath(sdk), lib),
                                Fs::join(QStringLiteral("lib"), lib), Binaries);
        }
    }

    if (hasVisualStudioLayout(config.appApi))
        addNatvis(task, sdk);

    // An SDL project compiles and links against SDL itself, so it gets the headers and the import
    // library. The runtime library is added separately by addSdlRuntime.
    if (config.appApi == AppApi::Cpp_Sdl_Vs) {
        task.createDir(QStringLiteral("extern/include"), CorvaneIncludes);
        copyFolderTagged(task, Fs::join(sdkExternPath(sdk), QStringLiteral("include/SDL2")),
                         QStringLiteral("extern/include/SDL2"), CorvaneIncludes);
        task.createDir(QStringLiteral("extern/lib/windows/x64"), Binaries);
        task.copyFile(Fs::join(sdkExternPath(sdk), QStringLiteral("lib/windows/x64/SDL2.lib")),
                      QStringLiteral("extern/lib/windows/x64/SDL2.lib"), Binaries);
    }
}

// Present from internal version 45 on. The names are fixed and do not pass through binaryName, so
// both forms are the same whatever the project's precision.
void addApplicationLauncher(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    if (sdk.internalVersion < ApplicationLauncherVersion)
        return;
    for (const QString& base : { QStringLiteral("ApplicationLauncher_x64"),
                                 QStringLiteral("ApplicationLauncher_x64d") }) {
        const QString program = Utils::exeName(base, config.os);
        task.copyFile(Fs::join(sdkBinPath(sdk), program), bin(program), Binaries);
    }
}

// Copies what the SDK has and passes over the rest without a message, so one list can serve SDKs
// that lack some of the folders or files.
void addQtRuntime(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    const QString sdkBin = sdkBinPath(sdk);
    QStringList folders
        = { QStringLiteral("imageformats"), QStringLiteral("styles"), QStringLiteral("platforms") };
    // The Qt libraries, then files named as they are on every OS.
    QStringList libraries;
    QStringList files;
    const char* major = "Qt5";
    // Version 57 still takes the Qt5 names, 58 the first Qt6 ones. The two extra libraries of the
    // older branch are OpenSSL, which Qt 5 loads at run time; Qt 6 keeps its TLS backends as
    // plugins in the "tls" folder.
    if (sdk.internalVersion < Qt6Version) {
        files << QStringLiteral("qt.conf") << QStringLiteral("ssleay32.dll")
              << QStringLiteral("libeay32.dll");
    } else {
        major = "Qt6";
        folders << QStringLiteral("tls");
        files << QStringLiteral("qt.conf");
    }
    // Gives names such as Qt5Core or Qt6Core, which dllName then turns into the file name for the
    // OS.
    for (const char* module : { "Core", "Gui", "Widgets", "Network", "Concurrent" })
        libraries << QLatin1String(major) + QLatin1String(module);
    for (const QString& folder : folders) {
        const QString source = Fs::join(sdkBin, folder);
        if (pathExists(source))
            copyFolderTagged(task, source, bin(folder), Binaries);
    }
    // Only the Qt libraries go through dllName. The names in files are complete already and would
    // be spoiled by it.
    QStringList all;
    for (const QString& library : libraries)
        all.append(Utils::dllName(library, config.os));
    all += files;
    for (const QString& file : all) {
        const QString source = Fs::join(sdkBin, file);
        if (fileExists(source))
            task.copyFile(source, bin(file), Binaries);
    }
}

// The editor program is copied for all versions, but its separate library just from 45 on.
// addLibraryPair also looks for that library in the SDK's "lib".
void addEditorBinaries(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    using namespace KnownNames;
    for (const QString& name : binaryNames(QLatin1String(EditorProgram), config.precision)) {
        const QString program = Utils::exeName(name, config.os);
        task.copyBinaryFile(Fs::join(sdkBinPath(sdk), program), bin(program), Binaries);
    }
    if (sdk.internalVersion > EditorCoreAbove)
        addLibraryPair(task, QLatin1String(EditorLibrary), config, sdk, sdkBinPath(sdk), Binaries);
}

void addGdalRuntime(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    if (!hasGdal(sdk.edition))
        return;
    const QString sdkBin = sdkBinPath(sdk);
    copyFolderTagged(task, Fs::join(sdkBin, QStringLiteral("gdaldata")),
                     QStringLiteral("bin/gdaldata"), Binaries);
    // One of the libraries below goes into this subfolder, and its copy would not create it.
    task.createDir(QStringLiteral("bin/gdalplugins"), Binaries);

    QStringList libraries
        = { Utils::dllName(u"NCSEcw", config.os), Utils::dllName(u"gdal", config.os),
            QStringLiteral("gdal201.dll"), QStringLiteral("gdalplugins/gdal_ECW_JP2ECW.dll") };
    // Exactly one addition applies: 47 gets just the base list, 48 the "vn" library and its data
    // folder, 49 and later gdal3 with its data and plugin folders.
    if (sdk.internalVersion > Gdal3Above) {
        libraries.append(Utils::dllName(u"gdal3", config.os));
        for (const char* folder : { "gdal3data", "gdal3plugins" }) {
            copyFolderTagged(task, Fs::join(sdkBin, QLatin1String(folder)),
                             bin(QLatin1String(folder)), Binaries);
        }
    } else if (sdk.internalVersion == GdalVnVersion) {
        libraries.append(QStringLiteral("gdal_vn.dll"));
        copyFolderTagged(task, Fs::join(sdkBin, QStringLiteral("gdaldata_vn")),
                         QStringLiteral("bin/gdaldata_vn"), Binaries);
    }
    // A name that none of the searched folders holds is skipped, so the fixed .dll names do no
    // harm where the SDK has no such file.
    for (const QString& library : libraries)
        addRuntimeLibrary(task, library, sdk, Binaries);
}

// Takes the whole include tree, under the same condition as the import libraries, as headers are
// of little use without them.
void addEngineHeaders(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    if (config.needsDevelopmentFiles(sdk))
        copyFolderTagged(task, sdkIncludePath(sdk), QStringLiteral("include"), CorvaneIncludes);
}

void addDotNetFrameworkBinaries(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    if (config.appApi != AppApi::Cs_Vs)
        return;
    addLibraryPair(task, QStringLiteral("CorvaneWrapper"), config, sdk, sdkBinPath(sdk), Binaries);
    // Debug comes from the SDK's "bin" and release from engineBinPath, the same split as for the
    // engine library in addEngineBinaries.
    addLibraryIfPresent(task, config, sdk, QStringLiteral("CorvaneSharp"), sdkBinPath(sdk), true);
    addLibraryIfPresent(task, config, sdk, QStringLiteral("CorvaneSharp"),
                        engineBinPath(sdk, config), false);
}

void addDotNetBinaries(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    if (config.appApi != AppApi::Cs_Dnc)
        return;
    addLibraryPair(task, QStringLiteral("CorvaneWrapper"), config, sdk, sdkBinPath(sdk), Binaries);
    // The .NET names change at 49: version 48 uses CorvaneSharpCore and cspropgen_core, version 49
    // CorvaneSharp and cspropgen. Assembly and generator have to switch together.
    const bool current = sdk.internalVersion >= DotNetSharpVersion;
    const QString assembly
        = current ? QStringLiteral("CorvaneSharp") : QStringLiteral("CorvaneSharpCore");
    const QString generator
        = current ? QStringLiteral("cspropgen") : QStringLiteral("cspropgen_core");
    const Precision p = config.precision;
    // Only the release assembly depends on engineBinPath. Its debug form and both forms of the
    // generator come from the SDK's "bin".
    addDotNetFiles(task, assembly, p, engineBinPath(sdk, config), false, false);
    addDotNetFiles(task, assembly, p, sdkBinPath(sdk), true, false);
    addDotNetFiles(task, generator, p, sdkBinPath(sdk), true, true);
    addDotNetFiles(task, generator, p, sdkBinPath(sdk), false, true);
}

// The text file goes through addRuntimeLibrary as well, since that function searches by file name
// and does not care about the file's kind.
void addSdlRuntime(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    if (config.appApi != AppApi::Cpp_Sdl_Vs)
        return;
    addRuntimeLibrary(task, QStringLiteral("SDL2.dll"), sdk, Binaries);
    addRuntimeLibrary(task, QStringLiteral("README-SDL.txt"), sdk, Binaries);
}

// Covers the runtimes of both the 120 and the 140 toolset. Those that the SDK does not hold are
// skipped, so there is no version check.
void addMsvcRuntime(IProjectProcessingTask& task, const Config&, const Sdk& sdk)
{
    for (const char* name : { "msvcp120.dll", "msvcr120.dll", "msvcp140.dll", "vcruntime140.dll" })
        addRuntimeLibrary(task, QLatin1String(name), sdk, Binaries);
}

void addOpenAlRuntime(IProjectProcessingTask& task, const Config&, const Sdk& sdk)
{
    addRuntimeLibrary(task, QStringLiteral("openal32.dll"), sdk, Binaries);
}

// Lists the Direct3D compilers for both the older and the newer shader models; what is absent from
// the SDK is skipped.
void addShaderCompilers(IProjectProcessingTask& task, const Config&, const Sdk& sdk)
{
    for (const char* name :
         { "d3dcompiler_47.dll", "d3dcompiler_43.dll", "dxcompiler.dll", "dxil.dll" })
        addRuntimeLibrary(task, QLatin1String(name), sdk, Binaries);
}

// Looked for from internal version 55 on. The name goes through dllName, unlike the fixed Windows
// names in the planners above.
void addVarjoRuntime(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    if (sdk.internalVersion > VarjoAbove)
        addRuntimeLibrary(task, Utils::dllName(u"VarjoLib", config.os), sdk, Binaries);
}

// Natvis files tell the Visual Studio debugger how to display the engine's types. They have a tag
// of their own, and "utils" is made first because the copy goes one level below it.
void addNatvis(IProjectProcessingTask& task, const Sdk& sdk)
{
    task.createDir(QStringLiteral("utils"), CorvaneUtils);
    copyFolderTagged(task, Fs::join(sdkUtilsPath(sdk), QStringLiteral("natvis")),
                     QStringLiteral("utils/natvis"), CorvaneUtils);
}

// The Ig template has more than an editor plugin, so it takes its own route; demo matters to that
// route alone. A template without a plugin name is skipped and the others are still planned.
void addTemplateBinaries(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                         const std::optional<Demo>& demo)
{
    for (AppTemplate appTemplate : config.appTemplates) {
        if (appTemplate == AppTemplate::Ig) {
            addIgTemplateBinaries(task, config, sdk, demo);
            continue;
        }
        const QString name = templateEditorPluginName(appTemplate);
        SOFT_ASSERT(!name.isEmpty(), continue);
        addEditorPlugin(task, name, appTemplate, config.precision, sdk, TemplateBinaries,
                        config.os);
    }
}

QString templateEditorPluginName(AppTemplate appTemplate)
{
    // The plugin is named after the template's untranslated display text.
    const QString display = appTemplateSourceName(appTemplate);
    // Without this check an empty display text would give the name "EditorPlugin", and the caller
    // could no longer tell that there is no plugin.
    if (display.isEmpty())
        return {};
    return display + QStringLiteral("EditorPlugin");
}

// Works out paths without touching the disk. Source and destination end in the same form folder
// and library name and differ in the root before them; folder is the destination root without the
// form folder. The name is taken by value because it is shortened here: above 53 "IGEditorPlugin"
// becomes "IG", up to 53 it stays whole.
EditorPluginLibrary editorPluginLibrary(QString name, AppTemplate appTemplate, Precision precision,
                                        const Sdk& sdk, bool debug, Utils::OsType os)
{
    const quint16 v = sdk.internalVersion;
    if (v > DoublePrecisionBinariesAbove)
        name.remove(QStringLiteral("EditorPlugin"));
    const QString base = vendorPluginName(v, name) + pluginLibrarySuffix(v, true);
    const QString sub = editorFolderName(sdk, debug);
    const QString library = Utils::dllName(binaryName(base, precision, debug), os);
    EditorPluginLibrary result;
    result.source = Fs::joinParts({ templatePluginBinPath(sdk, appTemplate, name), sub, library });
    result.folder = pluginBinDir(v, name);
    result.destination = Fs::joinParts({ result.folder, sub, library });
    return result;
}

// Debug and release are handled independently, so a missing form costs a warning and the other is
// still copied.
void addEditorPlugin(IProjectProcessingTask& task, QString name, AppTemplate appTemplate,
                     Precision precision, const Sdk& sdk, const QString& tag, Utils::OsType os)
{
    // Shortened here as well, so that the warning below shows the name that was really looked for.
    // The same step in editorPluginLibrary then finds nothing left to remove.
    if (sdk.internalVersion > DoublePrecisionBinariesAbove)
        name.remove(QStringLiteral("EditorPlugin"));
    for (const bool debug : { true, false }) {
        const EditorPluginLibrary library
            = editorPluginLibrary(name, appTemplate, precision, sdk, debug, os);
        if (fileExists(library.source)) {
            task.createDir(library.folder, tag);
            // Up to 53 the forms lie in "editor" and "editor_debug" below the folder, which
            // nothing else may have made: a copy does not make its destination's folder.
            const QString formFolder = Fs::parentPath(library.destination);
            if (formFolder != library.folder)
                task.createDir(formFolder, tag);
            task.copyBinaryFile(library.source, library.destination, tag);
        } else {
            qCWarning(lcProject).noquote()
                << QStringLiteral("Editor %1 plugin '%2' not found.")
                       .arg(debug ? QStringLiteral("debug") : QStringLiteral("release"), name);
        }
    }
}

// Has two layouts. Above IgTemplatePluginsAbove the template brings one editor plugin and the
// function ends early; up to that version it brings a list of internal plugins plus simulation
// network libraries. The demo's host program is planned before that choice, so it applies to both.
void addIgTemplateBinaries(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                           const std::optional<Demo>& demo)
{
    const quint16 v = sdk.internalVersion;
    if (demo) {
        const QString host = demoBinPath(*demo, v, false);
        // The host's precision follows the SDK version and not the project: double from 54 on,
        // float up to 53, even if config.precision says otherwise.
        const Precision hostPrecision
            = v > DoublePrecisionBinariesAbove ? Precision::Double : Precision::Float;
        for (const QString& name : binaryNames(QStringLiteral("ig_host"), hostPrecision)) {
            const QString program = Utils::exeName(name, config.os);
            if (fileExists(Fs::join(host, program)))
                task.copyBinaryFile(Fs::join(host, program), bin(program), TemplateBinaries);
            const QString symbols = program + QStringLiteral(".pdb");
            if (fileExists(Fs::join(host, symbols)))
                task.copyFile(Fs::join(host, symbols), bin(symbols), TemplateBinaries);
        }
    }

    const QString igBin = Fs::joinParts(
        { projectUtilsPath(sdk), QStringLiteral("template/ig"), QStringLiteral("bin") });
    if (v > IgTemplatePluginsAbove) {
        // Both form folders are made up front, so they exist even if addEditorPlugin does not find
        // one of the forms.
        for (const bool debug : { false, true })
            task.createDir(Fs::join(QStringLiteral("bin"), editorFolderName(sdk, debug)),
                           TemplateBinaries);
        addEditorPlugin(task, QStringLiteral("IGEditorPlugin"), AppTemplate::Ig, config.precision,
                        sdk, TemplateBinaries, config.os);
        return;
    }

    // The plugin names come from the SDK metadata and depend on the API. A library that is not in
    // the template's "bin" is skipped without a message.
    const QStringList plugins
        = SdkMeta::templateInternalPlugins(sdk, AppTemplate::Ig, config.appApi);
    for (const QString& plugin : plugins) {
        for (const QString& name : binaryNames(plugin, config.precision)) {
            const QString library = Utils::dllName(name, config.os);
            if (fileExists(Fs::join(igBin, library)))
                task.copyBinaryFile(Fs::join(igBin, library), bin(library), TemplateBinaries);
        }
    }
    // These libraries carry the tag "plugins" and not the template's, so they form a group of
    // their own although they also land in "bin".
    const QString pluginsTag = QStringLiteral("plugins");
    for (const char* name : { "HLA.dll", "FedTime.dll", "CERTI.dll", "RTI-NG.dll" })
        addRuntimeLibrary(task, QLatin1String(name), sdk, pluginsTag);
    for (const char* name : { "kdis.dll", "kdisd.dll" }) {
        task.copyFile(Fs::join(igBin, QLatin1String(name)), bin(QLatin1String(name)), pluginsTag);
    }
}

// Gives the folder and the base name of the prebuilt program, still without precision, debug mark
// or extension. C++ projects with a real template use that template's own program: main_ig for Ig,
// main_vr for the rest. With the Empty template, or outside C++, the API decides and the program
// comes from the SDK's "bin", so a Cs_Vs project gets main_csharp whatever its template.
QPair<QString, QString> templateMainProgram(const Config& config, AppTemplate appTemplate,
                                            const Sdk& sdk)
{
    if (isCppApi(config.appApi) && appTemplate != AppTemplate::Empty) {
        const QString folder = Fs::joinParts(
            { projectUtilsPath(sdk), appTemplateDir(appTemplate), QStringLiteral("bin") });
        return { folder,
                 appTemplate == AppTemplate::Ig ? QStringLiteral("main_ig")
                                                : QStringLiteral("main_vr") };
    }
    QString base;
    switch (config.appApi) {
    case AppApi::Cpp_Sdl_Vs:
        base = QStringLiteral("main_sdl");
        break;
    case AppApi::Cpp_QMake:
    case AppApi::Cpp_CMake_QtBased:
        base = QStringLiteral("main_qt");
        break;
    case AppApi::Cs_Vs:
        base = QStringLiteral("main_csharp");
        break;
    default:
        base = QStringLiteral("main");
        break;
    }
    return { sdkBinPath(sdk), base };
}

// Copies the prebuilt program under the project's name, so source and destination names are worked
// out separately. Cs_Dnc projects get none, which is why templateMainProgram has no case for them.
void addUserBinaries(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    if (config.appApi == AppApi::Cs_Dnc)
        return;
    for (AppTemplate appTemplate : config.appTemplates) {
        const auto [folder, base] = templateMainProgram(config, appTemplate, sdk);
        for (const bool debug : { true, false }) {
            const QString source
                = Utils::exeName(binaryName(base, config.precision, debug), config.os);
            // The project's executable never carries the precision in its name.
            const QString destination
                = Utils::exeName(binaryName(config.name, Precision::Float, debug), config.os);
            task.copyBinaryFile(Fs::join(folder, source), bin(destination), UserBinaries);
        }
    }
}

// Does for a demo what addUserBinaries does for templates: the demo's own program is copied under
// the project's name. Programs and settings files that the demo lacks are skipped.
void addDemoUserBinaries(IProjectProcessingTask& task, const Config& config, const Demo& demo,
                         const Sdk& sdk)
{
    const quint16 v = sdk.internalVersion;
    const QString host = demoBinPath(demo, v, config.precision == Precision::Float);
    // Up to 53 the float names are used whatever the project asks for. From 54 on, a double
    // project looks for the double programs.
    const Precision sourcePrecision
        = v > DoublePrecisionBinariesAbove ? config.precision : Precision::Float;
    const QStringList sources = binaryNames(demo.customApp, sourcePrecision);
    const QStringList destinations = binaryNames(config.name, Precision::Float);
    // Pairs the two lists by index, so binaryNames has to give as many names, in the same order of
    // debug and release, for both calls.
    for (int i = 0; i < sources.size(); ++i) {
        const QString source = Fs::join(host, Utils::exeName(sources[i], config.os));
        if (fileExists(source))
            task.copyFile(source, bin(Utils::exeName(destinations[i], config.os)), UserBinaries);
    }
    for (const char* settings : { "corvane_editor.cfg", "corvane_editor2.cfg" }) {
        const QString source = Fs::join(host, QLatin1String(settings));
        if (fileExists(source))
            task.copyFile(source, bin(QLatin1String(settings)), UserBinaries);
    }
}

// Each option adds one tool, and no option means no copies. There is no check that the file
// exists, so a tool missing from the SDK reaches the task as a copy with no source.
void addFeatureTools(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    QStringList tools;
    if (config.buildTool)
        tools.append(QStringLiteral("BuildTool"));
    if (config.runtimeGenerator)
        tools.append(QStringLiteral("RuntimesGenerator"));
    if (config.varnockDistributed)
        tools.append(QStringLiteral("VarnockNode"));
    for (const QString& tool : tools) {
        for (const QString& name : binaryNames(tool, config.precision)) {
            const QString program = Utils::exeName(name, config.os);
            task.copyBinaryFile(Fs::join(sdkBinPath(sdk), program), bin(program), Binaries);
        }
    }
}

// Applies from internal version 56 on. The tool may lie anywhere in the SDK; its file name alone
// is kept, so it ends up directly in "bin".
void addScriptTool(IProjectProcessingTask& task, const Sdk& sdk)
{
    if (sdk.internalVersion <= ScriptToolAbove)
        return;
    const QString tool = scriptToolPath(sdk);
    task.copyFile(tool, bin(Fs::fileName(tool)), Binaries);
}

// Plans one entry of the SDK metadata. The path is relative to the SDK root and is used unchanged
// as the destination in the project, so bin/x in the SDK becomes bin/x in the project.
void addSdkDependency(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                      const SdkMeta::Dependency& dependency)
{
    // Cross, Both and an unset api are wildcards. All three tests have to hold: an entry for Cross
    // and Float without an api is taken by a float project on any OS and left out of a double one.
    const bool osApplies = dependency.os == Utils::Cross || dependency.os == config.os;
    const bool precisionApplies
        = dependency.precision == Precision::Both || dependency.precision == config.precision;
    const bool apiApplies = !dependency.api || *dependency.api == config.appApi;
    if (!osApplies || !precisionApplies || !apiApplies)
        return;
    const QString source = Fs::join(sdk.path, dependency.path);
    // Asks the task's own file system, while the other planners here call fileExists. Folder and
    // file need different copy calls, so the kind has to be known first.
    Fs::IFileSystem* fs = task.fs();
    SOFT_ASSERT(fs, return );
    if (fs->isDir(source))
        copyFolderTagged(task, source, dependency.path, Binaries);
    else if (fs->isFile(source))
        task.copyFile(source, dependency.path, Binaries);
    else
        qCWarning(lcProject).noquote()
            << QStringLiteral("Dependency is not found: %1").arg(dependency.path);
}

// Searches lib/x64, bin/x64, lib and bin of the SDK in this order, and the first hit wins. A
// library in both bin/x64 and bin is therefore taken from bin/x64. The "x64" part does not show in
// the destination, and a library found nowhere is left out without a message.
void addRuntimeLibrary(IProjectProcessingTask& task, const QString& relativeName, const Sdk& sdk,
                       const QString& tag)
{
    const QString lib = sdkLibPath(sdk);
    const QString sdkBin = sdkBinPath(sdk);
    for (const QString& folder : { Fs::join(lib, QStringLiteral("x64")),
                                   Fs::join(sdkBin, QStringLiteral("x64")), lib, sdkBin }) {
        const QString source = Fs::join(folder, relativeName);
        if (fileExists(source)) {
            task.copyFile(source, bin(relativeName), tag);
            return;
        }
    }
}

// Looks in the given folder first and then in the SDK's "lib". If the library is in neither, the
// "lib" path is still handed to the task, so the pair counts as required, unlike in
// addLibraryIfPresent.
void addLibraryPair(IProjectProcessingTask& task, const QString& baseName, const Config& config,
                    const Sdk& sdk, const QString& sourceFolder, const QString& tag)
{
    for (const QString& name : binaryNames(baseName, config.precision)) {
        const QString library = Utils::dllName(name, config.os);
        QString source = Fs::join(sourceFolder, library);
        if (!fileExists(source))
            source = Fs::join(sdkLibPath(sdk), library);
        task.copyBinaryFile(source, bin(library), tag);
    }
}

// For files an SDK may lack: one form is looked up in one folder, without a fallback. The caller
// picks the form, since debug and release can lie in different folders.
void addLibraryIfPresent(IProjectProcessingTask& task, const Config& config, const Sdk&,
                         const QString& baseName, const QString& sourceFolder, bool debug)
{
    // A .NET assembly: its name is the same on every OS.
    const QString library = Fs::fileNameWithExtension(binaryName(baseName, config.precision, debug),
                                                      QStringLiteral("dll"));
    const QString source = Fs::join(sourceFolder, library);
    if (fileExists(source))
        task.copyBinaryFile(source, bin(library), Binaries);
}

} // namespace Pr::Private
