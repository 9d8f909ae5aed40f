#pragma once

// Writes down every signal of a project task manager, for tests that follow whole operations.

#include "project/projecttaskmanager.h"

#include <QObject>
#include <QStringList>
#include <QVector>

namespace FixtureSdk {

class TaskSignals : public QObject
{
public:
    explicit TaskSignals(Pr::ProjectTaskManager& manager);

    // Whether the project's operation has ended, finished or cancelled.
    bool ended(const QString& id) const;

    // "<signal>|<project id>" in the order they came: started, finished, cancelled, refused,
    // backupFailed, migrationStarted (with the config's id), migrationFinished; and
    // "writeFailed|<project id>|<Fs::Error>".
    QStringList lines;
    // "<project id>|<current>/<total>" per progress signal.
    QStringList progress;
    QVector<uint> currents;
    QVector<uint> totals;
    QVector<Pr::MigrationReport> reports;
};

} // namespace FixtureSdk
