#include "Models.h"

#include "app/models/sourceorder.h"
#include "app/sdk/sdkorder.h"
#include "base/softassert.h"
#include "fs/paths.h"
#include "project/rules.h"
#include "utils/version/version.h"

namespace App::Private {

namespace {

class Item : public QtExtras::TreeItem
{
public:
    explicit Item(const Pr::Sdk& sdk)
        : sdk_(sdk)
    {
    }

    QVariant data(int /*column*/, int role) const override
    {
        switch (role) {
        case IdRole:
            return sdk_.id;
        case VersionRole:
            return sdk_.version;
        case EditionRole:
            return QVariant::fromValue(sdk_.edition);
        case SdkTypeRole:
            return QVariant::fromValue(sdk_.type);
        case SdkModel::NameRole:
            return QStringLiteral("%1 (%2)").arg(sdk_.name, sdk_.version);
        case SdkModel::InternalVersionRole:
            return QVariant::fromValue<quint16>(sdk_.internalVersion);
        default:
            return {};
        }
    }

private:
    Pr::Sdk sdk_;
};

// A record property: null clears it, anything that does not convert gives the default record.
template<typename T> void storeRecord(std::optional<T>& slot, const QVariant& value)
{
    if (value.isNull()) {
        slot.reset();
        return;
    }
    if (value.userType() == qMetaTypeId<T>()) {
        slot = value.value<T>();
        return;
    }
    QVariant converted = value;
    slot = converted.convert(qMetaTypeId<T>()) ? converted.value<T>() : T();
}

template<typename T> QVariant recordValue(const std::optional<T>& slot)
{
    return slot ? QVariant::fromValue(*slot) : QVariant();
}

// An enum role value; nothing when the row has none.
template<typename T> std::optional<T> enumValue(const QVariant& value)
{
    if (!value.isValid())
        return std::nullopt;
    if (value.userType() == qMetaTypeId<T>())
        return value.value<T>();
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return T(number);
}

QVariant sourceData(const QSortFilterProxyModel& proxy, int sourceRow,
                    const QModelIndex& sourceParent, int role)
{
    return proxy.sourceModel()->index(sourceRow, 0, sourceParent).data(role);
}

bool hasApi(Pr::AppApis set, Pr::AppApi api)
{
    return (int(set) & int(api)) != 0;
}

} // namespace

// SdkModel

SdkModel::SdkModel(QObject* parent)
    : QtExtras::TreeModel(parent)
{
}

QHash<int, QByteArray> SdkModel::roleNames() const
{
    return {
        { IdRole, QByteArrayLiteral("id") },
        { VersionRole, QByteArrayLiteral("version") },
        { EditionRole, QByteArrayLiteral("edition") },
        { SdkTypeRole, QByteArrayLiteral("type") },
        { NameRole, QByteArrayLiteral("name") },
        { InternalVersionRole, QByteArrayLiteral("internalVersion") },
    };
}

int SdkModel::size() const
{
    return root()->childCount();
}

bool SdkModel::empty() const
{
    return root()->childCount() == 0;
}

void SdkModel::setSdks(const QVector<Pr::Sdk>& sdks)
{
    for (const Pr::Sdk& sdk : sdks) {
        root()->appendChild(new Item(sdk));
        emit sizeChanged();
    }
    emit sizeChanged();
}

void SdkModel::addSdk(const Pr::Sdk& sdk)
{
    root()->appendChild(new Item(sdk));
    emit sizeChanged();
}

void SdkModel::removeSdk(const QString& id)
{
    for (int row = 0; row < root()->childCount(); ++row) {
        if (root()->child(row)->data(0, IdRole).toString() == id) {
            root()->removeChild(row);
            emit sizeChanged();
            return;
        }
    }
}

// SdkSortModel

SdkSortModel::SdkSortModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    sort(0, Qt::AscendingOrder);
}

bool SdkSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int leftEdition = int(left.data(EditionRole).value<Pr::Edition>());
    const int rightEdition = int(right.data(EditionRole).value<Pr::Edition>());
    if (leftEdition != rightEdition)
        return leftEdition < rightEdition;
    const int order
        = compareSdkVersions(left.data(VersionRole).toString(), right.data(VersionRole).toString());
    if (order != 0)
        return order < 0;
    return sourceOrderLess(*this, left, right);
}

// CompatibleSdkFilterModel

CompatibleSdkFilterModel::CompatibleSdkFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &CompatibleSdkFilterModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &CompatibleSdkFilterModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &CompatibleSdkFilterModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this,
            &CompatibleSdkFilterModel::countChanged);
}

QVariant CompatibleSdkFilterModel::sdk() const
{
    return recordValue(sdk_);
}

void CompatibleSdkFilterModel::setSdk(const QVariant& sdk)
{
    storeRecord(sdk_, sdk);
    invalidateFilter();
}

void CompatibleSdkFilterModel::setUpgradable(bool upgradable)
{
    if (upgradable == upgradable_)
        return;
    upgradable_ = upgradable;
    invalidateFilter();
}

bool CompatibleSdkFilterModel::filterAcceptsRow(int sourceRow,
                                                const QModelIndex& sourceParent) const
{
    if (!sdk_)
        return false;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const auto edition = enumValue<Pr::Edition>(index.data(EditionRole));
    const auto type = enumValue<Pr::SdkType>(index.data(SdkTypeRole));
    if (!edition || !type)
        return false;

    if (!Pr::isEditionMatch(sdk_->edition, sdk_->type, *edition)) {
        if (sdk_->edition == Pr::Edition::Brenna)
            return false;
        if (Pr::editionRank(*edition) < Pr::editionRank(sdk_->edition))
            return false;
        if (Pr::sdkTypeRank(*type) < Pr::sdkTypeRank(sdk_->type))
            return false;
    }

    const QVariant internal = index.data(SdkModel::InternalVersionRole);
    if (!internal.isValid())
        return false;
    const quint16 internalVersion = quint16(internal.toUInt());
    if (internalVersion != sdk_->internalVersion) {
        if (!upgradable_)
            return false;
        return internalVersion > sdk_->internalVersion;
    }

    const std::optional<int> order
        = Utils::compareVersions(sdk_->version, index.data(VersionRole).toString(), true);
    return order && *order <= 0;
}

// DemoSdkFilterModel

DemoSdkFilterModel::DemoSdkFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void DemoSdkFilterModel::setSdkVersions(const QStringList& versions)
{
    if (versions == sdkVersions_)
        return;
    beginResetModel();
    sdkVersions_ = versions;
    endResetModel();
}

void DemoSdkFilterModel::setPrecision(Pr::Precision precision)
{
    if (precision == precision_)
        return;
    beginResetModel();
    precision_ = precision;
    endResetModel();
}

void DemoSdkFilterModel::setProductIds(const QStringList& ids)
{
    if (ids == productIds_)
        return;
    beginResetModel();
    productIds_ = ids;
    endResetModel();
}

bool DemoSdkFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sdkVersions_.isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);

    if (precision_ == Pr::Precision::Double) {
        const auto edition = enumValue<Pr::Edition>(index.data(EditionRole));
        const QVariant internal = index.data(SdkModel::InternalVersionRole);
        if (!edition || !internal.isValid()
            || !Pr::isDoublePrecisionAvailable(*edition, quint16(internal.toUInt())))
            return false;
    }

    const QVariant version = index.data(VersionRole);
    SOFT_ASSERT(version.isValid() && version.canConvert<QString>(), return false);
    const QString versionText = version.toString();
    bool versionMatches = false;
    for (const QString& wanted : sdkVersions_) {
        if (versionText == wanted || versionText.startsWith(wanted + QLatin1Char('_'))) {
            versionMatches = true;
            break;
        }
    }

    const QVariant id = index.data(IdRole);
    SOFT_ASSERT(id.isValid() && id.canConvert<QString>(), return false);
    const QString idText = id.toString();
    bool idMatches = false;
    for (const QString& product : productIds_) {
        if (idText.startsWith(product)) {
            idMatches = true;
            break;
        }
    }
    return versionMatches && idMatches;
}

// AppTemplateSdkFilterModel

AppTemplateSdkFilterModel::AppTemplateSdkFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

QVariant AppTemplateSdkFilterModel::sdk() const
{
    return recordValue(sdk_);
}

void AppTemplateSdkFilterModel::setSdk(const QVariant& sdk)
{
    beginResetModel();
    allowed_.clear();
    storeRecord(sdk_, sdk);
    if (sdk_) {
        for (Pr::AppTemplate t : { Pr::AppTemplate::Empty, Pr::AppTemplate::Ig, Pr::AppTemplate::Vr,
                                   Pr::AppTemplate::IgVr }) {
            if (Pr::isAppTemplateAvailable(*sdk_, t))
                allowed_.append(t);
        }
    }
    endResetModel();
}

bool AppTemplateSdkFilterModel::filterAcceptsRow(int sourceRow,
                                                 const QModelIndex& sourceParent) const
{
    const auto value
        = enumValue<Pr::AppTemplate>(sourceData(*this, sourceRow, sourceParent, IdRole));
    if (!value)
        return false;
    return allowed_.isEmpty() || allowed_.contains(*value);
}

// SingleAppTemplateFilterModel

SingleAppTemplateFilterModel::SingleAppTemplateFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void SingleAppTemplateFilterModel::setValue(Pr::AppTemplate value)
{
    // The .NET variants are the plain templates as far as the choice goes.
    if (value == Pr::AppTemplate::EmptyDnc)
        value = Pr::AppTemplate::Empty;
    else if (value == Pr::AppTemplate::VrDnc)
        value = Pr::AppTemplate::Vr;
    value_ = value;
    invalidateFilter();
}

bool SingleAppTemplateFilterModel::filterAcceptsRow(int sourceRow,
                                                    const QModelIndex& sourceParent) const
{
    const auto value
        = enumValue<Pr::AppTemplate>(sourceData(*this, sourceRow, sourceParent, IdRole));
    return value && *value == value_;
}

// AppApiFilterModel

AppApiFilterModel::AppApiFilterModel(QObject* parent)
    : AppApiFilterModel(Utils::Host::osType(), parent)
{
}

AppApiFilterModel::AppApiFilterModel(Utils::OsType os, QObject* parent)
    : QSortFilterProxyModel(parent)
    , os_(os)
{
}

QVariant AppApiFilterModel::sdk() const
{
    return recordValue(sdk_);
}

void AppApiFilterModel::setSdk(const QVariant& sdk)
{
    beginResetModel();
    storeRecord(sdk_, sdk);
    recompute();
    endResetModel();
}

QVariant AppApiFilterModel::demo() const
{
    return recordValue(demo_);
}

void AppApiFilterModel::setDemo(const QVariant& demo)
{
    beginResetModel();
    storeRecord(demo_, demo);
    recompute();
    endResetModel();
}

void AppApiFilterModel::setAppTemplates(const QVector<Pr::AppTemplate>& appTemplates)
{
    if (appTemplates == appTemplates_)
        return;
    beginResetModel();
    appTemplates_ = appTemplates;
    recompute();
    endResetModel();
}

AppApiFilterModel::DemoFiles AppApiFilterModel::scanDemoFolder(const QString& folder)
{
    // One walk answers all three questions; a demo folder can hold many thousand files.
    DemoFiles files;
    for (const QString& path : Fs::filesRecursive(folder)) {
        const QString name = Fs::fileName(path);
        const QStringView extension = Fs::extension(name);
        if (extension.compare(QLatin1String("csproj"), Qt::CaseInsensitive) == 0)
            files.csproj = true;
        else if (extension.compare(QLatin1String("pro"), Qt::CaseInsensitive) == 0)
            files.pro = true;
        if (name == QLatin1String("CMakeLists.txt"))
            files.cmakeLists = true;
        if (files.csproj && files.pro && files.cmakeLists)
            break;
    }
    return files;
}

Pr::AppApis AppApiFilterModel::allowedApis(Pr::AppTemplate appTemplate,
                                           const std::optional<Pr::Sdk>& sdk,
                                           const std::optional<Pr::Demo>& demo,
                                           const DemoFiles& files, Utils::OsType os)
{
    using Pr::AppApi;
    if (sdk && demo && demo->apis != Pr::AppApis())
        return Pr::hostApis(demo->apis, os);

    Pr::AppApis set
        = os == Utils::Linux ? Pr::AppApis(int(AppApi::LINUX_APIS)) : Pr::windowsApiSet();

    if (demo) {
        if (files.csproj) {
            set = AppApi::Cs_Dnc;
        } else if (demo->name == QLatin1String("viewer")) {
            const std::optional<int> order = sdk
                ? Utils::compareVersions(sdk->version, QStringLiteral("2.18.1"), true)
                : std::nullopt;
            set = order && *order >= 0 ? AppApi::Cpp_CMake_QtBased : AppApi::Cpp_QMake;
        } else if (!demo->customApp.isEmpty()) {
            set = AppApi::Cpp_Vs2015;
            if (files.cmakeLists)
                set |= AppApi::Cpp_CMake;
            if (files.pro)
                set |= AppApi::Cpp_QMake;
            if (demo->qtApp && files.cmakeLists)
                set |= AppApi::Cpp_CMake_QtBased;
        }
    }

    if (sdk) {
        Pr::AppApis available;
        for (int bit = 1; bit <= int(AppApi::Cs_Vs); bit <<= 1) {
            const AppApi api = AppApi(bit);
            if (hasApi(set, api) && Pr::isAppApiAvailable(*sdk, api))
                available |= api;
        }
        set = available;
        const bool dotNetCore = Pr::isDotNetCoreAvailable(*sdk);
        set &= ~Pr::AppApis(dotNetCore ? AppApi::Cpp_Vs2013 : AppApi::Cpp_Vs2015);
        if (!Pr::isQtApiAvailable(*sdk))
            set &= ~Pr::AppApis(AppApi::Cpp_CMake_QtBased);
        if (!dotNetCore)
            set &= ~Pr::AppApis(AppApi::Cs_Dnc);
        if (!Pr::isDotNetFrameworkAvailable(*sdk))
            set &= ~Pr::AppApis(AppApi::Cs_Vs);
    }

    if (appTemplate != Pr::AppTemplate::Empty) {
        set &= Pr::AppApis(int(AppApi::CPP_APIS));
        if (appTemplate == Pr::AppTemplate::Vr && sdk && Pr::isDotNetCoreAvailable(*sdk))
            set |= AppApi::Cs_Dnc;
        if (appTemplate == Pr::AppTemplate::Ig && sdk && sdk->internalVersion > 50)
            set |= AppApi::Cs_Dnc;
    }

    if (demo && Pr::isVrSample(demo->name))
        set &= ~Pr::AppApis(AppApi::Cs_Dnc);
    return set;
}

void AppApiFilterModel::recompute()
{
    allowed_ = {};
    if (appTemplates_.isEmpty())
        return;
    DemoFiles files;
    if (demo_ && !demo_->path.isEmpty() && !(sdk_ && demo_->apis != Pr::AppApis()))
        files = scanDemoFolder(demo_->path);
    bool first = true;
    for (Pr::AppTemplate t : appTemplates_) {
        const Pr::AppApis set = allowedApis(t, sdk_, demo_, files, os_);
        allowed_ = first ? set : (allowed_ & set);
        first = false;
    }
}

bool AppApiFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const auto value = enumValue<Pr::AppApi>(sourceData(*this, sourceRow, sourceParent, IdRole));
    if (!value)
        return false;
    return allowed_ == Pr::AppApis() || hasApi(allowed_, *value);
}

// ProjConfigAppApiFilterModel

ProjConfigAppApiFilterModel::ProjConfigAppApiFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void ProjConfigAppApiFilterModel::setProjectApi(Pr::AppApi api)
{
    // .NET Framework projects move to .NET once the SDK no longer has the Framework.
    if (api == Pr::AppApi::Cs_Vs && targetSdkInternalVersion_ > 48)
        api = Pr::AppApi::Cs_Dnc;
    if (api == projectApi_)
        return;
    projectApi_ = api;
    invalidateFilter();
}

void ProjConfigAppApiFilterModel::setTargetSdkInternalVersion(ushort version)
{
    if (version == targetSdkInternalVersion_)
        return;
    targetSdkInternalVersion_ = version;
    if (projectApi_ == Pr::AppApi::Cs_Vs && version > 48)
        projectApi_ = Pr::AppApi::Cs_Dnc;
    invalidateFilter();
}

bool ProjConfigAppApiFilterModel::filterAcceptsRow(int sourceRow,
                                                   const QModelIndex& sourceParent) const
{
    const auto value = enumValue<Pr::AppApi>(sourceData(*this, sourceRow, sourceParent, IdRole));
    return value && *value == projectApi_;
}

// PrecisionFilterModel

PrecisionFilterModel::PrecisionFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

QVariant PrecisionFilterModel::sdk() const
{
    return recordValue(sdk_);
}

void PrecisionFilterModel::setSdk(const QVariant& sdk)
{
    beginResetModel();
    storeRecord(sdk_, sdk);
    recompute();
    endResetModel();
}

QVariant PrecisionFilterModel::demo() const
{
    return recordValue(demo_);
}

void PrecisionFilterModel::setDemo(const QVariant& demo)
{
    beginResetModel();
    storeRecord(demo_, demo);
    recompute();
    endResetModel();
}

void PrecisionFilterModel::setAppTemplates(const QVector<Pr::AppTemplate>& appTemplates)
{
    beginResetModel();
    appTemplates_ = appTemplates;
    recompute();
    endResetModel();
}

void PrecisionFilterModel::recompute()
{
    if (appTemplates_.contains(Pr::AppTemplate::Ig)) {
        allowFloat_ = false;
        allowDouble_ = true;
    } else if (sdk_ && Pr::isDoublePrecisionAvailable(sdk_->edition, sdk_->internalVersion)) {
        allowFloat_ = true;
        allowDouble_ = true;
    } else {
        allowFloat_ = true;
        allowDouble_ = false;
    }
    if (demo_ && demo_->precision != Pr::Precision::Both) {
        allowFloat_ = allowFloat_ && demo_->precision == Pr::Precision::Float;
        allowDouble_ = allowDouble_ && demo_->precision == Pr::Precision::Double;
    }
}

bool PrecisionFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const auto value = enumValue<Pr::Precision>(sourceData(*this, sourceRow, sourceParent, IdRole));
    if (!value)
        return false;
    return (*value == Pr::Precision::Float && allowFloat_)
        || (*value == Pr::Precision::Double && allowDouble_);
}

// SinglePrecisionFilterModel

SinglePrecisionFilterModel::SinglePrecisionFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void SinglePrecisionFilterModel::setValue(Pr::Precision value)
{
    if (value == value_)
        return;
    value_ = value;
    invalidateFilter();
}

bool SinglePrecisionFilterModel::filterAcceptsRow(int sourceRow,
                                                  const QModelIndex& sourceParent) const
{
    const auto value = enumValue<Pr::Precision>(sourceData(*this, sourceRow, sourceParent, IdRole));
    return value && *value == value_;
}

} // namespace App::Private
