/*
 * Installs itself as Qt's message handler for its lifetime and keeps the matching lines in a
 * mutex-guarded list, which tests read back whole or as bare conditions. The static handler
 * reaches the live object through one shared pointer, so only one spy may exist at a time.
 */
#pragma once

// Collects the soft-assert lines logged while it lives; other messages go to the previous handler.

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class SoftAssertSpy
{
public:
    SoftAssertSpy()
    {
        instance() = this;
        previous_ = qInstallMessageHandler(&SoftAssertSpy::handle);
    }
    ~SoftAssertSpy()
    {
        qInstallMessageHandler(previous_);
        instance() = nullptr;
    }
    SoftAssertSpy(const SoftAssertSpy&) = delete;
    SoftAssertSpy& operator=(const SoftAssertSpy&) = delete;

    QStringList lines() const
    {
        // The copy is made under the lock, so callers can walk it while other threads still log.
        QMutexLocker lock(&mutex_);
        return lines_;
    }
    // The conditions, in the order they were reported.
    QStringList conditions() const
    {
        QStringList result;
        for (const QString& line : lines()) {
            const int first = line.indexOf(QLatin1Char('"'));
            // For SOFT ASSERT: "false" in file x.cpp, first is 13 and last is 19, so mid(14, 5)
            // yields false. Searching from the end lets a condition contain quotes.
            const int last = line.lastIndexOf(QLatin1String("\" in file "));
            result.append(line.mid(first + 1, last - first - 1));
        }
        return result;
    }

private:
    static SoftAssertSpy*& instance()
    {
        static SoftAssertSpy* spy = nullptr;
        return spy;
    }

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        SoftAssertSpy* spy = instance();
        if (spy && message.startsWith(QLatin1String("SOFT ASSERT: "))) {
            QMutexLocker lock(&spy->mutex_);
            spy->lines_.append(message);
            return;
        }
        if (spy && spy->previous_)
            spy->previous_(type, context, message);
    }

    QtMessageHandler previous_ = nullptr;
    mutable QMutex mutex_;
    QStringList lines_;
};
