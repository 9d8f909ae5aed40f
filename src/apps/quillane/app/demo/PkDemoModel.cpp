#include "PkDemoModel.h"

#include "app/models/sourceorder.h"

namespace App::Private {

namespace {

class Item : public QtExtras::TreeItem
{
public:
    Item(const Pk::Demo& demo, bool installed)
        : demo_(demo)
        , installed_(installed)
    {
    }

    QVariant data(int column, int role) const override
    {
        if (column != 0)
            return {};
        switch (role) {
        case IdRole:
            return demo_.id;
        case VersionRole:
            return demo_.version;
        case PkDemoModel::DemoRole:
            return QVariant::fromValue(demo_);
        case Qt::DisplayRole:
        case PkDemoModel::TitleRole:
            return demo_.title;
        case PkDemoModel::CardImageRole:
            return demo_.cardImage;
        case PkDemoModel::UncompressedSizeRole:
            return QVariant::fromValue<quint64>(demo_.uncompressedSize);
        case PkDemoModel::InstalledRole:
            return installed_;
        case PkDemoModel::BlockedRole:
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
        case PkDemoModel::InstalledRole:
            installed_ = value.toBool();
            return true;
        case PkDemoModel::BlockedRole:
            blocked_ = value.toBool();
            return true;
        default:
            return false;
        }
    }

private:
    Pk::Demo demo_;
    bool installed_;
    bool blocked_ = false;
};

} // namespace

PkDemoModel::PkDemoModel(QObject* parent)
    : QtExtras::TreeModel(parent)
{
    qRegisterMetaType<Pk::Demo>("Pk::Demo");
}

QHash<int, QByteArray> PkDemoModel::roleNames() const
{
    return {
        { IdRole, QByteArrayLiteral("demoId") },
        { VersionRole, QByteArrayLiteral("version") },
        { DemoRole, QByteArrayLiteral("demo") },
        { TitleRole, QByteArrayLiteral("title") },
        { CardImageRole, QByteArrayLiteral("cardImage") },
        { UncompressedSizeRole, QByteArrayLiteral("uncompressedSize") },
        { InstalledRole, QByteArrayLiteral("isInstalled") },
        { BlockedRole, QByteArrayLiteral("isBlocked") },
    };
}

void PkDemoModel::addDemo(const Pk::Demo& demo, bool installed)
{
    root()->appendChild(new Item(demo, installed));
}

void PkDemoModel::removeById(const QByteArray& id)
{
    const int row = rowOf(id);
    if (row >= 0)
        root()->removeChild(row);
}

void PkDemoModel::setBlocked(const QByteArray& id, bool blocked)
{
    write(id, blocked, BlockedRole);
}

void PkDemoModel::setInstalled(const QByteArray& id, bool installed)
{
    write(id, installed, InstalledRole);
}

int PkDemoModel::rowOf(const QByteArray& id) const
{
    const QtExtras::TreeItem* rootItem = root();
    for (int row = 0; row < rootItem->childCount(); ++row) {
        if (rootItem->child(row)->data(0, IdRole).toByteArray() == id)
            return row;
    }
    return -1;
}

void PkDemoModel::write(const QByteArray& id, const QVariant& value, int role)
{
    const int row = rowOf(id);
    if (row >= 0)
        setData(index(row, 0), value, role);
}

DemoSortModel::DemoSortModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    sort(0, Qt::AscendingOrder);
}

bool DemoSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const bool leftInstalled = left.data(PkDemoModel::InstalledRole).toBool();
    const bool rightInstalled = right.data(PkDemoModel::InstalledRole).toBool();
    if (leftInstalled != rightInstalled)
        return leftInstalled;
    const QString leftTitle = left.data(PkDemoModel::TitleRole).toString();
    const QString rightTitle = right.data(PkDemoModel::TitleRole).toString();
    if (leftTitle != rightTitle)
        return leftTitle < rightTitle;
    return sourceOrderLess(*this, left, right);
}

} // namespace App::Private
