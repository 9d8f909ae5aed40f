#include "fixtureprograms.h"
#include "fs/paths.h"
#include "project/core/types.h"
#include "project/private/generators/csproj.h"
#include "project/private/processes/dotnet.h"
#include "project/tasks.h"
#include "recordingsteps.h"
#include "testsupport/files.h"
#include "testsupport/logcapture.h"
#include "testsupport/tinyvolume.h"

#include <pugixml.hpp>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <memory>
#include <optional>

using FixtureSdk::DotnetScript;
using FixtureSdk::StandInRecord;
using TestSupport::fileContents;
using TestSupport::LogCapture;
using TestSupport::writeFile;

// Qt Test keeps data columns in QVariant, so these two types must be declared as metatypes, at
// global scope, before addColumn or QFETCH uses them.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(Pr::AppApi)

namespace {

// Base name handed to the code under test. The path helpers below spell out Radar themselves, so a
// change here has to be made there and in the solution text too.
const QString name = QStringLiteral("Radar");

// A project as the generator leaves it: one item group per configuration, plus two whose
// conditions name no configuration (a leading blank, a platform part).
const QByteArray csproj = R"(<Project Sdk="Microsoft.NET.Sdk">
  <PropertyGroup>
    <TargetFramework>net6.0</TargetFramework>
    <Configurations>Debug;Release;;Double</Configurations>
  </PropertyGroup>
  <PropertyGroup>
    <Configurations>Debug;Release;Double</Configurations>
  </PropertyGroup>
  <PropertyGroup Condition="'$(Configuration)' == 'Debug'">
    <DefineConstants>DEBUG</DefineConstants>
  </PropertyGroup>
  <PropertyGroup Condition="'$(Configuration)'=='Release'">
    <Optimize>true</Optimize>
  </PropertyGroup>
  <ItemGroup Condition="'$(Configuration)' == 'Debug'">
    <Reference Include="CorvaneSharp_x64d">
      <HintPath>$(CorvaneBin)\CorvaneSharp_x64d.dll</HintPath>
    </Reference>
    <Reference Include="System.Numerics" />
  </ItemGroup>
  <ItemGroup Condition="'$(Configuration)' == 'Release'">
    <Reference Include="CorvaneSharp_x64">
      <HintPath>$(CorvaneBin)\CorvaneSharp_x64.dll</HintPath>
    </Reference>
  </ItemGroup>
  <ItemGroup Condition="'$(Configuration)' == 'Double'">
    <Reference Include="CorvaneSharp_double_x64">
      <HintPath>$(CorvaneBin)\CorvaneSharp_double_x64.dll</HintPath>
    </Reference>
  </ItemGroup>
  <ItemGroup Condition=" '$(Configuration)' == 'Release'">
    <Compile Include="Blank.cs" />
  </ItemGroup>
  <ItemGroup Condition="'$(Configuration)|$(Platform)' == 'Release|AnyCPU'">
    <Compile Include="Platform.cs" />
  </ItemGroup>
  <ItemGroup>
    <Compile Include="Program.cs" />
  </ItemGroup>
</Project>
)";

// Windows line ends in most places, one LF-only line and no line end at the close; the lines that
// name a configuration outside the two sections must survive.
const QByteArray solution = "Microsoft Visual Studio Solution File, Format Version 12.00\r\n"
                            "Project(\"{FAE04EC0}\") = \"Radar\", \"Radar.csproj\", \"{1A2B}\"\r\n"
                            "EndProject\r\n"
                            "Global\r\n"
                            "\tGlobalSection(SolutionConfigurationPlatforms) = preSolution\r\n"
                            "\t\tDebug|x64 = Debug|x64\r\n"
                            "\t\tRelease|x64 = Release|x64\r\n"
                            "\t\tDouble|x64 = Double|x64\n"
                            "\tEndGlobalSection\r\n"
                            "\tGlobalSection(ProjectConfigurationPlatforms) = postSolution\r\n"
                            "\t\t{1A2B}.Debug|x64.ActiveCfg = Debug|x64\r\n"
                            "\t\t{1A2B}.Debug|x64.Build.0 = Debug|x64\r\n"
                            "\t\t{1A2B}.Release|x64.ActiveCfg = Release|x64\r\n"
                            "\t\t{1A2B}.Release|x64.Build.0 = Release|x64\r\n"
                            "\t\t{1A2B}.Double|x64.ActiveCfg = Double|x64\r\n"
                            "\tEndGlobalSection\r\n"
                            "\tGlobalSection(SolutionProperties) = preSolution\r\n"
                            "\t\tRelease|x64 = kept outside the sections\r\n"
                            "\tEndGlobalSection\r\n"
                            "EndGlobal";

// The solution without its configuration lines for the configurations not listed.
QByteArray solutionWith(const QStringList& kept)
{
    // Computes the expected solution independently of the code under test. The text is split at
    // line feeds only, so a carriage return stays at the end of its line and mixed line ends
    // survive unchanged.
    QByteArray result;
    bool inSection = false;
    const QList<QByteArray> lines = solution.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        // split() removes the line feeds, so each piece gets its own back except the last one. The
        // template has no line end at its close and must not gain one.
        const QByteArray line = i + 1 < lines.size() ? lines[i] + '\n' : lines[i];
        if (line.contains("GlobalSection(SolutionConfigurationPlatforms)")
            || line.contains("GlobalSection(ProjectConfigurationPlatforms)"))
            inSection = true;
        // Leaving the section here is what keeps the Release line under SolutionProperties, since
        // lines are only dropped while the flag is set.
        if (line.contains("EndGlobalSection"))
            inSection = false;
        bool drop = false;
        // The bar after the name ties the match to entries such as Debug|x64. Both the search and
        // the kept list are case-sensitive, so keeping "debug" still drops the Debug lines.
        for (const char* configuration : { "Debug", "Release", "Double" }) {
            drop = drop
                || (inSection && line.contains(QByteArray(configuration) + '|')
                    && !kept.contains(QLatin1String(configuration)));
        }
        if (!drop)
            result += line;
    }
    return result;
}

// The configurations that conditions of the root's children still name, in document order.
QStringList conditionsLeft(const pugi::xml_node& root)
{
    QStringList left;
    for (const pugi::xml_node& child : root.children())
        left.append(QString::fromUtf8(child.attribute("Condition").value()));
    // A child without the attribute yields an empty string, and an empty string compares equal to
    // a null QString, so this one call removes those entries.
    left.removeAll(QString());
    return left;
}

// Holds the document together with its parse result. The pugixml nodes taken from it are only
// handles into the document, so a Loaded must outlive each node read from it.
struct Loaded
{
    pugi::xml_document document;
    bool ok = false;
};

std::unique_ptr<Loaded> load(const QByteArray& bytes)
{
    auto loaded = std::make_unique<Loaded>();
    // load_buffer parses a private copy, so callers can pass a temporary such as the result of
    // fileContents().
    loaded->ok = loaded->document.load_buffer(bytes.constData(), size_t(bytes.size()));
    return loaded;
}

// Tells an untouched file from one that was replaced by an identical copy, which comparing the
// bytes can't do.
ino_t inode(const QString& path)
{
    struct stat info = {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_ino;
}

} // namespace

// Qt Test runs the private slots as tests, calling init() and cleanup() around each data row. A
// slot with the _data suffix supplies the rows of its namesake, and the helpers in the plain
// private section are not run as tests.
class tst_Csproj : public QObject
{
    Q_OBJECT

private:
    // The canonical path resolves symbolic links in the temporary directory's location, so it can
    // be compared with paths in logs and call records. It is empty if the folder doesn't exist,
    // which is why init() creates the folder first.
    QString project() const
    {
        return QDir(dir_->filePath(QStringLiteral("project"))).canonicalPath();
    }
    QString csprojPath() const { return project() + QStringLiteral("/Radar.csproj"); }
    QString solutionPath() const { return project() + QStringLiteral("/Radar.sln"); }
    QString callLog() const { return dir_->filePath(QStringLiteral("calls.txt")); }

    void installDotnet()
    {
        DotnetScript script;
        script.version = "7.0.100";
        script.callLog = callLog();
        QVERIFY(FixtureSdk::writeDotnet(dir_->filePath(QStringLiteral("bin")), script));
        qputenv("PATH", QFile::encodeName(dir_->filePath(QStringLiteral("bin"))) + ':' + path_);
    }

    // Returns the configuration of each recorded build in call order. It relies on the argument
    // layout, with "build" at index 0 and the configuration at index 3; value() gives an empty
    // string for short records such as the version query.
    QStringList builtConfigurations() const
    {
        QStringList built;
        for (const StandInRecord& call : FixtureSdk::readStandInRecords(callLog())) {
            if (call.arguments.value(0) == QLatin1String("build"))
                built.append(call.arguments.value(3));
        }
        return built;
    }

    // Replaced in init(), which deletes the previous test's directory with its files and call log,
    // so no test sees the records of another.
    std::unique_ptr<QTemporaryDir> dir_;
    // PATH as it was before the first test; cleanup() puts it back after each one.
    QByteArray path_;

private slots:
    void initTestCase() { path_ = qgetenv("PATH"); }

    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QVERIFY(QDir().mkpath(dir_->filePath(QStringLiteral("project"))));
        installDotnet();
    }

    void cleanup() { qputenv("PATH", path_); }

    void conditionNamesAConfiguration_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<std::optional<QString>>("configuration");

        // An empty optional means that the condition names no configuration, which is a different
        // result from an optional holding an empty name.
        const std::optional<QString> none;
        QTest::newRow("spaced") << "'$(Configuration)' == 'Debug'"
                                << std::optional<QString>("Debug");
        QTest::newRow("tight") << "'$(Configuration)'=='Release'"
                               << std::optional<QString>("Release");
        // Further text is accepted because a blank separates it from the closing quote. The row
        // "text right after" has an x in that place and names nothing.
        QTest::newRow("tabs and more after a blank")
            << "'$(Configuration)'\t==\t'Double' And '$(X)' == ''"
            << std::optional<QString>("Double");
        QTest::newRow("name with a bar")
            << "'$(Configuration)' == 'Debug|x64'" << std::optional<QString>("Debug|x64");
        // The match starts at the first character, so a single leading blank is enough for the
        // condition not to count.
        QTest::newRow("leading blank") << " '$(Configuration)' == 'Debug'" << none;
        QTest::newRow("platform part")
            << "'$(Configuration)|$(Platform)' == 'Debug|AnyCPU'" << none;
        QTest::newRow("text right after") << "'$(Configuration)' == 'Debug'x" << none;
        QTest::newRow("empty name") << "'$(Configuration)' == ''" << none;
        QTest::newRow("other letter case") << "'$(configuration)' == 'Debug'" << none;
        // A null string, unlike an empty one, tells the test to leave the attribute out, so the
        // function gets pugixml's empty attribute handle.
        QTest::newRow("no attribute") << QString() << none;
    }

    void conditionNamesAConfiguration()
    {
        QFETCH(QString, condition);
        QFETCH(std::optional<QString>, configuration);
        pugi::xml_document document;
        pugi::xml_node node = document.append_child("ItemGroup");
        if (!condition.isNull())
            node.append_attribute("Condition").set_value(condition.toUtf8().constData());
        QCOMPARE(Pr::Private::conditionConfiguration(node.attribute("Condition")), configuration);
    }

    // Covers the rules for collecting paths: $(CorvaneBin) becomes bin, backslashes become
    // slashes, and a reference without a hint path adds nothing. The variable is matched by exact
    // letter case, so $(corvanebin) stays as written. Of two groups for Release the later replaces
    // the earlier, which is why bin/first.dll is not expected.
    void hintPathsPerConfiguration()
    {
        const auto loaded = load(R"(<Project>
  <ItemGroup Condition="'$(Configuration)' == 'Debug'">
    <Reference Include="A"><HintPath>$(CorvaneBin)\CorvaneSharp_x64d.dll</HintPath></Reference>
    <Reference Include="B" />
    <Reference Include="C"><HintPath>..\lib\$(corvanebin)\C.dll</HintPath></Reference>
  </ItemGroup>
  <ItemGroup Condition="'$(Configuration)' == 'Release'">
    <Reference Include="D"><HintPath>bin\first.dll</HintPath></Reference>
  </ItemGroup>
  <ItemGroup Condition="'$(Configuration)' == 'Release'">
    <Reference Include="E"><HintPath>$(CorvaneBin)/second.dll</HintPath></Reference>
  </ItemGroup>
  <ItemGroup Condition="'$(Configuration)' == 'Empty'">
    <Compile Include="Program.cs" />
  </ItemGroup>
  <ItemGroup Condition=" '$(Configuration)' == 'Blank'">
    <Reference Include="F"><HintPath>f.dll</HintPath></Reference>
  </ItemGroup>
  <PropertyGroup Condition="'$(Configuration)' == 'Property'" />
</Project>)");
        QVERIFY(loaded->ok);
        // Empty has an entry without paths because its item group names a configuration but holds
        // no references. Blank and Property have none: the first condition starts with a blank,
        // the second sits on a property group.
        const Pr::Private::HintPathMap expected {
            { "Debug", { "bin/CorvaneSharp_x64d.dll", "../lib/$(corvanebin)/C.dll" } },
            { "Release", { "bin/second.dll" } },
            { "Empty", {} },
        };
        QCOMPARE(Pr::Private::configurationHintPaths(loaded->document.child("Project")), expected);
    }

    void validConfigurations_data()
    {
        // Entries of "present" that end in a slash are created as folders, the others as files.
        // The "valid" lists must be written in sorted order, because the test sorts only the
        // actual result.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("valid");

        // Empty is valid in each row: it requires no path, so nothing can be missing.
        QTest::newRow("debug assembly only")
            << QStringList { "bin/CorvaneSharp_x64d.dll" } << QStringList { "Debug", "Empty" };
        QTest::newRow("all") << QStringList { "bin/CorvaneSharp_x64d.dll",
                                              "bin/CorvaneSharp_x64.dll", "lib/Extra.dll/" }
                             << QStringList { "Debug", "Empty", "Release" };
        QTest::newRow("a folder counts")
            << QStringList { "bin/CorvaneSharp_x64.dll/", "lib/Extra.dll/" }
            << QStringList { "Empty", "Release" };
        // Release lists two paths and only the first exists, so it is not valid. One missing path
        // rules out the whole configuration.
        QTest::newRow("second path missing")
            << QStringList { "bin/CorvaneSharp_x64.dll" } << QStringList { "Empty" };
        QTest::newRow("nothing") << QStringList {} << QStringList { "Empty" };
    }

    void validConfigurations()
    {
        QFETCH(QStringList, present);
        QFETCH(QStringList, valid);
        for (const QString& entry : present) {
            const QString target = Fs::join(project(), entry);
            if (entry.endsWith(QLatin1Char('/')))
                QVERIFY(QDir().mkpath(target));
            else
                QVERIFY(writeFile(target, "assembly"));
        }
        // The paths are relative to the project folder, which is also where the loop above created
        // the entries.
        const Pr::Private::HintPathMap map {
            { "Debug", { "bin/CorvaneSharp_x64d.dll" } },
            { "Release", { "bin/CorvaneSharp_x64.dll", "lib/Extra.dll" } },
            { "Empty", {} },
        };
        QStringList result = Pr::Private::validConfigurations(project(), map);
        // The order is the hash's own, so only the set is fixed.
        QCOMPARE(result.size(), valid.size());
        result.sort();
        QCOMPARE(result, valid);
    }

    void updateKeepsValidConfigurations_data()
    {
        QTest::addColumn<QStringList>("assemblies");
        QTest::addColumn<QStringList>("valid");
        QTest::addColumn<QString>("configurations");

        QTest::newRow("debug") << QStringList { "CorvaneSharp_x64d.dll" } << QStringList { "Debug" }
                               << "Debug";
        QTest::newRow("debug and double")
            << QStringList { "CorvaneSharp_x64d.dll", "CorvaneSharp_double_x64.dll" }
            << QStringList { "Debug", "Double" } << "Debug;Double";
        // The filtered list keeps the template's order and loses its empty entry, so
        // "Debug;Release;;Double" becomes "Debug;Release;Double" even though all three are valid.
        QTest::newRow("all") << QStringList { "CorvaneSharp_x64d.dll", "CorvaneSharp_x64.dll",
                                              "CorvaneSharp_double_x64.dll" }
                             << QStringList { "Debug", "Double", "Release" }
                             << "Debug;Release;Double";
        // With no assembly present the project's list ends up empty and nothing is built, yet the
        // solution keeps all its configurations.
        QTest::newRow("none") << QStringList {} << QStringList {} << "";
    }

    void updateKeepsValidConfigurations()
    {
        QFETCH(QStringList, assemblies);
        QFETCH(QStringList, valid);
        QFETCH(QString, configurations);
        for (const QString& assembly : assemblies)
            QVERIFY(writeFile(project() + "/bin/" + assembly, "assembly"));
        QVERIFY(writeFile(csprojPath(), csproj));
        QVERIFY(writeFile(solutionPath(), solution));
        // Must be read before the update, as it is the reference for whether the solution was
        // replaced.
        const ino_t solutionNode = inode(solutionPath());

        LogCapture log;
        Pr::Private::updateCsproj(project(), name);

        const auto saved = load(fileContents(csprojPath()));
        QVERIFY(saved->ok);
        const pugi::xml_node root = saved->document.child("Project");
        QCOMPARE(QString::fromUtf8(root.child("PropertyGroup").child_value("Configurations")),
                 configurations);
        // Only the first property group's list is filtered.
        QCOMPARE(QString::fromUtf8(root.child("PropertyGroup")
                                       .next_sibling("PropertyGroup")
                                       .child_value("Configurations")),
                 QStringLiteral("Debug;Release;Double"));
        // Every condition of the template in document order, with the configuration it names.
        const QVector<QPair<QString, QString>> conditions {
            { "'$(Configuration)' == 'Debug'", "Debug" },
            { "'$(Configuration)'=='Release'", "Release" },
            { "'$(Configuration)' == 'Debug'", "Debug" },
            { "'$(Configuration)' == 'Release'", "Release" },
            { "'$(Configuration)' == 'Double'", "Double" },
            { " '$(Configuration)' == 'Release'", QString() },
            { "'$(Configuration)|$(Platform)' == 'Release|AnyCPU'", QString() },
        };
        QStringList expectedConditions;
        // An entry with no configuration is expected to stay whatever is valid. If only Debug is
        // valid, four conditions remain: Debug on the property group, Debug on the item group, the
        // one with the leading blank and the one with the platform part.
        for (const auto& condition : conditions) {
            if (condition.second.isEmpty() || valid.contains(condition.second))
                expectedConditions.append(condition.first);
        }
        QCOMPARE(conditionsLeft(root), expectedConditions);
        // The closing item group has no condition, so it must still be the last child and still
        // hold Program.cs.
        QVERIFY(root.last_child().child("Compile"));

        QStringList sortedValid = valid;
        sortedValid.sort();
        // Three is the number of configurations in the template, so it stands for the case where
        // all of them are valid.
        if (valid.isEmpty() || valid.size() == 3) {
            // Nothing to drop (or nothing valid): the solution is not even rewritten.
            QCOMPARE(inode(solutionPath()), solutionNode);
            QCOMPARE(fileContents(solutionPath()), solution);
        } else {
            QCOMPARE(fileContents(solutionPath()), solutionWith(valid));
        }

        const QVector<StandInRecord> calls = FixtureSdk::readStandInRecords(callLog());
        QVERIFY(!calls.isEmpty());
        // The version is asked for before any build, so the first record is never a build.
        QCOMPARE(calls.first().arguments, QStringList { "--version" });
        QStringList built = builtConfigurations();
        QCOMPARE(built.size(), valid.size());
        // The builds may come in any order, so both sides are sorted before they are compared.
        built.sort();
        QCOMPARE(built, sortedValid);
        // Skips the version query. As the remaining records must carry the project path and the
        // server switch, any other kind of call would fail here.
        for (const StandInRecord& call : calls.mid(1)) {
            QCOMPARE(call.arguments.value(1), csprojPath());
            QCOMPARE(call.arguments.value(4), QStringLiteral("--disable-build-servers"));
        }
        QVERIFY(log.texts(QStringLiteral("Project"), QtWarningMsg).isEmpty());
    }

    void savedFormAndSecondUpdate()
    {
        QVERIFY(writeFile(project() + "/bin/CorvaneSharp_x64d.dll", "assembly"));
        QVERIFY(writeFile(csprojPath(), csproj));
        Pr::Private::updateCsproj(project(), name);
        const QByteArray first = fileContents(csprojPath());

        // The saved form is pugixml's own: an XML declaration in front and tabs in place of the
        // template's two-space indent.
        QVERIFY(first.startsWith(
            "<?xml version=\"1.0\"?>\n<Project "
            "Sdk=\"Microsoft.NET.Sdk\">\n\t<PropertyGroup>\n\t\t<TargetFramework>"));
        QVERIFY(first.contains(
            "<ItemGroup Condition=\"&apos;$(Configuration)&apos; == &apos;Debug&apos;\">"));
        QVERIFY(!first.contains('\''));
        QVERIFY(!first.contains("  <"));

        // The condition is read from the parsed value, so the escaped form names the same
        // configurations and a second update keeps the file as it is.
        Pr::Private::updateCsproj(project(), name);
        // Equal bytes also show that the escapes are not escaped again, which would turn &apos;
        // into &amp;apos;.
        QCOMPARE(fileContents(csprojPath()), first);
        // The second update builds Debug again although the project file did not change.
        QCOMPARE(builtConfigurations(), (QStringList { "Debug", "Debug" }));
    }

    void unreadableProjectIsLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");

        QTest::newRow("missing") << QByteArray() << false;
        // The condition is well formed, but neither element is closed, so parsing fails and the
        // Debug group must not be acted on.
        QTest::newRow("not XML") << QByteArray(
            "<Project><ItemGroup Condition=\"'$(Configuration)' == 'Debug'\">")
                                 << true;
    }

    void unreadableProjectIsLeftAlone()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        if (exists)
            QVERIFY(writeFile(csprojPath(), content));
        QVERIFY(writeFile(solutionPath(), solution));
        Pr::Private::updateCsproj(project(), name);
        // In the missing case this checks that the update doesn't create a project file.
        QCOMPARE(QFile::exists(csprojPath()), exists);
        if (exists)
            QCOMPARE(fileContents(csprojPath()), content);
        QCOMPARE(fileContents(solutionPath()), solution);
        // The version is still asked for; nothing is built.
        const QVector<StandInRecord> calls = FixtureSdk::readStandInRecords(callLog());
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().arguments, QStringList { "--version" });
    }

    void solutionFilter_data()
    {
        QTest::addColumn<QStringList>("valid");

        // Three Release lines go, one from the solution section and two from the project section.
        // The Release line under SolutionProperties stays.
        QTest::newRow("release goes") << QStringList { "Debug", "Double" };
        QTest::newRow("only debug") << QStringList { "Debug" };
        // Names are compared by letter case, so "debug" does not protect Debug and its lines are
        // removed.
        QTest::newRow("other letter case") << QStringList { "debug", "Release", "Double" };
    }

    void solutionFilter()
    {
        QFETCH(QStringList, valid);
        QVERIFY(writeFile(solutionPath(), solution));
        LogCapture log;
        Pr::Private::filterSolutionConfigurations(solutionPath(), valid);
        QCOMPARE(fileContents(solutionPath()), solutionWith(valid));
        QVERIFY(log.texts(QStringLiteral("Project"), QtWarningMsg).isEmpty());
    }

    // init() creates no solution file, so both calls here meet a missing one. Only the call with a
    // configuration to keep may report it.
    void solutionOpenFailures()
    {
        LogCapture log;
        // An empty list does not even look for the file.
        Pr::Private::filterSolutionConfigurations(solutionPath(), {});
        QVERIFY(log.texts().isEmpty());
        Pr::Private::filterSolutionConfigurations(solutionPath(), { QStringLiteral("Debug") });
        QCOMPARE(log.texts(QStringLiteral("Project"), QtWarningMsg),
                 QStringList { QStringLiteral("Can't open file (%1)").arg(solutionPath()) });
        // The failed open must not leave an empty solution behind.
        QVERIFY(!QFile::exists(solutionPath()));
    }

    void apostrophesEscapedOnce()
    {
        const QByteArray original
            = "<Project><A Condition=\"'$(Configuration)' == 'Debug'\">it's</A></Project>\r\n";
        // Apostrophes in element text are escaped as well as those in attributes. The Windows line
        // end stays and no XML declaration is added, unlike in the form that an update saves.
        const QByteArray escaped = "<Project><A Condition=\"&apos;$(Configuration)&apos; == "
                                   "&apos;Debug&apos;\">it&apos;s</A></Project>\r\n";
        QVERIFY(writeFile(csprojPath(), original));
        Pr::Private::escapeCsprojApostrophes(project(), name);
        QCOMPARE(fileContents(csprojPath()), escaped);
        // The escaped text holds no apostrophe any more, so a second run has nothing to replace.
        Pr::Private::escapeCsprojApostrophes(project(), name);
        QCOMPARE(fileContents(csprojPath()), escaped);

        LogCapture log;
        // A project that doesn't exist is passed over without a message and without creating the
        // file.
        Pr::Private::escapeCsprojApostrophes(project(), QStringLiteral("Missing"));
        QVERIFY(!QFile::exists(project() + "/Missing.csproj"));
        QVERIFY(log.texts().isEmpty());
    }

    void writerEscapesEveryChunk()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        Pr::Private::CsprojXmlWriter writer(&buffer);
        // Output can reach the writer in pieces of any length, so an apostrophe may end a piece,
        // start one or be the whole of it. The five pieces join to a''b'c, and each apostrophe
        // must come out escaped exactly once, with the empty piece adding nothing.
        for (const char* chunk : { "a'", "", "'b", "'", "c" })
            writer.write(chunk, qstrlen(chunk));
        QCOMPARE(buffer.data(), QByteArray("a&apos;&apos;b&apos;c"));
    }

    void fullDiskKeepsTheOldFiles()
    {
        const QString volume = dir_->filePath(QStringLiteral("volume"));
        TestSupport::TinyVolume tiny(volume);
        if (!tiny.isMounted())
            QSKIP("cannot mount a small tmpfs here (needs root and mount rights)");
        // The input files have to be written before the filler takes the remaining space.
        QVERIFY(writeFile(volume + "/bin/CorvaneSharp_x64d.dll", "assembly"));
        QVERIFY(writeFile(volume + "/Radar.csproj", csproj));
        QVERIFY(writeFile(volume + "/Radar.sln", solution));
        // Fill what is left of the volume.
        QFile filler(volume + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly));
        // This write is meant to run out of space, so its result is not checked.
        filler.write(QByteArray(1024 * 1024, 'x'));
        // Closing flushes what QFile still buffers, so the space is really taken before the code
        // under test runs.
        filler.close();

        LogCapture log;
        Pr::Private::escapeCsprojApostrophes(volume, name);
        QCOMPARE(fileContents(volume + "/Radar.csproj"), csproj);
        Pr::Private::updateCsproj(volume, name);
        QCOMPARE(fileContents(volume + "/Radar.csproj"), csproj);
        QCOMPARE(fileContents(volume + "/Radar.sln"), solution);
        // The capture spans both calls, so this exact list also shows that the failed saves of the
        // project file log no warning in this category; only the solution does.
        QCOMPARE(
            log.texts(QStringLiteral("Project"), QtWarningMsg),
            QStringList { QStringLiteral("File writing error(%1)").arg(volume + "/Radar.sln") });
        // No save file was left behind.
        QStringList entries = QDir(volume).entryList(QDir::Files | QDir::Hidden);
        entries.sort();
        // Hidden files are listed too, so a leftover temporary file with a leading dot would show
        // up. The sort is by character code, which puts the capital R before "filler"; the bin
        // folder is left out by the file filter.
        QCOMPARE(entries, (QStringList { "Radar.csproj", "Radar.sln", "filler" }));
    }

    void plannersOnlyForDotnetProjects_data()
    {
        QTest::addColumn<Pr::AppApi>("api");
        QTest::addColumn<bool>("planned");

        QTest::newRow("Cs_Dnc") << Pr::AppApi::Cs_Dnc << true;
        QTest::newRow("Cs_Vs") << Pr::AppApi::Cs_Vs << false;
        QTest::newRow("Cpp_Vs2015") << Pr::AppApi::Cpp_Vs2015 << false;
    }

    void plannersOnlyForDotnetProjects()
    {
        QFETCH(Pr::AppApi, api);
        QFETCH(bool, planned);
        Pr::Config config;
        config.name = name;
        config.appApi = api;
        // Collects the planned actions without running them, so the test can change the files
        // first and then call each action itself.
        FixtureSdk::RecordingSteps steps(project());
        // The order of these two calls fixes the indexes used below: action 0 escapes, action 1
        // updates.
        Pr::Private::addCsprojEscapeAction(steps, config);
        Pr::Private::addCsprojUpdateAction(steps, config);
        QCOMPARE(int(steps.actions.size()), planned ? 2 : 0);
        // Nothing was planned for the other project kinds, so indexing the actions below would be
        // out of range.
        if (!planned)
            return;
        QCOMPARE(steps.calls, (QStringList { "addAction", "addAction" }));

        // The actions read the files when they run, not when they were planned.
        QVERIFY(writeFile(project() + "/bin/CorvaneSharp_x64.dll", "assembly"));
        QVERIFY(writeFile(csprojPath(), csproj));
        steps.actions[0]();
        // Checked between the two actions, so the escapes can only come from the first one.
        QVERIFY(fileContents(csprojPath()).contains("&apos;Release&apos;"));
        steps.actions[1]();
        // The only assembly present is the one the Release group refers to, so Release alone is
        // built and the list in the project shrinks to it.
        QCOMPARE(builtConfigurations(), QStringList { "Release" });
        const auto saved = load(fileContents(csprojPath()));
        QCOMPARE(QString::fromUtf8(saved->document.child("Project")
                                       .child("PropertyGroup")
                                       .child_value("Configurations")),
                 QStringLiteral("Release"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc output has to be
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_Csproj)
#include "tst_csproj.moc"
