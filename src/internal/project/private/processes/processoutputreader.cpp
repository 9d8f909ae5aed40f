/*
 * Collects raw bytes per channel, because one read may end in the middle of a line, and passes a
 * line on once its LF has arrived. The process's signals drive read(), while flush() hands out
 * unfinished remainders at the process's end, on request and on destruction. Both go through
 * deliver(), which writes to the log file before it emits the signal.
 */
#include "project/private/processes/processoutputreader.h"

#include "base/softassert.h"
#include "project/core/logging.h"

namespace Pr::Private {

ProcessOutputReader::ProcessOutputReader(QProcess* watched, QObject* parent)
    : QObject(parent)
    , process_(watched)
{
    const QProcess& process = *watched;
    // Merged channels would file every error line as output; the reader attaches all the same.
    SOFT_ASSERT(process.processChannelMode() != QProcess::MergedChannels, );
    connect(watched, &QProcess::readyReadStandardOutput, this, [this]() { read(StandardOutput); });
    connect(watched, &QProcess::readyReadStandardError, this, [this]() { read(StandardError); });
    connect(watched, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &ProcessOutputReader::flush);
}

ProcessOutputReader::~ProcessOutputReader()
{
    flush();
    log_.close();
}

bool ProcessOutputReader::setLogFile(const QString& path)
{
    // A QFile must be closed before it can be given another name.
    if (log_.isOpen())
        log_.close();
    log_.setFileName(path);
    if (!log_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qCWarning(lcProject).noquote()
            << "Can't open process output file" << path << ":" << log_.errorString();
        return false;
    }
    return true;
}

void ProcessOutputReader::flush()
{
    read(StandardOutput);
    // The buffer is emptied before the signal goes out, so a receiver that calls flush() does not
    // get the same line twice.
    if (!stdout_.isEmpty())
        deliver(std::exchange(stdout_, {}), StandardOutput);
    read(StandardError);
    if (!stderr_.isEmpty())
        deliver(std::exchange(stderr_, {}), StandardError);
    if (log_.isOpen())
        log_.flush();
}

void ProcessOutputReader::note(const QString& line, Channel channel)
{
    // Pending output goes first, so the note follows what the tool has already written and does
    // not land inside an unfinished line.
    flush();
    deliver(line.toUtf8(), channel);
    if (log_.isOpen())
        log_.flush();
}

void ProcessOutputReader::read(Channel channel)
{
    QByteArray& buffer = channel == StandardOutput ? stdout_ : stderr_;
    if (process_)
        buffer += channel == StandardOutput ? process_->readAllStandardOutput()
                                            : process_->readAllStandardError();
    // For "ab\ncd\nef" this delivers "ab" and "cd", start ends at 6, and "ef" stays buffered for
    // the next read.
    int start = 0;
    for (int end = buffer.indexOf('\n'); end >= 0; end = buffer.indexOf('\n', start)) {
        deliver(buffer.mid(start, end - start), channel);
        start = end + 1;
    }
    buffer.remove(0, start);
}

void ProcessOutputReader::deliver(QByteArray line, Channel channel)
{
    while (line.endsWith('\r'))
        line.chop(1);
    if (log_.isOpen()) {
        log_.write(line);
        log_.write("\n");
    }
    emit lineRead(QString::fromUtf8(line), channel);
}

} // namespace Pr::Private
