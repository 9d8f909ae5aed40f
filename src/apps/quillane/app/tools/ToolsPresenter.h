#pragma once

#include "app/models/KindCatalogue.h"
#include "base/future.h"
#include "package/error.h"
#include "package/kinds.h"
#include "package/records.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QVariant>
#include <QVector>

#include <memory>

namespace App {

namespace Private {
class ToolsModel;

// What the tools page lists: the installed tools (card images in their folders) and, for each
// name not installed, the catalogue tool with the greater version, or the later timestamp when
// the versions are equal or cannot be compared; sorted by title (UTF-16 code units).
QVector<Pk::Tool> toolCards(const QVector<QPair<QString, Pk::Tool>>& installed,
                            const QHash<QByteArray, Pk::Tool>& catalogue);

// The tools page is rebuilt whole at every change; an id it does not know is the view's fault. Of
// ids repeated in an answer the later record counts.
template<>
struct CatalogueParts<Pk::ToolKind>
    : CatalogueRules<Pk::ToolKind, Pk::ToolService, Pk::ToolRegistry, Pk::ToolProvider, ToolsModel>
{
    static constexpr bool strictIds = true;
    static constexpr bool cardNamedByCatalogue = true;
    static void provided(Catalogue& catalogue);
    static void answer(Catalogue& catalogue, const Answer& answer);
    static void added(Catalogue& catalogue, const QByteArray& id);
    static void removed(Catalogue& catalogue, const QByteArray& id);
    static void queued(Catalogue& catalogue, const QByteArray& id, bool queued);
    static void rebuild(Catalogue& catalogue);
};
} // namespace Private

// The engine tools (singleton "Tools"): the newest catalogue version of every tool that is not
// installed, and the installed ones, with download, uninstall and open.
class ToolsPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* model READ model CONSTANT)

public:
    using FetchFuture = std::shared_ptr<Base::Future<Pk::Result<QVector<Pk::Tool>>>>;

    ToolsPresenter(Pk::ToolService* service, Pk::ToolRegistry* registry,
                   Utils::INotifyService* notifier, QObject* parent = nullptr);
    ~ToolsPresenter() override;

    QAbstractItemModel* model() const;

    // Takes ownership; the previous provider is deleted.
    void setProvider(Pk::ToolProvider* provider);
    FetchFuture fetchTools();
    void reset();

    Q_INVOKABLE void install(const QVariant& tool_id);
    Q_INVOKABLE void uninstall(const QVariant& tool_id);
    Q_INVOKABLE void openFolderById(const QVariant& tool_id);

private:
    Utils::INotifyService* notifier_;
    Private::KindCatalogue<Pk::ToolKind> catalogue_;
};

} // namespace App
