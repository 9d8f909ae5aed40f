#include "fixturecontent.h"

#include "fixturefiles.h"
#include "fs/paths.h"
#include "project/private/knownnames.h"
#include "project/private/sdklayout.h"
#include "project/sdkmeta.h"
#include "utils/utils.h"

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
QStringList templateEditorPlugin(const Pr::Sdk& sdk, Pr::AppTemplate appTemplate, QString name,
                                 Utils::OsType os)
{
    const quint16 v = sdk.internalVersion;
    if (v > 53)
        name.remove(QStringLiteral("EditorPlugin"));
    const QString base
        = Pr::Private::vendorPluginName(v, name) + Pr::Private::pluginLibrarySuffix(v, true);
    const QString root
        = relativeToSdk(sdk, Pr::Private::templatePluginBinPath(sdk, appTemplate, name));
    QStringList files;
    for (Pr::Precision precision : { Pr::Precision::Float, Pr::Precision::Double }) {
        for (const bool debug : { false, true }) {
            const QString library
                = Utils::dllName(Pr::Private::binaryName(base, precision, debug), os);
            files.append(
                Fs::joinParts({ root, Pr::Private::editorFolderName(sdk, debug), library }));
        }
    }
    return files;
}

} // namespace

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
