/*
 * Holds the state and progress of a task and signals real changes only; the actions do nothing
 * unless a subclass overrides them.
 */
#include "package/task.h"

namespace Pk {

Task::Task(QByteArray id, QString name, QObject* parent)
    : QObject(parent)
    , id_(std::move(id))
    , name_(std::move(name))
{
}

void Task::start() { }

void Task::cancel() { }

void Task::pause() { }

void Task::resume() { }

void Task::interrupt() { }

void Task::setState(State state)
{
    if (state == state_)
        return;
    // Stored before the signals, so slots read the new state.
    state_ = state;
    emit stateChanged();
    if (state == Finished || state == Cancelled || state == Failed)
        emit finished();
}

void Task::setProgress(qint64 current, qint64 total)
{
    if (current == current_ && total == total_)
        return;
    current_ = current;
    total_ = total;
    emit progressChanged();
}

} // namespace Pk
