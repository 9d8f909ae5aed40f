// The README's road, from scripts/run's own defaults: a temporary install root holds the road
// program (road.cpp) as "quillane2/SdkQuillane", which scripts/run starts in place of the build's
// (QUILLANE_RUN_PROGRAM) with its stand-in, its fixture SDKs and its mirror list. Once the stand-in
// listens, it is told to offer build 12900, whose folder holds the built Updater and the road
// program stamped 12900. The old program signs in, installs an SDK, takes the offer and leaves;
// Updater backs up, copies and restarts; the new program comes back signed in, shows the release
// notes and removes the package; scripts/run ends once it has gone. Exit code 0 when every step
// was seen.
#include "testsupport/catalogue.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

#include <cstdio>

namespace {

int failures = 0;

void fail(const QString& what)
{
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(what));
    ++failures;
}

bool placeProgram(const QString& source, const QString& destination)
{
    QDir().mkpath(QFileInfo(destination).path());
    QFile::remove(destination);
    QFile file(source);
    if (!file.copy(destination)) {
        std::fprintf(stderr, "copy %s -> %s: %s\n", qPrintable(source), qPrintable(destination),
                     qPrintable(file.errorString()));
        return false;
    }
    return QFile::setPermissions(destination,
                                 QFile::permissions(destination) | QFileDevice::ExeOwner
                                     | QFileDevice::ExeUser);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        QThread::msleep(100);
    }
    return true;
}

// The files below root whose names end with suffix.
QStringList filesEndingWith(const QString& root, const QString& suffix)
{
    QStringList found;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(suffix))
            found << path;
    }
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: %s <program> <program 12900> <Updater> <screens> <build folder>\n",
                     argv[0]);
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    const QString newProgram = QString::fromLocal8Bit(argv[2]);
    const QString updater = QString::fromLocal8Bit(argv[3]);
    const QString screens = QString::fromLocal8Bit(argv[4]);
    const QString buildFolder = QString::fromLocal8Bit(argv[5]);
    QDir().mkpath(screens);

    QTemporaryDir root;
    if (!root.isValid())
        return 2;
    const QString home = root.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    TestSupport::setHomeEnvironment(home);
    TestSupport::keepLoopbackOffProxies();

    const QString install = root.filePath(QStringLiteral("install"));
    const QString release = root.filePath(QStringLiteral("release"));
    // The program unpacks archives through its helper beside it, built beside Updater.
    const QString unpacker = QFileInfo(updater).dir().filePath(QStringLiteral("QuillaneUnpack"));
    if (!placeProgram(program, install + QStringLiteral("/quillane2/SdkQuillane"))
        || !placeProgram(unpacker, install + QStringLiteral("/quillane2/QuillaneUnpack"))
        || !placeProgram(updater, release + QStringLiteral("/quillane2/Updater"))
        || !placeProgram(newProgram, release + QStringLiteral("/quillane2/SdkQuillane"))) {
        fail(QStringLiteral("could not lay out the install root and the release"));
        return 1;
    }

    // The release offered once the stand-in listens: this build's, made build 12900.
    QJsonObject offer
        = QJsonDocument::fromJson(
              readAll(TestSupport::sourcePath(QStringLiteral("tools/devservice/fixture.json"))))
              .object()
              .value(QLatin1String("quillane"))
              .toObject()
              .value(QLatin1String("linux"))
              .toObject();
    if (offer.isEmpty())
        return 2;
    offer[QStringLiteral("internal_id")] = QStringLiteral("linux12900");
    offer[QStringLiteral("build")] = QStringLiteral("12900");
    offer[QStringLiteral("quillane_version")] = QStringLiteral("2.1.6");
    offer[QStringLiteral("notes")] = QStringLiteral("<b>Faster start</b>\nFixes");
    offer[QStringLiteral("folder")] = release;

    const QString results = root.filePath(QStringLiteral("result"));
    qputenv("QUILLANE_ROAD_RESULT", QFile::encodeName(results));
    qputenv("QUILLANE_ROAD_SCREENS", QFile::encodeName(screens));

    // The install folders' modes, which an update leaves as they are.
    const QFileDevice::Permissions folderMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QFile::setPermissions(install, folderMode);
    QFile::setPermissions(install + QStringLiteral("/quillane2"), folderMode);

    // scripts/run as a user starts it, with the program of this install root and no build.
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUILLANE_RUN_PROGRAM"),
                       install + QStringLiteral("/quillane2/SdkQuillane"));
    environment.insert(QStringLiteral("QUILLANE_RUN_NO_BUILD"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QUILLANE_BUILD_DIR"), buildFolder);
    environment.insert(QStringLiteral("TMPDIR"), root.path());
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Its output goes on to this test's; the line that names the stand-in's port is kept.
    TestSupport::DevService service;
    const QString offered = results + QStringLiteral("-offered");
    QByteArray pending;
    QObject::connect(&run, &QProcess::readyReadStandardOutput, [&] {
        const QByteArray output = run.readAllStandardOutput();
        std::fwrite(output.constData(), 1, size_t(output.size()), stdout);
        if (service.port() > 0)
            return;
        pending += output;
        const QByteArray marker = "stand-in on 127.0.0.1:";
        const int at = pending.indexOf(marker);
        const int end = at < 0 ? -1 : pending.indexOf(';', at);
        if (end < 0)
            return;
        service.attach(pending.mid(at + marker.size(), end - at - marker.size()).toInt());
        service.setRelease(QStringLiteral("linux"), offer);
        QFile done(offered);
        if (!done.open(QIODevice::WriteOnly))
            fail(QStringLiteral("the offer could not be marked"));
    });
    run.start(QStringLiteral("sh"), { TestSupport::sourcePath(QStringLiteral("scripts/run")) });
    // It ends once the program it started and the one the update restarted have gone.
    if (!waitFor([&] { return run.state() == QProcess::NotRunning; }, 480000)) {
        fail(QStringLiteral("scripts/run did not end"));
        run.kill();
        run.waitForFinished();
    } else if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        fail(QStringLiteral("scripts/run ended with code %1").arg(run.exitCode()));
    }
    if (service.port() <= 0)
        fail(QStringLiteral("scripts/run named no stand-in"));
    const QByteArray before = readAll(results + QStringLiteral("-12848"));
    if (!before.startsWith("ok"))
        fail(QStringLiteral("before the update: ") + QString::fromUtf8(before));
    const QByteArray after = readAll(results + QStringLiteral("-12900"));
    if (!after.startsWith("ok"))
        fail(QStringLiteral("after the update: ") + QString::fromUtf8(after));

    QByteArray updaterLog;
    // Updater names its log after its start time: quillane_update_<time>.txt.
    for (const QString& log : filesEndingWith(home, QStringLiteral(".txt"))) {
        const QByteArray text = readAll(log);
        if (text.contains("Backup quillane"))
            updaterLog = text;
    }
    for (const char* step :
         { "Backup done. Result: true", "Update done. Result: true", "Starting quillane." }) {
        if (!updaterLog.contains(step))
            fail(QStringLiteral("the updater's log lacks \"%1\"").arg(QLatin1String(step)));
    }
    bool newBuildLogged = false;
    for (const QString& log : filesEndingWith(home, QStringLiteral("quillane_0.log")))
        newBuildLogged = newBuildLogged || readAll(log).contains("build: 12900");
    if (!newBuildLogged)
        fail(QStringLiteral("the new program's log does not read build: 12900"));
    if (readAll(install + QStringLiteral("/quillane2/SdkQuillane")) != readAll(newProgram))
        fail(QStringLiteral("the install root does not hold the new program"));

    for (const QString& folder : QStringList { install, install + QStringLiteral("/quillane2") }) {
        if ((QFileInfo(folder).permissions() & 0x7077) != (folderMode & 0x7077))
            fail(QStringLiteral("the update changed the mode of ") + folder);
    }
    if (QFile::exists(install + QStringLiteral("/manifest")))
        fail(QStringLiteral("the package's manifest landed in the install root"));
    if (updaterLog.contains("Visual C++"))
        fail(QStringLiteral("the updater ran the Windows runtime step on Linux"));
    for (const QString& log : filesEndingWith(home, QStringLiteral("quillane_0.log"))) {
        if (readAll(log).contains("vcruntime140"))
            fail(QStringLiteral("the program looked for Windows runtime libraries: ") + log);
    }
    if (!filesEndingWith(home, QStringLiteral("linux12900/manifest")).isEmpty())
        fail(QStringLiteral("the update folder is still there"));
    for (const QString& settings : filesEndingWith(home, QStringLiteral("quillane.json"))) {
        if (readAll(settings).contains("linux12900"))
            fail(QStringLiteral("the settings still name the update package: ") + settings);
    }
    std::fprintf(stdout, "%s\n", failures == 0 ? "PASS" : "FAIL");
    return failures == 0 ? 0 : 1;
}
