// Runs the whole program against the developer-service stand-in and installs SDKs while the
// stand-in fails their downloads in one way after the other. Faults that fail the install (an
// error status, a web page in place of the archive, an archive shorter or longer than the
// catalogue's size, a damaged archive, a 416): the program stays usable, the user is told why, the
// queue empties and nothing half-made stays in the SDK folder; once the faults are gone, installing
// again gives files byte for byte those of the served archive. Faults that interrupt it (a
// connection dropped mid-body, a body shorter than its announced length, a transfer that stalls
// past the time-out, the stand-in restarted mid-download, which also ends the session): the queue
// says the download is interrupted, and once the fault is gone the queue's own retry installs files
// byte for byte those of the served archive; a part that the service refuses to resume (416) starts
// again from the first byte. CTest runs the road by parts (argv[2]: failing, dropped, cut, stalled,
// restarted), each on a stand-in and a home of its own; without a part it walks them all. Exit
// code 0 when every step was seen.
#include "launcher.h"
#include "network/utils.h"
#include "testsupport/devservice.h"
#include "testsupport/program.h"
#include "testsupport/requestlog.h"
#include "testsupport/road.h"
#include "testsupport/windowdriver.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>

namespace {

using TestSupport::ItemVisibility;
using TestSupport::textOf;
using namespace TestSupport::Road;

// Retries wait for the host's ban (30 s) after a dropped connection.
constexpr int longWaitMs = 150000;
// The archives of the interrupted downloads: large enough to be cut part-way.
constexpr qint64 interruptedArchiveBytes = qint64(4) << 20;
// The SDK that the failing installs try, and the first one installed.
const QString sdkId = QStringLiteral("sdk_brenna_bin_linux-2.20.0");
const QString downloadPath = QStringLiteral("/downloadSdk");

QString homeDir;
TestSupport::DevService* service = nullptr;

QString sdkFolder()
{
    return QDir(homeDir).filePath(QStringLiteral("sdks"));
}

// The folders under the SDK folder that hold a manifest: the installed SDKs.
QStringList installedFolders()
{
    QStringList folders;
    QDirIterator manifests(sdkFolder(), { QStringLiteral("manifest") }, QDir::Files,
                           QDirIterator::Subdirectories);
    while (manifests.hasNext())
        folders << QFileInfo(manifests.next()).path();
    return folders;
}

// What the SDK folder holds apart from empty folders: half-made work left behind.
QStringList filesLeft()
{
    QStringList files;
    QDirIterator it(sdkFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(sdkFolder()).relativeFilePath(it.next());
    return files;
}

QAbstractItemModel* queueModel(const char* name)
{
    QObject* queue = TestSupport::qmlSingleton(TestSupport::shownQuickWindow(),
                                               "com.corvane.quillane", 1, 0, "TaskQueue");
    return queue ? queue->property(name).value<QAbstractItemModel*>() : nullptr;
}

bool queueEmpty()
{
    QAbstractItemModel* downloads = queueModel("downloadTaskModel");
    QAbstractItemModel* installs = queueModel("installTaskModel");
    return downloads && installs && downloads->rowCount() == 0 && installs->rowCount() == 0;
}

void install(const QString& id = sdkId)
{
    QObject* sdks = TestSupport::sdkPresenter();
    if (!sdks) {
        fail(QStringLiteral("no SDK presenter"));
        return;
    }
    QDir().mkpath(sdkFolder());
    QMetaObject::invokeMethod(sdks, "install", Q_ARG(QVariant, QVariant(id.toUtf8())),
                              Q_ARG(QString, sdkFolder()));
}

struct Fault
{
    QString tag;
    QJsonObject fault;
    // A part of the message the user must read.
    QString says;
};

// One fault that fails the install: the message, an empty queue, nothing left behind.
void failingInstall(const Fault& row)
{
    note(row.tag);
    service->reset();
    QJsonObject fault = row.fault;
    fault.insert(QStringLiteral("paths"), QJsonArray { QStringLiteral("/downloadSdk") });
    service->fault(fault);
    install();
    if (!expect(
            row.tag + QStringLiteral(": no message told of the failure"),
            [] { return TestSupport::namedView(QStringLiteral("MessagePopup")) != nullptr; },
            longWaitMs))
        return;
    const QString message
        = textOf(TestSupport::viewItem(QStringLiteral("MessagePopup"), QStringLiteral("Message")));
    if (!message.contains(row.says) || !message.contains(QStringLiteral("could not be installed")))
        fail(QStringLiteral("%1: the message reads \"%2\"").arg(row.tag, message));
    picture(QStringLiteral("fault-") + row.tag);
    click(TestSupport::viewItem(QStringLiteral("MessagePopup"), QStringLiteral("OkButton")),
          QStringLiteral("OK of the message"));
    expect(row.tag + QStringLiteral(": the message stayed"),
           [] { return TestSupport::namedView(QStringLiteral("MessagePopup")) == nullptr; });
    expect(row.tag + QStringLiteral(": the queue kept the failed install"), queueEmpty);
    if (!installedFolders().isEmpty() || !filesLeft().isEmpty())
        fail(QStringLiteral("%1: left behind: %2")
                 .arg(row.tag, filesLeft().join(QStringLiteral(", "))));
}

// The SDK installed into `folder` holds the files of the archive served for `id`, byte for byte.
void compareWithTheArchive(const QString& id, const QString& folder)
{
    matchesServedArchive(*service, downloadPath, id, folder, homeDir);
}

// The Range headers of the downloads of `id` the stand-in saw since its last reset, oldest first
// (empty for a download from the first byte).
QStringList downloadRanges(const QString& id)
{
    QStringList ranges;
    for (const QJsonObject& request : TestSupport::requestsTo(service->log(), downloadPath)) {
        if (TestSupport::requestQuery(request).contains(id))
            ranges << TestSupport::header(request, "Range");
    }
    return ranges;
}

// The faults gone, the install that each of them failed is made again once: it holds the files of
// the served archive.
void retriedInstall()
{
    note(QStringLiteral("installed again once the faults are gone"));
    service->reset();
    install();
    const bool installed = expect(
        QStringLiteral("installing again after the faults did not complete"),
        [] { return installedFolders().size() == 1 && queueEmpty(); }, longWaitMs);
    if (TestSupport::namedView(QStringLiteral("MessagePopup")))
        fail(QStringLiteral("the install after the faults was reported: ")
             + textOf(
                 TestSupport::viewItem(QStringLiteral("MessagePopup"), QStringLiteral("Message"))));
    if (!installed)
        return;
    picture(QStringLiteral("installed-after-the-faults"));
    compareWithTheArchive(sdkId, installedFolders().first());
}

// The first download went from the first byte, a later one resumed it, and with `wholeAtLast`
// the last went from the first byte again.
bool resumed(const QStringList& ranges, bool wholeAtLast)
{
    return !ranges.isEmpty() && ranges.first().isEmpty()
        && !ranges.filter(QStringLiteral("bytes=")).isEmpty()
        && (!wholeAtLast || ranges.last().isEmpty());
}

struct Interruption
{
    // The part of the road (walks()) the row belongs to.
    QString part;
    QString tag;
    // An SDK not installed yet: each row installs one more.
    QString sdk;
    QJsonObject fault;
    // Set for the row: a stall ends the transfer only after it.
    int transferTimeoutMs = Net::defaultTransferTimeoutMs;
    // A fault that the retries meet once the first one is gone; empty for none.
    QJsonObject then;
};

// A download that the fault interrupts: the queue says so and no failure is reported; once the
// fault is gone the automatic retry completes an install that matches the served archive.
void interruptedInstall(const Interruption& row)
{
    note(row.tag);
    service->reset();
    QJsonObject fault = row.fault;
    fault.insert(QStringLiteral("paths"), QJsonArray { downloadPath });
    service->fault(fault);
    Net::setTransferTimeout(row.transferTimeoutMs);
    const QStringList before = installedFolders();
    install(row.sdk);
    // Interrupted by the fault itself, not by a host still banned from the row before.
    if (expect(
            row.tag + QStringLiteral(": the queue does not say the download was interrupted"),
            [&row] {
                return queueLine(QStringLiteral("Downloading"))
                           .startsWith(QStringLiteral("Interrupted"))
                    && !downloadRanges(row.sdk).isEmpty();
            },
            longWaitMs)) {
        picture(QStringLiteral("interrupted-") + row.tag);
        if (TestSupport::namedView(QStringLiteral("MessagePopup")))
            fail(row.tag + QStringLiteral(": a download waiting for its retry was reported"));
    }
    Net::setTransferTimeout(Net::defaultTransferTimeoutMs);
    QStringList ranges = downloadRanges(row.sdk);
    service->reset();
    if (!row.then.isEmpty()) {
        QJsonObject then = row.then;
        then.insert(QStringLiteral("paths"), QJsonArray { downloadPath });
        service->fault(then);
    }
    const bool installed = expect(
        row.tag + QStringLiteral(": the retry did not complete the install"),
        [&before] { return installedFolders().size() == before.size() + 1 && queueEmpty(); },
        longWaitMs);
    if (TestSupport::namedView(QStringLiteral("MessagePopup")))
        fail(row.tag + QStringLiteral(": a download that completed was reported as failed: ")
             + textOf(
                 TestSupport::viewItem(QStringLiteral("MessagePopup"), QStringLiteral("Message"))));
    if (!installed)
        return;
    ranges += downloadRanges(row.sdk);
    // The retry goes on from the part; one that the service refuses starts from the first byte.
    if (!resumed(ranges, row.then.contains(QStringLiteral("refuseRange"))))
        fail(QStringLiteral("%1: unexpected downloads: %2")
                 .arg(row.tag, ranges.join(QStringLiteral(" | "))));
    for (const QString& folder : installedFolders()) {
        if (!before.contains(folder))
            compareWithTheArchive(row.sdk, folder);
    }
}

// The stand-in goes down mid-download and comes back with no sign-ins and a smaller archive than
// the part already saved: the session ends, the user signs in again, the resume is refused (416)
// and the download starts again from the first byte and installs the archive served now.
void restartedService()
{
    const QString id = QStringLiteral("sdk_caldrin_bin_linux-2.21.0");
    note(QStringLiteral("stand-in restarted mid-download"));
    const QStringList before = installedFolders();
    if (!restartMidDownload(
            *service, downloadPath, id, homeDir,
            [&id] {
                install(id);
                return true;
            },
            longWaitMs))
        return;
    const QStringList texts = answerMessagesUntil(
        QStringLiteral("the download after the restart did not complete the install"),
        [&before] {
            return installedFolders().size() == before.size() + 1 && queueEmpty()
                && TestSupport::namedView(QStringLiteral("MainView"));
        },
        QStringLiteral("demo"), QStringLiteral("demo-password"), longWaitMs);
    if (!texts.filter(QStringLiteral("could not be installed")).isEmpty())
        fail(QStringLiteral("the restart failed the install: ")
             + texts.join(QStringLiteral(" | ")));
    picture(QStringLiteral("restarted-installed"));
    // Only the downloads after the restart: the refused resume, then the whole archive.
    const QStringList ranges = downloadRanges(id);
    if (ranges.isEmpty() || !ranges.first().startsWith(QLatin1String("bytes="))
        || !ranges.last().isEmpty())
        fail(QStringLiteral("the refused resume was not followed by a whole download: %1")
                 .arg(ranges.join(QStringLiteral(" | "))));
    for (const QString& folder : installedFolders()) {
        if (!before.contains(folder))
            compareWithTheArchive(id, folder);
    }
}

void runScript()
{
    // Padded before the catalogue, which gives the archives' sizes, is read at the sign-in.
    for (const char* id : { "sdk_brenna_bin_linux-2.17.0", "sdk_caldrin_bin_linux-2.22.0.2",
                            "sdk_brenna_bin_linux-2.18.0" })
        service->setArchiveSize(QString::fromLatin1(id), interruptedArchiveBytes);
    if (!enterMainView(QStringLiteral("demo"), QStringLiteral("demo-password"))) {
        QCoreApplication::exit(exitCode());
        return;
    }
    menuEntry(QStringLiteral("Sdks"));
    const QVector<Fault> faults {
        { QStringLiteral("503"), QJsonObject { { QStringLiteral("status"), 503 } },
          QStringLiteral("503") },
        { QStringLiteral("web-page"), QJsonObject { { QStringLiteral("htmlBody"), true } },
          QStringLiteral("web page") },
        // Whole answers of another size than the catalogue's, and one of its size but damaged.
        { QStringLiteral("archive-cut-short"), QJsonObject { { QStringLiteral("truncate"), 300 } },
          QStringLiteral("the catalogue gives") },
        { QStringLiteral("archive-too-long"),
          QJsonObject { { QStringLiteral("extraBytes"), 1000 } },
          QStringLiteral("the catalogue gives") },
        { QStringLiteral("archive-damaged"), QJsonObject { { QStringLiteral("garble"), true } },
          QStringLiteral("could not be unpacked") },
        { QStringLiteral("416"), QJsonObject { { QStringLiteral("status"), 416 } },
          QStringLiteral("416") },
    };
    if (walks(QStringLiteral("failing"))) {
        for (const Fault& row : faults)
            failingInstall(row);
        retriedInstall();
    }

    const QVector<Interruption> interruptions {
        // The connection holds at the retry, but the service refuses to resume (416).
        { QStringLiteral("dropped"), QStringLiteral("connection-dropped"),
          QStringLiteral("sdk_brenna_bin_linux-2.17.0"),
          QJsonObject { { QStringLiteral("closeAfter"), 300000 } }, Net::defaultTransferTimeoutMs,
          QJsonObject { { QStringLiteral("refuseRange"), true } } },
        // Everything came but the connection closed short of the announced length.
        { QStringLiteral("cut"),
          QStringLiteral("length-announced-too-long"),
          QStringLiteral("sdk_caldrin_bin_linux-2.22.0.2"),
          QJsonObject { { QStringLiteral("lengthDelta"), 1000 } },
          Net::defaultTransferTimeoutMs,
          {} },
        { QStringLiteral("stalled"),
          QStringLiteral("stalled-past-the-time-out"),
          QStringLiteral("sdk_brenna_bin_linux-2.18.0"),
          QJsonObject { { QStringLiteral("stallAfter"), 300000 } },
          3000,
          {} },
    };
    for (const Interruption& row : interruptions) {
        if (walks(row.part))
            interruptedInstall(row);
    }
    if (walks(QStringLiteral("restarted")))
        restartedService();
    QCoreApplication::exit(exitCode());
}

} // namespace

int main(int argc, char** argv)
{
    return TestSupport::Road::run<Launcher>(
        argc, argv, QStringLiteral("faultroad"), runScript,
        [](TestSupport::DevService& standIn, const QString& home) {
            service = &standIn;
            homeDir = home;
        });
}
