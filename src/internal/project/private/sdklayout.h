#pragma once

// Where things lie inside an installed SDK, how the engine's binaries and plugin libraries are
// named, and the small in-place file rewriters of the project operations. Paths are joined and
// cleaned with "/"; relative results are relative to an SDK's or a project's root.

#include "project/core/enums.h"

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace Pr {

struct Config;
struct Demo;
struct Sdk;

namespace Private {

// The Ig application template brings plugins of its own above this internal version.
inline constexpr quint16 IgTemplatePluginsAbove = 50;

QString sdkBinPath(const Sdk& sdk);
QString sdkDataPath(const Sdk& sdk);
QString sdkExternPath(const Sdk& sdk);
QString sdkIncludePath(const Sdk& sdk);
QString sdkLibPath(const Sdk& sdk);
QString sdkUtilsPath(const Sdk& sdk);
QString projectUtilsPath(const Sdk& sdk);
QString upgradeScriptsPath(const Sdk& sdk);
QString upgradeProjectScriptsPath(const Sdk& sdk);
QString featuresSourcePath(const Sdk& sdk);
QString engineBinPath(const Sdk& sdk, const Config& config);
// The SDK's script runner and data packer.
QString scriptToolPath(const Sdk& sdk);
QString packerPath(const Sdk& sdk);

QString ideTemplatePath(const Sdk& sdk, AppApi api);
QString mainSourcePath(const Sdk& sdk, AppApi api);
QString commonSourcePath(const Sdk& sdk, AppApi api);
// Relative to projectUtilsPath.
QString appTemplateDir(AppTemplate appTemplate);

QString pluginBinDir(quint16 internalVersion, const QString& plugin);
QString sdkPluginBinPath(const Sdk& sdk, const QString& plugin);
QString pluginDataDir(const QString& plugin);
QString pluginSourceDir(const QString& plugin);
QString pluginIncludeDir(const QString& plugin);
QString pluginLibDir(const QString& plugin);
QString pluginDocsDir(const QString& plugin);
QString pluginLibrarySuffix(quint16 internalVersion, bool editor);
QString vendorPluginName(quint16 internalVersion, const QString& name);
QString templatePluginBinPath(const Sdk& sdk, AppTemplate appTemplate, const QString& plugin);

QString editorFolderName(const Sdk& sdk, bool debug);
QString demoBinPath(const Demo& demo, quint16 internalVersion, bool floatPrecision);
QStringList editorImportPlugins(const Sdk& sdk);

// "<name>[_double]_x64[d]", without extension.
QString binaryName(const QString& name, Precision precision, bool debug);
// Release name, then debug name.
QStringList binaryNames(const QString& name, Precision precision);
QByteArray precisionSuffix(const Config& config);

bool pathExists(const QString& path);
bool fileExists(const QString& path);
QByteArray withGuidPrefix(const QByteArray& value);

using Replacements = QVector<QPair<QByteArray, QByteArray>>;

// The two halves of an in-place rewrite. The read opens the existing file for reading and
// writing (never creating it) and warns "Can't open file (%1)" when it cannot; the write goes
// through a save file and warns "File writing error(%1)" when it fails, leaving the old content.
std::optional<QByteArray> readForRewrite(const QString& path);
bool writeRewritten(const QString& path, const QByteArray& bytes);

// Rewrite an existing file in place (it is never created); false after one warning when the file
// cannot be opened or written. The write goes through a save file, so a failed write leaves the
// old content.
bool replaceInFile(const QString& path, const Replacements& replacements);
bool replaceInFile(const QString& path, const QByteArray& from, const QByteArray& to);
bool replaceRegExpInFile(const QString& path, const QString& pattern, const QString& replacement);

// Drops, in place, the names that equal a known name or the name of a record.
template<typename Record>
void removeKnownPlugins(QStringList& plugins, const QStringList& known,
                        const QVector<Record>& records)
{
    QStringList kept;
    for (const QString& plugin : plugins) {
        bool isKnown = known.contains(plugin);
        for (const Record& record : records)
            isKnown = isKnown || record.name == plugin;
        if (!isKnown)
            kept.append(plugin);
    }
    plugins = kept;
}

} // namespace Private

} // namespace Pr
