/*
 * Covers the small helpers of Utils: size formatting, PATH building, file names per system and the
 * opening of addresses. The first three are plain tables of input and expected output, with the
 * target system passed as an argument so that Windows rules are tested on Linux too. For openUrl
 * the test object registers itself as the handler of several schemes before the first test and
 * collects what arrives. A row can then show both what was decided and what reached the desktop,
 * without starting a real program.
 */
#include "utils/utils.h"

#include <QDesktopServices>
#include <QtTest>

#include <optional>

// QFETCH and addColumn need these types registered. The empty optional carries a meaning of its
// own: no PATH set, or an address that is refused.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<QUrl>)

class tst_Utils : public QObject
{
    Q_OBJECT

public slots:
    // Stands in for the desktop: openUrl hands its address here instead of to a real program.
    void openedByDesktop(const QUrl& url) { opened_.append(url); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void formatSize_data();
    void formatSize();
    void prependToPath_data();
    void prependToPath();
    void fileNames_data();
    void fileNames();
    void openUrl_data();
    void openUrl();

private:
    // Addresses received since openUrl() last cleared the list, in order of arrival.
    QList<QUrl> opened_;
};

namespace {
// Also lists schemes that must be refused. Should one get through, it lands in the list and fails
// the test instead of starting a program.
const QStringList handledSchemes
    = { QStringLiteral("http"),       QStringLiteral("https"),      QStringLiteral("file"),
        QStringLiteral("javascript"), QStringLiteral("ruradidoza"), QStringLiteral("smb"),
        QStringLiteral("ftp"),        QStringLiteral("docs") };
} // namespace

void tst_Utils::initTestCase()
{
    // The slot is looked up by name when an address is opened, so the string must match
    // openedByDesktop exactly.
    for (const QString& scheme : handledSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "openedByDesktop");
}

void tst_Utils::cleanupTestCase()
{
    // The registration holds a pointer to this object, so it has to end before the object does.
    for (const QString& scheme : handledSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void tst_Utils::formatSize_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("expected");

    const quint64 kb = 1024;
    QTest::newRow("zero") << quint64(0) << "0.0 b";
    // The unit changes at exactly 1024, so 1023 is still shown in bytes, with a decimal as well.
    QTest::newRow("just under a kilobyte") << quint64(1023) << "1023.0 b";
    QTest::newRow("one kilobyte") << kb << "1.0 Kb";
    QTest::newRow("one and a half kilobytes") << quint64(1536) << "1.5 Kb";
    // 1100 / 1024 is about 1.074, which rounds to 1.1.
    QTest::newRow("rounded to one decimal") << quint64(1100) << "1.1 Kb";
    // 3 megabytes and 512 kilobytes make 3.5.
    QTest::newRow("megabytes") << quint64(3 * kb * kb + 512 * kb) << "3.5 Mb";
    QTest::newRow("gigabytes") << quint64(2 * kb * kb * kb) << "2.0 Gb";
    // Gb is the largest unit, so 5 * 1024 gigabytes appear as 5120.0.
    QTest::newRow("no unit above Gb") << quint64(5 * kb * kb * kb * kb) << "5120.0 Gb";
    // The largest value is one byte short of 2^64. Divided by 2^30 it rounds up to 17179869184.0,
    // which shows that nothing overflows on the way.
    QTest::newRow("largest count") << std::numeric_limits<quint64>::max() << "17179869184.0 Gb";
}

void tst_Utils::formatSize()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, expected);
    QCOMPARE(Utils::formatSize(bytes), expected);
}

void tst_Utils::prependToPath_data()
{
    QTest::addColumn<Utils::OsType>("os");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<std::optional<QString>>("oldPath");
    QTest::addColumn<QString>("expected");

    const QStringList ab = { QStringLiteral("A"), QStringLiteral("B") };
    QTest::newRow("windows, folders before old PATH")
        << Utils::Win << ab << std::optional<QString>(QStringLiteral("C")) << "A;B;C";
    // An empty old value must not leave a separator at the end, since an empty PATH entry can
    // stand for the current folder.
    QTest::newRow("windows, empty old PATH")
        << Utils::Win << ab << std::optional<QString>(QString()) << "A;B";
    // A missing PATH is created and gives the same result as an empty one.
    QTest::newRow("windows, no PATH at all")
        << Utils::Win << ab << std::optional<QString>() << "A;B";
    QTest::newRow("windows, paths with spaces")
        << Utils::Win << QStringList { QStringLiteral("C:/Corvane SDK/bin") }
        << std::optional<QString>(QStringLiteral("C:\\Windows;C:\\Tools"))
        << "C:/Corvane SDK/bin;C:\\Windows;C:\\Tools";
    QTest::newRow("linux, folders before old PATH")
        << Utils::Linux << ab << std::optional<QString>(QStringLiteral("/usr/bin:/bin"))
        << "A:B:/usr/bin:/bin";
    QTest::newRow("linux, empty old PATH")
        << Utils::Linux << ab << std::optional<QString>(QString()) << "A:B";
    // With nothing to add, the old value stays without a separator in front.
    QTest::newRow("linux, no folders") << Utils::Linux << QStringList()
                                       << std::optional<QString>(QStringLiteral("/bin")) << "/bin";
}

void tst_Utils::prependToPath()
{
    QFETCH(Utils::OsType, os);
    QFETCH(QStringList, folders);
    QFETCH(std::optional<QString>, oldPath);
    QFETCH(QString, expected);

    QProcessEnvironment environment;
    // An unrelated variable that has to come through unchanged.
    environment.insert(QStringLiteral("OTHER"), QStringLiteral("kept"));
    if (oldPath)
        environment.insert(QStringLiteral("PATH"), *oldPath);

    Utils::prependToPath(environment, folders, os);

    QCOMPARE(environment.value(QStringLiteral("PATH")), expected);
    QCOMPARE(environment.value(QStringLiteral("OTHER")), QStringLiteral("kept"));
}

void tst_Utils::fileNames_data()
{
    QTest::addColumn<Utils::OsType>("os");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("exe");
    QTest::addColumn<QString>("dll");
    QTest::addColumn<QString>("importLib");

    QTest::newRow("windows") << Utils::Win << "cvn_x64"
                             << "cvn_x64.exe"
                             << "cvn_x64.dll"
                             << "cvn_x64.lib";
    // The ending is appended to the whole base. Treating the text after the last dot as an old
    // ending would cut off 1_x64.
    QTest::newRow("windows, dotted base") << Utils::Win << "cvn_2.5.0.1_x64"
                                          << "cvn_2.5.0.1_x64.exe"
                                          << "cvn_2.5.0.1_x64.dll"
                                          << "cvn_2.5.0.1_x64.lib";
    // Linux has no separate import library: programs link against the shared object itself, so
    // both names are equal. The executable has no ending.
    QTest::newRow("linux") << Utils::Linux << "cvn_x64"
                           << "cvn_x64"
                           << "libcvn_x64.so"
                           << "libcvn_x64.so";
    QTest::newRow("linux, Qt library") << Utils::Linux << "Qt5Core"
                                       << "Qt5Core"
                                       << "libQt5Core.so"
                                       << "libQt5Core.so";
}

void tst_Utils::fileNames()
{
    QFETCH(Utils::OsType, os);
    QFETCH(QString, base);
    QFETCH(QString, exe);
    QFETCH(QString, dll);
    QFETCH(QString, importLib);

    QCOMPARE(Utils::exeName(base, os), exe);
    QCOMPARE(Utils::dllName(base, os), dll);
    QCOMPARE(Utils::importLibName(base, os), importLib);
    // Leaving out the system means the one the test runs on, so the short forms can be compared
    // only in rows for that system.
    if (os == Utils::Host::osType()) {
        QCOMPARE(Utils::exeName(base), exe);
        QCOMPARE(Utils::dllName(base), dll);
        QCOMPARE(Utils::importLibName(base), importLib);
    }
}

void tst_Utils::openUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<QUrl>>("expected");

    const auto url
        = [](const char* text) { return std::optional<QUrl>(QUrl(QString::fromUtf8(text))); };
    const auto file = [](const char* path) {
        return std::optional<QUrl>(QUrl::fromLocalFile(QString::fromUtf8(path)));
    };
    // Left empty on purpose: the expected answer for text that must not be opened.
    const std::optional<QUrl> refused;

    QTest::newRow("http address") << "http://example.com/news" << url("http://example.com/news");
    QTest::newRow("https address with query and fragment")
        << "https://example.com/a?b=c#d" << url("https://example.com/a?b=c#d");
    // QUrl writes the scheme in lower case, so the expected address differs from the text typed.
    QTest::newRow("upper-case scheme") << "HTTPS://example.com/" << url("https://example.com/");
    QTest::newRow("surrounding blanks") << "  https://example.com/ \n"
                                        << url("https://example.com/");
    QTest::newRow("absolute folder")
        << "/home/user/Corvane SDK/sdks/2.16" << file("/home/user/Corvane SDK/sdks/2.16");
    // In a local path # and ? are ordinary characters. Parsed as a URL, they would start a
    // fragment or a query and cut the path short.
    QTest::newRow("file with # and ? in its path")
        << "/data/docs/#1 what?.chm" << file("/data/docs/#1 what?.chm");
    QTest::newRow("file: URL") << "file:///data/docs/manual.chm" << file("/data/docs/manual.chm");
    QTest::newRow("relative path") << "docs/manual.chm" << refused;
    QTest::newRow("host name without scheme") << "example.com" << refused;
    // A file address with a host points to another machine, so it is refused although file: itself
    // is allowed.
    QTest::newRow("file: URL with a host") << "file://server/share/manual.chm" << refused;
    QTest::newRow("relative file: URL") << "file:manual.chm" << refused;
    QTest::newRow("http without host") << "http:///news" << refused;
    QTest::newRow("javascript:") << "javascript:alert(1)" << refused;
    // The program's own links are not for the desktop to open, so they are refused here like any
    // foreign scheme.
    QTest::newRow("own scheme") << "ruradidoza://navigate/?asset=1" << refused;
    QTest::newRow("smb:") << "smb://server/share" << refused;
    QTest::newRow("ftp:") << "ftp://example.com/file" << refused;
    QTest::newRow("resource path") << ":/qml/main.qml" << refused;
    QTest::newRow("empty") << "" << refused;
    QTest::newRow("blank") << "   " << refused;
}

void tst_Utils::openUrl()
{
    QFETCH(QString, text);
    QFETCH(std::optional<QUrl>, expected);

    // Tests the decision alone first. The rest of the method shows that openUrl acts on it.
    QCOMPARE(Utils::Private::urlToOpen(text), expected);

    opened_.clear();
    // Expected messages have to be announced before the call, and the test fails if one does not
    // come. This one is logged for refused text too.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Open URL: ") + text));
    // Blank text is refused without a warning, so announcing one would fail those rows.
    if (!expected && !text.trimmed().isEmpty()) {
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(QStringLiteral("Refused to open \"%1\"")
                           .arg(QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")))));
    }
    Utils::openUrl(text);
    // The handler lives in this thread and runs within the call, so the list is complete by now.
    // Exactly one address may have arrived.
    if (expected)
        QCOMPARE(opened_, QList<QUrl> { *expected });
    else
        QVERIFY2(opened_.isEmpty(), "a refused address reached the desktop");
}

QTEST_GUILESS_MAIN(tst_Utils)
#include "tst_utils.moc"
