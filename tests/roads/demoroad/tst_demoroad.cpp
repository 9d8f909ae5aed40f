// Runs the whole program against the developer-service stand-in and walks a demo as a user does,
// through the views by object name: with an SDK of the demo's version as the default, the demo
// is installed from its card, Run starts it with the SDK's program (a stand-in), and Copy as
// Project makes a project of it that shows on My Projects. Exit code 0 when every step was seen.
#include "fixtureprograms.h"
#include "fixturesdk.h"
#include "launcher.h"
#include "testsupport/devservice.h"
#include "testsupport/geometrycheck.h"
#include "testsupport/program.h"
#include "testsupport/road.h"
#include "testsupport/windowdriver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include <memory>

namespace {

using TestSupport::ItemVisibility;
using TestSupport::textOf;
using namespace TestSupport::Road;

// Two minutes, passed where a step waits on real work: the sign-in, the demo's install and the
// creation of the copy. Waits that name no limit use the default of expect.
constexpr int longWaitMs = 120000;
// Also part of demoId and of the SDK folder's name, so a new version has to be changed in demoId
// as well.
const QString sdkVersion = QStringLiteral("2.14.0");
const QString demoId = QStringLiteral("harbor2.14.0linux");
// Used twice as an expectation: the started program's arguments must contain it, and the copy
// dialog must propose it as the project's name.
const QString demoName = QStringLiteral("harbor");
const QString copyDialog = QStringLiteral("CopyDemoDialog");

// Set by the callback in main. It has to be filled before the first step, as addSdk and runDemo
// build their paths from it.
QString homeDir;

// Looks at visible items only, so an item that exists but is hidden counts as missing. With
// `within` given, the search is meant for that item's own parts.
QQuickItem* shown(const QString& name, QQuickItem* within = nullptr)
{
    return TestSupport::namedItem(name, ItemVisibility::VisibleOnly, within);
}

// An SDK of the demo's version on disk, with a program that writes down how it was started,
// added as the user's first SDK.
bool addSdk()
{
    FixtureSdk::Options options;
    options.version = sdkVersion;
    // Below 57, which keeps the demos under Samples; installDemo takes that way through the menu.
    options.internalVersion = 52;
    options.engineLibraries = true;
    options.templates = { Pr::AppTemplate::Empty };
    options.ideFolders = { Pr::AppApi::Cpp_CMake };
    options.ideTemplateFiles = true;
    // Whatever else a creation copies is there too: its steps all succeed.
    options.lib = true;
    options.copiedContent = true;
    // For 2.14.0 this gives sdks/brenna-2.14.0 under the home. runDemo spells the same path again
    // to check which program was started, so both must change together.
    const QString folder = QDir(homeDir).filePath(QStringLiteral("sdks/brenna-") + sdkVersion);
    QObject* sdks = TestSupport::sdkPresenter();
    // The build runs first even when there is no presenter; either failure ends the step with the
    // same message.
    if (!FixtureSdk::build(folder, FixtureSdk::withSamples(options)) || !sdks) {
        fail(QStringLiteral("the SDK could not be written"));
        return false;
    }
    // The result of the call is not looked at here: an import that does not take effect shows in
    // the wait below.
    QMetaObject::invokeMethod(sdks, "import", Q_ARG(QString, folder));
    // Nothing sets the default explicitly. The wait relies on the first SDK added becoming the
    // default by itself.
    return expect(QStringLiteral("the SDK did not become the default"), [sdks] {
        QByteArray version;
        QMetaObject::invokeMethod(sdks, "getDefaultSdkVersion", Q_RETURN_ARG(QByteArray, version));
        return version == sdkVersion.toUtf8();
    });
}

// The cards share one object name, so the demoId property tells them apart. Callers look the card
// up afresh each time instead of keeping the pointer, as a view may destroy and remake its
// delegates.
QQuickItem* demoCard()
{
    for (QQuickItem* item : TestSupport::findNamedItems(
             TestSupport::namedView(QStringLiteral("DemoView")),
             QStringLiteral(
                 "Main.Loader.MainView.Content.Loader.DemoView.Content.DemoDelegate.Card"),
             ItemVisibility::VisibleOnly)) {
        if (item->property("demoId").toString() == demoId)
            return item;
    }
    return nullptr;
}

// Searches inside the demo's card, because other cards have buttons of the same names. Null when
// the card is not shown, which the waits must test before use.
QQuickItem* cardButton(const QString& name)
{
    QQuickItem* card = demoCard();
    return card ? shown(name, card) : nullptr;
}

bool installDemo()
{
    // Below the first version with a page of their own, the demos sit under Samples.
    if (!TestSupport::Road::menuEntry(QStringLiteral("Samples"))
        || !TestSupport::Road::menuEntry(QStringLiteral("SamplesDemos"))
        || !expect(QStringLiteral("the demo page shows no card of %1").arg(demoId),
                   [] { return demoCard() != nullptr; }))
        return false;
    if (!click(cardButton(QStringLiteral("Install")), QStringLiteral("Install")))
        return false;
    // An enabled Run on the same card is the sign of a finished install; a missing or disabled Run
    // keeps the wait going.
    return expect(
        QStringLiteral("the demo was not installed"),
        [] {
            QQuickItem* run = cardButton(QStringLiteral("Run"));
            return run && run->isEnabled();
        },
        longWaitMs);
}

bool runDemo()
{
    const QString record = QDir(homeDir).filePath(QStringLiteral("demo-run.txt"));
    // Set before the click, since a child process gets the environment as it is when it starts.
    // runScript removes the variable at the end.
    qputenv(FixtureSdk::recordVariable().constData(), QFile::encodeName(record));
    if (!click(cardButton(QStringLiteral("Run")), QStringLiteral("Run")))
        return false;
    std::optional<FixtureSdk::StandInRecord> started;
    // The assignment inside the condition is intended: it keeps the record that was read, so
    // `started` holds a value in all the code after this wait.
    if (!expect(QStringLiteral("Run started no program"),
                [&] { return bool(started = FixtureSdk::readStandInRecord(record)); }))
        return false;
    const QString sdkBin
        = QDir(homeDir).filePath(QStringLiteral("sdks/brenna-%1/bin").arg(sdkVersion));
    // path() drops the file name, so the folder must be exactly the SDK's bin, while the name need
    // only begin with "main", which leaves room for a suffix.
    if (QFileInfo(started->program).path() != sdkBin
        || !QFileInfo(started->program).fileName().startsWith(QLatin1String("main")))
        fail(QStringLiteral("Run started %1 instead of the SDK's program").arg(started->program));
    // The demo runs with its own data.
    if (!started->arguments.join(QLatin1Char(' ')).contains(demoName))
        fail(QStringLiteral("the demo's program was started without the demo: %1")
                 .arg(started->arguments.join(QLatin1Char(' '))));
    // A wrong program or wrong arguments are noted by fail but do not end the road: the copy needs
    // only the installed demo.
    return true;
}

bool copyAsProject(TestSupport::GeometryCheck& check)
{
    if (!click(cardButton(QStringLiteral("CopyAsProject")), QStringLiteral("Copy as Project"))
        || !TestSupport::waitForView(copyDialog,
                                     { QStringLiteral("ProjectBaseDialog.NameField"),
                                       QStringLiteral("ProjectBaseDialog.SdkComboBox"),
                                       QStringLiteral("ProjectBaseDialog.AcceptButton") })) {
        fail(QStringLiteral("the copy-demo dialog did not open"));
        return false;
    }
    // Read before the dialog is accepted, as the field goes away with it. The later checks use
    // this text and not demoName, so they look for the project that was really asked for even when
    // the proposal was unexpected.
    const QString name
        = textOf(TestSupport::viewItem(copyDialog, QStringLiteral("ProjectBaseDialog.NameField")));
    if (name != demoName)
        fail(QStringLiteral("the copy is proposed as \"%1\"").arg(name));
    // Each fault found in the dialog's layout gets a failure line of its own, and the copy goes on
    // regardless.
    for (const QString& fault : TestSupport::checkWindowState(
             check, TestSupport::shownQuickWindow(), QStringLiteral("demo-copy-dialog"),
             { QStringLiteral("CopyDemoDialog/ProjectBaseDialog.NameField"),
               QStringLiteral("CopyDemoDialog/ProjectBaseDialog.SdkComboBox"),
               QStringLiteral("CopyDemoDialog/ProjectBaseDialog.AcceptButton") }))
        fail(QStringLiteral("copy-demo dialog: %1").arg(fault));
    // The dialog going away is the sign that the input was accepted. If it stays, its error text
    // goes into the failure.
    if (!click(TestSupport::viewItem(copyDialog, QStringLiteral("ProjectBaseDialog.AcceptButton")),
               QStringLiteral("CREATE NEW PROJECT"))
        || !TestSupport::waitForViewGone(copyDialog)) {
        fail(QStringLiteral("the copy-demo dialog stayed: %1")
                 .arg(textOf(TestSupport::viewItem(
                     copyDialog, QStringLiteral("ProjectBaseDialog.ErrorArea")))));
        return false;
    }
    // The creation is over only when the project card is there and the task card is gone. For
    // "harbor" these are ProjectView.harbor.Card and ProjectView.harbor.TaskCard.
    if (!TestSupport::Road::menuEntry(QStringLiteral("Projects"))
        || !expect(
            QStringLiteral("the demo's copy got no project card"),
            [name] {
                return shown(QStringLiteral("ProjectView.%1.Card").arg(name))
                    && !shown(QStringLiteral("ProjectView.%1.TaskCard").arg(name));
            },
            longWaitMs))
        return false;
    picture(QStringLiteral("demo-copied-project"));
    // A card alone is not enough: a message shown at this point counts as a failure, and its text
    // is reported.
    if (TestSupport::namedView(QStringLiteral("MessagePopup")))
        fail(QStringLiteral("the copy reported: %1")
                 .arg(textOf(TestSupport::viewItem(QStringLiteral("MessagePopup"),
                                                   QStringLiteral("Message")))));
    // The project holds the demo's data.
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                               .filePath(QStringLiteral("Corvane Projects/") + name);
    // For "harbor" the folder must hold harbor.project as a file and data as a directory. The name
    // is filled into the last part alone, so a percent sign in the folder's path is not taken for
    // a place marker.
    if (!QFileInfo(folder + QStringLiteral("/%1.project").arg(name)).isFile()
        || !QFileInfo(folder + QStringLiteral("/data")).isDir())
        fail(QStringLiteral("the copy's folder %1 holds no project with data").arg(folder));
    return true;
}

void runScript()
{
    TestSupport::GeometryCheck check(TestSupport::Road::output());
    // Each step needs the one before it.
    if (TestSupport::Road::enterMainView(QStringLiteral("demo"), QStringLiteral("demo-password"),
                                         longWaitMs))
        addSdk() && installDemo() && runDemo() && copyAsProject(check);
    // Reached whichever step failed, so the variable does not outlast the script.
    qunsetenv(FixtureSdk::recordVariable().constData());
    QCoreApplication::exit(TestSupport::Road::exitCode());
}

} // namespace

int main(int argc, char** argv)
{
    return TestSupport::Road::run<Launcher>(
        argc, argv, QStringLiteral("demoroad"), runScript,
        [](TestSupport::DevService&, const QString& home) { homeDir = home; });
}
