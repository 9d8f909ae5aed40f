#pragma once

#include "package/packageservice.h"

// The nine package kinds' services: each names its settings group, its folder, its download task
// and how a record becomes a folder name, a display name and a size.

namespace Pk {

// <edition>_<os>_<version>_<type>; an editor-only SDK has no version in it.
QString sdkFolderName(const Sdk& sdk);

#define QUILLANE_PK_SERVICE_COMMON(Class)                                                          \
public:                                                                                            \
    using PackageService::install;                                                                 \
    using PackageService::uninstall;                                                               \
    Class(Fs::IFileSystem* fs, Cf::IConfigFile* config, Rest::IRestService* rest,                  \
          QObject* parent = nullptr);                                                              \
    QString group() const override;                                                                \
    QString folder() const override;                                                               \
                                                                                                   \
protected:                                                                                         \
    std::unique_ptr<Private::DownloadTask> createDownloadTask(                                     \
        const QByteArray& id, const QString& display_name, const QString& archive_path,            \
        qint64 current_bytes, qint64 total_bytes) override;                                        \
                                                                                                   \
public:

class AddonService final : public PackageService
{
    Q_OBJECT
    QUILLANE_PK_SERVICE_COMMON(AddonService)
    Result<void> install(const Addon& addon);
    bool uninstall(const Addon& addon, const QString& path);
};

class AssetService final : public PackageService
{
    Q_OBJECT
    QUILLANE_PK_SERVICE_COMMON(AssetService)
    Result<void> install(const Asset& asset);
    bool uninstall(const Asset& asset, const QString& path);
};

class DemoService final : public PackageService
{
    Q_OBJECT
    QUILLANE_PK_SERVICE_COMMON(DemoService)
    Result<void> install(const Demo& demo);
    bool uninstall(const Demo& demo, const QString& path);
};

class DocService final : public PackageService
{
    Q_OBJECT
    QUILLANE_PK_SERVICE_COMMON(DocService)
    Result<void> install(const Doc& doc);
    bool uninstall(const Doc& doc, const QString& path);
};

class SamplesPackService final : public PackageService
{
    Q_OBJECT
    QUILLANE_PK_SERVICE_COMMON(SamplesPackService)
    Result<void> install(const SamplesPack& pack, const QString& root);
    bool uninstall(const SamplesPack& pack, const QString& path);
};

class TemplateService final : public PackageService
{
    Q_OBJECT
    QUILLANE_PK_SERVICE_COMMON(TemplateService)
    Result<void> install(const TemplateVersion& version, const QString& title, const QString& root);
    bool uninstall(const TemplateVersion& version, const QString& path);
};

class ToolService final : public PackageService
{
    Q_OBJECT
    QUILLANE_PK_SERVICE_COMMON(ToolService)
    Result<void> install(const Tool& tool);
    bool uninstall(const Tool& tool, const QString& path);
};

class QuillaneService final : public PackageService
{
    Q_OBJECT
    QUILLANE_PK_SERVICE_COMMON(QuillaneService)
    Result<void> install(const Quillane& update);
    bool uninstall(const Quillane& update, const QString& path);
};

class SdkService final : public PackageService
{
    Q_OBJECT
    QUILLANE_PK_SERVICE_COMMON(SdkService)
    Result<void> install(const Sdk& sdk, const QString& root);
    bool uninstall(const Sdk& sdk, const QString& path);
    // Installs `target` into the data folder; once it is installed, `upgraded` names both.
    Result<void> upgrade(const QByteArray& from_id, const Sdk& target);

    void restoreQueue() override;
    void saveQueue() override;

signals:
    void upgraded(QByteArray id, QByteArray target_id);

private slots:
    void onDequeued(const Pk::Task* task);
    void onInstalled(QByteArray id, QString path);

private:
    Task* findUpgradeTask(const QByteArray& target_id) const;
};

#undef QUILLANE_PK_SERVICE_COMMON

} // namespace Pk
