#include "qmlengine.h"

#include "application.h"
#include "logging.h"
#include "thumbnailcache.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>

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

void useBundledFonts()
{
    const QStringList fonts = {
        QStringLiteral(":/fonts/Roboto-Black.ttf"),
        QStringLiteral(":/fonts/Roboto-BlackItalic.ttf"),
        QStringLiteral(":/fonts/Roboto-Bold.ttf"),
        QStringLiteral(":/fonts/Roboto-BoldItalic.ttf"),
        QStringLiteral(":/fonts/Roboto-Italic.ttf"),
        QStringLiteral(":/fonts/Roboto-Light.ttf"),
        QStringLiteral(":/fonts/Roboto-LightItalic.ttf"),
        QStringLiteral(":/fonts/Roboto-Medium.ttf"),
        QStringLiteral(":/fonts/Roboto-MediumItalic.ttf"),
        QStringLiteral(":/fonts/Roboto-Regular.ttf"),
        QStringLiteral(":/fonts/Roboto-Thin.ttf"),
        QStringLiteral(":/fonts/Roboto-ThinItalic.ttf"),
    };
    for (const QString& font : fonts)
        QFontDatabase::addApplicationFont(font);
    // The bundled files name their family "Roboto" ("Regular" is the style). Only the family is
    // asked for, so scripts these files lack (Chinese, Arabic) come from the system's fonts
    // through its font configuration.
    QGuiApplication::setFont(QFont(QStringLiteral("Roboto"), 10));
}

void chooseSceneGraphBackend()
{
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        QOpenGLContext probe;
        if (!probe.create()) {
            qCInfo(lcQuillane) << "OpenGL is not available, using the software renderer";
            QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        }
    }
}

} // namespace App
