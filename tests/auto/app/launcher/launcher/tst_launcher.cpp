/*
 * Checks the helpers that run around the program's start and its hand-over to the updater, from
 * the runtime library check and the choice of mirror list to deep links, SDK folders and the
 * locale. Many of them take their surroundings as arguments, such as a version lookup, paths or
 * the platform, so data rows can play cases the test machine does not have. Log output is caught,
 * turned into lines by described() and compared whole. The files the tests need are made in
 * temporary folders.
 */
#include "config/configfile.h"
#include "deeplinks.h"
#include "fs/filesystem.h"
#include "package/records.h"
#include "package/registry.h"
#include "platform.h"
#include "prefetch.h"
#include "runtimecheck.h"
#include "startmessages.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/requestlog.h"
#include "updaterstart.h"

#include <QFile>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <langinfo.h>

namespace {

// "(kind) <category> text" of every captured line.
QStringList described(const TestSupport::LogCapture& capture)
{
    QStringList lines;
    for (const TestSupport::LogCapture::Line& line : capture.lines()) {
        // Only warnings and infos are told apart; a message of another type becomes "other" and so
        // breaks a comparison with the expected lines.
        const char* kind = line.type == QtWarningMsg ? "warning"
            : line.type == QtInfoMsg                 ? "info"
                                                     : "other";
        lines.append(QStringLiteral("(%1) <%2> %3").arg(kind, line.category, line.text));
    }
    return lines;
}

} // namespace

class tst_Launcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runtimeLibraries_data();
    void runtimeLibraries();
    void runtimeLibrariesOnWindowsOnly();
    void chooseMirrorList_data();
    void chooseMirrorList();
    void startFailureTexts();
    void deepLinkArgument_data();
    void deepLinkArgument();
    void sdkFolder_data();
    void sdkFolder();
    void utf8Locale();
    void prefetchUrl();
    void updaterHandOver();

private:
    QTemporaryDir home_;
};

void tst_Launcher::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
    TestSupport::keepLoopbackOffProxies();
}

// Web addresses are fetched through the engine; anything else is left alone.
void tst_Launcher::prefetchUrl()
{
    if (!TestSupport::devServiceAvailable())
        QSKIP("the developer-service stand-in is not there");
    TestSupport::DevService service;
    QVERIFY(service.start());
    QQmlEngine engine;
    const QString base = service.url().toString();
    App::Private::prefetchUrl(engine, QUrl(QStringLiteral("file:///tmp/cards/one.png")));
    App::Private::prefetchUrl(engine, QUrl(QStringLiteral("ftp://127.0.0.1/cards/two.png")));
    App::Private::prefetchUrl(engine, QUrl(base + QStringLiteral("/cards/three.png")));
    QTRY_COMPARE_WITH_TIMEOUT(
        TestSupport::requestsUnder(service.log(), QStringLiteral("/cards/")).size(), 1, 20000);
    QCOMPARE(TestSupport::requestsTo(service.log(), QStringLiteral("/cards/three.png")).size(), 1);
    // The request seen so far may be only the first to arrive; another 100 ms let a late one show
    // before the count is taken again.
    QTest::qWait(100);
    QCOMPARE(TestSupport::requestsUnder(service.log(), QStringLiteral("/cards/")).size(), 1);
}

void tst_Launcher::runtimeLibraries_data()
{
    QTest::addColumn<QString>("version"); // of every module; empty: not loaded
    QTest::addColumn<QStringList>("expected");

    // The lines are compared whole and in order, so a change to the logged wording has to be made
    // here too.
    const QString warning = QStringLiteral(
        "(warning) <Quillane> Incompatible libraries found. Required Microsoft Visual C++ "
        "Redistributable version: 14.29. Please download and install the latest version here: "
        "https://learn.microsoft.com/en-us/cpp/windows/latest-supported-vc-redist");
    QTest::newRow("not loaded")
        << QString()
        << QStringList { "(info) <Quillane> Coudln't get library version: vcruntime140.dll",
                         "(info) <Quillane> Coudln't get library version: vcruntime140_1.dll",
                         "(info) <Quillane> Coudln't get library version: msvcp140.dll" };
    // 14.28 is below the required 14.29 for all three modules, yet a single warning follows the
    // three lines, not one for each module.
    QTest::newRow("older warns once")
        << "14.28"
        << QStringList { "(info) <Quillane> Found library: vcruntime140.dll. Version: 14.28",
                         "(info) <Quillane> Found library: vcruntime140_1.dll. Version: 14.28",
                         "(info) <Quillane> Found library: msvcp140.dll. Version: 14.28", warning };
    QTest::newRow("required version")
        << "14.29"
        << QStringList { "(info) <Quillane> Found library: vcruntime140.dll. Version: 14.29",
                         "(info) <Quillane> Found library: vcruntime140_1.dll. Version: 14.29",
                         "(info) <Quillane> Found library: msvcp140.dll. Version: 14.29" };
    QTest::newRow("newer")
        << "14.40"
        << QStringList { "(info) <Quillane> Found library: vcruntime140.dll. Version: 14.40",
                         "(info) <Quillane> Found library: vcruntime140_1.dll. Version: 14.40",
                         "(info) <Quillane> Found library: msvcp140.dll. Version: 14.40" };
    // "x.y" cannot be ranked against 14.29, so it is logged as found and no warning follows.
    QTest::newRow("unreadable version is not too old")
        << "x.y"
        << QStringList { "(info) <Quillane> Found library: vcruntime140.dll. Version: x.y",
                         "(info) <Quillane> Found library: vcruntime140_1.dll. Version: x.y",
                         "(info) <Quillane> Found library: msvcp140.dll. Version: x.y" };
}

void tst_Launcher::runtimeLibraries()
{
    QFETCH(QString, version);
    QFETCH(QStringList, expected);

    QStringList lines;
    {
        // The inner block ends the capture before the comparison, so what Qt Test prints about a
        // failure is not caught.
        TestSupport::LogCapture capture;
        // The lookup ignores the module name and gives the row's version for each one; passing
        // Utils::Win runs the Windows check on any platform.
        App::Private::checkRuntimeLibraries([&](const QString&) { return version; }, Utils::Win);
        lines = described(capture);
    }
    QCOMPARE(lines, expected);
}

// The Visual C++ runtime is Windows's: elsewhere nothing is looked up and nothing logged.
void tst_Launcher::runtimeLibrariesOnWindowsOnly()
{
    int lookups = 0;
    TestSupport::LogCapture capture;
    App::Private::checkRuntimeLibraries(
        [&](const QString&) {
            ++lookups;
            return QString();
        },
        Utils::Linux);
    // A null answer would be logged as in the "not loaded" row, so the counter and the empty log
    // together show that the check stopped before the first module.
    QCOMPARE(lookups, 0);
    QCOMPARE(described(capture), QStringList());
}

void tst_Launcher::chooseMirrorList_data()
{
    QTest::addColumn<bool>("given");
    QTest::addColumn<bool>("besideExists");
    // "" none remembered, "file" an existing file, "gone" a path to nothing.
    QTest::addColumn<QString>("lastRead");
    // "given", "beside" or "last".
    QTest::addColumn<QString>("chosen");

    // The order of choice is the option, then an existing file beside the program, then the last
    // list read if it still exists, and otherwise the path beside the program again.
    QTest::newRow("given wins") << true << true << "file"
                                << "given";
    // The option wins even when its file is missing, so a mistyped path is not silently replaced
    // by another list.
    QTest::newRow("given though missing") << true << false << "file"
                                          << "given";
    QTest::newRow("beside the program") << false << true << "file"
                                        << "beside";
    // The updater's restart: no option, nothing beside the program.
    QTest::newRow("restart finds the last read") << false << false << "file"
                                                 << "last";
    // The answer is the path beside the program although no file is there, so the result is not
    // empty even when no list exists.
    QTest::newRow("last read gone") << false << false << "gone"
                                    << "beside";
    QTest::newRow("none remembered") << false << false << ""
                                     << "beside";
}

void tst_Launcher::chooseMirrorList()
{
    QFETCH(bool, given);
    QFETCH(bool, besideExists);
    QFETCH(QString, lastRead);
    QFETCH(QString, chosen);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // No row creates this file, so "given" shows that the option is taken without a look at the
    // disk.
    const QString givenPath = tmp.filePath(QStringLiteral("given.xml"));
    const QString beside = tmp.filePath(QStringLiteral("quillane2/quillane.xml"));
    const QString last = tmp.filePath(QStringLiteral("run/quillane.xml"));
    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("quillane2"))));
    QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("run"))));
    const auto touch = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    };
    if (besideExists)
        QVERIFY(touch(beside));
    if (lastRead == QLatin1String("file"))
        QVERIFY(touch(last));

    // "gone" hands over a path without a file, while the empty value hands over no path at all;
    // both must end at the path beside the program.
    const QString answer = App::Private::chooseMirrorList(given ? givenPath : QString(), beside,
                                                          lastRead.isEmpty() ? QString() : last);
    const QString expected = chosen == QLatin1String("given") ? givenPath
        : chosen == QLatin1String("beside")                   ? beside
                                                              : last;
    QCOMPARE(answer, expected);
    QCOMPARE(App::Private::lastMirrorListKey().isEmpty(), false);
}

// What the user reads when a start ends for want of a mirror list or of the running instance.
void tst_Launcher::startFailureTexts()
{
    // The cause is passed in and must come back inside the text, together with the option that
    // lets the user name a list.
    const QString noList = App::Private::noMirrorListText(
        QStringLiteral("Error: Config file reading error (/x.xml): File was not found"));
    QVERIFY(noList.contains(QLatin1String("File was not found")));
    QVERIFY(noList.contains(QLatin1String("--config")));
    const QString unreached = App::Private::unreachedInstanceText(
        QStringLiteral("QLocalSocket::connectToServer: Connection refused"));
    QVERIFY(unreached.contains(QLatin1String("Connection refused")));
    QVERIFY(unreached.contains(QLatin1String("another session")));
    // Offscreen, as the unit tests run, nobody could close a box.
    QVERIFY(!App::Private::canShowMessageBoxes());
}

void tst_Launcher::deepLinkArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none") << QStringList { "/opt/q/SdkQuillane", "--config", "m.xml" } << "";
    // The bare -- that ends the options is passed over like any other argument that is not a link.
    QTest::newRow("after the options")
        << QStringList { "/opt/q/SdkQuillane", "--", "ruradidoza://navigate/?asset=3" }
        << "ruradidoza://navigate/?asset=3";
    // The scheme is matched whatever its case, but the argument comes back as it was typed.
    QTest::newRow("capitals") << QStringList { "/p", "RURADIDOZA://x" } << "RURADIDOZA://x";
    QTest::newRow("first of two") << QStringList { "/p", "ruradidoza://a", "ruradidoza://b" }
                                  << "ruradidoza://a";
    // This scheme starts with the same letters as the right one, so a match on those letters alone
    // would take it.
    QTest::newRow("other scheme") << QStringList { "/p", "ruradidozax://a" } << "";
}

void tst_Launcher::deepLinkArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QCOMPARE(App::Private::deepLinkArgument(arguments), expected);
}

void tst_Launcher::sdkFolder_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<Pr::SdkType>("type");
    QTest::addColumn<bool>("accepted");

    const QStringList all { "bin", "data", "include", "source", "utils" };
    QTest::newRow("complete SDK") << all << Pr::SdkType::Bin << true;
    QStringList noInclude = all;
    noInclude.removeOne("include");
    QTest::newRow("without include") << noInclude << Pr::SdkType::BinPro << false;
    // The type decides before the folders do: an editor-only build passes with the same empty list
    // that fails for Src below.
    QTest::newRow("editor-only build needs nothing")
        << QStringList {} << Pr::SdkType::BinEditor << true;
    QTest::newRow("empty folder") << QStringList {} << Pr::SdkType::Src << false;
}

void tst_Launcher::sdkFolder()
{
    QFETCH(QStringList, folders);
    QFETCH(Pr::SdkType, type);
    QFETCH(bool, accepted);

    QTemporaryDir sdkDir;
    QVERIFY(sdkDir.isValid());
    for (const QString& folder : folders)
        QVERIFY(QDir(sdkDir.path()).mkdir(folder));
    // A file of the right name is no folder.
    if (!folders.contains("utils")) {
        QFile file(sdkDir.filePath("utils"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // The file system is given a pointer to config, so config is declared first and destroyed
    // last.
    Cf::ConfigFile config;
    Fs::FileSystem fileSystem(&config);
    Pk::Sdk sdk;
    sdk.type = type;
    QCOMPARE(Pk::Private::checkSdkFolder(sdk, sdkDir.path(), &fileSystem), accepted);
}

void tst_Launcher::utf8Locale()
{
    // A plain "C" environment still gets UTF-8 character handling.
    const QByteArray old = qgetenv("LC_ALL");
    // LC_ALL overrides the other locale variables, so setting it alone is enough to give a plain C
    // environment.
    qputenv("LC_ALL", "C");
    // The application object may already have taken a UTF-8 locale from the environment; going
    // back to C makes sure the result comes from the call below.
    std::setlocale(LC_CTYPE, "C");
    App::Private::setUtf8Locale();
    const QByteArray codeset = nl_langinfo(CODESET);
    // Restored before the comparison, which returns on failure. A null value means the variable
    // was not set, which differs from set but empty.
    if (old.isNull())
        qunsetenv("LC_ALL");
    else
        qputenv("LC_ALL", old);
    QCOMPARE(codeset, QByteArray("UTF-8"));
}

// The updater of the unpacked release starts with the four options in their order; the backup
// goes to the user's own cache, not the shared temporary folder.
void tst_Launcher::updaterHandOver()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The updater is told the parent of this folder: install/quillane2 here becomes install in
    // --quillane-path.
    const QString programFolder = root.filePath(QStringLiteral("install/quillane2"));
    const QString update = root.filePath(QStringLiteral("data/updates/linux12900"));
    QVERIFY(QDir().mkpath(programFolder));
    QVERIFY(QDir().mkpath(update + QStringLiteral("/quillane2")));
    const QString record = root.filePath(QStringLiteral("argv.txt"));
    QFile updater(update + QStringLiteral("/quillane2/Updater"));
    QVERIFY(updater.open(QIODevice::WriteOnly));
    // The script writes one argument per line to a .part file and then renames it, so once the
    // record exists it is complete and the wait below cannot end on half of it.
    updater.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \""
                  + QFile::encodeName(record) + ".part\"\nmv \"" + QFile::encodeName(record)
                  + ".part\" \"" + QFile::encodeName(record) + "\"\n");
    // Closing writes out the buffered script; Linux also refuses to run a file that is still open
    // for writing.
    updater.close();
    QVERIFY(updater.setPermissions(updater.permissions() | QFileDevice::ExeOwner));

    App::Private::startUpdater(programFolder, update);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QFile recorded(record);
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    // The last newline would give an empty ninth entry, which SkipEmptyParts drops. An option
    // value that came out empty would be dropped too, and the comparison would then fail.
    const QStringList argv
        = QString::fromUtf8(recorded.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // Makes sure the expected backup path lies in the temporary home set up by initTestCase(), not
    // in the user's own.
    QVERIFY(cache.startsWith(home_.path()));
    QCOMPARE(
        argv,
        (QStringList { QStringLiteral("--quillane-path"), root.filePath(QStringLiteral("install")),
                       QStringLiteral("--update-path"), update, QStringLiteral("--backup-path"),
                       cache + QStringLiteral("/quillane"), QStringLiteral("--log-path"),
                       QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) }));
}

// Creates only a QCoreApplication, so no display is needed; the waits in prefetchUrl and
// updaterHandOver can still process events.
QTEST_GUILESS_MAIN(tst_Launcher)

#include "tst_launcher.moc"
