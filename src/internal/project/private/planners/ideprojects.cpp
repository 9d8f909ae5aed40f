/*
 * Gives a project its build file in two stages: steps that copy the SDK's template for the
 * configured API, then a queued action that runs the matching generator on the copy.
 * ideProjectPath decides where that file lies, and planning, updating and the existence check all
 * start from its answer. The switches in ideProjectPath, generateIdeProject and addIdeProject
 * handle the same set of APIs, so a new API needs a case in all three. reconfigureSources picks
 * between a fresh file, an edit of the existing one and a demo's sources.
 */
#include "project/private/planners/ideprojects.h"

#include "base/softassert.h"
#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "project/core/filelist.h"
#include "project/core/types.h"
#include "project/private/generators/generators.h"
#include "project/private/planners/binaries.h"
#include "project/private/planners/sources.h"
#include "project/private/sdklayout.h"
#include "project/private/steps/iprojectprocessingtask.h"

namespace Pr::Private {

namespace {

// A .NET project gets its solution and "Properties" from this internal version on.
constexpr quint16 DotNetSolutionVersion = 47;

void copyTemplateDir(IProjectProcessingTask& task, const QString& source,
                     const QString& destination)
{
    task.copyDir(source, destination, ProjectSources, {}, false);
}

} // namespace

// C++ build files go below "source", .NET projects into the project root. With the name "demo",
// Cpp_QMake gives source/demo.pro and Cs_Dnc gives demo.csproj, while the Makefile and CMake cases
// ignore the name.
QString ideProjectPath(const Config& config)
{
    const QString source = QStringLiteral("source");
    switch (config.appApi) {
    case AppApi::Cpp_Vs2015:
    case AppApi::Cpp_Vs2013:
    case AppApi::Cpp_Sdl_Vs:
        return Fs::join(source, Fs::fileNameWithExtension(config.name, QStringLiteral("vcxproj")));
    case AppApi::Cpp_GnuMake:
        return Fs::join(source, QStringLiteral("Makefile"));
    case AppApi::Cpp_QMake:
        return Fs::join(source, Fs::fileNameWithExtension(config.name, QStringLiteral("pro")));
    case AppApi::Cpp_CMake:
    case AppApi::Cpp_CMake_QtBased:
        return Fs::join(source, QStringLiteral("CMakeLists.txt"));
    case AppApi::Cs_Dnc:
    case AppApi::Cs_Vs:
        return Fs::fileNameWithExtension(config.name, QStringLiteral("csproj"));
    // addIdeProject and updateIdeProject both test for this empty result before they build a path
    // from it.
    default:
        return {};
    }
}

bool hasProjectFile(IProjectProcessingTask& task, const QString& relativePath)
{
    bool listed = false;
    if (FileList* files = task.fileList()) {
        // The walk visits the whole list, so the flag is or-ed: a later entry that differs must
        // not clear an earlier match.
        files->forEach([&](const QString& path, FileList::Tags&, Utils::OsSet&) {
            listed = listed || path == relativePath;
        });
    }
    if (listed)
        return true;
    // The disk is asked only when the list has no match. Without a file system the answer is
    // false, which callers read as a missing file.
    Fs::IFileSystem* fs = task.fs();
    SOFT_ASSERT(fs, return false);
    return fs->isFile(Fs::join(task.projectPath(), relativePath));
}

// The three Visual Studio APIs share one generator, so any difference between them has to come
// from the config. The file system goes to the two CMake generators alone.
void generateIdeProject(const QString& path, const Config& config, const Sdk& sdk,
                        Fs::IFileSystem* fs)
{
    switch (config.appApi) {
    case AppApi::Cpp_Vs2015:
    case AppApi::Cpp_Vs2013:
    case AppApi::Cpp_Sdl_Vs:
        generateVcxproj(path, config, sdk);
        break;
    case AppApi::Cpp_GnuMake:
        generateMakefile(path, config, sdk);
        break;
    case AppApi::Cpp_QMake:
        generateQmakeProject(path, config, sdk);
        break;
    case AppApi::Cpp_CMake:
        generateCMakeLists(path, config, sdk, fs);
        break;
    case AppApi::Cpp_CMake_QtBased:
        generateQtCMakeLists(path, config, sdk, fs);
        break;
    case AppApi::Cs_Dnc:
        generateDotNetProject(path, config, sdk);
        break;
    case AppApi::Cs_Vs:
        generateCsproj(path, config, sdk);
        break;
    default:
        SOFT_ASSERT(false, return );
    }
}

void addGeneratorAction(IProjectProcessingTask& task, const QString& path, const Config& config,
                        const Sdk& sdk)
{
    // The action runs later on the worker thread: it keeps its own copies.
    task.addAction(
        [path, config, sdk, fs = task.fs()] { generateIdeProject(path, config, sdk, fs); });
}

void reconfigureSources(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                        const Project& project, const std::optional<Demo>& demo, bool regenerate)
{
    // The order of these tests matters. A forced regeneration wins over everything, and an
    // existing project file is edited in place before the demo is considered, so demo sources are
    // planned again only when that file is missing.
    if (regenerate) {
        addIdeProject(task, config, sdk);
        return;
    }
    if (hasProjectFile(task, ideProjectPath(config))) {
        updateIdeProject(task, config, sdk, project);
        return;
    }
    if (demo && usesDemoSources(config, *demo)) {
        addDemoSources(task, config, sdk, *demo, true);
        return;
    }
    addIdeProject(task, config, sdk);
}

void addIdeProject(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    const QString projectFile = ideProjectPath(config);
    // This leaves before any step is added, so an API without a project file puts nothing into the
    // plan.
    if (projectFile.isEmpty()) {
        SOFT_ASSERT(false, return );
    }
    const QString templateFolder = ideTemplatePath(sdk, config.appApi);
    const auto copyTemplateFile = [&](const char* name, const QString& destination) {
        task.copyFile(Fs::join(templateFolder, QLatin1String(name)), destination, ProjectSources);
    };
    switch (config.appApi) {
    case AppApi::Cpp_Vs2015:
    case AppApi::Cpp_Vs2013:
    case AppApi::Cpp_Sdl_Vs:
        copyTemplateFile("CorvaneApp.vcxproj", projectFile);
        break;
    case AppApi::Cpp_GnuMake:
        copyTemplateFile("Makefile", projectFile);
        break;
    case AppApi::Cpp_QMake:
        copyTemplateFile("CorvaneApp.pro", projectFile);
        break;
    case AppApi::Cpp_CMake_QtBased:
        // The Qt variant plans its main sources in addition to the template folder; the plain
        // CMake case below copies the folder alone.
        addQtMainSources(task, config, sdk);
        // No single file is named here: the template folder itself has to supply the
        // CMakeLists.txt that the generator opens at source/CMakeLists.txt.
        copyTemplateDir(task, templateFolder, QStringLiteral("source"));
        break;
    case AppApi::Cpp_CMake:
        copyTemplateDir(task, templateFolder, QStringLiteral("source"));
        break;
    case AppApi::Cs_Dnc:
        copyTemplateFile("main.csproj", projectFile);
        copyTemplateDir(task, Fs::join(templateFolder, QStringLiteral(".vscode")),
                        QStringLiteral(".vscode"));
        // The limit is inclusive: version 46 gets the project file and ".vscode" alone, version 47
        // also the solution and "Properties".
        if (sdk.internalVersion >= DotNetSolutionVersion) {
            copyTemplateFile("main.sln",
                             Fs::fileNameWithExtension(config.name, QStringLiteral("sln")));
            // An Ig project keeps the launch profiles of the Ig template.
            const QString properties = config.appTemplates.contains(AppTemplate::Ig)
                ? Fs::joinParts({ projectUtilsPath(sdk), QStringLiteral("template/ig"),
                                  QStringLiteral("source_csharp/Properties") })
                : Fs::join(templateFolder, QStringLiteral("Properties"));
            copyTemplateDir(task, properties, QStringLiteral("Properties"));
        }
        break;
    case AppApi::Cs_Vs:
        copyTemplateFile("CorvaneApp.csproj", projectFile);
        break;
    default:
        SOFT_ASSERT(false, return );
    }
    // This must stay behind the switch, because the generator works on the file that the copy
    // steps put there. The steps take paths relative to the project, the action an absolute one.
    addGeneratorAction(task, Fs::join(task.projectPath(), projectFile), config, sdk);
}

void updateIdeProject(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                      const Project& project)
{
    const QString proj_filepath = ideProjectPath(config);
    SOFT_ASSERT(!proj_filepath.isEmpty(), return );
    const QString oldPath = project.leadingSdk().path;
    // An IDE project may hold the old SDK path with either kind of slash, so both spellings are
    // searched for and replaced by the new path as stored. With C:/sdk-a as the old path, C:/sdk-a
    // and C:\sdk-a both become the new one.
    QString oldNative = oldPath;
    oldNative.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const QByteArray newPath = sdk.path.toUtf8();
    Replacements replacements = { { oldPath.toUtf8(), newPath }, { oldNative.toUtf8(), newPath } };
    if (config.appApi == AppApi::Cs_Dnc)
        dotNetMigrationReplacements(config, sdk, project, replacements);
    task.replaceInFile(proj_filepath, replacements);
    // A configure edits the existing file while its plan is built; a file without placeholders
    // comes out unchanged.
    generateIdeProject(Fs::join(task.projectPath(), proj_filepath), config, sdk, task.fs());
}

// Works from what is in the "source" folder on disk while the plan is built, and queues one
// generator action per recognised file. The files themselves are expected to exist, since no
// template is copied for them.
void addExtraIdeProjects(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    const QString main = Fs::fileName(ideProjectPath(config));
    bool visualStudio = false;
    for (const QString& file : Fs::files(Fs::join(task.projectPath(), QStringLiteral("source")))) {
        const QString name = Fs::fileName(file);
        // The main project is recognised by its bare file name and left out, as it is planned
        // elsewhere. If the main file is CMakeLists.txt and the folder also holds a Makefile and
        // demo.vcxproj, two actions are added.
        if (name == main)
            continue;
        AppApi api;
        if (name == QLatin1String("CMakeLists.txt")) {
            api = AppApi::Cpp_CMake;
        } else if (name == QLatin1String("Makefile")) {
            api = AppApi::Cpp_GnuMake;
        } else if (Fs::hasExtension(name, u"vcxproj")) {
            // The exact Visual Studio API can't be read from the extension; any of the three would
            // lead generateIdeProject to the same generator.
            api = AppApi::Cpp_Vs2015;
            visualStudio = true;
        } else if (Fs::hasExtension(name, u"pro")) {
            api = AppApi::Cpp_QMake;
        } else {
            continue;
        }
        // The generator is chosen by appApi, so a changed copy of the config steers it while the
        // caller's config stays as it was.
        Config extra = config;
        extra.appApi = api;
        addGeneratorAction(task, file, extra, sdk);
    }
    // Done after the loop so that several .vcxproj files still lead to a single call.
    if (visualStudio)
        addNatvis(task, sdk);
}

} // namespace Pr::Private
