#pragma once

#include "base/ostype.h"
#include "base/softassert.h"
#include "config/iconfigfile.h"
#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "package/error.h"
#include "package/logging.h"
#include "package/manifest.h"
#include "package/packageid.h"
#include "package/records.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace Pk {

namespace Private {

// The signals of every registry: a class template cannot declare them itself.
class RegistrySignals : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Per key below `group` (relative keys, in the settings file's order): the full key and the
    // folder stored under it.
    static void readInstalledEntries(const Cf::IConfigFile* config, const QString& group,
                                     QVector<QPair<QByteArray, QString>>& entries);

signals:
    void added(QByteArray id);
    void aboutToBeRemoved(QByteArray id);
    void removed(QByteArray id);
};

// An installed SDK needs its five top folders; an editor-only SDK has none of them.
bool checkSdkFolder(const Pk::Sdk& sdk, const QString& folder, Fs::IFileSystem* fs);

// The immediate subfolders of `dir` that hold a file named "manifest", in listing order.
QStringList findPackageFolders(const QString& dir, Fs::IFileSystem* fs);

// The id and OS a registry files a record under. Documentation has no OS.
inline QByteArray packageId(const Sdk& r)
{
    return r.id;
}
inline QByteArray packageId(const Addon& r)
{
    return r.id;
}
inline QByteArray packageId(const Asset& r)
{
    return r.id;
}
inline QByteArray packageId(const Demo& r)
{
    return r.id;
}
inline QByteArray packageId(const Doc& r)
{
    return r.id;
}
inline QByteArray packageId(const SamplesPack& r)
{
    return r.id;
}
inline QByteArray packageId(const QPair<Template, TemplateVersion>& r)
{
    return r.second.id;
}
inline QByteArray packageId(const Tool& r)
{
    return r.id;
}
inline QByteArray packageId(const Quillane& r)
{
    return r.id;
}

inline std::optional<Utils::OsType> packageOs(const Sdk& r)
{
    return r.osType;
}
inline std::optional<Utils::OsType> packageOs(const Addon& r)
{
    return r.os;
}
inline std::optional<Utils::OsType> packageOs(const Asset& r)
{
    return r.os;
}
inline std::optional<Utils::OsType> packageOs(const Demo& r)
{
    return r.os;
}
inline std::optional<Utils::OsType> packageOs(const Doc&)
{
    return std::nullopt;
}
inline std::optional<Utils::OsType> packageOs(const SamplesPack& r)
{
    return r.os;
}
inline std::optional<Utils::OsType> packageOs(const QPair<Template, TemplateVersion>& r)
{
    return r.second.os;
}
inline std::optional<Utils::OsType> packageOs(const Tool& r)
{
    return r.os;
}
inline std::optional<Utils::OsType> packageOs(const Quillane& r)
{
    return r.os;
}

// A package runs here when it is built for this OS or for both.
inline bool isForOs(Utils::OsType os, Utils::OsType host = Utils::Host::osType())
{
    return os == host || os == Utils::Cross;
}

template<typename T> bool passesOsTest(const T& record, Utils::OsType host = Utils::Host::osType())
{
    const std::optional<Utils::OsType> os = packageOs(record);
    return !os || isForOs(*os, host);
}

inline bool passesFolderCheck(const Sdk& sdk, const QString& folder, Fs::IFileSystem* fs)
{
    return checkSdkFolder(sdk, folder, fs);
}
template<typename T> bool passesFolderCheck(const T&, const QString&, Fs::IFileSystem*)
{
    return true;
}

} // namespace Private

// The installed packages of one kind: package id -> {folder, record read from its manifest}. Each
// folder is remembered in the settings file under <group>/<id> so that it is found again at the
// next start.
template<typename T, tl::expected<T, Error> (*convert)(const pugi::xml_document&)>
class Registry : public Private::RegistrySignals
{
public:
    struct Entry
    {
        QString path;
        T package;
    };

    Registry(Fs::IFileSystem* fs, Cf::IConfigFile* config, QString group, QObject* parent = nullptr)
        : RegistrySignals(parent)
        , fs_(fs)
        , config_(config)
        , group_(std::move(group))
    {
        load();
    }

    Result<QByteArray> add(const QString& folder)
    {
        for (const Entry& entry : qAsConst(entries_)) {
            if (entry.path == folder)
                return tl::make_unexpected(Error::AlreadyExists);
        }
        const Result<T> record = read(folder);
        if (!record)
            return tl::make_unexpected(record.error());
        const QByteArray id = Private::packageId(*record);
        if (entries_.contains(id))
            return tl::make_unexpected(Error::AlreadyExists);
        if (!Private::passesOsTest(*record))
            return tl::make_unexpected(Error::WrongOs);
        if (!Private::passesFolderCheck(*record, folder, fs_))
            return tl::make_unexpected(Error::InvalidPackage);
        // The id becomes a settings key: one that would land outside the group is refused.
        if (!Private::isSafePackageId(id)) {
            qCWarning(lcPk).noquote() << QStringLiteral("Package id refused (%1) in %2")
                                             .arg(QString::fromLatin1(id), folder);
            return tl::make_unexpected(Error::InvalidPackage);
        }

        config_->setValue(Fs::join(group_, QString::fromLatin1(id)), folder);
        insert(folder, *record);
        emit added(id);
        return id;
    }

    QVector<Result<QByteArray>> scan(const QString& dir)
    {
        QVector<Result<QByteArray>> results;
        const QStringList folders = Private::findPackageFolders(dir, fs_);
        for (const QString& folder : folders)
            results.append(add(folder));
        return results;
    }

    Result<void> remove(const QByteArray& key)
    {
        // Callers may pass the key of entries() itself, which dies with the entry.
        const QByteArray id = key;
        SOFT_ASSERT(contains(id), return tl::make_unexpected(Error::NotFound));
        emit aboutToBeRemoved(id);
        config_->remove(Fs::join(group_, QString::fromLatin1(id)));
        entries_.remove(id);
        emit removed(id);
        return {};
    }

    bool contains(const QByteArray& id) const { return entries_.contains(id); }
    // An entry with an empty path and a default record when the id is not registered.
    Entry find(const QByteArray& id) const { return entries_.value(id); }
    const QHash<QByteArray, Entry>& entries() const { return entries_; }
    QString group() const { return group_; }

protected:
    void insert(const QString& folder, const T& package)
    {
        entries_.insert(Private::packageId(package), Entry { folder, package });
    }

private:
    Result<T> read(const QString& folder) const
    {
        const tl::expected<QByteArray, Fs::Error> bytes
            = fs_->readFile(Fs::join(folder, QStringLiteral("manifest")));
        if (!bytes)
            return tl::make_unexpected(Error::ManifestUnavailable);
        return Private::parseManifest<T, convert>(*bytes);
    }

    void load()
    {
        QVector<QPair<QByteArray, QString>> remembered;
        readInstalledEntries(config_, group_, remembered);
        for (const QPair<QByteArray, QString>& pair : qAsConst(remembered)) {
            const QByteArray& key = pair.first;
            const QString& folder = pair.second;
            const Result<T> record = read(folder);
            if (!record || !Private::passesOsTest(*record)
                || !Private::isSafePackageId(Private::packageId(*record))) {
                config_->remove(QString::fromLatin1(key));
                continue;
            }
            insert(folder, *record);
        }
    }

    Fs::IFileSystem* fs_;
    Cf::IConfigFile* config_;
    QString group_;
    QHash<QByteArray, Entry> entries_;
};

class SdkRegistry final : public Registry<Sdk, Private::toSdk>
{
public:
    using Registry::Registry;
};

class AddonRegistry final : public Registry<Addon, Private::toAddon>
{
public:
    using Registry::Registry;
};

class DemoRegistry final : public Registry<Demo, Private::toDemo>
{
public:
    using Registry::Registry;
};

class DocRegistry final : public Registry<Doc, Private::toDoc>
{
public:
    using Registry::Registry;
};

class QuillaneRegistry final : public Registry<Quillane, Private::toQuillane>
{
public:
    using Registry::Registry;
};

class AssetRegistry final : public Registry<Asset, Private::toAsset>
{
public:
    using Registry::Registry;
};

class SamplesPackRegistry final : public Registry<SamplesPack, Private::toSamplesPack>
{
public:
    using Registry::Registry;
};

class TemplateRegistry final
    : public Registry<QPair<Template, TemplateVersion>, Private::toTemplateData>
{
public:
    using Registry::Registry;
};

class ToolRegistry final : public Registry<Tool, Private::toTool>
{
public:
    using Registry::Registry;
};

// The start-up scan of one kind: the kind folder of the data folder, then the one beside the
// program's folder. The answers are of no interest (already known folders say AlreadyExists).
template<typename RegistryT>
void scanKindFolders(RegistryT& registry, Fs::IFileSystem* fs, const QString& folderName,
                     const QString& programFolder)
{
    registry.scan(Fs::join(fs->dataPath(), folderName));
    registry.scan(Fs::join(Fs::parentPath(programFolder), folderName));
}

} // namespace Pk
