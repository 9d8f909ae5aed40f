/*
 * Holds the SDK cards as rows of a model, with proxies that sort, filter and shorten them for the
 * views. An InstallItem follows a task's progress through a signal subscription, and Item adds the
 * flags and the use count of an installed SDK. The model's methods find a row by SDK id, write to
 * its item and announce the change; an id without a row changes nothing. Items store flags
 * silently, so announcing is the model's part, except for progress, which an item announces
 * itself. The proxies read the cards through roles only and know nothing of the item classes.
 */
#include "PkSdkModel.h"

#include "app/models/CardModel.h"
#include "app/models/sourceorder.h"

#include "app/sdk/sdkorder.h"
#include "package/packageservice.h"
#include "package/task.h"

#include <QColor>
#include <QSet>
#include <QUrl>

#include <algorithm>

namespace App::Private {

namespace {

// Only Velmor and Ostra have an icon of their own for editor SDKs; the other editions ignore the
// flag. An edition not listed gives an empty string, and so an empty card image address.
QString editionIcon(const Pk::Sdk& sdk)
{
    const bool editor = Pk::isEditorSdk(sdk);
    switch (sdk.edition) {
    case Pr::Edition::Brenna:
        return QStringLiteral("qrc:/icons/sdk-brenna.svg");
    case Pr::Edition::Caldrin:
        return QStringLiteral("qrc:/icons/sdk-caldrin.svg");
    case Pr::Edition::Velmor:
        return editor ? QStringLiteral("qrc:/icons/sdk-velmor-editor.svg")
                      : QStringLiteral("qrc:/icons/sdk-velmor.svg");
    case Pr::Edition::Ostra:
        return editor ? QStringLiteral("qrc:/icons/sdk-ostra-editor.svg")
                      : QStringLiteral("qrc:/icons/sdk-ostra.svg");
    case Pr::Edition::Tamsel:
        return QStringLiteral("qrc:/icons/sdk-tamsel.svg");
    default:
        return {};
    }
}

// An edition not listed gives an invalid colour, which a view has to expect.
QColor editionColor(Pr::Edition edition)
{
    switch (edition) {
    case Pr::Edition::Brenna:
        return QColor(0xa9, 0x78, 0xfa);
    case Pr::Edition::Caldrin:
        return QColor(0x62, 0x4a, 0xb4);
    case Pr::Edition::Velmor:
        return QColor(0x00, 0xa8, 0xec);
    case Pr::Edition::Ostra:
        return QColor(0x9d, 0xd9, 0x32);
    case Pr::Edition::Tamsel:
        return QColor(0xff, 0xc0, 0x02);
    default:
        return {};
    }
}

// A download runs the card from 0 to 50, the extraction after it from 50 to 100, anything else
// (an upgrade) from 0 to 50. Counts are -1 while unknown: until the total is known the card stays
// where its step starts instead of jumping ahead.
float progressOf(const Pk::Task& task)
{
    const float start = task.type() == Pk::Task::Unzip ? 50.f : 0.f;
    const qint64 total = task.total();
    if (total <= 0)
        return start;
    // An unknown count of -1 would otherwise put the card slightly below the start of its step.
    const qint64 current = qMax<qint64>(task.current(), 0);
    // At 30 of 120 a download shows 30 * 50 / 120 = 12.5, and an extraction 12.5 + 50 = 62.5. The
    // division is done in double because a float keeps only 24 significant bits of a large byte
    // count.
    return float(double(current) * 50 / double(total)) + start;
}

bool fuzzyEqual(float a, float b)
{
    // Relative to the smaller value: 50 and 50.0004 are equal (40 <= 50), 50 and 50.001 are not
    // (100 > 50). Against 0 only an exact 0 is equal, so the first step away from the start always
    // gets through.
    return qAbs(a - b) * 100000.f <= qMin(qAbs(a), qAbs(b));
}

// The card of an SDK whose download is under way.
class InstallItem : public QtExtras::TreeItem
{
public:
    explicit InstallItem(const Pk::Sdk& sdk)
        : sdk_(sdk)
    {
    }

    // The callback captures this item, while the connection's context is the task, which may
    // outlive the card. Without the disconnect a later progress report would reach a deleted item.
    ~InstallItem() override { QObject::disconnect(subscription_); }

    QVariant data(int /*column*/, int role) const override
    {
        switch (role) {
        case IdRole:
            return sdk_.id;
        case VersionRole:
            return sdk_.version;
        case EditionRole:
            return Pr::editionKey(sdk_.edition);
        case PkSdkModel::NameRole:
            return sdk_.name;
        case PkSdkModel::EditionIdRole:
            return sdk_.editionId;
        case PkSdkModel::ProductIdRole:
            return sdk_.productId;
        case PkSdkModel::CurrentProgressRole:
            return progress_;
        case PkSdkModel::TotalProgressRole:
            return 100;
        case PkSdkModel::StateRole:
            // Virtual, so this one data() serves both kinds of card; the text is what the
            // installed filter goes by.
            return state();
        case PkSdkModel::CardImageRole:
            return QUrl(editionIcon(sdk_));
        case PkSdkModel::CardColorRole:
            return editionColor(sdk_.edition);
        case PkSdkModel::SdkRole:
            return QVariant::fromValue(sdk_);
        // The flag roles of an installed card end here on an install row. The empty value reads as
        // false, so such a row is never default, blocked, in use or virtual.
        default:
            return {};
        }
    }

    // Takes the task role alone. The false returned for other roles tells the model that nothing
    // was stored, and some of its methods then announce the row themselves. A null task pointer is
    // accepted and ends the following.
    bool setData(int /*column*/, const QVariant& value, int role) override
    {
        if (role != PkSdkModel::TaskRole || !value.canConvert<const Pk::Task*>())
            return false;
        follow(value.value<const Pk::Task*>());
        return true;
    }

    // Silent: the caller has to announce the row.
    void setSdk(const Pk::Sdk& sdk) { sdk_ = sdk; }

protected:
    virtual QString state() const { return QStringLiteral("Install"); }

    Pk::Sdk sdk_;

private:
    void follow(const Pk::Task* task)
    {
        // The old task is let go first, or two tasks would drive the same card. progress_ is not
        // reset, so the card keeps its last value until the new task reports.
        QObject::disconnect(subscription_);
        subscription_ = {};
        task_ = task;
        if (!task)
            return;
        // Direct, with the task as context: the callback runs as the task reports, and the
        // subscription ends by itself when the task goes.
        subscription_ = QObject::connect(
            task, &Pk::Task::progressChanged, task,
            [this, task] {
                const float value = progressOf(*task);
                // Steps too small to matter are dropped here, which spares the views an update for
                // each of them.
                if (fuzzyEqual(progress_, value))
                    return;
                progress_ = value;
                // The task is attached before the item joins the model, so there may be no model
                // to announce through.
                if (model()) {
                    const QModelIndex index = this->index();
                    // An empty role list tells views that any role may have changed.
                    emit model()->dataChanged(index, index, {});
                }
            },
            Qt::DirectConnection);
    }

    const Pk::Task* task_ = nullptr;
    float progress_ = 0.f;
    QMetaObject::Connection subscription_;
};

// The card of an installed SDK.
class Item : public InstallItem
{
public:
    using InstallItem::InstallItem;

    QVariant data(int column, int role) const override
    {
        switch (role) {
        case PkSdkModel::IsVirtualRole:
            return Pk::isEditorSdk(sdk_);
        case PkSdkModel::IsDefaultSdkRole:
            return isDefaultSdk_;
        case PkSdkModel::IsUpgradableRole:
            return isUpgradable_;
        case PkSdkModel::IsBlockedRole:
            return isBlocked_;
        case PkSdkModel::IsBeingUsedRole:
            return useCount_ > 0;
        default:
            return InstallItem::data(column, role);
        }
    }

    bool setData(int column, const QVariant& value, int role) override
    {
        switch (role) {
        case PkSdkModel::IsDefaultSdkRole:
            isDefaultSdk_ = value.toBool();
            return true;
        case PkSdkModel::IsUpgradableRole:
            isUpgradable_ = value.toBool();
            return true;
        case PkSdkModel::IsBlockedRole:
            isBlocked_ = value.toBool();
            return true;
        default:
            // Passes the task role on, so an installed card can show the progress of an upgrade or
            // an extraction.
            return InstallItem::setData(column, value, role);
        }
    }

    // A count and not a flag, so that an SDK with two users stays in use until the second one lets
    // go. Each acquire needs exactly one release.
    void changeUse(int delta) { useCount_ += delta; }

protected:
    QString state() const override { return QStringLiteral("Normal"); }

private:
    qint32 useCount_ = 0;
    bool isBlocked_ = false;
    bool isDefaultSdk_ = false;
    bool isUpgradable_ = false;
};

} // namespace

PkSdkModel::PkSdkModel(QObject* parent)
    : QtExtras::TreeModel(parent)
{
    // Makes both types known to Qt's meta type system by name, as queued signals and role values
    // carrying them need.
    qRegisterMetaType<Pk::Sdk>("Pk::Sdk");
    qRegisterMetaType<const Pk::Task*>("const Pk::Task *");
}

QHash<int, QByteArray> PkSdkModel::roleNames() const
{
    // TaskRole has no name here: it is written from C++ only and has no value to read.
    return {
        { IdRole, QByteArrayLiteral("sdkId") },
        { VersionRole, QByteArrayLiteral("version") },
        { EditionRole, QByteArrayLiteral("edition") },
        { NameRole, QByteArrayLiteral("name") },
        { EditionIdRole, QByteArrayLiteral("editionId") },
        { ProductIdRole, QByteArrayLiteral("productId") },
        { IsVirtualRole, QByteArrayLiteral("isVirtual") },
        { IsDefaultSdkRole, QByteArrayLiteral("isDefaultSdk") },
        { IsUpgradableRole, QByteArrayLiteral("isUpgradable") },
        { IsBlockedRole, QByteArrayLiteral("isBlocked") },
        { IsBeingUsedRole, QByteArrayLiteral("isBeingUsed") },
        { CurrentProgressRole, QByteArrayLiteral("currentProgress") },
        { TotalProgressRole, QByteArrayLiteral("totalProgress") },
        { StateRole, QByteArrayLiteral("state") },
        { CardImageRole, QByteArrayLiteral("cardImage") },
        { CardColorRole, QByteArrayLiteral("cardColor") },
        { SdkRole, QByteArrayLiteral("sdk") },
    };
}

int PkSdkModel::indexOf(const QByteArray& id) const
{
    return rowOfId(*root(), id);
}

void PkSdkModel::addInstallItem(const Pk::Sdk& sdk, const Pk::Task* task)
{
    auto* item = new InstallItem(sdk);
    // Set on the item and not through the model, as the row does not exist yet.
    item->setData(0, QVariant::fromValue(task), TaskRole);
    root()->appendChild(item);
}

void PkSdkModel::addSdk(const Pk::Sdk& sdk)
{
    root()->appendChild(new Item(sdk));
}

void PkSdkModel::updateSdk(const QByteArray& id, const Pk::Sdk& sdk)
{
    const int row = indexOf(id);
    if (row < 0)
        return;
    // The cast holds because rows are added only by addInstallItem() and addSdk(), and Item
    // derives from InstallItem. If the new record has another id, the row is found under that one
    // from now on, so the row number is kept for the announcement.
    static_cast<InstallItem*>(root()->child(row))->setSdk(sdk);
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed, {});
}

void PkSdkModel::removeSdk(const QByteArray& id)
{
    const int row = indexOf(id);
    // Takes out one row, the first with this id; a second row of the same id stays and is then the
    // one found.
    if (row >= 0)
        root()->removeChild(row);
}

void PkSdkModel::block(const QByteArray& id)
{
    writeAndAnnounce(id, true, IsBlockedRole);
}

void PkSdkModel::unblock(const QByteArray& id)
{
    writeAndAnnounce(id, false, IsBlockedRole);
}

bool PkSdkModel::isBlocked(const QByteArray& id) const
{
    const int row = indexOf(id);
    // False for an unknown id and also for an install row, even after block(), because such a row
    // does not store the flag.
    return row >= 0 && index(row, 0).data(IsBlockedRole).toBool();
}

bool PkSdkModel::isBeingUsed(const QByteArray& id) const
{
    const int row = indexOf(id);
    return row >= 0 && index(row, 0).data(IsBeingUsedRole).toBool();
}

void PkSdkModel::acquireUse(const QByteArray& id)
{
    changeUse(id, 1);
}

void PkSdkModel::releaseUse(const QByteArray& id)
{
    changeUse(id, -1);
}

void PkSdkModel::setDefault(const QByteArray& id)
{
    const int row = indexOf(id);
    // An install row refuses the write, so the mark appears only on an installed card. Marks on
    // other rows are untouched; callers use clearDefault() first.
    if (row >= 0)
        setData(index(row, 0), true, IsDefaultSdkRole);
}

void PkSdkModel::clearDefault()
{
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex item = index(row, 0);
        // Only marked rows are written, so the others cause no update in the views.
        if (item.data(IsDefaultSdkRole).toBool())
            setData(item, false, IsDefaultSdkRole);
    }
}

void PkSdkModel::markUpgradable(const QByteArray& editionId)
{
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex item = index(row, 0);
        // Goes by edition and not by id: with 2.17 and 2.18 of one edition installed, both cards
        // get the mark.
        if (item.data(EditionIdRole).toByteArray() != editionId)
            continue;
        // Install rows keep no such flag but are announced all the same.
        if (!setData(item, true, IsUpgradableRole))
            emit dataChanged(item, item, { IsUpgradableRole });
    }
}

void PkSdkModel::clearUpgradable()
{
    const int count = rowCount();
    // Without rows the range announced below would end at row -1.
    if (count == 0)
        return;
    // Written on the items directly, so that one signal for the whole range replaces one per row.
    // Install rows ignore the write.
    for (int row = 0; row < count; ++row)
        root()->child(row)->setData(0, false, IsUpgradableRole);
    emit dataChanged(index(0, 0), index(count - 1, 0), { IsUpgradableRole });
}

void PkSdkModel::setTask(const QByteArray& id, const Pk::Task* task)
{
    const int row = indexOf(id);
    // Bypasses the model's setData(), which keeps the change of task silent.
    if (row >= 0)
        root()->child(row)->setData(0, QVariant::fromValue(task), TaskRole);
}

void PkSdkModel::writeAndAnnounce(const QByteArray& id, bool value, int role)
{
    const int row = indexOf(id);
    if (row < 0)
        return;
    const QModelIndex item = index(row, 0);
    // An install row refuses the write; the row is announced all the same.
    if (!setData(item, value, role))
        emit dataChanged(item, item, { role });
}

void PkSdkModel::changeUse(const QByteArray& id, int delta)
{
    const int row = indexOf(id);
    if (row < 0)
        return;
    // Install rows have no use count, so an acquire on one is dropped and the installed card that
    // follows starts from zero.
    auto* card = dynamic_cast<Item*>(root()->child(row));
    if (!card)
        return;
    card->changeUse(delta);
    const QModelIndex item = index(row, 0);
    emit dataChanged(item, item, { IsBeingUsedRole });
}

PkSdkSortModel::PkSdkSortModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // Sorting has to be started once; from then on the proxy keeps rows in order as they come,
    // since dynamic sorting is on by default.
    sort(0, Qt::AscendingOrder);
}

void PkSdkSortModel::setSortOrder(Qt::SortOrder order)
{
    sort(0, order);
}

bool PkSdkSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // The edition decides before the version: any version of an earlier edition stands before
    // every version of a later one in ascending order.
    const int edition = compareEditionIds(left.data(PkSdkModel::EditionIdRole).toByteArray(),
                                          right.data(PkSdkModel::EditionIdRole).toByteArray());
    if (edition != 0)
        return edition < 0;
    const int leftRank = versionRank(left.data(VersionRole).toByteArray());
    const int rightRank = versionRank(right.data(VersionRole).toByteArray());
    if (leftRank != rightRank)
        return leftRank < rightRank;
    return sourceOrderLess(*this, left, right);
}

int PkSdkSortModel::versionRank(const QByteArray& version) const
{
    const auto known = versionRanks_.constFind(version);
    if (known != versionRanks_.cend())
        return *known;

    // Starts with the version asked for, so the lookup at the end finds it even without a source
    // model.
    QSet<QByteArray> distinct { version };
    if (const QAbstractItemModel* source = sourceModel()) {
        for (int row = 0; row < source->rowCount(); ++row)
            distinct.insert(source->index(row, 0).data(VersionRole).toByteArray());
    }
    QByteArrayList versions(distinct.cbegin(), distinct.cend());
    const auto compare = [](const QByteArray& a, const QByteArray& b) {
        return compareSdkVersions(QString::fromUtf8(a), QString::fromUtf8(b));
    };
    std::sort(versions.begin(), versions.end(),
              [&](const QByteArray& a, const QByteArray& b) { return compare(a, b) < 0; });
    // Versions that have left the source drop out here as well, so the table does not grow over a
    // long session.
    versionRanks_.clear();
    int rank = 0;
    for (int i = 0; i < versions.size(); ++i) {
        // The rank rises only where neighbours differ, so texts that compare as equal share one.
        // For example 2.17.0, 2.18.0 and 2.19.0 get 0, 1 and 2.
        if (i > 0 && compare(versions.at(i - 1), versions.at(i)) != 0)
            ++rank;
        versionRanks_.insert(versions.at(i), rank);
    }
    return versionRanks_.value(version);
}

SdkInstalledFilterModel::SdkInstalledFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

bool SdkInstalledFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    // Matches the text returned by Item::state(); changing one without the other would empty the
    // list.
    return index.isValid()
        && index.data(PkSdkModel::StateRole).toString() == QLatin1String("Normal");
}

SdkVirtualFilterModel::SdkVirtualFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

bool SdkVirtualFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    // An install row has no value for this role, so even an editor SDK passes while its download
    // runs.
    return index.isValid() && !index.data(PkSdkModel::IsVirtualRole).toBool();
}

SdkShortNameIdentityModel::SdkShortNameIdentityModel(QObject* parent)
    : QIdentityProxyModel(parent)
{
}

QVariant SdkShortNameIdentityModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = QIdentityProxyModel::data(index, role);
    // Only the name role is shortened; the record under SdkRole still carries the full name.
    if (role != PkSdkModel::NameRole || !index.isValid())
        return value;
    return Pk::shortSdkName(value.toString());
}

} // namespace App::Private
