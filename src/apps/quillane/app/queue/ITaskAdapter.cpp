/*
 * Keeps the values a queue entry shows and emits a change signal after the new value is stored, so
 * receivers read the current one.
 */
#include "ITaskAdapter.h"

namespace App {

ITaskAdapter::ITaskAdapter(QObject* parent)
    : QObject(parent)
{
}

ITaskAdapter::~ITaskAdapter() = default;

void ITaskAdapter::setState(int state)
{
    if (state_ == state)
        return;
    state_ = state;
    emit stateChanged();
}

void ITaskAdapter::setError(int error)
{
    // The int is turned into Error before the comparison, so both sides have the same type.
    if (error_ == Error(error))
        return;
    error_ = Error(error);
    emit errorChanged();
}

void ITaskAdapter::setErrorText(const QString& text)
{
    if (errorText_ == text)
        return;
    errorText_ = text;
    emit errorChanged();
}

void ITaskAdapter::setProgress(qint64 current, qint64 total)
{
    // Both numbers are stored before the one signal, so no receiver sees a new current with an old
    // total.
    if (current_ == current && total_ == total)
        return;
    current_ = current;
    total_ = total;
    emit progressChanged();
}

IQueueAdapter::IQueueAdapter(QObject* parent)
    : QObject(parent)
{
}

IQueueAdapter::~IQueueAdapter() = default;

} // namespace App
