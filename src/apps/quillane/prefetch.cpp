/*
 * Starts a GET on the engine's own manager and returns at once, without reading the reply's data.
 */
#include "prefetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QUrl>

namespace App::Private {

void prefetchUrl(QQmlEngine& engine, const QUrl& url)
{
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return;
    QNetworkAccessManager* manager = engine.networkAccessManager();
    if (!manager)
        return;
    QNetworkReply* reply = manager->get(QNetworkRequest(url));
    // The caller must free a reply from get(); finished follows errors too, so failed fetches are
    // also released.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

} // namespace App::Private
