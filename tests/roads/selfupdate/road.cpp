// The program itself, driving its own window along the README's road: built twice, as this build
// and stamped as the newer release that the stand-in offers. The harness (tst_selfupdate.cpp)
// installs it and starts it through scripts/run. The old program signs in, installs SDKs the
// stand-in serves, sees a creation on a plain archive fail, creates projects from the template of
// a fixture SDK, runs one and opens it in the editor, upgrades one with a working upgrade tool and
// one with a tool that cannot start, uninstalls the SDK they use and takes the update; the new
// one comes back signed in. Without QUILLANE_ROAD_RESULT it runs as the plain program.
#include "testsupport/road.h"
#include "buildinfo.h"
#include "fixtureprograms.h"
#include "launcher.h"
#include "testsupport/program.h"
#include "testsupport/standinrecords.h"
#include "testsupport/windowdriver.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

QStringList failures;

void fail(const QString& what)
{
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(what));
    failures << what;
}

// A fault the test support's road helpers found counts as one of this road's.
void takeRoadFaults()
{
    static int taken = 0;
    for (; taken < TestSupport::Road::failures(); ++taken)
        failures << QStringLiteral("road step failed (see FAIL above)");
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
    takeRoadFaults();
    QFile result(qEnvironmentVariable("QUILLANE_ROAD_RESULT") + QLatin1Char('-')
                 + App::BuildInfo::buildNumber());
    if (result.open(QIODevice::WriteOnly)) {
        result.write(failures.isEmpty() ? QByteArray("ok ") + stage.toUtf8()
                                        : failures.join(QLatin1Char('\n')).toUtf8());
    }
}

using TestSupport::ItemVisibility;
using TestSupport::textOf;
namespace Road = TestSupport::Road;

constexpr int longWaitMs = 120000;
const QString olderSdk = QStringLiteral("sdk_brenna_bin_linux-2.17.0");
const QString newerSdk = QStringLiteral("sdk_brenna_bin_linux-2.18.0");
// Served as a plain archive: no engine content.
const QString plainSdk = QStringLiteral("sdk_brenna_bin_pro_linux-2.15.1");

QString home(const QString& relative)
{
    return QDir(qEnvironmentVariable("HOME")).filePath(relative);
}

QQuickItem* shown(const QString& name, QQuickItem* within = nullptr)
{
    return TestSupport::namedItem(name, ItemVisibility::VisibleOnly, within);
}

// The installed SDK folder of `version` in the home; empty when there is none.
QString sdkFolder(const QString& version)
{
    return TestSupport::Road::installedSdkFolder(home(QStringLiteral("sdks")), version);
}

// CREATE NEW on My Projects with the proposed name and folder on the SDK `version`, with the API
// `api` (when not empty; else the proposed one) and the proposed template; the project's folder
// once the dialog has gone, empty when it could not be used.
QString startCreation(const QString& version, const QString& api)
{
    const QString dialog = QStringLiteral("CreateProjectDialog");
    if (!Road::expect(QStringLiteral("CREATE NEW stays disabled"),
                      [] {
                          QQuickItem* create = shown(QStringLiteral("ProjectView.CreateButton"));
                          return create && create->isEnabled();
                      })
        || !Road::click(shown(QStringLiteral("ProjectView.CreateButton")),
                        QStringLiteral("CREATE NEW"))
        || !TestSupport::waitForView(dialog,
                                     { QStringLiteral("ProjectBaseDialog.NameField"),
                                       QStringLiteral("ProjectBaseDialog.AcceptButton") })) {
        fail(QStringLiteral("the create dialog did not open"));
        return {};
    }
    const QString name = textOf(TestSupport::viewItem(dialog, "ProjectBaseDialog.NameField"));
    const QString folder
        = QDir(textOf(TestSupport::viewItem(dialog, "ProjectBaseDialog.LocationField")))
              .filePath(name);
    if (!Road::pickEntry(dialog, QStringLiteral("ProjectBaseDialog.SdkComboBox"), version)
        || (!api.isEmpty()
            && !Road::pickEntry(dialog, QStringLiteral("ProjectBaseDialog.ApiComboBox"), api))
        || !Road::clickWhenShown(dialog, QStringLiteral("ProjectBaseDialog.AcceptButton"))
        || !TestSupport::waitForViewGone(dialog)) {
        fail(QStringLiteral("the project %1 could not be created").arg(name));
        return {};
    }
    return folder;
}

// A creation on SDK 2.17.0, whose served archive holds what a creation copies; the project's
// folder once its card shows, empty when the creation failed.
QString createProject()
{
    const QString folder = startCreation(QStringLiteral("2.17.0"), QStringLiteral("C++ (CMake)"));
    const QString name = QFileInfo(folder).fileName();
    if (folder.isEmpty()
        || !Road::expect(
            QStringLiteral("the creation of %1 did not end in its card").arg(name),
            [&name] { return Road::projectCard(name) && !Road::projectTaskCard(name); },
            longWaitMs))
        return {};
    if (TestSupport::namedView(QStringLiteral("MessagePopup"))) {
        fail(QStringLiteral("the creation of %1 reported: %2")
                 .arg(name,
                      textOf(TestSupport::viewItem(QStringLiteral("MessagePopup"), "Message"))));
        return {};
    }
    // What the template's creation copies from the SDK is there, not empty folders.
    if (QFileInfo(folder + QStringLiteral("/source/CMakeLists.txt")).size() == 0)
        fail(QStringLiteral("the project %1 has no build file").arg(folder));
    return folder;
}

// A creation on SDK 2.15.1, a plain archive without the content a creation copies: the user is
// told it failed, why, and that the half-made folder went; no card stays.
void createOnPlainSdk()
{
    const QString folder = startCreation(QStringLiteral("2.15.1"), QString());
    if (folder.isEmpty())
        return;
    const QString name = QFileInfo(folder).fileName();
    const QString popup = QStringLiteral("MessagePopup");
    if (!TestSupport::waitForView(popup, { QStringLiteral("Title"), QStringLiteral("Message") },
                                  longWaitMs)) {
        fail(QStringLiteral("the failed creation of %1 was not told").arg(name));
        return;
    }
    save(QStringLiteral("readme-road-creation-failed.png"));
    const QString title = textOf(TestSupport::viewItem(popup, "Title"));
    const QString message = textOf(TestSupport::viewItem(popup, "Message"));
    if (title != QLatin1String("Project Operation Failed")
        || !message.contains(QStringLiteral("could not be created"))
        || !message.contains(QStringLiteral("of its steps failed"))
        || !message.contains(QStringLiteral("was removed")))
        fail(QStringLiteral("the failed creation reads \"%1\": %2").arg(title, message));
    if (!Road::clickWhenShown(popup, QStringLiteral("OkButton"))
        || !TestSupport::waitForViewGone(popup))
        fail(QStringLiteral("the failure's message did not close"));
    Road::expect(QStringLiteral("the failed project %1 stays").arg(name), [&] {
        return !Road::projectCard(name) && !Road::projectTaskCard(name)
            && !QFileInfo::exists(folder);
    });
}

// Run on the project's card starts the program the project's build makes (written here as the
// build would, a recording stand-in), and Open Editor the editor the SDK brought (the fixture
// SDK's recording stand-in).
void runProject(const QString& folder)
{
    const QString name = QFileInfo(folder).fileName();
    for (const char* suffix : { "_x64", "_x64d" }) {
        if (!FixtureSdk::writeStandInProgram(folder + "/bin/" + name + QLatin1String(suffix))) {
            fail(QStringLiteral("the project's program could not be written"));
            return;
        }
    }
    const QString record = TestSupport::nextStandInRecord(home(QStringLiteral("records")));
    QDir().mkpath(home(QStringLiteral("records")));
    if (!Road::click(Road::projectCardPart(name, QStringLiteral("Card.RunButton")),
                     QStringLiteral("Run")))
        return;
    const std::optional<FixtureSdk::StandInRecord> started
        = TestSupport::waitForStandInRecord(record, longWaitMs);
    if (!started || !QFileInfo(started->program).fileName().startsWith(name + "_x64"))
        fail(QStringLiteral("Run started no project program (%1)")
                 .arg(started ? started->program : QStringLiteral("nothing")));
    else if (QFileInfo(started->workingDirectory).canonicalFilePath()
             != QFileInfo(folder + QStringLiteral("/bin")).canonicalFilePath())
        fail(QStringLiteral("the project's program ran in %1").arg(started->workingDirectory));

    // Open Editor starts the editor program the creation copied from the SDK.
    const QString editorRecord = TestSupport::nextStandInRecord(home(QStringLiteral("records")));
    if (!Road::click(Road::projectCardPart(name, QStringLiteral("Card.EditorButton")),
                     QStringLiteral("Open Editor")))
        return;
    const std::optional<FixtureSdk::StandInRecord> editor
        = TestSupport::waitForStandInRecord(editorRecord, longWaitMs);
    // The editor of the project's precision, its release form.
    const QString editorName = editor ? QFileInfo(editor->program).fileName() : QString();
    if (!editorName.startsWith(QLatin1String("Editor_"))
        || !editorName.endsWith(QLatin1String("_x64")))
        fail(QStringLiteral("Open Editor started no editor (%1; %2)")
                 .arg(editor ? editor->program : QStringLiteral("nothing"),
                      TestSupport::namedView(QStringLiteral("MessagePopup"))
                          ? textOf(TestSupport::viewItem(QStringLiteral("MessagePopup"), "Message"))
                          : QString()));
}

// Configure on the project's card, SDK 2.18.0, UPGRADE in the migrate dialog; true once the
// project's card is back.
bool upgradeProject(const QString& folder)
{
    const QString name = QFileInfo(folder).fileName();
    const QString dialog = QStringLiteral("ConfigureProjectDialog");
    const QString migrate = QStringLiteral("MigrateProjectDialog");
    if (!Road::click(Road::projectCardPart(name, QStringLiteral("Card.ContextMenuButton")),
                     QStringLiteral("the card's menu"))
        || !Road::expect(QStringLiteral("the card's menu shows no Configure"),
                         [] { return shown(QStringLiteral("Card.ConfigureItem")) != nullptr; })
        || !Road::click(shown(QStringLiteral("Card.ConfigureItem")), QStringLiteral("Configure"))
        || !TestSupport::waitForView(dialog,
                                     { QStringLiteral("ProjectBaseDialog.SdkComboBox"),
                                       QStringLiteral("ProjectBaseDialog.AcceptButton") })
        || !Road::pickEntry(dialog, QStringLiteral("ProjectBaseDialog.SdkComboBox"),
                            QStringLiteral("2.18.0"))
        || !Road::clickWhenShown(dialog, QStringLiteral("ProjectBaseDialog.AcceptButton"))
        || !TestSupport::waitForView(migrate,
                                     { QStringLiteral("MigrateProjectDialog.UpgradeButton") })
        || !Road::clickWhenShown(migrate, QStringLiteral("MigrateProjectDialog.UpgradeButton"))) {
        fail(QStringLiteral("the upgrade of %1 could not be started").arg(name));
        return false;
    }
    TestSupport::waitForViewGone(migrate);
    TestSupport::waitForViewGone(dialog);
    return Road::expect(
        QStringLiteral("the upgrade of %1 did not end").arg(name),
        [&name] {
            return TestSupport::namedView(QStringLiteral("MigrationProblemsDialog"))
                || (Road::projectCard(name) && !Road::projectTaskCard(name));
        },
        longWaitMs);
}

// The SDK 2.18.0 comes with its upgrade tool (the script runner), as the stand-in serves it. For
// the upgrade that must fail, the tool loses its execute bit, which stops root too.
bool upgradeTool(bool starts)
{
    const QString newer = sdkFolder(QStringLiteral("2.18.0"));
    const QString tool = newer + QStringLiteral("/bin/cvn_x64");
    if (newer.isEmpty() || !QFileInfo(tool).isExecutable()) {
        fail(QStringLiteral("the SDK 2.18.0 came without its upgrade tool"));
        return false;
    }
    if (!starts && !QFile::setPermissions(tool, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        fail(
            QStringLiteral("the upgrade tool of the SDK 2.18.0 could not be made unable to start"));
        return false;
    }
    return true;
}

// Uninstall on the card of the SDK 2.18.0, which the upgraded project uses: the dialog names the
// project and asks; once it is gone, the project's card says its SDK is not installed.
void uninstallUsedSdk(const QString& folder)
{
    const QString name = QFileInfo(folder).fileName();
    const auto newerCard = []() -> QQuickItem* {
        for (QQuickItem* card : TestSupport::findNamedItems(
                 TestSupport::namedView(QStringLiteral("SdkView")), QStringLiteral("SdkDelegate"),
                 ItemVisibility::VisibleOnly)) {
            if (card->property("sdkId").toString() == newerSdk)
                return card;
        }
        return nullptr;
    };
    const QString dialog = QStringLiteral("UninstallDialog");
    if (!Road::menuEntry(QStringLiteral("Sdks"))
        || !Road::expect(QStringLiteral("the SDK page shows no card of 2.18.0"),
                         [&] { return newerCard() != nullptr; })
        || !Road::click(shown(QStringLiteral("SdkDelegate.UninstallButton"), newerCard()),
                        QStringLiteral("Uninstall"))
        || !TestSupport::waitForView(dialog,
                                     { QStringLiteral("UninstallDialog.ProjectsInUse"),
                                       QStringLiteral("UninstallDialog.AcceptButton") })) {
        fail(QStringLiteral("the uninstall dialog did not name the projects that use the SDK"));
        return;
    }
    save(QStringLiteral("readme-road-uninstall.png"));
    if (!textOf(TestSupport::viewItem(dialog, "UninstallDialog.ProjectsInUse")).contains(name))
        fail(QStringLiteral("the uninstall dialog does not name %1").arg(name));
    if (!Road::clickWhenShown(dialog, QStringLiteral("UninstallDialog.AcceptButton"))
        || !Road::expect(
            QStringLiteral("the SDK 2.18.0 was not uninstalled"),
            [] { return !Road::sdkInstalled(newerSdk); }, longWaitMs))
        return;
    if (Road::menuEntry(QStringLiteral("Projects")))
        Road::expect(QStringLiteral("the card of %1 does not say its SDK is gone").arg(name), [&] {
            return textOf(Road::projectCardPart(name, QStringLiteral("Card.SdkMissingText")))
                == QLatin1String("SDK not installed");
        });
    save(QStringLiteral("readme-road-sdk-missing.png"));
}

// ADD EXISTING with a folder, as a user picks one: a folder without a project file is refused
// with its reason, the backup folder of the upgraded project stands for its project file and is
// imported as a card of its own.
void importFolder(const QString& folder)
{
    const QString backup = folder + QStringLiteral("_backup");
    const QString popup = QStringLiteral("ImportProjectPopup");
    if (!Road::click(shown(QStringLiteral("ProjectView.AddButton")), QStringLiteral("ADD EXISTING"))
        || !TestSupport::waitForView(popup, { QStringLiteral("ImportProjectPopup.PathField") })) {
        fail(QStringLiteral("the import popup did not open"));
        return;
    }
    QQuickItem* path = TestSupport::viewItem(popup, "ImportProjectPopup.PathField");
    path->setProperty("text", home(QStringLiteral("records")));
    Road::expect(QStringLiteral("a folder without a project file is not refused"), [&] {
        return textOf(TestSupport::viewItem(popup, "ImportProjectPopup.Error"))
            .startsWith(QLatin1String("The folder holds no project file"));
    });
    save(QStringLiteral("readme-road-import-no-project.png"));
    path->setProperty("text", backup);
    if (!Road::expect(QStringLiteral("the backup folder is not read as its project"), [&] {
            QQuickItem* ok = TestSupport::viewItem(popup, "ImportProjectPopup.OkButton");
            return ok && ok->isEnabled()
                && textOf(TestSupport::viewItem(popup, "ImportProjectPopup.NameField"))
                == QFileInfo(folder).fileName();
        }))
        return;
    const int cards = TestSupport::findNamedItems(
                          TestSupport::namedView(QStringLiteral("ProjectView")),
                          QStringLiteral("ProjectView.%1.Card").arg(QFileInfo(folder).fileName()),
                          ItemVisibility::VisibleOnly)
                          .size();
    if (Road::clickWhenShown(popup, QStringLiteral("ImportProjectPopup.OkButton")))
        Road::expect(QStringLiteral("the imported backup shows no card"), [&] {
            return TestSupport::findNamedItems(
                       TestSupport::namedView(QStringLiteral("ProjectView")),
                       QStringLiteral("ProjectView.%1.Card").arg(QFileInfo(folder).fileName()),
                       ItemVisibility::VisibleOnly)
                       .size()
                > cards;
        });
}

// The projects' part of the road: a creation that fails on an SDK without content, two projects
// from the template, Run on the first, an upgrade
// of each, the second with a tool that cannot start, whose reason the problems dialog and the
// log it links to give; then the SDK the projects use is uninstalled, and the first one's backup
// folder imported.
void projects()
{
    // The desktop's handler of local files, gone with the application.
    auto* opened = new Road::OpenedFiles;
    opened->setParent(qApp);
    for (const QString& id : { olderSdk, newerSdk, plainSdk }) {
        if (!Road::installSdk(id, home(QStringLiteral("sdks")), longWaitMs))
            return;
    }
    if (!Road::menuEntry(QStringLiteral("Projects"))
        || !TestSupport::waitForView(QStringLiteral("ProjectView"),
                                     { QStringLiteral("ProjectView.CreateButton") })) {
        fail(QStringLiteral("My Projects did not show"));
        return;
    }
    createOnPlainSdk();
    const QString first = createProject();
    if (first.isEmpty())
        return;
    save(QStringLiteral("readme-road-project.png"));
    runProject(first);

    if (!upgradeTool(true) || !upgradeProject(first))
        return;
    if (TestSupport::namedView(QStringLiteral("MigrationProblemsDialog")))
        fail(QStringLiteral("the upgrade with a working tool reported problems"));
    QFile project(first + "/" + QFileInfo(first).fileName() + QStringLiteral(".project"));
    if (!project.open(QIODevice::ReadOnly) || !project.readAll().contains("2.18.0"))
        fail(QStringLiteral("the upgraded project is not on SDK 2.18.0"));

    const QString second = createProject();
    if (second.isEmpty() || !upgradeTool(false) || !upgradeProject(second))
        return;
    const QString problems = QStringLiteral("MigrationProblemsDialog");
    if (!TestSupport::waitForView(problems,
                                  { QStringLiteral("MigrationProblemsDialog.Failed"),
                                    QStringLiteral("MigrationProblemsDialog.Log0") })) {
        fail(QStringLiteral("the failed upgrade showed no problems dialog"));
        return;
    }
    save(QStringLiteral("readme-road-upgrade-failed.png"));
    // The system's own words for a file without an execute bit.
    const QString reason = QString::fromLocal8Bit(std::strerror(EACCES));
    bool toldWhy = false;
    for (QQuickItem* error : TestSupport::findNamedItems(
             TestSupport::namedView(problems), QStringLiteral("MigrationProblemsDialog.ErrorText"),
             ItemVisibility::VisibleOnly)) {
        toldWhy = toldWhy
            || (textOf(error).contains(QLatin1String("could not be started"))
                && textOf(error).contains(reason));
    }
    if (!toldWhy)
        fail(QStringLiteral("the problems dialog does not say why the tool did not start"));
    opened->paths.clear();
    if (Road::clickWhenShown(problems, QStringLiteral("MigrationProblemsDialog.Log0"))
        && Road::expect(QStringLiteral("the log link opened nothing"),
                        [opened] { return !opened->paths.isEmpty(); })) {
        QFile log(opened->paths.constFirst());
        const QByteArray text = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
        if (!text.contains("could not be started") || !text.contains(reason.toUtf8()))
            fail(QStringLiteral("the linked log %1 does not say why: %2")
                     .arg(log.fileName(), QString::fromUtf8(text)));
    }
    if (!Road::clickWhenShown(problems, QStringLiteral("MigrationProblemsDialog.CloseButton"))
        || !TestSupport::waitForViewGone(problems)) {
        fail(QStringLiteral("the problems dialog did not close"));
        return;
    }
    uninstallUsedSdk(first);
    importFolder(first);
}

// Before the update: sign in, put the dialog off with LATER, then take the offer from the header.
// The program then leaves by itself once the release is unpacked.
void beforeUpdate()
{
    // The harness has the stand-in offer the newer build before anyone signs in.
    const QString offered
        = qEnvironmentVariable("QUILLANE_ROAD_RESULT") + QStringLiteral("-offered");
    if (!TestSupport::waitUntil([&offered] { return QFile::exists(offered); }, 60000))
        fail(QStringLiteral("the stand-in was not told to offer the update"));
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
    const auto welcomeShown = [] {
        return TestSupport::namedItem(QStringLiteral("OkButton"),
                                      TestSupport::ItemVisibility::VisibleOnly);
    };
    const auto updateShown = [] {
        return TestSupport::viewItem(QStringLiteral("UpdatePopup"), QStringLiteral("Later"));
    };
    const auto newSdkShown = [] {
        return TestSupport::viewItem(QStringLiteral("NewSdkPopup"),
                                     QStringLiteral("NewSdkPopup.CloseButton"));
    };
    // The greeting, the new-SDK announcement and the update dialog come in any order, each modal.
    // The road waits for the update dialog before it clicks anything: a click on a popup that
    // another has just covered lands on that one's shade, where it may close it unseen. Such a
    // click closes nothing it aimed at, so a popup that stays is left for the next one shown, and
    // tried again after it.
    if (TestSupport::waitUntil([&] { return updateShown() != nullptr; }, 60000)) {
        dialogSeen = true;
        save(QStringLiteral("self-update-dialog.png"));
    }
    int missed = 0;
    const bool closed = TestSupport::waitUntil(
        [&] {
            QVector<QQuickItem*> shown;
            for (QQuickItem* button : { updateShown(), newSdkShown(), welcomeShown() }) {
                if (button)
                    shown.append(button);
            }
            if (shown.isEmpty())
                return true;
            // A popup may be destroyed as it closes.
            const QPointer<QQuickItem> button = shown.at(missed % shown.size());
            if (!TestSupport::clickItem(button)
                || !TestSupport::waitUntil([&] { return !button || !button->isVisible(); }, 3000))
                ++missed;
            return false;
        },
        60000);
    if (!closed && (updateShown() || newSdkShown() || welcomeShown()))
        fail(QStringLiteral("a popup shown at sign-in did not close"));
    if (!dialogSeen) {
        fail(QStringLiteral("the update dialog did not show"));
        report(QStringLiteral("before"));
        QCoreApplication::exit(3);
        return;
    }
    if (TestSupport::namedView(QStringLiteral("AddSdkPopup")))
        fail(QStringLiteral("an SDK form opened over the header"));
    projects();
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
    // The update's package goes once the new program runs: it leaves when it has gone.
    const auto packageGone = [] {
        QDirIterator files(qEnvironmentVariable("HOME"), { QStringLiteral("manifest") },
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            if (files.next().endsWith(QLatin1String("linux12900/manifest")))
                return false;
        }
        return true;
    };
    if (!TestSupport::waitUntil(packageGone, longWaitMs))
        fail(QStringLiteral("the update's package was not removed"));
    report(QStringLiteral("after"));
    QCoreApplication::exit(failures.isEmpty() ? 0 : 1);
}

void startScript()
{
    if (qEnvironmentVariableIsEmpty("QUILLANE_ROAD_RESULT"))
        return;
    const bool before = App::BuildInfo::buildNumber() == QStringLiteral("12848");
    // The test support's road helpers keep their pictures with this road's.
    QByteArray folder = QFile::encodeName(screens());
    char* arguments[] = { nullptr, folder.data() };
    TestSupport::Road::setOutput(2, arguments, QStringLiteral("readme-road"));
    QTimer::singleShot(0, qApp, before ? beforeUpdate : afterUpdate);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startScript)

int main(int argc, char** argv)
{
    Launcher launcher(argc, argv);
    return launcher.run();
}
