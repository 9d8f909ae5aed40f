/*
 * Checks the reader that turns SDK description XML into SdkMeta, and the static queries that
 * answer from the shipped files by internal version. The shipped tests load the built-in resources
 * and compare them with fixed counts and values; the others feed short documents through read() to
 * pin down one parsing rule at a time, such as trimming, duplicates or inheritance. The queries
 * share one table that is loaded at the first use in a process. For that reason the threading test
 * starts this program again with SDKMETA_RACE set, and main then runs tst_SdkMetaRace instead of
 * tst_SdkMeta.
 */
#include "project/core/types.h"
#include "project/rules.h"
#include "project/sdkmeta.h"

#include <QFile>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <pugixml.hpp>

#include <atomic>
#include <vector>

using Pr::SdkMeta;

namespace {

// Returns an empty array if the resource cannot be opened. shippedFiles checks for that itself, so
// a missing file is reported as such and not as a parse error.
QByteArray resourceBytes(const char* path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Counts child elements only, since comments and text are nodes in pugixml too. A null node has no
// children and gives 0, so callers can chain child() calls through sections that a file lacks.
int childCount(const pugi::xml_node& node)
{
    int count = 0;
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element)
            ++count;
    }
    return count;
}

// Leaves path and version string at their defaults; the queries tested with it need the internal
// version and, for pluginsFor, the edition.
Pr::Sdk sdkOf(quint16 internalVersion, Pr::Edition edition = Pr::Edition::Brenna)
{
    Pr::Sdk sdk;
    sdk.internalVersion = internalVersion;
    sdk.edition = edition;
    return sdk;
}

// Adds the root element, so tests write only the sections they need. The host is fixed to Linux by
// default, which keeps the results the same whatever system runs the tests.
SdkMeta read(const QByteArray& body, Utils::OsType host = Utils::Linux)
{
    return Pr::Private::readSdkMeta("<corvane>" + body + "</corvane>", host);
}

QStringList names(const QVector<SdkMeta::PluginInfo>& plugins)
{
    QStringList result;
    for (const SdkMeta::PluginInfo& plugin : plugins)
        result.append(plugin.name);
    return result;
}

// Searches depth first and returns the first match, with a task tried before its children, or
// nullptr if there is none. The pointer leads into the given vector, so that vector must outlive
// it and stay unchanged; a temporary must not be passed when the result is used later.
const SdkMeta::CustomTask* findTask(const std::vector<SdkMeta::CustomTask>& tasks,
                                    const QString& destination)
{
    for (const SdkMeta::CustomTask& task : tasks) {
        if (task.destinationPath == destination)
            return &task;
        // The children are searched before the next sibling, and a hit there ends the whole
        // search.
        if (const SdkMeta::CustomTask* found = findTask(task.children, destination))
            return found;
    }
    return nullptr;
}

// Gathers the distinct types and sources of a task tree as ints. The sets and maxDepth are added
// to and never cleared, so the caller passes them in fresh.
void collectKinds(const std::vector<SdkMeta::CustomTask>& tasks, QSet<int>& types,
                  QSet<int>& sources, int depth, int& maxDepth)
{
    // The depth is raised on entry, even for an empty list. A childless top-level task thus gives
    // 1, and a group with one child gives 2: the list holding the group is 0, the child's list is
    // 1, and the child's own empty list is 2.
    maxDepth = qMax(maxDepth, depth);
    for (const SdkMeta::CustomTask& task : tasks) {
        types.insert(int(task.type));
        sources.insert(int(task.source));
        collectKinds(task.children, types, sources, depth + 1, maxDepth);
    }
}

} // namespace

// The slots run in the order declared here. The static queries load their table into this process
// along the way, so the check of the very first load cannot be made in this class.
class tst_SdkMeta : public QObject
{
    Q_OBJECT

private slots:
    void shippedFiles_data();
    void shippedFiles();
    void shippedCommandLineOptions();
    void shippedFirstFile();
    void forVersion_data();
    void forVersion();
    void osFilter_data();
    void osFilter();
    void rootOfAnyName();
    void repeatedSectionReadsTheFirst();
    void splitting();
    void replaceOrKeepFirst();
    void sectionNamesInTheListOnly();
    void unknownPluginAndOptions();
    void featureApis();
    void templateTitlesLastWins();
    void defaultTemplateIgVr();
    void customTaskInheritance();
    void customTaskAttributeOrder();
    void dependencies();
    void brokenDocumentIsEmpty();
    void unknownTaskValuesAreSkipped_data();
    void unknownTaskValuesAreSkipped();
    void racingFirstQueriesLoadOnce();
};

void tst_SdkMeta::shippedFiles_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("plugins");
    QTest::addColumn<int>("features");
    QTest::addColumn<int>("sections");
    // One number for each resource, in the order of sdkMetaResources(). A file added to that table
    // needs an entry at the same position in both arrays, as they are indexed without a bounds
    // check.
    const int plugins[] = { 15, 15, 16, 16, 17, 17, 18, 18, 19, 19, 20, 20, 21, 21 };
    const int features[] = { 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 6, 6, 6 };
    const QVector<Pr::Private::SdkMetaResource>& resources = Pr::Private::sdkMetaResources();
    for (int i = 0; i < resources.size(); ++i) {
        // The resource path serves as row name, so a failure tells which file it concerns. The
        // number of sections follows from the version: 8 from 54 on, 7 before.
        QTest::newRow(resources.at(i).path)
            << i << plugins[i] << features[i] << (resources.at(i).internalVersion >= 54 ? 8 : 7);
    }
}

void tst_SdkMeta::shippedFiles()
{
    QFETCH(int, index);
    QFETCH(int, plugins);
    QFETCH(int, features);
    QFETCH(int, sections);
    const Pr::Private::SdkMetaResource resource = Pr::Private::sdkMetaResources().at(index);
    const quint16 v = resource.internalVersion;
    const QByteArray bytes = resourceBytes(resource.path);
    QVERIFY2(!bytes.isEmpty(), "resource is missing");

    // The file is also parsed here with pugixml directly, so that some expectations come from the
    // XML itself and not only from the reader under test.
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(bytes.constData(), size_t(bytes.size()));
    QVERIFY2(parsed, parsed.description());
    const pugi::xml_node root = doc.document_element();
    QCOMPARE(QByteArray(root.name()), QByteArray("corvane"));
    QVERIFY2(!root.child("sdk"), "no file has SDK dependencies");

    // Counted as a Windows host reads them: nothing is filtered out there.
    const SdkMeta meta = Pr::Private::readSdkMeta(bytes, Utils::Win);
    QCOMPARE(meta.pluginList.size(), plugins);
    // Comparing the raw element count with the same number as the parsed list shows that the
    // reader dropped no plugin.
    QCOMPARE(childCount(root.child("plugins")), plugins);
    QCOMPARE(meta.featureList.size(), features);
    QCOMPARE(childCount(root.child("ui").child("sections")), sections);
    QCOMPARE(meta.monitorOptions.size(), v <= 55 ? 17 : 8);
    QCOMPARE(meta.stereoOptions.size(), v <= 55 ? 10 : 9);
    QCOMPARE(meta.templatePluginSets.size(), 3);
    // Code elsewhere in this test relies on position too: the sets keep the order in which the
    // file lists its templates, with "ig" last.
    QCOMPARE(meta.templatePluginSets.at(0).appTemplate, Pr::AppTemplate::Vr);
    QCOMPARE(meta.templatePluginSets.at(1).appTemplate, Pr::AppTemplate::VrDnc);
    QCOMPARE(meta.templatePluginSets.at(2).appTemplate, Pr::AppTemplate::Ig);
    QVERIFY(!meta.templatePluginSets.at(2).startupPlugins.isEmpty());

    // From here on the counts depend on the format's growth: editor samples come with 51, custom
    // tasks with 53, and engine samples and default templates with 58. An older file must give
    // empty lists, not an error.
    if (v >= 51) {
        QVERIFY(meta.editorSamples.size() == 3 || meta.editorSamples.size() == 4);
        QCOMPARE(meta.editorSourcesPath, QStringLiteral("source/plugins"));
    } else {
        QVERIFY(meta.editorSamples.isEmpty());
    }
    QCOMPARE(meta.engineSamples.size(), v >= 58 ? 1 : 0);
    QCOMPARE(meta.defaultTemplateMap.size(), v >= 58 ? 32 : 0);
    QCOMPARE(meta.supportsTemplates, v >= 58);
    // There are 32 mappings but only 8 entries with titles, so several mappings share one. The
    // loop below makes sure that no mapping is left without its title.
    QCOMPARE(childCount(root.child("templates").child("default_templates").child("info")),
             v >= 58 ? 8 : 0);
    for (const SdkMeta::TemplateMapping& mapping : meta.defaultTemplateMap)
        QVERIFY2(!mapping.title.isEmpty(), qPrintable(mapping.templateName));
    QCOMPARE(meta.customTaskList.empty(), v < 53);
    QVERIFY(meta.dependencyList.isEmpty());

    // The "apis" children appear with 2_13.
    const bool hasApis = bool(root.child("features").first_child().child("apis"));
    // The lookup chain ends in a null node when any link is missing, and that converts to false,
    // so older files need no special case.
    QCOMPARE(hasApis, v >= 48);

    // "defines" is empty everywhere.
    for (const SdkMeta::OutputOption& option : meta.monitorOptions)
        QVERIFY(option.defines.isEmpty());
    for (const SdkMeta::OutputOption& option : meta.stereoOptions)
        QVERIFY(option.defines.isEmpty());

    // Every element the format has shows up somewhere in the plugin list.
    bool fullscreenless = false, deprecated = false, required = false;
    for (const SdkMeta::PluginInfo& plugin : meta.pluginList) {
        QVERIFY2(!plugin.name.isEmpty(), "plugin without name");
        QVERIFY2(!plugin.editions.isEmpty(), qPrintable(plugin.name));
        QVERIFY2(!plugin.sectionName.isEmpty(), qPrintable(plugin.name));
        // Each flag turns true at the first plugin that has the property and then stays so. They
        // start anew for each row, so every shipped file needs at least one plugin of each sort.
        fullscreenless = fullscreenless || !plugin.supportsFullscreen;
        deprecated = deprecated || !plugin.deprecatedNames.isEmpty();
        required = required || !plugin.requiredPlugins.isEmpty();
    }
    QVERIFY(fullscreenless);
    QVERIFY(deprecated);
    QVERIFY(required);
}

void tst_SdkMeta::shippedCommandLineOptions()
{
    for (const Pr::Private::SdkMetaResource& resource : Pr::Private::sdkMetaResources()) {
        const quint16 v = resource.internalVersion;
        // The default monitor and stereo modes need neither a plugin nor extra arguments, so their
        // options must exist and be blank in each shipped version.
        const SdkMeta::OutputOption single = *SdkMeta::monitorOption(v, Pr::MonitorMode::Single);
        QVERIFY(single.plugin.isEmpty() && single.args.isEmpty() && single.defines.isEmpty()
                && single.command.isEmpty());
        const SdkMeta::OutputOption disabled = SdkMeta::stereoOption(v, Pr::StereoMode::Disabled);
        QVERIFY(disabled.plugin.isEmpty() && disabled.args.isEmpty() && disabled.defines.isEmpty()
                && disabled.command.isEmpty());
        const SdkMeta::OutputOption oculus = SdkMeta::stereoOption(v, Pr::StereoMode::Oculus);
        // Only files from 55 on are held to these two arguments; for older ones the option is read
        // but not judged.
        if (v >= 55) {
            QVERIFY2(oculus.args.contains(QStringLiteral("-vr_app"))
                         && oculus.args.contains(QStringLiteral("openvr")),
                     qPrintable(oculus.args.join(QLatin1Char(' '))));
        }
    }
    // The blanks between arguments are not arguments.
    QCOMPARE(SdkMeta::stereoOption(55, Pr::StereoMode::Oculus).args,
             QStringList({ QStringLiteral("-vr_app"), QStringLiteral("openvr") }));
}

// The file for 44 names internal plugins for one API but has no default list, so asking for
// another API gives nothing. From 45 on the default list answers for APIs without one of their
// own.
void tst_SdkMeta::shippedFirstFile()
{
    const Pr::Sdk sdk = sdkOf(44);
    QCOMPARE(SdkMeta::templateInternalPlugins(sdk, Pr::AppTemplate::Ig, Pr::AppApi::Cs_Dnc),
             QStringList({ QStringLiteral("IgHost"), QStringLiteral("IgDotNet") }));
    QVERIFY(SdkMeta::templateInternalPlugins(sdk, Pr::AppTemplate::Ig, Pr::AppApi::Cpp_CMake)
                .isEmpty());
    // Later files have a default list, with an empty part dropped.
    QCOMPARE(
        SdkMeta::templateInternalPlugins(sdkOf(45), Pr::AppTemplate::Ig, Pr::AppApi::Cpp_CMake),
        QStringList({ QStringLiteral("IgHost"), QStringLiteral("IgConsole") }));
}

// Not every internal version has a file. A query takes the file with the highest version that is
// not above the one asked for, so 50 uses 49, while a number below the first file uses the first.
void tst_SdkMeta::forVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("file");
    QTest::newRow("40: the first") << 40 << 44;
    QTest::newRow("44") << 44 << 44;
    QTest::newRow("49") << 49 << 49;
    QTest::newRow("50: that of 49") << 50 << 49;
    QTest::newRow("51") << 51 << 51;
    QTest::newRow("52: that of 51") << 52 << 51;
    QTest::newRow("59") << 59 << 59;
    QTest::newRow("70: the last") << 70 << 59;
}

void tst_SdkMeta::forVersion()
{
    QFETCH(int, version);
    QFETCH(int, file);
    const QVector<Pr::Private::SdkMetaResource>& resources = Pr::Private::sdkMetaResources();
    // The row names the file by its version. The position is searched for because the versions
    // have gaps and so cannot serve as an index.
    int index = -1;
    for (int i = 0; i < resources.size(); ++i) {
        if (resources.at(i).internalVersion == file)
            index = i;
    }
    QVERIFY(index >= 0);
    // The expected file is parsed afresh, apart from the shared table, and the two are compared by
    // plugin names and list sizes.
    const SdkMeta expected = Pr::Private::readSdkMeta(resourceBytes(resources.at(index).path));
    const SdkMeta& found = SdkMeta::forVersion(quint16(version));
    QCOMPARE(names(found.pluginList), names(expected.pluginList));
    QCOMPARE(found.featureList.size(), expected.featureList.size());
    QCOMPARE(found.editorSamples.size(), expected.editorSamples.size());
    QCOMPARE(found.customTaskList.size(), expected.customTaskList.size());
    // Compares addresses, not contents: two versions served by the same file must get the same
    // object, not two equal copies.
    QCOMPARE(&SdkMeta::forVersion(quint16(file)), &found);
}

void tst_SdkMeta::osFilter_data()
{
    // The names stand in document order, which is also alphabetical order here, so one list fits
    // both the plugin list and the keys of the name map.
    QTest::addColumn<Utils::OsType>("host");
    QTest::addColumn<QStringList>("plugins");
    QTest::addColumn<QList<int>>("stereo");
    QTest::newRow("windows") << Utils::Win << QStringList { "Any", "Both", "WinOnly" }
                             << QList<int> { int(Pr::StereoMode::Oculus), int(Pr::StereoMode::Vive),
                                             int(Pr::StereoMode::Varjo) };
    QTest::newRow("linux") << Utils::Linux << QStringList { "Any", "Both", "LinuxOnly" }
                           << QList<int> { int(Pr::StereoMode::Oculus), int(Pr::StereoMode::Vive) };
}

void tst_SdkMeta::osFilter()
{
    QFETCH(Utils::OsType, host);
    QFETCH(QStringList, plugins);
    QFETCH(QList<int>, stereo);
    // An entry without a system, or with "cross", is kept on both hosts. The others are kept only
    // where the host matches, and "Linux" with a capital shows that case is ignored. Plugins name
    // the system in "os", stereo options in "platform".
    const SdkMeta meta = read("<plugins>"
                              "<plugin><name>Any</name></plugin>"
                              "<plugin><name>Both</name><os>cross</os></plugin>"
                              "<plugin><name>WinOnly</name><os>windows</os></plugin>"
                              "<plugin><name>LinuxOnly</name><os>Linux</os></plugin>"
                              "</plugins><stereo_options>"
                              "<stereo_option name=\"oculus\"/>"
                              "<stereo_option name=\"vive\"><platform>cross</platform>"
                              "</stereo_option>"
                              "<stereo_option name=\"varjo\"><platform>windows</platform>"
                              "</stereo_option></stereo_options>",
                              host);
    QCOMPARE(names(meta.pluginList), plugins);
    QCOMPARE(QStringList(meta.pluginsByName.keys()), plugins);
    QList<int> modes;
    // The modes are turned into ints so that they can be compared with the int list from the data
    // rows.
    for (Pr::StereoMode mode : meta.stereoOptions.keys())
        modes.append(int(mode));
    QCOMPARE(modes, stereo);
}

void tst_SdkMeta::rootOfAnyName()
{
    // The reader takes the first element of the document as root without looking at its name, and
    // a comment ahead of it does not get in the way.
    const SdkMeta meta = Pr::Private::readSdkMeta(
        "<!-- a comment first "
        "--><other><plugins><plugin><name>A</name></plugin></plugins></other>");
    QCOMPARE(names(meta.pluginList), QStringList { "A" });
}

void tst_SdkMeta::repeatedSectionReadsTheFirst()
{
    // A second section of the same name is ignored as a whole; its entries are not added to those
    // of the first.
    const SdkMeta meta = read("<plugins><plugin><name>First</name></plugin></plugins>"
                              "<plugins><plugin><name>Second</name></plugin></plugins>"
                              "<features><feature><name>build_tool</name></feature></features>"
                              "<features><feature><name>ai_docs</name></feature></features>");
    QCOMPARE(names(meta.pluginList), QStringList { "First" });
    QCOMPARE(meta.featureList.size(), 1);
    QCOMPARE(meta.featureList.at(0).feature, Pr::Feature::BuildTool);
}

void tst_SdkMeta::splitting()
{
    // The splitting rules differ from one list to the next, and this document has a stray comma,
    // blank or odd case in each. Bringing them into line in the reader would change the results
    // checked below.
    const SdkMeta meta = read(
        "<plugins><plugin><name>P</name><deprecated_names>a,,b </deprecated_names>"
        "<required_plugins>,x</required_plugins><editions><edition> Velmor </edition>"
        "<edition>nonsense</edition><edition>BRENNA</edition></editions>"
        "<section>3</section><supports_fullscreen>yes</supports_fullscreen></plugin></plugins>"
        "<features><feature><name>build_tool</name><plugins>p1,,p2</plugins></feature>"
        "<feature><name>Build_Tool</name></feature></features>"
        "<monitor_options><monitor_option name=\"WALL_2X1\"><args>  -a  1 </args>"
        "</monitor_option><monitor_option name=\" single\"/></monitor_options>"
        "<template_plugins><template name=\"vr\"><plugins>,a,,b ,</plugins>"
        "<startup_plugins>s</startup_plugins></template></template_plugins>"
        "<custom_tasks><task editions=\" brenna, ,velmor \" apis=\"csdnc , cmakecpp\" "
        "required_features=\" build_tool ,ai_docs\"/></custom_tasks>");
    QCOMPARE(meta.pluginList.size(), 1);
    const SdkMeta::PluginInfo& plugin = meta.pluginList.at(0);
    // Plugin name lists keep empty parts and blanks: "a,,b " gives three entries, the last with
    // its blank, and ",x" starts with an empty one.
    QCOMPARE(plugin.deprecatedNames, QStringList({ "a", "", "b " }));
    QCOMPARE(plugin.requiredPlugins, QStringList({ "", "x" }));
    // Editions are trimmed and matched without regard to case, unknown ones are dropped, and the
    // order of the document stays.
    QCOMPARE(plugin.editions, QVector<Pr::Edition>({ Pr::Edition::Velmor, Pr::Edition::Brenna }));
    QCOMPARE(plugin.section, 3);
    QVERIFY(plugin.supportsFullscreen);
    QCOMPARE(meta.featureList.size(), 1); // feature names are exact
    QCOMPARE(meta.featureList.at(0).plugins, QStringList({ "p1", "", "p2" }));
    // Monitor keys ignore case and are not trimmed.
    QCOMPARE(meta.monitorOptions.keys(), QList<Pr::MonitorMode> { Pr::MonitorMode::Wall_2x1 });
    // Arguments are split at blanks, and runs of blanks yield no empty entries: "  -a  1 " gives
    // "-a" and "1".
    QCOMPARE(meta.monitorOptions.value(Pr::MonitorMode::Wall_2x1).args, QStringList({ "-a", "1" }));
    // Template plugins drop empty parts, unlike the plugin lists above, yet they are not trimmed,
    // so "b " keeps its blank.
    QCOMPARE(meta.templatePluginSets.at(0).plugins, QStringList({ "a", "b " }));
    QCOMPARE(meta.templatePluginSets.at(0).startupPlugins, QStringList({ "s" }));
    const SdkMeta::CustomTask& task = meta.customTaskList.at(0);
    // In the task attributes the parts are trimmed, and a blank one adds no flag, so " brenna,
    // ,velmor " gives exactly two editions.
    QCOMPARE(task.editions, Pr::Editions(Pr::Edition::Brenna | Pr::Edition::Velmor));
    QCOMPARE(task.apis, Pr::AppApis(Pr::AppApi::Cs_Dnc | Pr::AppApi::Cpp_CMake));
    QCOMPARE(task.requiredFeatures, Pr::Features(Pr::Feature::BuildTool | Pr::Feature::AiDocs));
}

void tst_SdkMeta::replaceOrKeepFirst()
{
    // Repeats nearly each kind of entry once, to fix which of the two wins. Lists keep both, keyed
    // values take the later one, and only the merged list of feature plugins keeps the first place
    // of a name.
    const SdkMeta meta
        = read("<plugins><plugin><name>Twin</name><link>first</link></plugin>"
               "<plugin><name>Twin</name><link>second</link></plugin></plugins>"
               "<features><feature><name>build_tool</name><plugins>b,a</plugins></feature>"
               "<feature><name>ai_docs</name><plugins>a,c</plugins></feature></features>"
               "<monitor_options><monitor_option name=\"single\"><command>one</command>"
               "</monitor_option><monitor_option name=\"single\"><command>two</command>"
               "</monitor_option></monitor_options>"
               "<template_plugins><template name=\"ig\"><plugins>first</plugins>"
               "<internal_plugins>d1</internal_plugins><internal_plugins>d2</internal_plugins>"
               "<internal_plugins api=\"csdnc\">c1</internal_plugins>"
               "<internal_plugins api=\"csdnc\">c2</internal_plugins>"
               "<internal_plugins api=\"nonsense\">n</internal_plugins></template>"
               "<template name=\"ig\"><plugins>second</plugins></template></template_plugins>"
               "<ui><sections><section order=\"1\">Old</section><section order=\"1\">New</section>"
               "</sections></ui>");
    QCOMPARE(meta.pluginList.size(), 2);
    // The list holds both plugins named "Twin", while a lookup by name can return just one: the
    // later.
    QCOMPARE(meta.pluginsByName.value("Twin").link, QStringLiteral("second"));
    QCOMPARE(meta.monitorOptions.value(Pr::MonitorMode::Single).command, QStringLiteral("two"));
    const SdkMeta::TemplatePluginSet& set = meta.templatePluginSets.at(0);
    // An internal_plugins element without an API sets the default list, one with an API sets the
    // entry for it. A repeat replaces the earlier list instead of extending it, and an unknown API
    // adds no entry, which leaves a single key.
    QCOMPARE(set.defaultInternalPlugins, QStringList { "d2" });
    QCOMPARE(set.internalPlugins.value(Pr::AppApi::Cs_Dnc), QStringList { "c2" });
    QCOMPARE(set.internalPlugins.size(), 1);
    // Template sets are kept in a list without merging, so the second "ig" set stays behind the
    // first.
    QCOMPARE(meta.templatePluginSets.size(), 2);
    // Feature plugins: a name's first place stays.
    QCOMPARE(Pr::Private::featurePlugins(meta, Pr::Feature::BuildTool | Pr::Feature::AiDocs),
             QStringList({ "b", "a", "c" }));
    QCOMPARE(Pr::Private::featurePlugins(meta, Pr::Feature::AiDocs), QStringList({ "a", "c" }));
    QVERIFY(Pr::Private::featurePlugins(meta, {}).isEmpty());
    QCOMPARE(meta.pluginList.at(0).sectionName, QString()); // section 0 is not "1"
    // With section 1 on the plugin the lookup succeeds, and of the two names given for the same
    // order the later one is used.
    QCOMPARE(Pr::Private::readSdkMeta("<c><plugins><plugin><name>p</name><section>1</section>"
                                      "</plugin></plugins><ui><sections>"
                                      "<section order=\"1\">Old</section>"
                                      "<section order=\"1\">New</section></sections></ui></c>")
                 .pluginList.at(0)
                 .sectionName,
             QStringLiteral("New"));
}

void tst_SdkMeta::sectionNamesInTheListOnly()
{
    const SdkMeta meta = read("<plugins><plugin><name>P</name><section>2</section></plugin>"
                              "</plugins><ui><sections><section order=\"2\">Displays</section>"
                              "</sections></ui>");
    // The section name is filled in on the list entry alone. The copy in the name map has the
    // number but no name, so code that wants the name must go through the list.
    QCOMPARE(meta.pluginList.at(0).sectionName, QStringLiteral("Displays"));
    QCOMPARE(meta.pluginsByName.value("P").sectionName, QString());
    QCOMPARE(meta.pluginsByName.value("P").section, 2);
}

void tst_SdkMeta::unknownPluginAndOptions()
{
    // An unknown plugin gives a default entry, not an error. That entry supports fullscreen, so
    // callers who need to know whether the plugin exists have to look at the name.
    const SdkMeta::PluginInfo unknown = SdkMeta::plugin(59, QStringLiteral("NoSuchPlugin"));
    QVERIFY(unknown.name.isEmpty() && unknown.link.isEmpty() && unknown.editions.isEmpty());
    QCOMPARE(unknown.section, 0);
    QVERIFY(unknown.supportsFullscreen);
    QVERIFY(!SdkMeta::plugin(59, QStringLiteral("VideoCapture")).supportsFullscreen);

    // 2_19 on has no wall 2x1 option.
    QVERIFY(!SdkMeta::monitorOption(56, Pr::MonitorMode::Wall_2x1));
    QVERIFY(!SdkMeta::monitorOptionPlugin(sdkOf(56), Pr::MonitorMode::Wall_2x1));
    QCOMPARE(*SdkMeta::monitorOptionPlugin(sdkOf(55), Pr::MonitorMode::Wall_2x1),
             QStringLiteral("Wall"));
    // A missing stereo option also comes back as an empty value, which looks just like an option
    // without settings. hasStereoOption is what tells the two apart.
    const SdkMeta::OutputOption none = SdkMeta::stereoOption(44, Pr::StereoMode::QuadBuffer);
    QVERIFY(none.plugin.isEmpty() && none.args.isEmpty() && none.command.isEmpty());
    QVERIFY(!SdkMeta::hasStereoOption(sdkOf(44), Pr::StereoMode::QuadBuffer));
    QVERIFY(SdkMeta::hasStereoOption(sdkOf(56), Pr::StereoMode::QuadBuffer));
    QVERIFY(SdkMeta::stereoModes(sdkOf(56)).contains(int(Pr::StereoMode::QuadBuffer)));
    QCOMPARE(SdkMeta::stereoOptionPlugin(sdkOf(56), Pr::StereoMode::Vive),
             QStringLiteral("OpenVR"));
    QVERIFY(SdkMeta::featurePlugins(59, {}).isEmpty());
    QCOMPARE(SdkMeta::featurePlugins(59, Pr::Feature::VarnockDistributed),
             QStringList({ "Network", "Cluster" }));
    QVERIFY(SdkMeta::templatePlugins(sdkOf(59), Pr::AppTemplate::Empty).plugins.isEmpty());
    // The edition filters the list: at 59 two plugins are offered to the higher edition only. A
    // change to the editions in the shipped file shows up here.
    QCOMPARE(SdkMeta::pluginsFor(sdkOf(59, Pr::Edition::Brenna)).size() + 2,
             SdkMeta::plugins(59, Pr::Edition::Ostra).size());
}

void tst_SdkMeta::featureApis()
{
    // The first feature names editions and no APIs, the second APIs and no editions, so each
    // default is seen next to a filled list. API names are trimmed, their case is ignored and
    // unknown ones are skipped.
    const SdkMeta meta
        = read("<features><feature><name>build_tool</name><editions><edition>brenna</edition>"
               "</editions></feature><feature><name>ai_docs</name><apis><api>csdnc</api>"
               "<api> CMAKECPP </api><api>nonsense</api></apis></feature></features>");
    // Without a list the data means every Windows API, whichever host reads it.
    QCOMPARE(meta.featureList.at(0).apis, Pr::windowsApiSet());
    QVERIFY(!meta.featureList.at(0).apis.testFlag(Pr::AppApi::Cpp_GnuMake));
    QCOMPARE(meta.featureList.at(1).apis, Pr::AppApis(Pr::AppApi::Cs_Dnc | Pr::AppApi::Cpp_CMake));
    QCOMPARE(meta.featureList.at(0).editions, QVector<Pr::Edition> { Pr::Edition::Brenna });
    // A missing editions list stays empty, whereas a missing API list is replaced by a whole set,
    // so the two kinds of absence must be read differently.
    QVERIFY(meta.featureList.at(1).editions.isEmpty());
}

void tst_SdkMeta::templateTitlesLastWins()
{
    // A mapping names a template, and its title is then looked up in the info section by that
    // name. Of several info entries with the same name the last one supplies the title; a template
    // without an entry keeps an empty title.
    const SdkMeta meta
        = read("<templates><supported>1</supported><default_templates><mapping>"
               "<template name=\"ig\" api=\"csdnc\">ig-cs</template>"
               "<template name=\"vr\" api=\"csdnc\">untitled</template></mapping><info>"
               "<template name=\"ig-cs\"><title>First</title></template>"
               "<template name=\"IG-CS\"><title>Other case</title></template>"
               "<template name=\"ig-cs\"><title>Last</title></template></info>"
               "</default_templates></templates>");
    QVERIFY(meta.supportsTemplates);
    const SdkMeta::TemplateMapping mapping
        = meta.defaultTemplateMap.value(qMakePair(QStringLiteral("ig"), QStringLiteral("csdnc")));
    QCOMPARE(mapping.templateName, QStringLiteral("ig-cs"));
    QCOMPARE(mapping.title, QStringLiteral("Last"));
    QCOMPARE(meta.defaultTemplateMap.value(qMakePair(QStringLiteral("vr"), QStringLiteral("csdnc")))
                 .title,
             QString());
    // A templates element alone does not switch the support on; it takes the "supported" element
    // inside.
    QVERIFY(!read("<templates/>").supportsTemplates);
}

void tst_SdkMeta::defaultTemplateIgVr()
{
    // The combined template has no default of its own and is answered with that of "ig", so both
    // the name and the title must agree.
    const auto ig = SdkMeta::defaultTemplate(59, Pr::AppTemplate::Ig, Pr::AppApi::Cs_Dnc);
    const auto igVr = SdkMeta::defaultTemplate(59, Pr::AppTemplate::IgVr, Pr::AppApi::Cs_Dnc);
    QVERIFY(ig && igVr);
    QCOMPARE(igVr->templateName, ig->templateName);
    QCOMPARE(igVr->title, ig->title);
    // An empty result has two causes: here the version has templates but none for this pair of
    // template and API, and in the next check the version has no templates at all.
    QVERIFY(!SdkMeta::defaultTemplate(59, Pr::AppTemplate::EmptyDnc, Pr::AppApi::Cpp_CMake));
    QVERIFY(!SdkMeta::defaultTemplate(57, Pr::AppTemplate::Ig, Pr::AppApi::Cs_Dnc));
    QVERIFY(SdkMeta::templatesSupported(58));
    QVERIFY(!SdkMeta::templatesSupported(57));
}

void tst_SdkMeta::customTaskInheritance()
{
    // The outer task has no type and so becomes a group. Its attributes pass down to the children,
    // which may override them one by one. The group is for Windows and the host is Linux, yet it
    // is kept: unlike plugins, tasks are not filtered by system while being read.
    const SdkMeta meta
        = read("<custom_tasks><task tag=\"t\" os=\"windows\" apis=\"csdnc\" precision=\"double\" "
               "plugin=\"P\" editions=\"ostra\" required_features=\"ai_docs\" source=\"demo\">"
               "<task type=\"copy_file\" src_path=\"a\" dst_path=\"b\"/>"
               "<task type=\"copy_dir\" tag=\"own\" os=\"cross\" source=\"sdk\" src_dst_path=\"x\">"
               "<task type=\"create_dir\" dst_path=\"deep\"/></task></task>"
               "<task type=\"create_dir\" dst_path=\"top\"/></custom_tasks>");
    QCOMPARE(meta.customTaskList.size(), size_t(2));
    const SdkMeta::CustomTask& group = meta.customTaskList.at(0);
    QCOMPARE(group.type, SdkMeta::CustomTask::Type::Group);
    QCOMPARE(group.precision, Pr::Precision::Double);
    QCOMPARE(group.children.size(), size_t(2));

    const SdkMeta::CustomTask& file = group.children.at(0);
    QCOMPARE(file.type, SdkMeta::CustomTask::Type::CopyFile);
    QCOMPARE(file.tag, QStringLiteral("t"));
    QCOMPARE(file.os, Utils::Win);
    QCOMPARE(file.apis, Pr::AppApis(Pr::AppApi::Cs_Dnc));
    QCOMPARE(file.plugin, QStringLiteral("P"));
    QCOMPARE(file.editions, Pr::Editions(Pr::Edition::Ostra));
    QCOMPARE(file.requiredFeatures, Pr::Features(Pr::Feature::AiDocs));
    QCOMPARE(file.source, SdkMeta::CustomTask::Source::Demo);
    QCOMPARE(file.precision, Pr::Precision::Both); // never inherited
    QVERIFY(file.replace);
    QVERIFY(!file.tagOnlyChildren);

    const SdkMeta::CustomTask& dir = group.children.at(1);
    // This child overrides three values and inherits the rest. src_dst_path fills both the source
    // and the destination path.
    QCOMPARE(dir.tag, QStringLiteral("own"));
    QCOMPARE(dir.os, Utils::Cross);
    QCOMPARE(dir.source, SdkMeta::CustomTask::Source::Sdk);
    QCOMPARE(dir.sourcePath, QStringLiteral("x"));
    QCOMPARE(dir.destinationPath, QStringLiteral("x"));
    // Values come from the direct parent as already resolved, not from the outermost group. The
    // tag is therefore "own" and the source is the SDK, while the API still stems from the top
    // because the parent did not change it.
    const SdkMeta::CustomTask& deep = dir.children.at(0);
    QCOMPARE(deep.tag, QStringLiteral("own"));
    QCOMPARE(deep.apis, Pr::AppApis(Pr::AppApi::Cs_Dnc));
    QCOMPARE(deep.source, SdkMeta::CustomTask::Source::Sdk);

    // A sibling after the group must start from the defaults again; values left over from the
    // group would show in these checks.
    const SdkMeta::CustomTask& top = meta.customTaskList.at(1);
    QVERIFY(top.tag.isEmpty() && top.plugin.isEmpty());
    QCOMPARE(top.os, Utils::Cross);
    QCOMPARE(top.source, SdkMeta::CustomTask::Source::Sdk);
    QVERIFY(!top.apis && !top.editions && !top.requiredFeatures);
}

void tst_SdkMeta::customTaskAttributeOrder()
{
    // src_dst_path is read first whatever its place in the element.
    const SdkMeta meta
        = read("<custom_tasks><task src_path=\"s\" dst_path=\"d\" src_dst_path=\"both\" "
               "replace=\"false\" tag_only_children=\"true\" type=\"copy_dir\"/>"
               "<task dst_path=\"d\" src_dst_path=\"both\"/></custom_tasks>");
    // The shared path is applied first, and the separate ones then replace it. The first task
    // gives both and ends with "s" and "d"; the second gives only the destination, so its source
    // remains "both".
    const SdkMeta::CustomTask& first = meta.customTaskList.at(0);
    QCOMPARE(first.sourcePath, QStringLiteral("s"));
    QCOMPARE(first.destinationPath, QStringLiteral("d"));
    QVERIFY(!first.replace);
    QVERIFY(first.tagOnlyChildren);
    const SdkMeta::CustomTask& second = meta.customTaskList.at(1);
    QCOMPARE(second.sourcePath, QStringLiteral("both"));
    QCOMPARE(second.destinationPath, QStringLiteral("d"));

    // The shipped tasks use every kind, nested.
    QSet<int> types, sources;
    int depth = 0;
    // Kept: the task found below points into it.
    const std::vector<SdkMeta::CustomTask> shipped = SdkMeta::customTasks(59);
    collectKinds(shipped, types, sources, 0, depth);
    // The four types are the group, the two copies and the folder creation; the two sources are
    // the SDK and the demo.
    QCOMPARE(types.size(), 4);
    QCOMPARE(sources.size(), 2);
    // collectKinds reports one more than the level of the deepest task, so 2 already means that a
    // group with a child is present.
    QVERIFY(depth >= 2);
    const SdkMeta::CustomTask* cache = findTask(shipped, "data/cache");
    QVERIFY(cache);
    QCOMPARE(cache->os, Utils::Linux);
}

void tst_SdkMeta::dependencies()
{
    const SdkMeta meta = read(
        "<sdk><dependencies><dependency>bin/a</dependency>"
        "<dependency os=\"windows\" precision=\"double\" api=\"csdnc\">bin/b</dependency>"
        "</dependencies></sdk><plugins><plugin><name>P</name><dependencies>"
        "<dependency precision=\"float\">lib/p</dependency></dependencies></plugin></plugins>");
    // Both are kept although the second is for Windows and the host is Linux: the system is stored
    // with the dependency and not used to filter it here.
    QCOMPARE(meta.dependencyList.size(), 2);
    QCOMPARE(meta.dependencyList.at(0).path, QStringLiteral("bin/a"));
    QCOMPARE(meta.dependencyList.at(0).os, Utils::Cross);
    QCOMPARE(meta.dependencyList.at(0).precision, Pr::Precision::Both);
    // The API is optional, and without the attribute it stays unset, which is different from
    // naming one. System and precision instead fall back to values that mean no restriction.
    QVERIFY(!meta.dependencyList.at(0).api);
    QCOMPARE(meta.dependencyList.at(1).os, Utils::Win);
    QCOMPARE(meta.dependencyList.at(1).precision, Pr::Precision::Double);
    QCOMPARE(*meta.dependencyList.at(1).api, Pr::AppApi::Cs_Dnc);
    // Dependencies of a plugin are read with the same attributes as those of the SDK itself.
    QCOMPARE(meta.pluginList.at(0).dependencies.at(0).precision, Pr::Precision::Float);
}

void tst_SdkMeta::brokenDocumentIsEmpty()
{
    // The plugin is complete, but its parents are never closed. The result must be wholly empty,
    // not the part read before the error, and an empty input is treated the same way.
    const SdkMeta meta = Pr::Private::readSdkMeta("<corvane><plugins><plugin><name>A</name>");
    QVERIFY(meta.pluginList.isEmpty());
    QVERIFY(meta.monitorOptions.isEmpty());
    QVERIFY(Pr::Private::readSdkMeta(QByteArray()).featureList.isEmpty());
}

void tst_SdkMeta::unknownTaskValuesAreSkipped_data()
{
    QTest::addColumn<QByteArray>("task");
    QTest::addColumn<QString>("warning");
    // The child would be valid on its own. It must go with its parent nevertheless, as its meaning
    // depends on what it would have inherited.
    QTest::newRow("unknown type") << QByteArray(
        "<task type=\"move_file\" dst_path=\"bad\"><task type=\"create_dir\" "
        "dst_path=\"bad/child\"/></task>")
                                  << "Sdk Meta: unknown task type \"move_file\", task skipped";
    // Here the unknown value sits inside a group without any problem, so the check also has to
    // work below the top level.
    QTest::newRow("unknown source, nested")
        << QByteArray("<task><task source=\"web\" type=\"copy_file\" dst_path=\"bad\"/></task>")
        << "Sdk Meta: unknown task source \"web\", task skipped";
    QTest::newRow("unknown source on a group with children")
        << QByteArray("<task source=\"web\"><task type=\"copy_file\" dst_path=\"bad\"/>"
                      "<task type=\"create_dir\" dst_path=\"bad/child\"/></task>")
        << "Sdk Meta: unknown task source \"web\", task skipped";
}

void tst_SdkMeta::unknownTaskValuesAreSkipped()
{
    QFETCH(QByteArray, task);
    QFETCH(QString, warning);
    // This must come before the read, since it covers only later messages. It also demands the
    // warning: the test fails if exactly this text is not logged.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // A file of a newer SDK: the tasks this program knows are still read, around the one it
    // does not.
    const SdkMeta meta = read("<custom_tasks><task type=\"create_dir\" dst_path=\"before\"/>" + task
                              + "<task type=\"copy_dir\" source=\"demo\" dst_path=\"after\"/>"
                                "</custom_tasks>");
    QVERIFY(findTask(meta.customTaskList, QStringLiteral("before")));
    QVERIFY(findTask(meta.customTaskList, QStringLiteral("after")));
    QVERIFY2(!findTask(meta.customTaskList, QStringLiteral("bad")), "the unknown task was kept");
    // For the row without such a child this holds anyway; it matters for the two rows where a
    // skipped task has children.
    QVERIFY2(!findTask(meta.customTaskList, QStringLiteral("bad/child")),
             "a child of the unknown task was kept");
}

void tst_SdkMeta::racingFirstQueriesLoadOnce()
{
    // Run in a fresh process: this one has loaded the table already.
    QProcess child;
    // The system environment is copied and then extended, so the child still finds its libraries
    // and settings.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SDKMETA_RACE"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // The argument is the name of the slot to run. Which class it is looked up in is decided by
    // main through the variable set above.
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("raceChild") });
    QVERIFY(child.waitForFinished(60000));
    // The exit code of a Qt Test program is 0 only if nothing failed. The output of the child is
    // passed on as the message, as its failures would not be visible otherwise.
    QVERIFY2(child.exitCode() == 0, child.readAllStandardOutput().constData());
}

// A test class run only in the child: its first queries race from many threads.
class tst_SdkMetaRace : public QObject
{
    Q_OBJECT

private slots:
    void raceChild()
    {
        // The race means something only if nothing has queried the table yet, so no query may be
        // added ahead of this line or to main before this class runs.
        QCOMPARE(Pr::Private::sdkMetaLoadCount(), 0);
        std::atomic<int> ready { 0 };
        std::vector<QThread*> threads;
        // Sized before the threads start, so each one writes its own element and the storage never
        // has to grow while they run.
        QVector<int> counts(8);
        for (int i = 0; i < 8; ++i) {
            // The index is captured by value because it changes with the loop. The counter and the
            // results are captured by reference, so they must live until the threads have been
            // waited for below.
            threads.push_back(QThread::create([&ready, &counts, i] {
                ++ready;
                // Each thread spins until all eight have arrived, so that their first queries fall
                // as close together as possible. Starting fewer than eight threads would make this
                // loop endless.
                while (ready.load() < 8) { }
                counts[i] = SdkMeta::plugins(59, Pr::Edition::Ostra).size();
            }));
            threads.back()->start();
        }
        for (QThread* thread : threads) {
            // Waiting comes before the results are read and before the thread object is deleted; a
            // QThread must not be destroyed while it is still running.
            QVERIFY(thread->wait(60000));
            delete thread;
        }
        QCOMPARE(Pr::Private::sdkMetaLoadCount(), 1);
        // Equal, non-empty results show that no thread saw a table that was only partly loaded.
        for (int count : counts)
            QCOMPARE(count, counts.at(0));
        QVERIFY(counts.at(0) > 0);
    }
};

// Chooses the test class by the environment variable, because the command line belongs to Qt Test.
// The application object is created first since the parent asks it for the path of this program.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Only the presence of the variable counts, not its value. With it set in a normal shell the
    // regular tests would not run.
    if (qEnvironmentVariableIsSet("SDKMETA_RACE")) {
        tst_SdkMetaRace race;
        return QTest::qExec(&race, argc, argv);
    }
    tst_SdkMeta test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sdkmeta.moc"
