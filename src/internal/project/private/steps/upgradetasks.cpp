/*
 * Runs upgrade scripts as outside programs and records how they ended. Each step fills a ScriptRun
 * and hands it to runScriptTool(), which blocks the worker thread until the program has ended or
 * failed to start. Output lines pass through the reader to a line handler, which logs them and,
 * for the content and template scripts, also collects problems in the report. Nothing is returned
 * or thrown: the log and the shared MigrationReport are the only results.
 */
#include "project/private/steps/steps.h"

#include "fs/paths.h"
#include "project/core/logging.h"
#include "project/private/processes/processoutputreader.h"
#include "project/private/processes/toolprocess.h"
#include "project/rules.h"

#include <QProcess>
#include <QRegularExpression>

#include <functional>

namespace Pr::Private {

namespace {

using LineHandler = std::function<void(const QString& line, ProcessOutputReader::Channel)>;

// The steps fill this by position, so the order of the fields matters: two swapped strings would
// still compile and run the wrong thing.
struct ScriptRun
{
    QString program;
    QString workingDirectory;
    QStringList arguments;
    QString logFile;
    int kind;
    const char* successText;
    // Has to end in " Exit status:": a finished run prints the status right after it, and a run
    // that never started cuts that ending off.
    const char* failureText;
};

// `report` must not be null. Its failed flag is only set here, never cleared, so a later run that
// succeeds does not hide an earlier failure.
void runScriptTool(const ScriptRun& run, MigrationReport* report, const CancelFlag& cancel,
                   const LineHandler& onLine)
{
    QProcess process;
    process.setWorkingDirectory(run.workingDirectory);
    logCommand(run.program, run.arguments, process.workingDirectory());

    ProcessOutputReader reader(&process);
    // The entry goes in before the run, so a tool that never ends still points at its log.
    if (reader.setLogFile(run.logFile))
        report->logs.append({ run.kind, run.logFile });
    // Connected before the start, so that no early line is missed. The reader is also the context
    // object, which ends the connection with it.
    QObject::connect(&reader, &ProcessOutputReader::lineRead, &reader, onLine);

    process.start(run.program, run.arguments, QIODevice::ReadOnly);
    // -1 means no time limit, so false stands for a failed start and not for a slow one.
    const bool started = process.waitForStarted(-1);
    if (!started) {
        // No exit code to tell: the system's reason goes into the log, the tool's log file and
        // the report the user reads.
        const QString reason = QStringLiteral("The upgrade tool %1 could not be started: %2")
                                   .arg(run.program, process.errorString());
        reader.note(reason, ProcessOutputReader::StandardError);
        // Without the failure text's "Exit status:": there is none to tell.
        qCWarning(lcProject).noquote()
            << QString::fromLatin1(run.failureText).remove(QStringLiteral(" Exit status:"))
            << reason;
        // Steps that share a report and fail to start the same program for the same reason leave
        // one line, not several.
        if (!report->errors.contains(reason))
            report->errors.append(reason);
        report->failed = true;
        // Without a process there is nothing to wait for, and its exit code would mean nothing.
        return;
    }
    waitForTool(process, cancel);
    // Comes before the outcome is noted, so that the closing note follows the tool's own output.
    reader.flush();

    const int exitCode = process.exitCode();
    // Both tests are needed: the exit code is valid only after a normal exit, so a crashed or
    // ended tool must not pass on a code of 0. A normal exit with code 3 fails as "ended with exit
    // code 3", a crash with the process's error text.
    if (process.exitStatus() == QProcess::NormalExit && exitCode == 0) {
        qCInfo(lcProject).noquote() << run.successText;
        return;
    }
    const QString ending = process.exitStatus() == QProcess::NormalExit
        ? QStringLiteral("The upgrade tool %1 ended with exit code %2")
              .arg(run.program, QString::number(exitCode))
        : QStringLiteral("The upgrade tool %1 did not end normally: %2")
              .arg(run.program, process.errorString());
    // Into the tool's log file too, which the dialog links to; not an error line of the report.
    reader.note(ending, ProcessOutputReader::StandardOutput);
    qCWarning(lcProject).noquote()
        << run.failureText << process.exitStatus() << "Exit code:" << exitCode;
    // Set even when no error line was collected; after a source run, whose lines are only logged,
    // the flag and the log file are what tells of the failure.
    report->failed = true;
}

// The scripts' standard error holds problems for the report, less the noise they always print.
LineHandler collectingHandler(MigrationReport* report)
{
    // Shared, since std::function copies its target: every copy of the handler uses the one
    // compiled pattern. The anchors keep it narrow: can't open "core/" file is dropped, while
    // can't open "core/a.h" file is reported.
    const auto missingFolder = std::make_shared<QRegularExpression>(
        QStringLiteral("^can't open \"(?:core|scripts|editor2)/\" file$"));
    // Holds the plain report pointer, so the report has to outlive the handler.
    return [report, missingFolder](const QString& line, ProcessOutputReader::Channel channel) {
        // Logged ahead of the filter, so lines kept out of the report can still be found in the
        // log.
        logToolLine(line, channel);
        if (channel != ProcessOutputReader::StandardError)
            return;
        const bool ignored = line.isEmpty() || line.startsWith(QLatin1String("warning:"))
            || line.startsWith(QLatin1String("NameSpace::check()"))
            || missingFolder->match(line).hasMatch();
        // Does not set the failed flag: a script may complain and still end with code 0, which
        // counts as success.
        if (!ignored)
            report->errors.append(line);
    };
}

} // namespace

// The report is not owned and is first written when the step runs, so it has to live until then.
UpgradeContentTask::UpgradeContentTask(QString program, QString workingDir, QString projectFolder,
                                       MigrationReport* report, CancelFlag cancel, QObject* parent)
    : Task(parent)
    , program_(std::move(program))
    , workingDir_(std::move(workingDir))
    , projectFolder_(std::move(projectFolder))
    , report_(report)
    , cancel_(std::move(cancel))
{
}

void UpgradeContentTask::run()
{
    // The script is named without a folder, so the run relies on workingDir_ being the folder that
    // holds it. The project is reached through the data path alone.
    runScriptTool(
        { program_,
          workingDir_,
          { QStringLiteral("upgrade.cvn"), Fs::join(projectFolder_, QStringLiteral("data")) },
          Fs::join(projectFolder_, QStringLiteral("content_migration.log")),
          MigrationReport::ContentLog,
          "Project's content migration finished.",
          "Project's content migration failed. Exit status:" },
        report_, cancel_, collectingHandler(report_));
}

UpgradeSourceTask::UpgradeSourceTask(QString program, QString workingDir, QString projectFolder,
                                     MigrationFlags flags, MigrationReport* report,
                                     CancelFlag cancel, QObject* parent)
    : Task(parent)
    , program_(std::move(program))
    , workingDir_(std::move(workingDir))
    , projectFolder_(std::move(projectFolder))
    , flags_(flags)
    , report_(report)
    , cancel_(std::move(cancel))
{
}

void UpgradeSourceTask::run()
{
    // Leaves before the run is set up, so a skipped source migration adds no log entry to the
    // report and cannot mark it as failed.
    if ((flags_ & MigrationFlags::SOURCE_MIGRATION_FLAGS) == MigrationFlags::None)
        return;
    QStringList arguments { QStringLiteral("upgrade.cvn"), QStringLiteral("--project_directory"),
                            projectFolder_ };
    arguments += upgradeToolSkipFlags(flags_);
    // The source script's complaints are only logged.
    runScriptTool({ program_, workingDir_, arguments,
                    Fs::join(projectFolder_, QStringLiteral("source_migration.log")),
                    MigrationReport::SourcesLog, "Project's sources migration finished.",
                    "Project's sources migration failed. Exit status:" },
                  report_, cancel_, &logToolLine);
}

UpgradeTemplateTask::UpgradeTemplateTask(QString program, QString script, QString projectFolder,
                                         QString templateFolder, QString fromVersion,
                                         MigrationReport* report, CancelFlag cancel,
                                         QObject* parent)
    : Task(parent)
    , program_(std::move(program))
    , script_(std::move(script))
    , projectFolder_(std::move(projectFolder))
    , templateFolder_(std::move(templateFolder))
    , fromVersion_(std::move(fromVersion))
    , report_(report)
    , cancel_(std::move(cancel))
{
}

void UpgradeTemplateTask::run()
{
    // Unlike the other two runs, this one works in the project folder, so the script needs its
    // path: "up.cvn" in the template folder "/t/vr" is passed as "/t/vr/up.cvn".
    runScriptTool({ program_,
                    projectFolder_,
                    { Fs::join(templateFolder_, script_), QStringLiteral("--from"), fromVersion_,
                      QStringLiteral("--template_dir"), templateFolder_ },
                    Fs::join(projectFolder_, QStringLiteral("template_migration.log")),
                    MigrationReport::TemplateLog,
                    "Template migration finished.",
                    "Template migration failed. Exit status:" },
                  report_, cancel_, collectingHandler(report_));
}

} // namespace Pr::Private
