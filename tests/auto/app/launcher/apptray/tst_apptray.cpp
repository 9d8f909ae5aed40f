/*
 * Checks that the tray's entries and icon reach App::Application, that window visibility and
 * language drive the entries, and that a quit from the tray passes the same gate as a close. The
 * tests share the one application object built in main. Nothing resets it between them, so a test
 * that takes a quit block or sets a settings pointer has to undo that itself.
 */
#include "application.h"
#include "systemtray.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

#include "testsupport/eventloop.h"
#include "testsupport/settingsstandin.h"

using TestSupport::runUntilQuit;
using TestSupport::SettingsStandIn;

// The application object's side of the tray.
class tst_AppTray : public QObject
{
    Q_OBJECT

public:
    explicit tst_AppTray(App::Application& app)
        : app_(app)
    {
    }

private slots:
    void initTestCase();

    void entriesReachTheApplication();
    void visibilityDrivesEntries_data();
    void visibilityDrivesEntries();
    void languageSwitchRetranslates();
    void closeToTrayWithoutTrayQuits();
    void trayQuitGoesThroughTheGate();

private:
    App::Application& app_;
};

void tst_AppTray::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The other tests use the tray without checking it; a failure here makes Qt Test skip them.
    QVERIFY(app_.tray());
}

void tst_AppTray::entriesReachTheApplication()
{
    QSignalSpy shown(&app_, &App::Application::show);
    QSignalSpy minimized(&app_, &App::Application::minimize);
    app_.tray()->openAction()->trigger();
    QCOMPARE(shown.count(), 1);
    app_.tray()->minimizeAction()->trigger();
    QCOMPARE(minimized.count(), 1);
    // A plain click on the icon counts like the Open entry, hence the second show.
    emit app_.tray()->icon()->activated(QSystemTrayIcon::Trigger);
    QCOMPARE(shown.count(), 2);
}

void tst_AppTray::visibilityDrivesEntries_data()
{
    QTest::addColumn<int>("visibility");
    QTest::addColumn<bool>("openEnabled");

    QTest::newRow("hidden") << int(QWindow::Hidden) << true;
    QTest::newRow("minimised") << int(QWindow::Minimized) << true;
    QTest::newRow("windowed") << int(QWindow::Windowed) << false;
    QTest::newRow("maximised") << int(QWindow::Maximized) << false;
    QTest::newRow("full screen") << int(QWindow::FullScreen) << false;
}

void tst_AppTray::visibilityDrivesEntries()
{
    QFETCH(int, visibility);
    QFETCH(bool, openEnabled);

    app_.onVisibilityChanged(visibility);
    QCOMPARE(app_.tray()->openAction()->isEnabled(), openEnabled);
    // Open and Minimize are opposites: a minimised window counts as away, like a hidden one, so
    // only Open is offered then.
    QCOMPARE(app_.tray()->minimizeAction()->isEnabled(), !openEnabled);
    QVERIFY(app_.tray()->quitAction()->isEnabled());
}

void tst_AppTray::languageSwitchRetranslates()
{
    app_.switchToLanguage(QStringLiteral("de"));
    QCOMPARE(app_.tray()->openAction()->text(), QStringLiteral("SDK Quillane öffnen"));
    QCOMPARE(app_.tray()->quitAction()->text(), QStringLiteral("SDK Quillane beenden"));
    app_.switchToLanguage(QStringLiteral("en"));
    QCOMPARE(app_.tray()->openAction()->text(), QStringLiteral("Open SDK Quillane"));
}

void tst_AppTray::closeToTrayWithoutTrayQuits()
{
    if (SystemTray::isAvailable())
        QSKIP("this desktop has a system tray");
    // Hiding the window with no tray to bring it back would leave the program unreachable.
    SettingsStandIn settings;
    settings.closeToTray = true;
    app_.setSettingsPresenter(&settings);
    QSignalSpy minimized(&app_, &App::Application::minimize);
    const int code = runUntilQuit([this] {
        QCloseEvent close;
        // The spontaneous flag marks an event as sent by the windowing system, the kind of close
        // that hiding to the tray is meant for.
        QSpontaneKeyEvent::setSpontaneous(&close);
        // sendEvent would clear the flag; the windowing system delivers like notify does.
        app_.notify(&app_, &close);
    });
    app_.setSettingsPresenter(nullptr);
    QCOMPARE(code, 0);
    QCOMPARE(minimized.count(), 0);
}

void tst_AppTray::trayQuitGoesThroughTheGate()
{
    app_.blockQuit();
    QSignalSpy blocked(&app_, &App::Application::closeBlocked);
    app_.tray()->quitAction()->trigger();
    QVERIFY(blocked.wait());
    // With the block gone, the same entry quits with code 0, so the refusal before came from the
    // block.
    app_.unblockQuit();
    QCOMPARE(runUntilQuit([this] { app_.tray()->quitAction()->trigger(); }), 0);
}

int main(int argc, char** argv)
{
    // The single-instance key of a test program is its own.
    QCoreApplication::setApplicationName(QStringLiteral("tst_app_apptray"));
    App::Application app(argc, argv);
    // Makes the compiled-in translations available, which the German texts above need.
    Q_INIT_RESOURCE(l10n);
    tst_AppTray test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_apptray.moc"
