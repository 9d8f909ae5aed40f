#pragma once

// A fixture SDK: the folders and files an installed SDK holds, as far as the program looks at
// them, with a few bytes in each file. File names follow the host's form (or the OS asked for).
// Also the add-on, asset, demo and template package folders that go with SDKs.

#include "base/ostype.h"
#include "fixturesamplespacks.h"
#include "project/core/enums.h"
#include "project/core/types.h"

#include <QByteArray>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace FixtureSdk {

// A template package: its id is "template_" + name + version + OS.
struct TemplateOptions
{
    QString name = QStringLiteral("fixture_template");
    QString version = QStringLiteral("1.0.0");
    QString customApp;
    QString startingWorld;
    QString args;
    QStringList plugins;
    Utils::OsType os = Utils::Host::osType();
    // Written only when set, so that older manifests stay as they were.
    QString topic;
    QString title;
    QString description;
    QStringList dependencies;
    QStringList apis;
    QString precision;
    QStringList binaryTypes;
    QStringList products;
    bool isEmptyTemplate = false;
    // The card image's file name below ".meta/images" (a real PNG is written there).
    QString cardImage;
};

struct Options
{
    QString version = QStringLiteral("2.20.0");
    quint16 internalVersion = 57;
    Pr::Edition edition = Pr::Edition::Brenna;
    Pr::SdkType type = Pr::SdkType::Bin;
    // Empty: "sdk_<edition>_<type>_linux".
    QString internalId;
    // The manifest's product ids; none when empty.
    QStringList products;
    Utils::OsType os = Utils::Host::osType();

    // The engine's and the editor's libraries (and the editor program) in "bin", both precisions.
    bool engineLibraries = false;
    // Engine and editor plugin libraries, both precisions, release and debug.
    QStringList plugins;
    QStringList editorPlugins;
    // Where the plugin libraries go: the internal version's plugin folders, or "lib".
    bool pluginsInLib = false;
    // The "lib" folder (made anyway when pluginsInLib is set).
    bool lib = false;
    // "utils/project/<template folder>" of each template.
    QVector<Pr::AppTemplate> templates;
    // Every file and folder a create from the SDK copies, for the script API and those of
    // ideFolders, both precisions and each of `templates` (writeCopiedContent in
    // fixturecontent.h), written after the rest.
    bool copiedContent = false;
    // Template packages that come with the SDK: "templates/<folder>" each.
    QVector<QPair<QString, TemplateOptions>> templatePackages;
    // "utils/project/<IDE folder>" of each API.
    QVector<Pr::AppApi> ideFolders;
    // "source/apps/main_qt".
    bool qtMainSources = false;
    // The template files in each of ideFolders and, with qtMainSources, the Qt main sources
    // (fixtureidetemplates.h).
    bool ideTemplateFiles = false;
    // The editor and engine plugin templates ("DefaultPlugin" and the internal version's sample
    // plugins) below "utils/editor_plugin/template" and "utils/plugin/template", with a Visual
    // Studio and a CMake layout each, and a support file in the CMake IDE template's "cmake"
    // folder. Their texts hold the placeholders the plugin projects fill.
    bool pluginTemplates = false;
    // "utils/upgrade_project/<version>", with meta.xml holding the bytes unless they are null.
    QMap<QString, QByteArray> upgradeFolders;
    // The content upgrade tool (the script runner in "bin", which says it upgraded and ends well)
    // and its "utils/upgrade" folder, so that a project upgraded to the SDK migrates.
    bool upgradeTool = false;
    // Samples metadata files by path relative to the SDK (see samplesMetaPaths()).
    QMap<QString, QByteArray> samplesMeta;
    // Files of sample folders, relative to the SDK, each holding its own path.
    QStringList sampleFiles;
    // Argv-recording stand-in programs (fixtureprograms.h), relative to the SDK.
    QStringList samplePrograms;
    // PNG pictures (96 x 80) of sample categories, relative to the SDK.
    QStringList sampleImages;
    // The manifest's "samples_meta_path" (left out when empty) and the samples packs whose
    // metadata files go there (fixturesamplespacks.h).
    QString samplesMetaPath;
    QVector<SamplesPackOptions> samplesPacks;
};

// The samples every SDK built with withSamples() holds.
struct FixtureSamples
{
    // Script sample: "data/samples/basics/hello" (its script "hello.cpp"), in section "basics".
    static QString scriptPath();
    // C++ sample: the folder "source/samples/api/hello_api" with "CMakeLists.txt" and the
    // program "hello_api" (a stand-in), in section "api".
    static QString cppPath();
    static QString cppProject();
};

// `options` with the script and the C++ sample of FixtureSamples: their metadata files, their
// files, and stand-ins of the sample's program and of the SDK's main and editor programs (single
// precision, release) that a script sample is run and edited with.
Options withSamples(Options options);

// The four samples metadata files an SDK may hold, relative to its folder.
QStringList samplesMetaPaths();

// Writes the SDK into `folder` (made when missing) and returns its record, or nothing when a
// file could not be written.
std::optional<Pr::Sdk> build(const QString& folder, const Options& options);

// One plugin's own folders below `root` (an SDK's or a demo's folder) as internal version `v`
// lays them out: the engine plugin's libraries in both precisions, release and debug, each with
// its ".pdb", and "sub/helper.txt" in the plugin's binaries folder; "plugin.cfg" in its data
// folder, and from 59 the packed "<data folder>.cvp"; one file in each of its source, include,
// lib and docs folders. Every file holds its own relative path. False when a file could not be
// written.
bool writePluginFolders(const QString& root, quint16 v, const QString& plugin,
                        Utils::OsType os = Utils::Host::osType());

// The manifest text the package readers take.
QByteArray manifest(const Options& options);

// An add-on or an asset package: both kinds share one manifest layout.
struct AddonOptions
{
    QString name = QStringLiteral("fixture_addon");
    QString version = QStringLiteral("1.0.0");
    QString title = QStringLiteral("Fixture Add-on");
    QString description;
    QStringList dependencies;
    QString externPlugin;
    // The card image's file name below ".meta/images" (written there); empty: the manifest names
    // none.
    QString cardImage;
    // Addresses as a catalogue gives them: the manifest's card image when cardImage is empty,
    // and its gallery. No file is written for them.
    QString cardImageAddress;
    QStringList imageAddresses;
    Utils::OsType os = Utils::Host::osType();
};

QByteArray addonManifest(const AddonOptions& options);
// Writes the package into `folder` (made when missing) and returns the id the registries file it
// under, or nothing when a file could not be written.
std::optional<QByteArray> buildAddon(const QString& folder, const AddonOptions& options);

// A tool package: its id is "tool_" + name + version + OS.
struct ToolOptions
{
    QString name = QStringLiteral("fixture_tool");
    QString version = QStringLiteral("1.0");
    QString title = QStringLiteral("Fixture Tool");
    QString documentationUrl;
    // The manifest's card image address; no file is written for it.
    QString cardImageAddress;
    Utils::OsType os = Utils::Host::osType();
};

std::optional<QByteArray> buildTool(const QString& folder, const ToolOptions& options);

// A demo package. The texts go into the manifest as they are, so values the program does not
// know can be written too.
struct DemoOptions
{
    QString name = QStringLiteral("fixture_demo");
    QString version = QStringLiteral("1.0.0");
    QString title = QStringLiteral("Fixture Demo");
    QString command;
    QString args;
    QString defines;
    QString startingWorld;
    QString customApp;
    // Null: no element in the manifest.
    QString precision;
    QString runWorkflow;
    QString projectTemplate;
    QStringList apis;
    QStringList dependencies;
    QStringList plugins;
    QStringList products;
    QStringList envPaths;
    Utils::OsType os = Utils::Host::osType();
};

QByteArray demoManifest(const DemoOptions& options);
std::optional<QByteArray> buildDemo(const QString& folder, const DemoOptions& options);

// One template version package.

QByteArray templateManifest(const TemplateOptions& options);
std::optional<QByteArray> buildTemplate(const QString& folder, const TemplateOptions& options);

} // namespace FixtureSdk
