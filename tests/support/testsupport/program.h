#pragma once

// Drives the whole program from inside its own process: finds its window and the items of its
// views by object name, and points it at the developer-service stand-in.

#include "testsupport/devservice.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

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

// The program as a user runs it, inside the test's process: a home of its own (no test mode) and
// the stand-in as the one mirror of the list it reads with --config.
class StandInProgram
{
public:
    // False when the home, the stand-in or the mirror list could not be made.
    bool setUp(const QString& mirrorName);

    DevService& service() { return service_; }
    QString homePath() const { return home_.path(); }
    QString mirrorListPath() const;

    // Runs the program once, as "<argv0> --config <mirror list>", then stops the stand-in. The
    // program's Launcher comes in as a type, so that this library does not depend on the program.
    template<typename Launcher> int run(char* argv0)
    {
        QByteArray config = "--config";
        QByteArray path = QFile::encodeName(mirrorListPath());
        char* arguments[] = { argv0, config.data(), path.data(), nullptr };
        int count = 3;
        int result = 0;
        {
            Launcher launcher(count, arguments);
            result = launcher.run();
        }
        service_.stop();
        return result;
    }

private:
    QTemporaryDir home_;
    DevService service_;
};

} // namespace TestSupport
