#pragma once

#include "package/kinds.h"
#include "package/packageservice.h"

// The nine package kinds' services. The kind's traits (kinds.h) give the settings group, the
// folder, the download and how a record becomes a folder name, a display name and a size.

namespace Pk {

// One kind's service: install and uninstall by record, and the kind's download task.
template<class Kind> class KindService : public PackageService
{
public:
    using Record = typename Kind::Record;
    using PackageService::install;
    using PackageService::uninstall;

    KindService(Fs::IFileSystem* fs, Cf::IConfigFile* config, Rest::IRestService* rest,
                QObject* parent = nullptr)
        : PackageService(fs, config, rest, parent)
    {
    }

    QString group() const override { return QString::fromLatin1(Kind::group); }
    QString folder() const override { return QString::fromLatin1(Kind::folder); }

    // Into the data folder. The kinds installed under a chosen root (samples packs, templates,
    // SDKs) hide this with an install of their own.
    Result<void> install(const Record& record)
    {
        return installRecord(record, Kind::displayName(record), QString());
    }

    bool uninstall(const Record& record, const QString& path)
    {
        return PackageService::uninstall(record.id, Kind::uninstallName(record), path);
    }

protected:
    Result<void> installRecord(const Record& record, const QString& display_name,
                               const QString& root)
    {
        return PackageService::install(record.id, Kind::folderName(record), display_name,
                                       Kind::installSize(record), root, record.size);
    }

    Private::DownloadCall downloadCall() const override { return Kind::download; }
};

class AddonService final : public KindService<AddonKind>
{
    Q_OBJECT

public:
    using KindService::KindService;
};

class AssetService final : public KindService<AssetKind>
{
    Q_OBJECT

public:
    using KindService::KindService;
};

class DemoService final : public KindService<DemoKind>
{
    Q_OBJECT

public:
    using KindService::KindService;
};

class DocService final : public KindService<DocKind>
{
    Q_OBJECT

public:
    using KindService::KindService;
};

class SamplesPackService final : public KindService<SamplesPackKind>
{
    Q_OBJECT

public:
    using KindService::KindService;
    using PackageService::install;
    Result<void> install(const SamplesPack& pack, const QString& root);
};

class TemplateService final : public KindService<TemplateKind>
{
    Q_OBJECT

public:
    using KindService::KindService;
    using PackageService::install;
    Result<void> install(const TemplateVersion& version, const QString& title, const QString& root);
};

class ToolService final : public KindService<ToolKind>
{
    Q_OBJECT

public:
    using KindService::KindService;
};

class QuillaneService final : public KindService<QuillaneKind>
{
    Q_OBJECT

public:
    using KindService::KindService;
};

class SdkService final : public KindService<SdkKind>
{
    Q_OBJECT

public:
    SdkService(Fs::IFileSystem* fs, Cf::IConfigFile* config, Rest::IRestService* rest,
               QObject* parent = nullptr);

    using PackageService::install;
    Result<void> install(const Sdk& sdk, const QString& root);
    // Installs `target` into the data folder; once it is installed, `upgraded` names both.
    Result<void> upgrade(const QByteArray& from_id, const Sdk& target);

    void restoreQueue() override;
    void saveQueue() override;

protected:
    void writeExtraRecords() override;

signals:
    void upgraded(QByteArray id, QByteArray target_id);

private slots:
    void onDequeued(const Pk::Task* task);
    void onInstalled(QByteArray id, QString path);

private:
    Task* findUpgradeTask(const QByteArray& target_id) const;
};

} // namespace Pk
