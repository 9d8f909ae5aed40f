/*
 * Turns the developer service's answers into package records and delivers them through futures. A
 * fetch creates a shared future, sends its request and moves the matching promise into the reply
 * handler; the handler resolves it with RemoteError or with converted records. Catalogue entries
 * pass an id check on the way, and where records belong to one system, an OS filter. The SDK and
 * template providers also keep their last list for lookups by id or name, so those find nothing
 * before a fetch has succeeded. Paging through a template's versions builds on that kept list and
 * on a count of versions received.
 */
#include "package/providers.h"

#include "package/logging.h"
#include "package/packageid.h"
#include "package/private/conversion.h"
#include "rest/irestservice.h"

#include <QSet>

#include <algorithm>

namespace Pk {

namespace {

// Catalogue ids become settings keys and folder names: an entry whose id would reach outside
// its place is dropped.
bool acceptCatalogueId(const QByteArray& id)
{
    if (Private::isSafePackageId(id))
        return true;
    qCWarning(lcPk).noquote()
        << QStringLiteral("Catalogue entry skipped: unusable id (%1)").arg(QString::fromLatin1(id));
    return false;
}

// The key goes into fromRest together with the value, and the id check runs on the finished
// record. Refused entries are left out, so the result can be shorter than the space reserved; the
// order is the dictionary's iteration order.
template<typename Record, typename Dict> QVector<Record> convertDict(const Dict& dict)
{
    QVector<Record> records;
    records.reserve(dict.size());
    for (auto it = dict.cbegin(); it != dict.cend(); ++it) {
        Record record = Private::fromRest(it.key(), it.value());
        if (acceptCatalogueId(record.id))
            records.append(std::move(record));
    }
    return records;
}

// Sdk names its system field osType where the other filtered records have os, so it needs its own
// accessor for filterForOs.
Utils::OsType osOfSdk(const Sdk& sdk)
{
    return sdk.osType;
}
template<typename T> Utils::OsType osOf(const T& record)
{
    return record.os;
}

// The choice is made at compile time and only the chosen branch is instantiated for a Record. A
// record type therefore needs an os field only if it reaches the last branch.
template<typename Record> QVector<Record> forThisOs(const QVector<Record>& records)
{
    if constexpr (std::is_same_v<Record, Sdk>)
        return Private::filterForOs(records, osOfSdk);
    else if constexpr (std::is_same_v<Record, Doc>)
        return records; // documentation serves every system
    else
        return Private::filterForOs(records, osOf<Record>);
}

// The versions of one answer as records: own OS only, none already listed in `known`.
QVector<TemplateVersion> convertVersions(const QVector<Rest::TemplateVersion>& versions,
                                         const QString& name, QSet<QByteArray>& known)
{
    // The OS filter runs last, so `known` also collects ids of versions that are then filtered
    // out. With `known` holding a, an answer of a, b, b yields b once: the first b is inserted and
    // the second is skipped.
    QVector<TemplateVersion> converted;
    for (const Rest::TemplateVersion& version : versions) {
        TemplateVersion record = Private::fromRest(version, name);
        if (!acceptCatalogueId(record.id) || known.contains(record.id))
            continue;
        // The id has to be copied into the set before the record is moved from on the next line.
        known.insert(record.id);
        converted.append(std::move(record));
    }
    return Private::filterForOs(converted, osOf<TemplateVersion>);
}

// The future is shared: the caller holds one pointer while the promise built from it travels with
// the request.
template<typename V> FutureResult<V> makeFuture()
{
    return std::make_shared<Base::Future<Result<V>>>();
}

} // namespace

namespace Private {

CatalogueProviderBase::CatalogueProviderBase(Rest::IRestService* rest, QObject* parent)
    : QObject(parent)
    , rest_(rest)
{
}

} // namespace Private

// Kind::catalogue is a pointer to a member function of the service, hence the parentheses around
// the ->* call. The lambda is mutable because onResponse takes the captured promise by non-const
// reference.
template<class Kind> auto CatalogueProvider<Kind>::fetch() -> FutureResult<QVector<Record>>
{
    auto future = makeFuture<QVector<Record>>();
    (rest_->*Kind::catalogue)()->then(
        this,
        [this, prom = Base::Promise<Result<QVector<Record>>>(future)](
            const Rest::Result<typename Kind::Catalogue>& result) mutable {
            onResponse(prom, result);
        });
    return future;
}

template<class Kind>
void CatalogueProvider<Kind>::onResponse(Base::Promise<Result<QVector<Record>>>& prom,
                                         const Rest::Result<typename Kind::Catalogue>& result)
{
    if (!result) {
        prom.setValue(tl::make_unexpected(Error::RemoteError));
        return;
    }
    prom.setValue(forThisOs(convertDict<Record>(*result)));
}

// The bodies of fetch and onResponse are visible only here, so other sources can link them only
// for the kinds instantiated below. A new kind needs its own line.
template class CatalogueProvider<AddonKind>;
template class CatalogueProvider<AssetKind>;
template class CatalogueProvider<DemoKind>;
template class CatalogueProvider<DocKind>;
template class CatalogueProvider<SamplesPackKind>;
template class CatalogueProvider<ToolKind>;

// ---- SDKs -------------------------------------------------------------------------------------

SdkProvider::SdkProvider(Rest::IRestService* rest, QObject* parent)
    : QObject(parent)
    , rest_(rest)
{
}

FutureResult<QVector<Sdk>> SdkProvider::fetch()
{
    auto future = makeFuture<QVector<Sdk>>();
    rest_->sdks()->then(
        this,
        [this, prom = Base::Promise<Result<QVector<Sdk>>>(future)](
            const Rest::Result<Rest::SdkDict>& result) mutable { onResponse(prom, result); });
    return future;
}

void SdkProvider::onResponse(Base::Promise<Result<QVector<Sdk>>>& prom,
                             const Rest::Result<Rest::SdkDict>& result)
{
    // A failed answer returns before sdks_ is touched, so find() keeps working on the list of the
    // last success.
    if (!result) {
        prom.setValue(tl::make_unexpected(Error::RemoteError));
        return;
    }
    const QVector<Sdk> sdks = forThisOs(convertDict<Sdk>(*result));
    // Delivered first: a handler that runs on delivery still finds the previous list.
    prom.setValue(sdks);
    sdks_ = sdks;
}

// Resolves independently of the SDK list: neither this answer nor the revoked one changes sdks_.
FutureResult<LatestSdk> SdkProvider::fetchLatest()
{
    auto future = makeFuture<LatestSdk>();
    rest_->latestSdk()->then(this,
                             [this, prom = Base::Promise<Result<LatestSdk>>(future)](
                                 const Rest::Result<Rest::LatestSdk>& result) mutable {
                                 on_latest_response(prom, result);
                             });
    return future;
}

void SdkProvider::on_latest_response(Base::Promise<Result<LatestSdk>>& prom,
                                     const Rest::Result<Rest::LatestSdk>& result)
{
    if (!result) {
        prom.setValue(tl::make_unexpected(Error::RemoteError));
        return;
    }
    prom.setValue(
        LatestSdk { result->version.toLatin1(), result->available, QUrl(result->devlog_url) });
}

FutureResult<QHash<QByteArray, QByteArray>> SdkProvider::fetchRevoked()
{
    using Revoked = QHash<QByteArray, QByteArray>;
    auto future = makeFuture<Revoked>();
    rest_->revokedSdks()->then(this,
                               [this, prom = Base::Promise<Result<Revoked>>(future)](
                                   const Rest::Result<Rest::RevokedSdks>& result) mutable {
                                   on_revoked_response(prom, result);
                               });
    return future;
}

void SdkProvider::on_revoked_response(Base::Promise<Result<QHash<QByteArray, QByteArray>>>& prom,
                                      const Rest::Result<Rest::RevokedSdks>& result)
{
    if (!result) {
        prom.setValue(tl::make_unexpected(Error::RemoteError));
        return;
    }
    // The entries are only re-encoded from strings to Latin-1 bytes; neither the id check nor the
    // OS filter applies to them.
    QHash<QByteArray, QByteArray> revoked;
    for (auto it = result->cbegin(); it != result->cend(); ++it)
        revoked.insert(it.key().toLatin1(), it.value().toLatin1());
    prom.setValue(revoked);
}

// Returns a copy, so the caller's record outlives a later fetch that replaces the list.
std::optional<Sdk> SdkProvider::find(const QByteArray& id) const
{
    for (const Sdk& sdk : sdks_) {
        if (sdk.id == id)
            return sdk;
    }
    return std::nullopt;
}

// ---- templates --------------------------------------------------------------------------------

TemplateProvider::TemplateProvider(Rest::IRestService* rest, QObject* parent)
    : QObject(parent)
    , rest_(rest)
{
}

FutureResult<QVector<Template>> TemplateProvider::fetch()
{
    auto future = makeFuture<QVector<Template>>();
    rest_->templates()->then(this,
                             [this, prom = Base::Promise<Result<QVector<Template>>>(future)](
                                 const Rest::Result<QVector<Rest::Template>>& result) mutable {
                                 onResponse(prom, result);
                             });
    return future;
}

void TemplateProvider::onResponse(Base::Promise<Result<QVector<Template>>>& prom,
                                  const Rest::Result<QVector<Rest::Template>>& result)
{
    // Unlike the SDK list, the templates are dropped on failure, along with their counts. Until a
    // fetch succeeds again, loadMoreVersions answers NotFound for any name.
    if (!result) {
        prom.setValue(tl::make_unexpected(Error::RemoteError));
        templates_.clear();
        received_.clear();
        return;
    }
    QVector<Template> templates;
    QHash<QString, int> received;
    templates.reserve(result->size());
    for (const Rest::Template& source : *result) {
        Template templ = Private::fromRest(source);
        // A fresh set for each template: duplicates are dropped within one template, not across
        // templates.
        QSet<QByteArray> known;
        templ.versions = convertVersions(source.versions, source.name, known);
        // Counts what was sent, before ids and systems are filtered. If 5 versions arrive and 3
        // are for the other system, the template keeps 2 but the count is 5; continuing from 2
        // would request versions already seen.
        received.insert(source.name, received.value(source.name) + source.versions.size());
        templates.append(std::move(templ));
    }
    prom.setValue(templates);
    // List and counts are replaced together, after delivery: a handler that runs inside setValue
    // still sees the previous pair.
    templates_ = templates;
    received_ = received;
}

// The pointer leads into templates_ and holds only until that vector is replaced, cleared or
// reallocated, so it must not be kept across a request.
Template* TemplateProvider::findTemplate(const QString& name)
{
    for (Template& templ : templates_) {
        if (templ.name == name)
            return &templ;
    }
    return nullptr;
}

FutureResult<QVector<TemplateVersion>> TemplateProvider::loadMoreVersions(const QString& name)
{
    auto future = makeFuture<QVector<TemplateVersion>>();
    Base::Promise<Result<QVector<TemplateVersion>>> prom(future);
    // An unknown name is answered at once, without a request.
    if (!findTemplate(name)) {
        prom.setValue(tl::make_unexpected(Error::NotFound));
        return future;
    }
    // The service pages over everything it holds, the other system's versions included.
    const int skip = received_.value(name);
    rest_->templateVersions(name, skip, 5)
        ->then(this,
               [this, prom, name,
                skip](const Rest::Result<QVector<Rest::TemplateVersion>>& result) mutable {
                   onTemplateVersionsResponse(prom, name, skip, result);
               });
    return future;
}

// Looks the template up again by name, because a fetch may have replaced or cleared the list while
// the request was under way. That check comes first, so a vanished template gives NotFound even
// when the request failed too.
void TemplateProvider::onTemplateVersionsResponse(
    Base::Promise<Result<QVector<TemplateVersion>>>& prom, const QString& name, int skip,
    const Rest::Result<QVector<Rest::TemplateVersion>>& result)
{
    Template* templ = findTemplate(name);
    if (!templ) {
        prom.setValue(tl::make_unexpected(Error::NotFound));
        return;
    }
    if (!result) {
        prom.setValue(tl::make_unexpected(Error::RemoteError));
        return;
    }
    // Two pages asked for at once both start at the same place: the count never runs past what
    // the service has really sent.
    int& received = received_[name];
    // With 5 received, two overlapping calls both carry skip 5. If each answer brings 5 versions,
    // the first raises the count to 10 and the second leaves it at max(10, 10) = 10, where adding
    // would give 15. An empty answer changes nothing.
    received = std::max(received, skip + int(result->size()));
    // Seeded with the versions already listed, so a page that arrives twice adds nothing the
    // second time and resolves with an empty list, not an error.
    QSet<QByteArray> known;
    for (const TemplateVersion& version : qAsConst(templ->versions))
        known.insert(version.id);
    const QVector<TemplateVersion> added = convertVersions(*result, name, known);
    // Here the list is extended before delivery, so a handler already finds the new versions in
    // it. `templ` is not used after setValue, when a handler might have changed templates_.
    templ->versions += added;
    prom.setValue(added);
}

// Searches the templates in order and returns a copy of the first match, including versions added
// by later pages.
std::optional<TemplateVersion> TemplateProvider::findVersion(const QByteArray& id) const
{
    for (const Template& templ : templates_) {
        for (const TemplateVersion& version : templ.versions) {
            if (version.id == id)
                return version;
        }
    }
    return std::nullopt;
}

// ---- the program's own releases ---------------------------------------------------------------

QuillaneProvider::QuillaneProvider(Rest::IRestService* rest, QObject* parent)
    : QObject(parent)
    , rest_(rest)
{
}

// Nothing is kept from the answer, so the handler captures only the promise; the release is
// converted without an id check or OS filter.
FutureResult<Quillane> QuillaneProvider::fetch()
{
    auto future = makeFuture<Quillane>();
    rest_->latestQuillane()->then(this,
                                  [prom = Base::Promise<Result<Quillane>>(future)](
                                      const Rest::Result<Rest::Quillane>& result) mutable {
                                      if (!result) {
                                          prom.setValue(tl::make_unexpected(Error::RemoteError));
                                          return;
                                      }
                                      prom.setValue(Private::fromRest(*result));
                                  });
    return future;
}

} // namespace Pk
