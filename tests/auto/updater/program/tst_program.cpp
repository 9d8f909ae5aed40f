#include "core/options.h"
#include "core/runtimeinfo.h"
#include "core/update.h"

#include <QtTest>

#include <csignal>
#include <cstdio>
#include <functional>

#include <unistd.h>

namespace {

// The macro has to expand to a string literal, because QStringLiteral builds the string at compile
// time.
const QString updaterProgram = QStringLiteral(UPDATER_PROGRAM);
// run() passes the same number to setpriv as text, for both user and group. The two must stay
// equal, or the unprivileged run would not own the tree that giveAway() hands over.
constexpr uid_t unprivilegedId = 65534;
// An upper limit, not a fixed delay: the waits that use it return as soon as their condition
// holds.
constexpr int startTimeoutMs = 10000;

// Capture 1 is the message behind the bracketed time stamp. The pattern is anchored at both ends,
// so a line without a stamp does not match at all.
const QRegularExpression logLinePattern(
    QStringLiteral("^\\[\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] (.*)$"));

// Makes missing parent folders and replaces old content. A failed check here marks the running
// test as failed but returns from this helper alone, so the calling test goes on with its next
// line.
void writeFile(const QString& path, const QByteArray& content, bool executable = false)
{
    // Opening a file for writing does not create its folder, so this has to come first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(content);
    file.close();
    if (executable)
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
}

// A missing or unreadable file gives the same empty array as an empty file, so compare with
// content that is not empty when the file has to exist. Symbolic links are followed.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of the symbolic link at path, as written; empty when it is none.
QString linkText(const QString& path)
{
    char target[4096];
    // readlink() writes no terminating zero and returns the length instead, so the array is built
    // from that length. The error value -1 becomes length 0, which gives the empty string.
    const ssize_t size = ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
    return QFile::decodeName(QByteArray(target, size < 0 ? 0 : int(size)));
}

// The stand-in GUI program tells which version ran and with how many arguments.
QByteArray launcherScript(const QByteArray& tag)
{
    // The script writes to a .tmp file and then renames it. A test that polls for the marker
    // therefore never finds it half written. With the tag "new" and no arguments the marker holds
    // "new 0" and a line feed.
    return "#!/bin/sh\n"
           "printf '%s %s\\n' "
        + tag
        + " \"$#\" > \"$QUILLANE_TEST_MARKER.tmp\" && "
          "mv \"$QUILLANE_TEST_MARKER.tmp\" \"$QUILLANE_TEST_MARKER\"\n";
}

// Relative path -> content of every file below dir, hidden ones included.
QMap<QString, QByteArray> snapshot(const QString& dir)
{
    // The map is sorted by path, so two snapshots compare equal whatever order the file system
    // lists the entries in. Empty folders, permissions and link targets do not show up here;
    // treeState() covers those.
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(dir).relativeFilePath(path), readFile(path));
    }
    return files;
}

// Relative path -> kind, permissions and content (or link target) of every entry below dir:
// two equal states are the same tree byte for byte.
QMap<QString, QString> treeState(const QString& dir)
{
    QMap<QString, QString> state;
    // The System filter is what lists links that lead nowhere. Linked folders are not entered,
    // because the iterator is not told to follow links.
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QString entry;
        // The link test comes first because isDir(), permissions() and reading the file all look
        // at the target of a link, so a link would otherwise pass for a copy of its target.
        if (info.isSymLink()) {
            entry = QStringLiteral("link -> ") + linkText(path);
        } else {
            // Permissions are part of the text, so a file that got its content back but not its
            // mode counts as changed. The content is added afterwards as hex, which keeps bytes
            // that are not text. A folder has no content of its own, as its entries have their own
            // keys.
            entry = QStringLiteral("%1 %2 ")
                        .arg(info.isDir() ? "folder" : "file")
                        .arg(int(info.permissions()), 0, 16);
            if (!info.isDir())
                entry += QString::fromLatin1(readFile(path).toHex());
        }
        state.insert(QDir(dir).relativeFilePath(path), entry);
    }
    return state;
}

struct RunResult
{
    // Stays -1, with both outputs empty, when the program did not start, crashed or ran out of
    // time. It then matches neither 0 nor 1, the codes the tests expect.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The constructor creates just the temporary folder and names the paths inside it; the folders
// themselves are made by makeTrees() or by the test. The path fields may be changed before a run,
// because standardArgs() and run() read them when they are called.
struct Fixture
{
    // QTemporaryDir replaces the six X with random characters, so test runs side by side do not
    // share a folder.
    explicit Fixture(const QString& base = QString())
        : tmp(base.isEmpty() ? QDir::tempPath() + QStringLiteral("/tst_updater_XXXXXX")
                             : base + QStringLiteral("/tst_updater_XXXXXX"))
    {
        install = tmp.filePath(QStringLiteral("install"));
        update = tmp.filePath(QStringLiteral("update"));
        backup = tmp.filePath(QStringLiteral("backup"));
        // Two levels deep and not created here, so a run that writes a log has to make both
        // folders itself.
        logs = tmp.filePath(QStringLiteral("logs/nested"));
        marker = tmp.filePath(QStringLiteral("marker"));
        installerArgs = tmp.filePath(QStringLiteral("installer-args"));
    }

    // An installed program and an update that replaces, adds and skips entries.
    void makeTrees()
    {
        // The two launchers differ in their tag, so the marker shows whether the old or the new
        // program was started. Four files exist on both sides: SdkQuillane, Updater, data.txt and
        // redist/kept.dll. These are the ones successfulUpdate() expects in the backup.
        writeFile(install + "/quillane2/SdkQuillane", launcherScript("old"), true);
        writeFile(install + "/quillane2/Updater", "old updater", true);
        writeFile(install + "/quillane2/data.txt", "old data");
        writeFile(install + "/quillane2/redist/kept.dll", "old kept");
        writeFile(install + "/quillane2/only-installed.txt", "untouched");
        QVERIFY(QDir().mkpath(backup));

        writeFile(update + "/quillane2/SdkQuillane", launcherScript("new"), true);
        writeFile(update + "/quillane2/Updater", "new updater", true);
        writeFile(update + "/quillane2/data.txt", "new data");
        writeFile(update + "/quillane2/redist/kept.dll", "new kept");
        // The one visible file that is new to the install root. It makes five files to copy in the
        // update, against four to back up.
        writeFile(update + "/quillane2/plugins/added.so", "added");
        // This and the next three files are the ones an update must not install: a hidden file, a
        // file in a hidden folder, and top-level entries whose names begin with redist. The redist
        // folder below quillane2 is the counterexample, as its file is installed.
        writeFile(update + "/quillane2/.hidden", "hidden");
        writeFile(update + "/.hiddendir/inside.txt", "hidden");
        writeFile(update + "/redist_notes.txt", "skipped");
        writeFile(update + "/redist/VC_redist.x64.exe",
                  "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$QUILLANE_TEST_INSTALLER_ARGS\"\nexit 3\n",
                  true);
        // A folder without files, which shows that folders are created for themselves and not just
        // as parents of copied files.
        QVERIFY(QDir().mkpath(update + "/quillane2/empty"));
    }

    QStringList standardArgs() const
    {
        return { "--quillane-path", install, "--update-path", update,
                 "--backup-path",   backup,  "--log-path",    logs };
    }

    // duringRun (optional) is called once the program has started and before it is waited for.
    RunResult run(const QStringList& args, bool unprivileged = false,
                  const std::function<void()>& duringRun = {}) const
    {
        // The child gets its environment and working folder before it starts, since changes made
        // afterwards would not reach it. The result is filled in after a normal exit; otherwise
        // the default RunResult is returned.
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUILLANE_TEST_MARKER"), marker);
        env.insert(QStringLiteral("QUILLANE_TEST_INSTALLER_ARGS"), installerArgs);
        process.setProcessEnvironment(env);
        // Relative paths in the arguments are resolved from here, so anything a run creates from
        // them lands in the temporary folder.
        process.setWorkingDirectory(tmp.path());
        // Only root can switch to another user. Without root the tests already run as an ordinary
        // user, and the program is started directly.
        if (unprivileged && ::geteuid() == 0) {
            process.start(
                QStringLiteral("setpriv"),
                QStringList { "--reuid=65534", "--regid=65534", "--clear-groups", updaterProgram }
                    + args);
        } else {
            process.start(updaterProgram, args);
        }
        // start() does not wait for the program to get anywhere, so the callback has to wait for
        // the state it needs. It should return while the program is still running, because
        // waitForFinished() returns false for a process that has already ended, and the exit code
        // would then stay -1.
        if (duringRun)
            duringRun();
        RunResult result;
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        // Reading after the end is enough: QProcess gathers both outputs while it waits, so a long
        // output does not block the program on a full pipe.
        result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    // The pattern leaves out other files in the folder, which matters when the log goes into the
    // install root. A folder that does not exist gives an empty list.
    QStringList logFiles(const QString& dir) const
    {
        return QDir(dir).entryList({ QStringLiteral("quillane_update_*.txt") }, QDir::Files);
    }

    // The messages of the one log file in dir, each line checked for its time stamp.
    QStringList logMessages(const QString& dir) const
    {
        // Problems are returned as a message in angle brackets instead of failing the test. A
        // comparison then shows the cause, and a caller can poll before the log exists: with no
        // file yet the result is "<0 log files>", which contains none of the awaited messages.
        const QStringList files = logFiles(dir);
        if (files.size() != 1)
            return { QStringLiteral("<%1 log files>").arg(files.size()) };
        const QByteArray content = readFile(dir + QLatin1Char('/') + files.first());
        // This also catches a log read in the middle of a write, whose last line has no line feed
        // yet. A polling caller just tries again.
        if (content.contains('\r') || !content.endsWith('\n'))
            return { QStringLiteral("<line ends are not single line feeds>") };
        QStringList messages;
        for (const QString& line :
             QString::fromLocal8Bit(content).split('\n', Qt::SkipEmptyParts)) {
            const auto match = logLinePattern.match(line);
            messages.append(match.hasMatch() ? match.captured(1)
                                             : QStringLiteral("<bad line: %1>").arg(line));
        }
        return messages;
    }

    // The started script may still be running when the updater exits, so the marker is polled.
    // When this returns true the content is complete, thanks to the rename in the script.
    bool waitForMarker() const
    {
        return QTest::qWaitFor([this] { return QFile::exists(marker); }, startTimeoutMs);
    }

    // Hands the whole tree to the unprivileged user (when running as root, where permissions
    // stop nothing). The temporary folder is 0700, so nobody else can reach into it.
    bool giveAway() const
    {
        if (::geteuid() != 0)
            return true;
        QDirIterator it(tmp.path(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        // lchown() changes a link itself and not the file it leads to. The top folder is done
        // separately because the iterator lists what is below it, not the folder itself. Call this
        // after the last file is written: files made later by root stay with root.
        bool ok
            = ::lchown(QFile::encodeName(tmp.path()).constData(), unprivilegedId, unprivilegedId)
            == 0;
        // The call stands before "&& ok", so an earlier failure does not keep the remaining
        // entries from being handed over.
        while (it.hasNext())
            ok = ::lchown(QFile::encodeName(it.next()).constData(), unprivilegedId, unprivilegedId)
                    == 0
                && ok;
        return ok;
    }

    // Deletes the folder and everything in it when the fixture goes out of scope.
    QTemporaryDir tmp;
    QString install;
    QString update;
    QString backup;
    QString logs;
    QString marker;
    QString installerArgs;
};

// A test with an unprivileged run calls this first and skips itself when the answer is false. The
// reason is filled in only then. Without root nothing is needed, because no change of user takes
// place.
bool unprivilegedRunsPossible(QString* why)
{
    if (::geteuid() != 0)
        return true;
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) {
        *why = QStringLiteral("setpriv is missing");
        return false;
    }
    // The fixture lies below this folder. Without the run bit for others, the unprivileged user
    // could not pass through it, even to files of its own.
    if (!(QFile::permissions(QDir::tempPath()) & QFileDevice::ExeOther)) {
        *why = QStringLiteral("the temporary folder cannot be reached by other users");
        return false;
    }
    return true;
}

// Sets the whole mode to 0700 instead of adding a bit. The temporary folder can be cleaned up only
// if its locked folders are writable again, so tests call this before their first check, as a
// failed check leaves the test at once.
void restoreWritable(const QString& path)
{
    QFile::setPermissions(path,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot with a partner named _data
// runs once for each row of that partner. Each test that runs makes its own Fixture, so no files
// carry over from one to the next.
class tst_Program : public QObject
{
    Q_OBJECT

private slots:
    void help();
    void badArguments_data();
    void badArguments();
    void successfulUpdate();
    void relativePaths();
    void logFolderDefaultsToInstallRoot_data();
    void logFolderDefaultsToInstallRoot();
    void refusedPaths_data();
    void refusedPaths();
    void updateFolderMustBeAFolder_data();
    void updateFolderMustBeAFolder();
    void logSymlinkIsNotFollowed();
    void failedBackupChangesNothing();
    void failedUpdateIsRestored();
    void failedRestoreKeepsBackup();
    void failedUpdateLeavesInstallRootAsBefore();
    void linksInsideTheUpdateStayLinks();
    void linksOutOfTheUpdateAreRefused_data();
    void linksOutOfTheUpdateAreRefused();
    void notWritableInstallRoot_data();
    void notWritableInstallRoot();
    void killedUpdateIsUndone_data();
    void killedUpdateIsUndone();
};

void tst_Program::help()
{
    Fixture f;
    const RunResult result = f.run({ "--help" });
    QCOMPARE(result.exitCode, 0);
    const QString out = QString::fromLocal8Bit(result.out);
    // The texts include the spaces between option and description, so the column layout of the
    // help is checked too. Their order here is the order required in the output.
    const QStringList expected { "--help",
                                 "--privileged                     run with superuser rights",
                                 "--quillane-path <quillane-path>  path to quillane",
                                 "--update-path <update-path>      path to update",
                                 "--backup-path <backup-path>      path to backup",
                                 "--log-path <log_file>            path to log" };
    // With -1 as the start, a text at position 0 passes (0 > -1), while a missing text fails even
    // as the first one, because indexOf() returns -1 and -1 > -1 is false.
    int previous = -1;
    for (const QString& text : expected) {
        const int at = out.indexOf(text);
        QVERIFY2(
            at > previous,
            qPrintable(QStringLiteral("\"%1\" missing or out of order in:\n%2").arg(text, out)));
        previous = at;
    }
}

void tst_Program::badArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expectedError");

    // Standard error is compared as a whole, so this has to equal the program's output letter for
    // letter, including the last line feed.
    const QString invalid
        = QStringLiteral("Invalid args.\nYour are not supposed to run this tool manually.\n");
    QTest::newRow("no arguments") << QStringList() << invalid;
    // The log path is given and the backup path is not. The backup path is required, while
    // logFolderDefaultsToInstallRoot() shows that the log path may be left out.
    QTest::newRow("backup path missing")
        << QStringList { "--quillane-path", "i", "--update-path", "u", "--log-path", "l" }
        << invalid;
    QTest::newRow("unknown option") << QStringList { "--quillane-path", "i", "--update-path", "u",
                                                     "--backup-path",   "b", "--bogus" }
                                    << "Updater: Unknown option 'bogus'.\n";
    // The option stands last, so there is nothing after it that could be taken as its value.
    QTest::newRow("value missing") << QStringList { "--update-path", "u", "--quillane-path" }
                                   << "Updater: Missing value after '--quillane-path'.\n";
}

void tst_Program::badArguments()
{
    QFETCH(QStringList, args);
    QFETCH(QString, expectedError);

    Fixture f;
    const RunResult result = f.run(args);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(QString::fromLocal8Bit(result.err), expectedError);
    // The short names in the rows are relative and would be created in this folder, the working
    // folder of the run. An empty folder therefore shows that the arguments were rejected before
    // anything was made.
    QVERIFY2(QDir(f.tmp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             "a run with bad arguments left files behind");
}

void tst_Program::successfulUpdate()
{
    Fixture f;
    f.makeTrees();
    // A file of this name must be gone from the install root after the run. It is not part of the
    // update, so it belongs in the list of absent files below.
    writeFile(f.install + "/permission_check", "left over");
    // The backup folder may be shared: the run has to remove the subfolder it made and leave this
    // file alone.
    writeFile(f.backup + "/unrelated.txt", "someone else's");
    const auto updateBefore = snapshot(f.update);

    const RunResult result = f.run(f.standardArgs());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    QVERIFY2(f.waitForMarker(), "the GUI program was not started");
    QCOMPARE(readFile(f.marker), QByteArray("new 0\n"));

    // value() gives an empty array for a path that is not there, so a missing file fails these
    // comparisons just as wrong content does.
    const auto installed = snapshot(f.install);
    QCOMPARE(installed.value("quillane2/data.txt"), QByteArray("new data"));
    QCOMPARE(installed.value("quillane2/Updater"), QByteArray("new updater"));
    QCOMPARE(installed.value("quillane2/plugins/added.so"), QByteArray("added"));
    QCOMPARE(installed.value("quillane2/redist/kept.dll"), QByteArray("new kept"));
    QCOMPARE(installed.value("quillane2/only-installed.txt"), QByteArray("untouched"));
    for (const char* skipped : { "quillane2/.hidden", ".hiddendir/inside.txt", "redist_notes.txt",
                                 "redist/VC_redist.x64.exe", "permission_check" })
        QVERIFY2(!installed.contains(skipped), skipped);
    QVERIFY2(QFileInfo(f.install + "/quillane2/empty").isDir(), "the empty folder was not made");
    QVERIFY2(QFileInfo(f.install + "/quillane2/Updater").permissions() & QFileDevice::ExeOwner,
             "the run bit was lost");
    QCOMPARE(snapshot(f.update), updateBefore);

    // Only this run's own backup folder is gone.
    QCOMPARE(QDir(f.backup).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList { "unrelated.txt" });
    // The Visual C++ runtime is Windows's: on Linux its installer in the update is never run.
    QVERIFY2(!QFile::exists(f.installerArgs), "the Windows runtime installer ran on Linux");

    const QStringList messages = f.logMessages(f.logs);
    QCOMPARE(messages.mid(0, 6),
             QStringList({ "Updater started.", "Privileged:  false", "Quillane dir: " + f.install,
                           "Update dir: " + f.update, "backup dir: " + f.backup,
                           "log dir: " + f.logs }));
    // indexOf() gives -1 for a missing message. If the first is above 0 and the second is greater
    // still, both are present and in order.
    const int backupAt = messages.indexOf("Backup quillane...");
    const int updateAt = messages.indexOf("Update quillane...");
    QVERIFY(backupAt > 0 && updateAt > backupAt);
    QCOMPARE(messages.at(updateAt - 1), QStringLiteral("Backup done. Result: true"));

    // With six header lines, backupAt is 6 and updateAt is 12. The copies start at 7, and 12 - 6 -
    // 2 = 4 of them are taken. The 2 stands for the step from backupAt to the first copy and for
    // the "Backup done" line at 11.
    const QStringList backupCopies = messages.mid(backupAt + 1, updateAt - backupAt - 2);
    QCOMPARE(backupCopies.size(), 4);
    // The paths are escaped because they may hold characters with a meaning in a pattern. The name
    // of the run's own folder varies, so \w+ stands for it. The two captures have to be equal: a
    // file keeps its relative path in the backup.
    const QRegularExpression backupCopy("^Copy: " + QRegularExpression::escape(f.install)
                                        + "/(\\S+) -> " + QRegularExpression::escape(f.backup)
                                        + "/quillane_backup_\\w+/(\\S+)$");
    for (const QString& line : backupCopies) {
        const auto match = backupCopy.match(line);
        QVERIFY2(match.hasMatch() && match.captured(1) == match.captured(2), qPrintable(line));
        QVERIFY2(match.captured(1) != "quillane2/plugins/added.so", "a new file was backed up");
    }
    QVERIFY(messages.contains(
        QStringLiteral("Copy: %1/quillane2/plugins/added.so -> %2/quillane2/plugins/added.so")
            .arg(f.update, f.install)));

    const QStringList tail { "Update done. Result: true", "Cleaning backup dir...",
                             "Starting quillane. " + f.install + "/quillane2/SdkQuillane" };
    QCOMPARE(messages.mid(messages.size() - tail.size()), tail);
    // Six header lines, the backup heading, four backup copies, the backup result, the update
    // heading, five update copies and three closing lines make 21. The total catches any extra
    // line that the checks above would miss.
    QCOMPARE(messages.size(), 6 + 1 + 4 + 1 + 1 + 5 + tail.size());
}

void tst_Program::relativePaths()
{
    Fixture f;
    f.makeTrees();

    // The program runs in the temporary folder, so these name the fixture's folders.
    const RunResult result = f.run({ "--quillane-path", "install", "--update-path", "update",
                                     "--backup-path", "backup", "--log-path", "logs" });
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(f.waitForMarker(), "the GUI program was not started");
    QCOMPARE(readFile(f.marker), QByteArray("new 0\n"));
    QCOMPARE(readFile(f.install + "/quillane2/data.txt"), QByteArray("new data"));
    QCOMPARE(readFile(f.install + "/quillane2/plugins/added.so"), QByteArray("added"));
    QVERIFY(QDir(f.backup).isEmpty());
    // The log shows the path as it was given, not made absolute. The folder here is logs itself,
    // as passed above, and not the nested one of the fixture.
    QVERIFY(f.logMessages(f.tmp.filePath("logs")).contains("Quillane dir: install"));
}

void tst_Program::logFolderDefaultsToInstallRoot_data()
{
    QTest::addColumn<QStringList>("logArgs");

    // Both rows go through the same checks: an empty value counts as no value.
    QTest::newRow("log path absent") << QStringList();
    QTest::newRow("log path empty") << QStringList { "--log-path", "" };
}

void tst_Program::logFolderDefaultsToInstallRoot()
{
    QFETCH(QStringList, logArgs);

    Fixture f;
    // The update below holds nothing but the runtime installer, so there is no file to copy. The
    // old launcher stays in place and the marker must read "old 0".
    writeFile(f.install + "/quillane2/SdkQuillane", launcherScript("old"), true);
    writeFile(f.update + "/redist/VC_redist.x64.exe",
              "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$QUILLANE_TEST_INSTALLER_ARGS\"\n", true);
    QVERIFY(QDir().mkpath(f.backup));
    // Earlier runs of the same second left their files: the run empties its file first.
    const QDateTime now = QDateTime::currentDateTime();
    // The log name contains the second in which it is opened, which is not known beforehand. Seven
    // files, from one second before now to five after, cover the likely names.
    for (int second = -1; second <= 5; ++second) {
        writeFile(f.install + "/quillane_update_" + now.addSecs(second).toString("ddMMyyyy_hhmmss")
                      + ".txt",
                  "junk\n");
    }

    // The paths end in a slash or a backslash, while the header lines checked below have neither.
    // The ending must be dropped before the paths are used and logged.
    const RunResult result
        = f.run(QStringList { "--quillane-path", f.install + "/", "--update-path", f.update + "\\",
                              "--backup-path", f.backup + "/" }
                + logArgs);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(f.waitForMarker(), "the GUI program was not started");
    QCOMPARE(readFile(f.marker), QByteArray("old 0\n"));
    QVERIFY(!QFile::exists(f.installerArgs));

    // logMessages() expects a single log file and cannot be used among the seven prepared ones.
    // The run's own log is the one file whose content is no longer the junk line.
    QStringList written;
    for (const QString& name : f.logFiles(f.install)) {
        const QByteArray content = readFile(f.install + "/" + name);
        if (content != "junk\n")
            written.append(name);
    }
    QCOMPARE(written.size(), 1);
    const QByteArray content = readFile(f.install + "/" + written.first());
    QVERIFY2(!content.contains("junk"), "the log file was not emptied");
    const QStringList lines = QString::fromLocal8Bit(content).split('\n', Qt::SkipEmptyParts);
    QStringList messages;
    for (const QString& line : lines)
        messages.append(logLinePattern.match(line).captured(1));
    QCOMPARE(messages.mid(0, 6),
             QStringList({ "Updater started.", "Privileged:  false", "Quillane dir: " + f.install,
                           "Update dir: " + f.update, "backup dir: " + f.backup,
                           "log dir: " + f.install }));
    // An update without files is a success, not an error: nothing is copied and both steps still
    // report true.
    QCOMPARE(messages.filter(QRegularExpression("^Copy:")), QStringList());
    QVERIFY(messages.contains("Backup done. Result: true"));
    QVERIFY(messages.contains("Update done. Result: true"));
}

// The paths are relative to the temporary folder. Each of the three folders takes part in at least
// one forbidden pair.
void tst_Program::refusedPaths_data()
{
    QTest::addColumn<QString>("install");
    QTest::addColumn<QString>("update");
    QTest::addColumn<QString>("backup");
    QTest::addColumn<bool>("refused");

    QTest::newRow("update folder is the install root") << "install"
                                                       << "install"
                                                       << "backup" << true;
    QTest::newRow("backup folder is the install root") << "install"
                                                       << "update"
                                                       << "install" << true;
    QTest::newRow("backup folder is the update folder") << "install"
                                                        << "update"
                                                        << "update" << true;
    // alias is a link to the install root, made by the test. Comparing the paths as text would not
    // notice that they are the same folder.
    QTest::newRow("same folder under another name") << "install"
                                                    << "alias"
                                                    << "backup" << true;
    QTest::newRow("install root inside the update folder") << "update/inner"
                                                           << "update"
                                                           << "backup" << true;
    QTest::newRow("install root inside the backup folder") << "backup/inner"
                                                           << "update"
                                                           << "backup" << true;
    QTest::newRow("update folder inside the backup folder") << "install"
                                                            << "backup/update"
                                                            << "backup" << true;
    // Overlap is allowed in this one direction, so a check that refused every nesting would fail
    // this row.
    QTest::newRow("update folder inside the install root is fine") << "install"
                                                                   << "install/.data/update"
                                                                   << "backup" << false;
}

void tst_Program::refusedPaths()
{
    QFETCH(QString, install);
    QFETCH(QString, update);
    QFETCH(QString, backup);
    QFETCH(bool, refused);

    Fixture f;
    // The fields are replaced before anything is created, so the arguments and the checks below
    // use the row's paths.
    f.install = f.tmp.filePath(install);
    f.update = f.tmp.filePath(update);
    f.backup = f.tmp.filePath(backup);
    QVERIFY(QDir().mkpath(f.install));
    QVERIFY(QFile::link(f.install, f.tmp.filePath("alias")));
    // Writing through alias would put these files into the install root, so that row gets none.
    if (update != "alias")
        writeFile(f.update + "/quillane2/SdkQuillane", launcherScript("new"), true);
    QVERIFY(QDir().mkpath(f.backup));
    // Written after the update's launcher on purpose: when both paths name the same folder, the
    // old launcher is the one that remains.
    writeFile(f.install + "/quillane2/SdkQuillane", launcherScript("old"), true);
    const auto before = snapshot(f.tmp.path());

    const RunResult result = f.run(f.standardArgs());
    if (!refused) {
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(f.waitForMarker(), "the GUI program was not started");
        QCOMPARE(readFile(f.marker), QByteArray("new 0\n"));
        return;
    }
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.startsWith("Invalid paths: "), result.err.constData());
    // snapshot() lists files and would not see an empty log folder, so the folder is checked
    // separately. A refusal has to come before the log is opened.
    QVERIFY2(!QFileInfo::exists(f.logs), "a log was written");
    QCOMPARE(snapshot(f.tmp.path()), before);
}

void tst_Program::updateFolderMustBeAFolder_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("update folder missing") << "missing";
    QTest::newRow("update path is a file") << "file";
    QTest::newRow("update path is a link to nothing") << "dangling link";
}

void tst_Program::updateFolderMustBeAFolder()
{
    QFETCH(QString, kind);

    Fixture f;
    writeFile(f.install + "/quillane2/SdkQuillane", launcherScript("old"), true);
    writeFile(f.install + "/quillane2/data.txt", "old data");
    if (kind == "file")
        writeFile(f.update, "not a folder");
    else if (kind == "dangling link")
        QVERIFY(QFile::link(f.tmp.filePath("nowhere"), f.update));
    const auto before = snapshot(f.tmp.path());

    const RunResult result = f.run(f.standardArgs());
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.startsWith("Invalid paths: "), result.err.constData());
    // The test never creates the backup folder, so its existence would mean that the run made it.
    QVERIFY2(!QFileInfo::exists(f.backup), "a backup folder was made");
    QVERIFY2(!QFileInfo::exists(f.logs), "a log was written");
    QCOMPARE(snapshot(f.tmp.path()), before);
    // A program that was wrongly started could write its marker a little after the updater ends,
    // so half a second is allowed for it. When all is well, this takes the full time.
    QVERIFY2(!QTest::qWaitFor([&f] { return QFile::exists(f.marker); }, 500),
             "the GUI program was started");
}

void tst_Program::logSymlinkIsNotFollowed()
{
    Fixture f;
    f.makeTrees();
    const QString victim = f.tmp.filePath("victim.txt");
    writeFile(victim, "precious");
    QVERIFY(QDir().mkpath(f.logs));
    // The name depends on the second the log is opened: cover the next few.
    const QDateTime now = QDateTime::currentDateTime();
    // Twelve links, from one second before now to ten after, so that the log name the run picks is
    // already taken by a link to the victim.
    for (int second = -1; second <= 10; ++second) {
        QVERIFY(QFile::link(victim,
                            f.logs + "/quillane_update_"
                                + now.addSecs(second).toString("ddMMyyyy_hhmmss") + ".txt"));
    }
    const auto installBefore = snapshot(f.install);

    const RunResult result = f.run(f.standardArgs());
    // A log that cannot be opened ends the run before the update. The victim must be neither
    // emptied nor appended to.
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.startsWith("Can't open " + QFile::encodeName(f.logs)),
             result.err.constData());
    QVERIFY2(result.err.endsWith(".txt for writing\n"), result.err.constData());
    QCOMPARE(readFile(victim), QByteArray("precious"));
    QCOMPARE(snapshot(f.install), installBefore);
    QVERIFY(!QFile::exists(f.marker));
}

void tst_Program::failedBackupChangesNothing()
{
    Fixture f;
    f.makeTrees();
    // A folder where the update has a file cannot be backed up as a file, whoever runs this.
    QVERIFY(QFile::remove(f.install + "/quillane2/data.txt"));
    // writeFile() makes data.txt as a folder, being the parent of inner.txt. This works because
    // the file of that name was removed just before.
    writeFile(f.install + "/quillane2/data.txt/inner.txt", "a folder, not a file");
    const auto installBefore = snapshot(f.install);

    const RunResult result = f.run(f.standardArgs());
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(snapshot(f.install), installBefore);
    // Files copied before the failure must not stay behind, so the started backup is removed as
    // well.
    QVERIFY(QDir(f.backup).isEmpty());
    const QStringList messages = f.logMessages(f.logs);
    // Exactly one such line: the failure is logged with its code and message, and not a second
    // time.
    QVERIFY(messages
                .filter(QRegularExpression(
                    "^Failed to copy from " + QRegularExpression::escape(f.install)
                    + "/quillane2/data.txt to .* \\(Code: \\d+, Message: .+\\)$"))
                .size()
            == 1);
    QVERIFY(messages.contains("Backup done. Result: false"));
    QCOMPARE(messages.last(), QStringLiteral("Cleaning backup dir..."));
    QVERIFY2(!messages.contains("Update quillane..."), "the update was tried");
    QVERIFY(!QFile::exists(f.installerArgs));
    QVERIFY(!QFile::exists(f.marker));
}

void tst_Program::failedUpdateIsRestored()
{
    Fixture f;
    f.makeTrees();
    // A file where the update has a folder: the new file below it cannot be copied.
    writeFile(f.install + "/quillane2/plugins", "a file, not a folder");
    const auto installBefore = snapshot(f.install);

    const RunResult result = f.run(f.standardArgs());
    QCOMPARE(result.exitCode, 1);

    // Every file that existed before has its old content again.
    const auto installed = snapshot(f.install);
    // Looks at the earlier files alone, so additional files would go unnoticed here.
    // failedUpdateLeavesInstallRootAsBefore() compares the whole tree.
    for (auto it = installBefore.cbegin(); it != installBefore.cend(); ++it)
        QVERIFY2(installed.value(it.key()) == it.value(), qPrintable(it.key()));
    QVERIFY(QDir(f.backup).isEmpty());

    const QStringList messages = f.logMessages(f.logs);
    QVERIFY(messages.contains("Backup done. Result: true"));
    QCOMPARE(messages
                 .filter(QRegularExpression("^Failed to copy from "
                                            + QRegularExpression::escape(f.update)
                                            + "/quillane2/plugins/added.so to "))
                 .size(),
             1);
    const int restoreAt = messages.indexOf("Restoring backup...");
    // The restore must follow directly on the failed update. As it succeeds here, the backup is no
    // longer needed and its removal is the last line of the log.
    QVERIFY(restoreAt > 0);
    QCOMPARE(messages.at(restoreAt - 1), QStringLiteral("Update done. Result: false"));
    QCOMPARE(messages.last(), QStringLiteral("Cleaning backup dir..."));
    QVERIFY2(messages.filter("Starting quillane.").isEmpty(), "the GUI program was started");
    QVERIFY(!QFile::exists(f.installerArgs));
    QVERIFY(!QFile::exists(f.marker));
}

void tst_Program::failedRestoreKeepsBackup()
{
    QString why;
    if (!unprivilegedRunsPossible(&why))
        QSKIP(qPrintable(why));

    Fixture f;
    f.makeTrees();
    const QString locked = f.install + "/quillane2/locked";
    writeFile(locked + "/settings.ini", "old settings");
    writeFile(f.update + "/quillane2/locked/settings.ini", "new settings");
    QVERIFY(f.giveAway());
    // Without write permission, files in the folder can be read and so backed up, but no entry can
    // be added, replaced or removed. The backup succeeds and the update fails.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const auto installBefore = snapshot(f.install);

    // The update stays on the locked file for seconds. Meanwhile someone else puts a file into
    // a folder that the update created, so that the restore cannot remove that folder.
    const QString foreign = f.install + "/quillane2/empty/foreign.txt";
    // Runs while the updater is at work. The log line marks the point where the backup is
    // finished, so the foreign file is not there too early. On a timeout the check leaves just
    // this lambda, and run() still waits for the program.
    const auto putForeignFile = [&f, &foreign] {
        QVERIFY2(
            QTest::qWaitFor([&f] { return f.logMessages(f.logs).contains("Update quillane..."); },
                            startTimeoutMs),
            "the update did not begin");
        writeFile(foreign, "someone else's");
    };
    const RunResult result = f.run(f.standardArgs(), true, putForeignFile);
    restoreWritable(locked);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(readFile(foreign), QByteArray("someone else's"));

    const QStringList messages = f.logMessages(f.logs);
    QVERIFY(messages.contains("Update done. Result: false"));
    QVERIFY(messages.contains("Restoring backup..."));
    QVERIFY2(!messages.contains("Cleaning backup dir..."), "the backup was removed");
    const QStringList kept = messages.filter(
        QRegularExpression("^Restoring backup failed for 1 files. Backup kept in: "));
    QCOMPARE(kept.size(), 1);
    // Takes everything after the first ": ", which is the path. A further ": " inside the path
    // would be kept, because section() runs to the end of the text.
    const QString keptDir = kept.first().section(": ", 1);
    QVERIFY2(keptDir.startsWith(f.backup + "/quillane_backup_"), qPrintable(keptDir));
    // The backup is kept because the restore was not complete, and it has to be usable: the old
    // settings must be in it under their relative path.
    QCOMPARE(readFile(keptDir + "/quillane2/locked/settings.ini"), QByteArray("old settings"));

    const auto installed = snapshot(f.install);
    for (auto it = installBefore.cbegin(); it != installBefore.cend(); ++it)
        QVERIFY2(installed.value(it.key()) == it.value(), qPrintable(it.key()));
    QVERIFY(!QFile::exists(f.marker));
}

void tst_Program::failedUpdateLeavesInstallRootAsBefore()
{
    QString why;
    if (!unprivilegedRunsPossible(&why))
        QSKIP(qPrintable(why));

    Fixture f;
    f.makeTrees();
    // Old files with modes of their own, which the restore must bring back too.
    writeFile(f.install + "/quillane2/data.txt", "old data");
    // Modes 0640 and 0500, set on files the update replaces. They differ from what a freshly
    // written file would get, so a restore that brings back just the content is noticed.
    QVERIFY(QFile::setPermissions(f.install + "/quillane2/data.txt",
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ReadGroup));
    QVERIFY(QFile::setPermissions(f.install + "/quillane2/Updater",
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Two levels of folders that the install root does not have. Undoing the update means removing
    // the files first, then deeper, then new.
    writeFile(f.update + "/quillane2/new/deeper/added.txt", "added");
    writeFile(f.update + "/quillane2/new/top.txt", "added");
    // A folder the unprivileged user cannot write: the update fails there, whatever the order.
    const QString locked = f.install + "/quillane2/locked";
    writeFile(locked + "/settings.ini", "old settings");
    writeFile(f.update + "/quillane2/locked/settings.ini", "new settings");
    QVERIFY(f.giveAway());
    QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const auto installBefore = treeState(f.install);

    const RunResult result = f.run(f.standardArgs(), true);
    // Taken before restoreWritable(), because the mode of the locked folder is part of the state
    // and would otherwise differ from the earlier one.
    const auto installAfter = treeState(f.install);
    restoreWritable(locked);
    QCOMPARE(result.exitCode, 1);

    // The full comparison below would fail as well, but this loop names the entry that was left
    // behind.
    for (auto it = installAfter.cbegin(); it != installAfter.cend(); ++it)
        QVERIFY2(installBefore.contains(it.key()),
                 qPrintable("left behind by the failed update: " + it.key()));
    QCOMPARE(installAfter, installBefore);

    const QStringList messages = f.logMessages(f.logs);
    QVERIFY(messages.contains("Update done. Result: false"));
    QVERIFY(messages.contains("Restoring backup..."));
    QCOMPARE(messages.last(), QStringLiteral("Cleaning backup dir..."));
    QVERIFY2(QDir(f.backup).isEmpty(), "the backup was kept although the restore succeeded");
    QVERIFY(!QFile::exists(f.marker));
}

void tst_Program::linksInsideTheUpdateStayLinks()
{
    Fixture f;
    f.makeTrees();
    writeFile(f.update + "/quillane2/lib/libfoo.so.1", "library");
    // Three kinds of links follow: a relative one to a file beside it, one to a folder, and an
    // absolute one into the update folder.
    QVERIFY(QFile::link("libfoo.so.1", f.update + "/quillane2/lib/libfoo.so"));
    QVERIFY(QFile::link("lib", f.update + "/quillane2/current"));
    QVERIFY(QFile::link(f.update + "/quillane2/lib/libfoo.so.1", f.update + "/quillane2/absolute"));
    // The install root had a link of its own where the update has a file: the backup keeps it
    // as a link.
    QVERIFY(QFile::link("Updater", f.install + "/quillane2/data.txt.link"));
    writeFile(f.update + "/quillane2/data.txt.link", "now a file");
    // A link that leads nowhere is not part of the update.
    QVERIFY(QFile::link("missing.txt", f.update + "/quillane2/dangling.txt"));
    // treeState() records the links themselves, while snapshot() would read through them.
    const auto updateBefore = treeState(f.update);

    const RunResult result = f.run(f.standardArgs());
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(f.waitForMarker(), "the GUI program was not started");

    const QString lib = f.install + "/quillane2/lib";
    QVERIFY2(QFileInfo(lib + "/libfoo.so").isSymLink(), "a linked file was copied as a file");
    QCOMPARE(linkText(lib + "/libfoo.so"), QStringLiteral("libfoo.so.1"));
    QVERIFY2(QFileInfo(f.install + "/quillane2/current").isSymLink(),
             "a linked folder was copied as a folder");
    QCOMPARE(linkText(f.install + "/quillane2/current"), QStringLiteral("lib"));
    // Goes through two links, current to lib and libfoo.so to libfoo.so.1, so it shows that the
    // installed links work together.
    QCOMPARE(readFile(f.install + "/quillane2/current/libfoo.so"), QByteArray("library"));
    // An absolute link into the update leads to the installed copy, not back into the update.
    QVERIFY(QFileInfo(f.install + "/quillane2/absolute").isSymLink());
    // Compares where the link ends and leaves open whether its text is relative or absolute.
    QCOMPARE(QFileInfo(f.install + "/quillane2/absolute").canonicalFilePath(),
             QFileInfo(lib + "/libfoo.so.1").canonicalFilePath());
    QCOMPARE(readFile(f.install + "/quillane2/data.txt.link"), QByteArray("now a file"));
    // isSymLink() is true even for a link that leads nowhere. exists() would be false for such a
    // link and could not show that it was copied.
    QVERIFY2(!QFileInfo(f.install + "/quillane2/dangling.txt").isSymLink(),
             "a link to nothing was copied");
    QCOMPARE(treeState(f.update), updateBefore);
}

void tst_Program::linksOutOfTheUpdateAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("target");

    // The temporary folder has a random name known only at run time, so <tmp> is replaced in the
    // test itself.
    QTest::newRow("absolute link outside") << "abs.txt"
                                           << "<tmp>/victim.txt";
    // Seen from update/quillane2, the first ".." is the update folder and the second the temporary
    // folder, where victim.txt lies.
    QTest::newRow("relative link climbing out") << "up.txt"
                                                << "../../victim.txt";
    QTest::newRow("link to a folder outside") << "outside"
                                              << "<tmp>/outside";
    // Shortened as text, "here/.." cancels out and the path becomes update/victim.txt, which is
    // inside. When followed, here leads to quillane2, the first ".." to update and the second to
    // the temporary folder, so it ends outside. Only resolving the links shows this.
    QTest::newRow("inside as written, outside once resolved") << "tricky.txt"
                                                              << "here/../../victim.txt";
}

void tst_Program::linksOutOfTheUpdateAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, target);

    Fixture f;
    f.makeTrees();
    // The targets have to exist. A link that leads nowhere is left out of an update without an
    // error, and the run would then not be refused.
    writeFile(f.tmp.filePath("victim.txt"), "private");
    writeFile(f.tmp.filePath("outside/secret.txt"), "private");
    // "here" leads to its own folder, so "here/.." is the update folder itself.
    QVERIFY(QFile::link(".", f.update + "/quillane2/here"));
    const QString entry = f.update + "/quillane2/" + name;
    QVERIFY(QFile::link(QString(target).replace("<tmp>", f.tmp.path()), entry));
    const auto installBefore = treeState(f.install);

    const RunResult result = f.run(f.standardArgs());
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(treeState(f.install), installBefore);
    QVERIFY2(QDir(f.backup).isEmpty(), "a backup was made");
    const QStringList messages = f.logMessages(f.logs);
    // The message has to name the link that caused the refusal, which tells the user where to
    // look. The \b keeps a longer name that merely begins with this one from matching.
    QVERIFY2(!messages
                  .filter(QRegularExpression("^Refusing the update: .*"
                                             + QRegularExpression::escape(entry) + "\\b"))
                  .isEmpty(),
             qPrintable(messages.join('\n')));
    // The links are checked before the backup starts, so a refused update leaves nothing to undo.
    QVERIFY2(!messages.contains("Backup quillane..."), "the update went ahead");
    QVERIFY(!QTest::qWaitFor([&f] { return QFile::exists(f.marker); }, 500));
}

void tst_Program::notWritableInstallRoot_data()
{
    QTest::addColumn<bool>("privileged");
    QTest::addColumn<int>("exitCode");

    // Without the option, an install root that cannot be written is no error: the update is
    // skipped and the installed program starts. With the option, the same state ends in exit code
    // 1 and no program is started.
    QTest::newRow("not privileged: starts the program unchanged") << false << 0;
    QTest::newRow("privileged: fails") << true << 1;
}

void tst_Program::notWritableInstallRoot()
{
    QFETCH(bool, privileged);
    QFETCH(int, exitCode);

    QString why;
    if (!unprivilegedRunsPossible(&why))
        QSKIP(qPrintable(why));

    Fixture f;
    f.makeTrees();
    QVERIFY(f.giveAway());
    // Locks the install root itself, while the folders below it stay writable. A check of the
    // subfolders alone would not notice this.
    QVERIFY(QFile::setPermissions(f.install, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const auto installBefore = snapshot(f.install);

    QStringList args = f.standardArgs();
    if (privileged)
        args.prepend("--privileged");
    const RunResult result = f.run(args, true);
    restoreWritable(f.install);
    QCOMPARE(result.exitCode, exitCode);

    if (privileged) {
        QCOMPARE(result.err, QByteArray());
        QVERIFY(!QFile::exists(f.marker));
    } else {
        // No log is opened in this case, so the line that otherwise goes to the log appears on
        // standard error, without a time stamp.
        QCOMPARE(result.err,
                 "Starting quillane. " + QFile::encodeName(f.install) + "/quillane2/SdkQuillane\n");
        QVERIFY2(f.waitForMarker(), "the GUI program was not started");
        QCOMPARE(readFile(f.marker), QByteArray("old 0\n"));
    }
    QVERIFY2(!QFileInfo::exists(f.logs), "a log was written");
    QCOMPARE(snapshot(f.install), installBefore);
    QVERIFY(QDir(f.backup).isEmpty());
}

void tst_Program::killedUpdateIsUndone_data()
{
    QTest::addColumn<int>("stopAfter"); // files of the update in place when the run is killed
    QTest::addColumn<bool>("byUpdater"); // the next start is an updater's, else a recovery alone

    // Both counts are below the five files the update copies, so the kill falls between the first
    // copy and the last.
    QTest::newRow("killed after the first file, recovered alone") << 1 << false;
    QTest::newRow("killed after three files, recovered alone") << 3 << false;
    QTest::newRow("killed after three files, next update") << 3 << true;
}

// The updater runs in a child (this program) that is killed with SIGKILL once some files of the
// update are in place; the next start puts the install root back as it was before the update.
void tst_Program::killedUpdateIsUndone()
{
    QFETCH(int, stopAfter);
    QFETCH(bool, byUpdater);

    Fixture f;
    f.makeTrees();
    const auto installBefore = treeState(f.install);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // main() of the child sees this variable and runs the updater core instead of the tests. The
    // value is the number of copies after which it stops.
    env.insert(QStringLiteral("QUILLANE_TEST_UPDATE_CHILD"), QString::number(stopAfter));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), f.standardArgs());
    QByteArray out;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     // The word may arrive in pieces, so the output is collected over all reads.
                     // The second condition ends the wait early when the child exits without
                     // reaching the stop, and the next check then shows what it printed.
                     out += child.readAllStandardOutput();
                     return out.contains("stopped\n") || child.state() == QProcess::NotRunning;
                 },
                 60000),
             "the child did not reach the stop");
    QVERIFY2(out.contains("stopped\n"), out.constData());
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished());
    // Shows that the child died from the signal and had no chance to clean up by an ordinary exit.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    // Half updated: new files beside old ones, and no file missing or cut.
    const auto mixed = treeState(f.install);
    QVERIFY2(mixed != installBefore, "nothing was updated before the kill");
    // Only the names are compared, since the content may be old or new. A file that is missing
    // would mean that the old one was removed before the new one was ready.
    for (auto it = installBefore.cbegin(); it != installBefore.cend(); ++it)
        QVERIFY2(mixed.contains(it.key()), qPrintable("missing after the kill: " + it.key()));
    const QStringList backups = QDir(f.backup).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(backups.size(), 1);
    // The recovery below is given the backup folder and nothing else, so what it needs to know
    // about the install root has to be stored there.
    QVERIFY(QFileInfo::exists(f.backup + "/" + backups.first() + "/" + Updater::journalFileName()));

    if (!byUpdater) {
        // The result is 0 both when an update was undone and when there was nothing to undo, as
        // the second call shows.
        QCOMPARE(Updater::recoverUnfinishedUpdates(f.backup), 0);
        QCOMPARE(treeState(f.install), installBefore);
        QVERIFY2(QDir(f.backup).isEmpty(), "the backup of the undone update was kept");
        // Once is enough: nothing is left to undo.
        QCOMPARE(Updater::recoverUnfinishedUpdates(f.backup), 0);
        QCOMPARE(treeState(f.install), installBefore);
        return;
    }

    const RunResult result = f.run(f.standardArgs());
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(f.waitForMarker(), "the GUI program was not started");
    const QStringList messages = f.logMessages(f.logs);
    const int undoneAt = messages.indexOf(
        QStringLiteral("The unfinished update of %1 was undone.").arg(f.install));
    QVERIFY2(undoneAt > 0, qPrintable(messages.join('\n')));
    // The undo has to come before the new backup, or half-updated files would be saved as the old
    // state.
    QVERIFY(undoneAt < messages.indexOf("Backup quillane..."));
    // The new run backed up the old files again, not the half-updated ones.
    const auto installed = snapshot(f.install);
    QCOMPARE(installed.value("quillane2/data.txt"), QByteArray("new data"));
    QCOMPARE(installed.value("quillane2/Updater"), QByteArray("new updater"));
    QCOMPARE(installed.value("quillane2/plugins/added.so"), QByteArray("added"));
    // Both backups must be gone: the one left by the killed run and the one made by this run.
    QVERIFY(QDir(f.backup).isEmpty());
}

// The updater core run in this process, killed by the parent once `stopAfter` files are in place.
int runUpdateChild(int argc, char** argv, int stopAfter)
{
    QCoreApplication app(argc, argv);
    const std::optional<Updater::Options> options = Updater::parseArguments(app.arguments());
    // An early return prints no "stopped", so the parent sees the child end and fails its check
    // instead of waiting for the full minute.
    if (!options)
        return 2;
    const auto runtimeInfo = Updater::createRuntimeInfo();
    // The update gets a plain pointer that it does not own. runtimeInfo is declared first and is
    // therefore destroyed after it.
    Updater::Update update(*options, runtimeInfo.get());
    update.setLauncherWait(0);
    int copied = 0;
    // copied is captured by reference and outlives the hook's use, because run() is called in this
    // function. With stopAfter 3, the first two calls return and the third one stops the process
    // there.
    update.setCopyHook([&copied, stopAfter](const QString&) {
        if (++copied < stopAfter)
            return;
        std::printf("stopped\n");
        // Standard output is a pipe here and therefore buffered. Without the flush the text would
        // stay in this process and the parent would wait in vain.
        std::fflush(stdout);
        // Until the parent's SIGKILL.
        for (;;)
            ::pause();
    });
    // Reached when fewer than stopAfter copies were made. The parent then finds no "stopped" in
    // the output and reports the failure.
    return update.run();
}

int main(int argc, char** argv)
{
    // An unset variable or one that is no number gives 0, which means the normal tests. This has
    // to be decided before Qt Test sees the arguments, since the child's arguments are updater
    // options that Qt Test does not know.
    const int stopAfter = qEnvironmentVariableIntValue("QUILLANE_TEST_UPDATE_CHILD");
    if (stopAfter > 0)
        return runUpdateChild(argc, argv, stopAfter);
    QCoreApplication app(argc, argv);
    tst_Program test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_program.moc"
