// Starts that end early say why in the window system: the harness runs this same program as the
// whole program (Launcher) with a watcher that records every message box it sees and closes it.
//   1. No mirror list (none given, none beside the program, none read before): exit 1, a box.
//   2. A second start whose running instance cannot be reached (its socket is gone): exit 1, a
//      box that says what to do.
#include "launcher.h"
#include "testsupport/home.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const recordVariable = "QUILLANE_STARTFAIL_RECORD";

// In the program: every shown message box is written down and closed.
void watchBoxes()
{
    if (qEnvironmentVariableIsEmpty(recordVariable))
        return;
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [] {
        const QWidgetList widgets = QApplication::topLevelWidgets();
        for (QWidget* widget : widgets) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            QFile record(qEnvironmentVariable(recordVariable));
            if (record.open(QIODevice::WriteOnly | QIODevice::Append))
                record.write(box->windowTitle().toUtf8() + '\n' + box->text().toUtf8() + "\n--\n");
            record.close();
            box->done(QMessageBox::Ok);
        }
    });
    timer->start(200);
}

int failures = 0;

void fail(const QString& what)
{
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(what));
    ++failures;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Starts this program as the whole program; its records go to `record`.
std::unique_ptr<QProcess> startProgram(const QStringList& arguments, const QString& record)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(recordVariable), record);
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(QCoreApplication::applicationFilePath(), arguments);
    return process;
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

// The local sockets in the runtime folder (the single-instance channels).
QStringList socketsIn(const QString& folder)
{
    QStringList sockets;
    QDirIterator it(folder, QDir::System | QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info
        {
        };
        if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode))
            sockets << path;
    }
    return sockets;
}

int harness()
{
    QTemporaryDir root;
    if (!root.isValid())
        return 2;
    const QString home = root.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    TestSupport::setHomeEnvironment(home);
    if (QFile::exists(QDir(QCoreApplication::applicationDirPath()).filePath("quillane.xml"))) {
        std::fprintf(stderr, "a quillane.xml lies beside the test program\n");
        return 2;
    }

    // 1. No mirror list anywhere.
    const QString noList = root.filePath(QStringLiteral("no-list.txt"));
    auto first = startProgram({}, noList);
    if (!first->waitForFinished(120000)) {
        fail(QStringLiteral("the start without a mirror list did not end"));
        first->kill();
        first->waitForFinished();
    } else if (first->exitCode() != 1) {
        fail(
            QStringLiteral("the start without a mirror list ended with %1").arg(first->exitCode()));
    }
    const QByteArray noListText = readAll(noList);
    if (!noListText.contains("cannot start") || !noListText.contains("--config"))
        fail(QStringLiteral("no message box on a missing mirror list: ")
             + QString::fromUtf8(noListText));

    // 2. A running instance whose channel is gone.
    const QString mirrors = root.filePath(QStringLiteral("mirrors.xml"));
    QFile list(mirrors);
    if (!list.open(QIODevice::WriteOnly))
        return 2;
    list.write("<quillane><api><mirror id=\"local\" name=\"Local\"><host>http://127.0.0.1:9</host>"
               "</mirror></api></quillane>");
    list.close();
    // The session's runtime folder, or the program's own folder in the temporary one.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString ownFolder = QDir::tempPath() + QStringLiteral("/quillane-%1").arg(::geteuid());
    const auto channels = [&] { return socketsIn(runtime) + socketsIn(ownFolder); };
    auto primary = startProgram({ QStringLiteral("--config"), mirrors },
                                root.filePath(QStringLiteral("primary.txt")));
    if (!waitFor([&] { return !channels().isEmpty(); }, 120000)) {
        fail(QStringLiteral("the first start opened no channel in ") + runtime);
    } else {
        for (const QString& socket : channels())
            QFile::remove(socket);
        const QString second = root.filePath(QStringLiteral("second.txt"));
        auto secondary = startProgram({ QStringLiteral("--config"), mirrors }, second);
        if (!secondary->waitForFinished(120000)) {
            fail(QStringLiteral("the second start did not end"));
            secondary->kill();
            secondary->waitForFinished();
        } else if (secondary->exitCode() != 1) {
            fail(QStringLiteral("the second start ended with %1").arg(secondary->exitCode()));
        }
        const QByteArray secondText = readAll(second);
        if (!secondText.contains("already running") || !secondText.contains("another session"))
            fail(QStringLiteral("no message box on an unreachable instance: ")
                 + QString::fromUtf8(secondText));
    }
    primary->kill();
    primary->waitForFinished();

    std::fprintf(stdout, "%s\n", failures == 0 ? "PASS" : "FAIL");
    return failures == 0 ? 0 : 1;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchBoxes)

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty(recordVariable)) {
        Launcher launcher(argc, argv);
        return launcher.run();
    }
    QCoreApplication app(argc, argv);
    return harness();
}
