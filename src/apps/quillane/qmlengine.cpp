#include "qmlengine.h"

#include "application.h"
#include "notify/qmltypes.h"
#include "project/qmltypes.h"
#include "qmlutils/qmltypes.h"
#include "thumbnailcache.h"

#include <QCoreApplication>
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

void registerShellQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    // The kit, theme, scripts, style, fonts and icons live in the resources of these libraries.
    QmlUtils::registerQmlTypes();
    Utils::registerNotifyQmlTypes();
    Pr::registerProjectQmlTypes();
}

} // namespace App

static void registerShellQmlTypesAtStart()
{
    App::registerShellQmlTypes();
}
Q_COREAPP_STARTUP_FUNCTION(registerShellQmlTypesAtStart)
