#pragma once

// Cuts a child process's two output channels into lines as they arrive, copies them into an
// optional log file and hands each one on. Lines end at LF; every CR at a line's end is dropped.

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

namespace Pr::Private {

class ProcessOutputReader : public QObject
{
    Q_OBJECT

public:
    enum Channel { StandardOutput = 0, StandardError = 1 };
    Q_ENUM(Channel)

    // Attach before the process starts. The process must keep its channels apart.
    explicit ProcessOutputReader(QProcess* process, QObject* parent = nullptr);
    ~ProcessOutputReader() override;

    // Truncates the file and copies every later line into it (text mode); false after a warning
    // when it cannot be opened.
    bool setLogFile(const QString& path);

    // A line of the program's own (why the tool could not start, how it ended): written into the
    // log file and handed on as if the tool had written it on `channel`.
    void note(const QString& line, Channel channel);

public slots:
    // Delivers what is still buffered, an unterminated last line included.
    void flush();

signals:
    void lineRead(QString line, Pr::Private::ProcessOutputReader::Channel channel);

private:
    void read(Channel channel);
    void deliver(QByteArray line, Channel channel);

    QPointer<QProcess> process_;
    QByteArray stdout_;
    QByteArray stderr_;
    QFile log_;
};

} // namespace Pr::Private
