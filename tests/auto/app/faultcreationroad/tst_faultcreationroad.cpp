// Runs the whole program against the developer-service stand-in and creates projects that need an
// SDK download while the stand-in fails or holds that download, then signs in again while the
// stand-in refuses a catalogue:
//   1. the SDK download answers 503: the creation fails, the message names the project and the
//      download's reason, the card and the project folder are gone;
//   2. the stand-in sends a web page in place of the archive: the same, with that reason;
//   3. the fault is lifted: the same creation succeeds, with the SDK installed;
//   4. the download is held (stall): the waiting card's CANCEL is enabled, a click on it ends
//      the creation at once, the card and the folder go; the download stays in the queue;
//   5. sign-out, then a sign-in while the add-on catalogue answers 503: the user is told, and
//      the program stays usable.
// Exit code 0 when every step was seen.
#include "launcher.h"
#include "project/core/types.h"
#include "testsupport/devservice.h"
#include "testsupport/program.h"
#include "testsupport/road.h"
#include "testsupport/windowdriver.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>

namespace {

using TestSupport::ItemVisibility;
using TestSupport::textOf;
using namespace TestSupport::Road;

constexpr int longWaitMs = 150000;
// Not installed at the start; the stand-in builds it with the fixture builder.
const QByteArray sdkId = QByteArrayLiteral("sdk_caldrin_bin_linux-2.20.1");

QString homeDir;
TestSupport::DevService* service = nullptr;

QString projectsFolder()
{
    return QDir(homeDir).filePath(QStringLiteral("projects"));
}

QObject* singleton(const char* name)
{
    return TestSupport::qmlSingleton(TestSupport::shownQuickWindow(), "com.corvane.quillane", 1, 0,
                                     name);
}

QAbstractItemModel* queueModel(const char* name)
{
    QObject* queue = singleton("TaskQueue");
    return queue ? queue->property(name).value<QAbstractItemModel*>() : nullptr;
}

int queueRows(const char* name)
{
    QAbstractItemModel* model = queueModel(name);
    return model ? model->rowCount() : -1;
}

QQuickItem* taskCard(const QString& name)
{
    return TestSupport::namedItem(QStringLiteral("ProjectView.%1.TaskCard").arg(name),
                                  ItemVisibility::VisibleOnly);
}

// Asks the project presenter for a new project of that name, on the SDK that needs a download.
bool create(const QString& name)
{
    QObject* projects = singleton("Project");
    if (!projects) {
        fail(QStringLiteral("no project presenter"));
        return false;
    }
    Pr::Config config;
    QMetaObject::invokeMethod(projects, "createConfig", Q_RETURN_ARG(Pr::Config, config));
    config.name = name;
    config.displayName = name;
    config.path = projectsFolder();
    config.sdkId = sdkId;
    config.appApi = Pr::AppApi::CvScript;
    config.appTemplates = { Pr::AppTemplate::Empty };
    QDir().mkpath(projectsFolder());
    return QMetaObject::invokeMethod(projects, "createNewProjectTask", Q_ARG(Pr::Config, config));
}

QString messageText()
{
    return textOf(TestSupport::viewItem(QStringLiteral("MessagePopup"), QStringLiteral("Message")));
}

// Waits for the message popup and answers it with OK; its text, or a null text without one.
QString takeMessage(const QString& step)
{
    if (!expect(
            step + QStringLiteral(": no message was shown"),
            [] { return TestSupport::namedView(QStringLiteral("MessagePopup")) != nullptr; },
            longWaitMs))
        return QString();
    const QString text = messageText();
    picture(QStringLiteral("creation-") + step);
    click(TestSupport::viewItem(QStringLiteral("MessagePopup"), QStringLiteral("OkButton")),
          QStringLiteral("OK of the message"));
    expect(step + QStringLiteral(": the message stayed"),
           [] { return TestSupport::namedView(QStringLiteral("MessagePopup")) == nullptr; });
    return text;
}

// Closes every message popup that shows up within a short while (the SDK install's own report).
void dismissMessages()
{
    while (TestSupport::waitUntil(
        [] { return TestSupport::namedView(QStringLiteral("MessagePopup")) != nullptr; }, 3000)) {
        click(TestSupport::viewItem(QStringLiteral("MessagePopup"), QStringLiteral("OkButton")),
              QStringLiteral("OK of a message"));
        TestSupport::waitForViewGone(QStringLiteral("MessagePopup"));
    }
}

// A creation whose SDK download the stand-in fails: the reason, no card, no folder.
void failedCreation(const QString& tag, const QJsonObject& fault, const QString& says)
{
    note(tag);
    service->reset();
    QJsonObject limited = fault;
    limited.insert(QStringLiteral("paths"), QJsonArray { QStringLiteral("/downloadSdk") });
    service->fault(limited);
    const QString name = QStringLiteral("Failing_") + tag;
    if (!create(name))
        return;
    bool told = false;
    // The SDK install and the creation each report the failure; the creation's names the project.
    for (int i = 0; i < 2 && !told; ++i) {
        const QString text = takeMessage(tag);
        if (text.isNull())
            break;
        if (text.contains(QStringLiteral("could not be created")))
            told = true;
        if (told && (!text.contains(name) || !text.contains(says)))
            fail(QStringLiteral("%1: the message reads \"%2\"").arg(tag, text));
    }
    if (!told)
        fail(QStringLiteral("%1: no message said the project could not be created").arg(tag));
    dismissMessages();
    expect(tag + QStringLiteral(": the card stayed"), [name] { return !taskCard(name); });
    if (QFileInfo::exists(QDir(projectsFolder()).filePath(name)))
        fail(QStringLiteral("%1: the project folder stayed").arg(tag));
    expect(tag + QStringLiteral(": the queue kept the failed download"),
           [] { return queueRows("downloadTaskModel") == 0; });
}

void runScript()
{
    if (!enterMainView(QStringLiteral("demo"), QStringLiteral("demo-password"))) {
        QCoreApplication::exit(exitCode());
        return;
    }
    menuEntry(QStringLiteral("Projects"));

    failedCreation(QStringLiteral("503"), QJsonObject { { QStringLiteral("status"), 503 } },
                   QStringLiteral("503"));
    failedCreation(QStringLiteral("web-page"), QJsonObject { { QStringLiteral("htmlBody"), true } },
                   QStringLiteral("web page"));

    note(QStringLiteral("the fault lifted, the creation succeeds"));
    service->reset();
    const QString made = QStringLiteral("Made");
    if (create(made)
        && expect(
            QStringLiteral("the creation after the fault did not end in a project card"),
            [made] {
                return !taskCard(made)
                    && TestSupport::namedItem(QStringLiteral("ProjectView.%1.Card").arg(made),
                                              ItemVisibility::VisibleOnly)
                    && QFileInfo::exists(QDir(projectsFolder()).filePath(made));
            },
            longWaitMs)) {
        picture(QStringLiteral("creation-made"));
        if (TestSupport::namedView(QStringLiteral("MessagePopup")))
            fail(QStringLiteral("a creation that succeeded was reported: ") + messageText());
    }

    note(QStringLiteral("cancel a waiting creation from its card"));
    service->reset();
    service->fault(
        QJsonObject { { QStringLiteral("stall"), true },
                      { QStringLiteral("paths"), QJsonArray { QStringLiteral("/downloadSdk") } } });
    const QString waiting = QStringLiteral("Waiting");
    // Another SDK that is not installed: the creation waits for its held download.
    QObject* projects = singleton("Project");
    Pr::Config config;
    QMetaObject::invokeMethod(projects, "createConfig", Q_RETURN_ARG(Pr::Config, config));
    config.name = waiting;
    config.displayName = waiting;
    config.path = projectsFolder();
    config.sdkId = QByteArrayLiteral("sdk_brenna_bin_linux-2.17.0");
    config.appApi = Pr::AppApi::CvScript;
    config.appTemplates = { Pr::AppTemplate::Empty };
    QMetaObject::invokeMethod(projects, "createNewProjectTask", Q_ARG(Pr::Config, config));
    QQuickItem* cancel = nullptr;
    if (expect(QStringLiteral("the waiting creation shows no enabled CANCEL"), [&] {
            QQuickItem* card = taskCard(waiting);
            cancel = card ? TestSupport::findNamedItem(
                         card, QStringLiteral("TaskCard.CancelButton"), ItemVisibility::VisibleOnly)
                          : nullptr;
            return cancel && cancel->isEnabled();
        })) {
        picture(QStringLiteral("creation-waiting"));
        click(cancel, QStringLiteral("CANCEL of the waiting card"));
        expect(QStringLiteral("the cancelled creation's card stayed"),
               [waiting] { return !taskCard(waiting); });
        if (QFileInfo::exists(QDir(projectsFolder()).filePath(waiting)))
            fail(QStringLiteral("the cancelled creation left its folder"));
        // The wait ended; the held download is the user's to stop in the queue.
        if (queueRows("downloadTaskModel") != 1)
            fail(QStringLiteral("the held download left the queue with the creation"));
    }
    dismissMessages();

    // Signed out while the download is still held: the program lets it go itself, so no dropped
    // connection bans the stand-in's only host before the next sign-in.
    note(QStringLiteral("a catalogue refused at sign-in"));
    if (!TestSupport::signOutThroughWindow()) {
        fail(QStringLiteral("signing out did not work"));
        QCoreApplication::exit(exitCode());
        return;
    }
    service->reset();
    service->fault(
        QJsonObject { { QStringLiteral("status"), 503 },
                      { QStringLiteral("paths"), QJsonArray { QStringLiteral("/addOns") } } });
    if (!TestSupport::signInThroughWindow(QStringLiteral("demo"),
                                          QStringLiteral("demo-password"))) {
        fail(QStringLiteral("signing in with a refused catalogue did not reach the main view"));
        QCoreApplication::exit(exitCode());
        return;
    }
    bool told = false;
    for (int i = 0; i < 3 && !told; ++i) {
        if (!TestSupport::waitUntil(
                [] { return TestSupport::namedView(QStringLiteral("MessagePopup")) != nullptr; },
                30000))
            break;
        const QString text = messageText();
        if (text.contains(QStringLiteral("catalogue")) && text.contains(QStringLiteral("503")))
            told = true;
        picture(QStringLiteral("catalogue-refused"));
        click(TestSupport::viewItem(QStringLiteral("MessagePopup"), QStringLiteral("OkButton")),
              QStringLiteral("OK of the message"));
        TestSupport::waitForViewGone(QStringLiteral("MessagePopup"));
    }
    if (!told)
        fail(QStringLiteral("the refused catalogue was not told to the user"));
    service->reset();
    closeStartPopups();
    // Still usable: the pages answer.
    if (!menuEntry(QStringLiteral("Sdks")) || !menuEntry(QStringLiteral("Projects")))
        fail(QStringLiteral("the program did not stay usable after the refused catalogue"));
    QCoreApplication::exit(exitCode());
}

} // namespace

int main(int argc, char** argv)
{
    return TestSupport::Road::run<Launcher>(
        argc, argv, QStringLiteral("faultcreationroad"), runScript,
        [](TestSupport::DevService& standIn, const QString& home) {
            service = &standIn;
            homeDir = home;
        });
}
