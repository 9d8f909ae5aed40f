#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace Pk::Private {

// A helper program run under a memory cap, talked to over its standard input and output. It
// inherits nothing else of this process. Used from one thread at a time; the destructor kills a
// program still running and collects its end.
class ChildProcess
{
public:
    enum class ReadResult { Data, Timeout, End };

    struct Exit
    {
        bool collected = false; // false while the program could not be waited for
        bool crashed = false; // ended by a signal or an unhandled exception
        int code = 0; // exit code, or the signal number when crashed
    };

    ChildProcess();
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts `program`; its address space is capped at `memoryLimit` bytes (0: no cap).
    bool start(const QString& program, const QStringList& arguments, qint64 memoryLimit,
               QString* error);
    // Appends what the program wrote to `buffer`, waiting at most `timeoutMs` for it.
    ReadResult read(QByteArray& buffer, int timeoutMs);
    bool write(char byte);
    // Ends the program at once.
    void kill();
    // Collects the program's end, killing it after `timeoutMs`; a program that does not even
    // die then is collected in the background.
    Exit wait(int timeoutMs);

    // False in a build with AddressSanitizer: its shadow memory alone is terabytes of address
    // space, so no address-space cap can hold a sanitized program, and none is set there.
    static constexpr bool capsMemory()
    {
#if defined(__SANITIZE_ADDRESS__)
        return false;
#else
        return true;
#endif
    }

    // The platform's name of the helper program `name` ("QuillaneUnpack" -> "QuillaneUnpack.exe").
    static QString executableName(const QString& name);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Pk::Private
