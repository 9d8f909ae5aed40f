/*
 * Checks the rules that decide what an SDK or a project may use, from ranks, version gates and
 * name checks to upgrade migrations and turning a project back into a configuration. Plain rules
 * get values built in memory by the helpers in the anonymous namespace; rules that look at the
 * disk get a small SDK tree that FixtureSdk::build writes into a QTemporaryDir. Table-driven tests
 * come in pairs: Qt Test runs the _data slot, then the slot of the same name once per row, where
 * QFETCH reads the columns by name. The class holds no state, so the tests don't depend on each
 * other.
 */
#include "fixturesdk.h"
#include "fs/paths.h"
#include "project/core/types.h"
#include "project/private/sdklayout.h"
#include "project/rules.h"
#include "testsupport/logcapture.h"
#include "utils/utils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Lets the enum travel inside a QVariant, which the "fault" column of projectNameFaults needs. The
// macro specializes a Qt template and must therefore stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(Pr::ProjectNameFault)

using TestSupport::SoftAssertSpy;

namespace {

// Builds an SDK in memory for gates that go by version numbers. The path names no fixture folder,
// so a test of a rule that reads files needs FixtureSdk::build instead.
Pr::Sdk sdkOf(quint16 internalVersion, const QString& version = QStringLiteral("2.20.0"))
{
    Pr::Sdk sdk;
    sdk.internalVersion = internalVersion;
    sdk.version = version;
    sdk.path = QStringLiteral("/nowhere");
    return sdk;
}

// Folds the result into one number so that a single int column can hold both success and error.
// Success is -1, a failure is the enum's own value, which works as long as no Pr::Error has the
// value -1.
int outcome(const tl::expected<void, Pr::Error>& result)
{
    return result ? -1 : int(result.error());
}

// Sets the API just in the slot of the machine that runs the test: index 1 on Linux, 0 elsewhere.
// The other slot keeps its default, so this helper suits rules that read the host's slot, not
// tests that take the host from a table row.
Pr::Project projectWith(Pr::AppApi api, const QString& name = QStringLiteral("Demo"))
{
    Pr::Project project;
    project.settings.name = name;
    project.settings.osApis[Utils::Host::osType() == Utils::Linux ? 1 : 0] = api;
    return project;
}

// The id alone has to be enough to tell an occupied OS slot from an empty one; crossOsState()
// builds both of its slots this way.
Pr::Sdk slotSdk(const QString& id)
{
    Pr::Sdk sdk;
    sdk.id = id;
    return sdk;
}

} // namespace

class tst_Rules : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots through the meta-object, so a test that isn't declared here
    // doesn't run. A name ending in "_data" is not a test itself but fills the table for the slot
    // named before the suffix, and the two names must match exactly.
    void ranks();
    void editionMatch();
    void versionGates();
    void openGlGate_data();
    void openGlGate();
    void qtApiGate();
    void developmentFiles();
    void projectName_data();
    void projectName();
    void projectNameFaults_data();
    void projectNameFaults();
    void projectPath_data();
    void projectPath();
    void pluginFiles_data();
    void pluginFiles();
    void projectPlugins();
    void apiAndTemplateFolders();
    void outputModes();
    void apiSets();
    void crossOsState_data();
    void crossOsState();
    void pluginNames();
    void projectPaths_data();
    void projectPaths();
    void migrations_data();
    void migrations();
    void skipFlags();
    void configFromProject_data();
    void configFromProject();
};

// Equal ranks are intended: Brenna and Caldrin tie at 200, Velmor and Tamsel at 300, so neither of
// a pair outranks the other. The quint16 casts give QCOMPARE two operands of the same type.
void tst_Rules::ranks()
{
    QCOMPARE(Pr::editionRank(Pr::Edition::Brenna), quint16(200));
    QCOMPARE(Pr::editionRank(Pr::Edition::Caldrin), quint16(200));
    QCOMPARE(Pr::editionRank(Pr::Edition::Velmor), quint16(300));
    QCOMPARE(Pr::editionRank(Pr::Edition::Tamsel), quint16(300));
    QCOMPARE(Pr::editionRank(Pr::Edition::Ostra), quint16(400));
    // A number without a rank of its own gives 0, below the ranks listed here. The same holds for
    // SdkType(42) at the end of the test.
    QCOMPARE(Pr::editionRank(Pr::Edition(3)), quint16(0));
    QCOMPARE(Pr::sdkTypeRank(Pr::SdkType::Src), quint16(300));
    QCOMPARE(Pr::sdkTypeRank(Pr::SdkType::BinPro), quint16(250));
    QCOMPARE(Pr::sdkTypeRank(Pr::SdkType::Bin), quint16(200));
    QCOMPARE(Pr::sdkTypeRank(Pr::SdkType::BinChannel), quint16(200));
    QCOMPARE(Pr::sdkTypeRank(Pr::SdkType::BinEditor), quint16(200));
    QCOMPARE(Pr::sdkTypeRank(Pr::SdkType::Evaluation), quint16(100));
    QCOMPARE(Pr::sdkTypeRank(Pr::SdkType(42)), quint16(0));
}

// Equal editions match even with a plain Bin SDK. The mixed pair Brenna and Caldrin matches
// through BinPro alone and in one direction: changing the type to Bin, or swapping the two
// editions, makes it false.
void tst_Rules::editionMatch()
{
    QVERIFY(Pr::isEditionMatch(Pr::Edition::Ostra, Pr::SdkType::Bin, Pr::Edition::Ostra));
    QVERIFY(Pr::isEditionMatch(Pr::Edition::Brenna, Pr::SdkType::BinPro, Pr::Edition::Caldrin));
    QVERIFY(!Pr::isEditionMatch(Pr::Edition::Brenna, Pr::SdkType::Bin, Pr::Edition::Caldrin));
    QVERIFY(!Pr::isEditionMatch(Pr::Edition::Caldrin, Pr::SdkType::BinPro, Pr::Edition::Brenna));
}

// Each threshold is tested on both sides, so moving one by a single version fails. Double
// precision starts at 53 for Brenna but at 58 for Caldrin.
void tst_Rules::versionGates()
{
    QVERIFY(!Pr::isDoublePrecisionAvailable(Pr::Edition::Brenna, 52));
    QVERIFY(Pr::isDoublePrecisionAvailable(Pr::Edition::Brenna, 53));
    QVERIFY(!Pr::isDoublePrecisionAvailable(Pr::Edition::Caldrin, 57));
    QVERIFY(Pr::isDoublePrecisionAvailable(Pr::Edition::Caldrin, 58));
    // These three editions have no lower limit and pass even at version 0, while a number without
    // a known edition is refused even at 99.
    QVERIFY(Pr::isDoublePrecisionAvailable(Pr::Edition::Velmor, 0));
    QVERIFY(Pr::isDoublePrecisionAvailable(Pr::Edition::Ostra, 0));
    QVERIFY(Pr::isDoublePrecisionAvailable(Pr::Edition::Tamsel, 0));
    QVERIFY(!Pr::isDoublePrecisionAvailable(Pr::Edition(3), 99));
    // DirectX 11 and .NET Framework are gates that close: 56 and 48 are the last versions that
    // have them. .NET Core opens at 44, so versions 44 to 48 offer both kinds of .NET.
    QVERIFY(Pr::isDirectX11Available(56));
    QVERIFY(!Pr::isDirectX11Available(57));
    QVERIFY(!Pr::isDotNetCoreAvailable(sdkOf(43)));
    QVERIFY(Pr::isDotNetCoreAvailable(sdkOf(44)));
    QVERIFY(Pr::isDotNetFrameworkAvailable(sdkOf(48)));
    QVERIFY(!Pr::isDotNetFrameworkAvailable(sdkOf(49)));
}

// The upper limit is inclusive: 2.18.1 still passes and 2.18.2 doesn't. The edition counts too,
// since Brenna is refused at 2.10.0, although Caldrin passes at the later 2.16.0.
void tst_Rules::openGlGate_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<Pr::Edition>("edition");
    QTest::addColumn<bool>("available");
    QTest::newRow("2.18.1 caldrin") << "2.18.1" << Pr::Edition::Caldrin << true;
    QTest::newRow("older caldrin") << "2.16.0" << Pr::Edition::Caldrin << true;
    QTest::newRow("newer caldrin") << "2.18.2" << Pr::Edition::Caldrin << false;
    // Text that can't be read as a version ranks below 2.18.1. That opens this gate, which has an
    // upper limit, but closes the one in qtApiGate(), which has a lower limit.
    QTest::newRow("unparsable version counts as older") << "abc" << Pr::Edition::Velmor << true;
    QTest::newRow("brenna never") << "2.10.0" << Pr::Edition::Brenna << false;
}

void tst_Rules::openGlGate()
{
    QFETCH(QString, version);
    QFETCH(Pr::Edition, edition);
    QFETCH(bool, available);
    QCOMPARE(Pr::isOpenGlAvailable(version, edition), available);
}

// The gate needs both version 2.18.1 or later and the Qt sources on disk. Each of the three SDKs
// gets its own folder, so files written for one can't answer for another.
void tst_Rules::qtApiGate()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    FixtureSdk::Options options;
    options.qtMainSources = true;
    options.version = "2.18.0";
    const auto older = FixtureSdk::build(temp.path() + "/older", options);
    options.version = "2.18.1";
    const auto exact = FixtureSdk::build(temp.path() + "/exact", options);
    // The version stays at 2.18.1 here, so the lack of the sources is the one thing that can make
    // this SDK fail.
    options.qtMainSources = false;
    const auto without = FixtureSdk::build(temp.path() + "/without", options);
    // The builds return optionals. QVERIFY leaves the test function on failure, so the
    // dereferences below don't run on an empty one.
    QVERIFY(older && exact && without);
    QVERIFY2(!Pr::isQtApiAvailable(*older), "below 2.18.1 even with the sources");
    QVERIFY(Pr::isQtApiAvailable(*exact));
    QVERIFY(!Pr::isQtApiAvailable(*without));
    // The copy keeps the path of an SDK that has the sources, so the refusal must come from the
    // version text.
    Pr::Sdk unparsable = *exact;
    unparsable.version = "nightly";
    QVERIFY(!Pr::isQtApiAvailable(unparsable));
}

// Walks one configuration through the cases, changing one condition at a time. A plain C# project
// needs the files from 58 on, a C++ make project already at 44, and a script project not at 44.
void tst_Rules::developmentFiles()
{
    Pr::Config config;
    config.appApi = Pr::AppApi::Cs_Dnc;
    QVERIFY(!config.needsDevelopmentFiles(sdkOf(57)));
    QVERIFY(config.needsDevelopmentFiles(sdkOf(58)));
    // At 57 the same C# project needed no files, so the plugin flag alone turns the answer. It is
    // reset before editorPlugin is set, which keeps the two flags from hiding each other.
    config.enginePlugin = true;
    QVERIFY(config.needsDevelopmentFiles(sdkOf(57)));
    config.enginePlugin = false;
    config.editorPlugin = true;
    QVERIFY(config.needsDevelopmentFiles(sdkOf(57)));
    config.editorPlugin = false;
    config.appApi = Pr::AppApi::Cpp_GnuMake;
    QVERIFY(config.needsDevelopmentFiles(sdkOf(44)));
    config.appApi = Pr::AppApi::CvScript;
    QVERIFY(!config.needsDevelopmentFiles(sdkOf(44)));
}

// The "error" column holds the numbers of outcome(): -1 for an accepted name, otherwise the
// Pr::Error.
void tst_Rules::projectName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("error");
    QTest::newRow("empty") << "" << int(Pr::Error::Empty);
    QTest::newRow("leading digit") << "1st project" << int(Pr::Error::InvalidCharacters);
    // U+0663 is a digit outside ASCII. A check for '0' to '9' alone would let the name through as
    // if it began with a letter.
    QTest::newRow("leading arabic-indic digit")
        << QStringLiteral("\u0663abc") << int(Pr::Error::InvalidCharacters);
    QTest::newRow("letters blanks digits hyphens") << "My project-2 x" << -1;
    QTest::newRow("underscore") << "_private" << -1;
    QTest::newRow("cyrillic") << QStringLiteral("Мой проект") << -1;
    QTest::newRow("chinese") << QStringLiteral("项目 一") << -1;
    QTest::newRow("dot") << "my.project" << int(Pr::Error::InvalidCharacters);
    QTest::newRow("comma") << "a,b" << int(Pr::Error::InvalidCharacters);
    QTest::newRow("slash") << "a/b" << int(Pr::Error::InvalidCharacters);
    // Reserved names are compared whole and with their case: "editor" is refused and "Editor"
    // accepted, "CON" is refused and "con" accepted, and "LPT1" is refused while the longer
    // "LPT10" passes.
    QTest::newRow("editor") << "editor" << int(Pr::Error::ReservedName);
    QTest::newRow("Editor") << "Editor" << -1;
    QTest::newRow("main") << "main" << int(Pr::Error::ReservedName);
    QTest::newRow("CON") << "CON" << int(Pr::Error::ReservedName);
    QTest::newRow("con") << "con" << -1;
    QTest::newRow("COM9") << "COM9" << int(Pr::Error::ReservedName);
    QTest::newRow("LPT1") << "LPT1" << int(Pr::Error::ReservedName);
    QTest::newRow("LPT10") << "LPT10" << -1;
    // One visible line of at most 64 characters, no blank or "-" first, no blank last.
    const int bad = int(Pr::Error::InvalidCharacters);
    QTest::newRow("line feed") << "Game\nrm -rf" << bad;
    // A break at the very end gets its own row because "$" in a regular expression also matches
    // just before a final line feed, so a pattern closed that way would accept this name.
    QTest::newRow("line feed at the end") << "Game\n" << bad;
    QTest::newRow("carriage return") << "Game\r" << bad;
    QTest::newRow("tab") << "My\tGame" << bad;
    // The plain space U+0020 is the one blank a name may hold. These characters look like a space,
    // a line break or nothing at all, and Unicode-aware white space tests accept several of them.
    QTest::newRow("line separator") << QStringLiteral("My\u2028Game") << bad;
    QTest::newRow("paragraph separator") << QStringLiteral("My\u2029Game") << bad;
    QTest::newRow("no-break space") << QStringLiteral("My\u00a0Game") << bad;
    QTest::newRow("zero-width space") << QStringLiteral("My\u200bGame") << bad;
    QTest::newRow("only blanks") << "   " << bad;
    QTest::newRow("leading blank") << " Game" << bad;
    QTest::newRow("trailing blank") << "Game " << bad;
    QTest::newRow("leading hyphen") << "-rf" << bad;
    QTest::newRow("inner hyphen") << "a-b" << -1;
    // 64 is the last accepted length and 65 the first refused one, so an off-by-one error shows in
    // one of these two rows.
    QTest::newRow("64 characters") << QString(64, QLatin1Char('a')) << -1;
    QTest::newRow("65 characters") << QString(65, QLatin1Char('a')) << bad;
    QTest::newRow("300 characters") << QString(300, QLatin1Char('a')) << bad;
    // Here the accent is a code point of its own after the "e", and the Devanagari word has vowel
    // signs that are marks too. A check for letters alone would refuse such ordinary words.
    QTest::newRow("letters with combining marks")
        << QStringLiteral("Cafe\u0301 \u0928\u092e\u0938\u094d\u0924\u0947") << -1;
    // A mark is accepted after a letter but can't open the name, as it has no letter to attach to.
    QTest::newRow("combining mark first") << QStringLiteral("\u0301Game") << bad;
    // Unicode classes the superscript two as a number but not as a decimal digit, so it doesn't
    // pass as one of the digits a name may contain.
    QTest::newRow("superscript digit") << QStringLiteral("Game\u00b2") << bad;
    // Quotes and dollar signs have a meaning in shells and makefiles, and the name becomes part of
    // file names such as "Demo.vcxproj".
    QTest::newRow("quote") << "Game\"" << bad;
    QTest::newRow("dollar") << "Game$(x)" << bad;
}

// A name can break several rules at once, so besides the kind of fault this table fixes which one
// is reported.
void tst_Rules::projectNameFaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Pr::ProjectNameFault>("fault");
    QTest::newRow("fine") << "My Game" << Pr::ProjectNameFault::None;
    QTest::newRow("too long") << QString(65, QLatin1Char('a')) << Pr::ProjectNameFault::TooLong;
    // One hyphen and 70 blanks make 71 characters that also start and end badly. The length must
    // be reported before BadStart and BadEnd.
    QTest::newRow("too long beats the rest")
        << QStringLiteral("-") + QString(70, QLatin1Char(' ')) << Pr::ProjectNameFault::TooLong;
    QTest::newRow("hyphen first") << "-Game" << Pr::ProjectNameFault::BadStart;
    QTest::newRow("blank first") << " Game" << Pr::ProjectNameFault::BadStart;
    // A leading digit has a fault of its own and must not be reported as BadStart.
    QTest::newRow("digit first") << "1Game" << Pr::ProjectNameFault::LeadingDigit;
    QTest::newRow("blank last") << "Game " << Pr::ProjectNameFault::BadEnd;
    QTest::newRow("line break") << "Ga\nme" << Pr::ProjectNameFault::BadCharacter;
}

void tst_Rules::projectNameFaults()
{
    QFETCH(QString, name);
    QFETCH(Pr::ProjectNameFault, fault);
    QCOMPARE(Pr::projectNameFault(name), fault);
}

// Pr::Error is coarser than the fault: a name of 65 letters gives InvalidCharacters here but
// TooLong from projectNameFault(). A change to the naming rule has to keep both tables in step.
void tst_Rules::projectName()
{
    QFETCH(QString, name);
    QFETCH(int, error);
    QCOMPARE(outcome(Pr::validateProjectName(name)), error);
}

// The OS is a column and not taken from the machine, so the Windows and the Linux rules are both
// tested on whichever host runs this.
void tst_Rules::projectPath_data()
{
    QTest::addColumn<Utils::OsType>("os");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("error");
    const int bad = int(Pr::Error::InvalidCharacters);
    QTest::newRow("win empty") << Utils::Win << "" << int(Pr::Error::Empty);
    // A drive without a slash is complete enough. Further down, one path mixes backslashes and a
    // forward slash and is accepted as well.
    QTest::newRow("win drive alone") << Utils::Win << "C:" << -1;
    QTest::newRow("win drive root") << Utils::Win << "d:\\" << -1;
    QTest::newRow("win blanks hyphens dots") << Utils::Win << "C:\\My Projects\\game-1.0/sub" << -1;
    QTest::newRow("win cyrillic") << Utils::Win << QStringLiteral("C:/Проекты") << -1;
    // A Windows path must begin with a drive letter, which rules out relative paths, network
    // shares and the Unix form alike.
    QTest::newRow("win relative") << Utils::Win << "projects\\game" << bad;
    QTest::newRow("win network") << Utils::Win << "\\\\server\\share" << bad;
    QTest::newRow("win parenthesis") << Utils::Win << "C:\\Games (old)" << bad;
    QTest::newRow("win unix form") << Utils::Win << "/home/user" << bad;
    QTest::newRow("linux empty") << Utils::Linux << "" << int(Pr::Error::Empty);
    QTest::newRow("linux root") << Utils::Linux << "/" << -1;
    QTest::newRow("linux blanks hyphens dots")
        << Utils::Linux << "/home/user/My Projects/game-1.0" << -1;
    QTest::newRow("linux chinese") << Utils::Linux << QStringLiteral("/home/用户/项目") << -1;
    QTest::newRow("linux relative") << Utils::Linux << "projects/game" << bad;
    QTest::newRow("linux drive") << Utils::Linux << "C:/projects" << bad;
    // Linux itself allows a backslash in a file name, but the rule still refuses it.
    QTest::newRow("linux backslash") << Utils::Linux << "/home/a\\b" << bad;
    QTest::newRow("linux parenthesis") << Utils::Linux << "/home/games (old)" << bad;
    // Blanks, not any white space: a path ends up in build files and scripts.
    QTest::newRow("linux line feed") << Utils::Linux << "/home/user/a\nb" << bad;
    // As with names, the closing line feed is tested apart from an inner one, because end-of-text
    // patterns often let it pass.
    QTest::newRow("linux closing line feed") << Utils::Linux << "/home/user\n" << bad;
    QTest::newRow("linux tab") << Utils::Linux << "/home/user/a\tb" << bad;
    QTest::newRow("win line feed") << Utils::Win << "C:\\Work\nx" << bad;
    QTest::newRow("win closing line feed") << Utils::Win << "C:\\Work\n" << bad;
}

void tst_Rules::projectPath()
{
    QFETCH(Utils::OsType, os);
    QFETCH(QString, path);
    QFETCH(int, error);
    QCOMPARE(outcome(Pr::validateProjectPath(path, os)), error);
}

// Crosses the two versions around the change in library naming with the two places where the
// libraries can lie.
void tst_Rules::pluginFiles_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("inLib");
    QTest::newRow("53, plugin folder") << 53 << false;
    QTest::newRow("53, lib") << 53 << true;
    QTest::newRow("54, plugin folder") << 54 << false;
    QTest::newRow("54, lib") << 54 << true;
}

void tst_Rules::pluginFiles()
{
    QFETCH(int, version);
    QFETCH(bool, inLib);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    FixtureSdk::Options options;
    options.internalVersion = quint16(version);
    // The engine and the editor plugin have different names, so the checks can tell which kind of
    // library gave the answer.
    options.plugins = QStringList { "Wall" };
    options.editorPlugins = QStringList { "Inspector" };
    options.pluginsInLib = inLib;
    const std::optional<Pr::Sdk> sdk = FixtureSdk::build(temp.path(), options);
    QVERIFY(sdk);
    for (Pr::Precision precision : { Pr::Precision::Float, Pr::Precision::Double }) {
        QVERIFY(Pr::isPluginAvailable("Wall", *sdk, precision));
        // Below 54 engine and editor libraries are named alike.
        QCOMPARE(Pr::isEditorPluginAvailable("Wall", *sdk, precision), version < 54);
        QVERIFY(Pr::isEditorPluginAvailable("Inspector", *sdk, precision));
        // A plugin that exists just as an editor library still counts as available, through a
        // fallback. The reverse fails from 54 on, where "Wall" is no editor plugin. The QVERIFY2
        // text is printed on failure only.
        QVERIFY2(Pr::isPluginAvailable("Inspector", *sdk, precision), "no editor fallback");
        QVERIFY(!Pr::isPluginAvailable("Missing", *sdk, precision));
    }
    // Only release libraries count.
    const QString folder
        = inLib ? Pr::Private::sdkLibPath(*sdk) : Pr::Private::sdkPluginBinPath(*sdk, "Wall");
    // The name is put together from the inside out: vendor name for this version, library suffix,
    // precision, and last the form that library files have on this OS.
    const QString release = Utils::dllName(
        Pr::Private::binaryName(Pr::Private::vendorPluginName(sdk->internalVersion, "Wall")
                                    + Pr::Private::pluginLibrarySuffix(sdk->internalVersion, false),
                                Pr::Precision::Double, false));
    // Checking the removal also proves that folder and name were right. Afterwards Double is gone
    // while Float is still found, so each precision is looked up on its own.
    QVERIFY(QFile::remove(Fs::join(folder, release)));
    QVERIFY(!Pr::isPluginAvailable("Wall", *sdk, Pr::Precision::Double));
    QVERIFY(Pr::isPluginAvailable("Wall", *sdk, Pr::Precision::Float));
}

// A project's plugin may lie in the project folder or in its SDK. The SDK here has no "Wall", so
// the first answers about that plugin depend on the project folder alone.
void tst_Rules::projectPlugins()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    FixtureSdk::Options options;
    options.internalVersion = 54;
    options.editorPlugins = QStringList { "Inspector" };
    const std::optional<Pr::Sdk> sdk = FixtureSdk::build(temp.path() + "/sdk", options);
    QVERIFY(sdk);
    Pr::Project project;
    // The rule gets no SDK argument and has to take it from the project, so the fixture goes into
    // the slot of the machine that runs the test.
    project.osSdk(Utils::Host::osType()).sdk = *sdk;
    project.settings.precision = Pr::Precision::Double;
    const QString folder = temp.path() + "/project";
    // The name is written out, not built with vendorPluginName(), which ties the test to the
    // layout at 54: "Corvane" is both a prefix of the library and a folder above "Wall".
    const QString library = Utils::dllName(
        Pr::Private::binaryName("CorvaneWall_plugin", Pr::Precision::Double, false));
    QVERIFY(!Pr::isProjectPluginAvailable("Wall", project, folder));
    QVERIFY(QDir().mkpath(folder + "/bin/plugins/Corvane/Wall"));
    // Opening for writing creates an empty file, which is enough because the rule goes by the
    // file's existence, not its content.
    QFile file(folder + "/bin/plugins/Corvane/Wall/" + library);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(Pr::isProjectPluginAvailable("Wall", project, folder));
    // The file on disk is still the Double library. The precision is part of what is searched for,
    // so it can't serve a Float project.
    project.settings.precision = Pr::Precision::Float;
    QVERIFY(!Pr::isProjectPluginAvailable("Wall", project, folder));
    // The SDK's editor library serves too.
    QVERIFY(Pr::isProjectPluginAvailable("Inspector", project, folder));
}

void tst_Rules::apiAndTemplateFolders()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    FixtureSdk::Options options;
    options.internalVersion = 53;
    options.templates = { Pr::AppTemplate::Ig, Pr::AppTemplate::Vr };
    options.ideFolders = { Pr::AppApi::Cs_Dnc, Pr::AppApi::Cpp_CMake };
    const auto at53 = FixtureSdk::build(temp.path() + "/53", options);
    options.internalVersion = 54;
    const auto at54 = FixtureSdk::build(temp.path() + "/54", options);
    // This SDK is also at 54, where the combined template is supported, but it has the VR folder
    // alone. IgVr needs both folders, so it must be refused.
    options.templates = { Pr::AppTemplate::Vr };
    const auto vrOnly = FixtureSdk::build(temp.path() + "/vr", options);
    QVERIFY(at53 && at54 && vrOnly);

    QVERIFY(Pr::isAppApiAvailable(*at53, Pr::AppApi::Cs_Dnc));
    QVERIFY(Pr::isAppApiAvailable(*at53, Pr::AppApi::Cpp_CMake_QtBased)); // shares "ide/CMake"
    QVERIFY(!Pr::isAppApiAvailable(*at53, Pr::AppApi::Cs_Vs));
    QVERIFY(Pr::isAppTemplateAvailable(*at53, Pr::AppTemplate::Ig));
    QVERIFY(!Pr::isAppTemplateAvailable(*at53, Pr::AppTemplate::Empty));
    QVERIFY2(!Pr::isAppTemplateAvailable(*at53, Pr::AppTemplate::IgVr), "IG + VR below 54");
    QVERIFY(Pr::isAppTemplateAvailable(*at54, Pr::AppTemplate::IgVr));
    QVERIFY(!Pr::isAppTemplateAvailable(*vrOnly, Pr::AppTemplate::IgVr));

    // The spy has to exist before the call to catch its soft assert. CS_APIS is no API one may ask
    // about: the call still returns a plain false, and the spy records the failed condition by its
    // source text, "false".
    SoftAssertSpy spy;
    QVERIFY(!Pr::isAppApiAvailable(*at53, Pr::AppApi::CS_APIS));
    QCOMPARE(spy.conditions(), QStringList { "false" });
}

// Both SDKs are at 55 and differ in their plugins alone, so a mode refused on bare and accepted on
// full depends on a plugin.
void tst_Rules::outputModes()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    FixtureSdk::Options options;
    options.internalVersion = 55;
    const auto bare = FixtureSdk::build(temp.path() + "/bare", options);
    options.plugins = QStringList { "Wall", "OpenVR" };
    const auto full = FixtureSdk::build(temp.path() + "/full", options);
    QVERIFY(bare && full);
    // An option without a plugin needs nothing.
    QVERIFY(Pr::isMonitorModeAvailable(Pr::MonitorMode::Single, *bare));
    QVERIFY(Pr::isStereoModeAvailable(Pr::StereoMode::Disabled, *bare));
    QVERIFY(!Pr::isMonitorModeAvailable(Pr::MonitorMode::Wall_2x1, *bare));
    QVERIFY(Pr::isMonitorModeAvailable(Pr::MonitorMode::Wall_2x1, *full));
    QVERIFY(!Pr::isStereoModeAvailable(Pr::StereoMode::Vive, *bare));
    QVERIFY(Pr::isStereoModeAvailable(Pr::StereoMode::Vive, *full));
    // No option at all for the version.
    QVERIFY(!Pr::isStereoModeAvailable(Pr::StereoMode::QuadBuffer, *full));
    // The copy still points to the folder with the plugins, so the refusal at 56 comes from the
    // version, not from the files.
    Pr::Sdk newer = *full;
    newer.internalVersion = 56;
    QVERIFY(!Pr::isMonitorModeAvailable(Pr::MonitorMode::Wall_2x1, newer));

    // Asked before and after the folder is made under the same parent, so its existence is the one
    // thing that can change the answer.
    QVERIFY(!Pr::hasVsCodeFolder(temp.path()));
    QVERIFY(QDir().mkpath(temp.path() + "/.vscode"));
    QVERIFY(Pr::hasVsCodeFolder(temp.path()));
}

// The API values are bit flags. Zero needs its own check, because a test such as "(api & set) ==
// api" is true for 0 and would place it in both sets.
void tst_Rules::apiSets()
{
    QVERIFY(Pr::isCppApi(Pr::AppApi::Cpp_GnuMake));
    QVERIFY(!Pr::isCppApi(Pr::AppApi::CvScript));
    QVERIFY(!Pr::isCppApi(Pr::AppApi(0)));
    QVERIFY(!Pr::isWindowsApi(Pr::AppApi::Cpp_GnuMake));
    QVERIFY(Pr::isWindowsApi(Pr::AppApi::Cs_Vs));
    QVERIFY(!Pr::isWindowsApi(Pr::AppApi(0)));
    const Pr::AppApis windows = Pr::windowsApiSet();
    QCOMPARE(int(windows), int(Pr::AppApi::WIN_APIS));
    QVERIFY(!windows.testFlag(Pr::AppApi::Cpp_GnuMake));
    // The Windows set plus GNU make. The Windows filter drops make again, and the Linux filter
    // leaves exactly LINUX_APIS, so each Linux API is either make or part of the Windows set too.
    const Pr::AppApis all = Pr::AppApis(int(Pr::AppApi::WIN_APIS) | int(Pr::AppApi::Cpp_GnuMake));
    QCOMPARE(Pr::hostApis(all, Utils::Win), windows);
    QCOMPARE(int(Pr::hostApis(all, Utils::Linux)), int(Pr::AppApi::LINUX_APIS));
    // APIs with the same source layout are folded onto one representative: the script and the
    // Qt-based CMake API onto Cpp_CMake, GNU make and C# onto Cpp_Vs2015.
    QCOMPARE(Pr::sourceLayoutApi(Pr::AppApi::CvScript), Pr::AppApi::Cpp_CMake);
    QCOMPARE(Pr::sourceLayoutApi(Pr::AppApi::Cpp_CMake_QtBased), Pr::AppApi::Cpp_CMake);
    QCOMPARE(Pr::sourceLayoutApi(Pr::AppApi::Cpp_GnuMake), Pr::AppApi::Cpp_Vs2015);
    QCOMPARE(Pr::sourceLayoutApi(Pr::AppApi::Cs_Dnc), Pr::AppApi::Cpp_Vs2015);
    QVERIFY(Pr::isVrSample("vr_sample"));
    QVERIFY(!Pr::isVrSample("VR_sample"));
}

// Runs the same four situations for both hosts, eight rows in all. For the first two the ids swap
// sides with the host, so a rule that always reads the Windows slot fails.
void tst_Rules::crossOsState_data()
{
    QTest::addColumn<Utils::OsType>("host");
    QTest::addColumn<QString>("windowsSdk");
    QTest::addColumn<QString>("linuxSdk");
    QTest::addColumn<bool>("hostUpToDate");
    QTest::addColumn<Pr::CrossOsState>("state");
    QTest::addColumn<bool>("runAllowed");
    for (Utils::OsType host : { Utils::Win, Utils::Linux }) {
        const bool win = host == Utils::Win;
        // The prefix keeps the row names of the two passes apart. Qt Test copies the name, so the
        // temporary QByteArray may end with the statement.
        const QByteArray os = win ? "windows: " : "linux: ";
        const QString hostSdk = "host";
        QTest::newRow(QByteArray(os + "host slot empty, other has an SDK").constData())
            << host << (win ? "" : "other") << (win ? "other" : "") << false
            << Pr::CrossOsState::HostUnsupported << false;
        // With an SDK on one side only, the up-to-date flag doesn't matter: it is false here and
        // the project may still run.
        QTest::newRow(QByteArray(os + "single OS, even when not up to date").constData())
            << host << (win ? hostSdk : "") << (win ? "" : hostSdk) << false
            << Pr::CrossOsState::SingleOs << true;
        // With both slots filled the flag decides: true gives UpToDate and allows running, false
        // gives NeedsUpgrade and forbids it.
        QTest::newRow(QByteArray(os + "cross, up to date").constData())
            << host << "a"
            << "b" << true << Pr::CrossOsState::UpToDate << true;
        QTest::newRow(QByteArray(os + "cross, needs upgrade").constData())
            << host << "a"
            << "b" << false << Pr::CrossOsState::NeedsUpgrade << false;
    }
}

void tst_Rules::crossOsState()
{
    QFETCH(Utils::OsType, host);
    QFETCH(QString, windowsSdk);
    QFETCH(QString, linuxSdk);
    QFETCH(bool, hostUpToDate);
    QFETCH(Pr::CrossOsState, state);
    QFETCH(bool, runAllowed);
    Pr::Project project;
    project.osSdk(Utils::Win).sdk = slotSdk(windowsSdk);
    project.osSdk(Utils::Linux).sdk = slotSdk(linuxSdk);
    // The flag is set on the host's slot alone. The other slot keeps its default, so the state
    // must not depend on it.
    project.osSdk(host).upToDate = hostUpToDate;
    QCOMPARE(Pr::crossOsState(project, host), state);
    QCOMPARE(Pr::isRunAllowed(state), runAllowed);
}

// The vendor name enters at 54: before that, folders and plugin names stay plain.
void tst_Rules::pluginNames()
{
    QCOMPARE(Pr::pluginFolderName("Wall", "Corvane", 53), QStringLiteral("Wall"));
    QCOMPARE(Pr::pluginFolderName("Wall", "Corvane", 54), QStringLiteral("Corvane/Wall"));
    QStringList names = { "Wall", "CorvaneOcean" };
    Pr::vendorPluginNames(53, names);
    QCOMPARE(names, QStringList({ "Wall", "CorvaneOcean" }));
    // The list is changed in place. "CorvaneOcean" already has the prefix and must not become
    // "CorvaneCorvaneOcean", so converting a list that was converted before does no harm.
    Pr::vendorPluginNames(54, names);
    QCOMPARE(names, QStringList({ "CorvaneWall", "CorvaneOcean" }));
    // The way back, also in place. The prefix is compared with its case, so "corvaneWall" stays
    // whole.
    QString name = "CorvaneWall";
    Pr::stripVendorPrefix(name);
    QCOMPARE(name, QStringLiteral("Wall"));
    name = "corvaneWall";
    Pr::stripVendorPrefix(name);
    QCOMPARE(name, QStringLiteral("corvaneWall"));
    // Editor plugin sources are under "source/plugins" at 51 and not at 49; what 50 gives is not
    // pinned down. For engine plugins the change is fixed exactly between 57 and 58.
    QCOMPARE(Pr::editorPluginSourcePath("Tool/Tool.h", 51),
             QStringLiteral("source/plugins/Tool/Tool.h"));
    QCOMPARE(Pr::editorPluginSourcePath("Tool/Tool.h", 49), QStringLiteral("Tool/Tool.h"));
    QCOMPARE(Pr::enginePluginSourcePath("C/C.h", 58), QStringLiteral("source/plugins/C/C.h"));
    QCOMPARE(Pr::enginePluginSourcePath("C/C.h", 57), QStringLiteral("C/C.h"));
}

// The expected paths are those of a project named "Demo" in "/p". The three Visual Studio variants
// share one project file, and so do QMake and the two CMake APIs.
void tst_Rules::projectPaths_data()
{
    QTest::addColumn<Pr::AppApi>("api");
    QTest::addColumn<QString>("file");
    QTest::newRow("vs2015") << Pr::AppApi::Cpp_Vs2015 << "/p/source/Demo.vcxproj";
    QTest::newRow("vs2013") << Pr::AppApi::Cpp_Vs2013 << "/p/source/Demo.vcxproj";
    QTest::newRow("sdl") << Pr::AppApi::Cpp_Sdl_Vs << "/p/source/Demo.vcxproj";
    QTest::newRow("make") << Pr::AppApi::Cpp_GnuMake << "/p/source/Makefile";
    QTest::newRow("qmake: CMake too") << Pr::AppApi::Cpp_QMake << "/p/source/CMakeLists.txt";
    QTest::newRow("cmake") << Pr::AppApi::Cpp_CMake << "/p/source/CMakeLists.txt";
    QTest::newRow("cmake qt") << Pr::AppApi::Cpp_CMake_QtBased << "/p/source/CMakeLists.txt";
    // The two C# APIs differ in the folder, not in the name: .NET has its project file in the
    // project folder, .NET Framework one level down in "source".
    QTest::newRow("dotnet: in the folder") << Pr::AppApi::Cs_Dnc << "/p/Demo.csproj";
    QTest::newRow("framework: in source") << Pr::AppApi::Cs_Vs << "/p/source/Demo.csproj";
    QTest::newRow("script: none") << Pr::AppApi::CvScript << "";
}

void tst_Rules::projectPaths()
{
    QFETCH(Pr::AppApi, api);
    QFETCH(QString, file);
    SoftAssertSpy spy;
    QCOMPARE(Pr::ideProjectFile(projectWith(api), "/p"), file);
    // Just the script row may raise the soft assert, since it has no project file to return. The
    // other rows must stay silent, so an assert added to a normal path fails here.
    QCOMPARE(spy.conditions(), file.isEmpty() ? QStringList { "false" } : QStringList());
    Pr::Config config;
    // The path ends in a slash, and the result must still have a single one before the file name.
    config.path = "/p/";
    config.name = "Demo";
    QCOMPARE(Pr::projectFilePath(config), QStringLiteral("/p/Demo.project"));
}

// A row maps folder names in the SDK's upgrade folder to the content of their meta.xml. The
// "expected" flags are in the order source, VS Code, csproj, the same in which migrations() lists
// the result.
void tst_Rules::migrations_data()
{
    using Folders = QMap<QString, QByteArray>;
    QTest::addColumn<Folders>("folders");
    QTest::addColumn<Pr::AppApi>("api");
    QTest::addColumn<bool>("vscode");
    QTest::addColumn<QVector<bool>>("expected");
    // The type "Source" with a capital and the unknown type "other" are mixed in to show that
    // neither switches on one of the other migrations.
    const QByteArray sourceOnly = "<meta><migration type=\"source\"/>"
                                  "<migration type=\"Source\"/><migration type=\"other\"/></meta>";
    const QByteArray all = "<meta><migration type=\"source\"/><migration type=\"vscode\"/>"
                           "<migration type=\"csproj\"/></meta>";
    QTest::newRow("no upgrade folder")
        << Folders {} << Pr::AppApi::Cpp_CMake << true << QVector<bool> { false, false, false };
    // The project is at 2.20.0 in each row, and a folder has to be strictly newer to count.
    QTest::newRow("equal version is ignored")
        << Folders { { "2.20.0", QByteArray() } } << Pr::AppApi::Cpp_CMake << true
        << QVector<bool> { false, false, false };
    QTest::newRow("older and unparsable are ignored")
        << Folders { { "2.19.9", QByteArray() }, { "scripts", QByteArray() } }
        << Pr::AppApi::Cpp_CMake << true << QVector<bool> { false, false, false };
    // Without a meta.xml nothing limits the folder, so the API and the project decide: C++ gets
    // source and VS Code, while csproj is left to C#.
    QTest::newRow("newer without meta.xml: all the API allows")
        << Folders { { "2.21.0", QByteArray() } } << Pr::AppApi::Cpp_CMake << true
        << QVector<bool> { true, true, false };
    // "2.21" has just two parts and still counts as newer than 2.20.0. VS Code is false because
    // this row has no .vscode folder.
    QTest::newRow("c# project keeps csproj")
        << Folders { { "2.21", QByteArray() } } << Pr::AppApi::Cs_Dnc << false
        << QVector<bool> { false, false, true };
    QTest::newRow("newer declares source")
        << Folders { { "2.21.0", sourceOnly } } << Pr::AppApi::Cpp_CMake << true
        << QVector<bool> { true, false, false };
    // A file that can't be parsed is not treated like an absent one: it declares nothing, whereas
    // an absent one allows what the API permits.
    QTest::newRow("broken meta.xml declares nothing")
        << Folders { { "2.21.0", "<meta><migration type=\"source\"" } } << Pr::AppApi::Cpp_CMake
        << true << QVector<bool> { false, false, false };
    QTest::newRow("other root declares nothing")
        << Folders { { "2.21.0", "<root><migration type=\"source\"/></root>" } }
        << Pr::AppApi::Cpp_CMake << true << QVector<bool> { false, false, false };
    // 2.21.0 gives source and 2.22.0 adds nothing. The folder that declares all three is 2.20.0,
    // the project's own version; if it counted, VS Code would be true as well.
    QTest::newRow("folders add up")
        << Folders { { "2.21.0", sourceOnly }, { "2.22.0", "<meta/>" }, { "2.20.0", all } }
        << Pr::AppApi::Cpp_CMake << true << QVector<bool> { true, false, false };
    QTest::newRow("no .vscode folder") << Folders { { "2.21.0", all } } << Pr::AppApi::Cpp_CMake
                                       << false << QVector<bool> { true, false, false };
    // The script API has no source to migrate, so of the three declared migrations just VS Code is
    // left.
    QTest::newRow("script API") << Folders { { "2.21.0", all } } << Pr::AppApi::CvScript << true
                                << QVector<bool> { false, true, false };
}

void tst_Rules::migrations()
{
    using Folders = QMap<QString, QByteArray>;
    // The alias is needed because the comma in QMap<QString, QByteArray> would split the macro's
    // arguments.
    QFETCH(Folders, folders);
    QFETCH(Pr::AppApi, api);
    QFETCH(bool, vscode);
    QFETCH(QVector<bool>, expected);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    FixtureSdk::Options options;
    // The SDK is the target of the upgrade. Folders above the project's 2.20.0 count up to this
    // version, and 2.22.0 itself is one of them in the table.
    options.version = "2.22.0";
    options.upgradeFolders = folders;
    const auto sdk = FixtureSdk::build(temp.path() + "/sdk", options);
    QVERIFY(sdk);
    const QString project = temp.path() + "/project";
    QVERIFY(QDir().mkpath(project));
    if (vscode)
        QVERIFY(QDir().mkpath(project + "/.vscode"));
    const Pr::AvailableMigrations found
        = Pr::availableMigrations(*sdk, "2.20.0", project, projectWith(api).settings);
    // The extra parentheses keep the commas inside the braces from being read as further arguments
    // of QCOMPARE.
    QCOMPARE((QVector<bool> { found.source, found.vsCode, found.csProj }), expected);
}

// The flags work in reverse: they name what the upgrade tool must leave out. Allowing nothing
// gives all three flags, allowing every source migration gives none.
void tst_Rules::skipFlags()
{
    QVERIFY(Pr::upgradeToolSkipFlags(Pr::MigrationFlags::SOURCE_MIGRATION_FLAGS).isEmpty());
    QCOMPARE(Pr::upgradeToolSkipFlags(Pr::MigrationFlags::None),
             QStringList({ "--skip_source_paths", "--skip_vscode_paths", "--skip_csproj_path" }));
    // Content has no skip flag of its own, so it changes nothing in the list. The order of the
    // flags is part of the check, because string lists compare element by element.
    QCOMPARE(Pr::upgradeToolSkipFlags(Pr::MigrationFlags::Content | Pr::MigrationFlags::VsCode),
             QStringList({ "--skip_source_paths", "--skip_csproj_path" }));
}

void tst_Rules::configFromProject_data()
{
    QTest::addColumn<Utils::OsType>("host");
    QTest::addColumn<Pr::AppApi>("api");
    QTest::addColumn<Pr::AppApi>("mapped");
    QTest::newRow("windows: make becomes cmake")
        << Utils::Win << Pr::AppApi::Cpp_GnuMake << Pr::AppApi::Cpp_CMake;
    QTest::newRow("windows: vs stays")
        << Utils::Win << Pr::AppApi::Cpp_Vs2015 << Pr::AppApi::Cpp_Vs2015;
    QTest::newRow("windows: framework stays")
        << Utils::Win << Pr::AppApi::Cs_Vs << Pr::AppApi::Cs_Vs;
    QTest::newRow("linux: make stays")
        << Utils::Linux << Pr::AppApi::Cpp_GnuMake << Pr::AppApi::Cpp_GnuMake;
    QTest::newRow("linux: vs becomes cmake")
        << Utils::Linux << Pr::AppApi::Cpp_Vs2015 << Pr::AppApi::Cpp_CMake;
    QTest::newRow("linux: framework becomes dotnet")
        << Utils::Linux << Pr::AppApi::Cs_Vs << Pr::AppApi::Cs_Dnc;
    QTest::newRow("linux: script stays")
        << Utils::Linux << Pr::AppApi::CvScript << Pr::AppApi::CvScript;
}

// Project and base get different values wherever both have a field, so a field copied from the
// wrong side shows up by its text.
void tst_Rules::configFromProject()
{
    QFETCH(Utils::OsType, host);
    QFETCH(Pr::AppApi, api);
    QFETCH(Pr::AppApi, mapped);
    Pr::Project project;
    Pr::Settings& settings = project.settings;
    // The slot follows the host of the table row, not the machine, so projectWith() can't be used
    // here.
    settings.osApis[host == Utils::Linux ? 1 : 0] = api;
    settings.name = "stored-name";
    settings.displayName = "Shown";
    settings.defaultWorld = "stored-world";
    settings.precision = Pr::Precision::Float;
    settings.binType = Pr::BinType::Release;
    settings.appTemplates = { Pr::AppTemplate::Ig };
    // Seven switches are turned on in these three lines. They come back as features() 0x7f, which
    // has seven bits set, so one switch lost in the copy changes the number.
    settings.componentSystem = settings.runtimeGenerator = settings.buildTool = true;
    settings.varnockDistributed = settings.aiDocs = settings.editorPlugin = true;
    settings.enginePlugin = true;
    settings.editorPluginName = "EdName";
    settings.editorPluginVendor = "EdVendor";
    settings.enginePluginName = "EnName";
    settings.enginePluginVendor = "EnVendor";
    settings.plugins = QStringList { "Wall" };
    settings.templateId = "tid";
    settings.templateName = "tname";
    settings.templateVersion = "1.0";
    settings.samplesPackId = "pack";
    settings.demoId = "demo";
    Pr::Addon addon;
    addon.id = "addon";
    settings.addons = { addon };
    Pr::Asset asset;
    asset.id = "asset";
    settings.assets = { asset };

    Pr::Config base;
    base.id = "task";
    base.name = "base-name";
    base.path = "/base";
    base.defaultWorld = "base-world";
    base.startingWorld = "start";
    base.sdkId = "sdk";
    base.sdkVersion = "2.22.0";
    base.templateInstallationPath = "/templates";
    // The host is passed to the call as well, but it only guides the choice of the API; the base's
    // Cross must survive.
    base.os = Utils::Cross;
    // A value of the wrong type on purpose: the project's addons have to replace this list, not be
    // added to it, which the size of 1 below confirms.
    base.addons = { QVariant(42) };
    base.videoSettings = Pr::VideoSettings();

    const Pr::Config config = Pr::configFromProject(base, project, host);
    QCOMPARE(config.appApi, mapped);
    QCOMPARE(config.displayName, QStringLiteral("Shown"));
    QCOMPARE(config.precision, Pr::Precision::Float);
    QCOMPARE(config.binType, Pr::BinType::Release);
    QCOMPARE(config.appTemplates, settings.appTemplates);
    QCOMPARE(config.features(), Pr::Features(0x7f));
    QCOMPARE(config.editorPluginName, QStringLiteral("EdName"));
    QCOMPARE(config.editorPluginVendor, QStringLiteral("EdVendor"));
    QCOMPARE(config.enginePluginName, QStringLiteral("EnName"));
    QCOMPARE(config.enginePluginVendor, QStringLiteral("EnVendor"));
    QCOMPARE(config.plugins, settings.plugins);
    QCOMPARE(config.templateId, QByteArray("tid"));
    QCOMPARE(config.templateName, QStringLiteral("tname"));
    QCOMPARE(config.templateVersion, QStringLiteral("1.0"));
    QCOMPARE(config.samplesPackId, QByteArray("pack"));
    QCOMPARE(config.demoId, QByteArray("demo"));
    QCOMPARE(config.addons.size(), 1);
    // value() gives a default-made Addon when the variant holds another type, so a leftover 42
    // would fail this comparison.
    QCOMPARE(config.addons.at(0).value<Pr::Addon>().id, QStringLiteral("addon"));
    QCOMPARE(config.assets.size(), 1);
    QCOMPARE(config.assets.at(0).value<Pr::Asset>().id, QStringLiteral("asset"));
    // The rest is the base's.
    QCOMPARE(config.id, QStringLiteral("task"));
    QCOMPARE(config.name, QStringLiteral("base-name"));
    QCOMPARE(config.path, QStringLiteral("/base"));
    QCOMPARE(config.defaultWorld, QStringLiteral("base-world"));
    QCOMPARE(config.startingWorld, QStringLiteral("start"));
    QCOMPARE(config.sdkId, QByteArray("sdk"));
    QCOMPARE(config.sdkVersion, QStringLiteral("2.22.0"));
    QCOMPARE(config.templateInstallationPath, QStringLiteral("/templates"));
    QCOMPARE(config.os, Utils::Cross);
    QVERIFY(config.videoSettings.has_value());
}

// Makes a main() with a QCoreApplication, so the tests need no display. The moc file is included
// after it because a Q_OBJECT class defined in a .cpp file needs its meta-object code in the same
// unit.
QTEST_GUILESS_MAIN(tst_Rules)
#include "tst_rules.moc"
