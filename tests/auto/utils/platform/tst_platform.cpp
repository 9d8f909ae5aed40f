/*
 * Checks the disk-full test and the library-version helpers of Utils against fixed tables and
 * against the running system. Error codes go in both as an argument and through errno, first set
 * by hand and then left behind by real failed writes. Version parsing is tested on bare file
 * names, while the module lookup is asked about libraries that are or are not loaded into this
 * very process. The tests that go through errno depend on reading it straight after it was set,
 * before another call can change it.
 */
#include "utils/utils.h"

#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

class tst_Platform : public QObject
{
    Q_OBJECT

private slots:
    void diskFullCodes_data();
    void diskFullCodes();
    void diskFullAfterFailedWrite();
    void sharedObjectVersion_data();
    void sharedObjectVersion();
    void moduleFileVersion_data();
    void moduleFileVersion();
};

void tst_Platform::diskFullCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("full");

    // A used-up quota counts as a full disk too. Other reasons for a failed write, and zero for no
    // error, must not.
    QTest::newRow("no space left") << ENOSPC << true;
    QTest::newRow("quota exceeded") << EDQUOT << true;
    QTest::newRow("permission denied") << EACCES << false;
    QTest::newRow("read-only file system") << EROFS << false;
    QTest::newRow("no error") << 0 << false;
}

void tst_Platform::diskFullCodes()
{
    QFETCH(int, code);
    QFETCH(bool, full);

    QCOMPARE(Utils::isDiskFullError(code), full);
    // The overload without an argument takes its code from errno, so nothing may run between this
    // line and the call below.
    errno = code;
    QCOMPARE(Utils::isDiskFullError(), full);
}

void tst_Platform::diskFullAfterFailedWrite()
{
    // /dev/full fails every write the way a full disk does.
    const int fd = ::open("/dev/full", O_WRONLY);
    if (fd < 0)
        QSKIP("/dev/full is not available");
    const char data[] = "payload";
    const ssize_t written = ::write(fd, data, sizeof data);
    // Fetched before close() and the checks, which may overwrite the errno that write() left.
    const bool full = Utils::isDiskFullError();
    ::close(fd);
    QCOMPARE(written, ssize_t(-1));
    QVERIFY2(full, "a write to a full device was not recognised as disk full");

    // The opposite case is a write that fails for a reason other than space. It also shows that
    // the answer follows the latest failure and not the earlier one.
    const int readOnly = ::open("/dev/null", O_RDONLY);
    QVERIFY(readOnly >= 0);
    const ssize_t refused = ::write(readOnly, data, sizeof data);
    const bool fullAfterBadFd = Utils::isDiskFullError();
    ::close(readOnly);
    QCOMPARE(refused, ssize_t(-1));
    QVERIFY2(!fullAfterBadFd, "a write to a read-only descriptor was taken for disk full");
}

void tst_Platform::sharedObjectVersion_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("expected");

    // Only major and minor are reported, so 14.29.3 gives 14.29.
    QTest::newRow("three numbers") << "libfoo.so.14.29.3"
                                   << "14.29";
    QTest::newRow("two numbers") << "libfoo.so.1.2"
                                 << "1.2";
    QTest::newRow("four numbers") << "libQt5Core.so.5.15.8.1"
                                  << "5.15";
    QTest::newRow("text after the minor number") << "libfoo.so.14.29.x"
                                                 << "14.29";
    // Both parts come back as plain numbers: 05 becomes 5 and 015 becomes 15.
    QTest::newRow("leading zeros") << "libfoo.so.05.015"
                                   << "5.15";
    // The 2.0 belongs to the library's name. Counting starts after ".so.", which gives 0.7400.
    QTest::newRow("dotted name before .so") << "libglib-2.0.so.0.7400.6"
                                            << "0.7400";
    // Without a numeric minor the answer is empty rather than a lone major number.
    QTest::newRow("major only") << "libc.so.6"
                                << "";
    QTest::newRow("no version") << "libfoo.so"
                                << "";
    QTest::newRow("text minor") << "libfoo.so.1.beta"
                                << "";
    QTest::newRow("empty minor") << "libfoo.so.1."
                                 << "";
    QTest::newRow("not a shared object") << "foo.dll"
                                         << "";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_Platform::sharedObjectVersion()
{
    QFETCH(QString, fileName);
    QFETCH(QString, expected);
    QCOMPARE(Utils::Private::sharedObjectVersion(fileName), expected);
}

void tst_Platform::moduleFileVersion_data()
{
    QTest::addColumn<QString>("moduleName");
    QTest::addColumn<QString>("expected");

    // This program runs on Qt Core, so it is loaded; its real file carries the full version.
    const QStringList qt = QString::fromLatin1(qVersion()).split(QLatin1Char('.'));
    // Cuts the running Qt's version to two parts, for example 5.15.8 to 5.15, so the rows below
    // hold for whichever Qt 5 release runs the test.
    const QString qtVersion = qt.value(0) + QLatin1Char('.') + qt.value(1);

    QTest::newRow("loaded, by soname") << "libQt5Core.so.5" << qtVersion;
    QTest::newRow("loaded, by soname of another library") << "libQt5Test.so.5" << qtVersion;
    QTest::newRow("not loaded") << "libquillane-not-there.so.1"
                                << "";
    // Holds only while this program does not load Qt SQL, directly or through another library.
    QTest::newRow("installed but not loaded") << "libQt5Sql.so.5"
                                              << "";
    QTest::newRow("empty name") << ""
                                << "";
}

void tst_Platform::moduleFileVersion()
{
    QFETCH(QString, moduleName);
    QFETCH(QString, expected);

    QCOMPARE(Utils::moduleFileVersion(moduleName), expected);
    // Keeps the wide characters alive for the pointer passed below. Both overloads must give the
    // same answer.
    const std::wstring wide = moduleName.toStdWString();
    QCOMPARE(Utils::moduleFileVersion(wide.c_str()), expected);
}

QTEST_GUILESS_MAIN(tst_Platform)
#include "tst_platform.moc"
