// The self-update road: a temporary install root holds the road program (road.cpp) as
// "quillane2/SdkQuillane", started as scripts/run starts it, with its mirror list given by
// "--config"; the stand-in offers build 12900, whose folder holds
// the built Updater and the road program stamped 12900. The old program signs in, takes the offer
// and leaves; Updater backs up, copies and restarts; the new program shows the release notes and
// removes the package. Exit code 0 when every step was seen.
#include "testsupport/catalogue.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

#include <cstdio>

namespace {

// Failed checks are counted instead of ending the run, so one run can report several broken steps;
// the total decides the exit code.
int failures = 0;

void fail(const QString& what)
{
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(what));
    ++failures;
}

// Copies a program into place, making its folders first. QFile::copy() refuses to overwrite, hence
// the removal of an earlier file; false means that the copy or the permission change failed.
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

// A file that cannot be opened reads as empty, so a missing result fails the "ok" checks in main()
// just as a wrong one does.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    // The condition is tested before the deadline, so it gets a last look after the final pause.
    // Events are processed between looks to keep this process's own objects working while it
    // waits.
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
    // Without Hidden the iterator would not enter dot folders, where programs on Linux commonly
    // keep settings and logs.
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
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <program> <program 12900> <Updater> <screens>\n", argv[0]);
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    const QString newProgram = QString::fromLocal8Bit(argv[2]);
    const QString updater = QString::fromLocal8Bit(argv[3]);
    const QString screens = QString::fromLocal8Bit(argv[4]);
    QDir().mkpath(screens);

    // Install root, home, release and results lie below this folder, which is deleted when main()
    // returns; the pictures go to the folder given as an argument and stay.
    QTemporaryDir root;
    if (!root.isValid())
        return 2;
    const QString home = root.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    // Set before any program is started, since the child processes inherit this environment.
    TestSupport::setHomeEnvironment(home);
    TestSupport::keepLoopbackOffProxies();

    const QString install = root.filePath(QStringLiteral("install"));
    const QString release = root.filePath(QStringLiteral("release"));
    // The program unpacks archives through its helper beside it, built beside Updater.
    const QString unpacker = QFileInfo(updater).dir().filePath(QStringLiteral("QuillaneUnpack"));
    // The release repeats the install root's quillane2 layout. The chain stops at the first copy
    // that fails.
    if (!placeProgram(program, install + QStringLiteral("/quillane2/SdkQuillane"))
        || !placeProgram(unpacker, install + QStringLiteral("/quillane2/QuillaneUnpack"))
        || !placeProgram(updater, release + QStringLiteral("/quillane2/Updater"))
        || !placeProgram(newProgram, release + QStringLiteral("/quillane2/SdkQuillane"))) {
        fail(QStringLiteral("could not lay out the install root and the release"));
        return 1;
    }

    const QString fixture = root.filePath(QStringLiteral("fixture.json"));
    if (!TestSupport::writeEditedFixture(fixture, [&](QJsonObject& f) {
            // QJsonObject values are copies, so the edited inner objects are put back one level at
            // a time: linux into releases, releases into the fixture.
            QJsonObject releases = f.value(QLatin1String("quillane")).toObject();
            QJsonObject linux = releases.value(QLatin1String("linux")).toObject();
            // The checks at the end look for this id again, as the name of the update folder and
            // in the settings.
            linux[QStringLiteral("internal_id")] = QStringLiteral("linux12900");
            linux[QStringLiteral("build")] = QStringLiteral("12900");
            linux[QStringLiteral("quillane_version")] = QStringLiteral("2.1.6");
            linux[QStringLiteral("notes")] = QStringLiteral("<b>Faster start</b>\nFixes");
            linux[QStringLiteral("folder")] = release;
            releases[QStringLiteral("linux")] = linux;
            f[QStringLiteral("quillane")] = releases;
        }))
        return 2;
    TestSupport::DevService service;
    service.setFixture(fixture);
    if (!service.start(QProcess::ForwardedErrorChannel))
        return 2;
    // As scripts/run starts it: the mirror list given with --config, none beside the program.
    // Updater restarts the program without arguments; it must find the list the last start read.
    const QString mirrorList = root.filePath(QStringLiteral("run/quillane.xml"));
    QDir().mkpath(root.filePath(QStringLiteral("run")));
    QFile mirrors(mirrorList);
    if (!mirrors.open(QIODevice::WriteOnly))
        return 2;
    mirrors.write("<quillane><api><mirror id=\"local\" name=\"Local stand-in\"><host>"
                  + service.url().toString().toUtf8() + "</host></mirror></api></quillane>");
    // Closed before the program starts, so that the buffered text is in the file when it is read.
    mirrors.close();

    const QString results = root.filePath(QStringLiteral("result"));
    // This is a prefix: each road program adds a dash and its build number, giving result-12848
    // and result-12900.
    qputenv("QUILLANE_ROAD_RESULT", QFile::encodeName(results));
    qputenv("QUILLANE_ROAD_SCREENS", QFile::encodeName(screens));

    // The install folders' modes, which an update leaves as they are.
    const QFileDevice::Permissions folderMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::ExeOther;
    // Set outright rather than left to the umask, so the comparison after the update has a known
    // start.
    QFile::setPermissions(install, folderMode);
    QFile::setPermissions(install + QStringLiteral("/quillane2"), folderMode);

    QProcess old;
    old.setProcessChannelMode(QProcess::ForwardedChannels);
    old.start(install + QStringLiteral("/quillane2/SdkQuillane"),
              { QStringLiteral("--config"), mirrorList });
    // The first program must end by itself within four minutes. When it does not, it is killed and
    // waited for, and the checks go on to show how far it came.
    if (!old.waitForFinished(240000)) {
        fail(QStringLiteral("the old program did not leave"));
        old.kill();
        old.waitForFinished();
    } else if (old.exitStatus() != QProcess::NormalExit || old.exitCode() != 0) {
        fail(QStringLiteral("the old program left with code %1").arg(old.exitCode()));
    }
    const QByteArray before = readAll(results + QStringLiteral("-12848"));
    if (!before.startsWith("ok"))
        fail(QStringLiteral("before the update: ") + QString::fromUtf8(before));

    // Updater restarts the new program, which reports and leaves by itself.
    const QString after = results + QStringLiteral("-12900");
    // The new program is started by Updater and is not a child of this process, so its result file
    // is the sign to wait for.
    if (!waitFor([&] { return QFile::exists(after); }, 180000))
        fail(QStringLiteral("the new program did not report"));
    else if (!readAll(after).startsWith("ok"))
        fail(QStringLiteral("after the update: ") + QString::fromUtf8(readAll(after)));
    // Until it has gone: its package removal is part of its run.
    waitFor(
        [&] {
            // The ! binds before ==. pgrep returns 0 on a match, so !0 == 0 is false and the wait
            // goes on; without a match it returns 1, and !1 == 0 is true. With -f the whole
            // command line is matched, which ties the search to this temporary install path.
            return !QProcess::execute(
                       QStringLiteral("pgrep"),
                       { QStringLiteral("-f"), install + QStringLiteral("/quillane2/SdkQuillane") })
                == 0;
        },
        30000);

    QByteArray updaterLog;
    // Updater names its log after its start time: quillane_update_<time>.txt.
    for (const QString& log : filesEndingWith(home, QStringLiteral(".txt"))) {
        const QByteArray text = readAll(log);
        // Other text files may lie below home, so the log is picked by its content; if none
        // matches, updaterLog stays empty and the three steps below fail.
        if (text.contains("Backup quillane"))
            updaterLog = text;
    }
    for (const char* step :
         { "Backup done. Result: true", "Update done. Result: true", "Starting quillane." }) {
        if (!updaterLog.contains(step))
            fail(QStringLiteral("the updater's log lacks \"%1\"").arg(QLatin1String(step)));
    }
    bool newBuildLogged = false;
    // One log with the new build is enough; a log of the old program may match the name too.
    for (const QString& log : filesEndingWith(home, QStringLiteral("quillane_0.log")))
        newBuildLogged = newBuildLogged || readAll(log).contains("build: 12900");
    if (!newBuildLogged)
        fail(QStringLiteral("the new program's log does not read build: 12900"));
    if (readAll(install + QStringLiteral("/quillane2/SdkQuillane")) != readAll(newProgram))
        fail(QStringLiteral("the install root does not hold the new program"));

    for (const QString& folder : QStringList { install, install + QStringLiteral("/quillane2") }) {
        // The mask 0x7077 keeps the owner, group and other bits and leaves out 0x0700, the bits
        // for the current user, which Qt reports as well. folderMode is 0x7055, that is rwxr-xr-x.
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
    // The update folder carries the release's internal id, so a manifest left under linux12900
    // means that the package was not removed.
    if (!filesEndingWith(home, QStringLiteral("linux12900/manifest")).isEmpty())
        fail(QStringLiteral("the update folder is still there"));
    for (const QString& settings : filesEndingWith(home, QStringLiteral("quillane.json"))) {
        if (readAll(settings).contains("linux12900"))
            fail(QStringLiteral("the settings still name the update package: ") + settings);
    }
    service.stop();
    std::fprintf(stdout, "%s\n", failures == 0 ? "PASS" : "FAIL");
    return failures == 0 ? 0 : 1;
}
