/*
 * Checks how App::Application handles its state, the quit gate, unique file names, language
 * switches and its QML registration. A process can hold only one application object, so main
 * builds it and the tests share it; what one test leaves behind reaches the next unless init()
 * resets it. The quit tests run the event loop through runUntilQuit and read its exit code: 0 is a
 * quit by the application, 7 is the test ending the loop itself because no quit came.
 */
#include "application.h"
#include "jobs/callablejob.h"
#include "jobs/queue.h"
#include "qmltypes.h"

#include <QCloseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "testsupport/eventloop.h"
#include "testsupport/settingsstandin.h"

#include <atomic>

using TestSupport::runUntilQuit;
using TestSupport::SettingsStandIn;

// Qt Test calls initTestCase() once and init() before each test function and each data row. A slot
// ending in _data fills the rows of the slot it is named after.
class tst_Application : public QObject
{
    Q_OBJECT

public:
    explicit tst_Application(App::Application& app)
        : app_(app)
    {
    }

private slots:
    void initTestCase();
    void init();

    void stateEmitsOnlyOnChange();
    void closeWithNothingRunningQuits();
    void closeWhileBlockedIsRefused();
    void wantedQuitHappensWhenLastBlockEnds();
    void withdrawnWishKeepsRunning();
    void quitWaitsForTheJobQueue();
    void quitRequestIgnoresCloseToTray();
    void updateRequestGoesThroughTheQuitGate_data();
    void updateRequestGoesThroughTheQuitGate();

    void uniqueFileName_data();
    void uniqueFileName();

    void switchLanguage();
    void qmlNames();

private:
    App::Application& app_;
};

void tst_Application::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_Application::init()
{
    // closeWhileBlockedIsRefused does not give its block back, and a test that fails returns
    // early, so the count can be above zero here.
    while (app_.quitBlocks() > 0)
        app_.unblockQuit();
    app_.setWantQuit(false);
    app_.setSettingsPresenter(nullptr);
}

void tst_Application::stateEmitsOnlyOnChange()
{
    QSignalSpy spy(&app_, &App::Application::stateChanged);
    app_.setState(App::Application::InitializingState);
    // The repeated state adds no signal, so the count is 1 here and 2 after ReadyState. This needs
    // the application to start in some other state.
    app_.setState(App::Application::InitializingState);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(app_.state(), App::Application::InitializingState);
    app_.setState(App::Application::ReadyState);
    QCOMPARE(spy.count(), 2);
}

void tst_Application::closeWithNothingRunningQuits()
{
    QSignalSpy blocked(&app_, &App::Application::closeBlocked);
    QCOMPARE(runUntilQuit([this] { app_.closeApplication(); }), 0);
    QCOMPARE(blocked.count(), 0);
}

void tst_Application::closeWhileBlockedIsRefused()
{
    app_.blockQuit();
    QSignalSpy blocked(&app_, &App::Application::closeBlocked);
    app_.closeApplication();
    // wait() counts only signals that arrive while it waits, so closeBlocked has to come from the
    // event loop and not from inside closeApplication().
    QVERIFY(blocked.wait());
    QCOMPARE(blocked.count(), 1);
    QVERIFY2(!app_.isQuitCheckActive(), "a refused close alone must not arm the quit check");
}

void tst_Application::wantedQuitHappensWhenLastBlockEnds()
{
    // Two blocks are held: the first release leaves one, and the wanted quit must then outlast 250
    // ms until the second release brings the count to 0.
    app_.blockQuit();
    app_.blockQuit();
    const int code = runUntilQuit([this] {
        app_.setWantQuit(true);
        QVERIFY(app_.isQuitCheckActive());
        app_.unblockQuit();
        // One task is still running.
        QTimer::singleShot(250, qApp, [this] {
            QVERIFY2(app_.wantQuit(), "the wish must survive while work runs");
            app_.unblockQuit();
        });
    });
    QCOMPARE(code, 0);
    QCOMPARE(app_.quitBlocks(), 0);
}

void tst_Application::withdrawnWishKeepsRunning()
{
    app_.blockQuit();
    app_.setWantQuit(true);
    app_.setWantQuit(false);
    QVERIFY(!app_.isQuitCheckActive());
    const int code = runUntilQuit([this] {
        // This release would end the program if the withdrawn wish still counted. Five check
        // periods give such a quit time to come first, with code 0 instead of 7.
        app_.unblockQuit();
        // Nothing may quit now; end the loop ourselves after a few re-check periods.
        QTimer::singleShot(5 * App::Application::quitCheckIntervalMs, qApp,
                           [] { QCoreApplication::exit(7); });
    });
    QCOMPARE(code, 7);
}

void tst_Application::quitWaitsForTheJobQueue()
{
    std::atomic<bool> release { false };
    std::atomic<bool> started { false };
    auto future = Tbb::async([&] {
        started = true;
        while (!release)
            QThread::msleep(5);
    });
    // The job must be running before the close is asked for, or the queue could still look idle.
    QVERIFY(QTest::qWaitFor([&] { return started.load(); }));
    QVERIFY(!Tbb::Queue::instance()->isIdle());

    QSignalSpy blocked(&app_, &App::Application::closeBlocked);
    const int code = runUntilQuit([&] {
        app_.closeApplication();
        // When this timer fires, the refusal must have been signalled once. Only then is the wish
        // set and the job released, so the quit has to come from the wish.
        QTimer::singleShot(0, qApp, [&] {
            QCOMPARE(blocked.count(), 1);
            // What the waiting message does on closeBlocked.
            app_.setWantQuit(true);
            release = true;
        });
    });
    QCOMPARE(code, 0);
    // Exit code 0 alone would also fit a quit that left the job running; the ready future shows
    // that the job ended first.
    QVERIFY(future->isReady());
}

void tst_Application::quitRequestIgnoresCloseToTray()
{
    // Hiding to the tray is for the windowing system's close; the user's quit still quits.
    SettingsStandIn settings;
    settings.closeToTray = true;
    app_.setSettingsPresenter(&settings);
    QSignalSpy minimized(&app_, &App::Application::minimize);
    QCOMPARE(runUntilQuit([this] { app_.closeApplication(); }), 0);
    QCOMPARE(minimized.count(), 0);
}

// The hand-over to the updater is a quit like a close: work holding a quit block ends first,
// and a withdrawn quit keeps the update folder for the next one.
void tst_Application::updateRequestGoesThroughTheQuitGate_data()
{
    QTest::addColumn<int>("blocks");
    QTest::addColumn<bool>("doNotClose");
    QTest::newRow("nothing running: leaves at once") << 0 << false;
    QTest::newRow("a project task running: leaves once it ends") << 1 << false;
    QTest::newRow("Do Not Close: stays, the next quit hands over") << 1 << true;
}

void tst_Application::updateRequestGoesThroughTheQuitGate()
{
    QFETCH(int, blocks);
    QFETCH(bool, doNotClose);
    const QString folder = QStringLiteral("/tmp/update-%1").arg(QTest::currentDataTag());
    for (int i = 0; i < blocks; ++i)
        app_.blockQuit();
    QSignalSpy blocked(&app_, &App::Application::closeBlocked);

    const int code = runUntilQuit([&] {
        // The handler is connected only after this call, so in the blocked rows closeBlocked must
        // be emitted later, from the event loop, or nothing would release the block.
        app_.onUpdateRequested(folder);
        QCOMPARE(app_.updatePath(), folder);
        if (blocks == 0)
            return;
        // What the waiting message does when the gate refuses, and its button.
        connect(&app_, &App::Application::closeBlocked, qApp, [&] {
            app_.setWantQuit(true);
            if (doNotClose)
                app_.setWantQuit(false);
            // Releases the only block. With the wish standing, the loop ends with 0; with it
            // withdrawn, nothing quits and the timer ends the loop with 7.
            app_.unblockQuit();
            if (doNotClose) {
                QTimer::singleShot(5 * App::Application::quitCheckIntervalMs, qApp,
                                   [] { QCoreApplication::exit(7); });
            }
        });
    });
    // The handler refers to locals of this row but is tied to qApp, which lives on. Left
    // connected, it would run in later tests after those locals are gone.
    disconnect(&app_, &App::Application::closeBlocked, qApp, nullptr);
    QCOMPARE(blocked.count(), blocks > 0 ? 1 : 0);
    QCOMPARE(code, doNotClose ? 7 : 0);
    QVERIFY(app_.hasUpdatePath());
    QCOMPARE(app_.updatePath(), folder);
    // No block is left after the withdrawn quit, so the next close goes through, and the path must
    // still be set for the hand-over.
    if (doNotClose)
        QCOMPARE(runUntilQuit([this] { app_.closeApplication(); }), 0);
    QCOMPARE(app_.updatePath(), folder);
}

void tst_Application::uniqueFileName_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty folder gives the base") << QStringList {} << "backup"
                                                 << "backup";
    QTest::newRow("taken base counts from 2") << QStringList { "backup" } << "backup"
                                              << "backup_2";
    QTest::newRow("next free number") << QStringList { "backup", "backup_2" } << "backup"
                                      << "backup_3";
    QTest::newRow("numbered base tries its stem first") << QStringList {} << "backup_7"
                                                        << "backup";
    // The stem "backup" is taken, so counting goes on from 7 and gives "backup_8", although
    // "backup_2" is free.
    QTest::newRow("numbered base counts on from its number")
        << QStringList { "backup", "backup_7" } << "backup_7"
        << "backup_8";
    QTest::newRow("a folder counts like a file") << QStringList { "backup/" } << "backup"
                                                 << "backup_2";
}

void tst_Application::uniqueFileName()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, base);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& name : existing) {
        if (name.endsWith('/')) {
            QVERIFY(QDir(dir.path()).mkdir(name.chopped(1)));
        } else {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    QCOMPARE(app_.makeUniqueFileName(dir.path(), base), expected);
}

void tst_Application::switchLanguage()
{
    QSignalSpy changed(&app_, &App::Application::appLanguageChanged);

    app_.switchToLanguage(QStringLiteral("ar"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(app_.getCurrentLocale().language(), QLocale::Arabic);

    // Has to stand before the call, and fails the test if the warning does not come. The unknown
    // language must leave locale, direction and signal count as Arabic set them.
    QTest::ignoreMessage(QtWarningMsg,
                         "Failed loading localization file! (:/l10n/SdkQuillane_xx.qm)");
    app_.switchToLanguage(QStringLiteral("xx"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QCOMPARE(app_.getCurrentLocale().language(), QLocale::Arabic);

    // Five more changes after the one to Arabic make 6. English comes last, which leaves a
    // left-to-right layout for later tests.
    for (const char* language : { "de", "fr", "ru", "zh_cn", "en" })
        app_.switchToLanguage(QString::fromLatin1(language));
    QCOMPARE(changed.count(), 6);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void tst_Application::qmlNames()
{
    QQmlEngine engine;
    qmlRegisterSingletonInstance("com.corvane.quillane", 1, 0, "App", &app_);
    QQmlComponent component(&engine);
    // The names resolve only if main has called registerQmlTypes() before. A missing type or
    // import gives a null object, and errorString() then tells which.
    component.setData(R"(
        import QtQuick 2.15
        import com.corvane.quillane 1.0 as Quil
        import com.corvane.qtextras 1.0 as Extras
        import com.corvane.net 1.0 as Net
        QtObject {
            property int ready: Quil.Application.ReadyState
            property int linux: Quil.Ns.Linux
            property int versionRole: Quil.Ns.VersionRole
            property int post: Net.Enums.POST
            property int keyRole: Extras.KeyValueModel.KeyRole
            property string version: Quil.App.quillaneVersion
            property string build: Quil.App.buildNumber
            property var sorter: Quil.VersionSortModel {}
            property var templateSorter: Quil.TemplateVersionSortModel {}
            property string safe: Quil.App.sanitizeRichText(
                "<b>ok</b><img src=\"http://127.0.0.1:1/x.png\">")
        })",
                      QUrl());
    QScopedPointer<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("ready").toInt(), 4);
    QCOMPARE(object->property("linux").toInt(), 1);
    // Qt::UserRole is 256, so this is the second role after it, and KeyRole below, 257, is the
    // first in its own model. Reordering the enumerators shows up here.
    QCOMPARE(object->property("versionRole").toInt(), 258);
    QCOMPARE(object->property("post").toInt(), 1);
    QCOMPARE(object->property("keyRole").toInt(), 257);
    QCOMPARE(object->property("version").toString(), QStringLiteral("2.1.5"));
    QCOMPARE(object->property("build").toString(), QStringLiteral("12848"));
    // The bold tag stays markup, while the image tag comes back escaped as plain text, so showing
    // the result does not fetch the picture.
    QCOMPARE(object->property("safe").toString(),
             QStringLiteral("<b>ok</b>&lt;img src=&quot;http://127.0.0.1:1/x.png&quot;&gt;"));

    QQmlComponent uncreatable(&engine);
    // QML may use the type's enums but not create one; the attempt must fail and give this text as
    // the reason.
    uncreatable.setData("import com.corvane.quillane 1.0\nApplication {}", QUrl());
    QVERIFY(uncreatable.isError());
    QVERIFY2(
        uncreatable.errorString().contains("Application represents the general Quillane state."),
        qPrintable(uncreatable.errorString()));
}

int main(int argc, char** argv)
{
    // The single-instance key of a test program is its own.
    QCoreApplication::setApplicationName(QStringLiteral("tst_app_application"));
    App::Application app(argc, argv);
    App::registerQmlTypes();
    // Registers the compiled-in translations that switchLanguage needs under :/l10n; resources
    // linked from a static library are not found without it.
    Q_INIT_RESOURCE(l10n);
    tst_Application test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
