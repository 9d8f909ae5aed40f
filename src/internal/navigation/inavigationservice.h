#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace Nav {

// Requests to show a page of the program, raised by deep links and answered by the presenters.
class INavigationService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void showAsset(const QByteArray& asset_id);
    void showAssetRequested(const QString& asset_name);
    void showProject(const QString& project_id);
};

} // namespace Nav
