#pragma once

#include "navigation/inavigationservice.h"

#include <QStringList>

#include <optional>

namespace Nav {

// Takes deep links from the command line and from a second instance, holds the last one back
// until the session is ready, and turns an asset link into showAssetRequested.
class NavigationService : public INavigationService
{
    Q_OBJECT

public:
    explicit NavigationService(const QStringList& arguments, QObject* parent = nullptr);

    void activate();
    void deactivate();

public slots:
    void onMessageReceived(uint instance_id, const QByteArray& message);

signals:
    void show();

private:
    void handleLink(const QByteArray& link);

    bool ready_ = false;
    std::optional<QByteArray> pending_;
};

} // namespace Nav
