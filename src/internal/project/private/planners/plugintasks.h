#pragma once

// The engine plugins of a project: for each plugin the project uses, the files it consists of are
// copied from the SDK (or from the demo when the demo ships its own copy) into the project. Where
// the files lie depends on the SDK's internal version: up to 53 every plugin's libraries share the
// SDK's "bin", from 54 each plugin has folders of its own, and from 59 its data may come packed.

#include "base/ostype.h"
#include "project/core/enums.h"
#include "project/sdkmeta.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <memory>
#include <optional>

namespace Fs {
class IFileSystem;
}

namespace Pr {

struct Config;
struct Demo;
struct Sdk;

namespace Private {

class IProjectProcessingTask;

// (absolute source in the SDK or the demo, destination relative to the project), in build order.
using PluginCopyPairs = QVector<QPair<QString, QString>>;

class IPluginMetaProvider
{
public:
    virtual ~IPluginMetaProvider() = default;
    // An empty record when the metadata do not know the plugin.
    virtual SdkMeta::PluginInfo plugin(quint16 internalVersion, QStringView name) const = 0;
};

// The compiled-in SDK metadata.
class PluginMetaProvider final : public IPluginMetaProvider
{
public:
    SdkMeta::PluginInfo plugin(quint16 internalVersion, QStringView name) const override;
};

class IPluginStructure
{
public:
    virtual ~IPluginStructure() = default;
    virtual PluginCopyPairs files(QStringView name) const = 0;
};

// Internal versions 54 to 58: a folder per plugin for its binaries, data and development files.
// Holds pointers only; everything pointed to outlives the layout.
class FolderPluginStructure : public IPluginStructure
{
public:
    FolderPluginStructure(const Config* config, const Sdk* sdk, const Demo* demo,
                          Fs::IFileSystem* fs, const IPluginMetaProvider* meta);

    PluginCopyPairs files(QStringView name) const override;
    virtual PluginCopyPairs dataFiles(QStringView name) const;

    PluginCopyPairs binFiles(QStringView name) const;
    PluginCopyPairs developmentFolders(QStringView name) const;
    PluginCopyPairs dependencyFiles(QStringView name) const;
    // The demo's copy when the demo has one, else the SDK's.
    QString resolvePluginPath(const QString& relativePath) const;

protected:
    const Config* config_;
    const Sdk* sdk_;
    const Demo* demo_;
    Fs::IFileSystem* fs_;
    const IPluginMetaProvider* meta_;
};

// From internal version 59: the plugin's data may also come as a packed archive.
class CvpFolderPluginStructure final : public FolderPluginStructure
{
public:
    using FolderPluginStructure::FolderPluginStructure;
    PluginCopyPairs dataFiles(QStringView name) const override;
};

// Up to internal version 53: the plugin's libraries and those of the outside products it uses lie
// in the SDK's "bin" (or "lib") and go to the project's "bin".
class SharedBinPluginStructure final : public IPluginStructure
{
public:
    SharedBinPluginStructure(const Config* config, const Sdk* sdk, Fs::IFileSystem* fs);
    PluginCopyPairs files(QStringView name) const override;

private:
    void addWithSymbols(PluginCopyPairs& pairs, const QString& source,
                        const QString& destination) const;
    void addLibraries(PluginCopyPairs& pairs, const QString& plugin, const QString& base) const;

    const Config* config_;
    const Sdk* sdk_;
    Fs::IFileSystem* fs_;
};

// Appends the steps that copy the project's plugin files; every step is tagged "plugins".
void addPluginFiles(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                    const std::optional<Demo>& demo);

// The configuration's plugins, then the demo's; only with a demo are repeated names dropped.
// A demo's name that is not a single path part is left out with a warning.
QStringList projectPluginNames(const Config& config, const std::optional<Demo>& demo);

std::unique_ptr<IPluginStructure> makePluginStructure(const Config& config, const Sdk& sdk,
                                                      const Demo* demo, Fs::IFileSystem* fs,
                                                      const IPluginMetaProvider* meta);

// The precision a Python wheel's file name names; nothing for other files.
std::optional<Precision> wheelPrecision(QStringView path);

// Release and debug names (no extension) of the engine plugin's library, then of the editor
// plugin's.
QStringList pluginBinaryNames(const QString& name, Precision precision, quint16 internalVersion);
// The file names of the plugin's libraries made for the other precision, as `os` names them,
// each also with ".pdb"; nothing for Both.
QStringList otherPrecisionFileNames(const QString& name, Precision precision,
                                    quint16 internalVersion, Utils::OsType os);

// The outside-product files a plugin brings along in the shared "bin", as `os` names them;
// nothing for a plugin that uses none.
QStringList outsideProductFiles(QStringView plugin, Utils::OsType os);

} // namespace Private

} // namespace Pr
