#pragma once

#include "base/future.h"
#include "package/error.h"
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

namespace Rest {
class IRestService;
}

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

#define QUILLANE_PK_PROVIDER(Class, Record, Dict)                                                  \
    class Class : public QObject                                                                   \
    {                                                                                              \
        Q_OBJECT                                                                                   \
                                                                                                   \
    public:                                                                                        \
        explicit Class(Rest::IRestService* rest, QObject* parent = nullptr);                       \
        FutureResult<QVector<Record>> fetch();                                                     \
                                                                                                   \
    private:                                                                                       \
        void onResponse(Base::Promise<Result<QVector<Record>>>& prom,                              \
                        const Rest::Result<Dict>& result);                                         \
        Rest::IRestService* rest_;                                                                 \
    };

QUILLANE_PK_PROVIDER(AddonProvider, Addon, Rest::AddonDict)
QUILLANE_PK_PROVIDER(AssetProvider, Asset, Rest::AssetDict)
QUILLANE_PK_PROVIDER(DemoProvider, Demo, Rest::DemoDict)
QUILLANE_PK_PROVIDER(DocProvider, Doc, Rest::DocDict)
QUILLANE_PK_PROVIDER(SamplesPackProvider, SamplesPack, Rest::SamplesPackDict)
QUILLANE_PK_PROVIDER(ToolProvider, Tool, Rest::ToolDict)
#undef QUILLANE_PK_PROVIDER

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
