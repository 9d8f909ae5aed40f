#include "fixtureprograms.h"
#include "fs/paths.h"
#include "project/private/processes/processoutputreader.h"
#include "project/private/steps/steps.h"
#include "testsupport/files.h"
#include "testsupport/logcapture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>

using FixtureSdk::ScriptRunnerScript;
using FixtureSdk::StandInEnd;
using Pr::MigrationFlags;
using Pr::MigrationReport;
using Reader = Pr::Private::ProcessOutputReader;
using TestSupport::LogCapture;

// Lets the type travel through QTest::addColumn() and QFETCH. The macro specializes a Qt template
// and so has to stand outside the unnamed namespace, which is why Step gets its own declaration
// after that namespace closes.
Q_DECLARE_METATYPE(ScriptRunnerScript)
Q_DECLARE_METATYPE(MigrationFlags)

namespace {

using Line = QPair<QString, Reader::Channel>;

// waitFor is the path of a file that the test creates when this write may go ahead. That holds the
// runner at a known point, so a test can look at the reader between two writes without relying on
// timing.
ScriptRunnerScript::Write out(const QByteArray& bytes, const QString& waitFor = {})
{
    return { ScriptRunnerScript::Out, bytes, waitFor };
}

ScriptRunnerScript::Write err(const QByteArray& bytes, const QString& waitFor = {})
{
    return { ScriptRunnerScript::Err, bytes, waitFor };
}

// Leaves the script's end at its default; tests that need a crash or a hang set it on the returned
// script.
ScriptRunnerScript writing(QVector<ScriptRunnerScript::Write> writes, int exitCode = 0)
{
    ScriptRunnerScript script;
    script.writes = std::move(writes);
    script.exitCode = exitCode;
    return script;
}

// Takes the kind as a plain int because the tests pin the numbers themselves: 0 for content, 1 for
// source, 2 for template.
bool sameLog(const MigrationReport::Log& log, int kind, const QString& path)
{
    return log.kind == kind && log.path == path;
}

enum class Step { Content, Source, Template };

} // namespace

Q_DECLARE_METATYPE(Step)

class tst_UpgradeTools : public QObject
{
    Q_OBJECT

private:
    QString path(const QString& relative) const { return dir_->filePath(relative); }
    QString runner() const { return path(QStringLiteral("sdk/bin/cvn_x64")); }
    QString project() const { return path(QStringLiteral("project")); }
    QString templateFolder() const { return path(QStringLiteral("template")); }
    QString recordFile() const { return path(QStringLiteral("record.txt")); }

    // Runs the reader on a stand-in run to its end; the lines in the order delivered.
    QVector<Line> readAll(const ScriptRunnerScript& script, const QString& logFile = {})
    {
        if (!FixtureSdk::writeScriptRunner(runner(), script))
            return {};
        QProcess process;
        Reader reader(&process);
        if (!logFile.isEmpty())
            reader.setLogFile(logFile);
        QVector<Line> lines;
        // Connected before the process starts, so no line can be missed. waitForFinished() below
        // emits the process's signals itself, which lets the reader work although no event loop is
        // running here.
        connect(&reader, &Reader::lineRead, this,
                [&lines](const QString& line, Reader::Channel channel) {
                    lines.append({ line, channel });
                });
        process.start(runner(), {}, QIODevice::ReadOnly);
        process.waitForFinished(60000);
        return lines;
    }

    // The step writes its results through the report pointer, so the report must outlive the step.
    // The flags reach the source step only. Without a cancel argument the step gets an empty flag
    // and the run can't be cancelled from the test.
    std::unique_ptr<Pr::Task> makeStep(Step step, MigrationFlags flags, MigrationReport* report,
                                       Pr::Private::CancelFlag cancel = {})
    {
        switch (step) {
        case Step::Content:
            return std::make_unique<Pr::Private::UpgradeContentTask>(
                runner(), path(QStringLiteral("sdk/utils/upgrade")), project(), report, cancel);
        case Step::Source:
            return std::make_unique<Pr::Private::UpgradeSourceTask>(
                runner(), path(QStringLiteral("sdk/utils/upgrade_project")), project(), flags,
                report, cancel);
        // Unlike the other two, this step takes the script's name and the template folder
        // separately; commandLines() expects them joined as the first argument, and the version
        // string after --from.
        case Step::Template:
            return std::make_unique<Pr::Private::UpgradeTemplateTask>(
                runner(), QStringLiteral("upgrade.cvn"), project(), templateFolder(),
                QStringLiteral("2.18.0_1"), report, cancel);
        }
        return {};
    }

    // Held by pointer so that each test can have a new folder: init() creates it, and resetting it
    // in cleanup() deletes the folder with its contents.
    std::unique_ptr<QTemporaryDir> dir_;

private slots:
    // Qt Test calls this before each test function and again for each data row, so a log or record
    // left by one row can't satisfy the checks of the next.
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        for (const char* folder :
             { "project/data", "template", "sdk/utils/upgrade", "sdk/utils/upgrade_project" })
            QVERIFY(QDir().mkpath(path(QLatin1String(folder))));
        qputenv(FixtureSdk::recordVariable().constData(), QFile::encodeName(recordFile()));
    }

    void cleanup()
    {
        qunsetenv(FixtureSdk::recordVariable().constData());
        dir_.reset();
    }

    // Each row gives the runner's raw output, the lines the reader should deliver with their
    // channel, and the bytes of the log file. The log holds the lines as delivered, each closed by
    // a single LF, whatever ending the runner used.
    void readerLines_data()
    {
        QTest::addColumn<ScriptRunnerScript>("script");
        QTest::addColumn<QVector<Line>>("expected");
        QTest::addColumn<QByteArray>("log");

        const Reader::Channel o = Reader::StandardOutput;
        const Reader::Channel e = Reader::StandardError;
        QTest::newRow("LF lines") << writing({ out("one\ntwo\n") })
                                  << QVector<Line> { { "one", o }, { "two", o } }
                                  << QByteArray("one\ntwo\n");
        // The whole run of CRs before the LF goes, not just one: "two\r\r\n" is delivered as
        // "two".
        QTest::newRow("CR LF endings lose the CR")
            << writing({ out("one\r\ntwo\r\r\n") }) << QVector<Line> { { "one", o }, { "two", o } }
            << QByteArray("one\ntwo\n");
        QTest::newRow("a CR inside a line stays")
            << writing({ out("a\rb\n") }) << QVector<Line> { { "a\rb", o } }
            << QByteArray("a\rb\n");
        // The log gains a newline that the runner never wrote: "one\nlast" becomes "one\nlast\n".
        QTest::newRow("no final newline: flushed as a last line")
            << writing({ out("one\nlast") }) << QVector<Line> { { "one", o }, { "last", o } }
            << QByteArray("one\nlast\n");
        // "\n\r\n" holds two lines, the second being a lone CR that is stripped to nothing. Empty
        // lines are delivered and logged, not skipped.
        QTest::newRow("empty lines")
            << writing({ out("\n\r\n") }) << QVector<Line> { { "", o }, { "", o } }
            << QByteArray("\n\n");
        QTest::newRow("standard error")
            << writing({ err("bad\r\n"), err("worse") })
            << QVector<Line> { { "bad", e }, { "worse", e } } << QByteArray("bad\nworse\n");
        QTest::newRow("UTF-8") << writing({ out("gr\xc3\xbc\xc3\x9f\n") })
                               << QVector<Line> { { QString::fromUtf8("gr\xc3\xbc\xc3\x9f"), o } }
                               << QByteArray("gr\xc3\xbc\xc3\x9f\n");
        QTest::newRow("nothing") << writing({}) << QVector<Line> {} << QByteArray();
    }

    void readerLines()
    {
        QFETCH(ScriptRunnerScript, script);
        QFETCH(QVector<Line>, expected);
        QFETCH(QByteArray, log);

        const QString logFile = path(QStringLiteral("out.log"));
        // Must come before the log is read: readAll() starts the runner and waits for it, and its
        // reader and process are gone on return, so the file can't grow during the next
        // comparison.
        QCOMPARE(readAll(script, logFile), expected);
        QCOMPARE(TestSupport::fileContents(logFile), log);
    }

    // The runner writes "hel", then holds "lo\n" back until the go file exists. The two parts
    // therefore reach the reader in separate reads, and it has to keep the first until the line
    // end arrives.
    void lineInTwoReadsIsDeliveredOnce()
    {
        const QString go = path(QStringLiteral("go"));
        QVERIFY(FixtureSdk::writeScriptRunner(runner(), writing({ out("hel"), out("lo\n", go) })));
        QProcess process;
        Reader reader(&process);
        QStringList lines;
        connect(&reader, &Reader::lineRead, this,
                [&lines](const QString& line) { lines.append(line); });
        process.start(runner(), {}, QIODevice::ReadOnly);
        // Returns once "hel" has been read. The runner can't write more at this point, so an empty
        // list below means that the reader buffered the half line.
        QVERIFY(process.waitForReadyRead(60000));
        QVERIFY2(lines.isEmpty(), "half a line was delivered");
        QVERIFY(TestSupport::writeFile(go, {}));
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(lines, QStringList { QStringLiteral("hello") });
    }

    // The two channels are separate pipes, so their relative order is only known if the test
    // forces it. The runner keeps "second" back until "first" has been read, and the log must then
    // show them in that order.
    void logKeepsTheReadOrder()
    {
        const QString go = path(QStringLiteral("go"));
        QVERIFY(FixtureSdk::writeScriptRunner(runner(),
                                              writing({ err("first\n"), out("second\n", go) })));
        const QString logFile = path(QStringLiteral("out.log"));
        QProcess process;
        Reader reader(&process);
        QVERIFY(reader.setLogFile(logFile));
        // waitForReadyRead() watches the current read channel only, which is standard output by
        // default. Without this switch it would wait for output that the runner withholds until
        // the go file is written.
        process.setReadChannel(QProcess::StandardError);
        process.start(runner(), {}, QIODevice::ReadOnly);
        QVERIFY(process.waitForReadyRead(60000));
        QVERIFY(TestSupport::writeFile(go, {}));
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(TestSupport::fileContents(logFile), QByteArray("first\nsecond\n"));
    }

    // The empty write that waits for the go file keeps the runner alive after "part". When flush()
    // is called the process has not ended, so the line can only have come from flush() and not
    // from the handling of the process's end.
    void flushDeliversThePartialLine()
    {
        const QString go = path(QStringLiteral("go"));
        QVERIFY(FixtureSdk::writeScriptRunner(runner(), writing({ out("part"), out("", go) })));
        QProcess process;
        Reader reader(&process);
        QStringList lines;
        connect(&reader, &Reader::lineRead, this,
                [&lines](const QString& line) { lines.append(line); });
        process.start(runner(), {}, QIODevice::ReadOnly);
        QVERIFY(process.waitForReadyRead(60000));
        QVERIFY(lines.isEmpty());
        reader.flush();
        QCOMPARE(lines, QStringList { QStringLiteral("part") });
        QVERIFY(TestSupport::writeFile(go, {}));
        QVERIFY(process.waitForFinished(60000));
        // The end of the process must not deliver the flushed text again, nor add an empty line
        // for the now empty buffer.
        QCOMPARE(lines, QStringList { QStringLiteral("part") });
    }

    // With merged channels QProcess hands over standard error as standard output, so a line's
    // channel could no longer be told. The mode is set before the reader is built because the
    // constructor makes the check, and the spy has to exist before that. The condition is compared
    // as text, so rewording the assertion breaks this test.
    void mergedChannelsAreReported()
    {
        TestSupport::SoftAssertSpy spy;
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        Reader reader(&process);
        QCOMPARE(spy.conditions(),
                 QStringList {
                     QStringLiteral("process.processChannelMode() != QProcess::MergedChannels") });
    }

    void logFileThatCannotBeOpened()
    {
        // A regular file stands where the path needs a folder, so opening fails whatever rights
        // the user running the test has.
        QVERIFY(TestSupport::writeFile(path(QStringLiteral("plain")), "x"));
        const QString logFile = path(QStringLiteral("plain/out.log"));
        // Opened only to fetch the system's own error text, which the expected warning quotes.
        // This keeps the test free of a fixed wording.
        QFile probe(logFile);
        QVERIFY(!probe.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));

        LogCapture log;
        QProcess process;
        Reader reader(&process);
        QVERIFY(!reader.setLogFile(logFile));
        QCOMPARE(log.texts(QStringLiteral("Project"), QtWarningMsg),
                 QStringList { QStringLiteral("Can't open process output file %1 : %2")
                                   .arg(logFile, probe.errorString()) });
    }

    // The placeholders {project} and {template} stand for folders that don't exist yet when the
    // rows are built, since their parent is made anew for each row. commandLines() replaces them.
    void commandLines_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<MigrationFlags>("flags");
        QTest::addColumn<QString>("workingDirectory");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("logName");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("successText");

        // Relative to the temporary folder, filled in by the test.
        QTest::newRow("content") << Step::Content << MigrationFlags::Content << "sdk/utils/upgrade"
                                 << QStringList { "upgrade.cvn", "{project}/data" }
                                 << "content_migration.log" << 0
                                 << "Project's content migration finished.";
        QTest::newRow("source, all three")
            << Step::Source
            << (MigrationFlags::Source | MigrationFlags::VsCode | MigrationFlags::CSProj)
            << "sdk/utils/upgrade_project"
            << QStringList { "upgrade.cvn", "--project_directory", "{project}" }
            << "source_migration.log" << 1 << "Project's sources migration finished.";
        // Each source flag that is not set adds its own skip option. Here only VsCode is missing,
        // so --skip_vscode_paths is the single extra argument; with all three set, as in the row
        // above, there is none.
        QTest::newRow("source and C# project skip VS Code only")
            << Step::Source << (MigrationFlags::Source | MigrationFlags::CSProj)
            << "sdk/utils/upgrade_project"
            << QStringList { "upgrade.cvn", "--project_directory", "{project}",
                             "--skip_vscode_paths" }
            << "source_migration.log" << 1 << "Project's sources migration finished.";
        // Content is no source flag: it adds no argument and doesn't disturb the others. Source
        // and CSProj are missing, which gives two skip options in this fixed order.
        QTest::newRow("VS Code only")
            << Step::Source << (MigrationFlags::VsCode | MigrationFlags::Content)
            << "sdk/utils/upgrade_project"
            << QStringList { "upgrade.cvn", "--project_directory", "{project}",
                             "--skip_source_paths", "--skip_csproj_path" }
            << "source_migration.log" << 1 << "Project's sources migration finished.";
        // The template script is named by its full path because the step runs in the project
        // folder, while the other steps run in the folder of their script and name it without a
        // path.
        QTest::newRow("template") << Step::Template << MigrationFlags::None << "project"
                                  << QStringList { "{template}/upgrade.cvn", "--from", "2.18.0_1",
                                                   "--template_dir", "{template}" }
                                  << "template_migration.log" << 2
                                  << "Template migration finished.";
    }

    void commandLines()
    {
        QFETCH(Step, step);
        QFETCH(MigrationFlags, flags);
        QFETCH(QString, workingDirectory);
        QFETCH(QStringList, arguments);
        QFETCH(QString, logName);
        QFETCH(int, kind);
        QFETCH(QString, successText);

        QVERIFY(FixtureSdk::writeScriptRunner(runner(), writing({ out("fine\n") })));
        MigrationReport report;
        LogCapture log;
        // run() blocks until the runner has ended, so the record, the report and the log file can
        // be checked right after it.
        makeStep(step, flags, &report)->run();

        const auto record = FixtureSdk::readStandInRecord(recordFile());
        QVERIFY2(record, "the script runner did not run");
        for (QString& argument : arguments) {
            argument.replace(QLatin1String("{project}"), project());
            argument.replace(QLatin1String("{template}"), templateFolder());
        }
        QCOMPARE(record->arguments, arguments);
        // A process sees its working directory with symbolic links resolved, and the temporary
        // folder may lie behind one, so the expected path is made canonical. The logged command
        // further down shows the path as it was given.
        QCOMPARE(record->workingDirectory, QFileInfo(path(workingDirectory)).canonicalFilePath());
        QCOMPARE(record->program, runner());

        const QString logFile = Fs::join(project(), logName);
        QCOMPARE(report.logs.size(), 1);
        QVERIFY(sameLog(report.logs.first(), kind, logFile));
        QVERIFY(!report.failed);
        QVERIFY(report.errors.isEmpty());
        QCOMPARE(TestSupport::fileContents(logFile), QByteArray("fine\n"));

        const QStringList infos = log.texts(QStringLiteral("Project"), QtInfoMsg);
        QVERIFY(infos.contains(
            QStringLiteral("Command: %1; Args: %2, Cwd: %3")
                .arg(runner(), arguments.join(QLatin1Char(' ')), path(workingDirectory))));
        QVERIFY(infos.contains(QStringLiteral("fine")));
        // The success text has to be the last message, after the output of the runner.
        QCOMPARE(infos.last(), successText);
        QVERIFY(log.texts(QtWarningMsg).isEmpty());
    }

    // Content alone leaves the source step with nothing to migrate. The runner is scripted to
    // print an error and exit with 1, so a start by mistake would show in the report and the log
    // as well as in the record file.
    void sourceStepWithoutSourceFlagsDoesNothing()
    {
        QVERIFY(FixtureSdk::writeScriptRunner(runner(), writing({ err("problem\n") }, 1)));
        MigrationReport report;
        LogCapture log;
        makeStep(Step::Source, MigrationFlags::Content, &report)->run();
        QVERIFY2(!QFile::exists(recordFile()), "the script runner was started");
        QVERIFY(!QFile::exists(Fs::join(project(), QStringLiteral("source_migration.log"))));
        QVERIFY(report.logs.isEmpty());
        QVERIFY(!report.failed);
        QVERIFY(log.texts().isEmpty());
    }

    void errorLines_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QStringList>("errors");

        // The lines that must be kept, in output order. Several are near misses of ignored ones: a
        // capital W, a leading blank, another folder name, extra text after "file", or
        // "NameSpace::check" without the parentheses.
        const QStringList collected { "real problem",
                                      "Warning: capitals are not ignored",
                                      " warning: nor a leading blank",
                                      "can't open \"other/\" file",
                                      "can't open \"core/\" file, really",
                                      "NameSpace::check" };
        QTest::newRow("content") << Step::Content << collected;
        QTest::newRow("template") << Step::Template << collected;
        QTest::newRow("source collects nothing") << Step::Source << QStringList {};
    }

    void errorLines()
    {
        QFETCH(Step, step);
        QFETCH(QStringList, errors);

        // Twelve lines, of which the content and template steps drop six: the empty one, "warning:
        // old syntax", the "NameSpace::check()" line and those for core/, scripts/ and editor2/.
        // Some end in CR LF to show that matching works on the stripped line, and the last has no
        // newline, so it also depends on the flush at the end.
        const QByteArray standardError = "\n"
                                         "warning: old syntax\r\n"
                                         "real problem\n"
                                         "NameSpace::check() failed for x\n"
                                         "Warning: capitals are not ignored\n"
                                         "can't open \"core/\" file\n"
                                         "can't open \"scripts/\" file\r\n"
                                         "can't open \"editor2/\" file\n"
                                         " warning: nor a leading blank\n"
                                         "can't open \"other/\" file\n"
                                         "can't open \"core/\" file, really\n"
                                         "NameSpace::check";
        QVERIFY(FixtureSdk::writeScriptRunner(runner(),
                                              writing({ out("info line\n"), err(standardError) })));
        MigrationReport report;
        LogCapture log;
        makeStep(step, MigrationFlags::Source, &report)->run();

        QCOMPARE(report.errors, errors);
        // The runner exits with 0 here: text on standard error fills the error list but does not
        // by itself mark the run as failed.
        QVERIFY(!report.failed);
        // Every standard-error line is logged as a warning, ignored or not.
        QCOMPARE(log.texts(QStringLiteral("Project"), QtWarningMsg).size(), 12);
        QVERIFY(log.texts(QStringLiteral("Project"), QtWarningMsg)
                    .contains(QStringLiteral("warning: old syntax")));
        QVERIFY(
            log.texts(QStringLiteral("Project"), QtInfoMsg).contains(QStringLiteral("info line")));
    }

    void onlyIgnoredLinesLeaveNoErrors()
    {
        QVERIFY(FixtureSdk::writeScriptRunner(runner(),
                                              writing({ err("\n\nwarning: a\nwarning: b\r\n") })));
        MigrationReport report;
        LogCapture log;
        makeStep(Step::Content, MigrationFlags::Content, &report)->run();
        QVERIFY(report.errors.isEmpty());
        // Ignoring a line concerns the report only. Both empty lines and both warnings still reach
        // the log, in order and without the CR.
        QCOMPARE(log.texts(QStringLiteral("Project"), QtWarningMsg),
                 (QStringList { "", "", "warning: a", "warning: b" }));
    }

    void failures_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("how");
        // Only the start of the message is compared. The crash rows stop at "Exit code:" because
        // the number after a crash is not fixed, and the rows for a runner that can't start stop
        // before the details that follow.
        QTest::addColumn<QString>("warning");

        QTest::newRow("content exit 1")
            << Step::Content << "exit"
            << "Project's content migration failed. Exit status: QProcess::NormalExit Exit code: 1";
        QTest::newRow("source exit 1")
            << Step::Source << "exit"
            << "Project's sources migration failed. Exit status: QProcess::NormalExit Exit code: 1";
        QTest::newRow("template exit 1")
            << Step::Template << "exit"
            << "Template migration failed. Exit status: QProcess::NormalExit Exit code: 1";
        QTest::newRow("content crash")
            << Step::Content << "crash"
            << "Project's content migration failed. Exit status: QProcess::CrashExit Exit code:";
        QTest::newRow("template crash")
            << Step::Template << "crash"
            << "Template migration failed. Exit status: QProcess::CrashExit Exit code:";
        QTest::newRow("content runner missing")
            << Step::Content << "missing"
            << "Project's content migration failed. The upgrade tool ";
        QTest::newRow("source runner not executable")
            << Step::Source << "not executable"
            << "Project's sources migration failed. The upgrade tool ";
    }

    void failures()
    {
        QFETCH(Step, step);
        QFETCH(QString, how);
        QFETCH(QString, warning);

        // The base script prints a line and exits with 1; a crash replaces that ending. For
        // "missing" nothing is written at all, so no file exists at runner().
        ScriptRunnerScript script = writing({ err("oops\n") }, 1);
        if (how == QLatin1String("crash"))
            script.end = StandInEnd::Crash;
        if (how != QLatin1String("missing"))
            QVERIFY(FixtureSdk::writeScriptRunner(runner(), script));
        // Leaves the file readable but without an execute bit, so it is found and yet can't be
        // started. This gives a different system error from a missing file.
        if (how == QLatin1String("not executable"))
            QVERIFY(QFile::setPermissions(runner(), QFile::ReadOwner | QFile::WriteOwner));

        MigrationReport report;
        LogCapture log;
        // The Source flag is needed for the source rows, as that step does nothing without a
        // source flag.
        makeStep(step, MigrationFlags::Source, &report)->run();

        QVERIFY2(report.failed, "a failed run was not reported");
        const QStringList warnings = log.texts(QStringLiteral("Project"), QtWarningMsg);
        QVERIFY(!warnings.isEmpty());
        QVERIFY2(warnings.last().startsWith(warning), qPrintable(warnings.last()));
        // The log entry is made before the run, whatever the run gives.
        QCOMPARE(report.logs.size(), 1);
        // The log file the dialog links to says how the tool ended, in the system's words when
        // it never started; never an exit code 0.
        const QString logText
            = QString::fromUtf8(TestSupport::fileContents(report.logs.first().path));
        QVERIFY2(!warnings.last().contains(QLatin1String("Exit code: 0")),
                 qPrintable(warnings.last()));
        if (how == QLatin1String("missing") || how == QLatin1String("not executable")) {
            // The system's reason has to turn up in three places: the last warning, the log file
            // and the report's error list. The runner never ran in these cases, so that text can't
            // come from its output.
            const QString reason = how == QLatin1String("missing")
                ? QStringLiteral("No such file or directory")
                : QStringLiteral("Permission denied");
            QVERIFY2(warnings.last().contains(reason), qPrintable(warnings.last()));
            QVERIFY2(logText.contains(QLatin1String("could not be started"))
                         && logText.contains(reason),
                     qPrintable(logText));
            QVERIFY2(std::any_of(report.errors.cbegin(), report.errors.cend(),
                                 [&](const QString& e) { return e.contains(reason); }),
                     qPrintable(report.errors.join(QLatin1Char('|'))));
        } else if (how == QLatin1String("exit")) {
            QVERIFY2(logText.contains(QLatin1String("ended with exit code 1")),
                     qPrintable(logText));
        } else {
            QVERIFY2(logText.contains(QLatin1String("did not end normally")), qPrintable(logText));
        }
    }

    // Both runs use the same project folder and so the same log path. Only the second run's output
    // may remain; appending would leave "first run\nsecond\n".
    void secondRunTruncatesTheLog()
    {
        MigrationReport report;
        QVERIFY(FixtureSdk::writeScriptRunner(runner(), writing({ out("first run\n") })));
        makeStep(Step::Content, MigrationFlags::Content, &report)->run();
        QVERIFY(FixtureSdk::writeScriptRunner(runner(), writing({ out("second\n") })));
        makeStep(Step::Content, MigrationFlags::Content, &report)->run();
        QCOMPARE(
            TestSupport::fileContents(Fs::join(project(), QStringLiteral("content_migration.log"))),
            QByteArray("second\n"));
    }

    // The steps share one report and append to it, so the log kinds follow the order of the runs
    // (1, 0, 2) and not their numbers. Three runs print "bad" but only two errors are kept: the
    // source step collects none, and the equal texts of the other two are not merged.
    void reportFilledInStepOrder()
    {
        QVERIFY(FixtureSdk::writeScriptRunner(runner(), writing({ err("bad\n") })));
        MigrationReport report;
        makeStep(Step::Source, MigrationFlags::Source, &report)->run();
        makeStep(Step::Content, MigrationFlags::Content, &report)->run();
        makeStep(Step::Template, MigrationFlags::None, &report)->run();
        QCOMPARE(report.logs.size(), 3);
        QCOMPARE(report.logs.at(0).kind, 1);
        QCOMPARE(report.logs.at(1).kind, 0);
        QCOMPARE(report.logs.at(2).kind, 2);
        QCOMPARE(report.errors, (QStringList { "bad", "bad" }));
    }

    void logThatCannotBeOpenedIsLeftOut()
    {
        // A folder with the log's name makes opening the log fail, while the runner itself can
        // still start.
        QVERIFY(QDir().mkpath(Fs::join(project(), QStringLiteral("content_migration.log"))));
        QVERIFY(FixtureSdk::writeScriptRunner(runner(), writing({ err("bad\n") })));
        MigrationReport report;
        LogCapture log;
        makeStep(Step::Content, MigrationFlags::Content, &report)->run();
        QVERIFY(report.logs.isEmpty());
        QVERIFY2(FixtureSdk::readStandInRecord(recordFile()), "the script did not run");
        // Losing the log doesn't stop the step: the runner still runs and its errors are
        // collected. Only the log entry is left out, so the report doesn't point to a file that
        // was not written.
        QCOMPARE(report.errors, QStringList { QStringLiteral("bad") });
        QVERIFY(log.texts(QStringLiteral("Project"), QtWarningMsg)
                    .first()
                    .startsWith(QStringLiteral("Can't open process output file ")));
    }

    // The runner prints a line and then never ends by itself, so run() can only return because the
    // cancel flag was set. The step runs on a second thread, which leaves this one free to set the
    // flag.
    void cancelEndsAHungRunner()
    {
        ScriptRunnerScript script = writing({ out("working\n") });
        script.end = StandInEnd::Hang;
        QVERIFY(FixtureSdk::writeScriptRunner(runner(), script));
        // Shared between this thread and the step, and atomic because one sets it while the other
        // reads it.
        auto cancel = std::make_shared<std::atomic<bool>>(false);
        MigrationReport report;
        auto step = makeStep(Step::Template, MigrationFlags::None, &report, cancel);
        LogCapture log;
        // The future is declared after the step and the report, so it is destroyed first. Its
        // destructor waits for the thread, which keeps both alive for as long as run() uses them.
        auto running = std::async(std::launch::async, [&step] { step->run(); });
        // Waits for the record so that the flag is set on a runner that has really started; the
        // check after it makes sure that run() is still blocked.
        QVERIFY(QTest::qWaitFor(
            [&] { return FixtureSdk::readStandInRecord(recordFile()).has_value(); }, 60000));
        QVERIFY(running.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready);
        cancel->store(true);
        QVERIFY2(running.wait_for(std::chrono::seconds(60)) == std::future_status::ready,
                 "the hung runner was not ended");
        QVERIFY(report.failed);
        // The runner lives on a thread without an event loop: Qt has nothing to complain about.
        QCOMPARE(log.texts(QStringLiteral("default"), QtWarningMsg), QStringList {});
        // A cancelled run is reported like a failed one. Ending the hung process by force makes Qt
        // report CrashExit, hence this text.
        QVERIFY(log.texts(QStringLiteral("Project"), QtWarningMsg)
                    .last()
                    .startsWith(QStringLiteral(
                        "Template migration failed. Exit status: QProcess::CrashExit")));
    }
};

QTEST_GUILESS_MAIN(tst_UpgradeTools)
#include "tst_upgradetools.moc"
