// Runs the whole program against the developer-service stand-in, signs in through the sign-in
// view and saves a picture of the sign-in view and of the main window. Exit code 0 when every
// step was seen.
#include "launcher.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

QString outputDir;
QString mirrorsPath;
// Set by main before the Launcher is made; while it is null, the startup function schedules no
// script.
TestSupport::DevService* service = nullptr;
// Counts missed steps. A failure does not stop the script, so one run can report several, and the
// total decides the exit code.
int failures = 0;

// Declared early because fail() reports whether a window is shown.
QQuickWindow* mainWindow();

void fail(const char* what)
{
    std::fprintf(stderr, "FAIL: %s (windows: %d, shown: %s, state: %d)\n", what,
                 int(QGuiApplication::topLevelWindows().size()), mainWindow() ? "yes" : "no",
                 qApp->property("state").toInt());
    ++failures;
}

// Looks the window up afresh on each call, so no caller keeps a pointer to a window that has since
// been replaced. Null when no Qt Quick window is visible.
QQuickWindow* mainWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

// Searches the visual tree: items made by loaders and views are not QObject children.
QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    // Depth first, parent before children: the first match wins, whether it is visible or not.
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem* named(const QString& name)
{
    QQuickWindow* window = mainWindow();
    return window ? findItem(window->contentItem(), name) : nullptr;
}

// All names must be found and visible in the same poll. Items are looked up again each time, so
// ones that are rebuilt while waiting leave no stale pointer; gives up after 30 seconds.
bool waitForNamed(const QStringList& names)
{
    return QTest::qWaitFor(
        [&] {
            for (const QString& name : names) {
                QQuickItem* item = named(name);
                if (!item || !item->isVisible())
                    return false;
            }
            return true;
        },
        30000);
}

// Needs a shown window: runScript calls it only after a successful waitForNamed. Returns false
// when the grab is empty or the file cannot be written.
bool save(const QString& fileName)
{
    QQuickWindow* window = mainWindow();
    // A few frames so that fades and the first layout are over.
    for (int i = 0; i < 20; ++i) {
        // Asks for a new frame each round; 20 rounds of 50 ms give animations about a second to
        // finish.
        window->update();
        if (!QTest::qWaitForWindowExposed(window))
            break;
        QTest::qWait(50);
    }
    const QImage image = window->grabWindow();
    const QString path = QDir(outputDir).filePath(fileName);
    std::fprintf(stdout, "%s %dx%d\n", qPrintable(path), image.width(), image.height());
    return !image.isNull() && image.save(path);
}

void click(QQuickItem* item)
{
    // The click position is in window coordinates: an item of 100 by 40 whose corner is at (200,
    // 300) is clicked at (250, 320).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(mainWindow(), Qt::LeftButton, {}, centre.toPoint());
}

void runScript()
{
    if (!waitForNamed({ QStringLiteral("LoginView"), QStringLiteral("Login"),
                        QStringLiteral("Password"), QStringLiteral("SignIn"),
                        QStringLiteral("LoginViewHeader") }))
        fail("the sign-in view did not show");
    else if (!save(QStringLiteral("sign-in.png")))
        fail("no picture of the sign-in view");

    // The text is set as a property, so the fields need no focus and no key events; only the
    // button gets a real mouse click.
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
    // named() ignores visibility, so hiding the button is not enough: it has to leave the visual
    // tree before the main view is checked and pictured.
    if (!QTest::qWaitFor([] { return !named(QStringLiteral("OkButton")); }, 30000))
        fail("the welcome popup did not close");
    if (!waitForNamed({ QStringLiteral("NavigationMenu"), QStringLiteral("Template"),
                        QStringLiteral("GlobalOptions"), QStringLiteral("SocialView"),
                        QStringLiteral("Version"), QStringLiteral("DefaultSdkButton") }))
        fail("the main view lacks its menu or header");
    else if (!save(QStringLiteral("main-window.png")))
        fail("no picture of the main window");
    QCoreApplication::exit(failures == 0 ? 0 : 1);
}

// Runs while the program's application object is being made: the stand-in and the script.
void startStandInAndScript()
{
    if (!service)
        return;
    // The zero timer puts the script off until events are processed, after the application's
    // constructor has finished; the script's own waits then run inside that event loop.
    QTimer::singleShot(0, qApp, runScript);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startStandInAndScript)

int main(int argc, char** argv)
{
    // The program runs as for a user, in a home of its own (no test mode).
    QTemporaryDir home;
    // Exit code 2 means the setup failed before the program ran; a missed step gives 1 from
    // runScript.
    if (!home.isValid())
        return 2;
    TestSupport::setHomeEnvironment(home.path());
    outputDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
    QDir().mkpath(outputDir);

    TestSupport::DevService standIn;
    if (!standIn.start(QProcess::ForwardedErrorChannel))
        return 2;
    // Has to come before the Launcher is constructed, because the startup function runs during
    // that construction and tests this pointer.
    service = &standIn;
    const int port = standIn.port();

    mirrorsPath = home.filePath(QStringLiteral("quillane.xml"));
    QFile mirrors(mirrorsPath);
    if (!mirrors.open(QIODevice::WriteOnly))
        return 2;
    mirrors.write(QStringLiteral("<quillane><api><mirror id=\"local\" name=\"Local stand-in\">"
                                 "<host>http://127.0.0.1:%1</host></mirror></api></quillane>")
                      .arg(port)
                      .toUtf8());
    // Closing writes out buffered data, so the program finds the complete file when it reads its
    // configuration.
    mirrors.close();

    // The byte arrays supply writable storage for the argument list and must outlive the Launcher.
    // The test's own output directory argument is not passed on; count leaves out the closing
    // null.
    QByteArray config = "--config";
    QByteArray path = QFile::encodeName(mirrorsPath);
    char* arguments[] = { argv[0], config.data(), path.data(), nullptr };
    int count = 3;
    int result = 0;
    {
        Launcher launcher(count, arguments);
        result = launcher.run();
    }
    standIn.stop();
    std::fprintf(stdout, "%s\n", result == 0 ? "PASS" : "FAIL");
    return result;
}
