#pragma once

// Drives a shown QML window from inside the program's own process, as a person would: finds the
// items of its views by object name (a popup counts by the name of the popup), clicks them, waits
// for them, and saves pictures. Tests that run the whole program use it, see program.h.
//
//     QQuickItem* popup = TestSupport::namedView(QStringLiteral("AddSdkPopup"));
//     TestSupport::clickItem(TestSupport::namedItem(QStringLiteral("AddSdkPopup.InstallButton"),
//                                                   TestSupport::ItemVisibility::VisibleOnly,
//                                                   popup));

#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace TestSupport {

class GeometryCheck;

// How long the waits below wait unless told: the program under a loaded machine can be slow.
constexpr int defaultWaitMs = 30000;

// The first visible Quick window, or null: the program's window once it shows.
QQuickWindow* shownQuickWindow();

// Whether a search passes over hidden items, so that a visible item of the same name further on
// is found instead.
enum class ItemVisibility { Any, VisibleOnly };

// Searches the visual tree depth first: popups, loaders and views place items that are not
// QObject children.
QQuickItem* findNamedItem(QQuickItem* root, const QString& name, ItemVisibility visibility);
// Every item of the name below root (root included), in the same order.
QList<QQuickItem*> findNamedItems(QQuickItem* root, const QString& name, ItemVisibility visibility);
// Below within, else in shownQuickWindow(); null while no window shows.
QQuickItem* namedItem(const QString& name, ItemVisibility visibility, QQuickItem* within = nullptr);
// Waits up to timeoutMs until namedItem() finds a visible item for every name (below within
// when given).
bool waitForNamedItems(const QStringList& names, ItemVisibility visibility,
                       int timeoutMs = defaultWaitMs, QQuickItem* within = nullptr);

// A view by its object name: a shown item of that name, or the box of an open popup of that name
// (a popup is no item; its content lives in the window's overlay, not below the view that opened
// it). Null when neither shows.
QQuickItem* namedView(const QString& name);
// The popup object (QQuickPopup) of that name in the shown window, open or not; null if none.
QObject* namedPopup(const QString& name);
// A visible element of a shown view, both by object name; null when either is missing.
QQuickItem* viewItem(const QString& view, const QString& element,
                     ItemVisibility visibility = ItemVisibility::VisibleOnly);
// Waits until the view shows with every element visible in it.
bool waitForView(const QString& view, const QStringList& elements = {},
                 int timeoutMs = defaultWaitMs);
// Waits until no view of that name shows any more (a popup closed, a page left).
bool waitForViewGone(const QString& view, int timeoutMs = defaultWaitMs);
// Waits until condition holds; true when it did.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = defaultWaitMs);

// The item's "text"; empty for a missing item.
QString textOf(const QQuickItem* item);

// The index of the combo box's entry whose text is `text`, case aside; -1 when it offers none.
int comboIndexOf(QQuickItem* box, const QString& text);
// The texts the combo box offers, in order.
QStringList comboTexts(QQuickItem* box);
// Picks the entry at `index` the way a user's pick does: the current index, then "activated".
void pickComboEntry(QQuickItem* box, int index);

// A left click at the item's centre in its window. False (and no click) when the item is missing
// or its centre lies outside the window.
bool clickItem(QQuickItem* item);
// Moves the mouse onto the item's centre, once it holds its place, without a press, so that hover
// handlers react (buttons that show only while hovered). False when the item is missing or its
// centre lies outside the window.
bool hoverItem(QQuickItem* item);
// A left click on the first link of a Text item (found with its linkAt()), as a user clicks a
// link within a sentence. False when the item is missing or shows no link inside the window.
bool clickLink(QQuickItem* text);
// The item's own "clicked" signal, for a button that cannot be reached by the mouse (below the
// fold of a small screen). False when the item is missing or has no such signal.
bool pressItem(QQuickItem* item);

// Lets a few frames pass (fades and the first layout end), then saves the window's picture at
// path. False when the window or the picture is missing or the file could not be written.
bool saveWindowPicture(QQuickWindow* window, const QString& path);

// The engine the window's QML runs in; null when none.
QQmlEngine* windowEngine(QQuickWindow* window);
// A registered QML singleton as the window's views reach it; null until it is registered.
QObject* qmlSingleton(QQuickWindow* window, const char* uri, int major, int minor,
                      const char* name);
// The session's SDK presenter ("Sdk" of com.corvane.quillane 1.0), null while nobody is signed in.
QObject* sdkPresenter(QQuickWindow* window = nullptr);

// One state of the window through the shared geometry check: every name must show (a view or,
// with "View/Element", an element within that view), then the check's own faults. Writes the
// picture as the check does and prints its path on stdout. Returns the faults; empty when fine.
QStringList checkWindowState(GeometryCheck& check, QQuickWindow* window, const QString& state,
                             const QStringList& names = {});

} // namespace TestSupport
