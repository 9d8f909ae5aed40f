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

// The pictures' folder: "<argv[1], else "screens">/<name>", made when missing; with a part named
// by argv[2] (see walks()), "<name>-<part>".
QString setOutput(int argc, char** argv, const QString& name);
QString output();
// Whether this run walks the part of its road named `part`: a long road is run as one test per
// part (the part's name in argv[2]); without a name the run walks every part.
bool walks(const QString& part);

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
// Clicks `element` of `view` once it shows; a fault naming it when it does not.
bool clickWhenShown(const QString& view, const QString& element);
// My Projects: the visible card of the project `name`, its task card while an operation runs on
// it, and a visible part of its card.
QQuickItem* projectCard(const QString& name);
QQuickItem* projectTaskCard(const QString& name);
QQuickItem* projectCardPart(const QString& name, const QString& part);
// Picks the entry of the combo box `box` of `view` whose text holds `part`, as a user's choice
// is; a fault when none does or the box goes back to another.
bool pickEntry(const QString& view, const QString& box, const QString& part);
// After a sign-in: closes the welcome popup when it shows within a few seconds, and then the
// stand-in's new-SDK announcement that follows it.
void closeStartPopups();
// Signs in through the window, then closeStartPopups(). A fault when the main view did not show.
bool enterMainView(const QString& login, const QString& password, int timeoutMs = 120000);
// Until `done` holds: answers every message that shows with OK (a picture of each) and signs in
// again when the program asks for it. The texts of the messages; a fault naming `what` when `done`
// did not hold in time.
QStringList answerMessagesUntil(const QString& what, const std::function<bool()>& done,
                                const QString& login, const QString& password, int timeoutMs);
// The line of the queue's group ("Downloading", "Installing") under the menu, such as
// "Interrupted...7%"; empty while the group is not shown.
QString queueLine(const QString& group);
// Cuts a download by a restart of the stand-in: serves the archive of `id` at `downloadPath` much
// larger and slowly, has `start` begin its download, and once the part file below `home` is larger
// than the archive the stand-in serves after a restart, restarts it (no sign-ins, no faults, the
// archive's own size). False, with a fault, when a step did not come about in time.
bool restartMidDownload(DevService& service, const QString& downloadPath, const QString& id,
                        const QString& home, const std::function<bool()>& start, int timeoutMs);
// Installs the stand-in's SDK `id` into `folder` through the SDK presenter, as the add-SDK popup
// does; true once the presenter counts it installed, a fault when it is not within `timeoutMs`.
bool installSdk(const QString& id, const QString& folder, int timeoutMs);
// The folder below `sdks` of an installed SDK (one that holds its manifest) whose name holds
// `version`; empty when there is none.
QString installedSdkFolder(const QString& sdks, const QString& version);
// Whether the SDK presenter counts the SDK `id` installed.
bool sdkInstalled(const QString& id);
// Whether one folder below `root` that holds a manifest (an installed package) has every file of
// the archive served now for `id` at `downloadPath`, byte for byte, the archive's top folder left
// out; `scratch` keeps the archive meanwhile. A fault naming the files that differ otherwise.
bool matchesServedArchive(DevService& service, const QString& downloadPath, const QString& id,
                          const QString& root, const QString& scratch);
// The size of the largest part file of a download under way anywhere below `folder`, or -1.
qint64 largestPart(const QString& folder);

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

// Has `script` run on the event loop of every application object made from now on, once it
// runs: the road drives each start of the program from inside it.
void startScript(void (*script)());

// A road's whole main: the pictures' folder, the stand-in program on a home of its own, and the
// program run once with `script` started inside it; `started` is handed the stand-in and the home
// before the program starts. Prints PASS or FAIL; 2 when the stand-in could not be set up.
template<typename Launcher>
int run(int argc, char** argv, const QString& name, void (*script)(),
        const std::function<void(DevService&, const QString&)>& started)
{
    setOutput(argc, argv, name);
    StandInProgram program;
    if (!program.setUp(QStringLiteral("Local stand-in")))
        return 2;
    started(program.service(), program.homePath());
    startScript(script);
    const int result = program.run<Launcher>(argv[0]);
    std::fprintf(stdout, "%s\n", result == 0 ? "PASS" : "FAIL");
    return result;
}

// Two starts of the program on one stand-in and one home, as a user who closes it and opens it
// again, with `script` run inside each. `started` is handed the stand-in and the home before the
// first start, `ended` runs after each start, and the second start follows a first that ended
// with 0 and `goOn`. The exit code of the last start; 2 when the stand-in could not be set up.
template<typename Launcher>
int runTwice(char* argv0, void (*script)(),
             const std::function<void(DevService&, const QString&)>& started,
             const std::function<void()>& ended, const std::function<bool()>& goOn)
{
    StandInProgram program;
    if (!program.setUp(QStringLiteral("Local stand-in")))
        return 2;
    started(program.service(), program.homePath());
    startScript(script);
    int result = program.runKeepingService<Launcher>(argv0);
    ended();
    if (result == 0 && goOn())
        result = program.run<Launcher>(argv0);
    ended();
    return result;
}

// The same for a road that starts its script itself (Q_COREAPP_STARTUP_FUNCTION), as one that must
// act before the program reads its settings.
template<typename Launcher>
int run(int argc, char** argv, const QString& name,
        const std::function<void(DevService&, const QString&)>& started)
{
    return run<Launcher>(argc, argv, name, nullptr, started);
}

} // namespace TestSupport::Road
