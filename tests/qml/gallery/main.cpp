// Renders every control of the kit into one PNG, to look at how the kit draws.
#include "qmlengine.h"
#include "qmltypes.h"
#include "qmlutils/tintediconprovider.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString output = arguments.value(1, QStringLiteral("kit-gallery.png"));

    Q_INIT_RESOURCE(gallery);
    App::registerQmlTypes();
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString& name : fonts.entryList({ QStringLiteral("*.ttf") }))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
    QGuiApplication::setFont(QFont(QStringLiteral("Roboto"), 10));

    QQmlApplicationEngine engine;
    const QStringList paths = App::qmlImportPaths();
    for (auto it = paths.crbegin(); it != paths.crend(); ++it)
        engine.addImportPath(*it);
    QmlUtils::addImageProviders(engine);
    QQuickStyle::setStyle(App::qmlStyle());
    QQuickStyle::setFallbackStyle(App::qmlFallbackStyle());
    engine.load(QUrl(QStringLiteral("qrc:/gallery/KitGallery.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return 1;

    // Some 40 frames in, the fade-ins of the kit (about 400 ms) are over.
    int frames = 0;
    int result = 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (++frames != 40)
            return;
        const QImage image = window->grabWindow();
        result = image.save(output) ? 0 : 1;
        std::fprintf(stdout, "%s %dx%d\n", qPrintable(output), image.width(), image.height());
        QCoreApplication::exit(result);
    });
    // The spinner animates, so frames keep coming; make sure they do on every platform.
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, window, &QQuickWindow::update);
    repaint.start(16);
    QCoreApplication::exec();
    return result;
}
