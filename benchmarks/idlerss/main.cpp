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

void visit(const QString& entry)
{
    QQuickItem* button = TestSupport::viewItem(QStringLiteral("NavigationMenu"), entry);
    if (button && button->isVisible())
        TestSupport::clickItem(button);
    else
        std::printf("no menu entry %s\n", qPrintable(entry));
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
    if (QQuickWindow* window = TestSupport::shownQuickWindow())
        window->resize(1122, 800);
    report("ready");
    // The default SDK's kind decides which of the three package entries the menu shows.
    for (const char* entry : { "Addons", "Assets", "AddOnsStore" }) {
        if (QQuickItem* button
            = TestSupport::viewItem(QStringLiteral("NavigationMenu"), QString::fromLatin1(entry))) {
            TestSupport::clickItem(button);
            break;
        }
    }
    report("addons page");
    visit(QStringLiteral("Tools"));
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
