#pragma once

#include "base/future.h"
#include "package/error.h"
#include "package/kinds.h"
#include "package/records.h"
#include "rest/error.h"
#include "rest/records.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

#include <optional>

#include <memory>

// The catalogues of the developer service as package records, filtered to what runs on this OS.
// Every fetch sends one request and resolves its future once; a failed request gives RemoteError.

namespace Pk {

template<typename V> using FutureResult = std::shared_ptr<Base::Future<Result<V>>>;

namespace Private {

// Keeps the entries for `host` and for both systems, in their order.
template<typename T, typename OsOf>
QVector<T> filterForOs(const QVector<T>& entries, OsOf osOf,
                       Utils::OsType host = Utils::Host::osType())
{
    QVector<T> kept;
    for (const T& entry : entries) {
        const Utils::OsType os = osOf(entry);
        if (os == host || os == Utils::Cross)
            kept.append(entry);
    }
    return kept;
}

} // namespace Private

namespace Private {

// The QObject under every catalogue provider template: a class template cannot be a Q_OBJECT.
class CatalogueProviderBase : public QObject
{
    Q_OBJECT

public:
    explicit CatalogueProviderBase(Rest::IRestService* rest, QObject* parent = nullptr);

protected:
    Rest::IRestService* rest_;
};

} // namespace Private

// One kind's catalogue, from the call its traits name. Built in providers.cpp for the kinds below.
template<class Kind> class CatalogueProvider : public Private::CatalogueProviderBase
{
public:
    using Record = typename Kind::Record;
    using CatalogueProviderBase::CatalogueProviderBase;

    FutureResult<QVector<Record>> fetch();

private:
    void onResponse(Base::Promise<Result<QVector<Record>>>& prom,
                    const Rest::Result<typename Kind::Catalogue>& result);
};

class AddonProvider final : public CatalogueProvider<AddonKind>
{
    Q_OBJECT

public:
    using CatalogueProvider::CatalogueProvider;
};

class AssetProvider final : public CatalogueProvider<AssetKind>
{
    Q_OBJECT

public:
    using CatalogueProvider::CatalogueProvider;
};

class DemoProvider final : public CatalogueProvider<DemoKind>
{
    Q_OBJECT

public:
    using CatalogueProvider::CatalogueProvider;
};

class DocProvider final : public CatalogueProvider<DocKind>
{
    Q_OBJECT

public:
    using CatalogueProvider::CatalogueProvider;
};

class SamplesPackProvider final : public CatalogueProvider<SamplesPackKind>
{
    Q_OBJECT

public:
    using CatalogueProvider::CatalogueProvider;
};

class ToolProvider final : public CatalogueProvider<ToolKind>
{
    Q_OBJECT

public:
    using CatalogueProvider::CatalogueProvider;
};

class SdkProvider : public QObject
{
    Q_OBJECT

public:
    explicit SdkProvider(Rest::IRestService* rest, QObject* parent = nullptr);

    // The session's client; the catalogue kept so far stays.
    void setRestService(Rest::IRestService* rest) { rest_ = rest; }

    FutureResult<QVector<Sdk>> fetch();
    FutureResult<LatestSdk> fetchLatest();
    FutureResult<QHash<QByteArray, QByteArray>> fetchRevoked();
    // From the SDK list of the last successful fetch.
    std::optional<Sdk> find(const QByteArray& id) const;
    const QVector<Sdk>& sdks() const { return sdks_; }
    // The SDK list of the last successful fetch, in the service's order.
    const QVector<Sdk>& catalogue() const { return sdks_; }

private:
    void onResponse(Base::Promise<Result<QVector<Sdk>>>& prom,
                    const Rest::Result<Rest::SdkDict>& result);
    void on_latest_response(Base::Promise<Result<LatestSdk>>& prom,
                            const Rest::Result<Rest::LatestSdk>& result);
    void on_revoked_response(Base::Promise<Result<QHash<QByteArray, QByteArray>>>& prom,
                             const Rest::Result<Rest::RevokedSdks>& result);

    Rest::IRestService* rest_;
    QVector<Sdk> sdks_;
};

class TemplateProvider : public QObject
{
    Q_OBJECT

public:
    explicit TemplateProvider(Rest::IRestService* rest, QObject* parent = nullptr);

    void setRestService(Rest::IRestService* rest) { rest_ = rest; }

    FutureResult<QVector<Template>> fetch();
    // The next page of one template's versions; the future gets the versions new to it.
    FutureResult<QVector<TemplateVersion>> loadMoreVersions(const QString& name);
    std::optional<TemplateVersion> findVersion(const QByteArray& id) const;
    // The templates of the fetches so far.
    const QVector<Template>& templates() const { return templates_; }
    // How many versions of the template the service has sent so far, other systems' included:
    // the number to hold against the template's versions count.
    int receivedVersions(const QString& name) const { return received_.value(name); }

private:
    void onResponse(Base::Promise<Result<QVector<Template>>>& prom,
                    const Rest::Result<QVector<Rest::Template>>& result);
    void onTemplateVersionsResponse(Base::Promise<Result<QVector<TemplateVersion>>>& prom,
                                    const QString& name, int skip,
                                    const Rest::Result<QVector<Rest::TemplateVersion>>& result);
    Template* findTemplate(const QString& name);

    Rest::IRestService* rest_;
    QVector<Template> templates_;
    // Per template name: how many versions the service has sent so far, before the OS filter.
    // The next page starts there.
    QHash<QString, int> received_;
};

class QuillaneProvider : public QObject
{
    Q_OBJECT

public:
    explicit QuillaneProvider(Rest::IRestService* rest, QObject* parent = nullptr);
    FutureResult<Quillane> fetch();

private:
    Rest::IRestService* rest_;
};

} // namespace Pk
