// Resident memory (VmRSS) of an idle window of 1122 x 800, run on an X display (xvfb-run):
//
//   bench_idlerss bare      a bare Qt Quick Controls 2 window of that size
//   bench_idlerss program   the program signed in against the stand-in, the session ready,
//                           the welcome popup closed, on the Addons and then the Tools page
//
// Each prints "RSS <kB>" after 3 s of idling; the aim is the program within 1.5 times the bare
// window.

#include "launcher.h"
#include "testsupport/program.h"
#include "testsupport/windowdriver.h"

#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

bool programMode = false;

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void report(const char* what)
{
    QTest::qWait(3000);
    std::printf("%s RSS %ld kB\n", what, residentKb());
    std::fflush(stdout);
}

// The page the content area shows: a click that a popup caught changes nothing, and the figure
// would be that of the page before.
QQuickItem* shownPage()
{
    QQuickItem* content = TestSupport::namedItem(QStringLiteral("ContentView"),
                                                 TestSupport::ItemVisibility::VisibleOnly);
    return content ? content->childItems().value(0) : nullptr;
}

bool visit(const QString& entry)
{
    QQuickItem* button = TestSupport::viewItem(QStringLiteral("NavigationMenu"), entry);
    if (!button || !button->isVisible())
        return false;
    // The loader destroys the page it showed when it loads another.
    const QPointer<QQuickItem> before = shownPage();
    TestSupport::clickItem(button);
    if (!TestSupport::waitUntil([&] { return before.isNull() && shownPage(); }, 10000)) {
        std::printf("the page did not change after a click on %s\n", qPrintable(entry));
        return false;
    }
    QQuickItem* page = shownPage();
    std::printf("page %s (%s)\n", qPrintable(page->objectName()), page->metaObject()->className());
    return true;
}

// The announcement of a new SDK follows the welcome popup and, modal, would catch the clicks.
void closeNewSdkPopup()
{
    const QString close = QStringLiteral("NewSdkPopup.CloseButton");
    QQuickItem* button = TestSupport::namedItem(close, TestSupport::ItemVisibility::VisibleOnly);
    if (!button)
        return;
    TestSupport::clickItem(button);
    if (!TestSupport::waitUntil([&] {
            return !TestSupport::namedItem(close, TestSupport::ItemVisibility::VisibleOnly);
        }))
        std::printf("the new SDK announcement did not close\n");
}

void runProgramScript()
{
    if (!TestSupport::signInThroughWindow(QStringLiteral("demo"),
                                          QStringLiteral("demo-password"))) {
        std::printf("signing in failed\n");
        QCoreApplication::exit(1);
        return;
    }
    TestSupport::closeWelcomePopup(10000);
    closeNewSdkPopup();
    if (QQuickWindow* window = TestSupport::shownQuickWindow())
        window->resize(1122, 800);
    report("ready");
    // The default SDK's kind decides which of the three package entries the menu shows.
    bool shown = false;
    for (const char* entry : { "Addons", "Assets", "AddOnsStore" }) {
        if (visit(QString::fromLatin1(entry))) {
            shown = true;
            break;
        }
    }
    if (!shown)
        std::printf("no package page shown\n");
    report("addons page");
    if (!visit(QStringLiteral("Tools")))
        std::printf("no Tools page shown\n");
    report("tools page");
    QCoreApplication::exit(0);
}

void startScript()
{
    if (programMode)
        QTimer::singleShot(0, qApp, runProgramScript);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startScript)

int main(int argc, char** argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("bare");
    if (mode == "program") {
        programMode = true;
        TestSupport::StandInProgram program;
        if (!program.setUp(QStringLiteral("Local stand-in")))
            return 2;
        return program.run<Launcher>(argv[0]);
    }
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick 2.15\nimport QtQuick.Controls 2.15\n"
                    "ApplicationWindow { width: 1122; height: 800; visible: true;"
                    " Label { anchors.centerIn: parent; text: \"Idle\" } }");
    QTimer::singleShot(0, &app, [] {
        report("bare window");
        QCoreApplication::exit(0);
    });
    return app.exec();
}
