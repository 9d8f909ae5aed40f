#include "package/services.h"

#include "fs/ifilesystem.h"
#include "package/logging.h"
#include "package/private/tasks.h"
#include "project/core/enums.h"

namespace Pk {

namespace {

QString offlineDocName(const Doc& doc)
{
    return QStringLiteral("Offline Documentation (%1)").arg(QString::fromUtf8(doc.version));
}

} // namespace

QString sdkFolderName(const Sdk& sdk)
{
    QStringList parts { Pr::editionKey(sdk.edition),
                        QString::fromLatin1(Utils::osTypeToString(sdk.osType)) };
    if (!isEditorSdk(sdk))
        parts.append(QString::fromUtf8(sdk.version));
    parts.append(Pr::sdkTypeKey(sdk.type));
    return parts.join(QLatin1Char('_'));
}

#define QUILLANE_PK_SERVICE_IMPL(Class, Task, groupWord, folderWord)                               \
    QString Class::group() const                                                                   \
    {                                                                                              \
        return QStringLiteral(groupWord);                                                          \
    }                                                                                              \
                                                                                                   \
    QString Class::folder() const                                                                  \
    {                                                                                              \
        return QStringLiteral(folderWord);                                                         \
    }                                                                                              \
                                                                                                   \
    std::unique_ptr<Private::DownloadTask> Class::createDownloadTask(                              \
        const QByteArray& id, const QString& display_name, const QString& archive_path,            \
        qint64 current_bytes, qint64 total_bytes)                                                  \
    {                                                                                              \
        return std::make_unique<Private::Task>(id, display_name, archive_path, rest_, fs_,         \
                                               current_bytes, total_bytes, nullptr);               \
    }

QUILLANE_PK_SERVICE_IMPL(AddonService, AddonDownloadTask, "addon", "addons")
QUILLANE_PK_SERVICE_IMPL(AssetService, AssetDownloadTask, "assets", "assets")
QUILLANE_PK_SERVICE_IMPL(DemoService, DemoDownloadTask, "demo", "demos")
QUILLANE_PK_SERVICE_IMPL(DocService, DocDownloadTask, "doc", "docs")
QUILLANE_PK_SERVICE_IMPL(SamplesPackService, SamplesPackDownloadTask, "samples_packs",
                         "samples_packs")
QUILLANE_PK_SERVICE_IMPL(TemplateService, TemplateDownloadTask, "templates", "templates")
QUILLANE_PK_SERVICE_IMPL(ToolService, ToolDownloadTask, "tools", "tools")
QUILLANE_PK_SERVICE_IMPL(QuillaneService, QuillaneDownloadTask, "updates", "updates")
QUILLANE_PK_SERVICE_IMPL(SdkService, SdkDownloadTask, "sdk", "sdks")
#undef QUILLANE_PK_SERVICE_IMPL

#define QUILLANE_PK_SERVICE_CTOR(Class)                                                            \
    Class::Class(Fs::IFileSystem* fs, Cf::IConfigFile* config, Rest::IRestService* rest,           \
                 QObject* parent)                                                                  \
        : PackageService(fs, config, rest, parent)                                                 \
    {                                                                                              \
    }

QUILLANE_PK_SERVICE_CTOR(AddonService)
QUILLANE_PK_SERVICE_CTOR(AssetService)
QUILLANE_PK_SERVICE_CTOR(DemoService)
QUILLANE_PK_SERVICE_CTOR(DocService)
QUILLANE_PK_SERVICE_CTOR(SamplesPackService)
QUILLANE_PK_SERVICE_CTOR(TemplateService)
QUILLANE_PK_SERVICE_CTOR(ToolService)
QUILLANE_PK_SERVICE_CTOR(QuillaneService)
#undef QUILLANE_PK_SERVICE_CTOR

SdkService::SdkService(Fs::IFileSystem* fs, Cf::IConfigFile* config, Rest::IRestService* rest,
                       QObject* parent)
    : PackageService(fs, config, rest, parent)
{
    connect(this, &PackageService::dequeued, this, &SdkService::onDequeued, Qt::DirectConnection);
    // Runs after the extraction's task has left the queue: `upgraded` comes one turn later.
    connect(this, &PackageService::installed, this, &SdkService::onInstalled, Qt::QueuedConnection);
}

// The size an install reserves is always the archive and what it unpacks to.

Result<void> AddonService::install(const Addon& addon)
{
    return PackageService::install(
        addon.id, addon.name + QStringLiteral("_addon_") + QString::fromUtf8(addon.version),
        addon.title, addon.size + addon.uncompressedSize, QString());
}

bool AddonService::uninstall(const Addon& addon, const QString& path)
{
    return PackageService::uninstall(addon.id, addon.name, path);
}

Result<void> AssetService::install(const Asset& asset)
{
    return PackageService::install(
        asset.id, asset.name + QStringLiteral("_asset_") + QString::fromUtf8(asset.version),
        asset.title, asset.size + asset.uncompressedSize, QString());
}

bool AssetService::uninstall(const Asset& asset, const QString& path)
{
    return PackageService::uninstall(asset.id, asset.name, path);
}

Result<void> DemoService::install(const Demo& demo)
{
    return PackageService::install(
        demo.id, demo.name + QStringLiteral("_demo_") + QString::fromUtf8(demo.version), demo.title,
        demo.size + demo.uncompressedSize, QString());
}

bool DemoService::uninstall(const Demo& demo, const QString& path)
{
    return PackageService::uninstall(demo.id, demo.name, path);
}

Result<void> DocService::install(const Doc& doc)
{
    return PackageService::install(doc.id, QStringLiteral("docs_") + QString::fromUtf8(doc.version),
                                   offlineDocName(doc), doc.size + doc.uncompressedSize, QString());
}

bool DocService::uninstall(const Doc& doc, const QString& path)
{
    return PackageService::uninstall(doc.id, offlineDocName(doc), path);
}

Result<void> SamplesPackService::install(const SamplesPack& pack, const QString& root)
{
    return PackageService::install(
        pack.id, pack.name + QStringLiteral("_sample_") + QString::fromUtf8(pack.version),
        pack.title, pack.size + pack.uncompressedSize, root);
}

bool SamplesPackService::uninstall(const SamplesPack& pack, const QString& path)
{
    return PackageService::uninstall(pack.id, pack.name, path);
}

Result<void> TemplateService::install(const TemplateVersion& version, const QString& title,
                                      const QString& root)
{
    return PackageService::install(version.id,
                                   version.name + QStringLiteral("_template_") + version.version,
                                   title, version.size + version.uncompressedSize, root);
}

bool TemplateService::uninstall(const TemplateVersion& version, const QString& path)
{
    return PackageService::uninstall(version.id, version.name, path);
}

Result<void> ToolService::install(const Tool& tool)
{
    return PackageService::install(
        tool.id, tool.name + QStringLiteral("_tool_") + QString::fromUtf8(tool.version), tool.title,
        tool.size + tool.uncompressedSize, QString());
}

bool ToolService::uninstall(const Tool& tool, const QString& path)
{
    return PackageService::uninstall(tool.id, tool.title, path);
}

Result<void> QuillaneService::install(const Quillane& update)
{
    return PackageService::install(update.id, QString::fromLatin1(update.id), update.name,
                                   update.size + update.uncompressedSize, QString());
}

bool QuillaneService::uninstall(const Quillane& update, const QString& path)
{
    return PackageService::uninstall(update.id, update.name, path);
}

// ---- SDKs -------------------------------------------------------------------------------------

Result<void> SdkService::install(const Sdk& sdk, const QString& root)
{
    return PackageService::install(sdk.id, sdkFolderName(sdk), sdk.name,
                                   sdk.size + sdk.uncompressed_size, root);
}

bool SdkService::uninstall(const Sdk& sdk, const QString& path)
{
    return PackageService::uninstall(sdk.id, sdk.name, path);
}

Result<void> SdkService::upgrade(const QByteArray& from_id, const Sdk& target)
{
    const Result<void> installing = install(target, QString());
    if (!installing)
        return installing;
    enqueue(std::make_unique<Private::UpgradeTask>(from_id, target.id, nullptr), false);
    return {};
}

Task* SdkService::findUpgradeTask(const QByteArray& target_id) const
{
    for (Task* task : queue()) {
        if (task->type() == Task::Upgrade
            && static_cast<const Private::UpgradeTask*>(task)->targetId() == target_id)
            return task;
    }
    return nullptr;
}

void SdkService::onDequeued(const Pk::Task* task)
{
    if (task->state() == Task::Finished)
        return;
    // An upgrade never waits for itself.
    if (task->type() == Task::Upgrade)
        return;
    const Task* upgrade = findUpgradeTask(task->id());
    if (!upgrade)
        return;
    qCDebug(lcPk).noquote() << QStringLiteral(
                                   "Upgrade task dequeued due to installation abort. (from: %1, "
                                   "to: %2)")
                                   .arg(QString::fromLatin1(upgrade->id()),
                                        QString::fromLatin1(task->id()));
    dequeue(upgrade);
}

void SdkService::onInstalled(QByteArray id, QString path)
{
    Q_UNUSED(path)
    const Task* upgrade = findUpgradeTask(id);
    if (!upgrade)
        return;
    const QByteArray from = upgrade->id();
    dequeue(upgrade);
    emit upgraded(from, id);
}

} // namespace Pk
