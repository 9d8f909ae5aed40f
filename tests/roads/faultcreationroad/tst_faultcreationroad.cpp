// Runs the whole program against the developer-service stand-in and creates projects that need an
// SDK download while the stand-in fails, interrupts or holds that download, then signs in again
// while the stand-in refuses, breaks or holds a catalogue. The road runs by parts (argv[2]), each
// on a stand-in and a home of its own:
//   failed: the SDK download answers 503 or 416, a web page in place of the archive, or an archive
//      longer than the catalogue's size: the creation fails, the message names the project and
//      the download's reason, the card and the project folder are gone; the fault lifted, the same
//      creation succeeds, with the SDK byte for byte the served archive;
//   dropped, cut: the connection drops mid-body (and the resume is then refused with 416), or the
//      body ends short of its announced length: the queue says the download is interrupted, the
//      card waits on, and once the fault is gone the retry completes the download and the project,
//      with the SDK byte for byte the served archive;
//   stalled: the same for a download that stalls past the transfer time-out;
//   restarted: the stand-in restarts mid-download, without the session and with an archive
//      smaller than the part saved: the user signs in again, the resume is refused and the
//      download starts again from the first byte; the project is made. Then the download is held
//      (stall): the waiting card's CANCEL is enabled, a click on it ends the creation at once, the
//      card and the folder go; the download stays in the queue;
//   catalogue, cataloguecut: sign-out, then a sign-in while the add-on catalogue answers 503, a web
//      page, a length below its answer's, stalls past the transfer time-out, drops the connection
//      mid-body or ends short of its announced length: the user is told, the program stays usable,
//      and once the fault is gone the next sign-in loads the catalogue;
//   closing: sign-out, then a sign-in while the stand-in holds the add-on catalogue, and the
//      stand-in restarted meanwhile, knowing the session as mirrors do: the catalogue arrives
//      whole, or the user is told the connection failed and the next sign-in loads it; then a
//      sign-in while the stand-in holds the SDK catalogue, and the window closed while the session
//      still starts: the program ends.
// Exit code 0 when every step was seen; a program that does not end at the close hangs the test.
#include "application.h"
#include "launcher.h"
#include "network/utils.h"
#include "project/core/types.h"
#include "testsupport/devservice.h"
#include "testsupport/program.h"
#include "testsupport/requestlog.h"
#include "testsupport/road.h"
#include "testsupport/windowdriver.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QTimer>

#include <cstdio>

namespace {

using TestSupport::ItemVisibility;
using TestSupport::textOf;
using namespace TestSupport::Road;

constexpr int longWaitMs = 150000;
// Not installed at the start; the stand-in builds it with the fixture builder.
const QByteArray sdkId = QByteArrayLiteral("sdk_caldrin_bin_linux-2.20.1");
// Another one the builder makes, for the creation behind a stalled download.
const QByteArray stalledSdk = QByteArrayLiteral("sdk_brenna_bin_linux-2.17.0");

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

// Asks the project presenter for a new project of that name, on an SDK that needs a download.
bool create(const QString& name, const QByteArray& sdk = sdkId)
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
    config.sdkId = sdk;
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

// The SDK that the creation installed holds the files of the archive served for `sdk`, byte for
// byte: the retries after a fault gave what a run without it gives.
void compareWithTheArchive(const QByteArray& sdk)
{
    matchesServedArchive(*service, QStringLiteral("/downloadSdk"), QString::fromLatin1(sdk),
                         homeDir, homeDir);
}

QObject* closeWhileStarting = nullptr;

// Closes the program once its start waits for the held SDK catalogue; checks again every 100 ms,
// at most `checks` times.
void closeOnceStarting(int checks)
{
    const bool starting = closeWhileStarting->property("state")
            == QVariant::fromValue(App::Application::InitializingState)
        && !TestSupport::requestsUnder(service->log(), QStringLiteral("/sdks")).isEmpty();
    if (starting) {
        picture(QStringLiteral("closed-while-starting"));
        // The program's own end is the road's end, with 0 unless a step before failed.
        if (failures() > 0)
            QCoreApplication::exit(exitCode());
        else
            QMetaObject::invokeMethod(closeWhileStarting, "closeApplication");
    } else if (checks > 0) {
        QTimer::singleShot(100, closeWhileStarting, [checks] { closeOnceStarting(checks - 1); });
    } else {
        fail(QStringLiteral("the start did not wait for the held SDK catalogue"));
        QCoreApplication::exit(exitCode());
    }
}

// The creation ended in a project card and its folder.
bool made(const QString& name)
{
    return !taskCard(name)
        && TestSupport::namedItem(QStringLiteral("ProjectView.%1.Card").arg(name),
                                  ItemVisibility::VisibleOnly)
        && QFileInfo::exists(QDir(projectsFolder()).filePath(name));
}

// A creation whose SDK download a transfer that stalls past the time-out interrupts: the card
// waits on, the queue says why; once the stall is gone the retry completes the download and the
// project.
void stalledCreation()
{
    const QString name = QStringLiteral("Stalled");
    const QByteArray sdk = stalledSdk;
    note(QStringLiteral("creation behind a download stalled past the time-out"));
    service->reset();
    service->fault(
        QJsonObject { { QStringLiteral("stallAfter"), 300000 },
                      { QStringLiteral("paths"), QJsonArray { QStringLiteral("/downloadSdk") } } });
    Net::setTransferTimeout(3000);
    if (!create(name, sdk))
        return;
    if (expect(
            QStringLiteral("the stalled download is not shown interrupted"),
            [name] {
                return queueLine(QStringLiteral("Downloading"))
                           .startsWith(QStringLiteral("Interrupted"))
                    && taskCard(name);
            },
            longWaitMs)) {
        picture(QStringLiteral("creation-stalled"));
        if (TestSupport::namedView(QStringLiteral("MessagePopup")))
            fail(QStringLiteral("a creation that waits for the retry was reported: ")
                 + messageText());
    }
    Net::setTransferTimeout(Net::defaultTransferTimeoutMs);
    service->reset();
    if (expect(
            QStringLiteral("the creation behind the stalled download did not complete"),
            [name] { return made(name); }, longWaitMs))
        compareWithTheArchive(sdk);
}

// A creation whose SDK download the fault interrupts: the queue says so, the card waits on and no
// failure is told; once the fault is gone (or `then` follows it, such as a refused resume) the
// queue's retry completes the download and the project, with the SDK byte for byte the archive.
void interruptedCreation(const QString& name, const QByteArray& sdk, const QJsonObject& fault,
                         const QJsonObject& then)
{
    note(QStringLiteral("creation behind a download interrupted: ") + name);
    service->reset();
    QJsonObject limited = fault;
    limited.insert(QStringLiteral("paths"), QJsonArray { QStringLiteral("/downloadSdk") });
    service->fault(limited);
    if (!create(name, sdk))
        return;
    if (expect(
            name + QStringLiteral(": the interrupted download is not shown interrupted"),
            [name] {
                return queueLine(QStringLiteral("Downloading"))
                           .startsWith(QStringLiteral("Interrupted"))
                    && taskCard(name);
            },
            longWaitMs)) {
        picture(QStringLiteral("creation-interrupted-") + name);
        if (TestSupport::namedView(QStringLiteral("MessagePopup")))
            fail(name + QStringLiteral(": a creation that waits for the retry was reported: ")
                 + messageText());
    }
    service->reset();
    if (!then.isEmpty()) {
        QJsonObject limitedThen = then;
        limitedThen.insert(QStringLiteral("paths"), QJsonArray { QStringLiteral("/downloadSdk") });
        service->fault(limitedThen);
    }
    if (!expect(
            name
                + QStringLiteral(": the creation behind the interrupted download did not complete"),
            [name] { return made(name); }, longWaitMs))
        return;
    if (TestSupport::namedView(QStringLiteral("MessagePopup")))
        fail(name + QStringLiteral(": a creation that succeeded was reported: ") + messageText());
    // A refused resume starts the download again from the first byte.
    const QVector<QJsonObject> downloads
        = TestSupport::requestsTo(service->log(), QStringLiteral("/downloadSdk"));
    if (then.contains(QStringLiteral("refuseRange"))
        && (downloads.isEmpty()
            || !TestSupport::header(downloads.first(), "Range").startsWith(QLatin1String("bytes="))
            || !TestSupport::header(downloads.last(), "Range").isEmpty()))
        fail(name + QStringLiteral(": the refused resume was not followed by a whole download"));
    service->reset();
    compareWithTheArchive(sdk);
}

// The stand-in goes down while a creation waits for its SDK download and comes back without the
// session and with a smaller archive than the part saved: the user signs in again, the creation
// waits on, the download starts again from the first byte and the project is made.
void restartedServiceCreation()
{
    const QString name = QStringLiteral("Restarted");
    // Built by the fixture builder, as a creation needs its content.
    const QByteArray sdk = QByteArrayLiteral("sdk_brenna_bin_linux-2.18.0");
    const QString downloadPath = QStringLiteral("/downloadSdk");
    note(QStringLiteral("creation behind a download cut by a stand-in restart"));
    if (!restartMidDownload(
            *service, downloadPath, QString::fromLatin1(sdk), homeDir,
            [&] { return create(name, sdk); }, longWaitMs))
        return;
    // The creation may end while the user signs in again, before the main view is back: then
    // nothing brings the projects page up, and the user opens it to find the project.
    const QString folder = QDir(projectsFolder()).filePath(name);
    bool signedOut = false;
    const QStringList texts = answerMessagesUntil(
        QStringLiteral("the creation after the restart did not complete"),
        [name, folder, &signedOut] {
            const bool login = TestSupport::namedView(QStringLiteral("LoginView")) != nullptr;
            signedOut = signedOut || login;
            return made(name)
                || (signedOut && !login && QFileInfo::exists(folder)
                    && TestSupport::namedView(QStringLiteral("MainView")));
        },
        QStringLiteral("demo"), QStringLiteral("demo-password"), longWaitMs);
    // The expired session is told; no failure, and no second creation of the project.
    const QString told = texts.join(QStringLiteral(" | "));
    if (!told.contains(QStringLiteral("Session has expired"))
        || told.contains(QStringLiteral("could not be")) || told.contains(QStringLiteral("Failed")))
        fail(QStringLiteral("the restart was told as: ") + told);
    closeStartPopups();
    if (!made(name)
        && !TestSupport::namedItem(QStringLiteral("ProjectView"), ItemVisibility::VisibleOnly))
        menuEntry(QStringLiteral("Projects"));
    if (!expect(
            QStringLiteral("the project made after the restart has no card"),
            [name] { return made(name); }, longWaitMs))
        return;
    picture(QStringLiteral("creation-restarted"));
}

int addonRows()
{
    QObject* addons = singleton("Addon");
    QAbstractItemModel* model
        = addons ? addons->property("packageModel").value<QAbstractItemModel*>() : nullptr;
    return model ? model->rowCount() : -1;
}

// After a catalogue that failed at sign-in: the program is usable, and once the stand-in answers
// again the next sign-in loads the catalogue.
void catalogueComesBack(const QString& tag)
{
    closeStartPopups();
    // Still usable: the pages answer.
    if (!menuEntry(QStringLiteral("Sdks")) || !menuEntry(QStringLiteral("Projects")))
        fail(tag + QStringLiteral(": the program did not stay usable"));
    // A transfer that failed bans the host for a while: the session's next health check that
    // reaches the stand-in says it is usable again.
    expect(
        tag + QStringLiteral(": no health check reached the stand-in after the fault"),
        [] {
            return !TestSupport::requestsTo(service->log(), QStringLiteral("/healthCheck"))
                        .isEmpty();
        },
        longWaitMs);
    if (!TestSupport::signOutThroughWindow()
        || !TestSupport::signInThroughWindow(QStringLiteral("demo"),
                                             QStringLiteral("demo-password"))) {
        fail(tag + QStringLiteral(": signing in again after the fault did not work"));
        return;
    }
    expect(tag + QStringLiteral(": the add-on catalogue did not load after the fault"),
           [] { return addonRows() > 0; });
    dismissMessages();
    closeStartPopups();
}

// Signs in again while the stand-in fails the add-on catalogue with `fault`: the user is told why
// (`says`), the program stays usable, and once the fault is gone one more sign-in loads the
// catalogue.
void faultyCatalogue(const QString& tag, QJsonObject fault, const QString& says,
                     int transferTimeoutMs)
{
    note(QStringLiteral("a catalogue ") + tag + QStringLiteral(" at sign-in"));
    if (!TestSupport::signOutThroughWindow()) {
        fail(QStringLiteral("signing out did not work"));
        return;
    }
    service->reset();
    fault.insert(QStringLiteral("paths"), QJsonArray { QStringLiteral("/addOns") });
    service->fault(fault);
    Net::setTransferTimeout(transferTimeoutMs);
    if (!TestSupport::signInThroughWindow(QStringLiteral("demo"),
                                          QStringLiteral("demo-password"))) {
        fail(tag + QStringLiteral(": signing in did not reach the main view"));
        return;
    }
    bool told = false;
    for (int i = 0; i < 3 && !told; ++i) {
        if (!TestSupport::waitUntil(
                [] { return TestSupport::namedView(QStringLiteral("MessagePopup")) != nullptr; },
                30000))
            break;
        const QString text = messageText();
        if (text.contains(QStringLiteral("catalogue")) && text.contains(says))
            told = true;
        picture(QStringLiteral("catalogue-") + tag);
        click(TestSupport::viewItem(QStringLiteral("MessagePopup"), QStringLiteral("OkButton")),
              QStringLiteral("OK of the message"));
        TestSupport::waitForViewGone(QStringLiteral("MessagePopup"));
    }
    if (!told)
        fail(tag + QStringLiteral(": the catalogue's failure was not told to the user"));
    if (addonRows() != 0)
        fail(tag + QStringLiteral(": the catalogue that failed lists add-ons"));
    Net::setTransferTimeout(Net::defaultTransferTimeoutMs);
    service->reset();
    catalogueComesBack(tag);
}

// Signs in again while the stand-in holds the add-on catalogue, and restarts the stand-in while
// it holds it; the stand-in comes back knowing the session, as the mirrors of one service share
// their sign-ins. The held request either goes again to the restarted stand-in, and the catalogue
// arrives whole, or ends with the lost connection: then the user is told so, the program stays
// usable and the next sign-in loads the catalogue. Either way the user gets it, and no empty page
// stays.
void catalogueAcrossARestart()
{
    note(QStringLiteral("a catalogue held at sign-in while the stand-in restarts"));
    if (!TestSupport::signOutThroughWindow()) {
        fail(QStringLiteral("signing out did not work"));
        return;
    }
    service->reset();
    service->fault(
        QJsonObject { { QStringLiteral("stall"), true },
                      { QStringLiteral("paths"), QJsonArray { QStringLiteral("/addOns") } } });
    QMetaObject::invokeMethod(singleton("Session"), "login", Q_ARG(QString, QStringLiteral("demo")),
                              Q_ARG(QString, QStringLiteral("demo-password")), Q_ARG(bool, false));
    QByteArray token;
    if (!expect(
            QStringLiteral("the sign-in did not ask for the add-on catalogue"),
            [&token] {
                const QVector<QJsonObject> asked
                    = TestSupport::requestsTo(service->log(), QStringLiteral("/addOns"));
                if (!asked.isEmpty())
                    token = TestSupport::header(asked.first(), "Auth-Id").toLatin1();
                return !token.isEmpty();
            },
            longWaitMs))
        return;
    if (!service->restart() || !service->adoptSignIn(token)) {
        fail(QStringLiteral("the stand-in did not come back with the session"));
        return;
    }
    const QString tag = QStringLiteral("restarted");
    const QString popup = QStringLiteral("MessagePopup");
    if (!expect(
            QStringLiteral("neither the catalogue nor a message came after the restart"),
            [&popup] {
                return TestSupport::namedView(popup)
                    || (TestSupport::namedView(QStringLiteral("MainView")) && addonRows() > 0);
            },
            longWaitMs))
        return;
    if (!TestSupport::namedView(popup)) {
        picture(QStringLiteral("catalogue-after-a-restart"));
        closeStartPopups();
        if (!menuEntry(QStringLiteral("Sdks")) || !menuEntry(QStringLiteral("Projects")))
            fail(QStringLiteral("the program did not stay usable after the restart"));
        return;
    }
    const QString text = messageText();
    picture(QStringLiteral("catalogue-") + tag);
    if (!text.contains(QStringLiteral("catalogue")) || !text.contains(QStringLiteral("connection")))
        fail(QStringLiteral("the restart was told as \"%1\"").arg(text));
    click(TestSupport::viewItem(popup, QStringLiteral("OkButton")),
          QStringLiteral("OK of the message"));
    TestSupport::waitForViewGone(popup);
    if (addonRows() != 0)
        fail(QStringLiteral("the catalogue told as failed lists add-ons"));
    catalogueComesBack(tag);
}

// A creation that waits for its held SDK download is cancelled from its card: the card and the
// folder go at once; the download stays in the queue.
void cancelledWaitingCreation()
{
    note(QStringLiteral("cancel a waiting creation from its card"));
    service->reset();
    service->fault(
        QJsonObject { { QStringLiteral("stall"), true },
                      { QStringLiteral("paths"), QJsonArray { QStringLiteral("/downloadSdk") } } });
    const QString waiting = QStringLiteral("Waiting");
    // Another SDK that is not installed: the creation waits for its held download.
    create(waiting, QByteArrayLiteral("sdk_caldrin_bin_linux-2.21.0"));
    const auto cancelButton = [waiting] {
        QQuickItem* card = taskCard(waiting);
        return card ? TestSupport::findNamedItem(card, QStringLiteral("TaskCard.CancelButton"),
                                                 ItemVisibility::VisibleOnly)
                    : nullptr;
    };
    if (expect(QStringLiteral("the waiting creation shows no enabled CANCEL"), [&] {
            QQuickItem* cancel = cancelButton();
            return cancel && cancel->isEnabled();
        })) {
        picture(QStringLiteral("creation-waiting"));
        // Looked up again: the card may have been made anew while the picture was taken.
        click(cancelButton(), QStringLiteral("CANCEL of the waiting card"));
        expect(QStringLiteral("the cancelled creation's card stayed"),
               [waiting] { return !taskCard(waiting); });
        if (QFileInfo::exists(QDir(projectsFolder()).filePath(waiting)))
            fail(QStringLiteral("the cancelled creation left its folder"));
        // The wait ended; the held download is the user's to stop in the queue.
        if (queueRows("downloadTaskModel") != 1)
            fail(QStringLiteral("the held download left the queue with the creation"));
    }
    dismissMessages();
}

// Signs out, then in while the stand-in holds the SDK catalogue, and closes the window while the
// session still starts: the program's own end ends the road.
void closedWhileStarting()
{
    note(QStringLiteral("closed while the session starts"));
    if (failures() > 0 || !TestSupport::signOutThroughWindow()) {
        fail(QStringLiteral("signing out did not work"));
        QCoreApplication::exit(exitCode());
        return;
    }
    service->reset();
    service->fault(
        QJsonObject { { QStringLiteral("stall"), true },
                      { QStringLiteral("paths"), QJsonArray { QStringLiteral("/sdks") } } });
    // The held catalogue must not end by its own time-out before the close.
    Net::setTransferTimeout(longWaitMs * 4);
    closeWhileStarting = singleton("App");
    if (!closeWhileStarting) {
        fail(QStringLiteral("no application object"));
        QCoreApplication::exit(exitCode());
        return;
    }
    // The start waits in event loops of its own, above this script: the close comes from a timer
    // that runs inside them.
    QTimer::singleShot(100, closeWhileStarting, [] { closeOnceStarting(600); });
    QMetaObject::invokeMethod(singleton("Session"), "login", Q_ARG(QString, QStringLiteral("demo")),
                              Q_ARG(QString, QStringLiteral("demo-password")), Q_ARG(bool, false));
}

// A fault of an SDK download that fails the creation, with a part of the reason the user reads.
struct FailedRow
{
    QString tag;
    QJsonObject fault;
    QString says;
};

// A fault of the add-on catalogue at sign-in, with a part of what the user reads.
struct CatalogueRow
{
    QString tag;
    QJsonObject fault;
    QString says;
    int transferTimeoutMs = Net::defaultTransferTimeoutMs;
};

void runScript()
{
    // The creations behind a download cut part-way need an archive large enough for it; padded
    // before the catalogue, which gives the archive's size, is read at the sign-in.
    service->setArchiveSize(QString::fromLatin1(stalledSdk), qint64(4) << 20);
    if (!enterMainView(QStringLiteral("demo"), QStringLiteral("demo-password"))) {
        QCoreApplication::exit(exitCode());
        return;
    }
    menuEntry(QStringLiteral("Projects"));

    if (walks(QStringLiteral("failed"))) {
        const QVector<FailedRow> rows {
            { QStringLiteral("503"), QJsonObject { { QStringLiteral("status"), 503 } },
              QStringLiteral("503") },
            { QStringLiteral("416"), QJsonObject { { QStringLiteral("status"), 416 } },
              QStringLiteral("416") },
            { QStringLiteral("web-page"), QJsonObject { { QStringLiteral("htmlBody"), true } },
              QStringLiteral("web page") },
            { QStringLiteral("archive-too-long"),
              QJsonObject { { QStringLiteral("extraBytes"), 1000 } },
              QStringLiteral("the catalogue gives") },
        };
        for (const FailedRow& row : rows)
            failedCreation(row.tag, row.fault, row.says);

        note(QStringLiteral("the fault lifted, the creation succeeds"));
        service->reset();
        const QString madeName = QStringLiteral("Made");
        if (create(madeName)
            && expect(
                QStringLiteral("the creation after the fault did not end in a project card"),
                [madeName] { return made(madeName); }, longWaitMs)) {
            picture(QStringLiteral("creation-made"));
            if (TestSupport::namedView(QStringLiteral("MessagePopup")))
                fail(QStringLiteral("a creation that succeeded was reported: ") + messageText());
            compareWithTheArchive(sdkId);
        }
    }
    // The connection dropped mid-body, and the resume refused (416): the download starts again.
    if (walks(QStringLiteral("dropped")))
        interruptedCreation(QStringLiteral("Dropped"), stalledSdk,
                            QJsonObject { { QStringLiteral("closeAfter"), 300000 } },
                            QJsonObject { { QStringLiteral("refuseRange"), true } });
    // The body ends short of its announced length.
    if (walks(QStringLiteral("cut")))
        interruptedCreation(QStringLiteral("Cut"), sdkId,
                            QJsonObject { { QStringLiteral("lengthDelta"), 1000 } }, {});
    if (walks(QStringLiteral("stalled")))
        stalledCreation();
    if (walks(QStringLiteral("restarted"))) {
        restartedServiceCreation();
        cancelledWaitingCreation();
    }

    const QVector<CatalogueRow> refused {
        { QStringLiteral("refused"), QJsonObject { { QStringLiteral("status"), 503 } },
          QStringLiteral("503") },
        { QStringLiteral("web-page"), QJsonObject { { QStringLiteral("htmlBody"), true } },
          QStringLiteral("could not be read") },
        // Announced shorter than the answer: the JSON read is cut.
        { QStringLiteral("wrong-length"), QJsonObject { { QStringLiteral("lengthDelta"), -40 } },
          QStringLiteral("could not be read") },
    };
    const QVector<CatalogueRow> interrupted {
        { QStringLiteral("stalled-past-the-time-out"),
          QJsonObject { { QStringLiteral("stall"), true } }, QStringLiteral("connection"), 3000 },
        { QStringLiteral("connection-dropped"),
          QJsonObject { { QStringLiteral("closeAfter"), 100 } }, QStringLiteral("connection") },
        { QStringLiteral("body-cut-short"), QJsonObject { { QStringLiteral("lengthDelta"), 1000 } },
          QStringLiteral("connection") },
    };
    if (walks(QStringLiteral("catalogue"))) {
        for (const CatalogueRow& row : refused)
            faultyCatalogue(row.tag, row.fault, row.says, row.transferTimeoutMs);
    }
    if (walks(QStringLiteral("cataloguecut"))) {
        for (const CatalogueRow& row : interrupted)
            faultyCatalogue(row.tag, row.fault, row.says, row.transferTimeoutMs);
    }
    if (walks(QStringLiteral("closing"))) {
        catalogueAcrossARestart();
        closedWhileStarting();
        return;
    }
    QCoreApplication::exit(exitCode());
}

} // namespace

int main(int argc, char** argv)
{
    // The parts share SDKs that a creation installs: each runs on a stand-in and a home of its own.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <pictures folder> <part>\n", argv[0]);
        return 2;
    }
    return TestSupport::Road::run<Launcher>(
        argc, argv, QStringLiteral("faultcreationroad"), runScript,
        [](TestSupport::DevService& standIn, const QString& home) {
            service = &standIn;
            homeDir = home;
        });
}
