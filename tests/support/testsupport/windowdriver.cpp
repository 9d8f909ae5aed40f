#include "testsupport/windowdriver.h"

#include "testsupport/geometrycheck.h"

#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <QtQuickTest/quicktest.h>

#include <algorithm>

#include <cstdio>

namespace TestSupport {

namespace {

void collectNamed(QQuickItem* root, const QString& name, ItemVisibility visibility,
                  QList<QQuickItem*>& found)
{
    if (!root)
        return;
    if (root->objectName() == name && (visibility == ItemVisibility::Any || root->isVisible()))
        found << root;
    for (QQuickItem* child : root->childItems())
        collectNamed(child, name, visibility, found);
}

// The popup's box in the overlay: the parent of its content item (or background).
QQuickItem* popupBox(QObject* popup)
{
    for (const char* property : { "contentItem", "background" }) {
        if (auto* item = popup->property(property).value<QQuickItem*>(); item && item->parentItem())
            return item->parentItem();
    }
    return nullptr;
}

QList<QObject*> popupsOf(QQuickWindow* window)
{
    QList<QObject*> popups;
    if (!window)
        return popups;
    for (QObject* root :
         { static_cast<QObject*>(window), static_cast<QObject*>(window->contentItem()) }) {
        for (QObject* object : root->findChildren<QObject*>()) {
            if (object->inherits("QQuickPopup") && !popups.contains(object))
                popups << object;
        }
    }
    // Popups made with a visual parent but no object parent hang below their items only.
    QList<QQuickItem*> items { window->contentItem() };
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeLast();
        for (QObject* child : item->children()) {
            if (child->inherits("QQuickPopup") && !popups.contains(child))
                popups << child;
        }
        items << item->childItems();
    }
    return popups;
}

bool isInside(const QPointF& point, const QQuickWindow* window)
{
    return point.x() >= 0 && point.y() >= 0 && point.x() < window->width()
        && point.y() < window->height();
}

} // namespace

QQuickWindow* shownQuickWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

QQuickItem* findNamedItem(QQuickItem* root, const QString& name, ItemVisibility visibility)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name && (visibility == ItemVisibility::Any || root->isVisible()))
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findNamedItem(child, name, visibility))
            return found;
    }
    return nullptr;
}

QList<QQuickItem*> findNamedItems(QQuickItem* root, const QString& name, ItemVisibility visibility)
{
    QList<QQuickItem*> found;
    collectNamed(root, name, visibility, found);
    return found;
}

QQuickItem* namedItem(const QString& name, ItemVisibility visibility, QQuickItem* within)
{
    QQuickWindow* window = shownQuickWindow();
    return findNamedItem(within       ? within
                             : window ? window->contentItem()
                                      : nullptr,
                         name, visibility);
}

bool waitForNamedItems(const QStringList& names, ItemVisibility visibility, int timeoutMs,
                       QQuickItem* within)
{
    return waitUntil(
        [&] {
            for (const QString& name : names) {
                QQuickItem* item = namedItem(name, visibility, within);
                if (!item || !item->isVisible())
                    return false;
            }
            return true;
        },
        timeoutMs);
}

QObject* namedPopup(const QString& name)
{
    for (QObject* popup : popupsOf(shownQuickWindow())) {
        if (popup->objectName() == name)
            return popup;
    }
    return nullptr;
}

QQuickItem* namedView(const QString& name)
{
    if (QQuickItem* item = namedItem(name, ItemVisibility::VisibleOnly))
        return item;
    for (QObject* popup : popupsOf(shownQuickWindow())) {
        if (popup->objectName() == name && popup->property("visible").toBool()) {
            if (QQuickItem* box = popupBox(popup); box && box->isVisible())
                return box;
        }
    }
    return nullptr;
}

QQuickItem* viewItem(const QString& view, const QString& element, ItemVisibility visibility)
{
    QQuickItem* root = namedView(view);
    return root ? findNamedItem(root, element, visibility) : nullptr;
}

bool waitForView(const QString& view, const QStringList& elements, int timeoutMs)
{
    return waitUntil(
        [&] {
            QQuickItem* root = namedView(view);
            if (!root)
                return false;
            for (const QString& element : elements) {
                if (!findNamedItem(root, element, ItemVisibility::VisibleOnly))
                    return false;
            }
            return true;
        },
        timeoutMs);
}

bool waitForViewGone(const QString& view, int timeoutMs)
{
    return waitUntil([&] { return !namedView(view); }, timeoutMs);
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    // For the first second it looks as often as QTest::qWaitFor does: the answer to a click comes
    // at once. A longer wait (the program's retry and ban intervals) looks ten times a second, the
    // event loop idle in between, so that a waiting road leaves the processor to the tests beside
    // it instead of walking the window and the disk a hundred times a second.
    const QDeadlineTimer deadline(timeoutMs);
    const QDeadlineTimer brisk(qMin(timeoutMs, 1000));
    for (;;) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        qint64 pause = brisk.hasExpired() ? 100 : 10;
        if (!deadline.isForever())
            pause = qMin(pause, deadline.remainingTime());
        QEventLoop loop;
        QTimer::singleShot(int(pause), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        // What was deleted later meanwhile goes now, as in QTest::qWaitFor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QString textOf(const QQuickItem* item)
{
    return item ? item->property("text").toString() : QString();
}

int comboIndexOf(QQuickItem* box, const QString& text)
{
    int index = -1;
    if (box)
        QMetaObject::invokeMethod(box, "find", Q_RETURN_ARG(int, index), Q_ARG(QString, text),
                                  Q_ARG(Qt::MatchFlags, Qt::MatchFixedString));
    return index;
}

QStringList comboTexts(QQuickItem* box)
{
    QStringList texts;
    for (int i = 0; box && i < box->property("count").toInt(); ++i) {
        QString text;
        QMetaObject::invokeMethod(box, "textAt", Q_RETURN_ARG(QString, text), Q_ARG(int, i));
        texts << text;
    }
    return texts;
}

void pickComboEntry(QQuickItem* box, int index)
{
    box->setProperty("currentIndex", index);
    QMetaObject::invokeMethod(box, "activated", Q_ARG(int, index));
}

// Where a user sees the item: once every popup of the window has finished opening or closing,
// nothing between the item and the window waits for its polish (a layout places its children
// there) and the item's centre holds over a drawn frame. A place read earlier is where the item
// was: a popup's button read while the popup is still laid out sits over another control once the
// click arrives. After a few seconds of motion the place of that moment is taken.
QPointF settledCentre(QQuickItem* item)
{
    QPointer<QQuickItem> guarded(item);
    QQuickWindow* window = item->window();
    const auto centre = [&guarded] {
        return guarded ? guarded->mapToScene(QPointF(guarded->width() / 2, guarded->height() / 2))
                       : QPointF();
    };
    const auto placed = [&guarded, window] {
        for (const QQuickItem* up = guarded; up; up = up->parentItem()) {
            if (QQuickTest::qIsPolishScheduled(up))
                return false;
        }
        const auto moving = [](const QObject* object) {
            return object->inherits("QQuickPopup")
                && object->property("visible").toBool() != object->property("opened").toBool();
        };
        for (const QObject* root :
             { static_cast<QObject*>(window), static_cast<QObject*>(window->contentItem()) }) {
            const QList<QObject*> objects = root->findChildren<QObject*>();
            if (std::any_of(objects.cbegin(), objects.cend(), moving))
                return false;
        }
        return true;
    };
    int frames = 0;
    const QMetaObject::Connection counting
        = QObject::connect(window, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    QPointF last = centre();
    int framesAtLast = frames;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            if (!guarded)
                return true;
            if (!placed()) {
                window->update();
                return false;
            }
            const QPointF now = centre();
            if (now != last) {
                last = now;
                framesAtLast = frames;
            }
            if (frames > framesAtLast)
                return true;
            window->update();
            return false;
        },
        3000));
    QObject::disconnect(counting);
    return centre();
}

bool clickItem(QQuickItem* item)
{
    if (!item || !item->window())
        return false;
    const QPointer<QQuickItem> guarded(item);
    const QPointF centre = settledCentre(item);
    if (!guarded)
        return false;
    if (!isInside(centre, item->window()))
        return false;
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, centre.toPoint());
    return true;
}

bool hoverItem(QQuickItem* item)
{
    if (!item || !item->window())
        return false;
    const QPointer<QQuickItem> guarded(item);
    const QPointF centre = settledCentre(item);
    if (!guarded || !isInside(centre, item->window()))
        return false;
    // The display's own pointer goes there too: otherwise its next event (a window entered or
    // left) tells the window the mouse is elsewhere and the hover ends.
    QCursor::setPos(item->window()->mapToGlobal(centre.toPoint()));
    // Two moves: a window takes no notice of a move that ends where the mouse already is.
    QTest::mouseMove(item->window(), centre.toPoint() - QPoint(1, 0));
    QTest::mouseMove(item->window(), centre.toPoint());
    return true;
}

bool clickLink(QQuickItem* text)
{
    if (!text || !text->window())
        return false;
    // Text items place links by their layout only: look for one on a coarse grid.
    constexpr int step = 3;
    for (int y = step / 2; y < int(text->height()); y += step) {
        for (int x = step / 2; x < int(text->width()); x += step) {
            QString link;
            if (!QMetaObject::invokeMethod(text, "linkAt", Q_RETURN_ARG(QString, link),
                                           Q_ARG(qreal, x), Q_ARG(qreal, y)))
                return false;
            if (link.isEmpty())
                continue;
            const QPointF point = text->mapToScene(QPointF(x, y));
            if (!isInside(point, text->window()))
                continue;
            QTest::mouseClick(text->window(), Qt::LeftButton, {}, point.toPoint());
            return true;
        }
    }
    return false;
}

bool pressItem(QQuickItem* item)
{
    return item && QMetaObject::invokeMethod(item, "clicked");
}

bool saveWindowPicture(QQuickWindow* window, const QString& path)
{
    if (!window)
        return false;
    // A few frames so that fades and the first layout are over.
    for (int i = 0; i < 20; ++i) {
        window->update();
        if (!QTest::qWaitForWindowExposed(window))
            break;
        QTest::qWait(50);
    }
    const QImage image = window->grabWindow();
    std::fprintf(stdout, "%s %dx%d\n", qPrintable(path), image.width(), image.height());
    return !image.isNull() && QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path);
}

QQmlEngine* windowEngine(QQuickWindow* window)
{
    if (!window)
        return nullptr;
    if (QQmlEngine* engine = qmlEngine(window))
        return engine;
    // A window made in C++ holds QML items only.
    QList<QQuickItem*> items { window->contentItem() };
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeFirst();
        if (QQmlEngine* engine = qmlEngine(item))
            return engine;
        items << item->childItems();
    }
    return nullptr;
}

QObject* qmlSingleton(QQuickWindow* window, const char* uri, int major, int minor, const char* name)
{
    QQmlEngine* engine = windowEngine(window ? window : shownQuickWindow());
    const int type = qmlTypeId(uri, major, minor, name);
    return engine && type >= 0 ? engine->singletonInstance<QObject*>(type) : nullptr;
}

QObject* sdkPresenter(QQuickWindow* window)
{
    return qmlSingleton(window, "com.corvane.quillane", 1, 0, "Sdk");
}

QStringList checkWindowState(GeometryCheck& check, QQuickWindow* window, const QString& state,
                             const QStringList& names)
{
    QStringList faults;
    if (!window)
        return { QStringLiteral("%1: no window shows").arg(state) };
    GeometryCheck::settle(window);
    for (const QString& name : names) {
        const int slash = name.indexOf(QLatin1Char('/'));
        const bool shown = slash < 0 ? namedView(name) != nullptr
                                     : viewItem(name.left(slash), name.mid(slash + 1)) != nullptr;
        if (!shown)
            faults << QStringLiteral("%1: %2 does not show").arg(state, name);
    }
    faults << check.checkWindow(window, state);
    std::fprintf(
        stdout, "%s\n",
        qPrintable(QDir(check.folder()).filePath(GeometryCheck::pictureName(window, state))));
    return faults;
}

} // namespace TestSupport
