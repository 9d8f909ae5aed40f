/*
 * Turns tools into the rows of the tools page, one flat row per tool with its values served by
 * role. addTool wraps a tool and its two flags in an Item, and data answers from that copy, so a
 * changed flag shows up after the list is cleared and filled again. Both changing methods emit
 * updated, which the size and empty properties use as their notify signal.
 */
#include "ToolsModel.h"

namespace App::Private {

namespace {

class Item : public QtExtras::TreeItem
{
public:
    Item(const Pk::Tool& tool, bool installed, bool blocked)
        : tool_(tool)
        , installed_(installed)
        , blocked_(blocked)
    {
    }

    QVariant data(int column, int role) const override
    {
        if (column != 0)
            return {};
        switch (role) {
        case IdRole:
            return tool_.id;
        case VersionRole:
            return tool_.version;
        case Qt::DisplayRole:
        case ToolsModel::TitleRole:
            return tool_.title;
        case ToolsModel::DescriptionRole:
            return tool_.description;
        case ToolsModel::DocumentationUrlRole:
            return webDocumentationUrl(tool_.documentationUrl);
        case ToolsModel::CardImageRole:
            return tool_.cardImage;
        case ToolsModel::InstalledRole:
            return installed_;
        case ToolsModel::BlockedRole:
            return blocked_;
        default:
            return {};
        }
    }

    bool setData(int, const QVariant&, int) override { return false; }
    Qt::ItemFlags flags(int) const override { return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren; }

private:
    const Pk::Tool tool_;
    const bool installed_;
    const bool blocked_;
};

} // namespace

QUrl webDocumentationUrl(const QUrl& url)
{
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

ToolsModel::ToolsModel(QObject* parent)
    : TreeModel(parent)
{
}

QHash<int, QByteArray> ToolsModel::roleNames() const
{
    // The model's own roles begin at 264 (App::UserRole is 263, plus 1), clear of the shared ones.
    return {
        { IdRole, QByteArrayLiteral("toolId") },
        { VersionRole, QByteArrayLiteral("version") },
        { TitleRole, QByteArrayLiteral("title") },
        { DescriptionRole, QByteArrayLiteral("description") },
        { DocumentationUrlRole, QByteArrayLiteral("documentationUrl") },
        { CardImageRole, QByteArrayLiteral("cardImage") },
        { InstalledRole, QByteArrayLiteral("isInstalled") },
        { BlockedRole, QByteArrayLiteral("isBlocked") },
    };
}

void ToolsModel::addTool(const Pk::Tool& tool, bool installed, bool blocked)
{
    root()->appendChild(new Item(tool, installed, blocked));
    emit updated();
}

void ToolsModel::clear()
{
    // The qualifier matters: a plain clear() would call this method again without end.
    TreeModel::clear();
    emit updated();
}

} // namespace App::Private
