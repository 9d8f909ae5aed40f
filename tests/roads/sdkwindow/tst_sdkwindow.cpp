// Runs the whole program against developer-service stand-ins and drives its window by object
// names. Two scripts, one a run:
//   newsdk   another mirror announces a newer SDK while the session is ready: the new-SDK popup
//            opens, in the first session and again after signing out and in;
//   offline  an offline session adds SDK folders through "ADD SDK": a folder for this OS becomes
//            a card, one for another OS is refused with a message.
// Exit code 0 when every step was seen.
#include "fixturesdk.h"
#include "launcher.h"
#include "qmlutils/filedialogwrapper.h"
#include "testsupport/devservice.h"
#include "testsupport/files.h"
#include "testsupport/program.h"
#include "testsupport/requestlog.h"
#include "testsupport/windowdriver.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

using TestSupport::ItemVisibility;

// The script functions take their input from these shared variables: main fills them before
// program.run starts the event loop, and runScript, called from that loop, acts on them.
QString script;
QString outputDir;
QString homeDir;
// Not owned: it points into the StandInProgram local to main and stays null until that program's
// setUp has succeeded. startScript takes null as the sign that there is no script to run yet.
TestSupport::DevService* firstService = nullptr;
// The stand-ins of the two other mirrors, each announcing a newer SDK than the one before.
std::unique_ptr<TestSupport::DevService> secondService;
std::unique_ptr<TestSupport::DevService> thirdService;
// Counts failed expectations over the whole run; runScript turns anything above zero into exit
// code 1.
int failures = 0;

// Records a failure without stopping anything. A caller returns by itself when later steps depend
// on the failed one, and otherwise goes on, so one run can report several failures.
void fail(const QString& what)
{
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(what));
    ++failures;
}

QQuickWindow* mainWindow()
{
    return TestSupport::shownQuickWindow();
}

// Looks the item up anew on each call, so no pointer is kept across steps in which the window may
// replace its items.
QQuickItem* visibleItem(const QString& name)
{
    return TestSupport::namedItem(name, ItemVisibility::VisibleOnly);
}

bool waitForVisible(const QStringList& names)
{
    return TestSupport::waitForNamedItems(names, ItemVisibility::VisibleOnly);
}

bool clickNamed(const QString& name)
{
    return TestSupport::clickItem(visibleItem(name));
}

bool save(const QString& fileName)
{
    return TestSupport::saveWindowPicture(mainWindow(), QDir(outputDir).filePath(fileName));
}

// Waits for the button and not just for the popup, since the button is what gets clicked, then
// waits until the popup has gone so that it can't cover the steps that follow.
void closeWelcome()
{
    if (!TestSupport::waitForView(QStringLiteral("WelcomePopup"), { QStringLiteral("OkButton") })) {
        fail(QStringLiteral("the welcome popup did not show"));
        return;
    }
    TestSupport::clickItem(
        TestSupport::viewItem(QStringLiteral("WelcomePopup"), QStringLiteral("OkButton")));
    if (!TestSupport::waitForViewGone(QStringLiteral("WelcomePopup")))
        fail(QStringLiteral("the welcome popup did not close"));
}

void signIn()
{
    if (!waitForVisible({ QStringLiteral("LoginView"), QStringLiteral("Login"),
                          QStringLiteral("Password"), QStringLiteral("SignIn") })) {
        fail(QStringLiteral("the sign-in view did not show"));
        return;
    }
    // The wait above has seen both fields, so the lookups are used without a null check. The text
    // is set as a property instead of being typed key by key.
    visibleItem(QStringLiteral("Login"))->setProperty("text", QStringLiteral("demo"));
    visibleItem(QStringLiteral("Password"))->setProperty("text", QStringLiteral("demo-password"));
    clickNamed(QStringLiteral("SignIn"));
    if (!waitForVisible({ QStringLiteral("MainView"), QStringLiteral("MainViewHeader") })) {
        fail(QStringLiteral("the main view did not show after signing in"));
        // The picture is taken only on this failure, to show what the window held instead of the
        // main view.
        save(QStringLiteral("signin-failed.png"));
    }
}

void signOut()
{
    if (!TestSupport::signOutThroughWindow())
        fail(QStringLiteral("signing out through the user menu did not lead to the sign-in view"));
}

// The sign-in token the program sent last to `service`.
QByteArray lastAuthId(TestSupport::DevService& service)
{
    const QJsonArray log = service.log();
    // Walks from the newest request to the oldest, skipping those without a token. If the log
    // holds tokens A, A, B and then a request with none, the result is B, the token of the latest
    // sign-in and not of an earlier session.
    for (int i = log.size() - 1; i >= 0; --i) {
        const QString token = TestSupport::header(log.at(i).toObject(), "Auth-Id");
        if (!token.isEmpty())
            return token.toLatin1();
    }
    return {};
}

// Switches the session to another mirror, as the mirror choice does, once that mirror's
// stand-in knows the session's sign-in.
void switchMirror(TestSupport::DevService& from, TestSupport::DevService& to, const QString& id)
{
    // The token has to be adopted before the switch: the session keeps its sign-in, so the new
    // mirror would otherwise be asked with a token it has never issued. An empty token means that
    // `from` has logged no signed-in request, and the switch is then not tried.
    const QByteArray token = lastAuthId(from);
    if (token.isEmpty() || !to.adoptSignIn(token)) {
        fail(QStringLiteral("the sign-in could not be handed to mirror %1").arg(id));
        return;
    }
    QObject* session
        = TestSupport::qmlSingleton(mainWindow(), "com.corvane.quillane", 1, 0, "Session");
    // The method is found by name at run time, so a renamed method or a changed parameter type
    // shows up here as false, not as a build error. The id has to be one of those main writes to
    // the mirror list.
    if (!session || !QMetaObject::invokeMethod(session, "setMirrorId", Q_ARG(QString, id)))
        fail(QStringLiteral("the mirror could not be switched to %1").arg(id));
}

// Waits for the new-SDK popup announcing `version`, pictures it and closes it.
void expectAnnouncement(const QString& version, const QString& picture)
{
    const QString popup = QStringLiteral("NewSdkPopup");
    if (!TestSupport::waitForView(
            popup,
            { QStringLiteral("NewSdkPopup.Version"), QStringLiteral("NewSdkPopup.CloseButton") })) {
        fail(QStringLiteral("no new-SDK popup announced %1").arg(version));
        return;
    }
    const QString shown = TestSupport::viewItem(popup, QStringLiteral("NewSdkPopup.Version"))
                              ->property("text")
                              .toString();
    // A wrong version is only recorded; the popup is still pictured and closed, so the steps after
    // it start from the same state.
    if (shown != version)
        fail(QStringLiteral("the new-SDK popup shows %1 instead of %2").arg(shown, version));
    if (!save(picture))
        fail(QStringLiteral("no picture %1").arg(picture));
    // The popup must be gone before returning, or the wait for the next announcement would be met
    // at once by this old one.
    TestSupport::clickItem(TestSupport::viewItem(popup, QStringLiteral("NewSdkPopup.CloseButton")));
    if (!TestSupport::waitForViewGone(popup))
        fail(QStringLiteral("the new-SDK popup did not close"));
}

void runNewSdkScript()
{
    signIn();
    closeWelcome();
    // The first mirror's own announcement comes at start-up, after the welcome popup.
    expectAnnouncement(QStringLiteral("2.22.0.2"), QStringLiteral("newsdk-startup.png"));

    switchMirror(*firstService, *secondService, QStringLiteral("second"));
    expectAnnouncement(QStringLiteral("2.23.0"), QStringLiteral("newsdk-first-session.png"));

    // A new session registers a new SDK presenter; the window must follow it.
    signOut();
    signIn();
    // Looked up once without waiting, after signIn has already waited for the main view. This is
    // also why closeWelcome isn't called for the second session.
    if (TestSupport::namedView(QStringLiteral("WelcomePopup")))
        fail(QStringLiteral("the welcome popup came again in the same run"));
    // The second service is the source here because the session was already on that mirror when it
    // signed in again, so the new token is in that service's log.
    switchMirror(*secondService, *thirdService, QStringLiteral("third"));
    expectAnnouncement(QStringLiteral("2.24.0"), QStringLiteral("newsdk-second-session.png"));
}

// The folder dialogs answer these folders in turn and count the questions.
struct FolderAnswers
{
    // Used up from the front, one for each folder question, while titles only grows and so counts
    // the questions of the whole script.
    QStringList folders;
    QStringList titles;
};

// Searches the SDK page afresh on each call, so the count follows cards being added while a wait
// is polling it.
QList<QQuickItem*> cards()
{
    return TestSupport::findNamedItems(TestSupport::namedView(QStringLiteral("SdkView")),
                                       QStringLiteral("SdkDelegate"), ItemVisibility::VisibleOnly);
}

void runOfflineScript()
{
    const QString linuxFolder = QDir(homeDir).filePath(QStringLiteral("sdks/brenna-2.20.0"));
    FixtureSdk::Options linuxSdk;
    // Built with the default options. The result is kept because its id is later compared with the
    // one on the card.
    const std::optional<Pr::Sdk> built = FixtureSdk::build(linuxFolder, linuxSdk);
    const QString windowsFolder = QDir(homeDir).filePath(QStringLiteral("sdks/windows-2.20.0"));
    FixtureSdk::Options windowsSdk;
    windowsSdk.os = Utils::Win;
    windowsSdk.internalId = QStringLiteral("sdk_brenna_bin_windows");
    // The fixture's manifest names Linux: this one names the other OS.
    const QString windowsManifest = QDir(windowsFolder).filePath(QStringLiteral("manifest"));
    // The order of the tests matters: build creates the manifest, and only then can its text be
    // read and changed. The replacement needs exactly this element in the manifest, since replace
    // leaves the text as it is when nothing matches.
    if (!built || !FixtureSdk::build(windowsFolder, windowsSdk)
        || !TestSupport::writeFile(windowsManifest,
                                   TestSupport::fileContents(windowsManifest)
                                       .replace("<os>linux</os>", "<os>windows</os>"))) {
        fail(QStringLiteral("the fixture SDK folders could not be written"));
        return;
    }

    // Shared between this function and the hook, so the answers stay valid for the hook even if
    // this function returns early; runScript clears the hook afterwards.
    auto answers = std::make_shared<FolderAnswers>();
    answers->folders = QStringList { linuxFolder, windowsFolder };
    QmlUtils::FileDialogWrapper::setTestDialogHook(
        [answers](const QmlUtils::FileDialogWrapper& asking) -> std::optional<QString> {
            // Noted before deciding on an answer, so a question that gets no folder is counted
            // too.
            answers->titles << asking.title();
            if (!asking.selectDirectory() || answers->folders.isEmpty())
                return std::nullopt;
            // The first question gets the Linux folder and the second the Windows one, in step
            // with the two ADD SDK clicks below.
            return answers->folders.takeFirst();
        });

    if (!waitForVisible({ QStringLiteral("LoginView"), QStringLiteral("GoOffline") })) {
        fail(QStringLiteral("the sign-in view did not show"));
        return;
    }
    clickNamed(QStringLiteral("GoOffline"));
    if (!waitForVisible({ QStringLiteral("MainView") })) {
        fail(QStringLiteral("the offline session did not start"));
        return;
    }
    closeWelcome();

    clickNamed(QStringLiteral("Sdks"));
    // Seeing the empty card first shows that the page starts without SDKs, so a count of one later
    // can only come from the import.
    if (!TestSupport::waitForView(
            QStringLiteral("SdkView"),
            { QStringLiteral("SdkView.AddSdkButton"), QStringLiteral("EmptyDelegate") })) {
        fail(QStringLiteral("the SDK page did not show its empty card"));
        return;
    }

    // Offline, "ADD SDK" asks for a folder at once.
    clickNamed(QStringLiteral("SdkView.AddSdkButton"));
    // Comparing the whole list catches a missing question, a second one and a wrong title alike.
    // There is no wait, so the question has to be asked while the click is being handled.
    if (answers->titles != QStringList { QStringLiteral("Select SDK folder") })
        fail(QStringLiteral("ADD SDK asked: %1").arg(answers->titles.join(QLatin1String(", "))));
    if (TestSupport::namedView(QStringLiteral("AddSdkPopup")))
        fail(QStringLiteral("the add-SDK popup opened offline"));
    // The card may appear some time after the folder was answered, hence the wait. Later lines
    // take the first card without a check because exactly one was seen here.
    if (!TestSupport::waitUntil([] { return cards().size() == 1; })) {
        fail(QStringLiteral("the imported SDK got no card"));
        return;
    }
    const QString cardId = cards().constFirst()->property("sdkId").toString();
    if (cardId != built->id)
        fail(QStringLiteral("the card shows %1 instead of %2").arg(cardId, built->id));
    if (!save(QStringLiteral("offline-imported.png")))
        fail(QStringLiteral("no picture of the imported SDK"));

    // A folder made for another OS is refused with a message.
    clickNamed(QStringLiteral("SdkView.AddSdkButton"));
    // The titles add up over both clicks: one from the first and one from this, so two in all.
    if (answers->titles.size() != 2)
        fail(QStringLiteral("the second ADD SDK asked no folder"));
    const QString message = QStringLiteral("MessagePopup");
    if (!TestSupport::waitForView(message,
                                  { QStringLiteral("Title"), QStringLiteral("Message") })) {
        // The card count helps to tell the cases apart: two cards mean the folder was imported
        // after all, one means it was turned down without a message.
        fail(QStringLiteral("no message refused the folder for another OS (cards: %1)")
                 .arg(cards().size()));
        save(QStringLiteral("offline-other-os-failed.png"));
        return;
    }
    const QString title
        = TestSupport::viewItem(message, QStringLiteral("Title"))->property("text").toString();
    const QString text
        = TestSupport::viewItem(message, QStringLiteral("Message"))->property("text").toString();
    if (title != QLatin1String("Import SDK"))
        fail(QStringLiteral("the message's title is %1, not \"Import SDK\"").arg(title));
    if (text != QLatin1String("This SDK is intended for another OS."))
        fail(QStringLiteral("the message does not say the SDK is for another OS: %1").arg(text));
    if (!save(QStringLiteral("offline-other-os.png")))
        fail(QStringLiteral("no picture of the refused folder"));
    TestSupport::clickItem(TestSupport::viewItem(message, QStringLiteral("OkButton")));
    if (!TestSupport::waitForViewGone(message))
        fail(QStringLiteral("the message did not close"));
    // Counted after the message has closed; the only card left should be that of the first import.
    if (cards().size() != 1)
        fail(QStringLiteral("the folder for another OS got a card"));
}

void runScript()
{
    if (script == QLatin1String("newsdk"))
        runNewSdkScript();
    else if (script == QLatin1String("offline"))
        runOfflineScript();
    else
        fail(QStringLiteral("no script %1").arg(script));
    // The hook is static and would outlive the script; clearing it also releases the answers it
    // shares.
    QmlUtils::FileDialogWrapper::setTestDialogHook({});
    // The one place where a script ends the program, reached on success, on early return and for
    // an unknown script name. It works only because the event loop is already running.
    QCoreApplication::exit(failures == 0 ? 0 : 1);
}

// Runs while the program's application object is being made.
void startScript()
{
    // An application object made before main has set firstService gets no script.
    if (!firstService)
        return;
    // The application's constructor is still running at this point, so there is no window to
    // drive. The zero timer puts the script off until the event loop turns.
    QTimer::singleShot(0, qApp, runScript);
}

// The stand-in's own catalogue with the latest-SDK answer announcing `version`.
bool writeFixture(const QString& path, const QString& version)
{
    const QString original
        = TestSupport::sourcePath(QStringLiteral("tools/devservice/fixture.json"));
    QJsonObject fixture = QJsonDocument::fromJson(TestSupport::fileContents(original)).object();
    // toObject gives a copy, so the changed object has to be put back into the fixture below. The
    // other fields of the catalogue and of this object are kept.
    QJsonObject latest = fixture.value(QLatin1String("latestSdk")).toObject();
    latest.insert(QStringLiteral("version"), version);
    fixture.insert(QStringLiteral("latestSdk"), latest);
    return TestSupport::writeFile(path, QJsonDocument(fixture).toJson());
}

bool writeMirrorList(const QString& path, const QVector<std::pair<QString, int>>& mirrors)
{
    QString text = QStringLiteral("<quillane><api>");
    for (const auto& [id, port] : mirrors)
        text += QStringLiteral("<mirror id=\"%1\" name=\"Stand-in %1\">"
                               "<host>http://127.0.0.1:%2</host></mirror>")
                    .arg(id)
                    .arg(port);
    text += QStringLiteral("</api></quillane>");
    return TestSupport::writeFile(path, text.toUtf8());
}

} // namespace

// Registers startScript to be called whenever a QCoreApplication is constructed, which lets the
// script get into the program although the application object is made inside program.run.
Q_COREAPP_STARTUP_FUNCTION(startScript)

int main(int argc, char** argv)
{
    // As every road's: the pictures' folder, then the part to walk.
    script = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // With the arguments "out" and "newsdk" the pictures go to out/sdkwindow-newsdk, so the two
    // scripts don't overwrite each other's. The script name must already be set here.
    outputDir = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens"))
                    .filePath(QStringLiteral("sdkwindow-") + script);
    QDir().mkpath(outputDir);

    TestSupport::StandInProgram program;
    if (!program.setUp(QStringLiteral("Local stand-in")))
        return 2;
    firstService = &program.service();
    homeDir = program.homePath();

    // Only this script needs more mirrors; the offline one runs with what setUp has prepared. All
    // of this has to be done before program.run, while the program has not yet started.
    if (script == QLatin1String("newsdk")) {
        const QDir home(homeDir);
        secondService = std::make_unique<TestSupport::DevService>();
        thirdService = std::make_unique<TestSupport::DevService>();
        const QString secondFixture = home.filePath(QStringLiteral("second.json"));
        const QString thirdFixture = home.filePath(QStringLiteral("third.json"));
        if (!writeFixture(secondFixture, QStringLiteral("2.23.0"))
            || !writeFixture(thirdFixture, QStringLiteral("2.24.0")))
            return 2;
        // Each service is given its catalogue before it is started.
        secondService->setFixture(secondFixture);
        thirdService->setFixture(thirdFixture);
        // The ports are asked for only after both services have started, which the order of the
        // tests ensures. The ids "second" and "third" are the ones runNewSdkScript switches to.
        if (!secondService->start(QProcess::ForwardedErrorChannel)
            || !thirdService->start(QProcess::ForwardedErrorChannel)
            || !writeMirrorList(program.mirrorListPath(),
                                { { QStringLiteral("local"), firstService->port() },
                                  { QStringLiteral("second"), secondService->port() },
                                  { QStringLiteral("third"), thirdService->port() } }))
            return 2;
    }

    // Blocks until runScript calls exit. The extra services are stopped only after that, because
    // the program may be talking to them until its end.
    const int result = program.run<Launcher>(argv[0]);
    secondService.reset();
    thirdService.reset();
    std::fprintf(stdout, "%s\n", result == 0 ? "PASS" : "FAIL");
    return result;
}
