/*
 * Drives the plugin copy step of project creation against small SDKs written to disk, and compares
 * the calls it makes with expected lists, order included where it matters. Most tests build an SDK
 * in the workspace, hand it to addPluginFiles with a config and an optional demo, then read
 * RecordingSteps. Its entries are text split by '|', as in "copyFile|source|destination|tag" or
 * "createDir|folder|tag". The SDK's internal version picks the layout: one shared bin at 53, a
 * folder per plugin from 54, packed data beside it from 59. Name rules are tested directly through
 * tables, and a last test runs a real task and compares the files.
 */
#include "fixturesdk.h"
#include "fs/paths.h"
#include "project/core/filelist.h"
#include "project/core/types.h"
#include "project/private/knownnames.h"
#include "project/private/planners/plugintasks.h"
#include "project/private/sdklayout.h"
#include "project/private/steps/projectprocessingtask.h"
#include "recordingsteps.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/workspace.h"
#include "utils/utils.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

using namespace Pr::Private;
using FixtureSdk::RecordingSteps;
using TestSupport::LogCapture;
using TestSupport::SoftAssertSpy;
using TestSupport::writeFile;

// Lets a QVariant hold the precision, which addColumn and QFETCH need to carry it from a data
// table to its test. The macro has to stand at global scope, so it comes before the unnamed
// namespace.
Q_DECLARE_METATYPE(Pr::Precision)

namespace {

const Utils::OsType Host = Utils::Host::osType();

// Expected library names follow the machine the tests run on: "X_x64" becomes "X_x64.dll" on
// Windows and "libX_x64.so" on Linux. Tables that check one given OS spell the names out instead.
QString lib(const QString& base)
{
    return Utils::dllName(base, Host);
}

// Swaps the extension and leaves the rest of the name, so a Linux library keeps its prefix:
// "libX_x64.so" gives "libX_x64.pdb", not "X_x64.pdb".
QString pdbOf(const QString& name)
{
    return Fs::replaceExtension(name, u"pdb");
}

// Narrows a capture to warnings of the "Project" category, so that a test can count them without
// debug lines or other categories adding to the number.
LogCapture::Filter projectWarnings()
{
    return [](const LogCapture::Line& line) {
        return line.category == QLatin1String("Project") && line.type == QtWarningMsg;
    };
}

// The OS is set to the host's, so the names the code under test builds agree with those from
// lib(). A test for another OS overwrites config.os afterwards.
Pr::Config configWith(const QStringList& plugins, Pr::Precision precision)
{
    Pr::Config config;
    config.plugins = plugins;
    config.precision = precision;
    config.os = Host;
    config.appApi = Pr::AppApi::Cpp_Vs2015;
    return config;
}

// The destinations of the copyFile calls, sorted (a folder's listing order is the disk's own).
QStringList copiedFiles(const RecordingSteps& steps)
{
    QStringList destinations;
    // Fields count from 0, so the destination is field 2:
    // "copyFile|/sdk/bin/a.dll|bin/a.dll|plugins" gives "bin/a.dll".
    for (const QString& call : steps.callsOf(QStringLiteral("copyFile")))
        destinations.append(call.section(QLatin1Char('|'), 2, 2));
    destinations.sort();
    return destinations;
}

// Works on its own copy, so callers can pass temporaries or const lists and keep their order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// Qt Test finds the private slots by name: a slot ending in _data fills the table for the slot
// without that ending, which then runs once per row. init() and cleanup() wrap each of those runs,
// so rows can write to the same relative paths without seeing each other's files.
class tst_PluginFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layoutByVersion_data();
    void layoutByVersion();
    void wheelPrecision_data();
    void wheelPrecision();
    void otherPrecisionFileNames_data();
    void otherPrecisionFileNames();
    void projectPluginNames_data();
    void projectPluginNames();
    void refusedDemoPluginNames();
    void emptyPluginNameIsSkipped();

    void folderLayoutByPrecision_data();
    void folderLayoutByPrecision();
    void folderLayoutDataAndDevelopmentFolders_data();
    void folderLayoutDataAndDevelopmentFolders();
    void demoCopyBeforeSdk();
    void dependenciesFromSdkOnly_data();
    void dependenciesFromSdkOnly();
    void foldersCreatedOnce();
    void repeatedNames_data();
    void repeatedNames();

    void sharedBinLibraries_data();
    void sharedBinLibraries();
    void sharedBinOutsideProducts_data();
    void sharedBinOutsideProducts();
    void sharedBinNuiDatabase();
    void outsideProductNamesByOs_data();
    void outsideProductNamesByOs();
    void rowKeysKnownToTheMetadata();

    void realRunCopiesFiles();

private:
    Pr::Sdk buildSdk(quint16 v, FixtureSdk::Options options = {});

    // Lives as long as the test object, while the workspace below is replaced for each run of a
    // test.
    QTemporaryDir home_;
    std::unique_ptr<TestSupport::Workspace> work_;
};

void tst_PluginFiles::initTestCase()
{
    // A failure in initTestCase stops the run before any test function starts, so no test touches
    // the user's real home folder.
    QVERIFY(TestSupport::isolateHome(home_));
}

void tst_PluginFiles::init()
{
    // The workspace also holds the file system object that the tests pass on as a raw pointer
    // (work_->fs.get()), so it has to exist before a test body starts.
    work_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("pluginfiles"));
    QVERIFY(work_->work.isValid());
}

void tst_PluginFiles::cleanup()
{
    // The recorders and tasks are locals of the test functions and are gone by now, so nothing
    // still uses the file system pointer when the workspace goes.
    work_.reset();
}

// Builds at a fixed path in the workspace, so a test can have one SDK from here; a second one
// needs its own folder and a direct call to FixtureSdk::build.
Pr::Sdk tst_PluginFiles::buildSdk(quint16 v, FixtureSdk::Options options)
{
    // The version argument wins over whatever the caller put into options, which is why callers
    // fill in just the other fields.
    options.internalVersion = v;
    // Dashes in the SDK's folder must not read as wheel name parts.
    const std::optional<Pr::Sdk> sdk
        = FixtureSdk::build(work_->path(QStringLiteral("sdk-a-b-c-d-e-f")), options);
    // A failed build turns into a default Sdk instead of stopping here, since QVERIFY can't leave
    // a function that returns a value. Tests that check sdk.path first fail at that check.
    return sdk.value_or(Pr::Sdk {});
}

// The rows sit on both sides of the two borders: 53 and 54 for shared against folder, 58 and 59
// for folder against packed. Moving a border by one version breaks one of these rows.
void tst_PluginFiles::layoutByVersion_data()
{
    QTest::addColumn<quint16>("version");
    QTest::addColumn<QString>("layout");
    QTest::newRow("53") << quint16(53) << "shared";
    QTest::newRow("54") << quint16(54) << "folder";
    QTest::newRow("58") << quint16(58) << "folder";
    QTest::newRow("59") << quint16(59) << "packed";
    QTest::newRow("60") << quint16(60) << "packed";
}

void tst_PluginFiles::layoutByVersion()
{
    QFETCH(quint16, version);
    QFETCH(QString, layout);
    // The choice of layout needs no files on disk, so a bare Sdk with a version number is enough.
    Pr::Sdk sdk;
    sdk.internalVersion = version;
    const Pr::Config config;
    const PluginMetaProvider meta;
    const auto structure = makePluginStructure(config, sdk, nullptr, work_->fs.get(), &meta);
    QString actual;
    // The packed type is asked for before the plain folder type, so an object that is both counts
    // as packed. A null or unknown structure leaves the text empty and fails the comparison.
    if (dynamic_cast<SharedBinPluginStructure*>(structure.get()))
        actual = QStringLiteral("shared");
    else if (dynamic_cast<CvpFolderPluginStructure*>(structure.get()))
        actual = QStringLiteral("packed");
    else if (dynamic_cast<FolderPluginStructure*>(structure.get()))
        actual = QStringLiteral("folder");
    QCOMPARE(actual, layout);
}

// The table pins the rule that the file name, split at dashes, needs at least six parts, and that
// its third part decides. Anything else that ends in .whl suits both precisions.
void tst_PluginFiles::wheelPrecision_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("precision"); // -1: none

    // Splits into mylib, 1.0, double, cp310, cp310 and win_amd64: six parts with the word in third
    // place.
    QTest::newRow("double, six parts")
        << "/s/bin/mylib-1.0-double-cp310-cp310-win_amd64.whl" << int(Pr::Precision::Double);
    QTest::newRow("float, any case")
        << "/s/bin/mylib-1.0-FLOAT-cp310-cp310-win_amd64.WHL" << int(Pr::Precision::Float);
    QTest::newRow("neither word") << "/s/bin/mylib-1.0-cp39-cp310-cp310-win_amd64.whl"
                                  << int(Pr::Precision::Both);
    // Six parts again, but "x" is the third and "double" the fourth, so the word doesn't count.
    QTest::newRow("double in another part")
        << "/s/bin/mylib-1.0-x-double-cp310-win_amd64.whl" << int(Pr::Precision::Both);
    QTest::newRow("five parts") << "/s/bin/mylib-1.0-cp310-cp310-win_amd64.whl"
                                << int(Pr::Precision::Both);
    // The word is in the right place, but there are five parts, one too few.
    QTest::newRow("five parts, double in the third")
        << "/s/bin/mylib-1.0-double-cp310-win_amd64.whl" << int(Pr::Precision::Both);
    // Dashes are counted in the file name alone. Here that is "mylib", a single part, although the
    // folder would give six with "double" in third place.
    QTest::newRow("dashes in the folder only")
        << "/s-a-double-b-c-d/bin/mylib.whl" << int(Pr::Precision::Both);
    // Four dashes make five parts, three of them empty, so the name falls one short of the limit
    // even though "double" is third.
    QTest::newRow("empty parts count") << "/s/bin/a--double--.whl" << int(Pr::Precision::Both);
    // Six dashes make seven parts: a, b, double and four empty ones. Empty parts count toward the
    // six, and more than six is accepted as well.
    QTest::newRow("empty parts, third decides")
        << "/s/bin/a-b-double----.whl" << int(Pr::Precision::Double);
    QTest::newRow("not a wheel") << "/s/bin/mylib-1.0-double-cp310-cp310-win_amd64.zip" << -1;
}

void tst_PluginFiles::wheelPrecision()
{
    QFETCH(QString, path);
    QFETCH(int, precision);
    // The test slot has the same name and would be found first inside the class, so the free
    // function needs its full qualification. The same holds for the other name tests below.
    const std::optional<Pr::Precision> actual = Pr::Private::wheelPrecision(path);
    // Comparing as int gives "no precision" the value -1, which a plain int column can hold.
    QCOMPARE(actual ? int(*actual) : -1, precision);
}

// Lists the file names that belong to the precision the project does not use. Order and repeats
// are part of the expectation, because the lists are compared item by item.
void tst_PluginFiles::otherPrecisionFileNames_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<Pr::Precision>("precision");
    QTest::addColumn<quint16>("version");
    QTest::addColumn<Utils::OsType>("os");
    QTest::addColumn<QStringList>("names");

    // A Float project gets the Double names here: plugin and editor plugin, each with and without
    // the trailing d. Those four bases then go through four forms, which makes 16 names.
    const QStringList doubleBases
        = { "CorvaneX_plugin_double_x64", "CorvaneX_plugin_double_x64d",
            "CorvaneX_editorplugin_double_x64", "CorvaneX_editorplugin_double_x64d" };
    QStringList win = doubleBases;
    for (const QString& base : doubleBases)
        win.append(base + ".dll");
    for (const QString& base : doubleBases)
        win.append(base + ".pdb");
    // The last form is the library name with its extension replaced. On Windows that equals the
    // base name plus .pdb, so the four names of the previous step come a second time.
    for (const QString& base : doubleBases)
        win.append(base + ".pdb");
    QTest::newRow("float project, windows")
        << "X" << Pr::Precision::Float << quint16(55) << Utils::Win << win;

    QStringList linux = doubleBases;
    for (const QString& base : doubleBases)
        linux.append("lib" + base + ".so");
    for (const QString& base : doubleBases)
        linux.append(base + ".pdb");
    // On Linux the same last form keeps the lib prefix, so here it differs from the step before it
    // and all 16 names are distinct.
    for (const QString& base : doubleBases)
        linux.append("lib" + base + ".pdb");
    QTest::newRow("float project, linux")
        << "X" << Pr::Precision::Float << quint16(55) << Utils::Linux << linux;

    // At 53 the names have no Corvane prefix, and plugin and editor plugin share one name. The
    // four bases are therefore two names given twice, and each of the four forms repeats them in
    // that order.
    QTest::newRow("double project before plugin folders")
        << "X" << Pr::Precision::Double << quint16(53) << Utils::Win
        << QStringList { "X_x64",     "X_x64d",     "X_x64",     "X_x64d",
                         "X_x64.dll", "X_x64d.dll", "X_x64.dll", "X_x64d.dll",
                         "X_x64.pdb", "X_x64d.pdb", "X_x64.pdb", "X_x64d.pdb",
                         "X_x64.pdb", "X_x64d.pdb", "X_x64.pdb", "X_x64d.pdb" };
    // With both precisions in the project there is no other one, so no name is excluded.
    QTest::newRow("both") << "X" << Pr::Precision::Both << quint16(55) << Utils::Win
                          << QStringList();
}

void tst_PluginFiles::otherPrecisionFileNames()
{
    QFETCH(QString, plugin);
    QFETCH(Pr::Precision, precision);
    QFETCH(quint16, version);
    QFETCH(Utils::OsType, os);
    QFETCH(QStringList, names);
    QCOMPARE(Pr::Private::otherPrecisionFileNames(plugin, precision, version, os), names);
}

void tst_PluginFiles::projectPluginNames_data()
{
    QTest::addColumn<QStringList>("configPlugins");
    QTest::addColumn<bool>("withDemo");
    QTest::addColumn<QStringList>("demoPlugins");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("no demo keeps repeats")
        << QStringList { "B", "A", "B" } << false << QStringList() << QStringList { "B", "A", "B" };
    // Traced: B and A are taken, the second B is dropped, then C is added, the demo's A is dropped
    // as already seen, and D is added. Config names come before the demo's.
    QTest::newRow("demo drops repeats, first stays")
        << QStringList { "B", "A", "B" } << true << QStringList { "C", "A", "D" }
        << QStringList { "B", "A", "C", "D" };
    // It is the presence of a demo that turns on the removal of repeats, not its having plugins of
    // its own.
    QTest::newRow("demo without plugins")
        << QStringList { "A", "A" } << true << QStringList() << QStringList { "A" };
}

void tst_PluginFiles::projectPluginNames()
{
    QFETCH(QStringList, configPlugins);
    QFETCH(bool, withDemo);
    QFETCH(QStringList, demoPlugins);
    QFETCH(QStringList, names);
    Pr::Config config;
    config.plugins = configPlugins;
    // Stays empty unless the row asks for a demo, which keeps "no demo" apart from "a demo with an
    // empty plugin list"; the two give different results.
    std::optional<Pr::Demo> demo;
    if (withDemo) {
        demo.emplace();
        demo->plugins = demoPlugins;
    }
    QCOMPARE(Pr::Private::projectPluginNames(config, demo), names);
}

// Plugin names from a demo become parts of paths, so names with path or control characters must be
// dropped with a warning while the good ones still go through.
void tst_PluginFiles::refusedDemoPluginNames()
{
    const Pr::Sdk sdk = buildSdk(55, {});
    QVERIFY(!sdk.path.isEmpty());
    // What a refused name would reach if it were taken.
    QVERIFY(writeFile(Fs::join(sdk.path, "bin/plugins/x/secret.txt"), "secret\n"));
    // Gives the one acceptable name real files, so that the run has something to copy.
    QVERIFY(FixtureSdk::writePluginFolders(sdk.path, 55, "Good"));

    Pr::Demo demo;
    demo.id = QStringLiteral("demo_one");
    demo.path = work_->path(QStringLiteral("demo"));
    // Under bin/plugins/Corvane, "../x" would lead to bin/plugins/x, where the secret file was
    // put. The other two bad names hold a colon and a line break.
    demo.plugins = QStringList { "../x", "a:b", "Good", "c\nd" };

    RecordingSteps steps(QStringLiteral("/project"), work_->fs.get());
    // Has to exist before addPluginFiles runs, or the first three warnings are missed.
    LogCapture log(projectWarnings());
    addPluginFiles(steps, configWith({}, Pr::Precision::Float), sdk, demo);

    // Asks for the names a second time, directly. This checks the filtered list and also adds
    // three more warnings to the same capture.
    QCOMPARE(Pr::Private::projectPluginNames(configWith({}, Pr::Precision::Float), demo),
             QStringList { "Good" });
    const QStringList warnings = log.texts(QStringLiteral("Project"), QtWarningMsg);
    QCOMPARE(warnings.size(), 6); // three refused names, asked twice
    for (const QString& warning : warnings) {
        // A warning has to tell which demo and which field are at fault without repeating the name
        // itself. A name such as "c\nd" would otherwise break the log line in two.
        QVERIFY2(warning.contains(QLatin1String("demo_one")) && warning.contains("plugins"),
                 qPrintable(warning));
        QVERIFY2(!warning.contains(QLatin1String("..")) && !warning.contains(QLatin1String("a:b"))
                     && !warning.contains(QLatin1Char('\n')),
                 qPrintable(warning));
    }
    // Looks at calls of every kind, not just file copies, so a refused name can't slip in as a
    // folder either.
    for (const QString& call : steps.calls) {
        QVERIFY2(call.contains(QLatin1String("/Good")) && !call.contains(QLatin1String("secret")),
                 qPrintable(call));
    }
    // The loop above would also pass on an empty list; this makes sure the good plugin was really
    // handled.
    QVERIFY(!steps.calls.isEmpty());
}

// An empty name from the config raises a soft assert and is passed over. It must not end the loop,
// or the plugins after it would be lost.
void tst_PluginFiles::emptyPluginNameIsSkipped()
{
    const Pr::Sdk sdk = buildSdk(55, {});
    QVERIFY(FixtureSdk::writePluginFolders(sdk.path, 55, "A"));
    RecordingSteps steps(QStringLiteral("/project"), work_->fs.get());
    // Created before the call, so that the assert is recorded here.
    SoftAssertSpy asserts;
    addPluginFiles(steps, configWith({ "", "A" }, Pr::Precision::Both), sdk, std::nullopt);
    // The spy reports the text of the failed condition. One entry means the empty name was met
    // once and "A" raised nothing.
    QCOMPARE(asserts.conditions(), QStringList { "!plugin_name.isEmpty()" });
    QVERIFY(!steps.callsOf("copyFile").isEmpty());
}

// Expected names are relative to the plugin's own folder; the test puts the common prefix in
// front. As the prefix is the same for all, the sorted order stays valid.
void tst_PluginFiles::folderLayoutByPrecision_data()
{
    QTest::addColumn<quint16>("version");
    QTest::addColumn<Pr::Precision>("precision");
    QTest::addColumn<QStringList>("binFiles"); // relative to the plugin's binaries folder

    const QString floatLib = lib("CorvaneX_plugin_x64");
    const QString floatDebug = lib("CorvaneX_plugin_x64d");
    const QString doubleLib = lib("CorvaneX_plugin_double_x64");
    const QString doubleDebug = lib("CorvaneX_plugin_double_x64d");
    // Each library comes with its symbols, so one precision means four files, and Both means the
    // four of each.
    const QStringList floats = { floatLib, floatDebug, pdbOf(floatLib), pdbOf(floatDebug) };
    const QStringList doubles = { doubleLib, doubleDebug, pdbOf(doubleLib), pdbOf(doubleDebug) };
    // These go along with any precision: a text file with no precision in its name, a wheel of
    // five parts, and a wheel whose third part is neither "float" nor "double".
    const QStringList common = { "sub/helper.txt", "wheels/mylib-1.0-cp310-cp310-win_amd64.whl",
                                 "wheels/mylib-1.0-both-cp310-cp310-win_amd64.whl" };
    const QString floatWheel = "wheels/mylib-1.0-float-cp310-cp310-win_amd64.whl";
    const QString doubleWheel = "wheels/mylib-1.0-double-cp310-cp310-win_amd64.whl";

    // Runs the same expectation at the first and last version of the plain folder layout and at
    // the first packed one, since the choice of binaries is the same in all of them.
    for (quint16 v : { quint16(54), quint16(55), quint16(58), quint16(59) }) {
        const QByteArray name = QByteArray::number(v);
        // The row name is built in a temporary that lives until the end of the statement. That is
        // long enough, because newRow keeps its own copy.
        QTest::newRow(QByteArray(name + " float").constData())
            << v << Pr::Precision::Float << sorted(floats + common + QStringList { floatWheel });
        QTest::newRow(QByteArray(name + " double").constData())
            << v << Pr::Precision::Double << sorted(doubles + common + QStringList { doubleWheel });
        QTest::newRow(QByteArray(name + " both").constData())
            << v << Pr::Precision::Both
            << sorted(floats + doubles + common + QStringList { floatWheel, doubleWheel });
    }
}

void tst_PluginFiles::folderLayoutByPrecision()
{
    QFETCH(quint16, version);
    QFETCH(Pr::Precision, precision);
    QFETCH(QStringList, binFiles);

    const Pr::Sdk sdk = buildSdk(version);
    QVERIFY(!sdk.path.isEmpty());
    QVERIFY(FixtureSdk::writePluginFolders(sdk.path, version, "X"));
    const QString binDir = Fs::join(sdk.path, "bin/plugins/Corvane/X");
    // One wheel for each case of the name rule; the precision of the row decides which of them
    // arrive.
    for (const char* wheel :
         { "mylib-1.0-cp310-cp310-win_amd64.whl", "mylib-1.0-both-cp310-cp310-win_amd64.whl",
           "mylib-1.0-float-cp310-cp310-win_amd64.whl",
           "mylib-1.0-double-cp310-cp310-win_amd64.whl" })
        QVERIFY(writeFile(Fs::joinParts({ binDir, "wheels", wheel }), "wheel\n"));

    RecordingSteps steps(QStringLiteral("/project"), work_->fs.get());
    addPluginFiles(steps, configWith({ "X" }, precision), sdk, std::nullopt);

    QStringList expected;
    for (const QString& file : binFiles)
        expected.append("bin/plugins/Corvane/X/" + file);
    // At 59 the packed data file is copied with copyFile too. It isn't a binary, so destinations
    // outside bin/ are left out here and checked in the test of the data folders.
    QStringList actual;
    for (const QString& destination : copiedFiles(steps)) {
        if (destination.startsWith("bin/"))
            actual.append(destination);
    }
    QCOMPARE(actual, expected);
    for (const QString& call : steps.callsOf("copyFile")) {
        const QStringList parts = call.split('|');
        // A file keeps its relative path: whatever lands at bin/... in the project comes from the
        // same bin/... in the SDK.
        QCOMPARE(parts.at(1), Fs::join(sdk.path, parts.at(2)));
        QCOMPARE(parts.at(3), QStringLiteral("plugins"));
    }
}

// The calls are compared in the order they are made, since folder copies follow one another in a
// fixed sequence: data first, then source, include, lib and docs.
void tst_PluginFiles::folderLayoutDataAndDevelopmentFolders_data()
{
    QTest::addColumn<quint16>("version");
    QTest::addColumn<QStringList>("tail"); // the calls after the binaries, with S for the SDK

    const QStringList development
        = { "copyDir|S/source/plugins/Corvane/X|source/plugins/Corvane/X|plugins|false",
            "copyDir|S/include/plugins/Corvane/X|include/plugins/Corvane/X|plugins|false",
            "copyDir|S/lib/plugins/Corvane/X|lib/plugins/Corvane/X|plugins|false",
            "copyDir|S/docs/plugins/Corvane/X|docs/plugins/Corvane/X|plugins|false" };
    const QString dataFolder
        = "copyDir|S/data/plugins/Corvane/X|data/plugins/Corvane/X|plugins|false";
    // The data folder is copied as a whole with copyDir, which needs no createDir of its own in
    // the expected calls.
    QTest::newRow("58: data folder") << quint16(58) << QStringList { dataFolder } + development;
    // The packed file is a single copyFile, so its parent folder must be created before it. The
    // plain data folder is still copied after it, not replaced by it.
    QTest::newRow("59: packed data first")
        << quint16(59)
        << QStringList { "createDir|data/plugins/Corvane|plugins",
                         "copyFile|S/data/plugins/Corvane/X.cvp|data/plugins/Corvane/X.cvp|plugins",
                         dataFolder }
            + development;
}

void tst_PluginFiles::folderLayoutDataAndDevelopmentFolders()
{
    QFETCH(quint16, version);
    QFETCH(QStringList, tail);
    const Pr::Sdk sdk = buildSdk(version);
    QVERIFY(FixtureSdk::writePluginFolders(sdk.path, version, "X"));

    RecordingSteps steps(QStringLiteral("/project"), work_->fs.get());
    addPluginFiles(steps, configWith({ "X" }, Pr::Precision::Float), sdk, std::nullopt);

    QStringList expected;
    // The pattern includes both separators, so it matches the S that stands for the SDK at the
    // start of a source field and nothing else. Lines without it, such as createDir, stay as they
    // are.
    for (const QString& line : tail)
        expected.append(QString(line).replace("|S/", "|" + sdk.path + "/"));
    // Strictly greater, so at least one call for the binaries comes before the tail. It also keeps
    // the start index of mid() below from going negative.
    QVERIFY(steps.calls.size() > expected.size());
    QCOMPARE(steps.calls.mid(steps.calls.size() - expected.size()), expected);
}

// For a plugin that both have, the choice between demo and SDK is made part by part: binaries,
// packed data and the other folders each on their own.
void tst_PluginFiles::demoCopyBeforeSdk()
{
    const Pr::Sdk sdk = buildSdk(59);
    QVERIFY(FixtureSdk::writePluginFolders(sdk.path, 59, "X"));
    QVERIFY(FixtureSdk::writePluginFolders(sdk.path, 59, "Y"));
    Pr::Demo demo;
    demo.id = "demo";
    demo.path = work_->path("demo");
    // The demo ships its own X, but only the binaries and the packed data.
    QVERIFY(writeFile(Fs::join(demo.path, "bin/plugins/Corvane/X/" + lib("CorvaneX_plugin_x64")),
                      "demo\n"));
    QVERIFY(writeFile(Fs::join(demo.path, "data/plugins/Corvane/X.cvp"), "demo\n"));
    // X comes from the config and Y from the demo's list, so the run handles both. The demo has no
    // files for Y, which leaves the SDK as its source.
    demo.plugins = QStringList { "Y" };

    RecordingSteps steps(QStringLiteral("/project"), work_->fs.get());
    addPluginFiles(steps, configWith({ "X" }, Pr::Precision::Float), sdk, demo);

    QStringList fromDemo;
    QStringList fromSdk;
    for (const QString& call : steps.calls) {
        // For copies field 1 is the source. For createDir it is a relative folder, which starts
        // with neither root, so those calls drop out of both lists.
        const QString source = call.section('|', 1, 1);
        // The slash after the root keeps a sibling folder with a longer name from matching.
        if (source.startsWith(demo.path + "/"))
            fromDemo.append(call.section('|', 2, 2));
        else if (source.startsWith(sdk.path + "/"))
            fromSdk.append(call.section('|', 2, 2));
    }
    // Compared as a whole list, so the demo gives these two files and nothing more, binaries
    // before data.
    QCOMPARE(fromDemo,
             QStringList({ "bin/plugins/Corvane/X/" + lib("CorvaneX_plugin_x64"),
                           "data/plugins/Corvane/X.cvp" }));
    // X's other parts and all of Y come from the SDK.
    QVERIFY(fromSdk.contains("data/plugins/Corvane/X"));
    QVERIFY(fromSdk.contains("source/plugins/Corvane/X"));
    QVERIFY(fromSdk.contains("bin/plugins/Corvane/Y/" + lib("CorvaneY_plugin_x64")));
    QVERIFY(fromSdk.contains("data/plugins/Corvane/Y.cvp"));
    // The library must not come a second time from the SDK, or it would compete with the demo's
    // copy for the same destination.
    QVERIFY(!fromSdk.contains("bin/plugins/Corvane/X/" + lib("CorvaneX_plugin_x64")));
}

// Each row lists all the calls of the run. The OS and precision come from the row and not from the
// host, so each combination is checked on any machine.
void tst_PluginFiles::dependenciesFromSdkOnly_data()
{
    QTest::addColumn<Utils::OsType>("os");
    QTest::addColumn<Pr::Precision>("precision");
    QTest::addColumn<QStringList>("calls"); // with S for the SDK

    // The metadata of internal version 59: the geodesy plugin needs data/geodesy/grids on any OS,
    // the recorder bin/recorder_codecs on Windows in Double precision.
    const QString grids = "copyDir|S/data/geodesy/grids|data/geodesy/grids|plugins|false";
    // The codecs are a single file, so the bin folder has to be made first, unlike the grids,
    // which are copied as a folder.
    const QStringList codecs
        = { "createDir|bin|plugins", "copyFile|S/bin/recorder_codecs|bin/recorder_codecs|plugins" };
    QTest::newRow("windows double")
        << Utils::Win << Pr::Precision::Double << QStringList { grids } + codecs;
    QTest::newRow("windows float") << Utils::Win << Pr::Precision::Float << QStringList { grids };
    // Both does not count as Double for this condition, so the codecs stay out although the OS
    // matches.
    QTest::newRow("windows both") << Utils::Win << Pr::Precision::Both << QStringList { grids };
    QTest::newRow("linux double") << Utils::Linux << Pr::Precision::Double << QStringList { grids };
}

void tst_PluginFiles::dependenciesFromSdkOnly()
{
    QFETCH(Utils::OsType, os);
    QFETCH(Pr::Precision, precision);
    QFETCH(QStringList, calls);

    // No plugin folders are written for the two names, so they bring no files of their own and
    // what remains in the recorder is their dependencies.
    const Pr::Sdk sdk = buildSdk(59);
    QVERIFY(writeFile(Fs::join(sdk.path, "data/geodesy/grids/a.grid"), "grid\n"));
    QVERIFY(writeFile(Fs::join(sdk.path, "bin/recorder_codecs"), "codecs\n"));
    // A demo's copy of a dependency is never taken.
    Pr::Demo demo;
    demo.path = work_->path("demo");
    QVERIFY(writeFile(Fs::join(demo.path, "data/geodesy/grids/a.grid"), "demo\n"));
    QVERIFY(writeFile(Fs::join(demo.path, "bin/recorder_codecs"), "demo\n"));

    Pr::Config config = configWith({ "Geodesy", "Recorder" }, precision);
    // Replaces the host's OS set by configWith; the dependency rules are chosen by this value.
    config.os = os;
    RecordingSteps steps(QStringLiteral("/project"), work_->fs.get());
    addPluginFiles(steps, config, sdk, demo);

    QStringList expected;
    for (const QString& line : calls)
        expected.append(QString(line).replace("|S/", "|" + sdk.path + "/"));
    QCOMPARE(steps.calls, expected);
}

void tst_PluginFiles::foldersCreatedOnce()
{
    const Pr::Sdk sdk = buildSdk(55);
    QVERIFY(FixtureSdk::writePluginFolders(sdk.path, 55, "X"));
    RecordingSteps steps(QStringLiteral("/project"), work_->fs.get());
    // With Both, eight binaries go into the same folder, which gives plenty of chances for a
    // repeated createDir.
    addPluginFiles(steps, configWith({ "X" }, Pr::Precision::Both), sdk, std::nullopt);
    // The longer path comes first because '/' sorts before '|': "X/sub|" is less than "X|".
    QCOMPARE(sorted(steps.callsOf("createDir")),
             QStringList({ "createDir|bin/plugins/Corvane/X/sub|plugins",
                           "createDir|bin/plugins/Corvane/X|plugins" }));
    // Each createDir comes before the first file copied into its folder.
    const int folder = steps.calls.indexOf("createDir|bin/plugins/Corvane/X|plugins");
    for (int i = 0; i < steps.calls.size(); ++i) {
        // If the folder call were absent, indexOf would give -1 and this test would pass for any
        // i. The comparison above has already shown that the call is there.
        if (steps.calls.at(i).contains("|bin/plugins/Corvane/X/" + lib("CorvaneX_plugin_x64")))
            QVERIFY(folder < i);
    }

    // Up to 53 every plugin goes to the shared "bin", made once for all of them.
    const Pr::Sdk shared = FixtureSdk::build(work_->path("old"),
                                             [] {
                                                 // This second SDK has its own folder, so its options
                                                 // are filled in a lambda called on the spot instead
                                                 // of going through buildSdk.
                                                 FixtureSdk::Options options;
                                                 options.internalVersion = 53;
                                                 options.plugins = QStringList { "A", "B" };
                                                 return options;
                                             }())
                               .value_or(Pr::Sdk {});
    QVERIFY(!shared.path.isEmpty());
    RecordingSteps sharedSteps(QStringLiteral("/project"), work_->fs.get());
    addPluginFiles(sharedSteps, configWith({ "A", "B" }, Pr::Precision::Float), shared,
                   std::nullopt);
    QCOMPARE(sharedSteps.callsOf("createDir"), QStringList { "createDir|bin|plugins" });
    // The one createDir must also come first, ahead of all copies into the folder.
    QCOMPARE(sharedSteps.calls.first(), QStringLiteral("createDir|bin|plugins"));
    // Two plugins, each asked for its plugin library and its editor library, make at least 2 x 2 =
    // 4 copies.
    QVERIFY(sharedSteps.callsOf("copyFile").size() >= 4);
}

void tst_PluginFiles::repeatedNames_data()
{
    QTest::addColumn<bool>("withDemo");
    QTest::addColumn<int>("copies");
    QTest::newRow("without a demo, twice") << false << 2;
    QTest::newRow("with a demo, once") << true << 1;
}

// Repeats in the config are kept without a demo and dropped with one. This follows that rule
// through to the files: "X" given twice means its library is copied twice or once.
void tst_PluginFiles::repeatedNames()
{
    QFETCH(bool, withDemo);
    QFETCH(int, copies);
    const Pr::Sdk sdk = buildSdk(55);
    QVERIFY(FixtureSdk::writePluginFolders(sdk.path, 55, "X"));
    std::optional<Pr::Demo> demo;
    // The demo has neither plugins nor files, so any difference in the result comes from its mere
    // presence.
    if (withDemo) {
        demo.emplace();
        demo->path = work_->path("demo");
    }
    RecordingSteps steps(QStringLiteral("/project"), work_->fs.get());
    addPluginFiles(steps, configWith({ "X", "X" }, Pr::Precision::Float), sdk, demo);
    // The bars on both sides make this match a complete destination. The source path holds the
    // same text, but after a slash, and the debug library and symbols have other names.
    const QString library = "|bin/plugins/Corvane/X/" + lib("CorvaneX_plugin_x64") + "|";
    int found = 0;
    for (const QString& call : steps.callsOf("copyFile"))
        found += call.contains(library) ? 1 : 0;
    QCOMPARE(found, copies);
}

// Covers the two folders where a 53 SDK may keep its plugin libraries, with and without symbols.
// Both has one set of names to take in the shared layout, the Float ones.
void tst_PluginFiles::sharedBinLibraries_data()
{
    QTest::addColumn<bool>("inLib");
    QTest::addColumn<Pr::Precision>("precision");
    QTest::addColumn<bool>("symbols");

    QTest::newRow("bin, float") << false << Pr::Precision::Float << false;
    QTest::newRow("bin, double, with symbols") << false << Pr::Precision::Double << true;
    QTest::newRow("lib, float, with symbols") << true << Pr::Precision::Float << true;
    QTest::newRow("bin, both takes the float names") << false << Pr::Precision::Both << false;
}

void tst_PluginFiles::sharedBinLibraries()
{
    QFETCH(bool, inLib);
    QFETCH(Pr::Precision, precision);
    QFETCH(bool, symbols);

    FixtureSdk::Options options;
    options.plugins = QStringList { "P" };
    options.pluginsInLib = inLib;
    const Pr::Sdk sdk = buildSdk(53, options);
    QVERIFY(!sdk.path.isEmpty());
    // Files may lie in lib or bin of the SDK, but in the project they end up in bin either way.
    const QString from = Fs::join(sdk.path, inLib ? "lib" : "bin");
    const QStringList names = binaryNames("P", precision);
    // Symbols are written beside the library they belong to. In the rows without them, no copy of
    // a .pdb may be attempted.
    if (symbols) {
        for (const QString& name : names)
            QVERIFY(writeFile(Fs::join(from, pdbOf(lib(name))), "pdb\n"));
    }

    RecordingSteps steps(QStringLiteral("/project"), work_->fs.get());
    addPluginFiles(steps, configWith({ "P" }, precision), sdk, std::nullopt);

    // At 53 the editor library has the engine library's name, and it is there: both are asked.
    QStringList once;
    // For each name the symbols are expected before the library.
    for (const QString& name : names) {
        if (symbols) {
            once.append(QStringLiteral("copyFile|%1|bin/%2|plugins")
                            .arg(Fs::join(from, pdbOf(lib(name))), pdbOf(lib(name))));
        }
        once.append(
            QStringLiteral("copyFile|%1|bin/%2|plugins").arg(Fs::join(from, lib(name)), lib(name)));
    }
    QCOMPARE(steps.calls, QStringList { "createDir|bin|plugins" } + once + once);

    // Without the editor library (another name from 54 on) only the engine's come.
    RecordingSteps missing(QStringLiteral("/project"), work_->fs.get());
    addPluginFiles(missing, configWith({ "Q" }, precision), sdk, std::nullopt);
    // Not even the bin folder is created: createDir waits until there is a first file to copy, so
    // a plugin without files leaves no trace.
    QVERIFY(missing.calls.isEmpty());
}

// Row titles start with the number of a group of keys. Some groups match a key in any case, others
// need it exactly as written; the "no key" rows show this by expecting no files.
void tst_PluginFiles::sharedBinOutsideProducts_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QStringList>("files");

    using namespace Pr::Private::KnownNames;
    // Holds the pattern for the host's library names, so on Windows it is the .dll form. Names
    // written out with an extension in the rows below are the same on each OS.
    const QString linuxLib = Host == Utils::Win ? "%1.dll" : "lib%1.so";
    auto library = [&](const char* name) { return linuxLib.arg(QLatin1String(name)); };

    QTest::newRow("1, other case")
        << QString(StorePlatform).toUpper()
        << QStringList { "steam_appid.txt", "steam_api64.dll", "sdkencryptedappticket64.dll" };
    QTest::newRow("2, other case") << QString(HandTracking).toLower() << QStringList { "Leap.dll" };
    QTest::newRow("3") << QString(DepthSensor) << QStringList { "Kinect20.Face.dll" };
    QTest::newRow("3, other case is no key") << QString(DepthSensor).toLower() << QStringList();
    QTest::newRow("4, template key")
        << QString(HeadsetTemplate) << QStringList { library("openvr_api") };
    // Three different keys of this group lead to the same single library.
    QTest::newRow("4, device key") << QString(Headset) << QStringList { library("openvr_api") };
    QTest::newRow("4, OpenVR key") << QString(OpenVR) << QStringList { library("openvr_api") };
    QTest::newRow("4, other case is no key") << QString(OpenVR).toUpper() << QStringList();
    QTest::newRow("5, template key")
        << QString(VarjoTemplate) << QStringList { library("openvr_api"), library("VarjoLib") };
    QTest::newRow("5, device key")
        << QString(Varjo) << QStringList { library("openvr_api"), library("VarjoLib") };
    QTest::newRow("6, other case")
        << QString(HapticSuit).toLower() << QStringList { "teslasuit.api.dll" };
    // Shared by the two keys of the group, so that both are held to the same files in the same
    // order.
    const QStringList blend
        = { "mplEasyBlendSDK.dll", "mplEasyBlendSDK64.dll", "mplEasyBlendSDKDX1164.dll" };
    QTest::newRow("7, template key") << QString(EdgeBlendTemplate) << blend;
    QTest::newRow("7, device key") << QString(EdgeBlend) << blend;
    QTest::newRow("7, other case is no key") << QString(EdgeBlend).toLower() << QStringList();
    QTest::newRow("8") << QString(DisNetwork) << QStringList { "kdis.dll", "kdisd.dll" };
    QTest::newRow("9") << QString(HlaConnector)
                       << QStringList { library("HLA"), library("FedTime"), library("CERTI"),
                                        library("RTI-NG") };
    QTest::newRow("9, other case is no key") << QString(HlaConnector).toUpper() << QStringList();
    QTest::newRow("10, other case")
        << QString(HlaClient).toUpper()
        << QStringList { "CERTI.dll",  "RTI-NG.dll",  "FedTime.dll",  "HLA.dll",
                         "CERTId.dll", "RTI-NGd.dll", "FedTimed.dll", "HLAd.dll" };
    QTest::newRow("11, other case")
        << QString(StudioAudio).toLower()
        << QStringList { "fmod.dll",   "fmodL.dll",          "fmodstudio.dll", "fmodstudioL.dll",
                         "fsbank.dll", "libfsbvorbis64.dll", "opus.dll" };
    QTest::newRow("12, other case")
        << QString(HandTrackingC).toUpper() << QStringList { "LeapC.dll" };
    // A plugin without an entry is no error; it simply has no outside files.
    QTest::newRow("no row") << "Wall" << QStringList();
}

void tst_PluginFiles::sharedBinOutsideProducts()
{
    QFETCH(QString, plugin);
    QFETCH(QStringList, files);

    // Checks the names alone first, so a wrong table entry shows up here and not as a missing copy
    // further down.
    QCOMPARE(outsideProductFiles(plugin, Host), files);

    const Pr::Sdk sdk = buildSdk(53, {});
    QVERIFY(!sdk.path.isEmpty());
    // The four places are searched in order: each file lies in one of them, the first file also
    // in a later one (which is not taken) and with symbols beside it.
    const QStringList places = { "bin", "lib/x64", "bin/x64", "lib" };
    QStringList expected;
    // The folder is created just when something goes into it, so a plugin without outside files
    // must give an empty list of calls.
    if (!files.isEmpty())
        expected.append("createDir|bin|plugins");
    for (int i = 0; i < files.size(); ++i) {
        // Deals the files out over the four places in turn. With seven files the fifth goes back
        // to "bin", the sixth to "lib/x64" and the seventh to "bin/x64".
        const QString place = places.at(i % places.size());
        const QString source = Fs::joinParts({ sdk.path, place, files.at(i) });
        QVERIFY(writeFile(source, "outside\n"));
        // The first file always lies in "bin", the first place searched, so the extra copy in
        // "lib" must lose. If the order of places changed, the source path in the call would
        // differ.
        if (i == 0) {
            QVERIFY(writeFile(Fs::joinParts({ sdk.path, "lib", files.at(i) }), "later\n"));
            // The extension is replaced whatever it is, so even "steam_appid.txt" brings
            // "steam_appid.pdb" when that lies beside it.
            QVERIFY(writeFile(Fs::replaceExtension(source, u"pdb"), "pdb\n"));
            expected.append(QStringLiteral("copyFile|%1|bin/%2|plugins")
                                .arg(Fs::replaceExtension(source, u"pdb"), pdbOf(files.at(i))));
        }
        expected.append(QStringLiteral("copyFile|%1|bin/%2|plugins").arg(source, files.at(i)));
    }
    RecordingSteps steps(QStringLiteral("/project"), work_->fs.get());
    addPluginFiles(steps, configWith({ plugin }, Pr::Precision::Float), sdk, std::nullopt);
    // The plugin itself has no libraries in this SDK, so the outside files account for all the
    // calls.
    QCOMPARE(steps.calls, expected);
}

// This plugin needs a folder besides its library. The folder must be copied as a folder, after the
// library.
void tst_PluginFiles::sharedBinNuiDatabase()
{
    using namespace Pr::Private::KnownNames;
    const Pr::Sdk sdk = buildSdk(53, {});
    QVERIFY(writeFile(Fs::join(sdk.path, "bin/NuiDatabase/face.db"), "db\n"));
    // Symbols belong to files. A .pdb that happens to have the folder's name must not be taken,
    // and the exact list below would show it.
    QVERIFY(writeFile(Fs::join(sdk.path, "bin/NuiDatabase.pdb"), "not symbols of a folder\n"));
    // Put in the second place searched, to show that library and folder are looked up
    // independently.
    QVERIFY(writeFile(Fs::join(sdk.path, "lib/x64/Kinect20.Face.dll"), "face\n"));

    RecordingSteps steps(QStringLiteral("/project"), work_->fs.get());
    addPluginFiles(steps, configWith({ DepthSensor }, Pr::Precision::Float), sdk, std::nullopt);
    QCOMPARE(
        steps.calls,
        QStringList({ "createDir|bin|plugins",
                      QStringLiteral("copyFile|%1/lib/x64/Kinect20.Face.dll|bin/"
                                     "Kinect20.Face.dll|plugins")
                          .arg(sdk.path),
                      QStringLiteral("copyDir|%1/bin/NuiDatabase|bin/NuiDatabase|plugins|false")
                          .arg(sdk.path) }));
}

// Passes the OS directly, so the Windows and Linux forms are both checked whatever machine the
// tests run on.
void tst_PluginFiles::outsideProductNamesByOs_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<Utils::OsType>("os");
    QTest::addColumn<QStringList>("files");

    using namespace Pr::Private::KnownNames;
    QTest::newRow("4, windows") << QString(Headset) << Utils::Win
                                << QStringList { "openvr_api.dll" };
    QTest::newRow("4, linux") << QString(Headset) << Utils::Linux
                              << QStringList { "libopenvr_api.so" };
    QTest::newRow("5, windows") << QString(Varjo) << Utils::Win
                                << QStringList { "openvr_api.dll", "VarjoLib.dll" };
    QTest::newRow("5, linux") << QString(Varjo) << Utils::Linux
                              << QStringList { "libopenvr_api.so", "libVarjoLib.so" };
    QTest::newRow("9, windows") << QString(HlaConnector) << Utils::Win
                                << QStringList { "HLA.dll", "FedTime.dll", "CERTI.dll",
                                                 "RTI-NG.dll" };
    QTest::newRow("9, linux") << QString(HlaConnector) << Utils::Linux
                              << QStringList { "libHLA.so", "libFedTime.so", "libCERTI.so",
                                               "libRTI-NG.so" };
    // Names the table quotes with their extension stay as written.
    QTest::newRow("8, linux") << QString(DisNetwork) << Utils::Linux
                              << QStringList { "kdis.dll", "kdisd.dll" };
}

void tst_PluginFiles::outsideProductNamesByOs()
{
    QFETCH(QString, plugin);
    QFETCH(Utils::OsType, os);
    QFETCH(QStringList, files);
    QCOMPARE(outsideProductFiles(plugin, os), files);
}

void tst_PluginFiles::rowKeysKnownToTheMetadata()
{
    // A device plugin the metadata list on every OS keys its row by the same name.
    using namespace Pr::Private::KnownNames;
    QCOMPARE(Pr::SdkMeta::plugin(53, OpenVR).name, QString(OpenVR));
    // The outside product table has to know the plugin by the same spelling as the metadata, or a
    // plugin found in one would get no files from the other.
    QVERIFY(!outsideProductFiles(QString(OpenVR), Host).isEmpty());
}

// Goes through the same addPluginFiles, but with the task that really copies, and then compares
// the project on disk with the SDK.
void tst_PluginFiles::realRunCopiesFiles()
{
    const Pr::Sdk sdk = buildSdk(59);
    QVERIFY(FixtureSdk::writePluginFolders(sdk.path, 59, "X"));
    const QString project = work_->path("project");
    QVERIFY(QDir().mkpath(project));

    // The task takes over the file list, so it is read back later through task.fileList(). The
    // file system stays with the workspace, which outlives the task.
    Pr::Private::ProjectProcessingTask task(project, std::make_unique<Pr::FileList>(),
                                            work_->fs.get(), Host, true);
    addPluginFiles(task, configWith({ "X" }, Pr::Precision::Double), sdk, std::nullopt);
    // Connected before run(), so that the signal can't be missed. wait() then runs the event loop
    // for up to ten seconds and fails the test if nothing arrives.
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    task.run();
    QVERIFY(finished.wait(10000));

    const QString doubleLib = lib("CorvaneX_plugin_double_x64");
    const QString doubleDebug = lib("CorvaneX_plugin_double_x64d");
    // The whole content of the project: a Double project at 59, so no Float library may show up
    // among these eleven files.
    const QStringList files = {
        "bin/plugins/Corvane/X/" + doubleLib,        "bin/plugins/Corvane/X/" + doubleDebug,
        "bin/plugins/Corvane/X/" + pdbOf(doubleLib), "bin/plugins/Corvane/X/" + pdbOf(doubleDebug),
        "bin/plugins/Corvane/X/sub/helper.txt",      "data/plugins/Corvane/X.cvp",
        "data/plugins/Corvane/X/plugin.cfg",         "docs/plugins/Corvane/X/readme.txt",
        "include/plugins/Corvane/X/readme.txt",      "lib/plugins/Corvane/X/readme.txt",
        "source/plugins/Corvane/X/readme.txt"
    };
    QStringList actual;
    for (const QString& entry : TestSupport::treeEntries(project)) {
        // The tree also lists folders, which are dropped here because the expected list has files
        // alone.
        if (QFileInfo(Fs::join(project, entry)).isFile())
            actual.append(entry);
    }
    // Just the expected list is sorted here, so this relies on treeEntries giving its entries in
    // sorted order.
    QCOMPARE(actual, sorted(files));
    for (const QString& file : files) {
        // Source and destination have the same relative path, so one name serves both sides of the
        // comparison.
        QCOMPARE(TestSupport::fileContents(Fs::join(project, file)),
                 TestSupport::fileContents(Fs::join(sdk.path, file)));
    }

    // Every file the run put in carries the tag.
    const QJsonArray entries = task.fileList()->toJson();
    QStringList tagged;
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        const QJsonArray tags = entry.value("tags").toArray();
        // Tags are an array, so an entry may carry others as well; it is enough that this one is
        // among them.
        if (tags.contains(QJsonValue("plugins")))
            tagged.append(entry.value("file").toString());
    }
    // Checks in one direction: each expected file must be tagged, while further tagged entries in
    // the list do no harm.
    for (const QString& file : files)
        QVERIFY2(tagged.contains(file), qPrintable(file));
}

// Makes a QCoreApplication, which gives the real run its event loop without needing a display. The
// moc include comes after the class because it holds the meta-object code for a class defined in a
// .cpp file.
QTEST_GUILESS_MAIN(tst_PluginFiles)

#include "tst_pluginfiles.moc"
