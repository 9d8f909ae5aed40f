#include "ToolsPresenter.h"

#include "ToolsModel.h"
#include "app/models/installedform.h"
#include "base/softassert.h"
#include "notify/inotifyservice.h"
#include "package/packageservice.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "package/task.h"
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
    const std::optional<int> order = Utils::compareVersions(QString::fromUtf8(candidate.version),
                                                            QString::fromUtf8(picked.version));
    if (order && *order != 0)
        return *order > 0;
    return candidate.timestamp > picked.timestamp;
}

} // namespace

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
    for (const QString& name : qAsConst(names))
        cards.append(picked.value(name));

    std::stable_sort(cards.begin(), cards.end(), [](const Pk::Tool& a, const Pk::Tool& b) {
        return QString::compare(a.title, b.title, Qt::CaseSensitive) < 0;
    });
    return cards;
}

} // namespace Private

ToolsPresenter::ToolsPresenter(Pk::ToolService* service, Pk::ToolRegistry* registry,
                               Utils::INotifyService* notifier, QObject* parent)
    : QObject(parent)
    , service_(service)
    , registry_(*registry)
    , notifier_(notifier)
    , model_(std::make_unique<Private::ToolsModel>())
{
    connect(service_, &Pk::PackageService::installed, this,
            [this](const QByteArray&, const QString& path) { registry_.add(path); });
    connect(service_, &Pk::PackageService::uninstalled, this,
            [this](const QByteArray& id, const QString&) {
                SOFT_ASSERT(registry_.contains(id), return );
                registry_.remove(id);
            });
    connect(service_, &Pk::PackageService::enqueued, this, [this] { rebuild(); });
    connect(service_, &Pk::PackageService::dequeued, this, [this] { rebuild(); });
    connect(&registry_, &Pk::Private::RegistrySignals::added, this, [this](const QByteArray& id) {
        refreshCardImage(id);
        rebuild();
    });
    connect(&registry_, &Pk::Private::RegistrySignals::removed, this, [this] { rebuild(); });
}

ToolsPresenter::~ToolsPresenter() = default;

QAbstractItemModel* ToolsPresenter::model() const
{
    return model_.get();
}

void ToolsPresenter::setProvider(Pk::ToolProvider* provider)
{
    SOFT_ASSERT(provider, return );
    provider_.reset(provider);
    rebuild();
    service_->restoreQueue();
}

ToolsPresenter::FetchFuture ToolsPresenter::fetchTools()
{
    SOFT_ASSERT(provider_, return {});
    FetchFuture future = provider_->fetch();
    future->then(this, &ToolsPresenter::onToolsResponseReceived);
    return future;
}

void ToolsPresenter::reset()
{
    service_->saveQueue();
    model_->clear();
    tools_.clear();
    provider_.reset();
}

void ToolsPresenter::onToolsResponseReceived(const Pk::Result<QVector<Pk::Tool>>& result)
{
    tools_.clear();
    if (result) {
        // A later record of an id replaces the earlier one.
        for (const Pk::Tool& tool : *result)
            tools_.insert(tool.id, tool);
    }
    for (auto it = registry_.entries().cbegin(); it != registry_.entries().cend(); ++it)
        refreshCardImage(it.key());
    rebuild();
}

void ToolsPresenter::refreshCardImage(const QByteArray& id)
{
    const auto tool = tools_.constFind(id);
    if (tool == tools_.cend() || !registry_.contains(id))
        return;
    Private::refreshInstalledCardImage(*service_, tool->cardImage, registry_.find(id).path,
                                       tool->cardImage);
}

void ToolsPresenter::rebuild()
{
    QVector<QPair<QString, Pk::Tool>> installed;
    for (auto it = registry_.entries().cbegin(); it != registry_.entries().cend(); ++it)
        installed.append({ it->path, it->package });
    const QVector<Pk::Tool> cards = Private::toolCards(installed, tools_);
    model_->clear();
    for (const Pk::Tool& tool : cards)
        model_->addTool(tool, registry_.contains(tool.id), service_->isQueued(tool.id));
}

void ToolsPresenter::install(const QVariant& tool_id)
{
    const QByteArray id = tool_id.toByteArray();
    SOFT_ASSERT(!registry_.contains(id), return );
    // A tool the catalogue does not list has nothing to download.
    const auto found = tools_.constFind(id);
    if (found == tools_.cend())
        return;
    const Pk::Tool tool = *found;
    const QString title = tr("Tool install error");

    for (auto it = registry_.entries().cbegin(); it != registry_.entries().cend(); ++it) {
        if (it->package.name == tool.name) {
            notifier_->showWarning(
                title,
                tr("%1 %2 is already installed. Uninstall it to download another version.")
                    .arg(tool.title, QString::fromUtf8(it->package.version)));
            return;
        }
    }
    for (const Pk::Task* task : service_->queue()) {
        const auto queued = tools_.constFind(task->id());
        if (queued != tools_.cend() && queued->name == tool.name) {
            notifier_->showWarning(
                title, tr("Another version of %1 is already being downloaded.").arg(tool.title));
            return;
        }
    }
    const Pk::Result<void> result = service_->install(tool);
    if (!result)
        notifier_->showWarning(
            title, Pk::installErrorText(result.error(), tool.size + tool.uncompressedSize));
}

void ToolsPresenter::uninstall(const QVariant& tool_id)
{
    const QByteArray id = tool_id.toByteArray();
    SOFT_ASSERT(registry_.contains(id), return );
    const Pk::ToolRegistry::Entry entry = registry_.find(id);
    service_->uninstall(entry.package, entry.path);
}

void ToolsPresenter::openFolderById(const QVariant& tool_id)
{
    const QByteArray id = tool_id.toByteArray();
    SOFT_ASSERT(registry_.contains(id), return );
    Utils::openUrl(registry_.find(id).path);
}

} // namespace App
