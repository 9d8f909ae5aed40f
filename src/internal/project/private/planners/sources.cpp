/*
 * Plans the steps that fill a project's "source" folder, either from the SDK's application
 * templates or from a demo, together with the build file and the XML documentation.
 * addTemplateSources handles each configured template and then adds the documentation and IDE
 * project once. addDemoSources uses the demo's own build file when there is one for the configured
 * API, and otherwise falls back to the SDK's templates. What is taken, and from where, depends on
 * the API and on the SDK's internal version. Folders are inspected while planning, but copies and
 * text replacements are left to the task.
 */
#include "project/private/planners/sources.h"

#include "base/softassert.h"
#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "project/core/types.h"
#include "project/private/generators/generators.h"
#include "project/private/planners/ideprojects.h"
#include "project/private/sdklayout.h"
#include "project/private/steps/iprojectprocessingtask.h"
#include "project/rules.h"

namespace Pr::Private {

namespace {

// The layout of sources and documentation changes at these internal versions.
constexpr quint16 ComponentSystemBelow = 48;
constexpr quint16 XmlDocsVersion = 47;
// Inclusive, unlike ComponentSystemBelow with the same number: at version 48 the component system
// is no longer added, while the C# documentation still gets its Core name.
constexpr quint16 SharpCoreDocsUpTo = 48;
constexpr quint16 DemoPropertiesVersion = 47;
constexpr quint16 DemoSolutionVersion = 58;
// From this version a demo's C# project and binaries carry the demo's id; before it they are
// called "main". demoIdeProjectSource and the replacements in addDemoSources both rely on this
// bound and have to agree.
constexpr quint16 DemoNamedBinariesVersion = 54;

bool isCppSourceOrHeader(QStringView path)
{
    // Besides headers only "cpp" counts as C++ source, so a file with another extension such as
    // "cc" would not be copied.
    return isHeaderFile(path) || Fs::hasExtension(path, u"cpp");
}

QString templateFolder(const Sdk& sdk, AppTemplate appTemplate)
{
    return Fs::join(projectUtilsPath(sdk), appTemplateDir(appTemplate));
}

} // namespace

bool usesDemoSources(const Config& config, const Demo& demo)
{
    // Any one of the three conditions is enough. A true answer does not promise a usable build
    // file in the demo; addDemoSources checks for that itself.
    return !demo.customApp.isEmpty() || config.appApi == AppApi::Cs_Dnc
        || !config.templateId.isEmpty();
}

void addTemplateSources(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    // All templates are copied into the same "source" folder, so a project with several templates
    // gets their files side by side.
    for (AppTemplate appTemplate : config.appTemplates) {
        if (isCppApi(config.appApi))
            addTemplateIncludes(task, appTemplate, config, sdk);
        addTemplateSourceFolder(task, appTemplate, config, sdk);
        addMainSources(task, appTemplate, config, sdk);
    }
    // These two do not depend on a single template, so they stay outside the loop and are also
    // added when no template is configured.
    addXmlDocs(task, config, sdk);
    addIdeProject(task, config, sdk);
}

void addTemplateIncludes(IProjectProcessingTask& task, AppTemplate appTemplate,
                         const Config& config, const Sdk& sdk)
{
    if (!isCppApi(config.appApi))
        return;
    const QString include = Fs::join(templateFolder(sdk, appTemplate), QStringLiteral("include"));
    // A template without an "include" folder is normal and simply adds no step.
    if (pathExists(include))
        task.copyDir(include, QStringLiteral("source/include"), QStringLiteral("template_includes"),
                     {}, false);
}

void addTemplateSourceFolder(IProjectProcessingTask& task, AppTemplate appTemplate,
                             const Config& config, const Sdk& sdk)
{
    // This is the only C# combination that takes a source folder from its template. Other C#
    // projects return below and get their code from addMainSources alone.
    const bool igDotNet = appTemplate == AppTemplate::Ig && config.appApi == AppApi::Cs_Dnc;
    if (config.appApi == AppApi::Cs_Vs || (config.appApi == AppApi::Cs_Dnc && !igDotNet))
        return;
    // The empty template takes the sources common to the API instead of a folder of its own.
    if (appTemplate == AppTemplate::Empty) {
        task.copyDir(commonSourcePath(sdk, config.appApi), QStringLiteral("source"), ProjectSources,
                     {}, false);
        return;
    }
    const QString source
        = Fs::join(templateFolder(sdk, appTemplate),
                   igDotNet ? QStringLiteral("source_csharp") : QStringLiteral("source"));
    if (!pathExists(source))
        return;
    IProjectProcessingTask::EntryFilter filter;
    if (igDotNet) {
        // The project's "Properties" and launch settings come with its IDE project.
        filter = [](QStringView path) {
            const QString name = Fs::fileName(path);
            return name != QLatin1String("Properties")
                && name != QLatin1String("launchSettings.json");
        };
    }
    task.copyDir(source, QStringLiteral("source"), ProjectSources, filter, false);
}

void addMainSources(IProjectProcessingTask& task, AppTemplate appTemplate, const Config& config,
                    const Sdk& sdk)
{
    // This combination has its code from "source_csharp" alone, so the general main sources must
    // not be mixed in.
    if (appTemplate == AppTemplate::Ig && config.appApi == AppApi::Cs_Dnc)
        return;
    const QString main = mainSourcePath(sdk, config.appApi);
    const QStringList files = Fs::files(main);
    const bool cpp = isCppApi(config.appApi);
    const auto copyToSource = [&](const QString& file) {
        task.copyFile(file, Fs::join(QStringLiteral("source"), Fs::fileName(file)), ProjectSources);
    };
    // Files are chosen by extension and placed directly in "source" under their own names. A C#
    // project takes "cs" files only, and a C++ project takes headers and "cpp" files.
    for (const QString& file : files) {
        if (cpp ? isCppSourceOrHeader(file) : Fs::hasExtension(file, u"cs"))
            copyToSource(file);
    }
    if (config.appApi == AppApi::Cpp_QMake) {
        // A second pass, because the form files that QMake projects need do not pass the C++
        // filter above.
        for (const QString& file : files) {
            if (Fs::hasExtension(file, u"ui"))
                copyToSource(file);
        }
        task.copyDir(Fs::join(main, QStringLiteral("AppQt")), QStringLiteral("source/AppQt"),
                     ProjectSources, {}, false);
    } else if (config.appApi == AppApi::Cpp_Sdl_Vs) {
        task.copyDir(Fs::join(main, QStringLiteral("AppSDL")), QStringLiteral("source/AppSDL"),
                     ProjectSources, {}, false);
    }
}

void addQtMainSources(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    // addDemoSources calls this after requesting the demo's sources, so the SDK's Qt files join
    // them in the same folder. "main_qt.cpp" is the one C++ source held back by name.
    task.copyDir(
        mainSourcePath(sdk, config.appApi), QStringLiteral("source"), ProjectSources,
        [](QStringView path) {
            return Fs::fileName(path) != QLatin1String("main_qt.cpp") && isCppSourceOrHeader(path);
        },
        false);
}

void addComponentSystem(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    if (!config.componentSystem || sdk.internalVersion >= ComponentSystemBelow)
        return;
    task.copyDir(Fs::join(featuresSourcePath(sdk), QStringLiteral("ComponentSystem")),
                 QStringLiteral("source/ComponentSystem"),
                 QStringLiteral("feature_component_system"), {}, false);
}

void addXmlDocs(IProjectProcessingTask& task, const Config& config, const Sdk& sdk)
{
    if (sdk.internalVersion < XmlDocsVersion)
        return;
    const QString utils = projectUtilsPath(sdk);
    const QString tag = QStringLiteral("corvane_utils");
    if (config.appApi == AppApi::Cs_Dnc || config.appApi == AppApi::Cs_Vs) {
        // The SDK ships one documentation file; both library names get a copy.
        const QString docs = Fs::replaceExtension(
            binaryName(QStringLiteral("CorvaneSharp"), config.precision, true), u"xml");
        // Only .NET projects up to version 48 use the Core name. Such a project gets
        // CorvaneSharpCore names at 48 and CorvaneSharp names at 49; a Cs_Vs project has
        // CorvaneSharp at either version.
        const bool core
            = config.appApi == AppApi::Cs_Dnc && sdk.internalVersion <= SharpCoreDocsUpTo;
        const QString library
            = core ? QStringLiteral("CorvaneSharpCore") : QStringLiteral("CorvaneSharp");
        // Development tools look for an assembly's documentation in an XML file of the same base
        // name beside it, so each library name needs its own copy in "bin".
        for (const QString& name : binaryNames(library, config.precision)) {
            task.copyFile(Fs::joinParts({ utils, QStringLiteral("xmldocs/bin"), docs }),
                          Fs::join(QStringLiteral("bin"), Fs::replaceExtension(name, u"xml")), tag);
        }
    }
    const bool cppDocs = config.appApi == AppApi::Cpp_Vs2015 || config.appApi == AppApi::Cpp_CMake
        || config.appApi == AppApi::Cpp_CMake_QtBased;
    // Plugins are written in C++ whatever the application's API is, so a C# project with a plugin
    // gets these files as well as those above.
    if (cppDocs || config.editorPlugin || config.enginePlugin) {
        // Precision Both takes the double folder, as only Float is singled out.
        const QString folder = config.precision == Precision::Float
            ? QStringLiteral("xmldocs/include/float")
            : QStringLiteral("xmldocs/include/double");
        task.copyDir(Fs::join(utils, folder), QStringLiteral("include"), tag, {}, false);
    }
}

void addDemoSources(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                    const Demo& demo, bool configure)
{
    const QString projectFile = demoIdeProjectPath(config);
    const QString demoFile = demoIdeProjectSource(config, sdk, demo);
    Fs::IFileSystem* fs = task.fs();
    SOFT_ASSERT(fs, return );
    // An empty name means that the API has no demo build file. For C# the name starts with "..",
    // so the path climbs out of "source" to the demo's root.
    const bool found = !demoFile.isEmpty()
        && fs->isFile(Fs::joinParts({ demo.path, QStringLiteral("source"), demoFile }));
    if (!found) {
        // A configure renews the build file only; a create needs the template's sources as well.
        if (configure)
            addIdeProject(task, config, sdk);
        else
            addTemplateSources(task, config, sdk);
        return;
    }

    const QString demoSources = Fs::join(demo.path, QStringLiteral("source"));
    // The build file is copied by itself because it takes the project's name, for instance
    // "main.vcxproj" becoming "app.vcxproj". The folder copy below leaves the demo's build files
    // out.
    task.copyFile(Fs::join(demoSources, demoFile), projectFile, ProjectSources);
    // A configure does not copy the demo's sources again, so those already in the project are left
    // alone.
    if (!configure) {
        const QSet<QString> skipped = demoSkippedNames(demo.customApp);
        task.copyDir(
            demoSources, QStringLiteral("source"), ProjectSources,
            [skipped](QStringView path) { return !skipped.contains(Fs::fileName(path)); }, false);
        if (config.appApi == AppApi::Cpp_CMake_QtBased && demo.id != QLatin1String("viewer"))
            addQtMainSources(task, config, sdk);
    }
    addDemoIdeExtras(task, config, demo, sdk);

    if (config.appApi == AppApi::Cs_Dnc) {
        const QString ideTemplate = ideTemplatePath(sdk, AppApi::Cs_Dnc);
        const quint16 v = sdk.internalVersion;
        if (v >= DemoPropertiesVersion)
            task.copyDir(Fs::join(ideTemplate, QStringLiteral("Properties")),
                         QStringLiteral("Properties"), ProjectSources, {}, false);
        // SDKs from 47 to 57 give the project "Properties" but no solution file.
        if (v >= DemoSolutionVersion)
            task.copyFile(Fs::join(ideTemplate, QStringLiteral("main.sln")),
                          Fs::fileNameWithExtension(config.name, QStringLiteral("sln")),
                          ProjectSources);
        task.copyDir(Fs::join(ideTemplate, QStringLiteral(".vscode")), QStringLiteral(".vscode"),
                     ProjectSources, {}, false);
        // The demo's binaries, in either precision, become the project's plain names.
        const QByteArray demoName
            = v >= DemoNamedBinariesVersion ? demo.id.toUtf8() : QByteArrayLiteral("main");
        const QByteArray name = config.name.toUtf8();
        // Works on the project file copied above, so it has to come after that copy. For the demo
        // "viewer" and the project "app", "viewer_double_x64d" becomes "app_x64d". The first
        // pattern is also the beginning of the second, which does no harm because both lead to the
        // same text.
        task.replaceInFile(projectFile,
                           Replacements { { demoName + "_x64", name + "_x64" },
                                          { demoName + "_x64d", name + "_x64d" },
                                          { demoName + "_double_x64", name + "_x64" },
                                          { demoName + "_double_x64d", name + "_x64d" } });
    }
    // Comes last, because it refers to the project file that the steps above copy and adjust.
    addGeneratorAction(task, Fs::join(task.projectPath(), projectFile), config, sdk);
}

// The destination that belongs to demoIdeProjectSource; an API added to one switch has to be added
// to the other. The C# project goes to the project's root, the others to "source".
QString demoIdeProjectPath(const Config& config)
{
    switch (config.appApi) {
    case AppApi::Cpp_Vs2015:
    case AppApi::Cpp_Vs2013:
        return Fs::join(QStringLiteral("source"),
                        Fs::fileNameWithExtension(config.name, QStringLiteral("vcxproj")));
    case AppApi::Cpp_GnuMake:
        return QStringLiteral("source/Makefile");
    case AppApi::Cpp_QMake:
        return Fs::join(QStringLiteral("source"),
                        Fs::fileNameWithExtension(config.name, QStringLiteral("pro")));
    case AppApi::Cpp_CMake:
    case AppApi::Cpp_CMake_QtBased:
        return QStringLiteral("source/CMakeLists.txt");
    case AppApi::Cs_Dnc:
        return Fs::fileNameWithExtension(config.name, QStringLiteral("csproj"));
    default:
        SOFT_ASSERT(false, return {});
    }
}

QString demoIdeProjectSource(const Config& config, const Sdk& sdk, const Demo& demo)
{
    switch (config.appApi) {
    case AppApi::Cpp_Vs2015:
    case AppApi::Cpp_Vs2013:
        // Visual Studio and QMake projects are named after the demo's application, so "main.cpp"
        // leads to "main.vcxproj"; make and CMake files have fixed names.
        return Fs::replaceExtension(demo.customApp, u"vcxproj");
    case AppApi::Cpp_GnuMake:
        return QStringLiteral("Makefile");
    case AppApi::Cpp_QMake:
        return Fs::replaceExtension(demo.customApp, u"pro");
    case AppApi::Cpp_CMake:
    case AppApi::Cpp_CMake_QtBased:
        return QStringLiteral("CMakeLists.txt");
    case AppApi::Cs_Dnc:
        // The demo's C# project lies in its root, above "source".
        return Fs::join(QStringLiteral(".."),
                        sdk.internalVersion >= DemoNamedBinariesVersion
                            ? Fs::replaceExtension(demo.id, u"csproj")
                            : QStringLiteral("main.csproj"));
    default:
        SOFT_ASSERT(false, return {});
    }
}

QSet<QString> demoSkippedNames(const QString& customApp)
{
    // Build files of every kind are listed, not just the configured one, so the project receives
    // only the file that addDemoSources copies on purpose. The "cmake" folder is brought back by
    // addDemoIdeExtras for CMake projects.
    QSet<QString> names
        = { QStringLiteral("CMakeLists.txt"), QStringLiteral("cmake"), QStringLiteral("Makefile") };
    for (const char* extension : { "vcxproj", "vcxproj.filters", "csproj", "pro" })
        names.insert(Fs::fileNameWithExtension(customApp, QLatin1String(extension)));
    return names;
}

void addDemoIdeExtras(IProjectProcessingTask& task, const Config& config, const Demo& demo,
                      const Sdk& sdk)
{
    const QString demoSources = Fs::join(demo.path, QStringLiteral("source"));
    switch (config.appApi) {
    case AppApi::Cpp_CMake:
    case AppApi::Cpp_CMake_QtBased:
        // The folder has to come before the single file below; in the opposite order the demo's
        // variables would overwrite the SDK's.
        task.copyDir(Fs::join(demoSources, QStringLiteral("cmake")), QStringLiteral("source/cmake"),
                     ProjectSources, {}, false);
        // The SDK's variables replace the demo's.
        task.copyFile(Fs::joinParts({ ideTemplatePath(sdk, config.appApi), QStringLiteral("cmake"),
                                      QStringLiteral("CorvaneCMakeVariables.cmake") }),
                      QStringLiteral("source/cmake/CorvaneCMakeVariables.cmake"), ProjectSources);
        break;
    case AppApi::Cpp_Vs2015:
    case AppApi::Cpp_Vs2013:
        // Visual Studio finds the filters by the project file's name, so this file has to be
        // renamed along with the project.
        task.copyFile(
            Fs::join(demoSources,
                     Fs::fileNameWithExtension(demo.customApp, QStringLiteral("vcxproj.filters"))),
            Fs::join(QStringLiteral("source"),
                     Fs::fileNameWithExtension(config.name, QStringLiteral("vcxproj.filters"))),
            ProjectSources);
        break;
    default:
        break;
    }
}

} // namespace Pr::Private
