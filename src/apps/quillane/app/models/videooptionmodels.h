#pragma once

#include "package/records.h"
#include "project/core/enums.h"
#include "project/rules.h"
#include "qtextras/modelview/keyvaluemodel.h"
#include "qtextras/modelview/treemodel.h"

#include <QSortFilterProxyModel>
#include <QVariant>

#include <optional>

namespace App::Private {

// The name of a video option value as the user reads it: the English names that are words
// ("Auto", "Single", "Disabled", "System", "Custom", "(Experimental)") in the user's language;
// product names stay as they are. The stored keys are not touched.
QString shownOptionName(const QString& name);

// The resolution presets of the options view, grouped into sections by aspect ratio.
class ResolutionPresetModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        RatioRole = Qt::UserRole + 8,
    };

    explicit ResolutionPresetModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
};

using VideoAppKeyValueModel = QtExtras::KeyValueModel<Pr::VideoApp, QString>;

// The graphics APIs a project can start with; the texts depend on the SDK's internal version.
class VideoAppModel : public VideoAppKeyValueModel
{
    Q_OBJECT
    Q_PROPERTY(ushort sdkInternalVersion READ sdkInternalVersion WRITE setSdkInternalVersion)

public:
    explicit VideoAppModel(QObject* parent = nullptr);

    ushort sdkInternalVersion() const { return sdkInternalVersion_; }
    void setSdkInternalVersion(ushort version);

private:
    void fill();

    ushort sdkInternalVersion_ = 0;
};

// Keeps the graphics APIs that the given SDK can run; every row while no SDK is set.
class VideoAppFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QVariant sdk READ sdk WRITE setSdk)

public:
    explicit VideoAppFilterModel(QObject* parent = nullptr);

    QVariant sdk() const;
    void setSdk(const QVariant& sdk);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    std::optional<Pk::Sdk> sdk_;
};

} // namespace App::Private
