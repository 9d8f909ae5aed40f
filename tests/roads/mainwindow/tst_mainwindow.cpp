// Runs the whole program against the developer-service stand-in, signs in through the sign-in
// view and saves a picture of the sign-in view and of the main window, then starts an SDK
// download and pictures the task queue's popup. Exit code 0 when every step was seen.
#include "app/project/private/ProjectModel.h"
#include "launcher.h"
#include "testsupport/devservice.h"
#include "testsupport/geometrycheck.h"
#include "testsupport/program.h"
#include "testsupport/windowdriver.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

QString outputDir;
QString homeDir;
TestSupport::DevService* service = nullptr;
int failures = 0;

QQuickWindow* mainWindow();

void fail(const char* what)
{
    std::fprintf(stderr, "FAIL: %s (windows: %d, shown: %s, state: %d)\n", what,
                 int(QGuiApplication::topLevelWindows().size()), mainWindow() ? "yes" : "no",
                 qApp->property("state").toInt());
    ++failures;
}

QQuickWindow* mainWindow()
{
    return TestSupport::shownQuickWindow();
}

// The first item of the name, hidden or not.
QQuickItem* named(const QString& name)
{
    return TestSupport::namedItem(name, TestSupport::ItemVisibility::Any);
}

bool waitForNamed(const QStringList& names)
{
    return TestSupport::waitForNamedItems(names, TestSupport::ItemVisibility::Any);
}

bool save(const QString& fileName)
{
    return TestSupport::saveWindowPicture(mainWindow(), QDir(outputDir).filePath(fileName));
}

void click(QQuickItem* item)
{
    TestSupport::clickItem(item);
}

// A slow SDK download started through the SDK service shows in the "Downloading" group; its
// popup lists it.
void showDownloadInQueue()
{
    const QString id = QStringLiteral("sdk_brenna_bin_linux-2.20.0");
    // Long enough to be watched: 64 MiB (padded at the start) at 64 KiB a second.
    service->fault(QJsonObject { { QStringLiteral("rate"), 65536 } });
    QObject* sdk = TestSupport::sdkPresenter(mainWindow());
    if (!sdk) {
        fail("no SDK presenter");
        return;
    }
    const QString folder = QDir(homeDir).filePath(QStringLiteral("sdks"));
    QDir().mkpath(folder);
    QMetaObject::invokeMethod(sdk, "install", Q_ARG(QVariant, QVariant(id.toLatin1())),
                              Q_ARG(QString, folder));
    if (!TestSupport::waitForNamedItems(
            { QStringLiteral("QueueView"), QStringLiteral("Downloading") },
            TestSupport::ItemVisibility::VisibleOnly)) {
        fail("the download did not show in the task queue");
        return;
    }
    // The caption shows a percentage once the first bytes came in.
    QQuickItem* group = TestSupport::namedItem(QStringLiteral("Downloading"),
                                               TestSupport::ItemVisibility::VisibleOnly);
    if (!QTest::qWaitFor(
            [group] {
                QQuickItem* caption = TestSupport::findNamedItem(
                    group, QStringLiteral("Percentage"), TestSupport::ItemVisibility::Any);
                return caption && caption->property("text").toString().contains(QLatin1Char('%'));
            },
            30000))
        fail("the download's progress did not show");

    TestSupport::GeometryCheck check(outputDir);
    click(group);
    if (!TestSupport::waitForNamedItems({ QStringLiteral("Main.QueuePopup"), QStringLiteral("Name"),
                                          QStringLiteral("Pause"), QStringLiteral("Stop"),
                                          QStringLiteral("ProgressInfo") },
                                        TestSupport::ItemVisibility::VisibleOnly)) {
        fail("the queue popup did not show the download");
        return;
    }
    QQuickItem* name
        = TestSupport::namedItem(QStringLiteral("Name"), TestSupport::ItemVisibility::VisibleOnly);
    if (!name || name->property("text").toString().isEmpty())
        fail("the queue popup's entry has no name");
    const QStringList faults
        = TestSupport::checkWindowState(check, mainWindow(), QStringLiteral("queue-popup"));
    for (const QString& fault : faults)
        std::fprintf(stderr, "geometry: %s\n", qPrintable(fault));
    if (!faults.isEmpty())
        fail("the queue popup did not pass the geometry check");
}

void runScript()
{
    // Padded before the catalogue, which gives the archive's size, is read at the sign-in.
    service->setArchiveSize(QStringLiteral("sdk_brenna_bin_linux-2.20.0"), qint64(64) << 20);
    if (!waitForNamed({ QStringLiteral("LoginView"), QStringLiteral("Login"),
                        QStringLiteral("Password"), QStringLiteral("SignIn"),
                        QStringLiteral("LoginViewHeader") }))
        fail("the sign-in view did not show");
    else if (!save(QStringLiteral("sign-in.png")))
        fail("no picture of the sign-in view");

    if (QQuickItem* login = named(QStringLiteral("Login")))
        login->setProperty("text", QStringLiteral("demo"));
    if (QQuickItem* password = named(QStringLiteral("Password")))
        password->setProperty("text", QStringLiteral("demo-password"));
    if (QQuickItem* signIn = named(QStringLiteral("SignIn")))
        click(signIn);

    if (!waitForNamed({ QStringLiteral("MainView"), QStringLiteral("NavigationMenu"),
                        QStringLiteral("MainViewHeader"), QStringLiteral("UserInfoButton") }))
        fail("the main window did not show after sign-in");
    // A first start greets the user; the main view is behind the greeting.
    if (!waitForNamed({ QStringLiteral("OkButton"), QStringLiteral("DoNotShow") }))
        fail("the welcome popup did not show");
    else if (!save(QStringLiteral("main-window-welcome.png")))
        fail("no picture of the welcome popup");
    if (QQuickItem* ok = named(QStringLiteral("OkButton")))
        click(ok);
    if (!QTest::qWaitFor([] { return !named(QStringLiteral("OkButton")); }, 30000))
        fail("the welcome popup did not close");
    // Then the stand-in's latest SDK is announced; the SDK road test looks at that popup.
    if (TestSupport::waitForView(QStringLiteral("NewSdkPopup"),
                                 { QStringLiteral("NewSdkPopup.CloseButton") }, 10000)) {
        click(TestSupport::viewItem(QStringLiteral("NewSdkPopup"),
                                    QStringLiteral("NewSdkPopup.CloseButton")));
        if (!TestSupport::waitForViewGone(QStringLiteral("NewSdkPopup")))
            fail("the new-SDK popup did not close");
    }
    if (!waitForNamed({ QStringLiteral("NavigationMenu"), QStringLiteral("Template"),
                        QStringLiteral("GlobalOptions"), QStringLiteral("SocialView"),
                        QStringLiteral("Version"), QStringLiteral("HeaderItem.DefaultSdkButton") }))
        fail("the main view lacks its menu or header");
    else if (!save(QStringLiteral("main-window.png")))
        fail("no picture of the main window");
    // The menu's first entry follows the program's one project list.
    if (QQuickItem* menu = named(QStringLiteral("NavigationMenu"))) {
        if (!qobject_cast<App::Private::ProjectModel*>(
                qvariant_cast<QObject*>(menu->property("projectModel"))))
            fail("the menu does not reach the project list");
    }
    showDownloadInQueue();
    QCoreApplication::exit(failures == 0 ? 0 : 1);
}

// Runs while the program's application object is being made: the stand-in and the script.
void startStandInAndScript()
{
    if (!service)
        return;
    QTimer::singleShot(0, qApp, runScript);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startStandInAndScript)

int main(int argc, char** argv)
{
    outputDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
    QDir().mkpath(outputDir);

    TestSupport::StandInProgram program;
    if (!program.setUp(QStringLiteral("Local stand-in")))
        return 2;
    service = &program.service();
    homeDir = program.homePath();
    const int result = program.run<Launcher>(argv[0]);
    std::fprintf(stdout, "%s\n", result == 0 ? "PASS" : "FAIL");
    return result;
}
