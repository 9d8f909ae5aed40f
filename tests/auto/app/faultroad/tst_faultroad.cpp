// Runs the whole program against the developer-service stand-in and installs an SDK while the
// stand-in fails its download in one way after the other: an error status, a web page in place of
// the archive, an archive cut short, a 416 and a connection dropped mid-body. Each time the
// program stays usable, the user is told why, the queue empties or says why it waits, and nothing
// half-made stays in the SDK folder. The dropped download is then refused its resume (416): it
// starts again from the first byte and installs the archive's files. Exit code 0 when every step
// was seen.
#include "launcher.h"
#include "testsupport/devservice.h"
#include "testsupport/program.h"
#include "testsupport/road.h"
#include "testsupport/windowdriver.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QStandardPaths>

namespace {

using TestSupport::ItemVisibility;
using TestSupport::textOf;
using namespace TestSupport::Road;

// Retries wait for the host's ban (30 s) after a dropped connection.
constexpr int longWaitMs = 150000;
const QString sdkId = QStringLiteral("sdk_brenna_bin_linux-2.20.0");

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

void install()
{
    QObject* sdks = TestSupport::sdkPresenter();
    if (!sdks) {
        fail(QStringLiteral("no SDK presenter"));
        return;
    }
    QDir().mkpath(sdkFolder());
    QMetaObject::invokeMethod(sdks, "install", Q_ARG(QVariant, QVariant(sdkId.toUtf8())),
                              Q_ARG(QString, sdkFolder()));
}

QString downloadCaption()
{
    QQuickItem* group
        = TestSupport::namedItem(QStringLiteral("Downloading"), ItemVisibility::VisibleOnly);
    return group ? textOf(
               TestSupport::findNamedItem(group, QStringLiteral("Percentage"), ItemVisibility::Any))
                 : QString();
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

// The installed SDK holds the files of the served archive, byte for byte.
void compareWithTheArchive()
{
    const QStringList folders = installedFolders();
    if (folders.size() != 1) {
        fail(QStringLiteral("%1 SDK folders after the install").arg(folders.size()));
        return;
    }
    int status = 0;
    const QByteArray archive = service->call("GET", QStringLiteral("/downloadSdk?id=") + sdkId, {},
                                             service->signIn(), &status);
    const QString zip = QDir(homeDir).filePath(QStringLiteral("served.zip"));
    QFile file(zip);
    if (status != 200 || !file.open(QIODevice::WriteOnly)
        || file.write(archive) != archive.size()) {
        fail(QStringLiteral("the served archive could not be kept (%1)").arg(status));
        return;
    }
    file.close();
    // Every file of the archive's top folder, the same in the installed folder.
    const QString compare = QStringLiteral(
        "import sys, zipfile, os\n"
        "z = zipfile.ZipFile(sys.argv[1]); root = sys.argv[2]; bad = []\n"
        "for i in z.infolist():\n"
        "    if i.is_dir(): continue\n"
        "    rel = i.filename.split('/', 1)[1]\n"
        "    p = os.path.join(root, rel)\n"
        "    if not os.path.isfile(p) or open(p, 'rb').read() != z.read(i): bad.append(rel)\n"
        "print(' '.join(bad)); sys.exit(1 if bad else 0)\n");
    QProcess python;
    python.start(QStandardPaths::findExecutable(QStringLiteral("python3")),
                 { QStringLiteral("-c"), compare, zip, folders.first() });
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        fail(QStringLiteral("the installed SDK differs from the archive: %1")
                 .arg(QString::fromUtf8(python.readAllStandardOutput())));
}

void runScript()
{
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
        { QStringLiteral("archive-cut-short"), QJsonObject { { QStringLiteral("truncate"), 300 } },
          QStringLiteral("could not be unpacked") },
        { QStringLiteral("416"), QJsonObject { { QStringLiteral("status"), 416 } },
          QStringLiteral("416") },
    };
    for (const Fault& row : faults)
        failingInstall(row);

    note(QStringLiteral("connection dropped mid-body"));
    service->reset();
    service->setArchiveSize(sdkId, qint64(4) << 20);
    service->fault(
        QJsonObject { { QStringLiteral("closeAfter"), 300000 },
                      { QStringLiteral("paths"), QJsonArray { QStringLiteral("/downloadSdk") } } });
    install();
    if (expect(
            QStringLiteral("the dropped download does not say it was interrupted"),
            [] { return downloadCaption().startsWith(QStringLiteral("Interrupted")); },
            longWaitMs)) {
        picture(QStringLiteral("fault-dropped-interrupted"));
        if (TestSupport::namedView(QStringLiteral("MessagePopup")))
            fail(QStringLiteral("a download that waits for its retry was reported as failed"));
    }
    // The connection holds now, but the service refuses to resume (416): the queue's own retry
    // starts the download again from its first byte and completes the install.
    service->reset();
    service->fault(
        QJsonObject { { QStringLiteral("refuseRange"), true },
                      { QStringLiteral("paths"), QJsonArray { QStringLiteral("/downloadSdk") } } });
    if (expect(
            QStringLiteral("the retry did not complete the install"),
            [] { return installedFolders().size() == 1 && queueEmpty(); }, longWaitMs)) {
        QStringList ranges;
        for (const QJsonValue& request : service->log()) {
            if (request.toObject().value(QLatin1String("path")).toString()
                != QLatin1String("/downloadSdk"))
                continue;
            const QJsonObject headers
                = request.toObject().value(QLatin1String("headers")).toObject();
            ranges << headers.value(QLatin1String("Range")).toString();
        }
        if (ranges.size() < 2 || !ranges.first().startsWith(QLatin1String("bytes="))
            || !ranges.last().isEmpty())
            fail(QStringLiteral("the refused resume was not followed by a whole download: %1")
                     .arg(ranges.join(QStringLiteral(" | "))));
        compareWithTheArchive();
    }
    if (TestSupport::namedView(QStringLiteral("MessagePopup")))
        fail(QStringLiteral("a download that completed was reported as failed"));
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
