#include "fixturecontent.h"

#include "config/iconfigfile.h"
#include "fixturefiles.h"
#include "fixtureregistries.h"
#include "fs/filesystem.h"
#include "fs/paths.h"
#include "project/core/logging.h"
#include "project/private/knownnames.h"
#include "project/private/planners/binaries.h"
#include "project/private/planners/sources.h"
#include "project/private/sdklayout.h"
#include "project/private/steps/plans.h"
#include "project/sdkmeta.h"
#include "recordingsteps.h"
#include "utils/utils.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

namespace FixtureSdk {

namespace {

QString relativeToSdk(const Pr::Sdk& sdk, const QString& path)
{
    return Fs::relativePath(path, sdk.path);
}

// Release and debug forms of a library for both precisions.
QStringList libraryForms(const QString& folder, const QString& base, Utils::OsType os)
{
    QStringList files;
    for (Pr::Precision precision : { Pr::Precision::Float, Pr::Precision::Double }) {
        for (const QString& name : Pr::Private::binaryNames(base, precision))
            files.append(Fs::join(folder, Utils::dllName(name, os)));
    }
    return files;
}

// The editor plugin of a template where the planners look for it.
QStringList templateEditorPlugin(const Pr::Sdk& sdk, Pr::AppTemplate appTemplate,
                                 const QString& name, Utils::OsType os)
{
    QStringList files;
    for (Pr::Precision precision : { Pr::Precision::Float, Pr::Precision::Double }) {
        for (const bool debug : { false, true }) {
            files.append(relativeToSdk(
                sdk,
                Pr::Private::editorPluginLibrary(name, appTemplate, precision, sdk, debug, os)
                    .source));
        }
    }
    return files;
}

// While it lives, the project category stays quiet: plans built only to learn what they copy
// warn of what the SDK still lacks, and no one is to read that.
class QuietProjectLog
{
public:
    QuietProjectLog()
    {
        // Named before the filter is in: a category made inside the filter would wait on the
        // lock the filter runs under.
        name_ = lcProject().categoryName();
        previous_ = QLoggingCategory::installFilter(&filter);
    }
    ~QuietProjectLog() { QLoggingCategory::installFilter(previous_); }
    QuietProjectLog(const QuietProjectLog&) = delete;
    QuietProjectLog& operator=(const QuietProjectLog&) = delete;

private:
    static void filter(QLoggingCategory* category)
    {
        if (previous_)
            previous_(category);
        if (qstrcmp(category->categoryName(), name_) == 0) {
            for (QtMsgType type : { QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg })
                category->setEnabled(type, false);
        }
    }

    static inline QLoggingCategory::CategoryFilter previous_ = nullptr;
    static inline const char* name_ = nullptr;
};

// Settings that hold nothing: the plans look up no installed package.
class NoSettings final : public Cf::IConfigFile
{
public:
    void setValue(const QString&, const QVariant&) override { }
    QVariant value(const QString&, const QVariant& defaultValue) const override
    {
        return defaultValue;
    }
    QStringList allKeys(const QString&) const override { return {}; }
    QStringList childGroups(const QString&) const override { return {}; }
    void remove(const QString&) override { }
    bool contains(const QString&) const override { return false; }
};

// A creation from a template package, as the planners see it: a demo in `folder` whose source
// folder holds the IDE project the API's plans look for, so that they take the template's road.
std::optional<Pr::Demo> templatePackageDemo(const QString& folder, const Pr::Config& config,
                                            const Pr::Sdk& sdk)
{
    Pr::Demo demo;
    demo.id = QStringLiteral("template");
    demo.name = QStringLiteral("Template");
    demo.path = folder;
    demo.precision = config.precision;
    demo.project_template = Pr::AppTemplate::Empty;
    demo.dotnetApp = config.appApi == Pr::AppApi::Cs_Dnc;
    demo.qtApp
        = config.appApi == Pr::AppApi::Cpp_QMake || config.appApi == Pr::AppApi::Cpp_CMake_QtBased;
    if (config.appApi != Pr::AppApi::CvScript) {
        const QString ideProject = QDir::cleanPath(
            Fs::joinParts({ folder, QStringLiteral("source"),
                            Pr::Private::demoIdeProjectSource(config, sdk, demo) }));
        if (!QFileInfo::exists(ideProject) && !Private::writeFile(ideProject, "template\n"))
            return std::nullopt;
    }
    return demo;
}

// The SDK paths a planned step reads: the sources of copies, the folders of packed archives.
// Files and folders apart; what lies outside the SDK (demos, packages) is left out.
void addCopySources(const QStringList& calls, const Pr::Sdk& sdk, QStringList& files,
                    QStringList& folders)
{
    const QString prefix = sdk.path + QLatin1Char('/');
    for (const QString& call : calls) {
        const QStringList parts = call.split(QLatin1Char('|'));
        const QString& operation = parts.constFirst();
        QString source;
        bool folder = false;
        if (operation == QLatin1String("copyFile") || operation == QLatin1String("copyBinaryFile")
            || operation == QLatin1String("copyFileNoReplace")) {
            source = parts.value(1);
        } else if (operation == QLatin1String("copyDir")) {
            source = parts.value(1);
            folder = true;
        } else if (operation == QLatin1String("compressFile")) {
            source = parts.value(2);
            folder = true;
        }
        if (!source.startsWith(prefix))
            continue;
        QStringList& list = folder ? folders : files;
        if (!list.contains(source))
            list.append(source);
    }
}

} // namespace

bool writeCopiedContent(const Pr::Sdk& sdk, const QVector<Pr::AppTemplate>& templates,
                        Utils::OsType os)
{
    using Pr::AppApi;
    const QuietProjectLog quiet;
    const auto write = [&sdk](const QString& path) {
        return QFileInfo::exists(path)
            || Private::writeFile(path, relativeToSdk(sdk, path).toUtf8() + '\n');
    };

    // The editor plugins are looked for while the plan is made, so they come first.
    bool ok = true;
    for (Pr::AppTemplate appTemplate : templates) {
        const QString name = Pr::Private::templateEditorPluginName(appTemplate);
        if (name.isEmpty())
            continue;
        for (const QString& file : templateEditorPlugin(sdk, appTemplate, name, os))
            ok = ok && write(Fs::join(sdk.path, file));
    }

    QTemporaryDir projectFolder;
    QTemporaryDir templateFolder;
    // The plans list the project's "source" folder, which a creation has made by then.
    if (!ok || !projectFolder.isValid() || !templateFolder.isValid()
        || !Private::makeDir(Fs::join(projectFolder.path(), QStringLiteral("source"))))
        return false;
    NoSettings settings;
    Fs::FileSystem fs(nullptr);
    const PackageRegistries registries(&fs, &settings);
    // The script API, and the OS's others whose IDE templates the SDK has: the plans are not to
    // make an API's folder the SDK was built without.
    const uint osApis = uint(os == Utils::Win ? AppApi::WIN_APIS : AppApi::LINUX_APIS);
    QVector<AppApi> apis { AppApi::CvScript };
    for (uint bit = 2; bit <= osApis; bit <<= 1) {
        if ((osApis & bit) && QFileInfo(Pr::Private::ideTemplatePath(sdk, AppApi(bit))).isDir())
            apis.append(AppApi(bit));
    }
    // Each API's main sources are listed while the plan is made; an SDK has the folder.
    for (AppApi api : qAsConst(apis)) {
        if (api != AppApi::CvScript)
            ok = ok && Private::makeDir(Pr::Private::mainSourcePath(sdk, api));
    }
    // A C# project takes the C# form of a template, as the project dialog gives it; its editor
    // plugin is looked for as the others are.
    const auto csharpForm = [](Pr::AppTemplate appTemplate) {
        if (appTemplate == Pr::AppTemplate::Empty)
            return Pr::AppTemplate::EmptyDnc;
        if (appTemplate == Pr::AppTemplate::Vr)
            return Pr::AppTemplate::VrDnc;
        return appTemplate;
    };
    const auto templatesOf = [&templates, &csharpForm](AppApi api) {
        QVector<Pr::AppTemplate> result = templates;
        if (api == AppApi::Cs_Dnc || api == AppApi::Cs_Vs) {
            for (Pr::AppTemplate appTemplate : templates) {
                if (!result.contains(csharpForm(appTemplate)))
                    result.append(csharpForm(appTemplate));
            }
        }
        return result;
    };
    for (AppApi api : qAsConst(apis)) {
        for (Pr::AppTemplate appTemplate : templatesOf(api)) {
            if (templates.contains(appTemplate))
                continue;
            const QString name = Pr::Private::templateEditorPluginName(appTemplate);
            if (name.isEmpty())
                continue;
            for (const QString& file : templateEditorPlugin(sdk, appTemplate, name, os))
                ok = ok && write(Fs::join(sdk.path, file));
        }
    }
    // What is made may send a plan another way (a folder found, a library found elsewhere): plan
    // again until a round finds nothing new.
    for (int round = 0; round < 4; ++round) {
        QStringList files;
        QStringList folders;
        for (AppApi api : qAsConst(apis)) {
            for (Pr::Precision precision : { Pr::Precision::Float, Pr::Precision::Double }) {
                // A plain creation, and one from a template package, which copies a few more.
                for (const bool fromTemplate : { false, true }) {
                    for (Pr::AppTemplate appTemplate : templatesOf(api)) {
                        Pr::Config config;
                        config.name = QStringLiteral("Project");
                        config.path = projectFolder.path();
                        config.sdkId = sdk.id.toUtf8();
                        config.appApi = api;
                        config.precision = precision;
                        config.appTemplates = { appTemplate };
                        std::optional<Pr::Demo> demo;
                        if (fromTemplate) {
                            config.templateId = "template";
                            demo = templatePackageDemo(templateFolder.path(), config, sdk);
                            if (!demo)
                                return false;
                        }
                        RecordingSteps steps(config.path, &fs);
                        Pr::Private::planNewProject(
                            steps, config, Fs::join(config.path, QStringLiteral("Project.project")),
                            sdk, demo, registries.provider.get(), os);
                        addCopySources(steps.calls, sdk, files, folders);
                    }
                }
            }
        }
        bool wrote = false;
        for (const QString& folder : qAsConst(folders)) {
            if (!QFileInfo(folder).isDir()) {
                ok = ok && Private::makeDir(folder);
                wrote = true;
            }
        }
        for (const QString& file : qAsConst(files)) {
            if (!QFileInfo::exists(file)) {
                ok = ok && write(file);
                wrote = true;
            }
        }
        if (!ok || !wrote)
            break;
    }
    return ok;
}

QStringList projectBinaryFiles(const Pr::Sdk& sdk, Utils::OsType os)
{
    const quint16 v = sdk.internalVersion;
    QStringList files;

    // Qt: two of the three plugin folders, and part of the library list.
    files << QStringLiteral("bin/imageformats/qjpeg.txt")
          << QStringLiteral("bin/platforms/qxcb.txt") << QStringLiteral("bin/qt.conf");
    if (v >= 58) {
        files << QStringLiteral("bin/tls/backend.txt")
              << Fs::join(QStringLiteral("bin"), Utils::dllName(u"Qt6Core", os))
              << Fs::join(QStringLiteral("bin"), Utils::dllName(u"Qt6Gui", os));
    } else {
        files << Fs::join(QStringLiteral("bin"), Utils::dllName(u"Qt5Core", os))
              << Fs::join(QStringLiteral("bin"), Utils::dllName(u"Qt5Gui", os));
    }

    // Runtime libraries spread over the four folders the lookup tries, one of them twice.
    files << QStringLiteral("lib/x64/msvcp140.dll") << QStringLiteral("bin/msvcp140.dll")
          << QStringLiteral("bin/x64/vcruntime140.dll") << QStringLiteral("lib/openal32.dll")
          << QStringLiteral("bin/d3dcompiler_47.dll") << QStringLiteral("bin/SDL2.dll")
          << QStringLiteral("bin/README-SDL.txt");
    if (v > 54)
        files << Fs::join(QStringLiteral("bin"), Utils::dllName(u"VarjoLib", os));

    // The editor's library: release forms in "bin", debug forms only in "lib".
    using namespace Pr::Private::KnownNames;
    for (Pr::Precision precision : { Pr::Precision::Float, Pr::Precision::Double }) {
        const QString editor = QLatin1String(EditorLibrary);
        files << Fs::join(QStringLiteral("bin"),
                          Utils::dllName(Pr::Private::binaryName(editor, precision, false), os))
              << Fs::join(QStringLiteral("lib"),
                          Utils::dllName(Pr::Private::binaryName(editor, precision, true), os));
    }
    // The .NET Framework assembly's debug form.
    files << QStringLiteral("bin/CorvaneSharp_x64d.dll");

    const bool gdal = sdk.edition == Pr::Edition::Velmor || sdk.edition == Pr::Edition::Ostra
        || sdk.edition == Pr::Edition::Tamsel;
    if (gdal) {
        files << QStringLiteral("bin/gdaldata/gcs.csv")
              << Fs::join(QStringLiteral("lib"), Utils::dllName(u"NCSEcw", os))
              << Fs::join(QStringLiteral("bin"), Utils::dllName(u"gdal", os))
              << QStringLiteral("bin/gdalplugins/gdal_ECW_JP2ECW.dll");
        if (v == 48)
            files << QStringLiteral("bin/gdal_vn.dll") << QStringLiteral("bin/gdaldata_vn/vn.csv");
        if (v > 48)
            files << Fs::join(QStringLiteral("bin"), Utils::dllName(u"gdal3", os))
                  << QStringLiteral("bin/gdal3data/gcs.csv")
                  << QStringLiteral("bin/gdal3plugins/ecw.txt");
    }

    // Template binaries: the VR template's editor plugin, and the IG template's plugin or (up
    // to 50) its host libraries and the KDIS library.
    files += templateEditorPlugin(sdk, Pr::AppTemplate::Vr, QStringLiteral("VREditorPlugin"), os);
    if (v > 50) {
        files
            += templateEditorPlugin(sdk, Pr::AppTemplate::Ig, QStringLiteral("IGEditorPlugin"), os);
    } else {
        const QString igBin = QStringLiteral("utils/project/template/ig/bin");
        for (const QString& plugin : Pr::SdkMeta::templateInternalPlugins(sdk, Pr::AppTemplate::Ig,
                                                                          Pr::AppApi::Cpp_Vs2015)) {
            if (!plugin.isEmpty())
                files += libraryForms(igBin, plugin, os);
        }
        files << Fs::join(igBin, QStringLiteral("kdis.dll")) << QStringLiteral("bin/HLA.dll");
    }
    return files;
}

Options withIdeTemplates(Options options)
{
    using Pr::AppApi;
    options.ideFolders
        = { AppApi::Cpp_Vs2015, AppApi::Cpp_Sdl_Vs, AppApi::Cpp_GnuMake, AppApi::Cpp_QMake,
            AppApi::Cpp_CMake,  AppApi::Cs_Dnc,     AppApi::Cs_Vs };
    options.ideTemplateFiles = true;
    options.qtMainSources = true;
    return options;
}

Options withProjectContent(Options options)
{
    options = withIdeTemplates(std::move(options));
    options.engineLibraries = true;
    options.lib = true;
    if (!options.templates.contains(Pr::AppTemplate::Empty))
        options.templates.append(Pr::AppTemplate::Empty);
    options.copiedContent = true;
    return options;
}

bool writeProjectBinaries(const Pr::Sdk& sdk, Utils::OsType os)
{
    bool ok = true;
    for (const QString& file : projectBinaryFiles(sdk, os))
        ok = ok && Private::writeFile(Fs::join(sdk.path, file), "binary " + file.toUtf8() + '\n');
    return ok;
}

QStringList projectSourceFiles()
{
    return {
        QStringLiteral("source/apps/main/main.cpp"),
        QStringLiteral("source/apps/main/MAIN.CPP"),
        QStringLiteral("source/apps/main/app.h"),
        QStringLiteral("source/apps/main/app.hpp"),
        QStringLiteral("source/apps/main/x.H"),
        QStringLiteral("source/apps/main/notes.txt"),
        QStringLiteral("source/apps/main/form.ui"),
        QStringLiteral("source/apps/main/sub/deep.cpp"),
        QStringLiteral("source/apps/main_sdl/main.cpp"),
        QStringLiteral("source/apps/main_sdl/AppSDL/Window.h"),
        QStringLiteral("source/apps/main_qt/main_qt.cpp"),
        QStringLiteral("source/apps/main_qt/main.cpp"),
        QStringLiteral("source/apps/main_qt/window.h"),
        QStringLiteral("source/apps/main_qt/form.ui"),
        QStringLiteral("source/apps/main_qt/AppQt/widget.cpp"),
        QStringLiteral("source/apps/common/common.cpp"),
        QStringLiteral("source/csharp/apps/main/Program.cs"),
        QStringLiteral("source/csharp/apps/main/notes.txt"),
        QStringLiteral("source/apps/features/ComponentSystem/component.cpp"),
        QStringLiteral("utils/project/template/vr/source/vr.cpp"),
        QStringLiteral("utils/project/template/vr/include/vr.h"),
        QStringLiteral("utils/project/template/ig/source/ig.cpp"),
        QStringLiteral("utils/project/template/ig/source_csharp/Ig.cs"),
        QStringLiteral("utils/project/template/ig/source_csharp/launchSettings.json"),
        QStringLiteral("utils/project/template/ig/source_csharp/Properties/launchSettings.json"),
        QStringLiteral("utils/project/xmldocs/bin/CorvaneSharp_x64d.xml"),
        QStringLiteral("utils/project/xmldocs/bin/CorvaneSharp_double_x64d.xml"),
        QStringLiteral("utils/project/xmldocs/include/float/Corvane.xml"),
        QStringLiteral("utils/project/xmldocs/include/double/Corvane.xml"),
    };
}

bool writeProjectSources(const Pr::Sdk& sdk)
{
    bool ok = true;
    for (const QString& file : projectSourceFiles())
        ok = ok && Private::writeFile(Fs::join(sdk.path, file), "// " + file.toUtf8() + '\n');
    return ok;
}

bool writeSamplesPackSources(const QString& projectFolder, const QString& name)
{
    const QString source = Fs::join(projectFolder, QStringLiteral("source"));
    const QByteArray project = "<Project>$(PROJECT_NAME)</Project>\n";
    return Private::writeFile(
               Fs::join(source, Fs::fileNameWithExtension(name, QStringLiteral("vcxproj"))),
               project)
        && Private::writeFile(Fs::join(source, QStringLiteral("Other.vcxproj")), project)
        && Private::writeFile(Fs::join(source, QStringLiteral("main.cpp")), "int main() {}\n")
        && Private::writeFile(Fs::join(source, QStringLiteral("readme.txt")), "$(PROJECT_NAME)\n");
}

} // namespace FixtureSdk
