/*
 * Checks which copy, pack and edit steps the project planners queue for a given SDK version,
 * template, demo or custom task. In most tests a planner writes into a RecordingSteps object,
 * whose calls are compared as "name|argument|..." strings, while its stored filters and actions
 * are called by hand. Where the finished file contents matter, runSteps() hands the same kind of
 * planner a real task and lets it work on disk. Paths hang off a workspace that init() builds anew
 * for each test, so path(), sdk() and config() work only between init() and cleanup().
 */
#include "fs/paths.h"
#include "project/core/filelist.h"
#include "project/core/types.h"
#include "project/private/planners/data.h"
#include "project/private/sdklayout.h"
#include "project/private/steps/projectprocessingtask.h"
#include "project/private/steps/steps.h"
#include "recordingsteps.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "testsupport/workspace.h"
#include "utils/utils.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using FixtureSdk::RecordingSteps;
using TestSupport::fileContents;
using TestSupport::writeFile;

namespace {

// A constant modification time keeps cache keys reproducible, since a freshly written file would
// carry the current time and give another key on each run.
const QDateTime Fixed = QDateTime::fromMSecsSinceEpoch(1700000000000);

// Call this after the file's last write, because writing again moves the modification time back to
// now.
void setTime(const QString& path, const QDateTime& time)
{
    Pr::Private::setFileTime(path, time, QFileDevice::FileModificationTime);
}

// A template world and meta file as the SDK ships them, with every placeholder.
const QByteArray TemplateWorld = "<world>\n"
                                 "\t<script_name>$(CVN_ASSET_GUID)</script_name>\n"
                                 "\t<script_name>guid://abc123</script_name>\n"
                                 "</world>\n";
// The runtime name, the script_name parameter and the script element stand on separate lines, so a
// test can see one of them edited or dropped while the others stay.
const QByteArray TemplateMeta
    = "<asset name=\"$(PROJECT_NAME)\" guid=\"$(WORLD_ASSET_GUID)\">\n"
      "\t<runtimes><runtime name=\"project.world\"/></runtimes>\n"
      "\t\t<parameter type=\"string\" name=\"script_name\">guid://abc</>\n"
      "\t<script>$(CVN_ASSET_GUID)</script>\n"
      "</asset>\n";

} // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data fills a table
// first, and the slot of the same name without that ending then runs once per row, reading the row
// with QFETCH.
class tst_ProjectData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each test function and again before each row of a data-driven one, so rows can't
    // see each other's files.
    void init();
    void cleanup();

    void cacheKeyExample();
    void cacheKeyFollowsNamesSizesAndTimes();
    void engineArchive_data();
    void engineArchive();
    void editorData_data();
    void editorData();
    void upgradeFolderFilter();
    void templateIdentifiersBelow46();
    void templateFrom46_data();
    void templateFrom46();
    void worldNameOutsideTheProjectEditsNothing();
    void emptyWorldNameAddsNothing();
    void demoData_data();
    void demoData();
    void rosDemo_data();
    void rosDemo();
    void igData();
    void igConfigEdit();
    void igMountFile_data();
    void igMountFile();
    void migrationScripts();
    void customTaskConditions_data();
    void customTaskConditions();
    void customTaskFromDemoWithoutDemo();

private:
    // Dereferences work_, so it must not be called from initTestCase() or from a _data slot, both
    // of which run while no workspace exists. That is why the tables use marks such as <sdk> in
    // place of real paths.
    QString path(const QString& relative) const { return work_->path(relative); }
    Pr::Sdk sdk(quint16 internalVersion, const QString& folder = QStringLiteral("sdk")) const;
    Pr::Config config(Pr::AppApi api = Pr::AppApi::Cpp_CMake) const;
    bool runSteps(const std::function<void(Pr::Private::IProjectProcessingTask&)>& plan);

    // A member rather than a local, so the folder lasts as long as the test object and the
    // isolated home stays valid through every test.
    QTemporaryDir home_;
    // Null until init() and again after cleanup().
    std::unique_ptr<TestSupport::Workspace> work_;
};

// Runs once before the tests. If it fails, Qt Test skips them all, so no test runs against the
// user's real home folder.
void tst_ProjectData::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
}

void tst_ProjectData::init()
{
    work_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("projectdata"));
    QVERIFY(work_->work.isValid());
    // This is the project folder that config() names and that the tests pass to RecordingSteps.
    QVERIFY(QDir().mkpath(path("Tank")));
}

// Qt Test calls this after a failed test as well, so a failure leaves no workspace behind for the
// next one.
void tst_ProjectData::cleanup()
{
    work_.reset();
}

// Builds an SDK description with just the fields set here and makes its folder. Calling it twice
// with one folder name is fine, as mkpath() succeeds on an existing folder: sdk(51) and sdk(50)
// are then two versions at the same path. The id is the same for each SDK, so two of them with
// equal versions differ by path alone.
Pr::Sdk tst_ProjectData::sdk(quint16 internalVersion, const QString& folder) const
{
    Pr::Sdk s;
    s.id = QStringLiteral("sdk_brenna_bin_linux");
    s.path = path(folder);
    s.internalVersion = internalVersion;
    s.edition = Pr::Edition::Brenna;
    QDir().mkpath(s.path);
    return s;
}

// Project and world are both called "Tank", so a test that has to tell the two apart must change
// one of them. The demo and template ids are left unset, which makes this a project built from the
// Empty template.
Pr::Config tst_ProjectData::config(Pr::AppApi api) const
{
    Pr::Config c;
    c.name = QStringLiteral("Tank");
    c.path = path("Tank");
    c.defaultWorld = QStringLiteral("Tank");
    c.appApi = api;
    c.appTemplates = { Pr::AppTemplate::Empty };
    c.precision = Pr::Precision::Float;
    c.os = Utils::Linux;
    return c;
}

// Lets the plan queue its steps on a real task, runs it, and returns true only if the task
// finished within a minute and its report shows no failure. The task lives on this stack frame, so
// a plan must not keep the reference it is given.
bool tst_ProjectData::runSteps(
    const std::function<void(Pr::Private::IProjectProcessingTask&)>& plan)
{
    // The plans make the data folder before anything is copied into it.
    QDir().mkpath(path("Tank/data"));
    Pr::Private::ProjectProcessingTask task(path("Tank"), std::make_unique<Pr::FileList>(),
                                            work_->fs.get(), Utils::Linux, true);
    plan(task);
    // The spy has to exist before run(), because a task that finishes inside run() would emit the
    // signal with nobody listening.
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    task.run();
    // The count is tested first since wait() looks for a new emission: after a signal that has
    // already come it would sit out the whole 60 seconds and return false.
    return (finished.count() > 0 || finished.wait(60000)) && !task.report().failed;
}

// Pins the key of one known input: a three-byte file a.txt with a fixed time. The key is part of
// the cache file's name, so a change in how it is computed makes existing cache files unreachable,
// and this test shows that such a change took place.
void tst_ProjectData::cacheKeyExample()
{
    writeFile(path("one/a.txt"), "abc");
    setTime(path("one/a.txt"), Fixed);
    // The folder "missing" is never created. Listing it must neither fail nor keep a key from
    // being made.
    QCOMPARE(Pr::Private::cvpCacheKey({ path("one"), path("missing") }),
             QStringLiteral("26dce15863ae2c9c"));
}

void tst_ProjectData::cacheKeyFollowsNamesSizesAndTimes()
{
    writeFile(path("core/a.txt"), "abc");
    writeFile(path("core/sub/b.txt"), "de");
    setTime(path("core/a.txt"), Fixed);
    setTime(path("core/sub/b.txt"), Fixed);
    const QStringList folders { path("core") };
    const QString first = Pr::Private::cvpCacheKey(folders);
    // Exactly 16 lowercase hex digits, so the key can go into a file name as it is.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{16}$")).match(first).hasMatch());

    // Neither a link to a file nor a link to a folder may count. Following linkdir would bring in
    // b.txt a second time under another name and change the key.
    QVERIFY(QFile::link(path("core/a.txt"), path("core/link.txt")));
    QVERIFY(QFile::link(path("core/sub"), path("core/linkdir")));
    QCOMPARE(Pr::Private::cvpCacheKey(folders), first);

    writeFile(path("core/.hidden"), "x");
    setTime(path("core/.hidden"), Fixed);
    // Becomes the new baseline, because the hidden file stays in place for the check that follows.
    const QString withHidden = Pr::Private::cvpCacheKey(folders);
    QVERIFY2(withHidden != first, "a hidden file was not counted");

    // Name and size stay the same and the time moves by one second, so nothing but the time can
    // account for a new key.
    setTime(path("core/sub/b.txt"), Fixed.addSecs(1));
    QVERIFY2(Pr::Private::cvpCacheKey(folders) != withHidden, "a new time kept the key");

    // Another SDK's folder of the same content has its own cache file.
    const Pr::Sdk a = sdk(58, QStringLiteral("a"));
    // Both SDKs are given the same folder list below, so the key part of the two names is equal
    // and the difference has to come from the SDK's own path.
    const Pr::Sdk b = sdk(58, QStringLiteral("b"));
    QVERIFY(Pr::Private::cvpCacheFile(a, QStringLiteral("core"), folders)
            != Pr::Private::cvpCacheFile(b, QStringLiteral("core"), folders));
    // Spells out the whole layout: the .cache folder inside the SDK, then the archive name, an
    // underscore, the key and the .cvp ending.
    QCOMPARE(Pr::Private::cvpCacheFile(a, QStringLiteral("core"), folders),
             path("a/.cache/core_") + Pr::Private::cvpCacheKey(folders) + QStringLiteral(".cvp"));
}

// The rows show the order of preference: an archive shipped with the SDK, then a cached one, then
// packing, then the plain folder. The first row has a packer too, which proves that the shipped
// archive wins over packing.
void tst_ProjectData::engineArchive_data()
{
    QTest::addColumn<bool>("shipped");
    QTest::addColumn<bool>("packer");
    QTest::addColumn<bool>("cached");
    QTest::addColumn<QString>("call");

    QTest::newRow("shipped archive")
        << true << true << false << "copyFile|<sdk>/data/core.cvp|data/core.cvp|corvane_data";
    QTest::newRow("packed into the cache")
        << false << true << false
        << "compressFile|<packer>|<sdk>/data/core|data/core.cvp|corvane_data|<cache>";
    QTest::newRow("taken from the cache")
        << false << true << true << "copyFile|<cache>|data/core.cvp|corvane_data";
    QTest::newRow("neither: the folder")
        << false << false << false << "copyDir|<sdk>/data/core|data/core|corvane_data|false";
}

// Sets up on disk what the row describes, plans the "core" archive and expects exactly one step.
void tst_ProjectData::engineArchive()
{
    QFETCH(bool, shipped);
    QFETCH(bool, packer);
    QFETCH(bool, cached);
    QFETCH(QString, call);

    const Pr::Sdk s = sdk(58);
    writeFile(path("sdk/data/core/a.txt"), "abc");
    if (shipped)
        writeFile(path("sdk/data/core.cvp"), "packed");
    // A stub will do as the packer, since the steps are recorded and not carried out.
    if (packer)
        writeFile(Pr::Private::packerPath(s), "#!/bin/sh\n");
    // Must come after a.txt is written and before the plan is made: the name holds a key taken
    // from the folder's content, so a later change there would make the planner look for another
    // file.
    const QString cache
        = Pr::Private::cvpCacheFile(s, QStringLiteral("core"), { path("sdk/data/core") });
    if (cached)
        writeFile(cache, "cached");

    RecordingSteps steps(path("Tank"));
    Pr::Private::addEngineArchive(steps, s, QStringLiteral("core"));
    // The workspace path differs from run to run, so the marks in the row are filled in only now.
    call.replace(QLatin1String("<sdk>"), s.path)
        .replace(QLatin1String("<packer>"), Pr::Private::packerPath(s))
        .replace(QLatin1String("<cache>"), cache);
    QCOMPARE(steps.calls, QStringList { call });
}

// In 55 the upgrade scripts belong inside the editor data, so both are first gathered in the
// project, packed from there, and the loose copies removed by their tag. In 56 no scripts are
// added and the archive is packed straight from the SDK folder. Without a packer the loose folders
// are the result, so no removal steps follow.
void tst_ProjectData::editorData_data()
{
    QTest::addColumn<quint16>("internalVersion");
    QTest::addColumn<bool>("packer");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("55, packed from the project")
        << quint16(55) << true
        << QStringList {
               "copyDir|<sdk>/data/editor2|data/editor2|corvane_editor2_data|false",
               "copyDir|<sdk>/utils/upgrade|data/editor2/upgrade|corvane_editor2_data|false",
               "compressFile|<packer>|<project>/data/editor2|data/editor2.cvp|corvane_data|<cache>",
               "rmTag|corvane_editor2_data", "rmUntagged"
           };
    QTest::newRow("56, packed from the SDK")
        << quint16(56) << true
        << QStringList {
               "compressFile|<packer>|<sdk>/data/editor2|data/editor2.cvp|corvane_data|<cache>"
           };
    QTest::newRow("55 without the packer")
        << quint16(55) << false
        << QStringList {
               "copyDir|<sdk>/data/editor2|data/editor2|corvane_editor2_data|false",
               "copyDir|<sdk>/utils/upgrade|data/editor2/upgrade|corvane_editor2_data|false"
           };
    // 51 lies just below the range 52 to 55 in which the upgrade scripts are added.
    QTest::newRow("51 without the packer: no upgrade scripts")
        << quint16(51) << false
        << QStringList { "copyDir|<sdk>/data/editor2|data/editor2|corvane_editor2_data|false" };
}

void tst_ProjectData::editorData()
{
    QFETCH(quint16, internalVersion);
    QFETCH(bool, packer);
    QFETCH(QStringList, calls);

    const Pr::Sdk s = sdk(internalVersion);
    writeFile(path("sdk/data/editor2/e.txt"), "e");
    writeFile(path("sdk/utils/upgrade/2.8/u.txt"), "u");
    if (packer)
        writeFile(Pr::Private::packerPath(s), "#!/bin/sh\n");
    // The cache key has to cover each folder that goes into the archive, or a change in the
    // scripts would bring back a stale one. For 55 the list is editor2 and upgrade; for 51 and 56
    // it is editor2 alone.
    QStringList folders { path("sdk/data/editor2") };
    if (internalVersion >= 52 && internalVersion <= 55)
        folders.append(path("sdk/utils/upgrade"));
    const QString cache = Pr::Private::cvpCacheFile(s, QStringLiteral("editor2"), folders);

    RecordingSteps steps(path("Tank"));
    Pr::Private::addEditorData(steps, config(), s);
    for (QString& call : calls)
        call.replace(QLatin1String("<sdk>"), s.path)
            .replace(QLatin1String("<packer>"), Pr::Private::packerPath(s))
            .replace(QLatin1String("<project>"), path("Tank"))
            .replace(QLatin1String("<cache>"), cache);
    QCOMPARE(steps.calls, calls);
}

// The filter gets the full path of an entry and decides by the first folder below "upgrade": it
// must be a version of 2.8 or later. Entries there that don't start with a version, such as
// "tools" or "upgrade.cvn", are left out.
void tst_ProjectData::upgradeFolderFilter()
{
    const Pr::Sdk s = sdk(55);
    const QString u = path("sdk/utils/upgrade");
    RecordingSteps steps(path("Tank"));
    Pr::Private::addEditorUpgradeScripts(steps, config(), s);
    QCOMPARE(int(steps.filters.size()), 1);
    // A reference into the recorder, so it is valid only while "steps" lives and no further filter
    // is recorded.
    const auto& keep = steps.filters.front();
    QVERIFY(!keep(QString(u + "/2.7")));
    QVERIFY(!keep(QString(u + "/2.7/a.cvn")));
    QVERIFY(keep(QString(u + "/2.8")));
    QVERIFY(keep(QString(u + "/2.8/sub/a.cvn")));
    // Versions compare number by number: 10 is greater than 8, so 2.10 is kept. Compared as text,
    // "2.10" would sort before "2.8" and be lost.
    QVERIFY(keep(QString(u + "/2.10")));
    QVERIFY(!keep(QString(u + "/tools")));
    QVERIFY(!keep(QString(u + "/upgrade.cvn")));

    // A suffix such as "_b" doesn't stop the name from counting as version 2.8.1, while 2.7.9
    // stays below 2.8 however high its last number is.
    QVERIFY(Pr::Private::isRecentUpgradeEntry(u, QString(u + "/2.8.1_b/x")));
    QVERIFY(!Pr::Private::isRecentUpgradeEntry(u, QString(u + "/2.7.9")));

    // 56 is the first version for which nothing is queued here; addMigrationScripts() starts at
    // that same version.
    RecordingSteps newer(path("Tank"));
    Pr::Private::addEditorUpgradeScripts(newer, config(), sdk(56));
    QVERIFY(newer.calls.isEmpty());
}

// Below 46 the placeholders are replaced with new identifiers, and the script, its meta file, the
// world and the world's meta file must agree on them. The test runs the real steps, since the
// agreement shows only in the finished files.
void tst_ProjectData::templateIdentifiersBelow46()
{
    const Pr::Sdk s = sdk(45);
    // Built with the planner's own path functions, so the template lies where the planner will
    // look for it.
    const QString data = Fs::joinParts({ Pr::Private::projectUtilsPath(s),
                                         Pr::Private::appTemplateDir(Pr::AppTemplate::Empty),
                                         QStringLiteral("data") });
    writeFile(data + "/project.world", TemplateWorld);
    writeFile(data + "/project.world.meta", TemplateMeta);
    writeFile(data + "/project.cvn", "script");
    writeFile(data + "/project.cvn.meta",
              "<cvn name=\"$(PROJECT_NAME)\" guid=\"$(CVN_ASSET_GUID)\"/>\n");
    writeFile(data + "/guids.db", "x");
    writeFile(data + "/textures/t.png", "png");

    Pr::Config c = config(Pr::AppApi::CvScript);
    c.defaultWorld.clear(); // the project name names the world
    QVERIFY(runSteps(
        [&](auto& task) { Pr::Private::addAppTemplateData(task, Pr::AppTemplate::Empty, c, s); }));

    const QByteArray world = fileContents(path("Tank/data/Tank.world"));
    const QByteArray meta = fileContents(path("Tank/data/Tank.world.meta"));
    const QByteArray scriptMeta = fileContents(path("Tank/data/Tank.cvn.meta"));
    QVERIFY(QFileInfo::exists(path("Tank/data/Tank.cvn")));
    QVERIFY(QFileInfo::exists(path("Tank/data/textures/t.png")));
    // guids.db must not reach the project at all. The other three must exist only under their new
    // names, so a copy left beside the renamed file fails here.
    for (const char* name : { "guids.db", "project.world", "project.world.meta", "project.cvn" })
        QVERIFY2(!QFileInfo::exists(path("Tank/data/") + QLatin1String(name)), name);
    // A leftover "$(" means that some placeholder was not filled in.
    for (const QByteArray& text : { world, meta, scriptMeta })
        QVERIFY2(!text.contains("$("), text.constData());

    // Accepts 20 to 40 hex digits, so the test doesn't depend on one exact length. Without a match
    // captured(1) gives an empty string.
    const QRegularExpression hex(QStringLiteral("guid=\"([0-9a-f]{20,40})\""));
    const QString worldGuid = hex.match(QString::fromUtf8(meta)).captured(1);
    const QString scriptGuid = hex.match(QString::fromUtf8(scriptMeta)).captured(1);
    // Needed before the comparison below: one empty and one filled identifier would count as
    // different and pass.
    QVERIFY2(!worldGuid.isEmpty() && !scriptGuid.isEmpty(), meta.constData());
    QVERIFY(worldGuid != scriptGuid);
    QVERIFY(world.contains("<script_name>guid://" + scriptGuid.toLatin1() + "</script_name>"));
    QVERIFY(meta.contains("<script>guid://" + scriptGuid.toLatin1() + "</script>"));
    QVERIFY(meta.contains("name=\"Tank\""));
}

void tst_ProjectData::templateFrom46_data()
{
    QTest::addColumn<Pr::AppApi>("api");
    QTest::addColumn<bool>("scriptLinesStay");
    QTest::newRow("C++ loses the script lines") << Pr::AppApi::Cpp_CMake << false;
    QTest::newRow("C# loses the script lines") << Pr::AppApi::Cs_Dnc << false;
    QTest::newRow("CvScript keeps them") << Pr::AppApi::CvScript << true;
}

// From 46 on the edit renames the world but leaves the identifiers alone, and whether the script
// lines survive depends on the API.
void tst_ProjectData::templateFrom46()
{
    QFETCH(Pr::AppApi, api);
    QFETCH(bool, scriptLinesStay);
    const Pr::Sdk s = sdk(46);
    const QString data = Fs::joinParts({ Pr::Private::projectUtilsPath(s),
                                         Pr::Private::appTemplateDir(Pr::AppTemplate::Empty),
                                         QStringLiteral("data") });
    writeFile(data + "/project.world", TemplateWorld);
    writeFile(data + "/project.world.meta", TemplateMeta);
    QVERIFY(runSteps([&](auto& task) {
        Pr::Private::addAppTemplateData(task, Pr::AppTemplate::Empty, config(api), s);
    }));
    const QByteArray world = fileContents(path("Tank/data/Tank.world"));
    const QByteArray meta = fileContents(path("Tank/data/Tank.world.meta"));
    QVERIFY(meta.contains("<runtime name=\"Tank.world\"/>"));
    // A placeholder that is still there proves that the replacement used below 46 did not run.
    QVERIFY2(meta.contains("$(WORLD_ASSET_GUID)"), "identifiers are the template's own from 46");
    // Compares presence with the expected flag, so one line covers both outcomes: for CvScript the
    // line must be there, for C++ and C# it must be gone.
    QCOMPARE(world.contains("guid://abc123"), scriptLinesStay);
    QCOMPARE(meta.contains("name=\"script_name\""), scriptLinesStay);
}

// Seen from Tank/data, "../../outside" leads to the workspace root, where this test puts real
// files. If the edit followed the name out of the project, their content would change.
void tst_ProjectData::worldNameOutsideTheProjectEditsNothing()
{
    const Pr::Sdk s = sdk(46);
    writeFile(path("outside.world"), TemplateWorld);
    writeFile(path("outside.world.meta"), TemplateMeta);
    Pr::Config c = config();
    c.defaultWorld = QStringLiteral("../../outside");
    RecordingSteps steps(path("Tank"));
    Pr::Private::addAppTemplateData(steps, Pr::AppTemplate::Empty, c, s);
    QCOMPARE(int(steps.actions.size()), 1);
    TestSupport::LogCapture log;
    // The recorder only stores the action, so the edit happens here and the comparisons must come
    // after this call.
    steps.actions.front()();
    QCOMPARE(fileContents(path("outside.world")), TemplateWorld);
    QCOMPARE(fileContents(path("outside.world.meta")), TemplateMeta);
}

// Both names are cleared because the project name stands in for an empty world name; clearing the
// world name alone would still give "Tank".
void tst_ProjectData::emptyWorldNameAddsNothing()
{
    Pr::Config c = config();
    c.defaultWorld.clear();
    c.name.clear();
    // Has to be in place before the planner is called, so that it sees the failed condition.
    TestSupport::SoftAssertSpy asserts;
    RecordingSteps steps(path("Tank"));
    Pr::Private::addAppTemplateData(steps, Pr::AppTemplate::Empty, c, sdk(58));
    QVERIFY(steps.calls.isEmpty());
    // The condition is matched as source text, so renaming that variable in the planner breaks
    // this line.
    QVERIFY(asserts.conditions().contains(QStringLiteral("!world_name.isEmpty()")));
}

void tst_ProjectData::demoData_data()
{
    QTest::addColumn<QByteArray>("templateId");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("leftOut");

    QTest::newRow("plain demo") << QByteArray()
                                << QStringList { "copyDir|<demo>/data|data|project_data|false" }
                                << QStringList { "core.cvmount", "editor2.cvmount",
                                                 "scripts.cvmount" };
    // With a template id the demo's world is copied under the project's world name and the runtime
    // name in its meta file is set to match. The folder copy then has to leave out both originals,
    // or the project would hold the same world twice.
    QTest::newRow("world taken over for a template")
        << QByteArray("tpl")
        << QStringList { "copyFile|<demo>/data/project.world|data/Tank.world|project_data",
                         "copyFile|<demo>/data/project.world.meta|data/"
                         "Tank.world.meta|project_data",
                         "setXmlAttribute|<project>/data/Tank.world.meta|asset/runtimes/runtime/"
                         "@name[1]|Tank.world",
                         "copyDir|<demo>/data|data|project_data|false" }
        << QStringList { "core.cvmount", "editor2.cvmount", "scripts.cvmount", "project.world",
                         "project.world.meta" };
}

void tst_ProjectData::demoData()
{
    QFETCH(QByteArray, templateId);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, leftOut);
    Pr::Demo demo;
    demo.name = QStringLiteral("harbour");
    demo.path = path("demo");
    Pr::Config c = config();
    c.templateId = templateId;
    RecordingSteps steps(path("Tank"));
    Pr::Private::addDemoData(steps, c, demo);
    for (QString& call : calls)
        call.replace(QLatin1String("<demo>"), demo.path)
            .replace(QLatin1String("<project>"), path("Tank"));
    QCOMPARE(steps.calls, calls);
    // The folder copy is the last step in both rows, so its filter is the last one recorded.
    const auto& keep = steps.filters.back();
    for (const QString& name : leftOut)
        QVERIFY2(!keep(QString(demo.path + "/data/sub/" + name)), qPrintable(name));
    // Only the exact names are dropped; another .world file must still come along.
    QVERIFY(keep(QString(demo.path + "/data/sub/other.world")));
}

// The demo name is matched as a whole and without regard to case: "ROS" counts, "rosbridge" does
// not, although it begins with the same letters.
void tst_ProjectData::rosDemo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("calls");
    QTest::newRow("ros") << "ros" << 9;
    QTest::newRow("ROS") << "ROS" << 9;
    QTest::newRow("rosbridge") << "rosbridge" << 0;
}

void tst_ProjectData::rosDemo()
{
    QFETCH(QString, name);
    QFETCH(int, calls);
    Pr::Demo demo;
    demo.name = name;
    demo.path = path("demo");
    RecordingSteps steps(path("Tank"));
    Pr::Private::addRosDemoContent(steps, config(), demo);
    QCOMPARE(steps.calls.size(), calls);
    // first() and last() must not be called on an empty list, which is what the "rosbridge" row
    // gives.
    if (calls) {
        QCOMPARE(steps.calls.first(),
                 "copyDir|" + demo.path
                     + "/bin/ros/install_windows|bin/ros/install_windows|data|false");
        QCOMPARE(steps.calls.last(),
                 "copyFile|" + demo.path + "/bin/libssl-1_1-x64.dll|bin/libssl-1_1-x64.dll|data");
    }
}

void tst_ProjectData::igData()
{
    Pr::Config c = config();
    // Ig is listed twice, with another template in between, to show that its data is copied once
    // and its configuration edited once.
    c.appTemplates = { Pr::AppTemplate::Ig, Pr::AppTemplate::Vr, Pr::AppTemplate::Ig };
    RecordingSteps steps(path("Tank"));
    Pr::Private::addIgData(steps, c, sdk(51));
    QCOMPARE(steps.callsOf(QStringLiteral("copyDir")),
             QStringList { "copyDir|" + path("sdk/utils/project/template/ig/ig_data")
                           + "|ig_data|project_data|false" });
    QCOMPARE(int(steps.actions.size()), 1);

    // 50 is the last version for which no ig_data folder is copied.
    RecordingSteps older(path("Tank"));
    Pr::Private::addIgData(older, c, sdk(50));
    QVERIFY(older.callsOf(QStringLiteral("copyDir")).isEmpty());

    // With a demo id set, no configuration edit may be queued.
    c.demoId = "demo";
    RecordingSteps withDemo(path("Tank"));
    Pr::Private::addIgData(withDemo, c, sdk(51));
    QVERIFY2(withDemo.actions.empty(), "a demo-based project got the IG configuration edit");
}

void tst_ProjectData::igConfigEdit()
{
    writeFile(path("Tank/data/ig_config.xml"),
              "<?xml version=\"1.0\"?>\n<ig_config><databases><database world_name=\"old\"/>"
              "<database world_name=\"second\"/></databases></ig_config>\n");
    RecordingSteps steps(path("Tank"));
    // config() lists just the Empty template, yet the edit is queued all the same, so front()
    // below has an action to return.
    Pr::Private::addIgData(steps, config(), sdk(51));
    steps.actions.front()();
    const QByteArray saved = fileContents(path("Tank/data/ig_config.xml"));
    // Only the first database gets the project's world. The two tabs and the space before "/>"
    // come from writing the file out anew, so this line also fixes the output format.
    QVERIFY2(saved.contains("\t\t<database world_name=\"Tank\" />"), saved.constData());
    QVERIFY(saved.contains("world_name=\"second\""));

    // A broken file stays as it is, without a word.
    writeFile(path("Tank/data/ig_config.xml"), "<ig_config><broken");
    TestSupport::LogCapture log;
    // Runs the same action a second time. It reads the file when it runs, not when it was planned,
    // so it meets the broken content written just above.
    steps.actions.front()();
    QCOMPARE(fileContents(path("Tank/data/ig_config.xml")), QByteArray("<ig_config><broken"));
    QVERIFY(log.lines().isEmpty());
}

// The file is copied only by the upgrade that steps from 50 to 51. From 51 on it is not copied
// again, and an upgrade that ends at 50 doesn't need it yet.
void tst_ProjectData::igMountFile_data()
{
    QTest::addColumn<quint16>("from");
    QTest::addColumn<quint16>("to");
    QTest::addColumn<bool>("copied");
    QTest::newRow("50 to 51") << quint16(50) << quint16(51) << true;
    QTest::newRow("51 to 52") << quint16(51) << quint16(52) << false;
    QTest::newRow("49 to 50") << quint16(49) << quint16(50) << false;
}

void tst_ProjectData::igMountFile()
{
    QFETCH(quint16, from);
    QFETCH(quint16, to);
    QFETCH(bool, copied);
    Pr::Project project;
    // Has its own folder, so the SDK being left and the one being moved to don't share a path.
    Pr::Sdk old = sdk(from, QStringLiteral("old"));
    project.setHostSdk(old, Utils::Linux);
    Pr::Config c = config();
    c.appTemplates = { Pr::AppTemplate::Ig };
    RecordingSteps steps(path("Tank"));
    Pr::Private::addIgMountFile(steps, project, c, sdk(to));
    QCOMPARE(steps.calls.size(), copied ? 1 : 0);
}

void tst_ProjectData::migrationScripts()
{
    // The name depends on the target system, so it is asked for with the same OS value that the
    // planner gets below.
    const QString tool = Utils::exeName(u"cvn_2.5.0.1_x64", Utils::Linux);
    RecordingSteps steps(path("Tank"));
    Pr::Private::addMigrationScripts(steps, sdk(56), Utils::Linux);
    QCOMPARE(steps.calls,
             QStringList { "copyDir|" + path("sdk/utils/upgrade")
                           + "|utils/upgrade|migration_scripts|false" });
    const auto& keep = steps.filters.front();
    QVERIFY(!keep(QString(path("sdk/utils/upgrade/") + tool)));
    // The tool is dropped by file name at whatever depth it lies.
    QVERIFY(!keep(QString(path("sdk/utils/upgrade/deep/er/") + tool)));
    QVERIFY(keep(QString(path("sdk/utils/upgrade/2.8/x.cvn"))));

    RecordingSteps windows(path("Tank"));
    Pr::Private::addMigrationScripts(windows, sdk(56), Utils::Win);
    // The same tool is left out for a Windows target, this time with its .exe ending, so the
    // filter follows the OS argument and not the machine running the test.
    QVERIFY(!windows.filters.front()(QString(path("sdk/utils/upgrade/cvn_2.5.0.1_x64.exe"))));

    // For 55 the scripts travel with the editor data, as editorData() shows, so no separate copy
    // is made.
    RecordingSteps older(path("Tank"));
    Pr::Private::addMigrationScripts(older, sdk(55), Utils::Linux);
    QVERIFY(older.calls.isEmpty());
}

// Each row sets one condition and keeps the rest neutral: 0 for editions, APIs and features, an
// empty plugin, Both for precision and Cross for the OS. A wrong result thus points at one
// condition. The other side is a Linux project with C++, float precision and the plugin "Radar".
void tst_ProjectData::customTaskConditions_data()
{
    QTest::addColumn<int>("editions");
    QTest::addColumn<int>("sdkEdition");
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<int>("apis");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("os");
    QTest::addColumn<int>("features");
    QTest::addColumn<bool>("applies");

    const int velmor = int(Pr::Edition::Velmor);
    const int any = 0;
    const int both = int(Pr::Precision::Both);
    const int cross = int(Utils::Cross);
    QTest::newRow("no condition") << any << int(Pr::Edition::Brenna) << QString() << any << both
                                  << cross << 0 << true;
    // An SDK with no edition set must not slip past a limit on editions.
    QTest::newRow("Velmor only, edition 0")
        << velmor << 0 << QString() << any << both << cross << 0 << false;
    QTest::newRow("Velmor only, Ostra")
        << velmor << int(Pr::Edition::Ostra) << QString() << any << both << cross << 0 << false;
    QTest::newRow("Velmor only, Velmor")
        << velmor << velmor << QString() << any << both << cross << 0 << true;
    QTest::newRow("plugin in another case")
        << any << velmor << "radar" << any << both << cross << 0 << true;
    QTest::newRow("plugin not there")
        << any << velmor << "sonar" << any << both << cross << 0 << false;
    QTest::newRow("API in the mask")
        << any << velmor << QString() << int(Pr::AppApi::CPP_APIS) << both << cross << 0 << true;
    QTest::newRow("API outside the mask")
        << any << velmor << QString() << int(Pr::AppApi::Cs_Dnc) << both << cross << 0 << false;
    QTest::newRow("other precision")
        << any << velmor << QString() << any << int(Pr::Precision::Double) << cross << 0 << false;
    QTest::newRow("same precision")
        << any << velmor << QString() << any << int(Pr::Precision::Float) << cross << 0 << true;
    QTest::newRow("other OS") << any << velmor << QString() << any << both << int(Utils::Win) << 0
                              << false;
    QTest::newRow("same OS") << any << velmor << QString() << any << both << int(Utils::Linux) << 0
                             << true;
    // The SDK made by sdk() sets no features, so requiring any single one must fail.
    QTest::newRow("missing feature")
        << any << velmor << QString() << any << both << cross << 1 << false;
}

// Applies a folder task with one child. The child carries no conditions of its own, so a refused
// parent must also hold back its child, and the list of calls is empty.
void tst_ProjectData::customTaskConditions()
{
    QFETCH(int, editions);
    QFETCH(int, sdkEdition);
    QFETCH(QString, plugin);
    QFETCH(int, apis);
    QFETCH(int, precision);
    QFETCH(int, os);
    QFETCH(int, features);
    QFETCH(bool, applies);

    Pr::SdkMeta::CustomTask node;
    node.type = Pr::SdkMeta::CustomTask::Type::CreateDir;
    node.destinationPath = QStringLiteral("extra");
    node.tag = QStringLiteral("extra_tag");
    node.editions = Pr::Editions(editions);
    node.apis = Pr::AppApis(apis);
    node.precision = Pr::Precision(precision);
    node.os = Utils::OsType(os);
    node.requiredFeatures = Pr::Features(features);
    node.plugin = plugin;
    Pr::SdkMeta::CustomTask child;
    child.type = Pr::SdkMeta::CustomTask::Type::CopyFile;
    child.sourcePath = QStringLiteral("a.txt");
    child.destinationPath = QStringLiteral("extra/a.txt");
    // Turns the child's step into copyFileNoReplace, which is the name expected below.
    child.replace = false;
    child.tag = QStringLiteral("extra_tag");
    node.children.push_back(child);

    Pr::Sdk s = sdk(58);
    s.edition = Pr::Edition(sdkEdition);
    Pr::Config c = config(Pr::AppApi::Cpp_CMake);
    // Spelled with a capital, while the table asks for "radar".
    c.plugins = QStringList { QStringLiteral("Radar") };
    RecordingSteps steps(path("Tank"));
    Pr::Private::applyCustomTask(steps, node, s, c, std::nullopt);
    // The extra parentheses around the list are needed: the preprocessor would otherwise split the
    // macro's arguments at the comma inside the braces.
    if (applies)
        QCOMPARE(steps.calls,
                 (QStringList { "createDir|extra|extra_tag",
                                "copyFileNoReplace|" + s.path + "/a.txt|extra/a.txt|extra_tag" }));
    else
        QVERIFY2(steps.calls.isEmpty(), qPrintable(steps.calls.join(QLatin1Char('\n'))));
}

// A task that copies from a demo has nothing to copy when there is none, but that differs from an
// unmet condition: the parent's own step is skipped and its child, which takes its file from the
// SDK, still runs.
void tst_ProjectData::customTaskFromDemoWithoutDemo()
{
    Pr::SdkMeta::CustomTask node;
    node.type = Pr::SdkMeta::CustomTask::Type::CopyDir;
    node.source = Pr::SdkMeta::CustomTask::Source::Demo;
    node.sourcePath = QStringLiteral("extra");
    node.destinationPath = QStringLiteral("extra");
    node.tag = QStringLiteral("t");
    // Shows up as the last field of the recorded copyDir, "true" here where the other folder
    // copies in these tests have "false".
    node.tagOnlyChildren = true;
    Pr::SdkMeta::CustomTask child;
    child.type = Pr::SdkMeta::CustomTask::Type::CopyFile;
    child.sourcePath = QStringLiteral("b.txt");
    child.destinationPath = QStringLiteral("b.txt");
    child.tag = QStringLiteral("t");
    node.children.push_back(child);

    RecordingSteps steps(path("Tank"));
    Pr::Private::applyCustomTask(steps, node, sdk(58), config(), std::nullopt);
    QCOMPARE(steps.calls, QStringList { "copyFile|" + path("sdk") + "/b.txt|b.txt|t" });

    Pr::Demo demo;
    demo.path = path("demo");
    RecordingSteps withDemo(path("Tank"));
    Pr::Private::applyCustomTask(withDemo, node, sdk(58), config(), demo);
    QCOMPARE(withDemo.calls.first(), "copyDir|" + path("demo") + "/extra|extra|t|true");
}

// Starts a QCoreApplication without a GUI, which gives runSteps() the event loop it needs to wait
// for a signal. The .moc include has to stay because the Q_OBJECT class is declared in a source
// file.
QTEST_GUILESS_MAIN(tst_ProjectData)
#include "tst_projectdata.moc"
