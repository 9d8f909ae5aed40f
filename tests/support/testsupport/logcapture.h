#pragma once

// The one message handler of the tests: collects the log lines written while it lives.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include <functional>

namespace TestSupport {

class LogCapture
{
public:
    struct Line
    {
        QtMsgType type;
        QString category;
        QString text;
        QByteArray file; // null when the context named no file
        int line;
        QByteArray function; // null when the context named no function
    };
    using Filter = std::function<bool(const Line&)>;
    // What reaches the handler installed before this capture (the test log, usually).
    enum PassOn { PassNothing, PassUncaptured, PassEverything };

    // Captures every line; none reaches the test log.
    LogCapture();
    // Captures the lines `keep` takes; `passOn` says which lines go on to the previous handler.
    explicit LogCapture(Filter keep, PassOn passOn = PassUncaptured);
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    // Called with every captured line, after it was passed on.
    void setListener(std::function<void(const Line&)> listener);

    QVector<Line> lines() const;
    QStringList texts() const;
    QStringList texts(QtMsgType type) const;
    QStringList texts(const QString& category, QtMsgType type) const;
    // The soft-assert lines ("SOFT ASSERT: ..."), in the order they were written.
    QStringList softAsserts() const;
    void clear();

    static bool isSoftAssert(const Line& line);
    static bool isWarningOrCritical(const Line& line);

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    Filter keep_;
    PassOn passOn_;
    std::function<void(const Line&)> listener_;
    QVector<Line> lines_;
    LogCapture* outer_ = nullptr;
    QtMessageHandler previous_ = nullptr;
};

// Collects the soft-assert lines; every other message goes on to the previous handler.
class SoftAssertSpy : public LogCapture
{
public:
    SoftAssertSpy();

    QStringList lines() const { return softAsserts(); }
    // The conditions, in the order they were reported.
    QStringList conditions() const;
};

} // namespace TestSupport
