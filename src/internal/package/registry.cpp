/*
 * Does the registry work that does not depend on the record type: listing remembered folders,
 * checking an SDK's layout and finding package folders to add.
 */
#include "package/registry.h"

namespace Pk::Private {

void RegistrySignals::readInstalledEntries(const Cf::IConfigFile* config, const QString& group,
                                           QVector<QPair<QByteArray, QString>>& entries)
{
    const QStringList keys = config->allKeys(group);
    for (const QString& key : keys) {
        // allKeys() leaves the group out, so it is joined on again; load() later removes a stale
        // entry by this full key.
        const QString fullKey = Fs::join(group, key);
        entries.append(qMakePair(fullKey.toLatin1(), config->value(fullKey).toString()));
    }
}

bool checkSdkFolder(const Pk::Sdk& sdk, const QString& folder, Fs::IFileSystem* fs)
{
    if (sdk.type == Pr::SdkType::BinEditor)
        return true;
    static const char* const required[] = { "bin", "data", "include", "source", "utils" };
    for (const char* name : required) {
        if (!fs->isDir(Fs::join(folder, QLatin1String(name))))
            return false;
    }
    return true;
}

QStringList findPackageFolders(const QString& dir, Fs::IFileSystem* fs)
{
    QStringList folders;
    const std::optional<QStringList> subdirs = fs->subdirectories(dir);
    // A folder that cannot be listed gives an empty result, so scan() then adds nothing and
    // reports no error.
    if (!subdirs)
        return folders;
    for (const QString& sub : *subdirs) {
        const QString manifest = Fs::join(sub, QStringLiteral("manifest"));
        if (fs->isFile(manifest) && !fs->isDir(manifest))
            folders.append(sub);
    }
    return folders;
}

} // namespace Pk::Private
