/*
 * Builds POSIX shell scripts as text, writes them with or without execute bits, and parses back
 * the records they leave when run. The script runner and the packer start from script(), which
 * records the call first, then append their own output and finish with ending(). The dotnet script
 * records into a log path fixed in its text instead of one taken from the environment. A record is
 * a run of key=value lines closed by the line "end", which both readers need before they accept
 * it.
 */
#include "fixtureprograms.h"

#include "fs/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace FixtureSdk {

namespace {

// Only shell built-ins: the PATH a test gives the stand-in may hold nothing else. The closing
// line tells a reader that the record is whole.
// The record's lines, written to standard output.
QByteArray recordLines()
{
    // The braces group the lines, so a caller adds one redirection after them: ">" in
    // recordBlock(), ">>" in writeDotnet().
    return QByteArrayLiteral("{\n"
                             "  printf 'program=%s\\n' \"$0\"\n"
                             "  printf 'pid=%s\\n' \"$$\"\n"
                             "  printf 'cwd=%s\\n' \"$(pwd -P)\"\n"
                             "  printf 'path=%s\\n' \"$PATH\"\n"
                             "  for a in \"$@\"; do printf 'arg=%s\\n' \"$a\"; done\n"
                             "  printf 'end\\n'\n"
                             "}");
}

// An unset variable expands to an empty string, so the test fails and nothing is written. The ">"
// truncates, so the file keeps only the latest start.
QByteArray recordBlock()
{
    return QByteArrayLiteral("out=\"$") + recordVariable()
        + QByteArrayLiteral("\"\n"
                            "if [ -n \"$out\" ]; then\n")
        + recordLines()
        + QByteArrayLiteral(" > \"$out\"\n"
                            "fi\n");
}

QByteArray script()
{
    return QByteArrayLiteral("#!/bin/sh\n") + recordBlock();
}

// A single-quoted shell word; a quote inside becomes '\''.
QByteArray quoted(const QByteArray& text)
{
    QByteArray result = text;
    // For example it's becomes 'it'\''s': the quoting closes, an escaped quote follows, and the
    // quoting opens again.
    result.replace('\'', QByteArrayLiteral("'\\''"));
    return '\'' + result + '\'';
}

// A printf format that writes `bytes` exactly: every byte as an octal escape.
QByteArray printfBytes(const QByteArray& bytes)
{
    QByteArray format;
    // The cast matters where char is signed: 0xFF must give \377, not a negative number. A
    // newline, 10, is 12 in octal and is padded to \012.
    for (const char c : bytes)
        format += '\\' + QByteArray::number(uchar(c), 8).rightJustified(3, '0');
    return QByteArrayLiteral("printf '") + format + '\'';
}

QByteArray ending(StandInEnd end, int exitCode)
{
    switch (end) {
    case StandInEnd::Crash:
        // $$ is the shell itself, so the caller sees a death by signal; exitCode counts only for
        // Exit.
        return QByteArrayLiteral("kill -SEGV $$\n");
    case StandInEnd::Hang:
        // exec: the process a caller ends is the one that sleeps.
        return QByteArrayLiteral("exec sleep 3600\n");
    case StandInEnd::Exit:
        break;
    }
    return QByteArrayLiteral("exit ") + QByteArray::number(exitCode) + '\n';
}

bool writeExecutable(const QString& path, const QByteArray& bytes, bool executable)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    // Closed before anyone starts it: Linux refuses to execute a file that is still open for
    // writing.
    file.close();
    // The mode is set as a whole, 0644 or 0755, so rewriting an executable file with `executable`
    // false takes its execute bits away.
    QFile::Permissions permissions
        = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (executable)
        permissions |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    return QFile::setPermissions(path, permissions);
}

StandInRecord parseRecord(const QString& text)
{
    StandInRecord record;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // Only the first "=" separates, so "arg=a=b" gives the argument "a=b". The closing "end"
        // has none and is skipped.
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QStringRef key = line.leftRef(equals);
        const QString value = line.mid(equals + 1);
        if (key == QLatin1String("program"))
            record.program = value;
        else if (key == QLatin1String("pid"))
            record.pid = value.toLongLong();
        else if (key == QLatin1String("cwd"))
            record.workingDirectory = value;
        else if (key == QLatin1String("path"))
            record.path = value;
        else if (key == QLatin1String("arg"))
            record.arguments.append(value);
    }
    return record;
}

} // namespace

QByteArray recordVariable()
{
    return QByteArrayLiteral("QUILLANE_STANDIN_RECORD");
}

bool writeStandInProgram(const QString& path, bool executable)
{
    return writeExecutable(path, script(), executable);
}

std::optional<StandInRecord> readStandInRecord(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = QString::fromLocal8Bit(in.readAll());
    // The newline before "end" makes it match a whole line; an argument "end" is recorded as
    // "arg=end" and does not count. A missing file and a half-written one give the same result, so
    // a caller can simply try again.
    if (!text.endsWith(QLatin1String("\nend\n")))
        return std::nullopt;
    return parseRecord(text);
}

QVector<StandInRecord> readStandInRecords(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QVector<StandInRecord> records;
    QString text = QString::fromLocal8Bit(in.readAll());
    for (int end = text.indexOf(QLatin1String("\nend\n")); end >= 0;
         end = text.indexOf(QLatin1String("\nend\n"))) {
        // 5 is the length of "\nend\n". Cutting it off with the record leaves the next one at the
        // start of the text; an unfinished tail never matches and is dropped.
        records.append(parseRecord(text.left(end + 5)));
        text.remove(0, end + 5);
    }
    return records;
}

bool writeScriptRunner(const QString& path, const ScriptRunnerScript& runner)
{
    QByteArray text = script();
    // The pieces run in list order, each after its own wait, which polls every 0.05 seconds. The
    // record is already written by then.
    for (const ScriptRunnerScript::Write& write : runner.writes) {
        if (!write.waitForFile.isEmpty())
            text += QByteArrayLiteral("while [ ! -e ")
                + quoted(QFile::encodeName(write.waitForFile))
                + QByteArrayLiteral(" ]; do sleep 0.05; done\n");
        text += printfBytes(write.bytes);
        text += write.channel == ScriptRunnerScript::Err ? QByteArrayLiteral(" >&2\n")
                                                         : QByteArrayLiteral("\n");
    }
    text += ending(runner.end, runner.exitCode);
    return writeExecutable(path, text, true);
}

bool writePacker(const QString& path, const PackerScript& packer)
{
    QByteArray text = script();
    // n stays 0 when the counter file is missing, so the first call writes 1 and the second reads
    // 1 and writes 2. This runs before the argument check, so a wrongly started call is counted
    // too.
    if (!packer.callCounter.isEmpty())
        text += QByteArrayLiteral("counter=") + quoted(QFile::encodeName(packer.callCounter))
            + QByteArrayLiteral("\n"
                                "n=0\n"
                                "[ -f \"$counter\" ] && read n < \"$counter\"\n"
                                "echo $((n + 1)) > \"$counter\"\n");
    // A wrong command line exits with 2 and a missing input folder with 3, both before ending(),
    // so the configured exit code applies only to calls that get past these checks.
    text += QByteArrayLiteral(
        "[ \"$1\" = -o ] && [ $# -eq 3 ] || { echo 'usage: -o OUT NAME' >&2; exit 2; }\n"
        "[ -d \"$3\" ] || { echo \"no input folder $3\" >&2; exit 3; }\n"
        "echo \"packing $3\"\n"
        "{\n"
        "  printf 'packed %s\\n' \"$3\"\n"
        "  for f in \"$3\"/*; do [ -e \"$f\" ] && printf '%s\\n' \"${f##*/}\"; done\n"
        "} > \"$2\" || exit 4\n"
        "echo \"packed into $2\" >&2\n");
    text += ending(packer.end, packer.exitCode);
    return writeExecutable(path, text, true);
}

int packerCalls(const QString& callCounter)
{
    QFile in(callCounter);
    if (!in.open(QIODevice::ReadOnly))
        return 0;
    return in.readAll().trimmed().toInt();
}

bool writeDotnet(const QString& folder, const DotnetScript& dotnet)
{
    QByteArray text = QByteArrayLiteral("#!/bin/sh\n");
    if (!dotnet.callLog.isEmpty())
        text += recordLines() + QByteArrayLiteral(" >> ")
            + quoted(QFile::encodeName(dotnet.callLog)) + '\n';
    text += QByteArrayLiteral("if [ \"$1\" = --version ]; then\n");
    if (!dotnet.version.isEmpty())
        text += "  " + printfBytes(dotnet.version + '\n') + '\n';
    // The version is already printed here, and exec replaces the shell, so the "exit 0" below is
    // not reached.
    if (dotnet.hangOnVersion)
        text += "  " + ending(StandInEnd::Hang, 0);
    // The arguments are taken by position: "build app.csproj -c Release" prints "building
    // app.csproj as Release".
    text += QByteArrayLiteral("  exit 0\n"
                              "fi\n"
                              "if [ \"$1\" = build ]; then\n"
                              "  echo \"building $2 as $4\"\n"
                              "  echo \"warning: $4 is a stand-in build\" >&2\n");
    if (dotnet.hangOnBuild)
        text += "  " + ending(StandInEnd::Hang, 0);
    text += QByteArrayLiteral("  exit 0\n"
                              "fi\n"
                              "echo \"unknown command $1\" >&2\n"
                              "exit 1\n");
    return writeExecutable(Fs::join(folder, QStringLiteral("dotnet")), text, true);
}

} // namespace FixtureSdk
