/*
 * Connects to a task manager's signals on construction and notes each one as text. Start, end,
 * failure and migration signals share one list, which shows their order relative to each other,
 * while progress is kept apart so that it doesn't clutter that list. `ended` answers from the
 * shared list.
 */
#include "tasksignals.h"

namespace FixtureSdk {

TaskSignals::TaskSignals(Pr::ProjectTaskManager& manager)
{
    using Manager = Pr::ProjectTaskManager;
    // Builds a handler for one signal name. Each connection stores its own copy, so it outlives
    // this constructor; the name is kept as a bare pointer and must therefore be a string literal.
    const auto note = [this](const char* name) {
        return [this, name](const QString& id) { lines << QStringLiteral("%1|%2").arg(name, id); };
    };
    // Passing `this` as the context drops the connection when this object is destroyed, so the
    // captured pointer isn't used afterwards.
    connect(&manager, &Manager::taskStarted, this,
            [f = note("started")](QString id, Pr::ProjectTaskData) { f(id); });
    connect(&manager, &Manager::taskFinished, this,
            [f = note("finished")](QString id, Pr::ProjectTaskData) { f(id); });
    connect(&manager, &Manager::taskCancelled, this,
            [f = note("cancelled")](QString id, Pr::ProjectTaskData) { f(id); });
    connect(&manager, &Manager::taskRefused, this,
            [f = note("refused")](QString id, Pr::ProjectTaskData) { f(id); });
    connect(&manager, &Manager::backupFailed, this,
            [f = note("backupFailed")](QString id, Pr::ProjectTaskData) { f(id); });
    connect(&manager, &Manager::writeFailed, this,
            [this](QString id, Pr::ProjectTaskData, Fs::Error reason) {
                lines << QStringLiteral("writeFailed|%1|%2").arg(id).arg(int(reason));
            });
    connect(&manager, &Manager::migrationStarted, this,
            [f = note("migrationStarted")](Pr::Config config, QString) { f(config.id); });
    connect(&manager, &Manager::migrationFinished, this,
            [this, f = note("migrationFinished")](QString id, Pr::MigrationReport report) {
                reports << report;
                f(id);
            });
    connect(&manager, &Manager::taskProgressChanged, this,
            [this](QString id, Pr::ProjectTaskData, uint current, uint total) {
                // The three lists grow together, so one index means one signal: step 2 of 5 for
                // "p" adds "p|2/5", 2 and 5.
                progress << QStringLiteral("%1|%2/%3").arg(id).arg(current).arg(total);
                currents << current;
                totals << total;
            });
}

bool TaskSignals::ended(const QString& id) const
{
    // Compares whole lines, so "finished|p10" doesn't count for "p1", nor does
    // "migrationFinished|p1". Lines are not cleared here, so the answer stays true if the same
    // project starts again.
    return lines.contains(QStringLiteral("finished|") + id)
        || lines.contains(QStringLiteral("cancelled|") + id);
}

} // namespace FixtureSdk
