/*
 * Reports each screen's size in physical pixels without letting job threads touch QScreen. A
 * single QObject on the GUI thread listens to the application's screen signals and rebuilds a
 * plain list after each change. The list sits behind a mutex, and collect() works on a copy of it.
 * Constructing the collector on the GUI thread creates that object, so this has to happen before
 * collect() can return any screens.
 */
#include "statistics/collectors/hardware/displaycollector.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QVariantList>
#include <QVariantMap>

#include <mutex>

namespace Statistics {

namespace {
std::mutex snapshotMutex;
QVector<ScreenSnapshot::Screen> snapshotScreens;
// Becomes null when the application object deletes its child, so ensure() can make a new snapshot
// for a later application.
QPointer<ScreenSnapshot> snapshotInstance;
} // namespace

ScreenSnapshot::ScreenSnapshot(QObject* parent)
    : QObject(parent)
{
    auto* app = qGuiApp;
    connect(app, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        // The new screen is watched before the list is rebuilt, so its later size and density
        // changes also trigger a refresh.
        watch(screen);
        refresh();
    });
    connect(app, &QGuiApplication::screenRemoved, this, &ScreenSnapshot::refresh);
    connect(app, &QGuiApplication::primaryScreenChanged, this, &ScreenSnapshot::refresh);
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens)
        watch(screen);
    refresh();
}

ScreenSnapshot* ScreenSnapshot::ensure()
{
    // Off the GUI thread nothing is created: the caller gets the existing instance or null.
    if (!qGuiApp || QThread::currentThread() != qGuiApp->thread())
        return snapshotInstance.data();
    if (!snapshotInstance)
        snapshotInstance = new ScreenSnapshot(qGuiApp);
    return snapshotInstance.data();
}

void ScreenSnapshot::watch(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, &ScreenSnapshot::refresh);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScreenSnapshot::refresh);
    connect(screen, &QScreen::physicalDotsPerInchChanged, this, &ScreenSnapshot::refresh);
}

void ScreenSnapshot::refresh()
{
    // The list is filled before the lock is taken, so readers wait only for the assignment and see
    // either the old list or the new one.
    QVector<Screen> screens;
    const QList<QScreen*> list = QGuiApplication::screens();
    for (QScreen* screen : list)
        screens.append(Screen { QSizeF(screen->size()), screen->devicePixelRatio() });
    std::lock_guard<std::mutex> lock(snapshotMutex);
    snapshotScreens = screens;
}

QVector<ScreenSnapshot::Screen> ScreenSnapshot::screens()
{
    std::lock_guard<std::mutex> lock(snapshotMutex);
    return snapshotScreens;
}

DisplayCollector::DisplayCollector()
{
    ScreenSnapshot::ensure();
}

QVariant DisplayCollector::collect()
{
    QVariantList displays;
    const QVector<ScreenSnapshot::Screen> screens = ScreenSnapshot::screens();
    for (const ScreenSnapshot::Screen& screen : screens) {
        // Sizes are device-independent, so 1280 x 720 at ratio 1.5 is reported as 1920 x 1080 with
        // scale 1.5.
        const double r = double(screen.ratio);
        displays.append(QVariantMap {
            { QStringLiteral("width"), double(screen.size.width()) * r },
            { QStringLiteral("height"), double(screen.size.height()) * r },
            { QStringLiteral("scale"), r },
        });
    }
    return displays;
}

QVariant DisplayCollector::merge(const QVariant&, const QVariant& new_data)
{
    return new_data;
}

QVariant DisplayCollector::finalize(const QVariant& data)
{
    return data;
}

QString DisplayCollector::name() const
{
    return QStringLiteral("displays");
}

} // namespace Statistics
