/*
 * Starts a local service for a program under test and operates the program's window by view and
 * item names. StandInProgram::setUp() prepares the environment, the service and the mirror list,
 * in that order. The window functions alternate between waiting for a view and clicking in it, and
 * return false when a step they check does not succeed.
 */
#include "testsupport/program.h"

#include "testsupport/home.h"
#include "testsupport/windowdriver.h"

#include <QFile>
#include <QQuickItem>

namespace TestSupport {

namespace {

bool writeStandInMirrorList(const QString& path, const QString& mirrorName, int port)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("<quillane><api><mirror id=\"local\" name=\"%1\">"
                              "<host>http://127.0.0.1:%2</host></mirror></api></quillane>")
                   .arg(mirrorName)
                   .arg(port)
                   .toUtf8());
    return true;
}

} // namespace

// Also succeeds when the main view is already there, skipping the form. Each of the up to three
// waits gets the full `timeoutMs`, so the call can last longer than that.
bool signInThroughWindow(const QString& login, const QString& password, int timeoutMs)
{
    const QString loginView = QStringLiteral("LoginView");
    const QString mainView = QStringLiteral("MainView");
    if (!waitUntil([&] { return namedView(loginView) || namedView(mainView); }, timeoutMs))
        return false;
    if (namedView(loginView)) {
        // The fields are used below without a null check, so all three items must be there first.
        if (!waitForView(
                loginView,
                { QStringLiteral("Login"), QStringLiteral("Password"), QStringLiteral("SignIn") },
                timeoutMs))
            return false;
        viewItem(loginView, QStringLiteral("Login"))->setProperty("text", login);
        viewItem(loginView, QStringLiteral("Password"))->setProperty("text", password);
        if (!clickItem(viewItem(loginView, QStringLiteral("SignIn"))))
            return false;
    }
    return waitForView(mainView, { QStringLiteral("NavigationMenu") }, timeoutMs);
}

bool signOutThroughWindow(int timeoutMs)
{
    const QString menu = QStringLiteral("UserMenu");
    if (!clickItem(namedItem(QStringLiteral("UserInfoButton"), ItemVisibility::VisibleOnly))
        || !waitForView(menu, { QStringLiteral("SignOut") }, timeoutMs))
        return false;
    // The result of the click is not used; the waits below decide whether signing out worked.
    clickItem(viewItem(menu, QStringLiteral("SignOut")));
    // The menu is modal: until it is gone, its overlay takes the clicks.
    return waitForViewGone(menu, timeoutMs)
        && waitForView(QStringLiteral("LoginView"), { QStringLiteral("SignIn") }, timeoutMs);
}

bool closeWelcomePopup(int waitMs)
{
    const QString ok = QStringLiteral("OkButton");
    // No popup within `waitMs` gives false, which a caller has to tell from a failure itself if
    // the popup is optional.
    if (!waitForNamedItems({ ok }, ItemVisibility::VisibleOnly, waitMs))
        return false;
    clickItem(namedItem(ok, ItemVisibility::VisibleOnly));
    return waitUntil([&] { return !namedItem(ok, ItemVisibility::VisibleOnly); });
}

bool StandInProgram::setUp(const QString& mirrorName)
{
    if (!home_.isValid())
        return false;
    // Set before the service starts, so that a process started from here inherits the new home.
    setHomeEnvironment(home_.path());
    // The order matters: the port is read only after start() has succeeded, and a failed start
    // writes no list.
    return service_.start(QProcess::ForwardedErrorChannel)
        && writeStandInMirrorList(mirrorListPath(), mirrorName, service_.port());
}

QString StandInProgram::mirrorListPath() const
{
    return home_.filePath(QStringLiteral("quillane.xml"));
}

} // namespace TestSupport
