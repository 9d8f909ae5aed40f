// Start-up and sign-in on an X display, against the stand-in:
//
//   xvfb-run -a dbus-run-session -- sh tests/auto/session/with-keyring.sh bench_startup [runs]
//
// Each of `runs` rounds (default 7; the order of program and reference alternates) starts, each
// in a new process:
// - the program signed out: process start -> first frame drawn, -> window exposed, -> the sign-in
//   page drawn; peak resident memory (VmHWM) and processor time once that page is drawn. Every
//   start of the program shares one cache folder, filled by a first "cold" start printed apart;
// - a bare Qt Quick Controls 2 window of the same size, as qmlscene shows it: the same to its
//   first frame;
// - the program again, clicking SIGN IN ("Remember me" ticked): click -> the Templates page
//   drawn with its categories, against the requests the stand-in received in that time replayed
//   one after another over one connection;
// - the program once more on that home, signed in by itself (needs a Secret Service, as the
//   command above gives it): process start -> the Templates page drawn, against the bare window's
//   first frame plus the requests of that start replayed the same way.
// The sign-in figures come from the last round alone (a remembered sign-in stays in the Secret
// Service): run the command once per sample of them. Printed per run and as medians with the
// ratios; the aims: start-up and peak memory within 1.0
// times the bare window, SIGN IN within 1.5 times its replay, the remembered start within 1.2.

#include "launcher.h"
#include "testsupport/home.h"
#include "testsupport/program.h"
#include "testsupport/requestlog.h"
#include "testsupport/windowdriver.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

// ---- inside the started program: marks printed as "@bench <what> <epoch ms>" ----

enum class Role { Measuring, Bare, Start, Click, Remembered };
Role role = Role::Measuring;
QString controlUrl;

std::atomic<bool> firstFrame { false };
// The page awaited and whether it showed at the end of a frame: its mark goes with the next
// frame, the first one that surely drew it.
QString awaited;
bool awaitedSeen = false;

void mark(const char* what)
{
    std::printf("@bench %s %lld\n", what, QDateTime::currentMSecsSinceEpoch());
    std::fflush(stdout);
}

bool signInPageShown()
{
    return TestSupport::viewItem(QStringLiteral("LoginView"), QStringLiteral("SignIn"));
}

bool templatesPageComplete()
{
    QQuickItem* view = TestSupport::namedView(QStringLiteral("TemplateView"));
    return view && view->property("categoryCount").toInt() > 0;
}

void afterFrame(QQuickWindow* window)
{
    if (awaited.isEmpty())
        return;
    if (awaitedSeen) {
        mark(qPrintable(awaited));
        awaited.clear();
        return;
    }
    const bool shown
        = awaited == QLatin1String("signin") ? signInPageShown() : templatesPageComplete();
    if (shown) {
        awaitedSeen = true;
        window->update();
    }
}

class FrameWatch : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QQuickWindow*>(watched);
        if (event->type() == QEvent::Expose && window && !hooked_) {
            hooked_ = true;
            mark("mapped");
            // Swaps are announced from the render thread; the first one is marked there.
            connect(
                window, &QQuickWindow::frameSwapped, window,
                [] {
                    if (!firstFrame.exchange(true))
                        mark("drawn");
                },
                Qt::DirectConnection);
            connect(
                window, &QQuickWindow::frameSwapped, this, [window] { afterFrame(window); },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool hooked_ = false;
};

// The stand-in forgets the requests it logged.
void resetLog()
{
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply* reply
        = manager.post(QNetworkRequest(QUrl(controlUrl + "/__control/reset")), QByteArray());
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    reply->deleteLater();
}

// Signs in as a user who stays signed in; the Templates page's mark follows.
void clickSignIn()
{
    const QString login = QStringLiteral("LoginView");
    if (!TestSupport::waitForView(login,
                                  { QStringLiteral("Login"), QStringLiteral("Password"),
                                    QStringLiteral("Remember"), QStringLiteral("SignIn") })) {
        std::printf("no sign-in page\n");
        QCoreApplication::exit(1);
        return;
    }
    QQuickItem* remember = TestSupport::viewItem(login, QStringLiteral("Remember"));
    if (!remember->property("checked").toBool())
        TestSupport::clickItem(remember);
    TestSupport::viewItem(login, QStringLiteral("Login"))->setProperty("text", "demo");
    TestSupport::viewItem(login, QStringLiteral("Password"))->setProperty("text", "demo-password");
    resetLog();
    // Settled, so that the click starts from an idle window.
    QTest::qWait(300);
    awaited = QStringLiteral("templates");
    mark("click");
    TestSupport::clickItem(TestSupport::viewItem(login, QStringLiteral("SignIn")));
    if (!TestSupport::waitUntil([] { return awaited.isEmpty(); }, 60000))
        std::printf("no Templates page\n");
    // The remembered sign-in is kept by a program that leaves as a user closes it.
    QTest::qWait(1000);
    QCoreApplication::exit(0);
}

void watchFrames()
{
    if (role == Role::Measuring)
        return;
    qApp->installEventFilter(new FrameWatch(qApp));
    if (role == Role::Start)
        awaited = QStringLiteral("signin");
    if (role == Role::Remembered)
        awaited = QStringLiteral("templates");
    if (role == Role::Click)
        QTimer::singleShot(0, qApp, clickSignIn);
}

// ---- the measuring side ----

struct Figures
{
    double drawn = -1;
    double mapped = -1;
    double page = -1;
    double peakMb = -1;
    double cpuMs = -1;
    double replayMs = -1;
    int requests = 0;
};

long statusKb(qint64 pid, const char* key)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

double cpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The fields after the command's closing parenthesis; utime and stime are the 14th and 15th.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble();
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// Replays the logged requests one after another over one connection; the milliseconds taken.
double replay(TestSupport::DevService& service, const QJsonArray& log)
{
    QElapsedTimer clock;
    clock.start();
    for (const QJsonValue& value : log) {
        const QJsonObject request = value.toObject();
        const QString query = TestSupport::requestQuery(request);
        service.call(request.value(QLatin1String("method")).toString().toLatin1(),
                     TestSupport::requestPath(request)
                         + (query.isEmpty() ? QString() : QLatin1Char('?') + query),
                     request.value(QLatin1String("body")).toString().toUtf8(),
                     TestSupport::header(request, "Auth-Id").toLatin1());
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

// Starts the command and reads its marks until `last`. At that mark the stand-in's log is taken
// (when `service` is given) and, a moment later, the memory and processor figures; then the
// process is killed, or waited for when `waitForExit`. Times count from the process's start, the
// page's from the "click" mark when there is one.
Figures measure(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment, const char* last,
                TestSupport::DevService* service = nullptr, bool waitForExit = false)
{
    Figures figures;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (service)
        service->reset();
    qint64 origin = QDateTime::currentMSecsSinceEpoch();
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return figures;
    static const QRegularExpression markLine(QStringLiteral("@bench (\\w+) (\\d+)"));
    QByteArray pending;
    QElapsedTimer timeout;
    timeout.start();
    bool done = false;
    while (!done && timeout.elapsed() < 120000 && process.state() == QProcess::Running) {
        process.waitForReadyRead(50);
        pending += process.readAll();
        int end;
        while (!done && (end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            const QRegularExpressionMatch match = markLine.match(line);
            if (!match.hasMatch())
                continue;
            const qint64 at = match.captured(2).toLongLong();
            const QString what = match.captured(1);
            if (what == QLatin1String("click"))
                origin = at;
            else if (what == QLatin1String("drawn"))
                figures.drawn = double(at - origin);
            else if (what == QLatin1String("mapped"))
                figures.mapped = double(at - origin);
            else if (what == QLatin1String(last))
                figures.page = double(at - origin);
            done = what == QLatin1String(last);
        }
    }
    if (done) {
        QJsonArray log;
        if (service)
            log = service->log();
        // Whatever the frame set going (a second frame, image loads) settles first.
        QThread::msleep(500);
        figures.peakMb = double(statusKb(process.processId(), "VmHWM:")) / 1024.0;
        figures.cpuMs = cpuMs(process.processId());
        if (service) {
            figures.requests = log.size();
            figures.replayMs = replay(*service, log);
        }
    }
    if (!waitForExit || !process.waitForFinished(30000))
        process.kill();
    process.waitForFinished(10000);
    return figures;
}

double median(std::vector<double> values)
{
    values.erase(std::remove(values.begin(), values.end(), -1.0), values.end());
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template<typename Field> double medianOf(const std::vector<Figures>& runs, Field field)
{
    std::vector<double> values;
    for (const Figures& f : runs)
        values.push_back(double(f.*field));
    return median(values);
}

Figures medians(const std::vector<Figures>& runs)
{
    Figures m;
    m.drawn = medianOf(runs, &Figures::drawn);
    m.mapped = medianOf(runs, &Figures::mapped);
    m.page = medianOf(runs, &Figures::page);
    m.peakMb = medianOf(runs, &Figures::peakMb);
    m.cpuMs = medianOf(runs, &Figures::cpuMs);
    m.replayMs = medianOf(runs, &Figures::replayMs);
    m.requests = int(medianOf(runs, &Figures::requests));
    return m;
}

void printStart(const char* what, const Figures& f)
{
    std::printf("%-10s drawn %6.0f ms  mapped %6.0f ms  sign-in page %6.0f ms  peak %6.1f MiB  "
                "processor %6.0f ms\n",
                what, f.drawn, f.mapped, f.page, f.peakMb, f.cpuMs);
    std::fflush(stdout);
}

void printSignIn(const char* what, const Figures& f)
{
    std::printf("%-10s Templates page %6.0f ms  %2d requests replayed %6.1f ms  processor %6.0f "
                "ms\n",
                what, f.page, f.requests, f.replayMs, f.cpuMs);
    std::fflush(stdout);
}

// The stand-in writes the archives of its fixture SDKs, whose sizes its catalogues give, on the
// first request for them (about a second): that happens here, before any round, so that the first
// sign-in does not wait for it while its replay, which comes later, does not.
bool warmUp(TestSupport::DevService& service)
{
    const QByteArray token = service.signIn();
    if (token.isEmpty())
        return false;
    for (const char* path : { "/sdks", "/sdks/revoked", "/sdks/latest", "/demos", "/addOns",
                              "/docs", "/tools", "/assets", "/samples" }) {
        int status = 0;
        service.call("GET", QLatin1String(path), {}, token, &status);
        if (status != 200)
            return false;
    }
    return true;
}

// What qmlscene shows for a file with a bare Qt Quick Controls 2 window of the program's size.
int runBareWindow(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick 2.15\nimport QtQuick.Controls 2.15\n"
                    "ApplicationWindow { width: 1122; height: 800; visible: true;"
                    " Label { anchors.centerIn: parent; text: \"Idle\" } }");
    return app.exec();
}

int runMeasurements(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    const bool secrets = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    if (!secrets)
        std::printf("no session bus: the remembered sign-in is left out\n");

    TestSupport::StandInProgram standIn;
    if (!standIn.setUp(QStringLiteral("Local stand-in"))) {
        std::printf("the stand-in could not be set up\n");
        return 2;
    }
    QElapsedTimer warmTimer;
    warmTimer.start();
    if (!warmUp(standIn.service())) {
        std::printf("the stand-in's catalogues could not be read\n");
        return 2;
    }
    std::printf("stand-in warmed up (catalogues and their archives): %lld ms\n",
                static_cast<long long>(warmTimer.elapsed()));
    const QString self = QCoreApplication::applicationFilePath();
    // One cache folder for every start of the program (compiled QML, the GL driver's shaders),
    // filled by a start that is not counted: every start but the first after an install finds
    // them, as the bare window finds those of the user running this.
    QTemporaryDir cache;
    const auto programIn = [&cache](const QTemporaryDir& home) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("BENCH_STARTUP_HOME"), home.path());
        environment.insert(QStringLiteral("BENCH_STARTUP_CACHE"), cache.path());
        return environment;
    };
    const QString mirrors = standIn.mirrorListPath();
    const QString control = standIn.service().url().toString();
    {
        QTemporaryDir home;
        const Figures cold
            = measure(self, { QStringLiteral("start"), mirrors }, programIn(home), "signin");
        printStart("cold", cold);
    }

    std::vector<Figures> start, bare, click, remembered;
    for (int i = 0; i < runs; ++i) {
        const auto runProgram = [&] {
            QTemporaryDir home;
            start.push_back(
                measure(self, { QStringLiteral("start"), mirrors }, programIn(home), "signin"));
            printStart("program", start.back());
            // A remembered sign-in stays in the Secret Service: the sign-in figures are taken
            // in the last round only, so that every start before it is signed out.
            if (i != runs - 1)
                return;
            click.push_back(measure(self, { QStringLiteral("click"), mirrors, control },
                                    programIn(home), "templates", &standIn.service(), true));
            printSignIn("SIGN IN", click.back());
            if (secrets) {
                remembered.push_back(measure(self, { QStringLiteral("remembered"), mirrors },
                                             programIn(home), "templates", &standIn.service()));
                printSignIn("remembered", remembered.back());
            }
        };
        const auto runBare = [&] {
            bare.push_back(measure(self, { QStringLiteral("bare"), QString() },
                                   QProcessEnvironment::systemEnvironment(), "drawn"));
            bare.back().page = -1;
            printStart("bare", bare.back());
        };
        if (i % 2 == 0) {
            runProgram();
            runBare();
        } else {
            runBare();
            runProgram();
        }
    }

    const Figures p = medians(start);
    const Figures b = medians(bare);
    const Figures c = medians(click);
    std::printf("\nmedians of %d runs\n", runs);
    printStart("program", p);
    printStart("bare", b);
    printSignIn("SIGN IN", c);
    std::printf("start-up: first frame %.2fx, peak memory %.2fx (processor %.2fx); sign-in page "
                "drawn at %.2fx the bare first frame\n",
                p.drawn / b.drawn, p.peakMb / b.peakMb, p.cpuMs / b.cpuMs, p.page / b.drawn);
    std::printf("SIGN IN -> Templates page: %.2fx its requests replayed over one connection\n",
                c.page / c.replayMs);
    if (secrets) {
        const Figures r = medians(remembered);
        printSignIn("remembered", r);
        std::printf("remembered start -> Templates page: %.2fx the bare first frame + its "
                    "requests replayed (%.0f ms)\n",
                    r.page / (b.drawn + r.replayMs), b.drawn + r.replayMs);
    }
    standIn.service().stop();
    return 0;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFrames)

int main(int argc, char** argv)
{
    const QByteArray mode = argc > 2 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "bare") {
        role = Role::Bare;
        return runBareWindow(argc, argv);
    }
    if (mode == "start" || mode == "click" || mode == "remembered") {
        role = mode == "start" ? Role::Start : mode == "click" ? Role::Click : Role::Remembered;
        controlUrl = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
        TestSupport::setHomeEnvironment(qEnvironmentVariable("BENCH_STARTUP_HOME"));
        qputenv("XDG_CACHE_HOME", qgetenv("BENCH_STARTUP_CACHE"));
        QByteArray config = "--config";
        char* arguments[] = { argv[0], config.data(), argv[2], nullptr };
        int count = 3;
        Launcher launcher(count, arguments);
        return launcher.run();
    }
    return runMeasurements(argc, argv);
}
