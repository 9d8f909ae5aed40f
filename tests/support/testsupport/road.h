#pragma once

// The frame of a road: a script that runs inside the whole program (program.h) and drives its
// window step by step (windowdriver.h). It counts the faults it finds, keeps a picture of the
// window at each, saves pictures of the states it passes and gives the exit code.
//
//     int main(int argc, char** argv)
//     {
//         TestSupport::Road::setOutput(argc, argv, QStringLiteral("demoswindow"));
//         ...   // the script ends with QCoreApplication::exit(TestSupport::Road::exitCode())
//     }

#include "testsupport/program.h"
#include "testsupport/windowdriver.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>

class QQuickItem;
class QUrl;

namespace TestSupport::Road {

// The pictures' folder: "<argv[1], else "screens">/<name>", made when missing.
QString setOutput(int argc, char** argv, const QString& name);
QString output();

// Prints the fault, counts it and saves "failure-<n>.png" of the shown window.
void fail(const QString& what);
int failures();
// 0 without faults, else 1.
int exitCode();
// Waits until condition holds; a fault named `what` when it does not in time.
bool expect(const QString& what, const std::function<bool()>& condition,
            int timeoutMs = defaultWaitMs);
// Prints "-- <name>" and saves "<name>.png" of the shown window; a fault when none was saved.
void picture(const QString& name);
// Prints "-- <what>": where the script is, for the log of a long road.
void note(const QString& what);
// Clicks the item when it shows enabled; a fault naming `what` otherwise.
bool click(QQuickItem* item, const QString& what);
// Clicks the visible entry of the navigation menu; a fault when it is missing.
bool menuEntry(const QString& entry);
// After a sign-in: closes the welcome popup when it shows within a few seconds, and then the
// stand-in's new-SDK announcement that follows it.
void closeStartPopups();
// Signs in through the window, then closeStartPopups(). A fault when the main view did not show.
bool enterMainView(const QString& login, const QString& password, int timeoutMs = 120000);

// The system's handler of local files while it lives: what the program handed over, in order.
class OpenedFiles : public QObject
{
    Q_OBJECT

public:
    OpenedFiles();
    ~OpenedFiles() override;

    QStringList paths;
    // Called with each local path after it is noted, as a desktop opens it with a program.
    std::function<void(const QString&)> onOpened;

public slots:
    void openUrl(const QUrl& url);
};

// A road's whole main: the pictures' folder, the stand-in program on a home of its own, and the
// program run once; `started` is handed the stand-in and the home before the program starts.
// Prints PASS or FAIL; 2 when the stand-in could not be set up.
template<typename Launcher>
int run(int argc, char** argv, const QString& name,
        const std::function<void(DevService&, const QString&)>& started)
{
    setOutput(argc, argv, name);
    StandInProgram program;
    if (!program.setUp(QStringLiteral("Local stand-in")))
        return 2;
    started(program.service(), program.homePath());
    const int result = program.run<Launcher>(argv[0]);
    std::fprintf(stdout, "%s\n", result == 0 ? "PASS" : "FAIL");
    return result;
}

} // namespace TestSupport::Road
