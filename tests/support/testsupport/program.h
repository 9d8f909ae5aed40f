#pragma once

// Drives the whole program from inside its own process: finds its window and the items of its
// views by object name, and points it at the developer-service stand-in.

#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace TestSupport {

// The first visible Quick window, or null: the program's window once it shows.
QQuickWindow* shownQuickWindow();

// Whether a search passes over hidden items, so that a visible item of the same name further on
// is found instead.
enum class ItemVisibility { Any, VisibleOnly };

// Searches the visual tree depth first: popups, loaders and views place items that are not
// QObject children.
QQuickItem* findNamedItem(QQuickItem* root, const QString& name, ItemVisibility visibility);
// Below within, else in shownQuickWindow(); null while no window shows.
QQuickItem* namedItem(const QString& name, ItemVisibility visibility, QQuickItem* within = nullptr);
// Waits up to 30 s until namedItem() finds a visible item for every name.
bool waitForNamedItems(const QStringList& names, ItemVisibility visibility);

// Writes the mirror list the program reads with --config: one mirror, the stand-in on its port.
bool writeStandInMirrorList(const QString& path, const QString& mirrorName, int port);

} // namespace TestSupport
