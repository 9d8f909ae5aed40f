// Runs the whole program against the developer-service stand-in and walks the demo and
// knowledge pages as a user does, through the views by object name:
//   1. an SDK below internal version 57 as the default: the demos sit under Samples and show
//      the stand-in's demos of its version;
//   2. Install: the card is blocked while the download runs; once installed, Open Folder and
//      the detail page;
//   3. Knowledge: OFFLINE DOCS installs the lowest version, then OPEN hands its help file over.
// Exit code 0 when every step was seen.
#include "fixturesdk.h"
#include "launcher.h"
#include "testsupport/devservice.h"
#include "testsupport/program.h"
#include "testsupport/road.h"
#include "testsupport/windowdriver.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>

#include <cstdio>

namespace {

using TestSupport::ItemVisibility;

// The demo ids and the documentation id expected in the steps are written out with this version,
// so they must follow a change here.
const QString sdkVersion = QStringLiteral("2.14.0");
// Every demo card carries this same object name; demoCard picks one by its demoId property.
const QString cardName
    = QStringLiteral("Main.Loader.MainView.Content.Loader.DemoView.Content.DemoDelegate.Card");
// For the two installs. The checks that something was opened use a shorter limit of 5000 ms.
constexpr int longWaitMs = 120000;

QString homeDir;
TestSupport::DevService* service = nullptr;
// Owned by runScript, which creates it before the first step and deletes it after the last. The
// steps read the opened paths from it.
TestSupport::Road::OpenedFiles* opened = nullptr;

using TestSupport::Road::click;
using TestSupport::Road::expect;
using TestSupport::Road::fail;
using TestSupport::Road::menuEntry;
using TestSupport::Road::picture;

// Null when no visible card has this id. The steps call it again for each use, so they do not hold
// a card that the view has since remade.
QQuickItem* demoCard(const QByteArray& id)
{
    for (QQuickItem* item :
         TestSupport::findNamedItems(TestSupport::namedView(QStringLiteral("DemoView")), cardName,
                                     ItemVisibility::VisibleOnly)) {
        if (item->property("demoId").toString() == QString::fromLatin1(id))
            return item;
    }
    return nullptr;
}

// Passes a null parent on as a null result, so it can be wrapped straight around demoCard without
// a check in between.
QQuickItem* part(QQuickItem* within, const QString& name)
{
    return within ? TestSupport::findNamedItem(within, name, ItemVisibility::VisibleOnly) : nullptr;
}

// Step 1.
bool demoCards()
{
    FixtureSdk::Options options;
    options.version = sdkVersion;
    options.internalVersion = 52;
    const QString folder = QDir(homeDir).filePath(QStringLiteral("sdks/brenna-") + sdkVersion);
    // Kept beyond the check for success, because the id of the built SDK is needed to make it the
    // default.
    const std::optional<Pr::Sdk> built = FixtureSdk::build(folder, options);
    QObject* sdk = TestSupport::sdkPresenter();
    // Evaluated left to right: the import is asked for only when the SDK was written and the
    // presenter exists.
    if (!built || !sdk || !QMetaObject::invokeMethod(sdk, "import", Q_ARG(QString, folder))) {
        fail(QStringLiteral("the SDK could not be added"));
        return false;
    }
    bool made = false;
    // The condition makes the call itself and tries again until it returns true, so the step need
    // not know when the import has finished. `made` starts false, so a call that cannot be invoked
    // does not pass.
    if (!expect(QStringLiteral("the SDK could not be made the default"), [&] {
            QMetaObject::invokeMethod(sdk, "setDefaultSdk", Q_RETURN_ARG(bool, made),
                                      Q_ARG(QVariant, QVariant(built->id.toUtf8())));
            return made;
        }))
        return false;
    if (!menuEntry(QStringLiteral("Samples")) || !menuEntry(QStringLiteral("SamplesDemos")))
        return false;
    // Two demos of 2.14.0 must be there and the one of 2.20.0 must not: without the last part, a
    // page that ignores the SDK's version would pass.
    if (!expect(QStringLiteral("the demo page shows not both demos of the SDK"), [] {
            return demoCard("harbor2.14.0linux") && demoCard("canyon2.14.0linux")
                && !demoCard("oil_rig2.20.0linux");
        }))
        return false;
    QQuickItem* image = part(demoCard("harbor2.14.0linux"), QStringLiteral("DemoImage"));
    // The result is not used: a missing picture is noted, but the cards can still be installed
    // from.
    expect(QStringLiteral("the Harbor card shows no picture"),
           [&] { return image && image->property("status").toInt() == 1; });
    picture(QStringLiteral("demos-grid"));
    return true;
}

// Step 2.
bool installDemo()
{
    // Set before the click so that the download starts slow. The rate is 65536 and runScript pads
    // the archive to 1048576 bytes, sixteen times as much, which leaves time to see the blocked
    // card. The path keeps the fault to the demo download.
    service->fault(QJsonObject {
        { QStringLiteral("rate"), 64 * 1024 },
        { QStringLiteral("paths"), QJsonArray { QStringLiteral("/downloadDemo") } } });
    if (!click(part(demoCard("harbor2.14.0linux"), QStringLiteral("Install")),
               QStringLiteral("Install")))
        return false;
    // Blocked means that Install is still visible but disabled; a button that has gone does not
    // count. A failure here is noted and the install is still awaited.
    expect(QStringLiteral("the card is not blocked while its download runs"), [] {
        QQuickItem* install = part(demoCard("harbor2.14.0linux"), QStringLiteral("Install"));
        return install && !install->isEnabled();
    });
    picture(QStringLiteral("demos-blocked"));
    // Lifted only after the check and the picture, since a faster download could end before
    // either.
    service->liftFaults();
    if (!expect(
            QStringLiteral("the demo was not installed"),
            [] {
                QQuickItem* open
                    = part(demoCard("harbor2.14.0linux"), QStringLiteral("OpenFolder"));
                return open && open->isEnabled();
            },
            longWaitMs))
        return false;
    // Emptied before the click, so that the first path found afterwards comes from this button.
    opened->paths.clear();
    click(part(demoCard("harbor2.14.0linux"), QStringLiteral("OpenFolder")),
          QStringLiteral("Open Folder"));
    // The path is looked at only after the wait succeeded, as constFirst needs a list that is not
    // empty. QDir::exists is true for directories only, so a path to a file fails too.
    if (expect(
            QStringLiteral("Open Folder opened nothing"), [] { return !opened->paths.isEmpty(); },
            5000)
        && !QDir(opened->paths.constFirst()).exists())
        fail(QStringLiteral("Open Folder opened no folder: %1").arg(opened->paths.join(' ')));
    picture(QStringLiteral("demos-installed"));
    // The picture of the card opens the detail page.
    click(part(demoCard("harbor2.14.0linux"), QStringLiteral("DemoImage")),
          QStringLiteral("the card"));
    // Waits for the buttons as well as the view; Uninstall among them shows that the page is that
    // of an installed demo.
    if (!TestSupport::waitForView(QStringLiteral("Quil::DemoDetailView"),
                                  { QStringLiteral("DemoDetailView.OpenFolderButton"),
                                    QStringLiteral("DemoDetailView.UninstallButton") })) {
        fail(QStringLiteral("the detail page of the installed demo did not show"));
        return false;
    }
    picture(QStringLiteral("demos-detail"));
    click(
        TestSupport::namedItem(QStringLiteral("DemoView.BackButton"), ItemVisibility::VisibleOnly),
        QStringLiteral("Back"));
    // This result decides whether the documentation step runs.
    return expect(QStringLiteral("Back did not lead to the cards"),
                  [] { return !TestSupport::namedView(QStringLiteral("Quil::DemoDetailView")); });
}

// Step 3.
bool offlineDocs()
{
    if (!menuEntry(QStringLiteral("Knowledge")))
        return false;
    // Puts the full object name together: "Install" becomes KnowledgeView.InstallButton. It
    // searches anew at each call, as the buttons change with the install.
    const auto button = [](const QString& name) {
        return TestSupport::namedItem(QStringLiteral("KnowledgeView.") + name + "Button",
                                      ItemVisibility::VisibleOnly);
    };
    if (!expect(QStringLiteral("OFFLINE DOCS offers no install"), [&] {
            return button(QStringLiteral("Install"))
                && button(QStringLiteral("Install"))->isEnabled();
        }))
        return false;
    QQuickItem* docCard = TestSupport::namedItem(QStringLiteral("KnowledgeView.OfflineDocs"),
                                                 ItemVisibility::VisibleOnly);
    // Checked before the install, while the choice is still the page's own. A missing card gives
    // the same failure, and the step goes on either way.
    if (!docCard || docCard->property("docId").toString() != QLatin1String("doc2.14.0"))
        fail(QStringLiteral("the lowest documentation version is not the chosen one"));
    picture(QStringLiteral("knowledge"));
    click(button(QStringLiteral("Install")), QStringLiteral("INSTALL"));
    // Both signs are needed: Uninstall is shown, and Open is shown and enabled.
    if (!expect(
            QStringLiteral("the documentation was not installed"),
            [&] {
                return button(QStringLiteral("Uninstall")) && button(QStringLiteral("Open"))
                    && button(QStringLiteral("Open"))->isEnabled();
            },
            longWaitMs))
        return false;
    // Drops the folder that installDemo opened, which would otherwise satisfy the wait below at
    // once.
    opened->paths.clear();
    click(button(QStringLiteral("Open")), QStringLiteral("OPEN"));
    if (expect(
            QStringLiteral("OPEN opened nothing"), [] { return !opened->paths.isEmpty(); }, 5000)) {
        const QString path = opened->paths.constFirst();
        // The slash in the ending makes the whole file name match: a path ending in
        // /OldCorvaneManual.chm would fail. The file must also exist on disk.
        if (!path.endsWith(QLatin1String("/CorvaneManual.chm")) || !QFileInfo::exists(path))
            fail(QStringLiteral("OPEN opened %1").arg(path));
    }
    picture(QStringLiteral("knowledge-installed"));
    return true;
}

void runScript()
{
    // Large enough to watch its download; padded before the catalogue, which gives the
    // archive's size, is read at the sign-in.
    service->setArchiveSize(QStringLiteral("harbor2.14.0linux"), qint64(1) << 20);
    // Created before any step runs, because installDemo and offlineDocs use it without a null
    // check.
    opened = new TestSupport::Road::OpenedFiles;
    // Each step needs the one before it.
    if (TestSupport::Road::enterMainView(QStringLiteral("demo"), QStringLiteral("demo-password")))
        demoCards() && installDemo() && offlineDocs();
    delete opened;
    QCoreApplication::exit(TestSupport::Road::exitCode());
}

} // namespace

int main(int argc, char** argv)
{
    // The callback has to run before the script, which uses `service` in its first statement.
    return TestSupport::Road::run<Launcher>(
        argc, argv, QStringLiteral("demoswindow"), runScript,
        [](TestSupport::DevService& standIn, const QString& home) {
            service = &standIn;
            homeDir = home;
        });
}
