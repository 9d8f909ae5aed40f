// The real program, started as the system would start it, with a home, configuration, data and
// temporary folders of its own.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "testsupport/files.h"

#include <memory>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Starts the real executable as a child process in a temporary folder tree and judges it from
// outside: by its error stream, its exit code and the files it leaves. init() builds a new tree
// and environment before a test, start() launches the program with them, and Run gathers the
// output while the event loop turns. The usual course is to wait for the log path line, send a
// signal, take the exit code, and only then read logs and settings. Tests with several starts rely
// on the tree staying the same between them, since locks, sockets and logs carry over.
const QString program = QStringLiteral(QUILLANE_PROGRAM);
// Serves as both user id and group id when a test run as root has to start the program without
// root's rights.
constexpr int nobody = 65534;

// Describes a whole log line: bracketed time, level, optional category, text. The hour may have
// one or two digits, so both "9:03:07.123" and "09:03:07.123" fit. A message that ran on to a
// second line would fail, because the continuation lacks the prefix.
const QRegularExpression linePattern(QStringLiteral(
    R"(^\[\d{4}-\d{2}-\d{2} \d{1,2}:\d{2}:\d{2}\.\d{3} \S+\] \((debug|info|warning|critical|fatal)\) (<[^<>]+> )?(.*)$)"));

// One run of the program; its error stream is collected as it comes.
class Run
{
public:
    // Both handlers are connected before the start so that no early output is missed. Standard
    // output is read and dropped to keep it from piling up in memory. The handlers capture this,
    // so a Run has to stay at its address; start() hands it out in a unique_ptr.
    Run(const QString& executable, const QStringList& arguments, const QProcessEnvironment& env)
    {
        process_.setProcessEnvironment(env);
        QObject::connect(&process_, &QProcess::readyReadStandardError,
                         [this] { stderr_ += process_.readAllStandardError(); });
        QObject::connect(&process_, &QProcess::readyReadStandardOutput,
                         [this] { process_.readAllStandardOutput(); });
        process_.start(executable, arguments);
    }
    // A failed QVERIFY leaves its test at once, so a program may still be running here. It is
    // ended while stderr_ still exists: that member is destroyed before process_, and the output
    // handler writes to it.
    ~Run()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // Searches everything received since the start, so text that arrived before the call counts at
    // once. The wait also stops when the process ends, which spares a failed start the full
    // timeout; the second search then tells "text seen" from "process gone".
    bool waitForStderr(const QString& text, int timeoutMs = 20000)
    {
        return QTest::qWaitFor(
                   [&] {
                       stderr_ += process_.readAllStandardError();
                       return stderrText().contains(text)
                           || process_.state() == QProcess::NotRunning;
                   },
                   timeoutMs)
            && stderrText().contains(text);
    }
    // The log path line marks a start that became the primary instance. A start that hands over to
    // a running one ends without it, so tests also use its absence as evidence.
    bool waitForStarted() { return waitForStderr(QStringLiteral("Log filepath:")); }
    // Sends any signal number, which QProcess does not offer; SIGINT needs this. Call it only
    // while the process runs: processId() is 0 afterwards, and a pid of 0 addresses the caller's
    // own process group.
    void signal(int number) { ::kill(pid_t(process_.processId()), number); }

    // The exit code, or -1 when it did not end by itself in time or was killed.
    int exitCode(int timeoutMs = 20000)
    {
        // On a timeout the process is left running; the destructor ends it.
        if (!QTest::qWaitFor([&] { return process_.state() == QProcess::NotRunning; }, timeoutMs))
            return -1;
        // Fetches what was written just before the end, so stderrText() is complete once
        // exitCode() has returned after a finished run.
        stderr_ += process_.readAllStandardError();
        // After a death by signal exitCode() has no meaning, so -1 is returned instead. It cannot
        // be mistaken for a real code, which lies between 0 and 255 here.
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    bool isRunning() const { return process_.state() == QProcess::Running; }
    // Decodes the collected bytes as a whole on each call, so a UTF-8 character split between two
    // reads still comes out right.
    QString stderrText() const { return QString::fromUtf8(stderr_); }
    QProcess& process() { return process_; }

private:
    QProcess process_;
    QByteArray stderr_;
};

using TestSupport::readLines;

// Compares the part after the first "] " for equality, not containment. "[... 9:03:07.123 UTC]
// (info) <Quillane> X" matches "(info) <Quillane> X" but not "(info) <Quillane>". Lines without
// that separator are passed over.
bool hasLine(const QStringList& lines, const QString& untimed)
{
    for (const QString& line : lines) {
        const int end = line.indexOf(QLatin1String("] "));
        if (end >= 0 && line.mid(end + 2) == untimed)
            return true;
    }
    return false;
}

// Needs root's rights. The entries below the top are changed with lchown, so a symbolic link
// changes hands itself and its target, perhaps outside the tree, is left alone. The first failure
// stops the walk with the tree partly changed.
bool chownTree(const QString& path, int uid, int gid)
{
    if (::chown(QFile::encodeName(path).constData(), uid_t(uid), gid_t(gid)) != 0)
        return false;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (::lchown(QFile::encodeName(it.next()).constData(), uid_t(uid), gid_t(gid)) != 0)
            return false;
    }
    return true;
}

} // namespace

// A slot with a matching _data slot runs once per row, and init() runs before each row too, so
// rows share no files or settings.
class tst_Program : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void commandLineErrors_data();
    void commandLineErrors();
    void firstStart();
    void quitSignals_data();
    void quitSignals();
    void fourStartsKeepThreeLogs();
    void secondInstanceHandsOver();
    void startAfterKilledInstance();
    void unwritableProgramFolder_data();
    void unwritableProgramFolder();
    void brokenMirrorListStopsInOrder_data();
    void brokenMirrorListStopsInOrder();
    void unreachablePrimaryFailsTheSecondStart();
    void unusableChannelFolderIsReported();
    void unfinishedUpdateIsUndoneAtStart();

private:
    // The folders of one user; everything the program writes lands below root.
    QString path(const QString& relative) const { return root_->filePath(relative); }
    QString logFolder() const { return path("config/corvane/quillane"); }
    // The settings file lies beside the log folder, not in it, so it never shows up in logFiles().
    QString settingsFile() const { return path("config/corvane/quillane.json"); }
    QStringList logFiles() const
    {
        // Sorted by name because the tests compare whole lists. A folder that does not exist gives
        // an empty list, which commandLineErrors() counts on.
        return QDir(logFolder()).entryList({ "*.log" }, QDir::Files, QDir::Name);
    }
    QStringList defaultArguments() const { return { "--config", path("mirrors.xml") }; }
    std::unique_ptr<Run> start(const QStringList& arguments, const QString& executable = program,
                               const QStringList& prefix = {});

    // Replaced by init(); destroying the old object removes the previous test's tree from the
    // disk.
    std::unique_ptr<QTemporaryDir> root_;
    // Filled afresh by init(), so a test may change it, as unusableChannelFolderIsReported() does,
    // without affecting the next.
    QProcessEnvironment env_;
};

void tst_Program::init()
{
    QVERIFY(QFileInfo(program).isExecutable());
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    for (const char* folder : { "home", "tmp", "config", "data", "cache", "runtime" })
        QVERIFY(QDir(root_->path()).mkdir(QString::fromLatin1(folder)));
    // mkdir() leaves the group and other rights to the umask, while a runtime folder is expected
    // to be its owner's alone.
    QVERIFY(QFile::setPermissions(
        path("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QFile mirrors(path("mirrors.xml"));
    QVERIFY(mirrors.open(QIODevice::WriteOnly));
    // The only mirror is a loopback address, so requests made to it stay on this machine.
    mirrors.write("<config><api><mirror id=\"local\" name=\"Local\">"
                  "<host>http://127.0.0.1:9</host></mirror></api></config>\n");
    mirrors.close();

    // Starts from the real environment to keep such things as the search path, then redirects
    // every folder the tests look at into the temporary tree.
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert("HOME", path("home"));
    env_.insert("TMPDIR", path("tmp"));
    env_.insert("XDG_CONFIG_HOME", path("config"));
    env_.insert("XDG_DATA_HOME", path("data"));
    env_.insert("XDG_CACHE_HOME", path("cache"));
    env_.insert("XDG_RUNTIME_DIR", path("runtime"));
    // Lets the program open its windows on a machine without a display.
    env_.insert("QT_QPA_PLATFORM", "offscreen");
    // These two variables can change the form of Qt's messages or suppress some of them, and the
    // tests compare log lines word for word.
    env_.remove("QT_MESSAGE_PATTERN");
    env_.remove("QT_LOGGING_RULES");
}

// With a prefix, its first word becomes the executable and the program an argument: { "setpriv",
// "--reuid=65534" } with copy and "--config" runs setpriv with "--reuid=65534", copy, "--config".
std::unique_ptr<Run> tst_Program::start(const QStringList& arguments, const QString& executable,
                                        const QStringList& prefix)
{
    if (prefix.isEmpty())
        return std::make_unique<Run>(executable, arguments, env_);
    return std::make_unique<Run>(prefix.first(),
                                 prefix.mid(1) + QStringList { executable } + arguments, env_);
}

void tst_Program::commandLineErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown option") << QStringList { "--bogus" } << "Unknown option 'bogus'.";
    QTest::newRow("option without value")
        << QStringList { "--config" } << "Missing value after '--config'.";
}

void tst_Program::commandLineErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    auto run = start(arguments);
    QCOMPARE(run->exitCode(), 1);
    QVERIFY2(run->stderrText().contains(message), qPrintable(run->stderrText()));
    // The command line has to be refused before anything reaches the disk, so neither a log nor a
    // settings file may exist.
    QVERIFY2(logFiles().isEmpty(), "a log was written before the command line was checked");
    QVERIFY(!QFile::exists(settingsFile()));

    // The instance was released: the next start is a primary again.
    auto next = start(defaultArguments());
    QVERIFY2(next->waitForStarted(), qPrintable(next->stderrText()));
    next->signal(SIGTERM);
    QCOMPARE(next->exitCode(), 0);
}

void tst_Program::firstStart()
{
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).absolutePath()));
    {
        // The inner scope closes the file, and so flushes it, before the program starts and reads
        // it.
        QFile settings(settingsFile());
        QVERIFY(settings.open(QIODevice::WriteOnly));
        // The older form: projects as an object from id to path, without a version. The end of the
        // test expects version 2 and an array, with "p1": "/work/one/one.project" turned into an
        // object with id and filepath.
        settings.write(
            R"({"projects": {"p1": "/work/one/one.project", "p2": "/work/two/two.project"}})");
    }

    auto run = start(defaultArguments());
    QVERIFY2(run->waitForStarted(), qPrintable(run->stderrText()));
    // Waited for separately because the log path line alone does not show that the migration is
    // done; a signal sent too early could end the program before it.
    QVERIFY(run->waitForStderr("Configuration file migration"));
    run->signal(SIGTERM);
    QCOMPARE(run->exitCode(), 0);

    QCOMPARE(logFiles(), QStringList { "quillane_0.log" });
    const QString logPath = logFolder() + "/quillane_0.log";
    const QStringList lines = readLines(logPath);
    QVERIFY(!lines.isEmpty());
    for (const QString& line : lines)
        QVERIFY2(linePattern.match(line).hasMatch(), qPrintable(line));
    const QStringList expected = {
        "(info) <Quillane> Corvane SdkQuillane version: 2.1.5 , build: 12848",
        "(info) <Quillane> Latest supported SDK version: 2.22.0.2",
        "(info) <Quillane> Log filepath: " + logPath,
        "(info) <Quillane> Configuration file migration: migration completed successfully.",
    };
    for (const QString& line : expected)
        QVERIFY2(hasLine(lines, line), qPrintable(line + "\n--- log:\n" + lines.join('\n')));
    // The Windows runtime libraries are looked for on Windows only.
    for (const QString& line : lines)
        QVERIFY2(!line.contains("vcruntime140") && !line.contains("msvcp140"), qPrintable(line));
    // endsWith() leaves out the time at the front, which cannot be known beforehand.
    QVERIFY2(lines.at(0).endsWith(expected.at(0)), "the version line comes first");

    // Every line of the file went to the error stream as well.
    const QString errors = run->stderrText();
    // The whole line is looked for, time included, so file and stream must carry the same
    // formatted text.
    for (const QString& line : lines)
        QVERIFY2(errors.contains(line), qPrintable(line));

    // Keeps only the read and write bits of group and others and expects none. Mode 0600 leaves
    // nothing and passes; 0644 leaves ReadGroup and ReadOther and fails.
    QCOMPARE(QFileInfo(logPath).permissions()
                 & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                    | QFileDevice::WriteOther),
             QFileDevice::Permissions());

    QFile settings(settingsFile());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QJsonObject migrated = QJsonDocument::fromJson(settings.readAll()).object();
    QCOMPARE(migrated.value("version").toInt(), 2);
    QCOMPARE(
        migrated.value("projects").toArray(),
        (QJsonArray { QJsonObject { { "id", "p1" }, { "filepath", "/work/one/one.project" } },
                      QJsonObject { { "id", "p2" }, { "filepath", "/work/two/two.project" } } }));
}

void tst_Program::quitSignals_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void tst_Program::quitSignals()
{
    QFETCH(int, signalNumber);
    auto run = start(defaultArguments());
    QVERIFY2(run->waitForStarted(), qPrintable(run->stderrText()));
    run->signal(signalNumber);
    // A signal left to its default action would kill the process and give -1 here, so 0 shows that
    // the program caught it and ended normally.
    QCOMPARE(run->exitCode(), 0);
    // An orderly end: the job queue was taken down with the application object.
    QVERIFY2(run->stderrText().contains("Tbb::Scheduler::shutdown_locked: done."),
             qPrintable(run->stderrText()));
}

void tst_Program::fourStartsKeepThreeLogs()
{
    // Each start must have ended before the next begins, or the next would hand over to it and
    // open no log.
    for (int i = 0; i < 4; ++i) {
        auto run = start(defaultArguments());
        QVERIFY2(run->waitForStarted(), qPrintable(run->stderrText()));
        run->signal(SIGTERM);
        QCOMPARE(run->exitCode(), 0);
        // The first start finds no settings file; later ones find the one left at version 2.
        if (i > 0)
            QVERIFY(
                run->stderrText().contains("Configuration file has already migrated (version: 2)"));
    }
    QCOMPARE(logFiles(), (QStringList { "quillane_0.log", "quillane_1.log", "quillane_2.log" }));
}

void tst_Program::secondInstanceHandsOver()
{
    auto first = start(defaultArguments());
    QVERIFY2(first->waitForStarted(), qPrintable(first->stderrText()));

    auto second = start(defaultArguments() + QStringList { "ruradidoza://navigate/?asset=42" });
    // A handover shows in three things: the second start succeeds, it opens no log, and the first
    // goes on running.
    QCOMPARE(second->exitCode(), 0);
    QVERIFY2(!second->stderrText().contains("Log filepath:"), "the second start opened a log");
    QCOMPARE(logFiles(), QStringList { "quillane_0.log" });
    QVERIFY(first->isRunning());

    first->signal(SIGTERM);
    QCOMPARE(first->exitCode(), 0);
}

void tst_Program::startAfterKilledInstance()
{
    auto first = start(defaultArguments());
    QVERIFY2(first->waitForStarted(), qPrintable(first->stderrText()));
    first->process().kill();
    // Confirms the death by signal, which gave the program no chance to release its lock or remove
    // its socket.
    QCOMPARE(first->exitCode(), -1);

    // The block and the socket of the killed one are still there.
    auto next = start(defaultArguments());
    QVERIFY2(next->waitForStarted(), qPrintable(next->stderrText()));
    QVERIFY(next->stderrText().contains("is gone. Taking over."));

    // And it is a real primary: a later start hands over to it.
    auto third = start(defaultArguments() + QStringList { "ruradidoza://navigate/?asset=1" });
    QCOMPARE(third->exitCode(), 0);
    QVERIFY(!third->stderrText().contains("Log filepath:"));
    QVERIFY(next->isRunning());

    next->signal(SIGTERM);
    QCOMPARE(next->exitCode(), 0);
}

void tst_Program::unwritableProgramFolder_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::newRow("read-only program folder") << false;
    QTest::newRow("program file of another user") << true;
}

// Covers two obstacles: a folder nobody may write to, and a writable folder whose program file
// belongs to someone else. An ordinary user can set up only the first; root can set up both but
// must then run the program as another user.
void tst_Program::unwritableProgramFolder()
{
    QFETCH(bool, folderWritable);
    const bool asRoot = ::geteuid() == 0;
    if (!asRoot && folderWritable)
        QSKIP("needs a program file owned by another user (run as root)");
    if (asRoot && QStandardPaths::findExecutable("setpriv").isEmpty())
        QSKIP("setpriv is needed to drop root's rights");

    const QString folder = path("install/quillane2");
    QVERIFY(QDir().mkpath(folder));
    const QString copy = folder + "/SdkQuillane";
    // The copy gives the test a program folder whose rights and owner it can change without
    // touching the build. QFile::copy() carries the permissions over, so it stays executable.
    QVERIFY(QFile::copy(program, copy));
    QStringList prefix;
    if (asRoot) {
        // Root may write anywhere: the run belongs to an unprivileged user who owns the tree.
        QVERIFY(chownTree(root_->path(), nobody, nobody));
        // Has to follow chownTree(), which would otherwise give this file to the unprivileged user
        // again.
        if (folderWritable)
            QVERIFY(::chown(QFile::encodeName(copy).constData(), 0, 0) == 0);
        // setpriv replaces itself with the program, so the process id stays the same and signal()
        // reaches the program itself.
        prefix = QStringList { "setpriv", QString("--reuid=%1").arg(nobody),
                               QString("--regid=%1").arg(nobody), "--clear-groups" };
    }
    // Comes after the copy, since an ordinary user could no longer create a file in the folder.
    if (!folderWritable)
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);

    auto run = start(defaultArguments(), copy, prefix);
    const QString message = "Cannot write to the installation directory " + folder
        + ". Reinstall SDK Quillane into a writable location.";
    QVERIFY2(run->waitForStderr(message), qPrintable(run->stderrText()));
    // The message box waits for the user; a quit request stands in for the OK button.
    QVERIFY(run->isRunning());
    run->signal(SIGTERM);
    // The quit request closes the program as usual, yet the code stays 1 because the start itself
    // failed.
    QCOMPARE(run->exitCode(), 1);

    QVERIFY(
        hasLine(readLines(logFolder() + "/quillane_0.log"), "(critical) <Quillane> " + message));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

void tst_Program::brokenMirrorListStopsInOrder_data()
{
    // The "-" is needed because an empty array already stands for a file that exists with nothing
    // in it.
    QTest::addColumn<QByteArray>("contents"); // "-": no file at all
    QTest::addColumn<QString>("description");
    QTest::newRow("missing") << QByteArray("-") << "File was not found";
    QTest::newRow("empty") << QByteArray() << "No document element found";
    // An empty description matches any ending, so this row checks the fixed start of the message
    // and leaves the parser's wording open.
    QTest::newRow("not well-formed") << QByteArray("<config><api>") << "";
    // Well-formed XML with a mirror in it, but its host is a local file, so no mirror is left to
    // use.
    QTest::newRow("only a file host")
        << QByteArray("<config><api><mirror id=\"local\" name=\"Local\">"
                      "<host>file:///etc/passwd</host></mirror></api></config>")
        << "No usable mirror";
}

void tst_Program::brokenMirrorListStopsInOrder()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, description);
    const QString broken = path("broken.xml");
    if (contents != "-") {
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    auto run = start({ "--config", broken });
    QCOMPARE(run->exitCode(), 1); // -1 for an abort
    // For the "missing" row this becomes "Error: Config file reading error (.../broken.xml): File
    // was not found".
    const QString stop = "Error: Config file reading error (" + broken + "): " + description;
    QVERIFY2(run->stderrText().contains(stop), qPrintable(run->stderrText()));
    // Unlike a command line error, this one comes after the log was opened, so it has to be found
    // there as well.
    QVERIFY2(readLines(logFolder() + "/quillane_0.log").join('\n').contains(stop),
             "the stop is not in the log");

    // The instance was released: the next start is a primary of its own, not a take-over.
    auto next = start(defaultArguments());
    QVERIFY2(next->waitForStarted(), qPrintable(next->stderrText()));
    // A start alone would prove little, since a take-over also succeeds; the absence of its
    // message shows that the failed run released the instance.
    QVERIFY2(!next->stderrText().contains("is gone. Taking over."), "the instance block was left");
    next->signal(SIGTERM);
    QCOMPARE(next->exitCode(), 0);
}

void tst_Program::unreachablePrimaryFailsTheSecondStart()
{
    auto first = start(defaultArguments());
    QVERIFY2(first->waitForStarted(), qPrintable(first->stderrText()));
    // The primary lives on, but its channel is gone.
    QStringList sockets;
    // QDir::System is what makes the listing include sockets.
    for (const QString& name : QDir(path("runtime")).entryList(QDir::System | QDir::NoDotAndDotDot))
        if (name.size() == 44) // the instance key
            sockets.append(name);
    // Exactly one match is required before anything is removed, so the test cannot delete some
    // other file and go on.
    QCOMPARE(sockets.size(), 1);
    // Removing the name leaves the first process alive but gives newcomers nothing to connect to.
    // As the owner still lives, the second start must report an error, not take over as after a
    // kill.
    QVERIFY(QFile::remove(path("runtime/" + sockets.first())));

    auto second = start(defaultArguments() + QStringList { "ruradidoza://navigate/?asset=42" });
    QCOMPARE(second->exitCode(), 1);
    QVERIFY2(second->stderrText().contains("Cannot reach the running instance: "),
             qPrintable(second->stderrText()));
    QVERIFY(first->isRunning());
    first->signal(SIGTERM);
    QCOMPARE(first->exitCode(), 0);
}

void tst_Program::unusableChannelFolderIsReported()
{
    // Without a runtime folder the channel goes into a folder of the user's own in the temporary
    // folder; one that others may write to is refused.
    env_.remove("XDG_RUNTIME_DIR");
    // The usual mode of a shared temporary folder: writable for all, with the sticky bit.
    QVERIFY(::chmod(QFile::encodeName(path("tmp")).constData(), 01777) == 0);
    // The folder name ends in the user id; for user 1000 it is "tmp/quillane-1000".
    const QString squatted = path(QString("tmp/quillane-%1").arg(::geteuid()));
    QVERIFY(QDir().mkpath(squatted));
    // Set explicitly because the umask would normally strip the write rights of others from a new
    // folder.
    QVERIFY(::chmod(QFile::encodeName(squatted).constData(), 0777) == 0);

    auto run = start(defaultArguments());
    // A refused channel is only a warning: the program still starts, and later ends with 0.
    QVERIFY2(run->waitForStarted(), qPrintable(run->stderrText()));
    QVERIFY2(run->waitForStderr("The single-instance channel could not be opened: " + squatted
                                + " is open to other users"),
             qPrintable(run->stderrText()));
    // No socket may have been created in the refused folder.
    QVERIFY(QDir(squatted).entryList(QDir::System | QDir::NoDotAndDotDot).isEmpty());
    run->signal(SIGTERM);
    QCOMPARE(run->exitCode(), 0);
    QVERIFY(
        readLines(logFolder() + "/quillane_0.log")
            .join('\n')
            .contains("(warning) <Quillane> The single-instance channel could not be opened: "));
}

// The updater was killed half way through an update: the next start of the program puts the
// backed-up files back and takes away what the update added, before it uses the install.
void tst_Program::unfinishedUpdateIsUndoneAtStart()
{
    // This tree is not the folder the tested program runs from; the journal's root entry is what
    // leads to it.
    const QString install = path("install");
    // Lies below the cache folder given in XDG_CACHE_HOME and repeats the install's relative
    // paths, so quillane2/data.txt has its old version under the same name.
    const QString backup = path("cache/quillane/quillane_backup_killed");
    QVERIFY(TestSupport::writeFile(install + "/quillane2/data.txt", "new data"));
    QVERIFY(TestSupport::writeFile(install + "/quillane2/kept.txt", "not part of the update"));
    QVERIFY(TestSupport::writeFile(install + "/quillane2/plugins/added.so", "added"));
    QVERIFY(TestSupport::writeFile(backup + "/quillane2/data.txt", "old data"));
    // Paths are relative to root. The folder "quillane2/plugins" is listed before the file inside
    // it, so an undo has to empty the folder before removing it.
    const QJsonObject journal {
        { "root", install },
        { "replaced", QJsonArray { "quillane2/data.txt" } },
        { "created", QJsonArray { "quillane2/plugins", "quillane2/plugins/added.so" } },
    };
    QVERIFY(TestSupport::writeFile(backup + "/update-journal", QJsonDocument(journal).toJson()));

    auto run = start(defaultArguments());
    QVERIFY2(run->waitForStarted(), qPrintable(run->stderrText()));
    run->signal(SIGTERM);
    QCOMPARE(run->exitCode(), 0);

    // data.txt is listed as replaced and gets its old contents back, kept.txt is in neither list
    // and stays, and the plugins folder was created by the update and goes. The backup goes as
    // well, and its journal with it, so a later start has nothing left to undo.
    QCOMPARE(TestSupport::fileContents(install + "/quillane2/data.txt"), QByteArray("old data"));
    QCOMPARE(TestSupport::fileContents(install + "/quillane2/kept.txt"),
             QByteArray("not part of the update"));
    QVERIFY2(!QFileInfo::exists(install + "/quillane2/plugins"), "what the update added stayed");
    QVERIFY2(!QFileInfo::exists(backup), "the backup of the undone update stayed");
    QVERIFY(readLines(logFolder() + "/quillane_0.log")
                .join('\n')
                .contains("The unfinished update of " + install + " was undone."));
}

// The test needs only an event loop for QProcess and qWaitFor(); the windows belong to the child
// process.
QTEST_GUILESS_MAIN(tst_Program)
#include "tst_program.moc"
