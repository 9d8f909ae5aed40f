#include "qmlengine.h"

#include "application.h"
#include "thumbnailcache.h"

#include <QQmlEngine>
#include <QQuickStyle>

namespace App {

QStringList qmlImportPaths()
{
    return { QStringLiteral(":/"), QStringLiteral(":/qml/imports"), QStringLiteral(":/log") };
}

QString qmlStyle()
{
    return QStringLiteral("SDKQuillaneStyle");
}

QString qmlFallbackStyle()
{
    return QStringLiteral("Material");
}

QUrl mainWindowUrl()
{
    return QUrl(QStringLiteral("qrc:///qml/main.qml"));
}

void setupQmlEngine(QQmlEngine& engine, const ThumbnailCache& cache, Application* application)
{
    engine.setNetworkAccessManagerFactory(cache.factory());
    // addImportPath puts a path first; adding in reverse keeps the searched order as listed.
    const QStringList paths = qmlImportPaths();
    for (auto it = paths.crbegin(); it != paths.crend(); ++it)
        engine.addImportPath(*it);
    QQuickStyle::setStyle(qmlStyle());
    QQuickStyle::setFallbackStyle(qmlFallbackStyle());
    if (application)
        application->setEngine(&engine);
}

} // namespace App
