#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace App {

// Whether a package of package_version is made for an SDK of sdk_version: the SDK version is
// the package's or continues it with "_".
bool matchesSdkVersion(const QString& package_version, const QString& sdk_version);

// Keeps the packages made for one SDK version: a row of version V stays when `version` is V or
// continues V with "_" (2.18 matches 2.18 and 2.18_x, never 2.18.1). Without a version nothing
// shows, so the views stay empty until a default SDK is known.
class VersionFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString version READ version WRITE setVersion)

public:
    explicit VersionFilterModel(QObject* parent = nullptr);

    QString version() const { return version_; }
    // Filters again on every write, also with the same text.
    void setVersion(const QString& version);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString version_;
};

} // namespace App
