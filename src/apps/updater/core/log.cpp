/*
 * Sends the process's Qt messages to a text file, one time-stamped entry per message. openLog
 * opens the file, stores it with its stream in a function-local static and installs
 * logMessageHandler, which writes through that state. closeLog clears the state, and from then on
 * the handler returns without writing.
 */
#include "core/log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <memory>

namespace Updater {
namespace {

struct LogState
{
    // Declared before the stream so that it is destroyed after it: the stream still refers to the
    // file.
    QFile file;
    QTextStream stream;
};

std::unique_ptr<LogState>& logState()
{
    static std::unique_ptr<LogState> state;
    return state;
}

} // namespace

QString logFileName()
{
    return QStringLiteral("quillane_update_%1.txt")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyy_hhmmss")));
}

bool openLog(const QString& logDir, const QString& installRoot, const QString& updateDir,
             const QString& backupDir, bool privileged)
{
    const QString path = logDir + QLatin1Char('/') + logFileName();
    QDir().mkpath(logDir);

    auto state = std::make_unique<LogState>();
    if (!Private::openWithoutFollowingLinks(state->file, path)) {
        qWarning().noquote() << "Can't open" << path << "for writing";
        return false;
    }
    // No codec is set: lines are written in the local 8-bit encoding.
    state->stream.setDevice(&state->file);
    // Stored before the handler is installed, since the handler drops messages while there is no
    // state; the header lines below depend on this.
    logState() = std::move(state);
    qInstallMessageHandler(logMessageHandler);

    qInfo().noquote() << "Updater started.";
    qInfo().noquote() << "Privileged: " << privileged;
    qInfo().noquote() << "Quillane dir:" << installRoot;
    qInfo().noquote() << "Update dir:" << updateDir;
    qInfo().noquote() << "backup dir:" << backupDir;
    qInfo().noquote() << "log dir:" << logDir;
    return true;
}

void closeLog()
{
    auto& state = logState();
    if (!state)
        return;
    // Text still buffered in the stream must reach the file before it closes.
    state->stream.flush();
    state->file.close();
    state.reset();
}

void logMessageHandler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    const auto& state = logState();
    if (!state)
        return;
    state->stream << '['
                  << QDateTime::currentDateTime().toString(
                         QStringLiteral("dd-MM-yyyy hh:mm:ss.zzz"))
                  << "] " << message << '\n';
    // Flushed line by line so that the log tells how far a run got even if it is killed.
    state->stream.flush();
}

} // namespace Updater
