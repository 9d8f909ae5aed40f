#pragma once

// The proxies that narrow the template, API and precision choices of the project dialogs so that
// a dialog never offers a combination the SDK, the demo or the chosen templates cannot build.

#include "appenums.h"
#include "base/ostype.h"
#include "project/core/enums.h"
#include "project/core/types.h"

#include <QSortFilterProxyModel>
#include <QVariant>
#include <QVector>

#include <optional>

namespace App::Private {

// The application templates the SDK offers; every row while no SDK is set.
class AppTemplateSdkFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QVariant sdk READ sdk WRITE setSdk)

public:
    explicit AppTemplateSdkFilterModel(QObject* parent = nullptr);

    QVariant sdk() const;
    void setSdk(const QVariant& sdk);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    std::optional<Pr::Sdk> sdk_;
    QVector<Pr::AppTemplate> allowed_;
};

// Exactly the row of one template; the .NET variants show as their plain template.
class SingleAppTemplateFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(Pr::AppTemplate value READ value WRITE setValue)

public:
    explicit SingleAppTemplateFilterModel(QObject* parent = nullptr);

    Pr::AppTemplate value() const { return value_; }
    void setValue(Pr::AppTemplate value);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    Pr::AppTemplate value_ = Pr::AppTemplate::Empty;
};

// The application APIs offered for an SDK, a demo and the chosen templates.
class AppApiFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QVariant sdk READ sdk WRITE setSdk)
    Q_PROPERTY(QVariant demo READ demo WRITE setDemo)
    Q_PROPERTY(QVector<Pr::AppTemplate> appTemplates READ appTemplates WRITE setAppTemplates)

public:
    explicit AppApiFilterModel(QObject* parent = nullptr);
    // `os` decides which APIs the host builds when no demo names its own.
    explicit AppApiFilterModel(Utils::OsType os, QObject* parent = nullptr);

    QVariant sdk() const;
    void setSdk(const QVariant& sdk);
    QVariant demo() const;
    void setDemo(const QVariant& demo);
    QVector<Pr::AppTemplate> appTemplates() const { return appTemplates_; }
    void setAppTemplates(const QVector<Pr::AppTemplate>& appTemplates);

    // What the demo's folder holds, as far as the API choice looks at it.
    struct DemoFiles
    {
        bool csproj = false;
        bool cmakeLists = false;
        bool pro = false;
    };
    static DemoFiles scanDemoFolder(const QString& folder);
    // The APIs for one template.
    static Pr::AppApis allowedApis(Pr::AppTemplate appTemplate, const std::optional<Pr::Sdk>& sdk,
                                   const std::optional<Pr::Demo>& demo, const DemoFiles& files,
                                   Utils::OsType os);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    void recompute();

    Utils::OsType os_;
    std::optional<Pr::Sdk> sdk_;
    std::optional<Pr::Demo> demo_;
    QVector<Pr::AppTemplate> appTemplates_ { Pr::AppTemplate::Empty };
    Pr::AppApis allowed_;
};

// Exactly the API of a project being configured; C# on .NET Framework becomes .NET above 48.
class ProjConfigAppApiFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(Pr::AppApi projectApi READ projectApi WRITE setProjectApi)
    Q_PROPERTY(ushort targetSdkInternalVersion READ targetSdkInternalVersion WRITE
                   setTargetSdkInternalVersion)

public:
    explicit ProjConfigAppApiFilterModel(QObject* parent = nullptr);

    Pr::AppApi projectApi() const { return projectApi_; }
    void setProjectApi(Pr::AppApi api);
    ushort targetSdkInternalVersion() const { return targetSdkInternalVersion_; }
    void setTargetSdkInternalVersion(ushort version);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    Pr::AppApi projectApi_ = Pr::AppApi::CvScript;
    ushort targetSdkInternalVersion_ = 44;
};

// The precisions offered for an SDK, a demo and the chosen templates; no row until a property is
// written.
class PrecisionFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QVariant sdk READ sdk WRITE setSdk)
    Q_PROPERTY(QVariant demo READ demo WRITE setDemo)
    Q_PROPERTY(QVector<Pr::AppTemplate> appTemplates READ appTemplates WRITE setAppTemplates)

public:
    explicit PrecisionFilterModel(QObject* parent = nullptr);

    QVariant sdk() const;
    void setSdk(const QVariant& sdk);
    QVariant demo() const;
    void setDemo(const QVariant& demo);
    QVector<Pr::AppTemplate> appTemplates() const { return appTemplates_; }
    void setAppTemplates(const QVector<Pr::AppTemplate>& appTemplates);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    void recompute();

    std::optional<Pr::Sdk> sdk_;
    std::optional<Pr::Demo> demo_;
    QVector<Pr::AppTemplate> appTemplates_ { Pr::AppTemplate::Empty };
    bool allowFloat_ = false;
    bool allowDouble_ = false;
};

// Exactly one precision.
class SinglePrecisionFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(Pr::Precision value READ value WRITE setValue)

public:
    explicit SinglePrecisionFilterModel(QObject* parent = nullptr);

    Pr::Precision value() const { return value_; }
    void setValue(Pr::Precision value);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    Pr::Precision value_ = Pr::Precision::Float;
};

} // namespace App::Private
