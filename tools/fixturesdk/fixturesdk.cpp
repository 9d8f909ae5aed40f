/*
 * Writes folder trees that look like an installed SDK, or like an add-on, tool, demo or template
 * package, from option structs filled by the caller. Each package function turns its options into
 * manifest text, writes that first, adds an image file where the options name one, and returns the
 * id built from name, version and OS. The SDK path is longer: build() makes the root and manifest,
 * fills an SDK record, then uses that record to find where each optional group of files belongs.
 * Success travels as a bool that stops further writing once it turns false, and the caller gets an
 * empty optional. Nothing is rolled back, so a failed call can leave a partial tree on disk.
 */
#include "fixturesdk.h"

#include "fixturecontent.h"
#include "fixturefiles.h"
#include "fixtureidetemplates.h"
#include "fixtureprograms.h"
#include "fs/paths.h"
#include "project/private/knownnames.h"
#include "project/private/sdklayout.h"
#include "project/sdkmeta.h"
#include "utils/utils.h"

#include <QColor>
#include <QDir>
#include <QImage>

namespace FixtureSdk {

namespace {

using Private::makeDir;
using Private::writeFile;

// Both manifest() and build() take the id from here, so the manifest's internal_id and the start
// of the record's id agree. The "linux" ending is fixed text and does not follow options.os.
QString internalId(const Options& options)
{
    if (!options.internalId.isEmpty())
        return options.internalId;
    return QStringLiteral("sdk_%1_%2_linux")
        .arg(Pr::editionKey(options.edition).toLower(), Pr::sdkTypeKey(options.type));
}

// Release and debug libraries of a base name for both precisions.
QStringList libraries(const QString& base, Utils::OsType os)
{
    // The order is float names first, then double. Callers write one file per entry, so a name
    // added by binaryNames() turns up in the engine, editor and plugin folders alike.
    QStringList names;
    for (Pr::Precision precision : { Pr::Precision::Float, Pr::Precision::Double }) {
        for (const QString& name : Pr::Private::binaryNames(base, precision))
            names.append(Utils::dllName(name, os));
    }
    return names;
}

// Text as an XML element's content.
QByteArray xmlText(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

// Only the text is escaped; the element name goes in as it is and must already be a valid XML
// name. A null or empty text still gives an element with no content. The line starts with two
// spaces and ends with a newline, so callers nest it by putting two more spaces in front.
QByteArray element(const char* name, const QString& text)
{
    return "  <" + QByteArray(name) + '>' + xmlText(text) + "</" + QByteArray(name) + ">\n";
}

// An element only when the text is not null, so a manifest can leave it out.
QByteArray optionalElement(const char* name, const QString& text)
{
    // The test is for null, not for empty: QString() leaves the element out, while an empty string
    // that is not null writes an empty element.
    return text.isNull() ? QByteArray() : element(name, text);
}

// The container is written even when there are no items, unlike productsElement(), which then
// returns nothing.
QByteArray listElement(const char* container, const char* name, const QStringList& items)
{
    QByteArray xml = "  <" + QByteArray(container) + ">\n";
    for (const QString& item : items)
        xml += "  " + element(name, item);
    return xml + "  </" + QByteArray(container) + ">\n";
}

// The body goes in unchanged, so it must already be escaped and end with a newline, as the output
// of element() does.
QByteArray manifestDocument(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<manifest>\n" + body + "</manifest>\n";
}

// The id the package readers make of name, version and OS text.
QByteArray packageId(const QString& name, const QString& version, Utils::OsType os)
{
    // The parts are joined without a separator: "fixture_addon" and "1.0.0" give
    // "fixture_addon1.0.0" followed by the OS text. Nothing is escaped here, so the id holds the
    // raw name even where the manifest holds an escaped one.
    return name.toUtf8() + version.toUtf8() + Utils::osTypeToString(os);
}

QByteArray productsElement(const QStringList& products)
{
    if (products.isEmpty())
        return QByteArray();
    QByteArray text = "  <products>";
    for (const QString& product : products)
        text += "<product>" + product.toHtmlEscaped().toUtf8() + "</product>";
    return text + "</products>\n";
}

// The folder is made absolute first, so a relative one counts from the current directory. No
// folder is made here; that a missing package folder gets created rests on writeFile().
bool writeManifest(const QString& folder, const QByteArray& manifest)
{
    return writeFile(Fs::join(QDir(folder).absolutePath(), QStringLiteral("manifest")), manifest);
}

// The editor flag changes only the suffix of the library name. Engine and editor libraries of one
// plugin therefore share a folder, and pluginsInLib moves both kinds to "lib".
bool writePlugin(const QString& root, const QString& plugin, bool editor, const Options& options)
{
    const quint16 v = options.internalVersion;
    const QString base
        = Pr::Private::vendorPluginName(v, plugin) + Pr::Private::pluginLibrarySuffix(v, editor);
    const QString folder = options.pluginsInLib
        ? Fs::join(root, QStringLiteral("lib"))
        : Fs::join(root, Pr::Private::pluginBinDir(v, plugin));
    // The files hold a line of text, not a loadable library, so they serve code that looks for
    // names and paths. The first failed write ends the loop and leaves the earlier files in place.
    for (const QString& name : libraries(base, options.os)) {
        if (!writeFile(Fs::join(folder, name), "plugin " + name.toUtf8() + '\n'))
            return false;
    }
    return true;
}

// A plugin template's Visual Studio project: real MSBuild XML that names the template, and the
// placeholders the plugin projects fill.
QByteArray pluginVsProject(const QString& name)
{
    // The name is inserted without escaping, so it must not hold characters that are special in
    // XML. The import has no condition, so MSBuild refuses the project unless "props/common.props"
    // lies beside it; writePluginTemplate() writes that file.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<Project DefaultTargets=\"Build\" ToolsVersion=\"15.0\" "
           "xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\n"
           "  <PropertyGroup Label=\"Globals\">\n"
           "    <CorvanePluginTemplate>"
        + name.toUtf8()
        + "</CorvanePluginTemplate>\n"
          "    <CorvanePlugin>$(PLUGIN_NAME)</CorvanePlugin>\n"
          "    <CorvaneVendor>$(VENDOR_NAME)</CorvaneVendor>\n"
          "    <CorvaneDoublePrecision>$(DOUBLE_PRECISION)</CorvaneDoublePrecision>\n"
          "  </PropertyGroup>\n"
          "  <PropertyGroup>\n"
          "    <LocalDebuggerCommandArguments>$(DEBUG_COMMAND)</LocalDebuggerCommandArguments>\n"
          "  </PropertyGroup>\n"
          "  <ImportGroup Label=\"PropertySheets\">\n"
          "    <Import Project=\"props\\common.props\" />\n"
          "  </ImportGroup>\n"
          "</Project>\n";
}

// The same for CMake: a list cmake reads without a compiler.
QByteArray pluginCMakeList(const QString& name)
{
    // LANGUAGES NONE keeps CMake from looking for a compiler. The debug command sits in a bracket
    // argument, where CMake expands no variables and no escapes, so quotes and backslashes in the
    // filled-in command survive. Only a command that itself holds the closing bracket sequence
    // would end it early.
    return "# Plugin template " + name.toUtf8()
        + "\ncmake_minimum_required(VERSION 3.16)\n"
          "project($(PLUGIN_NAME) LANGUAGES NONE)\n"
          "set(CORVANE_PLUGIN_TEMPLATE \""
        + name.toUtf8()
        + "\")\n"
          "set(CORVANE_PLUGIN \"$(PLUGIN_NAME)\")\n"
          "set(CORVANE_VENDOR \"$(VENDOR_NAME)\")\n"
          "set(CORVANE_DOUBLE_PRECISION $(DOUBLE_PRECISION))\n"
          "set(CORVANE_DEBUG_ARGS [=[$(DEBUG_COMMAND)]=])\n";
}

// Holds no template name or placeholder, so the same text serves each template; only the file name
// differs.
const char* const PluginFilters = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                  "<Project ToolsVersion=\"4.0\" "
                                  "xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\n"
                                  "  <ItemGroup>\n"
                                  "    <Filter Include=\"Source Files\" />\n"
                                  "  </ItemGroup>\n"
                                  "</Project>\n";

// An empty but valid property sheet, enough for the import in pluginVsProject() to succeed.
const char* const PluginProps = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                "<Project xmlns=\"http://schemas.microsoft.com/developer/msbuild/"
                                "2003\">\n"
                                "  <PropertyGroup Label=\"UserMacros\" />\n"
                                "</Project>\n";

// One plugin template: "source" and the two layout folders. The layout folders also hold a file
// and a subfolder that are not build files.
bool writePluginTemplate(const QString& folder, const QString& name, bool metadata)
{
    // The default template's sources are called "Plugin.cpp" and "Plugin.h", while its project
    // file stays "DefaultPlugin.vcxproj". A sample plugin uses its own name for all of them.
    const bool isDefault = name == QLatin1String("DefaultPlugin");
    const QString source = Fs::join(folder, QStringLiteral("source"));
    const QString vs = Fs::join(folder, QStringLiteral("VSCpp"));
    const QString cmake = Fs::join(folder, QStringLiteral("CMake"));
    const QString sourceName = isDefault ? QStringLiteral("Plugin") : name;
    // The sources use placeholders between @ signs and the build files use the $(NAME) form, so
    // code that fills a template has to handle both. The nested "cmake/CMakeLists.txt" has the
    // same file name as the real build file one level up, so a search by file name alone finds
    // two. The chain stops at the first failed write.
    bool ok = writeFile(Fs::join(source, sourceName + QStringLiteral(".cpp")),
                        "#include \"@PLUGIN_CLASS_AND_FILE_NAME@.h\"\n"
                        "// metadata: @PLUGIN_METADATA_JSON_FILENAME@\n")
        && writeFile(Fs::join(source, sourceName + QStringLiteral(".h")),
                     "class @PLUGIN_CLASS_AND_FILE_NAME@;\n")
        && writeFile(Fs::join(vs, name + QStringLiteral(".vcxproj")), pluginVsProject(name))
        && writeFile(Fs::join(vs, name + QStringLiteral(".vcxproj.filters")), PluginFilters)
        && writeFile(Fs::join(vs, QStringLiteral("readme.txt")), "not a build file\n")
        && writeFile(Fs::join(vs, QStringLiteral("props/common.props")), PluginProps)
        && writeFile(Fs::join(cmake, QStringLiteral("CMakeLists.txt")), pluginCMakeList(name))
        && writeFile(Fs::join(cmake, QStringLiteral("readme.txt")), "not a build file\n")
        && writeFile(Fs::join(cmake, QStringLiteral("cmake/CMakeLists.txt")),
                     "# A support folder's own list, not the plugin's build file.\n"
                     "set(CORVANE_NESTED_LIST TRUE)\n");
    // The file name and the JSON's "name" are fixed to DefaultPlugin, so the flag suits only that
    // template; writePluginTemplates() sets it for the editor one alone. The file goes into both
    // layout folders, not into "source".
    if (metadata) {
        const QByteArray json = "{ \"name\": \"DefaultPlugin\", \"plugin\": \"$(PLUGIN_NAME)\", "
                                "\"vendor\": \"$(VENDOR_NAME)\" }\n";
        ok = ok && writeFile(Fs::join(vs, QStringLiteral("DefaultPlugin.json")), json)
            && writeFile(Fs::join(cmake, QStringLiteral("DefaultPlugin.json")), json);
    }
    return ok;
}

// Reads the SDK's paths and internal version from the record, so build() must have filled it
// before this call.
bool writePluginTemplates(const Pr::Sdk& sdk)
{
    const QString utils = Pr::Private::sdkUtilsPath(sdk);
    const QString editor = Fs::join(utils, QStringLiteral("editor_plugin/template"));
    const QString engine = Fs::join(utils, QStringLiteral("plugin/template"));
    bool ok = writePluginTemplate(Fs::join(editor, QStringLiteral("DefaultPlugin")),
                                  QStringLiteral("DefaultPlugin"), true)
        && writePluginTemplate(Fs::join(engine, QStringLiteral("DefaultPlugin")),
                               QStringLiteral("DefaultPlugin"), false);
    // The sample lists depend on the internal version, so two SDK versions can get different
    // template folders. After a failure the loops still run to their end, but ok keeps them from
    // writing more.
    for (const auto& sample : Pr::SdkMeta::editorPluginSamples(sdk.internalVersion))
        ok = ok && writePluginTemplate(Fs::join(editor, sample.name), sample.name, false);
    for (const auto& sample : Pr::SdkMeta::enginePluginSamples(sdk.internalVersion))
        ok = ok && writePluginTemplate(Fs::join(engine, sample.name), sample.name, false);
    // A support file beside the CMake template's build file (ideTemplateFiles writes that one).
    const QString cmake = Pr::Private::ideTemplatePath(sdk, Pr::AppApi::Cpp_CMake);
    return ok
        && writeFile(Fs::join(cmake, QStringLiteral("cmake/CorvaneCMakeVariables.cmake")),
                     "set(CORVANE_VARIABLES TRUE)\n");
}

} // namespace

// The order is part of the contract: withSamples() picks the C++ metadata by index 0 and the
// script metadata by index 2. Add new paths at the end.
QStringList samplesMetaPaths()
{
    return { QStringLiteral("source/samples/.meta/meta.xml"),
             QStringLiteral("source/csharp/samples/.meta/meta.xml"),
             QStringLiteral("data/samples/.meta/meta.xml"),
             QStringLiteral("source/samples/.meta/meta_3rdparty.xml") };
}

// Collects paths relative to the root first and writes them in one loop at the end, so that each
// file can hold its own relative path. That content is the same wherever the root lies.
bool writePluginFolders(const QString& root, quint16 v, const QString& plugin, Utils::OsType os)
{
    using namespace Pr::Private;
    const QString base = vendorPluginName(v, plugin) + pluginLibrarySuffix(v, false);
    const QString binDir = pluginBinDir(v, plugin);
    QStringList files;
    // The ".pdb" is written for each library whatever the OS. Its name is the library's with the
    // extension swapped.
    for (const QString& library : libraries(base, os))
        files << Fs::join(binDir, library)
              << Fs::join(binDir, Fs::replaceExtension(library, u"pdb"));
    files << Fs::join(binDir, QStringLiteral("sub/helper.txt"))
          << Fs::join(pluginDataDir(plugin), QStringLiteral("plugin.cfg"));
    // Version 58 gets no packed file; version 59 gets one named after the data folder, beside that
    // folder and not in it.
    if (v >= 59)
        files << Fs::fileNameWithExtension(pluginDataDir(plugin), QStringLiteral("cvp"));
    for (const QString& folder : { pluginSourceDir(plugin), pluginIncludeDir(plugin),
                                   pluginLibDir(plugin), pluginDocsDir(plugin) })
        files << Fs::join(folder, QStringLiteral("readme.txt"));
    const QString absoluteRoot = QDir(root).absolutePath();
    for (const QString& file : files) {
        if (!writeFile(Fs::join(absoluteRoot, file), file.toUtf8() + '\n'))
            return false;
    }
    return true;
}

// The internal id and the version are inserted unescaped, so they must be free of XML special
// characters; the samples path and the products are escaped. The OS element is fixed text, like
// the ending of the default internal id. With default options the version is 2.20.0 and the
// internal version 57.
QByteArray manifest(const Options& options)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<manifest>\n  <resource>sdk</resource>\n"
           "  <internal_id>"
        + internalId(options).toUtf8() + "</internal_id>\n  <version>" + options.version.toUtf8()
        + "</version>\n  <edition>" + Pr::editionKey(options.edition).toUtf8()
        + "</edition>\n  <type>" + Pr::sdkTypeKey(options.type).toUtf8()
        + "</type>\n  <os>linux</os>\n  <internal_version>"
        + QByteArray::number(options.internalVersion) + "</internal_version>\n"
        + (options.samplesMetaPath.isEmpty()
               ? QByteArray()
               : element("samples_meta_path", options.samplesMetaPath))
        + productsElement(options.products) + "</manifest>\n";
}

// The steps run in a fixed order because later ones use the root and the record made by earlier
// ones. Each step is guarded by ok, either in its condition or by short-circuit, so a step added
// here must keep that guard or it could turn an earlier failure back into success.
std::optional<Pr::Sdk> build(const QString& folder, const Options& options)
{
    const QString root = QDir(folder).absolutePath();
    bool ok = makeDir(root);
    // The folders the SDK registry asks for; an editor-only SDK has none of them.
    if (options.type != Pr::SdkType::BinEditor) {
        for (const char* sub : { "bin", "data", "include", "source", "utils" })
            ok = ok && makeDir(Fs::join(root, QLatin1String(sub)));
    }
    ok = ok && writeFile(Fs::join(root, QStringLiteral("manifest")), manifest(options));

    // Filled before the optional content because the path helpers below take the record, not the
    // folder.
    Pr::Sdk sdk;
    // The record's id joins the internal id and the version with a dash, so the default one ends
    // in "_linux-2.20.0". The manifest carries the internal id without the version.
    sdk.id = internalId(options) + QLatin1Char('-') + options.version;
    sdk.name = QStringLiteral("Fixture SDK");
    sdk.version = options.version;
    sdk.path = root;
    sdk.internalVersion = options.internalVersion;
    sdk.edition = options.edition;
    sdk.type = options.type;

    using namespace Pr::Private::KnownNames;
    // Names follow options.os, not the host, so a tree for another OS can be written. The library
    // files are plain text, while the editor programs can be started.
    if (ok && options.engineLibraries) {
        const QString bin = Pr::Private::sdkBinPath(sdk);
        const QStringList names = libraries(QLatin1String(EngineLibrary), options.os)
            + libraries(QLatin1String(EditorLibrary), options.os);
        for (const QString& name : names)
            ok = ok && writeFile(Fs::join(bin, name), "binary " + name.toUtf8() + '\n');
        // The editor programs are recording stand-ins: Open Editor on a project made from the
        // SDK starts one for real.
        for (Pr::Precision precision : { Pr::Precision::Float, Pr::Precision::Double }) {
            for (const QString& name :
                 Pr::Private::binaryNames(QLatin1String(EditorProgram), precision))
                ok = ok && writeStandInProgram(Fs::join(bin, Utils::exeName(name, options.os)));
        }
    }
    // The folder is made here and not left to writePlugin(), so it exists with pluginsInLib even
    // when no plugin is listed.
    if (ok && (options.lib || options.pluginsInLib))
        ok = makeDir(Pr::Private::sdkLibPath(sdk));
    for (const QString& plugin : options.plugins)
        ok = ok && writePlugin(root, plugin, false, options);
    for (const QString& plugin : options.editorPlugins)
        ok = ok && writePlugin(root, plugin, true, options);
    // Makes the folders only. Their files come from writeCopiedContent() at the end, and only when
    // copiedContent is set.
    for (Pr::AppTemplate appTemplate : options.templates) {
        ok = ok
            && makeDir(Fs::join(Pr::Private::projectUtilsPath(sdk),
                                Pr::Private::appTemplateDir(appTemplate)));
    }
    for (Pr::AppApi api : options.ideFolders)
        ok = ok && makeDir(Pr::Private::ideTemplatePath(sdk, api));
    if (ok && options.pluginTemplates)
        ok = writePluginTemplates(sdk);
    if (ok && options.qtMainSources)
        ok = makeDir(Pr::Private::mainSourcePath(sdk, Pr::AppApi::Cpp_QMake));
    // Template files go only to the APIs in ideFolders, so setting this option with an empty list
    // and without qtMainSources writes nothing.
    if (options.ideTemplateFiles) {
        for (Pr::AppApi api : options.ideFolders)
            ok = ok && writeIdeTemplate(sdk, api);
        if (options.qtMainSources)
            ok = ok && writeQtMainSources(sdk);
    }
    // "bin" is made here as well because the tool can be asked for without engineLibraries.
    if (ok && options.upgradeTool) {
        ScriptRunnerScript runner;
        runner.writes = { { ScriptRunnerScript::Out, "upgraded\n", QString() } };
        ok = makeDir(Pr::Private::upgradeScriptsPath(sdk)) && makeDir(Pr::Private::sdkBinPath(sdk))
            && writeScriptRunner(Pr::Private::scriptToolPath(sdk), runner);
    }
    // The map's value tells two cases apart: a null one makes just the version's folder, and an
    // empty one that is not null writes an empty "meta.xml". Since ok is part of the loop
    // condition, the plain assignments inside cannot hide an earlier failure.
    for (auto it = options.upgradeFolders.cbegin(); ok && it != options.upgradeFolders.cend();
         ++it) {
        const QString upgradeFolder
            = Fs::join(Pr::Private::upgradeProjectScriptsPath(sdk), it.key());
        ok = makeDir(upgradeFolder);
        if (ok && !it.value().isNull())
            ok = writeFile(Fs::join(upgradeFolder, QStringLiteral("meta.xml")), it.value());
    }
    // There is no null check as in the loop above: each entry reached leads to a file.
    for (auto it = options.samplesMeta.cbegin(); ok && it != options.samplesMeta.cend(); ++it)
        ok = writeFile(Fs::join(root, it.key()), it.value());
    for (const QString& file : options.sampleFiles) {
        const QString path = Fs::join(root, file);
        ok = ok && makeDir(Fs::parentPath(path)) && writeFile(path, file.toUtf8());
    }
    for (const QString& program : options.samplePrograms)
        ok = ok && writeStandInProgram(Fs::join(root, program));
    for (const SamplesPackOptions& pack : options.samplesPacks)
        ok = ok && writeSamplesPackMeta(root, options.samplesMetaPath, pack);
    // Only success counts here. The package id that buildTemplate() returns is dropped, and an
    // empty optional turns ok false.
    for (const auto& package : options.templatePackages) {
        ok = ok
            && buildTemplate(Fs::joinParts({ root, QStringLiteral("templates"), package.first }),
                             package.second);
    }
    // The hue moves on by 70 degrees per picture and wraps at 360: index 0 gives 0, index 1 gives
    // 70, index 5 gives 350 and index 6 gives 60. Neighbouring pictures therefore differ in
    // colour.
    for (int i = 0; ok && i < options.sampleImages.size(); ++i) {
        const QString path = Fs::join(root, options.sampleImages.at(i));
        QImage picture(96, 80, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv((i * 70) % 360, 110, 200));
        // QImage::save() does not create folders, so the parent must exist first. It returns false
        // when the file cannot be written, which ends the loop.
        ok = makeDir(Fs::parentPath(path)) && picture.save(path, "PNG");
    }
    // Comes last, when the template and IDE folders made above already exist.
    if (ok && options.copiedContent)
        ok = writeCopiedContent(sdk, options.templates, options.os);
    if (!ok)
        return std::nullopt;
    return sdk;
}

// A path without an extension, as the metadata gives it; withSamples() adds ".cpp" for the file on
// disk.
QString FixtureSamples::scriptPath()
{
    return QStringLiteral("data/samples/basics/hello");
}

QString FixtureSamples::cppPath()
{
    return QStringLiteral("source/samples/api/hello_api");
}

// Also the base name of the sample's program and the last part of cppPath(); keep the three the
// same when renaming.
QString FixtureSamples::cppProject()
{
    return QStringLiteral("hello_api");
}

// Works on its own copy and adds to what the caller has set, except that metadata already stored
// under these two paths is replaced. Set options.os before calling: the program names are formed
// here, and a later change of OS would leave them in the old form.
Options withSamples(Options options)
{
    // The sample paths come from FixtureSamples, so metadata and files stay in step. The section
    // images are written out by hand here and must match the entries added to sampleImages below.
    options.samplesMeta.insert(
        samplesMetaPaths().at(2),
        "<samples><section name=\"basics\" title=\"Basics\" "
        "image=\"data/samples/.meta/basics.png\">"
        "<description>First steps</description>"
        "<sample type=\"script\" name=\"hello\" path=\""
            + FixtureSamples::scriptPath().toUtf8()
            + "\"><title>Hello</title><description>Prints a greeting</description>"
              "<args>hello 1</args></sample></section></samples>");
    options.samplesMeta.insert(
        samplesMetaPaths().at(0),
        "<samples><section name=\"api\" title=\"API\" image=\"source/samples/.meta/api.png\">"
        "<description>Engine interfaces</description>"
        "<sample type=\"cpp\" name=\"hello_api\" path=\""
            + FixtureSamples::cppPath().toUtf8()
            + "\"><title>Hello API</title><description>Calls the engine</description><project>"
            + FixtureSamples::cppProject().toUtf8() + "</project></sample></section></samples>");
    options.sampleImages << QStringLiteral("data/samples/.meta/basics.png")
                         << QStringLiteral("source/samples/.meta/api.png");
    options.sampleFiles << FixtureSamples::scriptPath() + QStringLiteral(".cpp")
                        << FixtureSamples::cppPath() + QStringLiteral("/CMakeLists.txt");
    const QString bin = QStringLiteral("bin/");
    // Plus binds tighter than the stream operator, so each << adds one complete path. The first is
    // "source/samples/api/hello_api/hello_api", with the OS's program extension if it has one.
    options.samplePrograms << FixtureSamples::cppPath() + QLatin1Char('/')
            + Utils::exeName(FixtureSamples::cppProject(), options.os)
                           << bin
            + Utils::exeName(Pr::Private::binaryName(QStringLiteral("main"), Pr::Precision::Float,
                                                     false),
                             options.os)
                           << bin
            + Utils::exeName(Pr::Private::binaryName(
                                 QLatin1String(Pr::Private::KnownNames::EditorProgram),
                                 Pr::Precision::Float, false),
                             options.os);
    return options;
}

// These elements are written even when their text is empty, unlike the optional ones in
// templateManifest(). Dependencies become one comma-separated text, so a name that holds a comma
// would read as two.
QByteArray addonManifest(const AddonOptions& options)
{
    QByteArray body = element("name", options.name) + element("version", options.version)
        + element("title", options.title) + element("description", options.description)
        + element("dependency", options.dependencies.join(QLatin1Char(',')))
        + element("extern_plugin", options.externPlugin)
        + element("os", QString::fromLatin1(Utils::osTypeToString(options.os)));
    // A local file name wins over an address: with both set, only cardImage reaches the manifest.
    const QString card = options.cardImage.isEmpty() ? options.cardImageAddress : options.cardImage;
    // With gallery images but no card, the block is still written and its card_image element is
    // empty. With neither, the whole block is left out.
    if (!card.isEmpty() || !options.imageAddresses.isEmpty()) {
        body += "  <images>\n  " + element("card_image", card);
        for (const QString& image : options.imageAddresses)
            body += "  " + element("image", image);
        body += "  </images>\n";
    }
    return manifestDocument(body);
}

std::optional<QByteArray> buildAddon(const QString& folder, const AddonOptions& options)
{
    bool ok = writeManifest(folder, addonManifest(options));
    // The image is a line of text under a picture's name, enough for checks that the file exists
    // but not for decoding. buildTemplate() writes a real PNG instead.
    if (ok && !options.cardImage.isEmpty()) {
        const QString image = Fs::joinParts(
            { QDir(folder).absolutePath(), QStringLiteral(".meta/images"), options.cardImage });
        ok = writeFile(image, "image\n");
    }
    if (!ok)
        return std::nullopt;
    return packageId(options.name, options.version, options.os);
}

// The OS text is taken once and used for both the manifest and the id, so the two agree. With
// default options the id is "tool_fixture_tool1.0" plus the OS text. The images block is written
// even when the address is empty.
std::optional<QByteArray> buildTool(const QString& folder, const ToolOptions& options)
{
    const QByteArray os = Utils::osTypeToString(options.os);
    const QByteArray body = element("resource", QStringLiteral("tool"))
        + element("tool_name", options.name) + element("version", options.version)
        + element("title", options.title) + element("documentation_url", options.documentationUrl)
        + element("os", QString::fromLatin1(os)) + "  <images>\n  "
        + element("card_image", options.cardImageAddress) + "  </images>\n";
    if (!writeManifest(folder, manifestDocument(body)))
        return std::nullopt;
    return "tool_" + options.name.toUtf8() + options.version.toUtf8() + os;
}

// Apart from precision, each element is written even when empty. Lists take two forms: apis,
// dependencies and plugins are joined with commas into one text, while products and environment
// paths get one child element per item.
QByteArray demoManifest(const DemoOptions& options)
{
    return manifestDocument(
        element("resource", QStringLiteral("demo")) + element("name", options.name)
        + element("version", options.version) + element("title", options.title)
        + element("command", options.command) + element("args", options.args)
        + element("defines", options.defines) + element("starting_world", options.startingWorld)
        + element("custom_app", options.customApp) + optionalElement("precision", options.precision)
        + element("run_workflow", options.runWorkflow)
        + element("project_template", options.projectTemplate)
        + element("api", options.apis.join(QLatin1Char(',')))
        + element("dependency", options.dependencies.join(QLatin1Char(',')))
        + element("plugins", options.plugins.join(QLatin1Char(',')))
        + listElement("products", "product", options.products)
        + listElement("env_paths", "env_path", options.envPaths)
        + element("os", QString::fromLatin1(Utils::osTypeToString(options.os))));
}

std::optional<QByteArray> buildDemo(const QString& folder, const DemoOptions& options)
{
    if (!writeManifest(folder, demoManifest(options)))
        return std::nullopt;
    return packageId(options.name, options.version, options.os);
}

QByteArray templateManifest(const TemplateOptions& options)
{
    QByteArray body = element("name", options.name) + element("version", options.version)
        + element("custom_app", options.customApp)
        + element("starting_world", options.startingWorld) + element("args", options.args)
        + element("plugins", options.plugins.join(QLatin1Char(',')))
        + element("os", QString::fromLatin1(Utils::osTypeToString(options.os)));
    // Leaves out null and empty values alike, where optionalElement() drops only null. An empty
    // list joins to an empty text and so is left out too. The lambda appends to body by reference,
    // so the order of the calls is the order in the manifest.
    const auto optional = [&body](const char* name, const QString& value) {
        if (!value.isEmpty())
            body += element(name, value);
    };
    optional("topic", options.topic);
    optional("title", options.title);
    optional("description", options.description);
    optional("dependency", options.dependencies.join(QLatin1Char(',')));
    optional("api", options.apis.join(QLatin1Char(',')));
    optional("precision", options.precision);
    optional("binary_type", options.binaryTypes.join(QLatin1Char(',')));
    // The element appears only for an empty template; otherwise it is absent and no "false" is
    // written.
    if (options.isEmptyTemplate)
        body += element("is_empty_template", QStringLiteral("true"));
    body += productsElement(options.products);
    if (!options.cardImage.isEmpty())
        body += "  <images>\n  " + element("card_image", options.cardImage) + "  </images>\n";
    return manifestDocument(body);
}

// Also called by build() for the packages that come with an SDK, which then lie below its
// "templates" folder.
std::optional<QByteArray> buildTemplate(const QString& folder, const TemplateOptions& options)
{
    bool ok = writeManifest(folder, templateManifest(options));
    if (ok && !options.cardImage.isEmpty()) {
        const QString path = Fs::joinParts({ QDir(folder).absolutePath(), QStringLiteral(".meta"),
                                             QStringLiteral("images"), options.cardImage });
        QImage picture(64, 36, QImage::Format_RGB32);
        // The colour comes from the template's name, so the same name gives the same picture
        // within a run. The remainder is taken before the conversion to int, which keeps the hue
        // between 0 and 359 however large the hash is.
        picture.fill(QColor::fromHsv(int(qHash(options.name) % 360), 110, 200));
        ok = makeDir(Fs::parentPath(path)) && picture.save(path, "PNG");
    }
    if (!ok)
        return std::nullopt;
    return "template_" + packageId(options.name, options.version, options.os);
}

} // namespace FixtureSdk
