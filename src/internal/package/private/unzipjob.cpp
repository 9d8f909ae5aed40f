#include "package/private/unzipjob.h"

#include "package/extractionlimits.h"
#include "package/private/childprocess.h"
#include "unpack/protocol.h"
#include "unpackbuildpath.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <optional>

namespace Pk::Private {

namespace {

const char* const FailureText
    = QT_TRANSLATE_NOOP("Pk", "Archive extraction stopped: the archive could not be read (%1)");
const char* const ReasonOutOfMemory = QT_TRANSLATE_NOOP("Pk", "out of memory");
const char* const ReasonNoProgress = QT_TRANSLATE_NOOP("Pk", "no progress");
const char* const ReasonCrashed = QT_TRANSLATE_NOOP("Pk", "crashed");

// How long one read of the program's output waits: the longest a stop or a stall goes unseen.
constexpr int PollMs = 50;
// What the start of the extraction program may take on a busy machine.
constexpr int StartupMs = 2000;
// How long the end of a program that was asked to end may take before it is killed.
constexpr int EndWaitMs = 2000;

QString programName()
{
    return ChildProcess::executableName(QStringLiteral("QuillaneUnpack"));
}

} // namespace

UnzipJob::UnzipJob(QString archivePath, QString destination, qint64 extractedEntries)
    : archivePath_(std::move(archivePath))
    , destination_(std::move(destination))
    , extractedEntries_(extractedEntries)
{
}

UnzipJob::~UnzipJob() = default;

void UnzipJob::requestStop(int graceMs)
{
    if (graceMs >= 0)
        stopGraceMs_.store(graceMs);
    stopRequested_.store(true);
}

qint64 UnzipJob::extractedEntries() const
{
    return extractedEntries_.load();
}

bool UnzipJob::diskFull() const
{
    return diskFull_.load() != 0;
}

QString UnzipJob::failureText() const
{
    return failureText_;
}

QString UnzipJob::programPath()
{
    const QString beside
        = QCoreApplication::applicationDirPath() + QLatin1Char('/') + programName();
    if (QFileInfo::exists(beside))
        return beside;
#if defined(QUILLANE_BUILD_DIR) && defined(QUILLANE_UNPACK_BUILD_PATH)
    // Only programs of the build tree itself (tests, benchmarks) use the build tree's copy.
    const QString buildDir = QDir::cleanPath(QStringLiteral(QUILLANE_BUILD_DIR));
    if (QCoreApplication::applicationDirPath().startsWith(buildDir + QLatin1Char('/')))
        return QStringLiteral(QUILLANE_UNPACK_BUILD_PATH);
#endif
    return beside;
}

void UnzipJob::fail(const char* reason)
{
    failureText_ = QCoreApplication::translate("Pk", FailureText)
                       .arg(QCoreApplication::translate("Pk", reason));
    qCritical().noquote() << QString::fromLatin1(FailureText).arg(QString::fromLatin1(reason));
    setStatus(Failed);
}

void UnzipJob::run(const Tbb::JobPtr&, Tbb::Thread*)
{
    const ExtractionLimits limits = extractionLimits();
    const qint64 alreadyDone = extractedEntries_.load();

    ChildProcess program;
    QString error;
    if (!program.start(programPath(), { archivePath_, destination_, QString::number(alreadyDone) },
                       limits.memoryBytes, &error)) {
        qCritical().noquote() << "Archive extraction program could not be started:" << error;
        setStatus(Failed);
        return;
    }

    enum class Killed { No, Stopped, Stalled };
    Killed killed = Killed::No;
    std::optional<Unpack::Status> finalStatus;
    bool outOfMemory = false;
    std::optional<qint64> crashPeak;
    bool stopSent = false;
    qint64 position = -1;
    QElapsedTimer sinceMove;
    sinceMove.start();
    QElapsedTimer sinceStop;
    QElapsedTimer sinceStart;
    sinceStart.start();

    QByteArray buffer;
    const auto handle = [&](const Unpack::Frame& frame) {
        switch (frame.message) {
        case Unpack::Message::Progress:
        case Unpack::Message::Position:
            if (frame.value != position) {
                position = frame.value;
                sinceMove.restart();
            }
            if (frame.message == Unpack::Message::Progress)
                emit progressChanged(frame.value);
            break;
        case Unpack::Message::Entry:
            extractedEntries_.fetch_add(1);
            break;
        case Unpack::Message::EntryWait: {
            extractedEntries_.fetch_add(1);
            // A stop asked while this entry's progress was handled makes it the last one.
            const bool stop = stopRequested_.load();
            program.write(stop ? Unpack::CommandStop : Unpack::CommandContinue);
            stopSent = stopSent || stop;
            break;
        }
        case Unpack::Message::DiskFull:
            diskFull_.store(1);
            break;
        case Unpack::Message::Log:
            qCritical().noquote() << frame.text;
            break;
        case Unpack::Message::Status:
            finalStatus = Unpack::Status(frame.value);
            break;
        case Unpack::Message::OutOfMemory:
            outOfMemory = true;
            break;
        case Unpack::Message::Crash:
            crashPeak = frame.value;
            break;
        }
    };
    const auto handleAll = [&] {
        int offset = 0;
        while (const std::optional<Unpack::Frame> frame = Unpack::takeFrame(buffer, offset))
            handle(*frame);
        buffer.remove(0, offset);
    };

    for (;;) {
        const ChildProcess::ReadResult result = program.read(buffer, PollMs);
        handleAll();
        if (result == ChildProcess::ReadResult::End)
            break;
        if (stopRequested_.load()) {
            if (!stopSent) {
                program.write(Unpack::CommandStop);
                stopSent = true;
            }
            if (!sinceStop.isValid())
                sinceStop.start();
            // The program's start does not count against the grace: a stop asked at once still
            // lets the first entry finish, as it always did.
            const int grace = stopGraceMs_.load();
            if (grace >= 0 && sinceStop.elapsed() >= grace && sinceStart.elapsed() >= StartupMs) {
                killed = Killed::Stopped;
                break;
            }
        }
        // A stop with a grace period has its own deadline above.
        const bool stopping = stopRequested_.load() && stopGraceMs_.load() >= 0;
        if (!stopping && sinceMove.elapsed() >= limits.stallTimeoutMs) {
            killed = Killed::Stalled;
            break;
        }
    }
    if (killed != Killed::No) {
        program.kill();
        // What it wrote before it died still counts: finished entries need not be written again.
        QElapsedTimer draining;
        draining.start();
        while (draining.elapsed() < EndWaitMs
               && program.read(buffer, PollMs) != ChildProcess::ReadResult::End)
            handleAll();
        handleAll();
    }
    const ChildProcess::Exit exit = program.wait(EndWaitMs);

    if (finalStatus) {
        if (*finalStatus == Unpack::Status::Failed)
            setStatus(Failed);
        else if (*finalStatus == Unpack::Status::Aborted)
            setStatus(Aborted);
        // Success: the status stays Running and the queue makes it Success.
        return;
    }
    switch (killed) {
    case Killed::Stopped:
        setStatus(Aborted);
        return;
    case Killed::Stalled:
        fail(ReasonNoProgress);
        return;
    case Killed::No:
        break;
    }
    // It ended without a word: the memory cap, libarchive's abort(), or a crash.
    // Without a cap (a sanitized build sets none) a large peak says nothing of one.
    const bool nearCap = ChildProcess::capsMemory() && crashPeak && limits.memoryBytes > 0
        && *crashPeak >= limits.memoryBytes / 10 * 9;
    if (!exit.crashed && exit.collected && !outOfMemory && !crashPeak)
        qCritical().noquote() << "Archive extraction program ended with code" << exit.code;
    fail(outOfMemory || nearCap ? ReasonOutOfMemory : ReasonCrashed);
}

} // namespace Pk::Private
