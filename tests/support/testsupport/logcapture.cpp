/*
 * Collects log messages through one static Qt message handler shared by all captures. The captures
 * form a chain from the newest outwards, linked by outer_, and a message walks it until one of
 * them stops it. One mutex guards the chain and what the captures have stored; forwarding and
 * listeners run after it is released. Captures must end in the reverse order of their creation,
 * because each destructor puts back the state its own constructor found.
 */
#include "testsupport/logcapture.h"

#include <QMutex>
#include <QMutexLocker>

namespace TestSupport {

namespace {

// Captures nest: the newest one sees a line first. Lines come from worker threads too.
QMutex& chainMutex()
{
    static QMutex mutex;
    return mutex;
}

LogCapture*& innermost()
{
    static LogCapture* capture = nullptr;
    return capture;
}

} // namespace

LogCapture::LogCapture()
    : LogCapture([](const Line&) { return true; }, PassNothing)
{
}

LogCapture::LogCapture(Filter keep, PassOn passOn)
    : keep_(std::move(keep))
    , passOn_(passOn)
{
    QMutexLocker lock(&chainMutex());
    outer_ = innermost();
    innermost() = this;
    // A nested capture gets handle() itself back as previous_; only the outermost one holds a
    // foreign handler.
    previous_ = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture()
{
    QMutexLocker lock(&chainMutex());
    qInstallMessageHandler(previous_);
    innermost() = outer_;
}

void LogCapture::setListener(std::function<void(const Line&)> listener)
{
    QMutexLocker lock(&chainMutex());
    listener_ = std::move(listener);
}

QVector<LogCapture::Line> LogCapture::lines() const
{
    // The copy is made under the lock, so callers can go through it while other threads keep
    // logging.
    QMutexLocker lock(&chainMutex());
    return lines_;
}

QStringList LogCapture::texts() const
{
    QStringList result;
    for (const Line& line : lines())
        result.append(line.text);
    return result;
}

QStringList LogCapture::texts(QtMsgType type) const
{
    QStringList result;
    for (const Line& line : lines()) {
        if (line.type == type)
            result.append(line.text);
    }
    return result;
}

QStringList LogCapture::texts(const QString& category, QtMsgType type) const
{
    QStringList result;
    for (const Line& line : lines()) {
        if (line.category == category && line.type == type)
            result.append(line.text);
    }
    return result;
}

QStringList LogCapture::softAsserts() const
{
    QStringList result;
    for (const Line& line : lines()) {
        if (isSoftAssert(line))
            result.append(line.text);
    }
    return result;
}

void LogCapture::clear()
{
    QMutexLocker lock(&chainMutex());
    lines_.clear();
}

bool LogCapture::isSoftAssert(const Line& line)
{
    return line.text.startsWith(QLatin1String("SOFT ASSERT: "));
}

bool LogCapture::isWarningOrCritical(const Line& line)
{
    return line.type == QtWarningMsg || line.type == QtCriticalMsg;
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Copies the texts of the context, since a stored line outlives this call and the context's
    // pointers need not.
    const Line line {
        type,         QString::fromLatin1(context.category),
        text,         context.file ? QByteArray(context.file) : QByteArray(),
        context.line, context.function ? QByteArray(context.function) : QByteArray()
    };
    // Collected under the lock and called after it: the mutex is not recursive, so a handler or
    // listener that logs or reads a capture would otherwise deadlock. The filters do run under the
    // lock and must do neither.
    QtMessageHandler forward = nullptr;
    QVector<std::function<void(const Line&)>> listeners;
    {
        QMutexLocker lock(&chainMutex());
        // From the newest capture outwards: each keeps the line or not, and its PassOn says
        // whether the line goes further out; past the oldest it reaches the handler before it.
        for (LogCapture* capture = innermost(); capture; capture = capture->outer_) {
            const bool kept = capture->keep_(line);
            if (kept) {
                capture->lines_.append(line);
                if (capture->listener_)
                    listeners.append(capture->listener_);
            }
            // With PassUncaptured a kept line stops here and one not kept goes on; PassNothing
            // stops both, and captures further out then never see the line.
            const bool goesOn = capture->passOn_ == PassEverything
                || (capture->passOn_ == PassUncaptured && !kept);
            if (!goesOn)
                break;
            // Taking previous_ of an inner capture would call handle() again and store the line
            // twice.
            if (!capture->outer_)
                forward = capture->previous_;
        }
    }
    if (forward)
        forward(type, context, text);
    for (const auto& listener : qAsConst(listeners))
        listener(line);
}

SoftAssertSpy::SoftAssertSpy()
    : LogCapture(&LogCapture::isSoftAssert, PassUncaptured)
{
}

QStringList SoftAssertSpy::conditions() const
{
    QStringList result;
    for (const QString& line : lines()) {
        // For SOFT ASSERT: "x > 0" in file a.cpp, first is 13 and last is 19, so mid(14, 5) gives
        // x > 0. Searching for the end from the right keeps quotes inside the condition.
        const int first = line.indexOf(QLatin1Char('"'));
        const int last = line.lastIndexOf(QLatin1String("\" in file "));
        result.append(line.mid(first + 1, last - first - 1));
    }
    return result;
}

} // namespace TestSupport
