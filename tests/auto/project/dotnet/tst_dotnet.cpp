#include "fixtureprograms.h"
#include "fs/paths.h"
#include "project/private/processes/dotnet.h"
#include "testsupport/logcapture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVersionNumber>
#include <QtTest>

#include <memory>

using FixtureSdk::DotnetScript;
using FixtureSdk::StandInRecord;
using TestSupport::LogCapture;

namespace {

// No test here creates this file; its path is just passed along as a build argument.
const QString projectFile = QStringLiteral("Radar.csproj");

// Returns whole messages in log order, so callers can compare the list exactly or count it. The
// prefix has to stand at the start of a message; the same words further in don't match.
QStringList texts(const LogCapture& log, const QString& category, QtMsgType type,
                  const QString& prefix)
{
    QStringList found;
    for (const QString& text : log.texts(category, type)) {
        if (text.startsWith(prefix))
            found.append(text);
    }
    return found;
}

// A process of the stand-in that is still alive (not yet reaped, or running).
bool alive(qint64 pid)
{
    // A killed child keeps its /proc entry until its parent has waited for it, so this stays true
    // for a zombie and catches a kill without a wait. A pid of 0 or less counts as not alive.
    return pid > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

} // namespace

class tst_Dotnet : public QObject
{
    Q_OBJECT

private:
    QString path(const QString& relative) const { return dir_->filePath(relative); }
    QString callLog() const { return path(QStringLiteral("calls.txt")); }
    // Symbolic links are resolved so that the path can equal the working directory a process
    // reports. canonicalPath() is empty for a folder that doesn't exist, so init() has to create
    // it first.
    QString project() const { return QDir(path(QStringLiteral("project"))).canonicalPath(); }

    // Puts a folder holding the stand-in (or, without a script, no dotnet at all) first on PATH.
    void useDotnet(const DotnetScript* script)
    {
        const QString bin = path(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        if (script) {
            // The log path goes into a copy, which leaves the caller's script unchanged.
            DotnetScript withLog = *script;
            withLog.callLog = callLog();
            QVERIFY(FixtureSdk::writeDotnet(bin, withLog));
        }
        qputenv("PATH", QFile::encodeName(bin) + ':' + path_);
    }

    // Gives the exact argument list a build is expected to receive, order included: build, the
    // project path, -c, the configuration, and the build-server flag last when it applies.
    QStringList buildArguments(const QString& configuration, bool disable) const
    {
        QStringList arguments { QStringLiteral("build"), Fs::join(project(), projectFile),
                                QStringLiteral("-c"), configuration };
        if (disable)
            arguments.append(QStringLiteral("--disable-build-servers"));
        return arguments;
    }

    // Assigning a new folder in init() destroys the previous one and deletes its contents, call
    // log included.
    std::unique_ptr<QTemporaryDir> dir_;
    QByteArray path_;

private slots:
    void initTestCase() { path_ = qgetenv("PATH"); }

    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QVERIFY(QDir().mkpath(path(QStringLiteral("project"))));
    }

    // Runs after a failed test too, so a shortened limit or a changed PATH can't reach the next
    // one.
    void cleanup()
    {
        qputenv("PATH", path_);
        Pr::Private::setDotnetTimeLimit(Pr::Private::defaultDotnetTimeLimit);
    }

    void versionDecidesTheBuildServerFlag_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QByteArray>("printed");
        QTest::addColumn<QVersionNumber>("version");
        QTest::addColumn<bool>("disable");

        // The flag starts with major version 7: 6.0.400 builds without it, 7.0.100 with it.
        QTest::newRow("6.0.400") << true << QByteArray("6.0.400") << QVersionNumber(6, 0, 400)
                                 << false;
        QTest::newRow("7.0.100") << true << QByteArray("7.0.100") << QVersionNumber(7, 0, 100)
                                 << true;
        // The suffix is dropped for the comparison, so 8.0.100-rc.1 counts as 8.0.100 and gets the
        // flag.
        QTest::newRow("release candidate")
            << true << QByteArray("8.0.100-rc.1") << QVersionNumber(8, 0, 100) << true;
        QTest::newRow("blanks around")
            << true << QByteArray("  7.0.100 \r\n") << QVersionNumber(7, 0, 100) << true;
        // Empty output gives a null version and no flag, the same result as a missing program, but
        // without a failed command in the log.
        QTest::newRow("prints nothing") << true << QByteArray() << QVersionNumber() << false;
        QTest::newRow("not on PATH") << false << QByteArray() << QVersionNumber() << false;
    }

    void versionDecidesTheBuildServerFlag()
    {
        QFETCH(bool, installed);
        QFETCH(QByteArray, printed);
        QFETCH(QVersionNumber, version);
        QFETCH(bool, disable);
        DotnetScript script;
        script.version = printed;
        useDotnet(installed ? &script : nullptr);
        // A failed QVERIFY inside useDotnet() returns from that helper alone, so the caller has to
        // stop by itself.
        if (QTest::currentTestFailed())
            return;

        LogCapture log;
        QCOMPARE(Pr::Private::dotnetVersion(), version);
        const QStringList detected = texts(log, QStringLiteral("Project"), QtInfoMsg,
                                           QStringLiteral("Detected .NET SDK version: "));
        const QStringList failed = texts(log, QStringLiteral("Project"), QtDebugMsg,
                                         QStringLiteral("Command finished with errors: "));
        if (installed) {
            // The log keeps the printed text with its suffix, "8.0.100-rc.1", while the returned
            // version has lost it. With empty output the bare prefix is still logged.
            QCOMPARE(detected,
                     QStringList { "Detected .NET SDK version: "
                                   + QString::fromUtf8(printed.simplified()) });
            QVERIFY(failed.isEmpty());
        } else {
            QVERIFY(detected.isEmpty());
            QCOMPARE(failed.size(), 1);
        }
        QVERIFY(log.texts(QStringLiteral("Project"), QtDebugMsg)
                    .contains(QStringLiteral("Command: dotnet, Args: --version")));

        // Both traces are emptied here; otherwise the version query made above would add a fourth
        // record to the three expected below.
        log.clear();
        QFile::remove(callLog());
        Pr::Private::buildConfigurations(project(), projectFile,
                                         { QStringLiteral("Debug"), QStringLiteral("Release") });
        const QVector<StandInRecord> calls = FixtureSdk::readStandInRecords(callLog());
        if (!installed) {
            QVERIFY(calls.isEmpty());
            // The version query and both builds could not start.
            QCOMPARE(texts(log, QStringLiteral("Project"), QtDebugMsg,
                           QStringLiteral("Command finished with errors: "))
                         .size(),
                     3);
            return;
        }
        // The version is queried again although dotnetVersion() has just run, so no earlier answer
        // is reused. The builds follow in the order the configurations were given.
        QCOMPARE(calls.size(), 3);
        QCOMPARE(calls[0].arguments, QStringList { "--version" });
        QCOMPARE(calls[1].arguments, buildArguments(QStringLiteral("Debug"), disable));
        QCOMPARE(calls[2].arguments, buildArguments(QStringLiteral("Release"), disable));
        QCOMPARE(calls[1].workingDirectory, project());
        QCOMPARE(calls[2].workingDirectory, project());
        QVERIFY(log.texts(QStringLiteral("Project"), QtDebugMsg)
                    .contains(QStringLiteral("Command: dotnet, Args: %1, Cwd: %2")
                                  .arg(buildArguments(QStringLiteral("Debug"), disable)
                                           .join(QLatin1Char(' ')),
                                       project())));
    }

    // An empty configuration list still costs one process, the version query.
    void versionIsAskedWithNothingToBuild()
    {
        DotnetScript script;
        script.version = "8.0.100";
        useDotnet(&script);
        Pr::Private::buildConfigurations(project(), projectFile, {});
        const QVector<StandInRecord> calls = FixtureSdk::readStandInRecords(callLog());
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].arguments, QStringList { "--version" });
    }

    void buildOutputIsLoggedByChannel()
    {
        DotnetScript script;
        script.version = "7.0.100";
        useDotnet(&script);
        LogCapture log;
        Pr::Private::dotnetBuild(project(), projectFile, QStringLiteral("Debug"), true);
        const QString built
            = QStringLiteral("building %1 as Debug").arg(Fs::join(project(), projectFile));
        QCOMPARE(log.texts(QStringLiteral("default"), QtInfoMsg), QStringList { built });
        QCOMPARE(log.texts(QStringLiteral("default"), QtWarningMsg),
                 QStringList { "warning: Debug is a stand-in build" });
        QVERIFY(log.texts(QStringLiteral("Project"), QtWarningMsg).isEmpty());
        QVERIFY(texts(log, QStringLiteral("Project"), QtDebugMsg,
                      QStringLiteral("Command finished with errors: "))
                    .isEmpty());
    }

    void hangingProcessesAreKilledAtTheLimit_data()
    {
        QTest::addColumn<bool>("hangOnVersion");
        QTest::addColumn<int>("configurations");

        QTest::newRow("version hangs, nothing to build") << true << 0;
        QTest::newRow("version hangs, two builds") << true << 2;
        QTest::newRow("one build hangs") << false << 1;
        QTest::newRow("three builds hang") << false << 3;
    }

    void hangingProcessesAreKilledAtTheLimit()
    {
        QFETCH(bool, hangOnVersion);
        QFETCH(int, configurations);
        DotnetScript script;
        script.version = "7.0.100";
        script.hangOnVersion = hangOnVersion;
        // Builds hang in each row, so each configuration has to run into the limit.
        script.hangOnBuild = true;
        useDotnet(&script);
        // In milliseconds, the unit in which elapsed() is compared with it.
        constexpr int limit = 1000;
        Pr::Private::setDotnetTimeLimit(limit);
        QStringList names;
        for (int i = 0; i < configurations; ++i)
            names.append(QStringLiteral("Config%1").arg(i));

        LogCapture log;
        QElapsedTimer timer;
        timer.start();
        Pr::Private::buildConfigurations(project(), projectFile, names);
        // Read before the checks so that their time isn't counted. With three hanging builds about
        // 3000 ms are spent waiting, and anything under 5000 ms passes.
        const qint64 elapsed = timer.elapsed();

        const QVector<StandInRecord> calls = FixtureSdk::readStandInRecords(callLog());
        // A timeout doesn't end the run: the builds still start after a killed version query, and
        // later builds after a killed one.
        QCOMPARE(calls.size(), configurations + 1);
        for (const StandInRecord& call : calls)
            QVERIFY2(!alive(call.pid), qPrintable(call.arguments.join(QLatin1Char(' '))));
        // Each killed process has to log one failure: two builds plus a hanging version query make
        // 3, one build with a normal version query makes 1.
        const int hung = configurations + (hangOnVersion ? 1 : 0);
        QCOMPARE(texts(log, QStringLiteral("Project"), QtDebugMsg,
                       QStringLiteral("Command finished with errors: "))
                     .size(),
                 hung);
        // A version that never came means no build-server flag.
        QCOMPARE(calls.last().arguments.contains(QStringLiteral("--disable-build-servers")),
                 configurations > 0 && !hangOnVersion);
        // Each process waits one limit at most; starting and killing them costs far less than
        // one more limit in all.
        QVERIFY2(elapsed < qint64(configurations + 2) * limit,
                 qPrintable(QString::number(elapsed)));
    }
};

QTEST_GUILESS_MAIN(tst_Dotnet)
#include "tst_dotnet.moc"
