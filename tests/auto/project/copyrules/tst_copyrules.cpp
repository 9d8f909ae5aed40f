/*
 * Checks how the copy rules in an SDK's manifest decide which files land in a new project and
 * which tags they get there. Most tests write a manifest and a few source files into a fresh
 * workspace, let apply() turn the rules into steps of a processing task and run it, then compare
 * the project's tree, the task's file list and the log with what the rules should give. The last
 * test calls the condition check directly on single XML nodes. Both ways judge the rules against
 * the same fixed configuration, so an expected result can be read off from that one setup.
 */
#include "project/configs/nodeprocessorfactory.h"
#include "project/core/filelist.h"
#include "project/core/types.h"
#include "project/private/steps/projectprocessingtask.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/workspace.h"

#include <QSignalSpy>
#include <QtTest>

#include <pugixml.hpp>

#include <memory>

using TestSupport::fileContents;
using TestSupport::LogCapture;
using TestSupport::SoftAssertSpy;
using TestSupport::writeFile;

namespace {

// The tags of every entry, as "path: tag, tag" lines sorted by path.
QStringList taggedEntries(Pr::FileList* files)
{
    QStringList lines;
    // The tags come from a set with no fixed order, so they are sorted before joining; otherwise
    // an entry with two tags could read either way round.
    files->forEach([&](const QString& path, Pr::FileList::Tags& tags, Utils::OsSet&) {
        QStringList sorted = tags.values();
        sorted.sort();
        lines.append(path + QStringLiteral(": ") + sorted.join(QStringLiteral(", ")));
    });
    // The tag text is part of what is sorted. As '/' comes before ':',
    // "utils/natvis/deep/b.natvis: ..." stands ahead of "utils/natvis/deep: ...", so a folder
    // follows its own content in the expected lists.
    lines.sort();
    return lines;
}

// The answers that the rules' conditions are held against: api "csdnc", precision "both",
// templates "empty" and "ig". Changing a value here changes which rules match in nearly all the
// tests below.
Pr::Config configuration()
{
    Pr::Config config;
    config.appApi = Pr::AppApi::Cs_Dnc;
    config.precision = Pr::Precision::Both;
    config.appTemplates = { Pr::AppTemplate::Empty, Pr::AppTemplate::Ig };
    return config;
}

// The rules are pasted in as they are, without escaping, so a caller can place raw elements or
// stray text but must keep the whole well formed.
QByteArray manifestWith(const QByteArray& rules)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<manifest>\n  <name>fixture</name>\n"
           "  <copy_configuration>\n"
        + rules + "\n  </copy_configuration>\n</manifest>\n";
}

} // namespace

// Each test and data row starts with a new workspace holding an empty "project" folder; the test
// itself fills "sdk" beside it. No state passes from one row to the next.
class tst_CopyRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void configurationPicksRules();
    void defaultTags_data();
    void defaultTags();
    void nestedGroupsTakeNearestTag();
    void failingGroupSkipsEverythingInside();
    void ruleTextIsNotTrimmed();
    void textNodeAmongRules();
    void nothingWithoutRules_data();
    void nothingWithoutRules();
    void rulesLeavingTheFolderRefused_data();
    void rulesLeavingTheFolderRefused();

    void nodeMatches_data();
    void nodeMatches();

private:
    // Valid only between init() and cleanup(), while work_ is set.
    QString path(const QString& relative) const { return work_->path(relative); }
    // Applies the package's rules to a new project and runs the steps; null when the run did not
    // end.
    std::unique_ptr<Pr::Private::ProjectProcessingTask> apply(const Pr::Config& config);

    QTemporaryDir home_;
    std::unique_ptr<TestSupport::Workspace> work_;
};

void tst_CopyRules::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
}

void tst_CopyRules::init()
{
    work_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("copyrules"));
    QVERIFY(work_->work.isValid());
    // Made in advance so that the tests that expect nothing to be copied can list an empty folder.
    QVERIFY(QDir().mkpath(path("project")));
}

void tst_CopyRules::cleanup()
{
    work_.reset();
}

// The steps are added first, then the signal is watched, then the task runs. The returned task
// owns the file list, so a caller has to keep it for as long as it reads the tags.
std::unique_ptr<Pr::Private::ProjectProcessingTask> tst_CopyRules::apply(const Pr::Config& config)
{
    // Linux is passed here and to the rules below, so platform conditions give the same result
    // whichever system runs the test.
    auto task = std::make_unique<Pr::Private::ProjectProcessingTask>(
        path("project"), std::make_unique<Pr::FileList>(), work_->fs.get(), Utils::Linux, true);
    Pr::Private::addCopyConfiguration(task.get(), config, path("sdk"), Utils::Linux);
    QSignalSpy finished(task.get(), &Pr::AsyncTask::finished);
    task->run();
    // wait() counts only signals that arrive after it is called, so the task has to end through
    // the event loop and not inside run(). Ten seconds without the signal give null, which the
    // callers check first.
    if (!finished.wait(10000))
        return nullptr;
    return task;
}

void tst_CopyRules::configurationPicksRules()
{
    // One manifest covers the main cases. The nested group asks for "cmakecpp" and the project is
    // "csdnc", so cmake.txt stays out; the "windows" and "double" files fail on platform and
    // precision; "folder" is no known kind of rule. That leaves the natvis folder, tagged.txt and
    // the license.
    QVERIFY(writeFile(path("sdk/manifest"), manifestWith(R"(
    <group tag="corvane_utils">
      <dir>utils/natvis</dir>
      <file tag="x">utils/tagged.txt</file>
      <group api="cmakecpp">
        <file>utils/cmake.txt</file>
      </group>
    </group>
    <file platform="windows">bin/windows.dll</file>
    <file precision="double">bin/double.dll</file>
    <license>LICENSE.txt</license>
    <folder>utils</folder>)")));
    // Sources exist for the rejected rules as well, so a file absent from the project was turned
    // down and not merely missing in the SDK.
    QVERIFY(writeFile(path("sdk/utils/natvis/a.natvis"), "a"));
    QVERIFY(writeFile(path("sdk/utils/natvis/deep/b.natvis"), "b"));
    QVERIFY(writeFile(path("sdk/utils/tagged.txt"), "tagged"));
    QVERIFY(writeFile(path("sdk/utils/cmake.txt"), "cmake"));
    QVERIFY(writeFile(path("sdk/bin/windows.dll"), "w"));
    QVERIFY(writeFile(path("sdk/bin/double.dll"), "d"));
    QVERIFY(writeFile(path("sdk/LICENSE.txt"), "license"));

    LogCapture log(&LogCapture::isWarningOrCritical);
    const auto task = apply(configuration());
    QVERIFY(task);

    // The folders above and inside the copied one are listed too, and the list is complete, so an
    // extra file fails the test as much as a lost one.
    QCOMPARE(
        TestSupport::treeEntries(path("project")),
        (QStringList { "LICENSE.txt", "utils", "utils/natvis", "utils/natvis/a.natvis",
                       "utils/natvis/deep", "utils/natvis/deep/b.natvis", "utils/tagged.txt" }));
    QCOMPARE(fileContents(path("project/utils/tagged.txt")), QByteArray("tagged"));
    // The group's tag reaches everything under the copied folder and its parent "utils". The file
    // with its own tag gets "x" alone, and "utils" does not pick up "x" from it. The license
    // stands outside the group and gets the tag of its kind.
    QCOMPARE(taggedEntries(task->fileList()),
             (QStringList { "LICENSE.txt: license", "utils/natvis/a.natvis: corvane_utils",
                            "utils/natvis/deep/b.natvis: corvane_utils",
                            "utils/natvis/deep: corvane_utils", "utils/natvis: corvane_utils",
                            "utils/tagged.txt: x", "utils: corvane_utils" }));
    // Rules whose conditions fail are dropped silently; only the unknown element is reported, and
    // it does not stop the other rules.
    QCOMPARE(log.lines().size(), 1);
    QCOMPARE(log.lines().first().category, QStringLiteral("default"));
    QCOMPARE(log.texts(), QStringList { "Unknown node type: folder" });
}

// Each row is a manifest with a single rule, the entry it must make and the one tag expected on
// it.
void tst_CopyRules::defaultTags_data()
{
    QTest::addColumn<QByteArray>("rule");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("tag");

    QTest::newRow("file") << QByteArray("<file>a.txt</file>") << "a.txt"
                          << "binaries";
    QTest::newRow("license") << QByteArray("<license>a.txt</license>") << "a.txt"
                             << "license";
    QTest::newRow("dir") << QByteArray("<dir>folder</dir>") << "folder"
                         << "binaries";
    QTest::newRow("create_dir") << QByteArray("<create_dir>made</create_dir>") << "made"
                                << "";
    QTest::newRow("empty tag is no tag")
        << QByteArray("<group tag=\"g\"><file tag=\"\">a.txt</file></group>") << "a.txt"
        << "g";
    // The rule's own tag replaces the default of its kind: the entry carries "t" and not "license"
    // beside it.
    QTest::newRow("own tag") << QByteArray("<license tag=\"t\">a.txt</license>") << "a.txt"
                             << "t";
    // A rule that only makes a folder takes the group's tag just like one that copies.
    QTest::newRow("group tag on create_dir")
        << QByteArray("<group tag=\"g\"><create_dir>made</create_dir></group>") << "made"
        << "g";
}

void tst_CopyRules::defaultTags()
{
    QFETCH(QByteArray, rule);
    QFETCH(QString, entry);
    QFETCH(QString, tag);

    QVERIFY(writeFile(path("sdk/manifest"), manifestWith(rule)));
    // Both sources are written for each row, although a rule uses one of them at most.
    QVERIFY(writeFile(path("sdk/a.txt"), "a"));
    QVERIFY(writeFile(path("sdk/folder/b.txt"), "b"));

    const auto task = apply(configuration());
    QVERIFY(task);
    QVERIFY(QFileInfo::exists(path("project/") + entry));
    QVERIFY(task->fileList()->filesWithTag(tag).contains(entry));
    // The set must hold this tag and no other. For the folder rule that covers b.txt inside it as
    // well, which has to share the folder's tag.
    QCOMPARE(task->fileList()->allTags(), Pr::FileList::Tags { tag });
}

void tst_CopyRules::nestedGroupsTakeNearestTag()
{
    // The middle group has no tag and lets the outer one through: b.txt gets "outer". For a.txt
    // the innermost group is nearer, so it gets "inner" and not both.
    QVERIFY(writeFile(path("sdk/manifest"), manifestWith(R"(
    <group tag="outer">
      <group>
        <group tag="inner"><file>a.txt</file></group>
        <file>b.txt</file>
      </group>
    </group>)")));
    QVERIFY(writeFile(path("sdk/a.txt"), "a"));
    QVERIFY(writeFile(path("sdk/b.txt"), "b"));

    const auto task = apply(configuration());
    QVERIFY(task);
    QCOMPARE(taggedEntries(task->fileList()), (QStringList { "a.txt: inner", "b.txt: outer" }));
}

void tst_CopyRules::failingGroupSkipsEverythingInside()
{
    // The project's precision is "both", so the first group fails and a.txt is never considered,
    // although its own condition would hold. In the second group the template and the api both
    // match, so c.txt is copied.
    QVERIFY(writeFile(path("sdk/manifest"), manifestWith(R"(
    <group precision="double">
      <file precision="both">a.txt</file>
      <file>b.txt</file>
    </group>
    <group template="ig"><file api="csdnc">c.txt</file></group>)")));
    QVERIFY(writeFile(path("sdk/a.txt"), "a"));
    QVERIFY(writeFile(path("sdk/b.txt"), "b"));
    QVERIFY(writeFile(path("sdk/c.txt"), "c"));

    const auto task = apply(configuration());
    QVERIFY(task);
    QCOMPARE(TestSupport::treeEntries(path("project")), QStringList { "c.txt" });
}

void tst_CopyRules::ruleTextIsNotTrimmed()
{
    QVERIFY(writeFile(path("sdk/manifest"), manifestWith("<file> a.txt</file>")));
    // Both names exist in the SDK. If the rule's text were trimmed, the copy would still succeed
    // but bring "plain", which the name and the content below would show.
    QVERIFY(writeFile(path("sdk/ a.txt"), "spaced"));
    QVERIFY(writeFile(path("sdk/a.txt"), "plain"));

    const auto task = apply(configuration());
    QVERIFY(task);
    QCOMPARE(TestSupport::treeEntries(path("project")), QStringList { " a.txt" });
    QCOMPARE(fileContents(path("project/ a.txt")), QByteArray("spaced"));
}

void tst_CopyRules::textNodeAmongRules()
{
    // The stray text is a node of its own, ahead of the rule. Text nodes have no element name, so
    // it trips a soft assert, and the walk must go on to a.txt.
    QVERIFY(writeFile(path("sdk/manifest"), manifestWith("stray text<file>a.txt</file>")));
    QVERIFY(writeFile(path("sdk/a.txt"), "a"));

    SoftAssertSpy spy;
    const auto task = apply(configuration());
    QVERIFY(task);
    // The condition is compared as source text, so rewording the assert in the code means changing
    // it here too.
    QCOMPARE(spy.conditions(), QStringList { "type && type[0] != '\\0'" });
    QCOMPARE(TestSupport::treeEntries(path("project")), QStringList { "a.txt" });
}

void tst_CopyRules::nothingWithoutRules_data()
{
    QTest::addColumn<QByteArray>("manifest");

    // A rule that would copy a.txt if it were honoured; the rows that write a manifest put it
    // where it must have no effect.
    const QByteArray rule = "<file>a.txt</file>";
    // A null array, as opposed to an empty one, tells the test to write no manifest.
    QTest::newRow("no manifest") << QByteArray();
    QTest::newRow("other root") << QByteArray("<package><copy_configuration>" + rule
                                              + "</copy_configuration></package>");
    QTest::newRow("no copy_configuration") << QByteArray("<manifest>" + rule + "</manifest>");
    // The closing manifest tag is missing. pugixml keeps what it parsed before an error, and the
    // rule lies in that part, so this row fails if the parse result is ignored.
    QTest::newRow("broken document")
        << QByteArray("<manifest><copy_configuration>" + rule + "</copy_configuration>");
}

void tst_CopyRules::nothingWithoutRules()
{
    QFETCH(QByteArray, manifest);
    if (!manifest.isNull())
        QVERIFY(writeFile(path("sdk/manifest"), manifest));
    // The source is there in each row, so an empty project cannot be explained by a missing file.
    QVERIFY(writeFile(path("sdk/a.txt"), "a"));

    // Captured without the warning filter used elsewhere, because the log is expected to stay
    // empty as a whole.
    LogCapture log;
    const auto task = apply(configuration());
    QVERIFY(task);
    QCOMPARE(TestSupport::treeEntries(path("project")), QStringList());
    QCOMPARE(log.texts(), QStringList());
}

void tst_CopyRules::rulesLeavingTheFolderRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");

    // Four kinds of rule by six paths make 24 rows. The paths climb out directly, climb out after
    // entering a folder, use a backslash, start at the root, or name a drive with and without a
    // slash. "sub/../../escape" comes down to "../escape", so looking at the start of the text is
    // not enough.
    for (const char* kind : { "file", "license", "dir", "create_dir" }) {
        for (const char* text : { "../escape", "sub/../../escape", "..\\escape", "/tmp/escape",
                                  "C:/escape", "C:escape" })
            QTest::addRow("%s %s", kind, text) << kind << text;
    }
}

void tst_CopyRules::rulesLeavingTheFolderRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);

    // The second rule is harmless and follows the refused one, to show that a refusal skips that
    // rule alone.
    const QString rule = QStringLiteral("<%1>%2</%1><file>ok.txt</file>").arg(kind, text);
    QVERIFY(writeFile(path("sdk/manifest"), manifestWith(rule.toUtf8())));
    QVERIFY(writeFile(path("sdk/ok.txt"), "ok"));
    // The target really exists beside "sdk" and "project", and "sub" exists below, so the climbing
    // paths would resolve if they were let through.
    QVERIFY(writeFile(path("escape/inner.txt"), "escape folder"));
    QVERIFY(writeFile(path("sdk/sub/placeholder"), "p"));
    // Taken after the fixture is written and before the run, so the comparison at the end sees
    // only what the rules did.
    QStringList before = TestSupport::treeEntries(path("."));
    before.removeAll(QStringLiteral("project"));

    LogCapture log(&LogCapture::isWarningOrCritical);
    const auto task = apply(configuration());
    QVERIFY(task);

    // Exactly one warning is expected, quoting the path as the manifest spells it and not in a
    // normalised form.
    QCOMPARE(log.texts(QStringLiteral("Project"), QtWarningMsg),
             QStringList { "Path outside the project folder refused: " + text });
    QCOMPARE(TestSupport::treeEntries(path("project")), QStringList { "ok.txt" });
    QStringList after = TestSupport::treeEntries(path("."));
    after.removeAll(QStringLiteral("project"));
    // The harmless rule's file is the one expected addition; once it is taken out, the two
    // listings must be equal.
    after.removeAll(QStringLiteral("project/ok.txt"));
    QCOMPARE(after, before);
    // The listing holds names only, so an overwritten file would not show there; its content is
    // compared as well.
    QCOMPARE(fileContents(path("escape/inner.txt")), QByteArray("escape folder"));
}

// Each row is one XML node, the system to judge it for and the expected answer. The rest comes
// from configuration(), so only the platform varies between rows.
void tst_CopyRules::nodeMatches_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<Utils::OsType>("os");
    QTest::addColumn<bool>("matches");

    const Utils::OsType onLinux = Utils::Linux;
    const Utils::OsType onWindows = Utils::Win;
    QTest::newRow("no conditions") << QByteArray("<file/>") << onLinux << true;
    QTest::newRow("empty conditions")
        << QByteArray("<file platform=\"\" template=\"\" api=\"\" precision=\"\"/>") << onLinux
        << true;
    QTest::newRow("linux on linux") << QByteArray("<file platform=\"linux\"/>") << onLinux << true;
    QTest::newRow("windows on linux")
        << QByteArray("<file platform=\"windows\"/>") << onLinux << false;
    QTest::newRow("windows on windows")
        << QByteArray("<file platform=\"windows\"/>") << onWindows << true;
    QTest::newRow("linux on windows")
        << QByteArray("<file platform=\"linux\"/>") << onWindows << false;
    QTest::newRow("letter case differs")
        << QByteArray("<file platform=\"Windows\"/>") << onWindows << false;
    // The attribute is compared as one value and not split at commas, so "windows,linux" matches
    // neither system. A rule for both leaves the platform out.
    QTest::newRow("list is no list")
        << QByteArray("<file platform=\"windows,linux\"/>") << onLinux << false;
    // The project has two templates, "empty" and "ig", and a rule needs to name just one of them;
    // this row and the next try each.
    QTest::newRow("one of the templates")
        << QByteArray("<file template=\"ig\"/>") << onLinux << true;
    QTest::newRow("empty template too")
        << QByteArray("<file template=\"empty\"/>") << onLinux << true;
    QTest::newRow("template not chosen")
        << QByteArray("<file template=\"vr\"/>") << onLinux << false;
    QTest::newRow("template case") << QByteArray("<file template=\"IG\"/>") << onLinux << false;
    QTest::newRow("api") << QByteArray("<file api=\"csdnc\"/>") << onLinux << true;
    QTest::newRow("other api") << QByteArray("<file api=\"cmakecpp\"/>") << onLinux << false;
    // "both" is a value of its own and not the sum of the other two: a project with both
    // precisions takes neither the "double" nor the "float" rules.
    QTest::newRow("precision both") << QByteArray("<file precision=\"both\"/>") << onLinux << true;
    QTest::newRow("double is not both")
        << QByteArray("<file precision=\"double\"/>") << onLinux << false;
    QTest::newRow("float is not both")
        << QByteArray("<file precision=\"float\"/>") << onLinux << false;
    QTest::newRow("all hold") << QByteArray(
        "<file platform=\"linux\" template=\"ig\" api=\"csdnc\" precision=\"both\"/>")
                              << onLinux << true;
    // The conditions are joined by "and": platform, template and api hold here, and the precision
    // alone turns the node down.
    QTest::newRow("one fails") << QByteArray(
        "<file platform=\"linux\" template=\"ig\" api=\"csdnc\" precision=\"float\"/>")
                               << onLinux << false;
    // A text node has no attributes and so no condition that could fail. It therefore gets past
    // this check, and the rule code has to deal with it afterwards.
    QTest::newRow("text node") << QByteArray("text") << onLinux << true;
}

void tst_CopyRules::nodeMatches()
{
    QFETCH(QByteArray, element);
    QFETCH(Utils::OsType, os);
    QFETCH(bool, matches);

    pugi::xml_document doc;
    // The wrapper gives the text row a parent element, since pugixml does not keep plain text at
    // the top level of a document.
    const QByteArray xml = "<rules>" + element + "</rules>";
    QVERIFY(doc.load_string(xml.constData()));
    const pugi::xml_node node = doc.child("rules").first_child();
    // Guards against a row whose markup yields no node, which would otherwise be judged as a node
    // without conditions.
    QVERIFY(node);
    QCOMPARE(Pr::Private::nodeMatches(configuration(), node, os), matches);
}

QTEST_GUILESS_MAIN(tst_CopyRules)
#include "tst_copyrules.moc"
