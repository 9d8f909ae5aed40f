/*
 * Checks how add-on and asset packages are turned into copy steps for a project, and how lists of
 * such packages are reduced to the newest versions. Most tests write a small package to disk,
 * register it, run a planner function against a step recorder and compare the recorded calls and
 * path filters with the expected ones. The last test feeds the same planner into a real processing
 * task and inspects the resulting folder and file list. Workspace and registries are rebuilt for
 * each test row, so packages must be added and their ids checked before the planner is called.
 */
#include "fixtureregistries.h"
#include "fixturesdk.h"
#include "fs/paths.h"
#include "project/core/filelist.h"
#include "project/core/types.h"
#include "project/private/planners/addons.h"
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

// QTest::addColumn and QFETCH pass values through the meta-type system, so both enums have to be
// declared before the data functions use them.
Q_DECLARE_METATYPE(Pr::Precision)
Q_DECLARE_METATYPE(Pr::AppApi)

namespace {

// Expected library names are built for the machine running the test, and configWith() puts the
// same value in the config, so the two sides agree on every platform.
const Utils::OsType Host = Utils::Host::osType();

// Sets just the three fields the tests vary or depend on; the rest of the config keeps its
// defaults.
Pr::Config configWith(Pr::Precision precision, Pr::AppApi api = Pr::AppApi::Cpp_Vs2015)
{
    Pr::Config config;
    config.precision = precision;
    config.appApi = api;
    config.os = Host;
    return config;
}

// Builds a record in memory only, with no package behind it. Without an explicit id, name and
// version are joined: "a" and "1.10" give "a1.10". An explicit id lets two records share a name
// and version and still be told apart.
Pr::Addon addonRecord(const QString& name, const QString& version, const QString& id = {})
{
    Pr::Addon addon;
    addon.id = id.isEmpty() ? name + version : id;
    addon.name = name;
    addon.version = version;
    return addon;
}

// Returns just the ids, in list order. Whatever doesn't convert to an add-on is read as an asset,
// so an element of neither type yields the id of a default asset rather than an error; callers
// check the element types separately.
QStringList idsAndVersions(const QVariantList& list)
{
    QStringList result;
    for (const QVariant& data : list) {
        if (data.canConvert<Pr::Addon>())
            result.append(data.value<Pr::Addon>().id);
        else
            result.append(data.value<Pr::Asset>().id);
    }
    return result;
}

} // namespace

// Qt Test runs the private slots. A slot whose name ends in _data fills the table for the test of
// the same name, which then runs once per row. initTestCase() runs once at the start, while init()
// and cleanup() surround every row, so no row sees packages added by another.
class tst_AddonContent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void binariesFolder_data();
    void binariesFolder();
    void externPluginLibraries_data();
    void externPluginLibraries();
    void refusedExternPlugin();
    void libBeforeBin();
    void rootFilter();
    void dataFilter_data();
    void dataFilter();
    void binariesBeforeFiles();
    void wrongElementsAreSkipped();
    void keepNewest_data();
    void keepNewest();
    void assetFamily();
    void realRun();

private:
    // Writes an add-on (or asset) package with these files and registers it; returns its id.
    QString addPackage(const QString& name, const QStringList& files, bool asset = false,
                       const QString& externPlugin = {});
    QString packagePath(const QString& name, bool asset = false) const;
    QVariantList listOf(const QString& id, bool asset = false) const;

    // Kept as a member so that the temporary home outlives all tests; its folder is removed when
    // the test object is destroyed.
    QTemporaryDir home_;
    // Declared before registries_, which is built from raw pointers into it. Members are destroyed
    // in reverse order, so the registries go first even if cleanup() didn't run.
    std::unique_ptr<TestSupport::Workspace> work_;
    std::unique_ptr<FixtureSdk::PackageRegistries> registries_;
};

void tst_AddonContent::initTestCase()
{
    // Has to happen before the first init(), so that the workspace and registries are created with
    // the isolated home already in place.
    QVERIFY(TestSupport::isolateHome(home_));
}

void tst_AddonContent::init()
{
    // The workspace comes first because the registries take its file system and config as raw
    // pointers.
    work_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("addoncontent"));
    QVERIFY(work_->work.isValid());
    registries_
        = std::make_unique<FixtureSdk::PackageRegistries>(work_->fs.get(), work_->config.get());
}

void tst_AddonContent::cleanup()
{
    // Reverse order of init(): the registries still hold pointers into the workspace, so they must
    // be gone before it is.
    registries_.reset();
    work_.reset();
}

// The single place that decides where a package lies, used both for writing it and for the
// expected paths. The asset flag must match the one given to addPackage(), or the paths won't.
QString tst_AddonContent::packagePath(const QString& name, bool asset) const
{
    return work_->path((asset ? QStringLiteral("assets/") : QStringLiteral("addons/")) + name);
}

// An empty result means that building, writing or registering failed. Tests must check it before
// going on, since the id is later used for lookups and expected tags.
QString tst_AddonContent::addPackage(const QString& name, const QStringList& files, bool asset,
                                     const QString& externPlugin)
{
    FixtureSdk::AddonOptions options;
    options.name = name;
    options.externPlugin = externPlugin;
    const QString path = packagePath(name, asset);
    if (!FixtureSdk::buildAddon(path, options))
        return {};
    // An entry ending in a slash becomes an empty folder; any other becomes a file whose content
    // is its own relative path.
    for (const QString& file : files) {
        if (file.endsWith('/') ? !QDir().mkpath(Fs::join(path, file))
                               : !writeFile(Fs::join(path, file), file.toUtf8()))
            return {};
    }
    const auto id = asset ? registries_->assets->add(path) : registries_->addons->add(path);
    return QString::fromUtf8(id.value_or(QByteArray()));
}

// Wraps one registered package as the list type the planners take. value() needs a successful
// lookup, so the id must come from a successful addPackage() with the same asset flag.
QVariantList tst_AddonContent::listOf(const QString& id, bool asset) const
{
    if (asset)
        return { QVariant::fromValue(registries_->provider->getAsset(id).value()) };
    return { QVariant::fromValue(registries_->provider->getAddon(id).value()) };
}

// With Float the source is the narrower "bin/float" folder and needs no filter. The other two
// precisions copy all of "bin" and have to filter the float content out.
void tst_AddonContent::binariesFolder_data()
{
    QTest::addColumn<Pr::Precision>("precision");
    QTest::addColumn<QString>("folder"); // copied into "bin"
    QTest::addColumn<bool>("skipsFloat");

    QTest::newRow("float uses bin/float") << Pr::Precision::Float << "bin/float" << false;
    QTest::newRow("double leaves float out") << Pr::Precision::Double << "bin" << true;
    QTest::newRow("both leaves float out") << Pr::Precision::Both << "bin" << true;
}

void tst_AddonContent::binariesFolder()
{
    QFETCH(Pr::Precision, precision);
    QFETCH(QString, folder);
    QFETCH(bool, skipsFloat);

    // The three files give each row something to choose from: a plain library, one in the float
    // folder, and one in an unrelated subfolder.
    const QString id = addPackage("plain", { "bin/plain.so", "bin/float/plain.so", "bin/x/y.txt" });
    QVERIFY(!id.isEmpty());
    const QString path = packagePath("plain");

    RecordingSteps steps(QStringLiteral("/project"), work_->fs.get());
    addAddonBinaries(steps, configWith(precision), listOf(id), registries_->provider.get());
    QCOMPARE(steps.calls,
             QStringList {
                 QStringLiteral("copyDir|%1|bin|addon_%2|false").arg(Fs::join(path, folder), id) });

    const auto& filter = steps.filters.at(0);
    // An empty std::function means that everything is copied. It must not be called, hence the
    // condition around the checks below.
    QCOMPARE(bool(filter), skipsFloat);
    if (skipsFloat) {
        QVERIFY(filter(Fs::join(path, "bin/plain.so")));
        QVERIFY(filter(Fs::join(path, "bin/float"))); // the folder itself is made, empty
        // "float" counts as a whole folder name at any depth: "bin/x/float/deep.so" is dropped,
        // while "bin/floaty/a.so" passes because its folder merely starts with those letters.
        QVERIFY(!filter(Fs::join(path, "bin/float/plain.so")));
        QVERIFY(!filter(Fs::join(path, "bin/x/float/deep.so")));
        QVERIFY(filter(Fs::join(path, "bin/x/y.txt")));
        QVERIFY(filter(Fs::join(path, "bin/floaty/a.so")));
    }
}

// The Double names carry "_double" ahead of "_x64", and each precision expects two libraries, the
// second with a trailing "d". Their order in the list is also the expected order of the copy
// calls.
void tst_AddonContent::externPluginLibraries_data()
{
    QTest::addColumn<Pr::Precision>("precision");
    QTest::addColumn<QStringList>("libraries");
    QTest::newRow("double") << Pr::Precision::Double
                            << QStringList { Utils::dllName(u"Ext_double_x64", Host),
                                             Utils::dllName(u"Ext_double_x64d", Host) };
    QTest::newRow("float") << Pr::Precision::Float
                           << QStringList { Utils::dllName(u"Ext_x64", Host),
                                            Utils::dllName(u"Ext_x64d", Host) };
}

// The two single-file copies must precede the folder copy. Both rows expect "bin" as the folder
// source, even the float one, because this package lists nothing under "bin/float"; compare
// binariesFolder(), where that folder exists and is used.
void tst_AddonContent::externPluginLibraries()
{
    QFETCH(Pr::Precision, precision);
    QFETCH(QStringList, libraries);

    // The libraries lie in "bin" too, but are taken from the install folder itself; missing
    // ones are the copy step's to report.
    const QString id = addPackage(
        "withplugin", { "bin/" + libraries.at(0), "bin/Ext_notes.xml", "bin/a.pdb" }, false, "Ext");
    QVERIFY(!id.isEmpty());
    const QString path = packagePath("withplugin");

    RecordingSteps steps(QStringLiteral("/project"), work_->fs.get());
    addAddonBinaries(steps, configWith(precision), listOf(id), registries_->provider.get());
    const QString tag = "addon_" + id;
    QCOMPARE(steps.calls,
             QStringList({ QStringLiteral("copyBinaryFile|%1|bin/%2|%3")
                               .arg(Fs::join(path, libraries.at(0)), libraries.at(0), tag),
                           QStringLiteral("copyBinaryFile|%1|bin/%2|%3")
                               .arg(Fs::join(path, libraries.at(1)), libraries.at(1), tag),
                           QStringLiteral("copyDir|%1/bin|bin|%2|false").arg(path, tag) }));
    // Nothing of the folder is left out but "float" content.
    const auto& filter = steps.filters.at(0);
    // Either there is no filter or it must accept these files. The null test comes first because
    // calling an empty std::function throws.
    for (const QString& file :
         QStringList { "bin/Ext_notes.xml", "bin/a.pdb", "bin/" + libraries.at(0) })
        QVERIFY(!filter || filter(Fs::join(path, file)));
}

// The bad name is set on a copy of the record, not in the package on disk, so one registered
// package serves all the names.
void tst_AddonContent::refusedExternPlugin()
{
    const QString id = addPackage("badplugin", { "bin/a.so" });
    QVERIFY(!id.isEmpty());
    // The names cover climbing out of the folder, both kinds of path separator, and the folder
    // itself.
    for (const QString& name : QStringList { "../x", "a/b", "c\\d", "." }) {
        Pr::Addon addon = registries_->provider->getAddon(id).value();
        addon.extern_plugin = name;
        RecordingSteps steps(QStringLiteral("/project"), work_->fs.get());
        // Keeps only warnings of the "Project" category, so other log output can't disturb the
        // count below. A new capture per name makes that count start at zero.
        LogCapture log([](const LogCapture::Line& line) {
            return line.category == QLatin1String("Project") && line.type == QtWarningMsg;
        });
        // The complete planner is used rather than addAddonBinaries(), to show that a refused name
        // doesn't stop the later file pass either: one folder copy comes from "bin" and one from
        // the package root.
        addAddons(steps, configWith(Pr::Precision::Double), { QVariant::fromValue(addon) },
                  registries_->provider.get());
        QVERIFY2(steps.callsOf("copyBinaryFile").isEmpty(), qPrintable(name));
        // The rest of the package still comes.
        QCOMPARE(steps.callsOf("copyDir").size(), 2);
        const QStringList warnings = log.texts();
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.at(0).contains(id) && warnings.at(0).contains("extern_plugin"));
        // The warning names the package and the field but must not repeat the refused value. The
        // one-character name "." is exempt, as a dot can appear in the text for other reasons.
        if (name.size() > 1)
            QVERIFY2(!warnings.at(0).contains(name), qPrintable(warnings.at(0)));
    }
}

// When a package has both folders, "lib" alone is the source for the project's "bin". The
// package's own "bin" still arrives, but through the root copy, which is why that filter has to
// let both names pass.
void tst_AddonContent::libBeforeBin()
{
    const QString id = addPackage("both", { "lib/a.so", "bin/b.so", "readme.txt" });
    QVERIFY(!id.isEmpty());
    const QString path = packagePath("both");
    RecordingSteps steps(QStringLiteral("/project"), work_->fs.get());
    addAddons(steps, configWith(Pr::Precision::Double), listOf(id), registries_->provider.get());
    const QString tag = "addon_" + id;
    QCOMPARE(steps.calls,
             QStringList({ QStringLiteral("copyDir|%1/lib|bin|%2|false").arg(path, tag),
                           QStringLiteral("copyDir|%1|.|%2|false").arg(path, tag) }));
    // Both folders also land in the project root under their own names.
    const auto& root = steps.filters.at(1);
    QVERIFY(root(Fs::join(path, "lib")));
    QVERIFY(root(Fs::join(path, "bin")));
}

// The file pass copies "data" and "source" by themselves, then the root with a filter that keeps
// them from being copied twice.
void tst_AddonContent::rootFilter()
{
    const QString id = addPackage("rooted", { "source/a.cpp", "data/a.txt", "readme.txt" });
    QVERIFY(!id.isEmpty());
    const QString path = packagePath("rooted");
    RecordingSteps steps(QStringLiteral("/project"), work_->fs.get());
    addAddonFiles(steps, configWith(Pr::Precision::Double), listOf(id),
                  registries_->provider.get());
    const QString tag = "addon_" + id;
    QCOMPARE(steps.calls,
             QStringList({ QStringLiteral("copyDir|%1/data|data|%2|false").arg(path, tag),
                           QStringLiteral("copyDir|%1/source|source|%2|false").arg(path, tag),
                           QStringLiteral("copyDir|%1|.|%2|false").arg(path, tag) }));
    // "source" is copied whole, so it has no filter.
    QVERIFY(!steps.filters.at(1));
    const auto& root = steps.filters.at(2);
    // Matching is on the start of the path relative to the package, which is why "database.txt"
    // falls with "data" and ".metadata" with ".meta".
    for (const QString& left :
         QStringList { "manifest", "manifest.bak", "source", "source/a.cpp", "data", "database.txt",
                       ".meta", ".meta/images/card.png", ".metadata" })
        QVERIFY2(!root(Fs::join(path, left)), qPrintable(left));
    // The match is case-sensitive and applies at the top level only: "Data" passes, and so do
    // "docs/manifest" and "x/data".
    for (const QString& kept :
         QStringList { "readme.txt", "bin", "lib", "Data", "docs/manifest", "x/data" })
        QVERIFY2(root(Fs::join(path, kept)), qPrintable(kept));
}

// The fps content is dropped only when both the add-on name and the API match. The last two rows
// change one of these each and expect the content to stay.
void tst_AddonContent::dataFilter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Pr::AppApi>("api");
    QTest::addColumn<bool>("dropsFps");

    QTest::newRow("sample content, C++") << "docs_sample_content" << Pr::AppApi::Cpp_Vs2015 << true;
    QTest::newRow("sample content, CvScript")
        << "docs_sample_content" << Pr::AppApi::CvScript << true;
    QTest::newRow("sample content, .NET") << "docs_sample_content" << Pr::AppApi::Cs_Dnc << false;
    QTest::newRow("other add-on, C++") << "docs_other" << Pr::AppApi::Cpp_Vs2015 << false;
}

// The package holds a single data file so that its "data" folder exists. The filter is then asked
// about paths that needn't exist, since it decides by name.
void tst_AddonContent::dataFilter()
{
    QFETCH(QString, name);
    QFETCH(Pr::AppApi, api);
    QFETCH(bool, dropsFps);

    const QString id = addPackage(name, { "data/fps/a.world" });
    QVERIFY(!id.isEmpty());
    const QString data = Fs::join(packagePath(name), "data");
    RecordingSteps steps(QStringLiteral("/project"), work_->fs.get());
    addAddonFiles(steps, configWith(Pr::Precision::Double, api), listOf(id),
                  registries_->provider.get());
    QCOMPARE(steps.callsOf("copyDir").at(0),
             QStringLiteral("copyDir|%1|data|addon_%2|false").arg(data, id));
    const auto& filter = steps.filters.at(0);
    // Again a prefix test relative to "data": "fps.txt" is treated like the "fps" folder, while
    // "levels/fps" and the upper-case "FPS" stay in every row.
    for (const QString& fps : QStringList { "fps", "fps_demo", "fps_demo/level.world", "fps.txt" })
        QCOMPARE(filter(Fs::join(data, fps)), !dropsFps);
    for (const QString& kept : QStringList { "levels/fps", "a.world", "FPS" })
        QVERIFY2(filter(Fs::join(data, kept)), qPrintable(kept));
    // guids.db never comes, at any depth and for every add-on.
    for (const QString& guids : QStringList { "guids.db", "levels/guids.db", "a/b/c/guids.db" })
        QVERIFY2(!filter(Fs::join(data, guids)), qPrintable(guids));
    QVERIFY(filter(Fs::join(data, "guids.db.bak")));
}

// Binaries of all packages come before the files of any. Going package by package would put the
// first package's root copy ahead of the second one's binaries and fail here.
void tst_AddonContent::binariesBeforeFiles()
{
    const QString first = addPackage("first", { "bin/a.so", "readme.txt" });
    const QString second = addPackage("second", { "lib/b.so", "data/x.txt" });
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    RecordingSteps steps(QStringLiteral("/project"), work_->fs.get());
    addAddons(steps, configWith(Pr::Precision::Double), listOf(first) + listOf(second),
              registries_->provider.get());
    QStringList destinations;
    // Fields count from zero, so 2 to 3 are destination and tag:
    // "copyDir|/p/bin|bin|addon_x|false" becomes "bin|addon_x".
    for (const QString& call : steps.calls)
        destinations.append(call.section('|', 2, 3));
    QCOMPARE(destinations,
             QStringList({ "bin|addon_" + first, "bin|addon_" + second, ".|addon_" + first,
                           "data|addon_" + second, ".|addon_" + second }));
}

// A bad element must raise a soft assert and be passed over, without ending the loop, so the valid
// package at the end of the list is still handled.
void tst_AddonContent::wrongElementsAreSkipped()
{
    const QString id = addPackage("good", { "bin/a.so" });
    QVERIFY(!id.isEmpty());
    const QVariantList list
        = { QVariant(QStringLiteral("text")), QVariant::fromValue(addonRecord("missing", "1.0")),
            QVariant::fromValue(Pr::Asset {}), listOf(id).at(0) };
    RecordingSteps steps(QStringLiteral("/project"), work_->fs.get());
    SoftAssertSpy asserts;
    addAddons(steps, configWith(Pr::Precision::Double), list, registries_->provider.get());
    // The conditions in list order: the text isn't an add-on, the unregistered record has no path,
    // and the asset has the wrong type. The good package adds none.
    const QStringList once
        = { "data.canConvert<Pr::Addon>()", "path.has_value()", "data.canConvert<Pr::Addon>()" };
    // The binary pass and the file pass each walk the whole list, so the three conditions appear
    // twice, six in all.
    QCOMPARE(asserts.conditions(), once + once);
    // Both calls belong to the good package: its "bin" folder and its root.
    QCOMPARE(steps.calls.size(), 2);
}

// An entry is "name version", optionally followed by a colon and a mark that goes into the id but
// not into the version. The mark shows which of two equal versions survived.
void tst_AddonContent::keepNewest_data()
{
    QTest::addColumn<QStringList>("versions"); // "name version" in list order
    QTest::addColumn<QStringList>("kept"); // ids (name + version)

    // Version parts compare as numbers, so 10 beats 2; compared as text, "1.2" would win.
    QTest::newRow("1.10 over 1.2") << QStringList { "a 1.2", "a 1.10" } << QStringList { "a1.10" };
    QTest::newRow("older later stays out")
        << QStringList { "a 1.10", "a 1.2" } << QStringList { "a1.10" };
    QTest::newRow("equal keeps the first")
        << QStringList { "a 1.2:x", "a 1.2:y" } << QStringList { "a1.2:x" };
    // A version that can't be ranked against the one already held doesn't replace it.
    QTest::newRow("undecidable keeps the first")
        << QStringList { "a 1.2", "a nightly" } << QStringList { "a1.2" };
    QTest::newRow("suffix decides")
        << QStringList { "a 1.2-beta", "a 1.2" } << QStringList { "a1.2" };
    // A newer version takes the place of the older one instead of moving to the end: "c 2"
    // replaces "c 1" in first position, "a 0.5" loses to "a 1", and "b" comes last.
    QTest::newRow("order of first appearance")
        << QStringList { "c 1", "a 1", "c 2", "b 1", "a 0.5" } << QStringList { "c2", "a1", "b1" };
}

void tst_AddonContent::keepNewest()
{
    QFETCH(QStringList, versions);
    QFETCH(QStringList, kept);

    Pr::Config config;
    // "a 1.2:x" gives name "a", version "1.2" and id "a1.2:x". Each entry goes into both lists, so
    // add-ons and assets are held to the same expectations.
    for (const QString& entry : versions) {
        const QString name = entry.section(' ', 0, 0);
        const QString version = entry.section(' ', 1).section(':', 0, 0);
        const QString id = name + entry.section(' ', 1);
        config.addons.append(QVariant::fromValue(addonRecord(name, version, id)));
        Pr::Asset asset;
        asset.id = id;
        asset.name = name;
        asset.version = version;
        config.assets.append(QVariant::fromValue(asset));
    }
    keepNewestAddons(config);
    QCOMPARE(idsAndVersions(config.addons), kept);
    for (const QVariant& data : config.addons)
        QVERIFY(data.canConvert<Pr::Addon>());
    keepNewestAssets(config);
    QCOMPARE(idsAndVersions(config.assets), kept);
    // Compares the exact type id, so the elements must still be stored as assets and not merely be
    // convertible to them.
    for (const QVariant& data : config.assets)
        QVERIFY(data.userType() == qMetaTypeId<Pr::Asset>());
}

// Assets follow the add-on rules, with their own folder and an "asset_" tag. This one package
// covers plugin libraries, the float folder, data and root in a single expected sequence.
void tst_AddonContent::assetFamily()
{
    const QString id = addPackage("texture_pack", { "data/t.png", "bin/float/t.so" }, true, "Tex");
    QVERIFY(!id.isEmpty());
    const QString path = packagePath("texture_pack", true);
    RecordingSteps steps(QStringLiteral("/project"), work_->fs.get());
    SoftAssertSpy asserts;
    // An add-on in the asset list is the wrong type there.
    const QVariantList list = listOf(id, true) + QVariantList { QVariant::fromValue(Pr::Addon {}) };
    // Float is chosen so that the library names carry no "_double" part and the folder source is
    // "bin/float".
    addAssets(steps, configWith(Pr::Precision::Float), list, registries_->provider.get());
    const QString tag = "asset_" + id;
    const QString floatLib = Utils::dllName(u"Tex_x64", Host);
    const QString floatDebug = Utils::dllName(u"Tex_x64d", Host);
    QCOMPARE(
        steps.calls,
        QStringList({ QStringLiteral("copyBinaryFile|%1/%2|bin/%2|%3").arg(path, floatLib, tag),
                      QStringLiteral("copyBinaryFile|%1/%2|bin/%2|%3").arg(path, floatDebug, tag),
                      QStringLiteral("copyDir|%1/bin/float|bin|%2|false").arg(path, tag),
                      QStringLiteral("copyDir|%1/data|data|%2|false").arg(path, tag),
                      QStringLiteral("copyDir|%1|.|%2|false").arg(path, tag) }));
    // One wrong element, met once in each of the two passes, gives the condition twice.
    QCOMPARE(asserts.conditions(),
             QStringList({ "data.canConvert<Pr::Asset>()", "data.canConvert<Pr::Asset>()" }));
}

// Runs the planned steps for real, to show that the filters work when a folder tree is actually
// walked and not just when asked about single paths.
void tst_AddonContent::realRun()
{
    // A Double project: the "float" folder comes empty into "bin", "guids.db" and the package's
    // own files stay behind, "lib" also lands in the root as it is, and everything that comes
    // carries the package's tag.
    const QString id = addPackage("real",
                                  { "lib/a.txt", "lib/float/f.txt", "data/guids.db",
                                    "data/d/guids.db", "data/d/x.txt", "source/s.cpp", "readme.txt",
                                    "database.txt", ".meta/m.txt" });
    QVERIFY(!id.isEmpty());
    const QString project = work_->path("project");
    QVERIFY(QDir().mkpath(project));
    Pr::Private::ProjectProcessingTask task(project, std::make_unique<Pr::FileList>(),
                                            work_->fs.get(), Host, true);
    addAddons(task, configWith(Pr::Precision::Double), listOf(id), registries_->provider.get());
    // The spy must be connected before run(), or an early signal could be missed. wait() counts
    // only signals that arrive after it is called, so the test relies on finished being delivered
    // from the event loop.
    QSignalSpy finished(&task, &Pr::AsyncTask::finished);
    task.run();
    QVERIFY(finished.wait(10000));

    // The comparison is exact, so a stray file fails it too. "lib/float/f.txt" shows both routes:
    // filtered out on the way to "bin", leaving "bin/float" empty, but present under "lib" through
    // the root copy.
    QCOMPARE(TestSupport::treeEntries(project),
             QStringList({ "bin", "bin/a.txt", "bin/float", "data", "data/d", "data/d/x.txt", "lib",
                           "lib/a.txt", "lib/float", "lib/float/f.txt", "readme.txt", "source",
                           "source/s.cpp" }));
    QStringList tagged;
    // Collects the paths of the file list entries that carry the package's tag.
    for (const QJsonValue& value : task.fileList()->toJson()) {
        const QJsonObject entry = value.toObject();
        if (entry.value("tags").toArray().contains(QJsonValue("addon_" + id)))
            tagged.append(entry.value("file").toString());
    }
    // Checks one path for each route into the project, including the empty folder "bin/float",
    // which needs an entry of its own. Further tagged entries are allowed.
    for (const QString& file : QStringList { "bin/a.txt", "bin/float", "data/d/x.txt", "lib/a.txt",
                                             "readme.txt", "source/s.cpp" })
        QVERIFY2(tagged.contains(file), qPrintable(tagged.join(',')));
}

// Creates a core application without GUI support, which still provides the event loop that
// realRun() waits in. The moc output is included below because the Q_OBJECT class is defined in a
// source file.
QTEST_GUILESS_MAIN(tst_AddonContent)

#include "tst_addoncontent.moc"
