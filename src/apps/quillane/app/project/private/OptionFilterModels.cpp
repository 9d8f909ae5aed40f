/*
 * Decides which template, API and precision rows a dialog shows, by reading the enum value under
 * IdRole in the source row and testing it against a stored choice or allowance. The setters store
 * their input and, where several inputs play together, call recompute(), so that
 * filterAcceptsRow() only has to look up a ready result. The API rules are the largest part:
 * allowedApis() works out the set for one template, and recompute() intersects the sets of all
 * chosen templates. A row without a readable enum value is refused by each filter.
 */
#include "OptionFilterModels.h"

#include "modelvalues.h"

#include "fs/paths.h"
#include "project/rules.h"
#include "utils/version/version.h"

namespace App::Private {

namespace {

QVariant sourceData(const QSortFilterProxyModel& proxy, int sourceRow,
                    const QModelIndex& sourceParent, int role)
{
    return proxy.sourceModel()->index(sourceRow, 0, sourceParent).data(role);
}

// The enum values are bit flags, so one AND tells whether the set holds the API.
bool hasApi(Pr::AppApis set, Pr::AppApi api)
{
    return (int(set) & int(api)) != 0;
}

} // namespace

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
    // The old list has to go first, because the loop below only appends. If it stays empty,
    // filterAcceptsRow() takes that as no limit.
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
    // The mapped value is what is stored, so value() returns Vr after VrDnc was written.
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

// The system is fixed for the life of the model. No recompute() runs here, so the allowed set
// starts empty, and that lets every readable API through until a property is written.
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
    // The record and the set derived from it change inside one reset, so views are not told of a
    // state where the two disagree.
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
        // Extensions are matched without regard to case, but CMakeLists.txt must be spelled
        // exactly so.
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
    // A demo that names its APIs settles the matter once an SDK is set: only the host's system is
    // applied, and none of the SDK or template rules below run. recompute() repeats this condition
    // to avoid a needless folder walk, so the two must change together.
    if (sdk && demo && demo->apis != Pr::AppApis())
        return Pr::hostApis(demo->apis, os);

    Pr::AppApis set
        = os == Utils::Linux ? Pr::AppApis(int(AppApi::LINUX_APIS)) : Pr::windowsApiSet();

    // For other demos the first match wins: a C# project, the viewer, then a custom application. A
    // demo that is none of these keeps the host's set.
    if (demo) {
        if (files.csproj) {
            set = AppApi::Cs_Dnc;
        } else if (demo->name == QLatin1String("viewer")) {
            const std::optional<int> order = sdk
                ? Utils::compareVersions(sdk->version, QStringLiteral("2.18.1"), true)
                : std::nullopt;
            // The viewer is offered with CMake from SDK 2.18.1 on. An older SDK, an unreadable
            // version or no SDK leads to QMake.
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
        // Walks the flags one bit at a time: 1, 2, 4 and so on up to Cs_Vs. A flag above Cs_Vs
        // would not be visited and would drop out when `set` is replaced, so the bound must remain
        // the highest one.
        for (int bit = 1; bit <= int(AppApi::Cs_Vs); bit <<= 1) {
            const AppApi api = AppApi(bit);
            if (hasApi(set, api) && Pr::isAppApiAvailable(*sdk, api))
                available |= api;
        }
        set = available;
        const bool dotNetCore = Pr::isDotNetCoreAvailable(*sdk);
        // At most one of the two Visual Studio APIs is left for an SDK: 2015 where .NET is
        // available, otherwise 2013.
        set &= ~Pr::AppApis(dotNetCore ? AppApi::Cpp_Vs2013 : AppApi::Cpp_Vs2015);
        if (!Pr::isQtApiAvailable(*sdk))
            set &= ~Pr::AppApis(AppApi::Cpp_CMake_QtBased);
        if (!dotNetCore)
            set &= ~Pr::AppApis(AppApi::Cs_Dnc);
        if (!Pr::isDotNetFrameworkAvailable(*sdk))
            set &= ~Pr::AppApis(AppApi::Cs_Vs);
    }

    // Any template but Empty is cut down to CPP_APIS. .NET is then added back for Vr if the SDK
    // has it, and for Ig above internal version 50, so 50 gets none and 51 does. These additions
    // do not depend on the earlier set.
    if (appTemplate != Pr::AppTemplate::Empty) {
        set &= Pr::AppApis(int(AppApi::CPP_APIS));
        if (appTemplate == Pr::AppTemplate::Vr && sdk && Pr::isDotNetCoreAvailable(*sdk))
            set |= AppApi::Cs_Dnc;
        if (appTemplate == Pr::AppTemplate::Ig && sdk && sdk->internalVersion > 50)
            set |= AppApi::Cs_Dnc;
    }

    // This has to come after the template rules, which could otherwise add .NET again for a VR
    // sample.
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
    // The walk is done at most once and its result serves all templates. It is skipped when
    // allowedApis() would not look at the files.
    if (demo_ && !demo_->path.isEmpty() && !(sdk_ && demo_->apis != Pr::AppApis()))
        files = scanDemoFolder(demo_->path);
    bool first = true;
    for (Pr::AppTemplate t : appTemplates_) {
        const Pr::AppApis set = allowedApis(t, sdk_, demo_, files, os_);
        // The first set is taken as it is, since an intersection with the empty start value would
        // always be empty. If one template allows CMake and .NET and another only CMake, CMake
        // remains.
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
    // Compared after the mapping: writing Cs_Vs again for an SDK above 48 finds Cs_Dnc already
    // stored and changes nothing.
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
    // The same rule as in setProjectApi(), so the two properties can be written in either order.
    // Version 48 keeps Cs_Vs and 49 turns it into Cs_Dnc; going back to a lower version does not
    // restore Cs_Vs.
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
    // Ig is tested before the SDK because it rules out float whatever the SDK is. Without Ig float
    // is offered, and double joins it only if an SDK is set that supports it.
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
    // A demo can only take away. A float demo together with Ig leaves no precision at all, and a
    // demo for both changes nothing.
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
    // A row for Precision::Both matches neither side and is not shown.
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
    // An unreadable value is tested first, as it must not be dereferenced.
    return value && *value == value_;
}

} // namespace App::Private
