#include "qmlengine.h"

#include "application.h"
#include "logging.h"
#include "qmlutils/tintediconprovider.h"
#include "thumbnailcache.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QResource>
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
    QmlUtils::addImageProviders(engine);
    QQuickStyle::setStyle(qmlStyle());
    QQuickStyle::setFallbackStyle(qmlFallbackStyle());
    if (application)
        application->setEngine(&engine);
}

void useBundledFonts()
{
    // The faces the views ask for: regular, medium and bold, each with its italic for rich text.
    // The files are stored uncompressed, so the font database reads them in place instead of
    // holding a copy of each.
    const QStringList fonts = {
        QStringLiteral(":/fonts/Roboto-Regular.ttf"),
        QStringLiteral(":/fonts/Roboto-Italic.ttf"),
        QStringLiteral(":/fonts/Roboto-Medium.ttf"),
        QStringLiteral(":/fonts/Roboto-MediumItalic.ttf"),
        QStringLiteral(":/fonts/Roboto-Bold.ttf"),
        QStringLiteral(":/fonts/Roboto-BoldItalic.ttf"),
    };
    for (const QString& font : fonts) {
        const QResource resource(font);
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
            QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                reinterpret_cast<const char*>(resource.data()), int(resource.size())));
        else
            QFontDatabase::addApplicationFont(font);
    }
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

void limitTextureAtlas()
{
    // Qt Quick sizes its one atlas of small pictures after the window (2048 x 1024 for this
    // one); the program's icons fill a small part of it. A picture that does not fit gets a
    // texture of its own.
    if (qEnvironmentVariableIsEmpty("QSG_ATLAS_WIDTH")
        && qEnvironmentVariableIsEmpty("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }
}

} // namespace App
