/*
 * Supplies the rows for choosing a resolution preset and a graphics API, with names passed through
 * shownOptionName for translation. ResolutionPresetModel wraps the shared table of presetRows in
 * items, while VideoAppModel builds its rows from offeredApps and rebuilds them when the SDK's
 * internal version changes. VideoAppFilterModel decides separately, from a whole SDK record, which
 * rows stay, so the version is set on the one and the SDK on the other.
 */
#include "videooptionmodels.h"

#include <QCoreApplication>
#include <QMetaEnum>

#include <vector>

namespace App::Private {

namespace {

// The option names that are words, marked for translation.
const char* const translatedNames[]
    = { QT_TRANSLATE_NOOP("VideoOptions", "Auto"), QT_TRANSLATE_NOOP("VideoOptions", "System"),
        QT_TRANSLATE_NOOP("VideoOptions", "Custom"), QT_TRANSLATE_NOOP("VideoOptions", "Single"),
        QT_TRANSLATE_NOOP("VideoOptions", "Disabled") };

// The leading space belongs to the suffix, so cutting it leaves a bare name for the second lookup.
const QLatin1String experimentalSuffix(" (Experimental)");

struct PresetRow
{
    Pr::ResolutionPreset preset;
    QString display;
    QString ratio;
};

// Built once, on first use, and shared by every model.
const std::vector<PresetRow>& presetRows()
{
    static const std::vector<PresetRow> rows = [] {
        std::vector<PresetRow> made;
        made.push_back({ Pr::ResolutionPreset::System, QStringLiteral("System"), {} });
        made.push_back({ Pr::ResolutionPreset::Custom, QStringLiteral("Custom"), {} });
        // Relies on the order of the enum: the sizes labelled 16x9 first, then 16x10, then 4x3. A
        // new size must go into its own group, or it gets a neighbour's ratio.
        const auto ratioOf = [](int preset) {
            if (preset <= int(Pr::ResolutionPreset::_3840x2160))
                return QStringLiteral("16x9");
            if (preset <= int(Pr::ResolutionPreset::_2560x1600))
                return QStringLiteral("16x10");
            return QStringLiteral("4x3");
        };
        const QMetaEnum meta = QMetaEnum::fromType<Pr::ResolutionPreset>();
        // Walks the numbers between the two ends, so the enum values have to be consecutive; in a
        // gap valueToKey gives null and the row would have an empty name.
        for (int value = int(Pr::ResolutionPreset::_960x540);
             value <= int(Pr::ResolutionPreset::_2560x2048); ++value) {
            // The enum names carry the size: "_1920x1080".
            const QString name = QString::fromLatin1(meta.valueToKey(value)).mid(1);
            made.push_back({ Pr::ResolutionPreset(value), name, ratioOf(value) });
        }
        return made;
    }();
    return rows;
}

class PresetItem : public QtExtras::TreeItem
{
public:
    explicit PresetItem(const PresetRow& row)
        : row_(row)
    {
    }

    QVariant data(int /*column*/, int role) const override
    {
        switch (role) {
        case Qt::DisplayRole:
            return shownOptionName(row_.display);
        case ResolutionPresetModel::IdRole:
            return QVariant::fromValue(row_.preset);
        case ResolutionPresetModel::RatioRole:
            return row_.ratio.isEmpty() ? QVariant() : QVariant(row_.ratio);
        default:
            return {};
        }
    }

private:
    // Refers into the static table of presetRows, which is not changed after it is built, so the
    // reference stays valid.
    const PresetRow& row_;
};

const Pr::VideoApp offeredApps[]
    = { Pr::VideoApp::VideoAuto, Pr::VideoApp::DirectX11, Pr::VideoApp::DirectX12,
        Pr::VideoApp::OpenGL, Pr::VideoApp::Vulkan };

} // namespace

QString shownOptionName(const QString& name)
{
    // Split in two so that the base name is translated by itself: "Auto (Experimental)" becomes
    // the translation of "Auto" put into the translated "%1 (Experimental)" pattern.
    if (name.endsWith(experimentalSuffix)) {
        const QString base = name.left(name.size() - experimentalSuffix.size());
        return QCoreApplication::translate("VideoOptions", "%1 (Experimental)")
            .arg(shownOptionName(base));
    }
    for (const char* translated : translatedNames) {
        if (name == QLatin1String(translated))
            return QCoreApplication::translate("VideoOptions", translated);
    }
    return name;
}

ResolutionPresetModel::ResolutionPresetModel(QObject* parent)
    : QtExtras::TreeModel(parent)
{
    for (const PresetRow& row : presetRows())
        root()->appendChild(new PresetItem(row));
}

QHash<int, QByteArray> ResolutionPresetModel::roleNames() const
{
    return { { Qt::DisplayRole, QByteArrayLiteral("display") },
             { IdRole, QByteArrayLiteral("id") },
             { RatioRole, QByteArrayLiteral("ratio") } };
}

VideoAppModel::VideoAppModel(QObject* parent)
    : VideoAppKeyValueModel({}, parent)
{
    fill();
}

void VideoAppModel::setSdkInternalVersion(ushort version)
{
    // An unchanged version spares the views a removal and refill of the rows.
    if (version == sdkInternalVersion_)
        return;
    sdkInternalVersion_ = version;
    root()->removeAllChildren();
    fill();
}

void VideoAppModel::fill()
{
    for (Pr::VideoApp app : offeredApps) {
        root()->appendChild(new QtExtras::Private::KeyValueItem<Pr::VideoApp, QString>(
            app, shownOptionName(Pr::videoAppDisplayName(app, sdkInternalVersion_))));
    }
}

VideoAppFilterModel::VideoAppFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

QVariant VideoAppFilterModel::sdk() const
{
    return sdk_ ? QVariant::fromValue(*sdk_) : QVariant();
}

void VideoAppFilterModel::setSdk(const QVariant& sdk)
{
    if (sdk.isNull()) {
        sdk_.reset();
    } else {
        QVariant converted = sdk;
        // convert changes the variant in place, hence the copy. A value that does not convert
        // becomes a default record rather than none, so the filter stays on.
        sdk_ = converted.convert(qMetaTypeId<Pk::Sdk>()) ? converted.value<Pk::Sdk>() : Pk::Sdk();
    }
    invalidateFilter();
}

bool VideoAppFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!sdk_)
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const QVariant key = index.data(QtExtras::KeyValueModelRoles::KeyRole);
    // A row without a key is dropped, while a key that does not convert counts as VideoAuto and
    // stays.
    if (!key.isValid())
        return false;
    QVariant converted = key;
    const Pr::VideoApp app = converted.convert(qMetaTypeId<Pr::VideoApp>())
        ? converted.value<Pr::VideoApp>()
        : Pr::VideoApp::VideoAuto;
    // Versions 53 to 56 keep DirectX11 beside DirectX12 and Vulkan; at 52 just DirectX11 of the
    // three stays, at 57 just the other two.
    switch (app) {
    case Pr::VideoApp::OpenGL:
        return Pr::isOpenGlAvailable(QString::fromLatin1(sdk_->version), sdk_->edition);
    case Pr::VideoApp::DirectX11:
        return sdk_->internalVersion < 57;
    case Pr::VideoApp::DirectX12:
    case Pr::VideoApp::Vulkan:
        return sdk_->internalVersion >= 53;
    default:
        return true;
    }
}

} // namespace App::Private
