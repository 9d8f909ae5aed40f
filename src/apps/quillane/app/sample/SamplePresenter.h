#pragma once

#include "base/ostype.h"
#include "project/core/types.h"
#include "project/samples.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace Fs {
class IFileSystem;
}
namespace Pr {
class PackageProvider;
}

namespace App {

class SettingsPresenter;

namespace Private {
class SamplesModel;
}

// The samples of the default SDK (singleton "Sample"): its four samples metadata files read into
// category models, and the samples run, edited and opened.
class SamplePresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* cppModel READ cppModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* csModel READ csModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* cvnModel READ cvnModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* thirdpartyModel READ thirdpartyModel CONSTANT)

public:
    // Nothing given is owned. `host` decides the executable names of C++ samples.
    SamplePresenter(Fs::IFileSystem* fs, Pr::PackageProvider* provider, SettingsPresenter* settings,
                    QObject* parent = nullptr, Utils::OsType host = Utils::Host::osType());
    ~SamplePresenter() override;

    // An empty or unknown id, or an SDK that is not installed, selects none.
    Q_INVOKABLE void selectSdk(const QByteArray& id);
    Q_INVOKABLE void run(const Pr::Sample& sample);
    Q_INVOKABLE void edit(const Pr::Sample& sample);
    Q_INVOKABLE void openFolder(const Pr::Sample& sample);
    Q_INVOKABLE bool isRunnable(const Pr::Sample& sample) const;
    Q_INVOKABLE bool isEditable(const Pr::Sample& sample) const;

    QAbstractItemModel* cppModel() const;
    QAbstractItemModel* csModel() const;
    QAbstractItemModel* cvnModel() const;
    QAbstractItemModel* thirdpartyModel() const;

    const std::optional<Pr::Sdk>& selectedSdk() const { return sdk_; }

private:
    void loadSamples(Private::SamplesModel* model, const QString& relativeFile);
    void start(Pr::LaunchParameters parameters);

    Fs::IFileSystem* fs_;
    Pr::PackageProvider* provider_;
    SettingsPresenter* settings_;
    const Utils::OsType host_;
    std::optional<Pr::Sdk> sdk_;
    std::unique_ptr<Private::SamplesModel> cppModel_;
    std::unique_ptr<Private::SamplesModel> csModel_;
    std::unique_ptr<Private::SamplesModel> cvnModel_;
    std::unique_ptr<Private::SamplesModel> thirdpartyModel_;
};

namespace Private {

// The categories that list at least one sample whose files are in `sdkFolder`, with their image
// paths joined to it; `metaXml` is a samples metadata file as read (empty when missing).
QVector<Pr::SampleSection> availableSampleSections(const QByteArray& metaXml,
                                                   const QString& sdkFolder,
                                                   const Fs::IFileSystem& fs);

} // namespace Private

} // namespace App
