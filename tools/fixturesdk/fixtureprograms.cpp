#include "fixtureprograms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace FixtureSdk {

namespace {

// Only shell built-ins: the PATH a test gives the stand-in may hold nothing else. The closing
// line tells a reader that the record is whole.
QByteArray script()
{
    return QByteArrayLiteral("#!/bin/sh\n"
                             "out=\"$")
        + recordVariable()
        + QByteArrayLiteral("\"\n"
                            "[ -n \"$out\" ] || exit 0\n"
                            "{\n"
                            "  printf 'program=%s\\n' \"$0\"\n"
                            "  printf 'cwd=%s\\n' \"$(pwd -P)\"\n"
                            "  printf 'path=%s\\n' \"$PATH\"\n"
                            "  for a in \"$@\"; do printf 'arg=%s\\n' \"$a\"; done\n"
                            "  printf 'end\\n'\n"
                            "} > \"$out\"\n");
}

} // namespace

QByteArray recordVariable()
{
    return QByteArrayLiteral("QUILLANE_STANDIN_RECORD");
}

bool writeStandInProgram(const QString& path, bool executable)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    const QByteArray bytes = script();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    QFile::Permissions permissions
        = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (executable)
        permissions |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    return QFile::setPermissions(path, permissions);
}

std::optional<StandInRecord> readStandInRecord(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = QString::fromLocal8Bit(in.readAll());
    if (!text.endsWith(QLatin1String("\nend\n")))
        return std::nullopt;
    StandInRecord record;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QStringRef key = line.leftRef(equals);
        const QString value = line.mid(equals + 1);
        if (key == QLatin1String("program"))
            record.program = value;
        else if (key == QLatin1String("cwd"))
            record.workingDirectory = value;
        else if (key == QLatin1String("path"))
            record.path = value;
        else if (key == QLatin1String("arg"))
            record.arguments.append(value);
    }
    return record;
}

} // namespace FixtureSdk
