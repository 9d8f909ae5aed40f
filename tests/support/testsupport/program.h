#pragma once

// Runs the whole program from inside the test's process, pointed at the developer-service
// stand-in; windowdriver.h drives its window.

#include "testsupport/devservice.h"
#include "testsupport/windowdriver.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace TestSupport {

// Signs in through the program's sign-in view, as a user does, when it shows; true once the main
// view shows (also when the program signed in by itself).
bool signInThroughWindow(const QString& login, const QString& password, int timeoutMs = 120000);
// Signs out through the user menu of the main view; true once the menu is gone and the sign-in
// view shows.
bool signOutThroughWindow(int timeoutMs = defaultWaitMs);
// Closes the welcome popup of a start when it shows within waitMs; true when it showed and closed.
bool closeWelcomePopup(int waitMs);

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
        const int result = runKeepingService<Launcher>(argv0);
        service_.stop();
        return result;
    }

    // The same, but the stand-in goes on serving: the program can be started again on the same
    // home, as a user does after closing it.
    template<typename Launcher> int runKeepingService(char* argv0)
    {
        QByteArray config = "--config";
        QByteArray path = QFile::encodeName(mirrorListPath());
        char* arguments[] = { argv0, config.data(), path.data(), nullptr };
        int count = 3;
        Launcher launcher(count, arguments);
        return launcher.run();
    }

private:
    QTemporaryDir home_;
    DevService service_;
};

} // namespace TestSupport
