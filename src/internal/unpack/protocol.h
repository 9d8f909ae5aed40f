#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What the extraction program and the job that runs it say to each other. The program writes
// messages on its standard output and reads one-byte commands on its standard input.
namespace Unpack {

enum class Message : char {
    Progress = 'P', // compressed position: reported as progress
    Position = 'H', // compressed position after a header or a skip: only proves it is alive
    Entry = 'E', // one more entry finished
    EntryWait = 'A', // one more entry finished; the program waits for a command
    DiskFull = 'F', // an entry could not be written: no space left on the device
    Log = 'L', // one critical log line (UTF-8)
    Status = 'S', // the final status (Status below)
    OutOfMemory = 'M', // an allocation failed; the program aborts next
    Crash = 'C', // a fatal signal; the value is the program's peak address-space size
};

enum class Status : qint64 {
    Success = 0,
    Failed = 1,
    Aborted = 2,
};

// Commands to the program.
constexpr char CommandContinue = 'G';
constexpr char CommandStop = 'S';

struct Frame
{
    Message message;
    qint64 value = 0; // position, status or size
    QString text; // the log line
};

// Frame: message byte, 32-bit payload length, payload (a 64-bit value or UTF-8 text).
QByteArray encode(Message message, qint64 value);
QByteArray encode(Message message, const QString& text);

// Takes the first complete frame off the front of `buffer`, if there is one.
std::optional<Frame> takeFrame(QByteArray& buffer, int& offset);

} // namespace Unpack
