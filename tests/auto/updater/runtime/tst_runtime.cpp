/*
 * Drives the runtime check and installer launch through a fake source of version numbers and
 * through shell scripts that take the installer's place, then compares the exact log text. The
 * fake supplies the installed version or a read error and counts registry reads, so a row can
 * prove that the check was skipped as well as what it decided. Scripts leave traces in a temporary
 * directory, arguments or a process id, which show whether and how they ran. A log capture is
 * created before each test row and dropped after it, so the expected messages are those of one
 * row. The last test queries the real Linux lookups instead of the fake.
 */
#include "core/runtimeinfo.h"
#include "core/vcruntime.h"
#include "testsupport/logcapture.h"

#include <QtTest>

#include <cerrno>
#include <csignal>

using Updater::RuntimeVersion;
using Updater::RuntimeVersionError;

namespace {

const QString product = QStringLiteral("Microsoft Visual C++ Redistributable");

// Stands in for the registry and the file version information, which only Windows has.
class FakeRuntimeInfo final : public Updater::IRuntimeInfo
{
public:
    tl::expected<RuntimeVersion, RuntimeVersionError> installedVcRuntimeVersion() const override
    {
        // Counted even when the result is an error, so zero means the installed version was never
        // asked for. The counter is mutable because this override is const.
        ++registryReads;
        return installed;
    }
    QString fileVersion(const QString&) const override { return installerVersion; }

    tl::expected<RuntimeVersion, RuntimeVersionError> installed = RuntimeVersion { 14, 36 };
    // Null unless a test sets it. An empty installer version makes ensureVcRuntime run the
    // installer without asking for the installed version, which the tests that leave this field
    // alone rely on.
    QString installerVersion;
    mutable int registryReads = 0;
};

// installedStep: -1 for a readable version, else the RuntimeVersionError step that fails.
tl::expected<RuntimeVersion, RuntimeVersionError> installedValue(int installedStep, quint32 major,
                                                                 quint32 minor, long code)
{
    // Major and minor matter only here, and code only in the error below. A row can therefore fill
    // the unused columns with zeros.
    if (installedStep < 0)
        return RuntimeVersion { major, minor };
    return tl::make_unexpected(
        RuntimeVersionError { static_cast<RuntimeVersionError::Step>(installedStep), code });
}

// Creates missing parent directories, so callers can pass a nested path such as update/redist/...
// in an empty temporary directory. With executable false the file exists but lacks the execute
// bit, which makes starting it fail. Returns false if the file can't be opened or its permissions
// can't be set.
bool writeScript(const QString& path, const QByteArray& body, bool executable = true)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("#!/bin/sh\n" + body);
    file.close();
    if (!executable)
        return true;
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

// A missing file and an empty one both give an empty array, so a caller that must tell them apart
// has to check for existence separately.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_Runtime : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void updateRequired_data();
    void updateRequired();
    void ensureVcRuntime_data();
    void ensureVcRuntime();
    void installerCannotStart();
    void installerStillRunningIsStopped();
    void linuxLookups();

private:
    QStringList messages() const { return log_->texts(); }

    // Set only between init() and cleanup(); messages() dereferences it without a check, so it
    // must not be called outside a running test.
    std::unique_ptr<TestSupport::LogCapture> log_;
};

void tst_Runtime::init()
{
    // Qt Test calls this before every data row, not just once per test function, so no row sees
    // messages captured for an earlier one.
    log_ = std::make_unique<TestSupport::LogCapture>();
}

void tst_Runtime::cleanup()
{
    log_.reset();
}

void tst_Runtime::updateRequired_data()
{
    QTest::addColumn<int>("installedStep");
    QTest::addColumn<uint>("major");
    QTest::addColumn<uint>("minor");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("installerVersion");
    QTest::addColumn<bool>("required");
    QTest::addColumn<QStringList>("expectedMessages");

    const QString checking = QStringLiteral("Checking version of installed %1...").arg(product);
    const QString required = QStringLiteral("%1 update is required").arg(product);
    const QString notRequired = QStringLiteral("%1 update is not required").arg(product);

    QTest::newRow("installed older")
        << -1 << 14u << 29u << 0 << "14.36" << true
        << QStringList { checking, "Found the installed version:  14.29", required };
    QTest::newRow("installed equal")
        << -1 << 14u << 36u << 0 << "14.36" << false
        << QStringList { checking, "Found the installed version:  14.36", notRequired };
    QTest::newRow("installed newer")
        << -1 << 14u << 40u << 0 << "14.36" << false
        << QStringList { checking, "Found the installed version:  14.40", notRequired };
    // As numbers 9 is less than 10, so 14.9 is older than 14.10 and an update is required.
    // Comparing the text would put "9" after "10" and give the opposite answer.
    QTest::newRow("numbers compared as numbers")
        << -1 << 14u << 9u << 0 << "14.10" << true
        << QStringList { checking, "Found the installed version:  14.9", required };
    // The major number decides first: 12 is below 14, so the higher minor, 40 against 0, doesn't
    // count.
    QTest::newRow("older major") << -1 << 12u << 40u << 0 << "14.0" << true
                                 << QStringList { checking, "Found the installed version:  12.40",
                                                  required };
    // An installer version that can't be parsed gives false, although the installed version was
    // read and logged.
    QTest::newRow("installer version not comparable")
        << -1 << 14u << 29u << 0 << "unknown" << false
        << QStringList { checking, "Found the installed version:  14.29", notRequired };
    // From here on the installed version can't be read. The answer is then true, and the error
    // message takes the place of both the found version and the "update is required" line.
    QTest::newRow("key missing") << int(RuntimeVersionError::OpenKey) << 0u << 0u << 2 << "14.36"
                                 << true << QStringList { checking, "Couldn't open reg key: 2." };
    QTest::newRow("key error code is signed")
        << int(RuntimeVersionError::OpenKey) << 0u << 0u << -5 << "14.36" << true
        << QStringList { checking, "Couldn't open reg key: -5." };
    QTest::newRow("major unreadable")
        << int(RuntimeVersionError::ReadMajor) << 0u << 0u << 13 << "14.36" << true
        << QStringList { checking, "Couldn't read major version: 13" };
    QTest::newRow("minor unreadable")
        << int(RuntimeVersionError::ReadMinor) << 0u << 0u << 234 << "14.36" << true
        << QStringList { checking, "Couldn't read minor version: 234" };
}

void tst_Runtime::updateRequired()
{
    QFETCH(int, installedStep);
    QFETCH(uint, major);
    QFETCH(uint, minor);
    QFETCH(int, code);
    QFETCH(QString, installerVersion);
    QFETCH(bool, required);
    QFETCH(QStringList, expectedMessages);

    FakeRuntimeInfo info;
    info.installed = installedValue(installedStep, major, minor, code);
    const Updater::VcRuntime runtime(&info);
    QCOMPARE(runtime.isVcRuntimeUpdateRequired(installerVersion), required);
    QCOMPARE(messages(), expectedMessages);
}

void tst_Runtime::ensureVcRuntime_data()
{
    QTest::addColumn<bool>("installerPresent");
    QTest::addColumn<QString>("installerVersion");
    QTest::addColumn<int>("installedStep");
    QTest::addColumn<uint>("installedMinor");
    QTest::addColumn<int>("installerExitCode");
    QTest::addColumn<bool>("installerRuns");
    QTest::addColumn<int>("registryReads");
    // %2 stands for the installer's path.
    QTest::addColumn<QStringList>("expectedMessages");

    const QString checking = QStringLiteral("Checking version of installed %1...").arg(product);
    const QString installing = QStringLiteral("Installing %1 from %2.").arg(product);
    // Both placeholders are filled here. In the other templates one arg() call replaces just the
    // lowest marker, %1, and leaves %2 in place until the test knows its temporary path.
    const auto finished = [](int code) {
        return QStringLiteral("Installing is %1 finished. Exit code: %2.").arg(product).arg(code);
    };

    QTest::newRow("no installer in the update")
        << false << "14.36" << -1 << 29u << 0 << false << 0
        << QStringList { QStringLiteral("Coudn't found %1: %2").arg(product) };
    // Zero registry reads and no "Checking" message show that the comparison is skipped entirely,
    // even though the fake could have answered with 14.29.
    QTest::newRow("installer without version information is run unchecked")
        << true << "" << -1 << 29u << 0 << true << 0 << QStringList { installing, finished(0) };
    QTest::newRow("installed runtime older")
        << true << "14.36" << -1 << 29u << 0 << true << 1
        << QStringList { checking, "Found the installed version:  14.29",
                         product + " update is required", installing, finished(0) };
    QTest::newRow("installed runtime current")
        << true << "14.36" << -1 << 36u << 0 << false << 1
        << QStringList { checking, "Found the installed version:  14.36",
                         product + " update is not required" };
    // The 2 in the message is the fixed error code that ensureVcRuntime() passes to
    // installedValue(). A failed read counts as needing the update, so the installer runs.
    QTest::newRow("runtime never installed")
        << true << "14.36" << int(RuntimeVersionError::OpenKey) << 0u << 0 << true << 1
        << QStringList { checking, "Couldn't open reg key: 2.", installing, finished(0) };
    QTest::newRow("installer failing is only logged")
        << true << "" << -1 << 29u << 3 << true << 0 << QStringList { installing, finished(3) };
}

void tst_Runtime::ensureVcRuntime()
{
    QFETCH(bool, installerPresent);
    QFETCH(QString, installerVersion);
    QFETCH(int, installedStep);
    QFETCH(uint, installedMinor);
    QFETCH(int, installerExitCode);
    QFETCH(bool, installerRuns);
    QFETCH(int, registryReads);
    QFETCH(QStringList, expectedMessages);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString update = tmp.filePath(QStringLiteral("update"));
    const QString installer = update + QStringLiteral("/redist/VC_redist.x64.exe");
    const QString argsFile = tmp.filePath(QStringLiteral("installer-args"));
    // Created in every row, so the row without an installer tests a missing file inside an
    // existing update directory.
    QVERIFY(QDir().mkpath(update));
    if (installerPresent) {
        // The script writes each argument on its own line and then exits with the row's code. The
        // file it leaves is proof that it ran, and the line breaks show where one argument ends
        // and the next begins.
        QVERIFY(writeScript(installer,
                            "printf '%s\\n' \"$@\" > '" + argsFile.toLocal8Bit() + "'\nexit "
                                + QByteArray::number(installerExitCode) + "\n"));
    }

    FakeRuntimeInfo info;
    info.installerVersion = installerVersion;
    info.installed = installedValue(installedStep, 14, installedMinor, 2);
    Updater::VcRuntime(&info).ensureVcRuntime(update);

    // Has to happen before the comparison, since the path differs on each run. Messages without
    // the marker are left unchanged.
    for (QString& message : expectedMessages)
        message.replace(QLatin1String("%2"), installer);
    QCOMPARE(messages(), expectedMessages);
    QCOMPARE(info.registryReads, registryReads);
    QCOMPARE(QFile::exists(argsFile), installerRuns);
    // Two lines mean two separate arguments in this order; a single "/install /norestart" argument
    // would fail here.
    if (installerRuns)
        QCOMPARE(readFile(argsFile), QByteArray("/install\n/norestart\n"));
}

void tst_Runtime::installerCannotStart()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString installer = tmp.filePath(QStringLiteral("update/redist/VC_redist.x64.exe"));
    QVERIFY(writeScript(installer, "exit 0\n", false));

    FakeRuntimeInfo info;
    Updater::VcRuntime(&info).ensureVcRuntime(tmp.filePath(QStringLiteral("update")));

    // QCOMPARE leaves the function on failure, so at(0) and at(1) below are reached only when both
    // entries exist.
    QCOMPARE(messages().size(), 2);
    QCOMPARE(messages().at(0), QStringLiteral("Installing %1 from %2.").arg(product, installer));
    // Only the beginning is compared, because the rest of the message is the reason for the failed
    // start and its wording isn't fixed by this test.
    QVERIFY2(messages().at(1).startsWith(QStringLiteral("Couldn't start %1: ").arg(product)),
             qPrintable(messages().at(1)));
}

void tst_Runtime::installerStillRunningIsStopped()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString installer = tmp.filePath(QStringLiteral("update/redist/VC_redist.x64.exe"));
    const QString pidFile = tmp.filePath(QStringLiteral("pid"));
    // exec replaces the shell with sleep under the same process id, so the id written to the file
    // is that of the process that has to be stopped. Without exec, sleep would be a child with
    // another id and could outlive the shell unnoticed.
    QVERIFY(writeScript(installer, "echo $$ > '" + pidFile.toLocal8Bit() + "'\nexec sleep 600\n"));

    FakeRuntimeInfo info;
    // The second argument is the wait limit in milliseconds, far below the script's 600 seconds.
    // It must still leave the script time to write its process id.
    Updater::VcRuntime(&info, 300).ensureVcRuntime(tmp.filePath(QStringLiteral("update")));

    QCOMPARE(messages(),
             QStringList({ QStringLiteral("Installing %1 from %2.").arg(product, installer),
                           QStringLiteral("%1 installer still running after 300 ms, stopping it.")
                               .arg(product) }));
    const qint64 pid = readFile(pidFile).trimmed().toLongLong();
    QVERIFY2(pid > 0, "the installer did not run");
    // Signal 0 delivers nothing and only tests whether the process exists. ESRCH means it is gone;
    // another error, such as EPERM, would mean it still exists. A killed child that was not yet
    // waited for would also still count as existing, so this needs it to be reaped as well.
    QVERIFY2(::kill(pid_t(pid), 0) != 0 && errno == ESRCH, "the installer was left running");
}

void tst_Runtime::linuxLookups()
{
    const auto info = Updater::createRuntimeInfo();
    const auto installed = info->installedVcRuntimeVersion();
    // Must come before error(), which may only be called when no value is held.
    QVERIFY2(!installed, "a runtime version was found on Linux");
    QCOMPARE(installed.error().step, RuntimeVersionError::OpenKey);
    QCOMPARE(info->fileVersion(QCoreApplication::applicationFilePath()), QString());
}

// Creates a QCoreApplication, which applicationFilePath() above needs, and requires no display.
QTEST_GUILESS_MAIN(tst_Runtime)
#include "tst_runtime.moc"
