/*
 * Builds the tools page and carries out its install, uninstall and open requests. Changes reach
 * the CatalogueParts hooks, which end in rebuild; that merges the installed tools with the
 * catalogue records through toolCards and refills the model. Requests from the views go through
 * ToolsPresenter to the catalogue. Install first checks for another version of the same tool,
 * since ids differ between versions and the name is what ties them together.
 */
#include "ToolsPresenter.h"

#include "ToolsModel.h"
#include "app/models/installedform.h"
#include "base/softassert.h"
#include "notify/inotifyservice.h"
#include "utils/utils.h"
#include "utils/version/version.h"

#include <QSet>

#include <algorithm>

namespace App {

namespace Private {

namespace {

// Whether candidate replaces the tool picked so far for its name.
bool isNewer(const Pk::Tool& candidate, const Pk::Tool& picked)
{
    // A non-zero comparison settles it whatever the timestamps say. With equal or incomparable
    // versions, timestamp 200 replaces 100, but 100 against 100 keeps the tool already picked.
    const std::optional<int> order = Utils::compareVersions(QString::fromUtf8(candidate.version),
                                                            QString::fromUtf8(picked.version));
    if (order && *order != 0)
        return *order > 0;
    return candidate.timestamp > picked.timestamp;
}

} // namespace

// Matching is by name, not id. With A 1.0 installed and A 1.0, A 2.0 and B 1.0 in the catalogue,
// the cards are the installed A 1.0 and B 1.0; A 2.0 stays hidden until A is uninstalled. Two
// installed versions of one name give two cards.
QVector<Pk::Tool> toolCards(const QVector<QPair<QString, Pk::Tool>>& installed,
                            const QHash<QByteArray, Pk::Tool>& catalogue)
{
    QVector<Pk::Tool> cards;
    QSet<QString> installedNames;
    for (const auto& [folder, tool] : installed) {
        cards.append(installedForm(tool, folder));
        installedNames.insert(tool.name);
    }

    // The catalogue hash has no order of its own: walk it by id so that equal candidates always
    // give the same card.
    QList<QByteArray> ids = catalogue.keys();
    std::sort(ids.begin(), ids.end());
    QHash<QString, Pk::Tool> picked;
    QStringList names;
    for (const QByteArray& id : qAsConst(ids)) {
        const Pk::Tool& tool = catalogue[id];
        if (installedNames.contains(tool.name))
            continue;
        auto it = picked.find(tool.name);
        if (it == picked.end()) {
            picked.insert(tool.name, tool);
            names.append(tool.name);
        } else if (isNewer(tool, *it)) {
            *it = tool;
        }
    }
    // Walking names instead of the hash keeps the order fixed, which the stable sort below then
    // preserves among cards with equal titles.
    for (const QString& name : qAsConst(names))
        cards.append(picked.value(name));

    std::stable_sort(cards.begin(), cards.end(), [](const Pk::Tool& a, const Pk::Tool& b) {
        return QString::compare(a.title, b.title, Qt::CaseSensitive) < 0;
    });
    return cards;
}

void CatalogueParts<Pk::ToolKind>::provided(Catalogue& catalogue)
{
    rebuild(catalogue);
}

// An answer that holds no list still empties the records, so the page falls back to the installed
// tools.
void CatalogueParts<Pk::ToolKind>::answer(Catalogue& catalogue, const Answer& answer)
{
    QVector<Pk::Tool>& tools = catalogue.records();
    tools.clear();
    if (answer) {
        // A later record of an id replaces the earlier one.
        QHash<QByteArray, int> rows;
        // rows maps an id to its index in tools. Ids a, b, a fill rows 0 and 1, then the second a
        // overwrites row 0, leaving two records.
        for (const Pk::Tool& tool : *answer) {
            const auto row = rows.constFind(tool.id);
            if (row == rows.cend()) {
                rows.insert(tool.id, tools.size());
                tools.append(tool);
            } else {
                tools[*row] = tool;
            }
        }
    }
    // This must come before the rebuild, because the model's rows copy a tool when they are made
    // and would not see a later change.
    for (auto it = catalogue.registry().entries().cbegin();
         it != catalogue.registry().entries().cend(); ++it)
        catalogue.refreshCardImage(it.key());
    rebuild(catalogue);
}

void CatalogueParts<Pk::ToolKind>::added(Catalogue& catalogue, const QByteArray& id)
{
    catalogue.refreshCardImage(id);
    rebuild(catalogue);
}

void CatalogueParts<Pk::ToolKind>::removed(Catalogue& catalogue, const QByteArray&)
{
    rebuild(catalogue);
}

void CatalogueParts<Pk::ToolKind>::queued(Catalogue& catalogue, const QByteArray&, bool)
{
    rebuild(catalogue);
}

// The model is emptied and refilled, never replaced, because the presenter exposes it as a
// constant property. The installed and blocked flags are read afresh for each card, which is why
// the hooks can ignore the id and flag they are given.
void CatalogueParts<Pk::ToolKind>::rebuild(Catalogue& catalogue)
{
    QHash<QByteArray, Pk::Tool> byId;
    for (const Pk::Tool& tool : qAsConst(catalogue.records()))
        byId.insert(tool.id, tool);
    const QVector<Pk::Tool> cards = toolCards(catalogue.installed(), byId);
    catalogue.model().clear();
    for (const Pk::Tool& tool : cards) {
        catalogue.model().addTool(tool, catalogue.registry().contains(tool.id),
                                  catalogue.isBlocked(tool.id));
    }
}

} // namespace Private

ToolsPresenter::ToolsPresenter(Pk::ToolService* service, Pk::ToolRegistry* registry,
                               Utils::INotifyService* notifier, QObject* parent)
    : QObject(parent)
    , notifier_(notifier)
    , catalogue_(this, service, registry, notifier)
{
}

// Defined here, where ToolsModel is a complete type; the header just declares its name.
ToolsPresenter::~ToolsPresenter() = default;

QAbstractItemModel* ToolsPresenter::model() const
{
    return &catalogue_.model();
}

void ToolsPresenter::setProvider(Pk::ToolProvider* provider)
{
    SOFT_ASSERT(provider, return );
    catalogue_.setProvider(provider);
}

ToolsPresenter::FetchFuture ToolsPresenter::fetchTools()
{
    // Without a provider the caller gets a null pointer, not a future that has failed.
    SOFT_ASSERT(catalogue_.hasProvider(), return {});
    return catalogue_.fetchAnswer();
}

void ToolsPresenter::reset()
{
    catalogue_.reset();
}

void ToolsPresenter::install(const QVariant& tool_id)
{
    const QByteArray id = tool_id.toByteArray();
    if (!catalogue_.lacks(id))
        return;
    // A tool the catalogue does not list has nothing to download.
    const Pk::Tool* found = catalogue_.find(id);
    if (!found)
        return;
    // A copy, so that nothing below depends on how long the found pointer stays valid.
    const Pk::Tool tool = *found;
    const QString title = tr("Tool install error");

    for (const auto& [folder, installed] : catalogue_.installed()) {
        if (installed.name == tool.name) {
            notifier_->showWarning(
                title,
                tr("%1 %2 is already installed. Uninstall it to download another version.")
                    .arg(tool.title, QString::fromUtf8(installed.version)));
            return;
        }
    }
    // Tasks carry an id and no tool name, so each id is looked up in the catalogue. A task whose
    // id is not found there does not stand in the way.
    for (const Pk::Task* task : catalogue_.service().queue()) {
        const Pk::Tool* queued = catalogue_.find(task->id());
        if (queued && queued->name == tool.name) {
            notifier_->showWarning(
                title, tr("Another version of %1 is already being downloaded.").arg(tool.title));
            return;
        }
    }
    // The error text gets both sizes added up: 100 and 300 are passed as 400.
    const Pk::Result<void> result = catalogue_.service().install(tool);
    if (!result)
        notifier_->showWarning(
            title, Pk::installErrorText(result.error(), tool.size + tool.uncompressedSize));
}

void ToolsPresenter::uninstall(const QVariant& tool_id)
{
    catalogue_.uninstall(tool_id.toByteArray());
}

void ToolsPresenter::openFolderById(const QVariant& tool_id)
{
    catalogue_.open(tool_id.toByteArray());
}

} // namespace App
