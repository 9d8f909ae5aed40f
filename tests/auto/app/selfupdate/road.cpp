// The program itself, driving its own window through the self-update: built twice, as this build
// and stamped as the newer release that the stand-in offers. The harness (tst_selfupdate.cpp)
// installs it and follows it. Without QUILLANE_ROAD_RESULT it runs as the plain program.
#include "buildinfo.h"
#include "launcher.h"
#include "testsupport/program.h"
#include "testsupport/windowdriver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace {

QStringList failures;

void fail(const QString& what)
{
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(what));
    failures << what;
}

QString screens()
{
    return qEnvironmentVariable("QUILLANE_ROAD_SCREENS");
}

void save(const QString& fileName)
{
    if (!TestSupport::saveWindowPicture(TestSupport::shownQuickWindow(),
                                        QDir(screens()).filePath(fileName)))
        fail(QStringLiteral("no picture ") + fileName);
}

void report(const QString& stage)
{
    QFile result(qEnvironmentVariable("QUILLANE_ROAD_RESULT") + QLatin1Char('-')
                 + App::BuildInfo::buildNumber());
    if (result.open(QIODevice::WriteOnly)) {
        result.write(failures.isEmpty() ? QByteArray("ok ") + stage.toUtf8()
                                        : failures.join(QLatin1Char('\n')).toUtf8());
    }
}

bool clickView(const QString& view, const QString& element)
{
    return TestSupport::clickItem(TestSupport::viewItem(view, element));
}

// Closes the popup `view` with its `button` when it shows: the click waits for the popup to have
// settled, and the popup is gone before anything else is looked for, so that no click lands on
// what a popup still moving or closing uncovers (an SDK form behind the announcement's button).
bool closeShown(const QString& view, const QString& button)
{
    if (!TestSupport::viewItem(view, button))
        return false;
    if (!clickView(view, button) || !TestSupport::waitForViewGone(view))
        fail(QStringLiteral("%1 did not close with %2").arg(view, button));
    return true;
}

// Before the update: sign in, put the dialog off with LATER, then take the offer from the header.
// The program then leaves by itself once the release is unpacked.
void beforeUpdate()
{
    // As a user who stays signed in: the program the update restarts comes back signed in.
    const QString login = QStringLiteral("LoginView");
    if (TestSupport::waitForView(login, { QStringLiteral("Remember") })) {
        QQuickItem* remember = TestSupport::viewItem(login, QStringLiteral("Remember"));
        if (!remember->property("checked").toBool()
            && !(TestSupport::clickItem(remember) && TestSupport::waitUntil([remember] {
                     return remember->property("checked").toBool();
                 })))
            fail(QStringLiteral("\"Remember me\" could not be ticked"));
    }
    if (!TestSupport::signInThroughWindow(QStringLiteral("demo"), QStringLiteral("demo-password")))
        fail(QStringLiteral("no main view after sign-in"));
    bool dialogSeen = false;
    const QString ok = QStringLiteral("OkButton");
    const auto welcomeShown
        = [&ok] { return TestSupport::namedItem(ok, TestSupport::ItemVisibility::VisibleOnly); };
    // The greeting, the new-SDK announcement and the update dialog come in any order; one at a
    // time is closed.
    static_cast<void>(TestSupport::waitUntil(
        [&] {
            if (TestSupport::viewItem(QStringLiteral("UpdatePopup"), QStringLiteral("Later"))) {
                save(QStringLiteral("self-update-dialog.png"));
                dialogSeen = closeShown(QStringLiteral("UpdatePopup"), QStringLiteral("Later"));
            } else if (!closeShown(QStringLiteral("NewSdkPopup"),
                                   QStringLiteral("NewSdkPopup.CloseButton"))
                       && welcomeShown()) {
                TestSupport::clickItem(welcomeShown());
                if (!TestSupport::waitUntil([&] { return !welcomeShown(); }))
                    fail(QStringLiteral("the welcome popup did not close"));
            }
            return dialogSeen && !TestSupport::namedView(QStringLiteral("UpdatePopup"))
                && !TestSupport::namedView(QStringLiteral("NewSdkPopup")) && !welcomeShown();
        },
        60000));
    if (!dialogSeen) {
        fail(QStringLiteral("the update dialog did not show"));
        report(QStringLiteral("before"));
        QCoreApplication::exit(3);
        return;
    }
    if (TestSupport::namedView(QStringLiteral("AddSdkPopup")))
        fail(QStringLiteral("an SDK form opened over the header"));
    if (!TestSupport::waitForNamedItems({ QStringLiteral("HeaderNotification") },
                                        TestSupport::ItemVisibility::VisibleOnly)) {
        fail(QStringLiteral("no header notification"));
    } else {
        QQuickItem* card = TestSupport::namedItem(QStringLiteral("HeaderNotification"),
                                                  TestSupport::ItemVisibility::VisibleOnly);
        QQuickItem* title = TestSupport::namedItem(QStringLiteral("Title"),
                                                   TestSupport::ItemVisibility::VisibleOnly, card);
        if (!title || title->property("text").toString() != QStringLiteral("NEW SDK QUILLANE"))
            fail(QStringLiteral("the header card is not the update's"));
        save(QStringLiteral("self-update-header.png"));
        TestSupport::clickItem(card);
    }
    // The queue shows the release on its way (downloading or already unpacking).
    if (!TestSupport::waitUntil(
            [] {
                return TestSupport::namedItem(QStringLiteral("Downloading"),
                                              TestSupport::ItemVisibility::VisibleOnly)
                    || TestSupport::namedItem(QStringLiteral("Installing"),
                                              TestSupport::ItemVisibility::VisibleOnly);
            },
            30000))
        fail(QStringLiteral("the queue did not show the update"));
    report(QStringLiteral("before"));
}

// After the update: the notes of the release show once.
void afterUpdate()
{
    if (!TestSupport::waitForView(QStringLiteral("MessagePopup"), { QStringLiteral("Title") },
                                  60000)) {
        fail(QStringLiteral("no release notes"));
    } else {
        QQuickItem* title
            = TestSupport::viewItem(QStringLiteral("MessagePopup"), QStringLiteral("Title"));
        if (title->property("text").toString() != QStringLiteral("Release Notes"))
            fail(QStringLiteral("the message is not the release notes"));
        save(QStringLiteral("self-update-release-notes.png"));
    }
    // The restarted program is back in its window with the session of the old one: no sign-in.
    if (TestSupport::namedView(QStringLiteral("LoginView")))
        fail(QStringLiteral("the restarted program asks to sign in again"));
    if (!TestSupport::waitForView(QStringLiteral("MainView"), { QStringLiteral("NavigationMenu") },
                                  60000))
        fail(QStringLiteral("the restarted program shows no main view"));
    else if (!TestSupport::namedItem(QStringLiteral("UserInfoButton"),
                                     TestSupport::ItemVisibility::VisibleOnly))
        fail(QStringLiteral("the restarted program shows nobody signed in"));
    report(QStringLiteral("after"));
    // Long enough for the package's removal to finish.
    QTimer::singleShot(3000, qApp, [] { QCoreApplication::exit(failures.isEmpty() ? 0 : 1); });
}

void startScript()
{
    if (qEnvironmentVariableIsEmpty("QUILLANE_ROAD_RESULT"))
        return;
    const bool before = App::BuildInfo::buildNumber() == QStringLiteral("12848");
    QTimer::singleShot(0, qApp, before ? beforeUpdate : afterUpdate);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startScript)

int main(int argc, char** argv)
{
    Launcher launcher(argc, argv);
    return launcher.run();
}
