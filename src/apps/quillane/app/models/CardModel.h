#pragma once

#include "appenums.h"
#include "package/records.h"
#include "qtextras/modelview/treemodel.h"

#include <QSortFilterProxyModel>

namespace App::Private {

// The first child of parent whose id is id, or -1.
int rowOfId(const QtExtras::TreeItem& parent, const QByteArray& id);

// The version role: add-ons and assets show their version as text, a demo hands its bytes on.
inline QString cardVersion(const Pk::Addon& addon)
{
    return addon.versionText();
}
inline QString cardVersion(const Pk::Asset& asset)
{
    return asset.versionText();
}
inline QByteArray cardVersion(const Pk::Demo& demo)
{
    return demo.version;
}

// One card: the record and the two flags the presenter writes. Model names the roles; each card
// model keeps its own numbers, which QML reads by name.
template<typename Model, typename Record, int RecordRole> class CardItem : public QtExtras::TreeItem
{
public:
    CardItem(const Record& record, bool installed)
        : record_(record)
        , installed_(installed)
    {
    }

    QVariant data(int column, int role) const override
    {
        if (column != 0)
            return {};
        switch (role) {
        case IdRole:
            return record_.id;
        case VersionRole:
            return cardVersion(record_);
        case RecordRole:
            return QVariant::fromValue(record_);
        case Qt::DisplayRole:
        case Model::TitleRole:
            return record_.title;
        case Model::CardImageRole:
            return record_.cardImage;
        case Model::UncompressedSizeRole:
            return QVariant::fromValue<quint64>(record_.uncompressedSize);
        case Model::InstalledRole:
            return installed_;
        case Model::BlockedRole:
            return blocked_;
        default:
            return {};
        }
    }

    bool setData(int column, const QVariant& value, int role) override
    {
        if (column != 0)
            return false;
        switch (role) {
        case Model::InstalledRole:
            installed_ = value.toBool();
            return true;
        case Model::BlockedRole:
            blocked_ = value.toBool();
            return true;
        default:
            return false;
        }
    }

protected:
    Record record_;

private:
    bool installed_;
    bool blocked_ = false;
};

// The add-on and asset cards also show the texts of the details page, and their size is written
// again once it is known.
template<typename Model, typename Record, int RecordRole>
class DetailedCardItem : public CardItem<Model, Record, RecordRole>
{
    using Base = CardItem<Model, Record, RecordRole>;

public:
    using Base::Base;

    QVariant data(int column, int role) const override
    {
        if (column != 0)
            return {};
        switch (role) {
        case Model::DescriptionRole:
            return this->record_.description;
        case Model::FeaturesRole:
            return this->record_.features;
        case Model::RequirementsRole:
            return this->record_.requirements;
        default:
            return Base::data(column, role);
        }
    }

    bool setData(int column, const QVariant& value, int role) override
    {
        if (column == 0 && role == Model::UncompressedSizeRole) {
            this->record_.uncompressedSize = value.value<quint64>();
            return true;
        }
        return Base::setData(column, value, role);
    }
};

// The role names of the fields every card has; kind names the record, so "addon" gives the roles
// "addonId" and "addon".
template<typename Model>
QHash<int, QByteArray> cardRoleNames(const QByteArray& kind, int recordRole)
{
    return {
        { IdRole, kind + "Id" },
        { VersionRole, QByteArrayLiteral("version") },
        { recordRole, kind },
        { Model::TitleRole, QByteArrayLiteral("title") },
        { Model::CardImageRole, QByteArrayLiteral("cardImage") },
        { Model::UncompressedSizeRole, QByteArrayLiteral("uncompressedSize") },
        { Model::InstalledRole, QByteArrayLiteral("isInstalled") },
        { Model::BlockedRole, QByteArrayLiteral("isBlocked") },
    };
}

// cardRoleNames() and the roles of DetailedCardItem.
template<typename Model>
QHash<int, QByteArray> detailedCardRoleNames(const QByteArray& kind, int recordRole)
{
    QHash<int, QByteArray> names = cardRoleNames<Model>(kind, recordRole);
    names.insert(Model::DescriptionRole, QByteArrayLiteral("description"));
    names.insert(Model::FeaturesRole, QByteArrayLiteral("features"));
    names.insert(Model::RequirementsRole, QByteArrayLiteral("requirements"));
    return names;
}

// The rows of the card models, reached by record id; the by-id operations do nothing for an
// unknown id. A model hands over the numbers of its flag roles.
class CardModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    void removeById(const QByteArray& id);
    void setBlocked(const QByteArray& id, bool blocked);
    void setInstalled(const QByteArray& id, bool installed);

protected:
    CardModel(int installedRole, int blockedRole, QObject* parent);

    // The item of the first row of the id; a model that keeps an index answers from it.
    virtual QtExtras::TreeItem* itemOf(const QByteArray& id) const;
    // The item of id is about to leave the tree.
    virtual void forget(const QByteArray& id);
    void write(const QByteArray& id, const QVariant& value, int role);

private:
    const int installedRole_;
    const int blockedRole_;
};

// Installed cards first, then by title (case-sensitive, so "Zebra" before "apple"), then in the
// source's order.
class CardSortModel : public QSortFilterProxyModel
{
    Q_OBJECT

protected:
    CardSortModel(int installedRole, int titleRole, QObject* parent);

    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    const int installedRole_;
    const int titleRole_;
};

} // namespace App::Private
