#pragma once

// What a project operation hands back besides its end.

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Pr {

// The outcome of the upgrade tools run while a project moved to another SDK version.
struct MigrationReport
{
    enum LogKind { ContentLog = 0, SourcesLog = 1, TemplateLog = 2 };

    struct Log
    {
        int kind = ContentLog;
        QString path;
    };

    // Error lines the tools wrote.
    QStringList errors;
    // One entry per tool run that left a log file.
    QVector<Log> logs;
    // A tool did not end normally with exit code 0.
    bool failed = false;
};

} // namespace Pr

Q_DECLARE_METATYPE(Pr::MigrationReport)
