/*
 * Keeps three row models in step with two sources: the service's answer, held in templates_, and
 * the entries of the template registry. Answers come in through takeTemplates and takeVersions,
 * registry news through installedAdded and installedRemoved, and both paths add rows through the
 * same two helpers, which skip rows already there. templateIndex_ stores positions in templates_,
 * so the two are rebuilt together, and versionRowIds_ has to match the rows of versionModel_.
 * findTemplate keeps one merged record, which a change in either source must drop.
 */
#include "app/template/TemplateCatalogue.h"

#include "app/template/TemplateModels.h"
#include "app/template/TemplateProjectOptions.h"
#include "base/softassert.h"
#include "fs/paths.h"
#include "package/providers.h"
#include "package/registry.h"
#include "utils/richtext.h"

#include <QSet>
#include <QUrl>

#include <algorithm>

namespace App {

TemplateCatalogue::TemplateCatalogue(Pk::TemplateProvider* provider, Pk::TemplateRegistry* registry,
                                     QObject* parent)
    : QObject(parent)
    , provider_(provider)
    , registry_(registry)
    , categoryModel_(new Models::CategoryModel)
    , templateModel_(new Models::TemplateModel)
    , versionModel_(new Models::VersionModel)
{
}

// The models are created without a parent, so nothing else in the class would delete them.
TemplateCatalogue::~TemplateCatalogue()
{
    delete versionModel_;
    delete templateModel_;
    delete categoryModel_;
}

void TemplateCatalogue::clear()
{
    versionModel_->clear();
    versionRowIds_.clear();
    templateModel_->clear();
    categoryModel_->clear();
    forgetMerged();
    // Answers still on their way will be ignored, so nothing later would reset these flags.
    loadingVersions_.clear();
    // Makes the number captured by requests already sent stale; see loadMoreVersions.
    ++generation_;
}

// Swaps the held catalogue and adds the rows that are missing. Rows already in the models are left
// as they are, since the add helpers skip known names and ids. A failed result counts as an empty
// catalogue.
void TemplateCatalogue::takeTemplates(const Pk::Result<QVector<Pk::Template>>& result)
{
    templates_ = result ? *result : QVector<Pk::Template>();
    templateIndex_.clear();
    for (int i = 0; i < templates_.size(); ++i) {
        // When a name occurs twice, the first position wins, and later pages of versions go to
        // that record.
        if (!templateIndex_.contains(templates_[i].name))
            templateIndex_.insert(templates_[i].name, i);
    }
    forgetMerged();
    for (const Pk::Template& value : qAsConst(templates_)) {
        SOFT_ASSERT(!value.versions.isEmpty(), continue);
        if (!categoryModel_->contains(value.topic))
            categoryModel_->addCategory(value.topic);
        // The row's API text comes from the first version in the list; the other versions only get
        // version rows.
        addTemplateRow(value, value.versions.first());
        for (const Pk::TemplateVersion& version : value.versions)
            addVersionRow(version);
    }
}

void TemplateCatalogue::forgetMerged()
{
    // An empty name marks the cache as unused, which is what findTemplate tests.
    cachedTemplate_ = Pk::Template();
}

// Starts from the catalogue's record, or from the first installed one if the catalogue has none,
// and appends the installed versions whose ids it lacks. With a and b in the catalogue and b and c
// in a registry entry, the result holds a, b and c, and the other fields stay those of the
// catalogue.
Pk::Template TemplateCatalogue::findTemplate(const QString& name)
{
    if (!cachedTemplate_.name.isEmpty() && cachedTemplate_.name == name)
        return cachedTemplate_;
    Pk::Template record;
    const auto found = templateIndex_.constFind(name);
    if (found != templateIndex_.cend())
        record = templates_.at(*found);
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        const Pk::Template& installed = it->package.first;
        if (installed.name != name)
            continue;
        if (record.name.isEmpty()) {
            record = installed;
            continue;
        }
        for (const Pk::TemplateVersion& version : installed.versions) {
            const bool known = std::any_of(
                record.versions.cbegin(), record.versions.cend(),
                [&](const Pk::TemplateVersion& held) { return held.id == version.id; });
            if (!known)
                record.versions.append(version);
        }
    }
    // A miss is not cached, so the next call searches again.
    if (record.name.isEmpty())
        return Pk::Template();
    cachedTemplate_ = record;
    return record;
}

// Searches the catalogue first, then the installed templates. An unknown id gives a default
// version, which installedRemoved recognises by its empty name.
Pk::TemplateVersion TemplateCatalogue::findVersion(const QByteArray& id) const
{
    for (const Pk::Template& value : templates_) {
        for (const Pk::TemplateVersion& version : value.versions) {
            if (version.id == id)
                return version;
        }
    }
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        for (const Pk::TemplateVersion& version : it->package.first.versions) {
            if (version.id == id)
                return version;
        }
        // The installed version is stored beside the package's list and may be absent from it, so
        // it is compared on its own.
        if (it->package.second.id == id)
            return it->package.second;
    }
    return Pk::TemplateVersion();
}

void TemplateCatalogue::addTemplateRow(const Pk::Template& value,
                                       const Pk::TemplateVersion& version)
{
    if (templateModel_->contains(value.name))
        return;
    templateModel_->addTemplate(value.topic, value.name, value.title, value.cardImage,
                                Utils::sanitizeRichText(value.description),
                                Private::templateApiText(version.api, host_),
                                value.isEmptyTemplate);
}

void TemplateCatalogue::addVersionRow(const Pk::TemplateVersion& version)
{
    if (versionRowIds_.contains(version.id))
        return;
    // Goes together with the row: whoever removes the row must remove the id too, or the version
    // could not be added again.
    versionRowIds_.insert(version.id);
    versionModel_->addVersion(version.id, version.name, version.version, version.dependencies,
                              Utils::sanitizeRichText(version.features), version.uncompressedSize,
                              registry_->contains(version.id));
}

// ---- paging -----------------------------------------------------------------------------------

void TemplateCatalogue::loadMoreVersions(const QString& name)
{
    loadingVersions_.insert(name, true);
    emit isLoadingVersionsChanged(name, true);
    // Captured by value, so the answer can be compared with the generation current when it
    // arrives.
    const quint64 generation = generation_;
    provider_->loadMoreVersions(name)->then(
        this, [this, name, generation](const Pk::Result<QVector<Pk::TemplateVersion>>& result) {
            // The catalogue was cleared in the meantime, and clear has already dropped the loading
            // flag.
            if (generation != generation_)
                return;
            takeVersions(result, name);
        });
}

void TemplateCatalogue::takeVersions(const Pk::Result<QVector<Pk::TemplateVersion>>& result,
                                     const QString& name)
{
    if (result && !result->isEmpty()) {
        // The page is about to extend a record that the merged copy may have been built from.
        forgetMerged();
        QVector<Pk::TemplateVersion> added;
        const auto found = templateIndex_.constFind(name);
        if (found != templateIndex_.cend()) {
            Pk::Template& value = templates_[*found];
            // The set grows while the page is read, so repeats inside the page are dropped too:
            // with a and b held, a page of b, c, c adds c once.
            QSet<QByteArray> known;
            for (const Pk::TemplateVersion& held : qAsConst(value.versions))
                known.insert(held.id);
            for (const Pk::TemplateVersion& version : *result) {
                if (known.contains(version.id))
                    continue;
                known.insert(version.id);
                value.versions.append(version);
                added.append(version);
            }
        }
        for (const Pk::TemplateVersion& version : qAsConst(added))
            addVersionRow(version);
        if (!hasMoreVersions(name))
            emit hasMoreVersionsChanged(name, false);
        emit sdkModelChanged(name);
    } else if (result && !hasMoreVersions(name)) {
        // A last page of the other system's versions brings nothing for this one, but it is the
        // last page all the same.
        emit hasMoreVersionsChanged(name, false);
    }
    // Reached after a failed page as well, so the template does not stay marked as loading.
    loadingVersions_.insert(name, false);
    emit isLoadingVersionsChanged(name, false);
}

int TemplateCatalogue::receivedVersions(const Pk::Template& value) const
{
    return provider_ ? provider_->receivedVersions(value.name) : value.versions.size();
}

bool TemplateCatalogue::hasMoreVersions(const QString& name) const
{
    const auto found = templateIndex_.constFind(name);
    if (found != templateIndex_.cend()) {
        const Pk::Template& value = templates_.at(*found);
        // Counts what was sent, not what was kept: with 12 announced, 12 sent and 7 left after the
        // system filter, no page remains, though only 7 are held.
        if (receivedVersions(value) < value.versionsCount)
            return true;
    }
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        const Pk::Template& installed = it->package.first;
        if (installed.name == name && installed.versions.size() < installed.versionsCount)
            return true;
    }
    return false;
}

bool TemplateCatalogue::isLoadingVersions(const QString& name) const
{
    return loadingVersions_.value(name, false);
}

// Expects the registry to hold the entry already, since the names and rows are taken from it. A
// version that has a row is only marked installed; otherwise the missing category, template and
// version rows are added.
void TemplateCatalogue::installedAdded(const QByteArray& id)
{
    forgetMerged();
    const Pk::TemplateRegistry::Entry entry = registry_->find(id);
    const Pk::Template& value = entry.package.first;
    const Pk::TemplateVersion& version = entry.package.second;
    if (versionRowIds_.contains(id)) {
        versionModel_->setInstalled(id, true);
    } else {
        if (!categoryModel_->contains(value.topic))
            categoryModel_->addCategory(value.topic);
        addTemplateRow(value, version);
        addVersionRow(version);
    }
    refreshThumbnail(value.name);
    emit sdkModelChanged(value.name);
}

// Decides how much of the removed version stays visible. If it is still known, its row stays and
// is marked as not installed. Otherwise the version row goes, then the template row if no source
// knows the template, then the category once no template row uses it.
void TemplateCatalogue::installedRemoved(const QByteArray& id)
{
    forgetMerged();
    const Pk::TemplateVersion version = findVersion(id);
    if (!version.name.isEmpty()) {
        versionModel_->setInstalled(id, false);
        refreshThumbnail(version.name);
        emit sdkModelChanged(version.name);
        return;
    }
    // Read before the row goes, because the row is the last place that links this id to its
    // template.
    const QString name = versionModel_->templateNameOf(id);
    versionModel_->removeVersion(id);
    versionRowIds_.remove(id);
    // The merged record was dropped above, so this looks at the sources as they are now.
    if (!findTemplate(name).name.isEmpty()) {
        refreshThumbnail(name);
        emit sdkModelChanged(name);
        return;
    }
    // Taken while the template row still exists; afterwards the category could not be found.
    const QString category = templateModel_->categoryOf(name);
    templateModel_->removeTemplate(name);
    if (!templateModel_->containsCategory(category))
        categoryModel_->removeCategory(category);
    emit sdkModelChanged(name);
}

// Prefers the picture stored with an installed copy over the catalogue's. The first registry entry
// with the right name and a picture wins; with neither source, the thumbnail becomes empty.
void TemplateCatalogue::refreshThumbnail(const QString& name)
{
    for (auto it = registry_->entries().cbegin(); it != registry_->entries().cend(); ++it) {
        const Pk::Template& installed = it->package.first;
        // A template whose manifest names no card picture has no file to show: the address would
        // be the pictures folder itself.
        if (installed.name != name || installed.cardImage.isEmpty())
            continue;
        const QString file = Fs::joinParts(
            { it->path, QStringLiteral(".meta"), QStringLiteral("images"), installed.cardImage });
        templateModel_->setThumbnail(name, QUrl::fromLocalFile(file).toString());
        return;
    }
    const auto found = templateIndex_.constFind(name);
    templateModel_->setThumbnail(
        name, found != templateIndex_.cend() ? templates_.at(*found).cardImage : QString());
}

} // namespace App
