/*
 * Exercises reading and writing of the project document purely in memory, starting from two JSON
 * fixtures, one per supported version. Most cases parse a fixture, change members by path with the
 * helpers below, hand the result to the reader and then check the fields, the error or the
 * document written back. Each "_data" slot fills the table for the slot of the same name, which
 * runs once per row. Test objects hold no state, and every row parses its own copy of a fixture,
 * so rows cannot influence one another. The round-trip tests tie reader and writer together: a
 * rule changed on one side has to be matched on the other.
 */
#include "project/core/projectfile.h"
#include "testsupport/logcapture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using TestSupport::SoftAssertSpy;

namespace {

// Both fixtures are in the writer's own form, so writing them back must give them unchanged.
const char* const kVersion2 = R"json({
    "id": "0b8f1d2e-7c1a-4f57-9a31-2d7f8e6c5b40",
    "version": "2",
    "sdk": {"key": "sdk_linux_2.19", "name": "SDK 2.19", "version": "2.19.0.0", "path": "/opt/sdk",
            "internal_version": 55, "edition": "Velmor", "type": "bin_pro"},
    "project_settings": {
        "name": "Harbour", "display_name": "Harbour Town", "default_world": "harbour",
        "starting_world": "intro", "plugins": ["Water", "Clouds"],
        "plugin_name": "HarbourEditor", "plugin_vendor": "Acme",
        "engine_plugin_name": "HarbourEngine", "engine_plugin_vendor": "Acme Inc.",
        "addons": [{"key": "addon-1", "version": "1.0", "name": "Roads", "title": "Road kit",
                    "description": "Roads and signs", "extern_plugin": "RoadPlugin",
                    "thumb": "road kit.png", "os": "cross", "precision": 1}],
        "assets": [{"key": "asset-2", "version": "2.1", "name": "Trees", "title": "", "description": "",
                    "extern_plugin": "", "thumb": "", "os": "other (3)", "precision": 0}],
        "demo": "demo-1", "samples_pack": "", "template_id": "tmpl-9", "template_name": "Template",
        "template_version": "1.0", "precision": 1, "engine_binaries": "development",
        "project_template": ["ig", "vr"], "component_system": true, "rt_generator": false,
        "build_tool": true, "vn_distributed": false, "ai_docs": true, "editor_plugin": true,
        "engine_plugin": false, "api": "cmakecpp",
        "files": [{"file": "bin", "hash": "", "tags": ["binaries"], "os": ["linux"]},
                  {"file": "bin/libx.so", "hash": "abc", "tags": ["binaries", "corvane"], "os": ["linux"]},
                  {"file": "data", "hash": "", "tags": ["project_data"]}]
    },
    "run_settings": {"application": "custom", "app_name": "bin/harbour", "arguments": "-video_app gl",
                     "rpath": ["lib", "bin/plugins"], "microprofile_enabled": true, "debug": false},
    "edit_settings": {"arguments": "-console", "microprofile_enabled": false, "debug": true},
    "ide_settings": {"tool": "custom", "app_name": "code", "arguments": "$(Folder)", "config_version": 1}
})json";

// The on/off settings have the opposite values of those in kVersion2, so a flag that is dropped or
// written as a constant fails the round trip of one fixture. The two OS entries also differ in
// key, path, edition and "up_to_date", which shows up a swap of the slots. No run, edit or IDE
// block is present, so this fixture covers their absence too.
const char* const kVersion3 = R"json({
    "id": "5d1c0a9e-8b47-4e2f-b6a1-9c3d7e2f4a10",
    "version": "3",
    "os_configs": {
        "windows": {"sdk": {"key": "sdk_windows_2.18", "name": "SDK 2.18", "version": "2.18.0.0",
                            "path": "C:/sdk", "internal_version": 54, "edition": "brenna", "type": "bin"},
                    "up_to_date": false},
        "linux": {"sdk": {"key": "sdk_linux_2.19", "name": "SDK 2.19", "version": "2.19.0.0",
                          "path": "/opt/sdk", "internal_version": 55, "edition": "tamsel", "type": "src"},
                  "up_to_date": true}
    },
    "project_settings": {
        "name": "Bridge", "display_name": "", "default_world": "", "starting_world": "", "plugins": [],
        "plugin_name": "", "plugin_vendor": "", "engine_plugin_name": "", "engine_plugin_vendor": "",
        "addons": [], "assets": [], "demo": "", "samples_pack": "pack-1", "template_id": "",
        "template_name": "", "template_version": "", "precision": 0, "engine_binaries": "release",
        "project_template": [], "component_system": false, "rt_generator": true, "build_tool": false,
        "vn_distributed": true, "ai_docs": false, "editor_plugin": false, "engine_plugin": true,
        "per_os": {"windows": {"api": "vs2015cpp"}, "linux": {"api": "gnumakecpp"}},
        "files": []
    }
})json";

// Ends the whole run on a syntax error, because rows built from a broken fixture would test
// nothing. The usual QVERIFY is no help here: on failure it returns without a value, and this
// function must return one.
QJsonObject parse(const char* json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture: %s at %d", qPrintable(error.errorString()), error.offset);
    return document.object();
}

// Sets (or, for an undefined value, removes) the member at a "/"-separated path.
void setPath(QJsonObject& object, const QStringList& path, const QJsonValue& value)
{
    // The path must hold at least one key. Splitting a string always yields at least one element,
    // so callers that go through split() meet this.
    const QString& key = path.first();
    if (path.size() == 1) {
        if (value.isUndefined())
            object.remove(key);
        else
            object.insert(key, value);
        return;
    }
    // toObject() gives a copy, so the changed child has to be inserted again below or the change
    // would be lost. A missing or non-object member yields an empty object, which means parents
    // are created on the way: setting "run_settings/application" in kVersion3, which has no such
    // block, adds the block.
    QJsonObject child = object.value(key).toObject();
    // Each level drops the first key: "project_settings/per_os/linux" becomes "per_os/linux" for
    // the child and "linux" for the grandchild, where the value is finally set or removed.
    setPath(child, path.mid(1), value);
    object.insert(key, child);
}

// Parses the fixture anew for each call, so a change never reaches another row. It makes one
// change only; tests that need several call setPath on the result. The path is cut at every slash,
// so a key that itself contains a slash cannot be addressed.
QJsonObject patched(const char* base, const QString& path, const QJsonValue& value)
{
    QJsonObject object = parse(base);
    setPath(object, path.split(QLatin1Char('/')), value);
    return object;
}

// Undefined is not the same as null: a default-constructed QJsonValue is null, and setPath would
// store it as a member instead of taking the member out.
const QJsonValue kRemove = QJsonValue(QJsonValue::Undefined);

// For tests in which a successful read is only the starting point. A failure ends the whole run,
// so tests about whether a document is accepted call Pr::fromJson themselves and fail just their
// own row.
Pr::Project readOk(const QJsonObject& document)
{
    const auto project = Pr::fromJson(document);
    if (!project)
        qFatal("fixture did not read: error %d", int(project.error()));
    return *project;
}

// Every field the file carries, where the records' own comparisons leave some out.
bool sameProject(const Pr::Project& a, const Pr::Project& b)
{
    // A field that the comparison of Settings skips has to be named here as well, or
    // everyReadableFileReadsBack would not notice its loss. The file list is not compared, since
    // it is not part of the project and is read separately by Pr::readFileList.
    return a.id == b.id && a.settings == b.settings && a.settings.assets == b.settings.assets
        && a.settings.samplesPackId == b.settings.samplesPackId
        && a.settings.templateId == b.settings.templateId
        && a.settings.templateName == b.settings.templateName
        && a.settings.templateVersion == b.settings.templateVersion
        && a.runSettings == b.runSettings && a.editSettings == b.editSettings
        && a.ideSettings == b.ideSettings && a.osConfigs == b.osConfigs;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared,
// with initTestCase first and each "_data" slot ahead of its test. A test function declared
// outside the slots section would compile but never run.
class tst_ProjectFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void invalidFiles_data();
    void invalidFiles();
    void fileOs_data();
    void fileOs();
    void version2Fields();
    void version3Fields();
    void internalVersion_data();
    void internalVersion();
    void settingsRules();
    void namesThatStaySegments_data();
    void namesThatStaySegments();
    void optionalSettings_data();
    void optionalSettings();
    void oddKeysAreIgnored();
    void roundTrip_data();
    void roundTrip();
    void everyReadableFileReadsBack_data();
    void everyReadableFileReadsBack();
    void writeWithoutOptionalSettings();
    void writeCrossOs();
    void writeVersion2OnEitherHost();
    void fileBytesAreTheDocument_data();
    void fileBytesAreTheDocument();
    void readFileList();
    void importInfo_data();
    void importInfo();
};

// When this slot fails, Qt Test skips the remaining tests. The reader is called directly here
// instead of through readOk, so a bad fixture is reported as a test failure and does not end the
// process.
void tst_ProjectFile::initTestCase()
{
    // The fixtures must be valid before their variations mean anything.
    QVERIFY(Pr::fromJson(parse(kVersion2)).has_value());
    QVERIFY(Pr::fromJson(parse(kVersion3)).has_value());
}

// Each row spoils one thing in a fixture known to read, so the error can only come from that
// change. The errors travel as int, which keeps the column to a built-in type; the test casts the
// reader's error the same way before comparing.
void tst_ProjectFile::invalidFiles_data()
{
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<int>("error");

    const int unsupported = int(Pr::Error::UnsupportedVersion);
    const int invalid = int(Pr::Error::InvalidFormat);
    const int unknownOs = int(Pr::Error::UnknownOs);
    const char* v2 = kVersion2;
    const char* v3 = kVersion3;
    const QString name = QStringLiteral("project_settings/name");

    // The version has to be exactly the text "2" or "3". A number is refused and so is a trailing
    // blank, although blanks around "engine_binaries" are tolerated, as settingsRules shows.
    QTest::newRow("version as a number") << patched(v2, "version", 2) << unsupported;
    QTest::newRow("version 4") << patched(v2, "version", "4") << unsupported;
    QTest::newRow("version with a blank") << patched(v2, "version", "2 ") << unsupported;
    QTest::newRow("version missing") << patched(v2, "version", kRemove) << unsupported;
    // A version 2 file has no field for its OS, which is taken from words in the SDK key.
    // "sdk_2.19" contains neither word, and without an SDK there is no key to search, so both rows
    // give the OS error and not the format error.
    QTest::newRow("sdk key names no os") << patched(v2, "sdk/key", "sdk_2.19") << unknownOs;
    QTest::newRow("sdk missing") << patched(v2, "sdk", kRemove) << unknownOs;
    QTest::newRow("api missing") << patched(v2, "project_settings/api", kRemove) << invalid;
    QTest::newRow("api unknown") << patched(v2, "project_settings/api", "vs2019cpp") << invalid;
    // The project's own precision must be 0 or 1. The same 2 is tolerated in an add-on, where it
    // reads as Float, and readImportInfo passes it on unchecked.
    QTest::newRow("precision both") << patched(v2, "project_settings/precision", 2) << invalid;
    QTest::newRow("precision as text") << patched(v2, "project_settings/precision", "1") << invalid;
    // Guards against plain conversion to an integer, which would turn 0.5 into 0, a valid value.
    QTest::newRow("precision fraction")
        << patched(v2, "project_settings/precision", 0.5) << invalid;
    QTest::newRow("precision missing")
        << patched(v2, "project_settings/precision", kRemove) << invalid;
    QTest::newRow("binaries unknown")
        << patched(v2, "project_settings/engine_binaries", "debug") << invalid;
    QTest::newRow("binaries missing")
        << patched(v2, "project_settings/engine_binaries", kRemove) << invalid;
    // Leaving the member out is an error, while an empty array is accepted and means no templates.
    QTest::newRow("template missing")
        << patched(v2, "project_settings/project_template", kRemove) << invalid;
    // Templates are listed one by one, as in ["ig", "vr"]. One unknown element spoils the file
    // even when its neighbours are valid.
    QTest::newRow("template list with a combination")
        << patched(v2, "project_settings/project_template", QJsonArray { "ig", "igvr" }) << invalid;
    // The reader takes a list or a single text here, but no other type.
    QTest::newRow("template as a number")
        << patched(v2, "project_settings/project_template", 3) << invalid;
    QTest::newRow("settings missing") << patched(v2, "project_settings", kRemove) << invalid;
    QTest::newRow("settings not an object")
        << patched(v2, "project_settings", QJsonArray {}) << invalid;
    // Leaving out "per_os" altogether is allowed, as version3Fields shows, but an entry that is
    // there for a known OS must carry a valid API.
    QTest::newRow("per-os entry without api")
        << patched(v3, "project_settings/per_os/linux", QJsonObject {}) << invalid;
    QTest::newRow("per-os api unknown")
        << patched(v3, "project_settings/per_os/windows/api", "vs2017") << invalid;

    // Names become file and folder names: one path segment each.
    QTest::newRow("name climbs out") << patched(v2, name, "../evil") << invalid;
    QTest::newRow("name with slash") << patched(v2, name, "a/b") << invalid;
    QTest::newRow("name with backslash") << patched(v2, name, "a\\b") << invalid;
    QTest::newRow("name with drive colon") << patched(v2, name, "C:evil") << invalid;
    QTest::newRow("name is dot dot") << patched(v2, name, "..") << invalid;
    QTest::newRow("name is dot") << patched(v2, name, ".") << invalid;
    QTest::newRow("name with tab") << patched(v2, name, "a\tb") << invalid;
    QTest::newRow("name with newline") << patched(v2, name, "a\nb") << invalid;
    QTest::newRow("name with delete") << patched(v2, name, QStringLiteral("a\u007fb")) << invalid;
    QTest::newRow("editor plugin name with slash")
        << patched(v2, "project_settings/plugin_name", "x/y") << invalid;
    QTest::newRow("editor plugin vendor dot dot")
        << patched(v2, "project_settings/plugin_vendor", "..") << invalid;
    QTest::newRow("engine plugin name with colon")
        << patched(v2, "project_settings/engine_plugin_name", "a:b") << invalid;
    QTest::newRow("engine plugin vendor backslash")
        << patched(v2, "project_settings/engine_plugin_vendor", "\\") << invalid;
    // One bad entry refuses the whole file; it is not dropped from the list with "Water" kept.
    QTest::newRow("plugin entry climbs out")
        << patched(v2, "project_settings/plugins", QJsonArray { "Water", "../x" }) << invalid;
    // The leading word is stripped from plugin names when they are read. What remains here,
    // "/../../x", still has separators in it, so the prefix must not serve as a way around the
    // segment rule.
    QTest::newRow("plugin entry climbs out after its prefix")
        << patched(v2, "project_settings/plugins", QJsonArray { "Corvane/../../x" }) << invalid;
    // The segment rule does not depend on the file version. A leading slash would turn the name
    // into an absolute path.
    QTest::newRow("version 3 name") << patched(v3, name, "/etc") << invalid;
}

void tst_ProjectFile::invalidFiles()
{
    QFETCH(QJsonObject, document);
    QFETCH(int, error);

    const auto project = Pr::fromJson(document);
    QVERIFY2(!project.has_value(), "the file was read");
    QCOMPARE(int(project.error()), error);
}

// The words are looked for anywhere in the key and in any case. When both occur, linux wins,
// whichever comes first in the key, so "windows_to_linux" belongs to the Linux slot.
void tst_ProjectFile::fileOs_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("os");

    QTest::newRow("linux with a capital") << "sdk_Linux_2.19" << int(Utils::Linux);
    QTest::newRow("both words read as linux") << "windows_to_linux" << int(Utils::Linux);
    QTest::newRow("windows in capitals") << "SDK-WINDOWS" << int(Utils::Win);
}

// Checks that the one SDK and the one API of a version 2 file land in the slot that the key
// selects and that the other slot stays empty. Writing the other OS as 1 - os needs Linux and Win
// to be the values 0 and 1, in either order.
void tst_ProjectFile::fileOs()
{
    QFETCH(QString, key);
    QFETCH(int, os);

    QJsonObject document = patched(kVersion2, "sdk/key", key);
    const Pr::Project project = readOk(document);
    QCOMPARE(project.osConfigs[os].sdk.id, key);
    // Version 2 has no "up_to_date" member, so the single SDK counts as up to date.
    QVERIFY(project.osConfigs[os].upToDate);
    QVERIFY(!project.osConfigs[1 - os].isSupported());
    // The getter that takes an OS returns an optional, and QCOMPARE wants the same type on both
    // sides, hence the wrapped expected value.
    QCOMPARE(project.settings.api(Utils::OsType(os)), std::optional(Pr::AppApi::Cpp_CMake));
    QVERIFY(!project.settings.api(Utils::OsType(1 - os)));
}

// Spot checks of how text and numbers in the file turn into typed fields. roundTrip covers the
// rest of the members, but it could not notice two values swapped consistently by reader and
// writer; these comparisons with fixed values can.
void tst_ProjectFile::version2Fields()
{
    const Pr::Project project = readOk(parse(kVersion2));
    QCOMPARE(project.id, QStringLiteral("0b8f1d2e-7c1a-4f57-9a31-2d7f8e6c5b40"));
    QVERIFY(!project.crossOs());

    const Pr::Sdk& sdk = project.osConfigs[Utils::Linux].sdk;
    QCOMPARE(sdk.name, QStringLiteral("SDK 2.19"));
    QCOMPARE(sdk.path, QStringLiteral("/opt/sdk"));
    QCOMPARE(sdk.internalVersion, quint16(55));
    QCOMPARE(sdk.edition, Pr::Edition::Velmor);
    QCOMPARE(sdk.type, Pr::SdkType::BinPro);

    const Pr::Settings& settings = project.settings;
    QCOMPARE(settings.displayName, QStringLiteral("Harbour Town"));
    QCOMPARE(settings.startingWorld, QStringLiteral("intro"));
    QCOMPARE(settings.enginePluginVendor, QStringLiteral("Acme Inc."));
    QCOMPARE(settings.demoId, QByteArray("demo-1"));
    QCOMPARE(settings.templateId, QByteArray("tmpl-9"));
    // In the file 1 stands for Double and 0 for Float, both here and in each add-on or asset.
    QCOMPARE(settings.precision, Pr::Precision::Double);
    QCOMPARE(settings.binType, Pr::BinType::Dev);
    // The expected list needs its outer parentheses: the preprocessor does not treat braces as
    // grouping, so the comma between the two elements would otherwise split the macro argument.
    QCOMPARE(settings.appTemplates,
             (QVector<Pr::AppTemplate> { Pr::AppTemplate::Ig, Pr::AppTemplate::Vr }));
    // These four flags are true in the fixture and the three below are false. Together they cover
    // every on/off setting of the block, so two flags of different value that were mixed up would
    // fail here.
    QVERIFY(settings.componentSystem && settings.buildTool && settings.aiDocs
            && settings.editorPlugin);
    QVERIFY(!settings.runtimeGenerator && !settings.varnockDistributed && !settings.enginePlugin);

    QCOMPARE(settings.addons.size(), 1);
    const Pr::Addon& addon = settings.addons.first();
    QCOMPARE(addon.title, QStringLiteral("Road kit"));
    QCOMPARE(addon.extern_plugin, QStringLiteral("RoadPlugin"));
    // QUrl::path() returns the decoded form, so the blank in the file name comes back as a blank
    // and not as "%20".
    QCOMPARE(addon.thumb_url.path(), QStringLiteral("road kit.png"));
    QCOMPARE(addon.os, Utils::Cross);
    QCOMPARE(addon.precision, Pr::Precision::Double);
    // "other (3)" is the text the writer itself uses for Other, since roundTrip must give the
    // fixture back unchanged. Different unknown texts, such as "mac", read as Other as well.
    QCOMPARE(settings.assets.first().os, Utils::Other);

    QCOMPARE(project.runSettings->app, Pr::RunSettings::AppType::Custom);
    QCOMPARE(project.runSettings->rpath, (QStringList { "lib", "bin/plugins" }));
    QCOMPARE(project.editSettings->debug, true);
    QCOMPARE(project.ideSettings->tool, Pr::IdeSettings::Tool::Custom);
    QCOMPARE(project.ideSettings->configVersion, 1);
}

// Starts with the fixture as it is and then removes members to see which default takes their
// place. The two OS entries hold different values, so each check also proves that the entry went
// to the right slot.
void tst_ProjectFile::version3Fields()
{
    const Pr::Project project = readOk(parse(kVersion3));
    QVERIFY(project.crossOs());
    QCOMPARE(project.osConfigs[Utils::Win].sdk.id, QStringLiteral("sdk_windows_2.18"));
    QCOMPARE(project.osConfigs[Utils::Win].upToDate, false);
    QCOMPARE(project.osConfigs[Utils::Linux].sdk.edition, Pr::Edition::Tamsel);
    QCOMPARE(project.osConfigs[Utils::Linux].upToDate, true);
    QCOMPARE(project.settings.api(Utils::Win), std::optional(Pr::AppApi::Cpp_Vs2015));
    QCOMPARE(project.settings.api(Utils::Linux), std::optional(Pr::AppApi::Cpp_GnuMake));
    QVERIFY(project.settings.appTemplates.isEmpty());
    QVERIFY(!project.runSettings && !project.editSettings && !project.ideSettings);

    // Without "per_os" no API is stored and the default one applies.
    const Pr::Project noApi = readOk(patched(kVersion3, "project_settings/per_os", kRemove));
    QVERIFY(!noApi.settings.api(Utils::Win) && !noApi.settings.api(Utils::Linux));
    // The getter without an OS always has an answer, unlike the one that takes an OS and returns
    // an empty optional when nothing is stored.
    QCOMPARE(noApi.settings.api(), Pr::AppApi::Cs_Dnc);

    // A missing "up_to_date" means up to date; a missing entry leaves the slot empty.
    QJsonObject document = patched(kVersion3, "os_configs/windows/up_to_date", kRemove);
    setPath(document, { "os_configs", "linux" }, kRemove);
    const Pr::Project windowsOnly = readOk(document);
    // The fixture has false here, so true can only come from the default for the removed member.
    QVERIFY(windowsOnly.osConfigs[Utils::Win].upToDate);
    QVERIFY(!windowsOnly.osConfigs[Utils::Linux].isSupported());
    // The API for Linux is still in "per_os" at this point. Being cross-OS therefore depends on
    // the SDK slots that are filled and not on the APIs that are stored.
    QVERIFY(!windowsOnly.crossOs());
}

// A bad value does not refuse the file, unlike a bad precision; it reads as 0, the same as a
// missing one.
void tst_ProjectFile::internalVersion_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("number") << QJsonValue(55) << 55;
    QTest::newRow("text") << QJsonValue("55") << 55;
    // The whole text has to be a number. Reading just the leading digits would give 5.
    QTest::newRow("text not a number") << QJsonValue("5x") << 0;
    QTest::newRow("missing") << kRemove << 0;
    // The field is an unsigned 16-bit number, so the range must be checked before the conversion:
    // -3 would wrap to 65533, and 70000 in the next row to 4464, which is 70000 - 65536.
    QTest::newRow("negative") << QJsonValue(-3) << 0;
    QTest::newRow("too large for 16 bits") << QJsonValue(70000) << 0;
}

void tst_ProjectFile::internalVersion()
{
    QFETCH(QJsonValue, value);
    QFETCH(int, expected);
    const Pr::Project project = readOk(patched(kVersion2, "sdk/internal_version", value));
    QCOMPARE(int(project.osConfigs[Utils::Linux].sdk.internalVersion), expected);
}

// Collects the places where the reader accepts more than the writer produces. What is read is
// brought to one form, and that form is what gets written.
void tst_ProjectFile::settingsRules()
{
    const QString settings = QStringLiteral("project_settings/");

    // A single text counts as a list of one template.
    const auto single = readOk(patched(kVersion2, settings + "project_template", "vr"));
    QCOMPARE(single.settings.appTemplates, QVector<Pr::AppTemplate> { Pr::AppTemplate::Vr });
    const auto none = readOk(patched(kVersion2, settings + "project_template", QJsonArray {}));
    QVERIFY(none.settings.appTemplates.isEmpty());
    // Blanks around the value and its letter case are ignored here, in contrast to the strict
    // comparison of "version" and "api".
    const auto spaced = readOk(patched(kVersion2, settings + "engine_binaries", " Release "));
    QCOMPARE(spaced.settings.binType, Pr::BinType::Release);

    // Only a leading "Corvane", case-sensitive, is dropped; the file is written without it.
    const QJsonArray plugins { "CorvaneWater", "corvaneSky", "Clouds", "MyCorvane" };
    const Pr::Project project = readOk(patched(kVersion2, settings + "plugins", plugins));
    QCOMPARE(project.settings.plugins,
             (QStringList { "Water", "corvaneSky", "Clouds", "MyCorvane" }));
    // The second argument is the file list, which a project does not carry itself; an empty one is
    // enough when only the settings matter.
    const QJsonObject written = Pr::toJson(project, {}, Utils::Linux);
    QCOMPARE(written.value("project_settings").toObject().value("plugins").toArray(),
             (QJsonArray { "Water", "corvaneSky", "Clouds", "MyCorvane" }));

    // Add-ons: Both and anything else read as Float; elements that are not objects read empty.
    const QJsonArray addons { QJsonObject { { "key", "a" }, { "precision", 2 }, { "os", "Linux" } },
                              QJsonObject { { "key", "b" }, { "precision", "1" }, { "os", "mac" } },
                              17 };
    const Pr::Project withAddons = readOk(patched(kVersion2, settings + "addons", addons));
    // The number 17 still takes a place in the list, as an empty add-on, so positions match those
    // in the file. The precision rules are laxer than for the project: 2 and the text "1" both
    // give Float here, where the project's own precision would refuse the file.
    QCOMPARE(withAddons.settings.addons.size(), 3);
    QCOMPARE(withAddons.settings.addons[0].precision, Pr::Precision::Float);
    QCOMPARE(withAddons.settings.addons[0].os, Utils::Linux);
    QCOMPARE(withAddons.settings.addons[1].precision, Pr::Precision::Float);
    QCOMPARE(withAddons.settings.addons[1].os, Utils::Other);
    QCOMPARE(withAddons.settings.addons[2], Pr::Addon {});

    // Ids are Latin-1 bytes.
    const auto demo = readOk(patched(kVersion2, settings + "demo", QStringLiteral("d\u00e9mo")));
    // The accented letter is U+00E9 and becomes the single byte 0xE9. As UTF-8 it would take two
    // bytes, 0xC3 0xA9, and the comparison would fail.
    QCOMPARE(demo.settings.demoId, QByteArray("d\xe9mo"));
}

// The other side of the name rows in invalidFiles_data: of the names made of dots only "." and
// ".." are refused, so ".hidden" and "..." are ordinary. An empty name is accepted too, and
// kVersion3 relies on empty values being valid for its plugin names.
void tst_ProjectFile::namesThatStaySegments_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("dots inside") << "My.Project.v2";
    QTest::newRow("leading dot") << ".hidden";
    QTest::newRow("three dots") << "...";
    QTest::newRow("blanks") << "Harbour Town";
    QTest::newRow("non-latin") << QStringLiteral("\u041f\u0440\u043e\u0435\u043a\u0442");
    QTest::newRow("empty") << "";
}

// Besides being accepted, the name must come back exactly as given, with nothing trimmed or
// replaced.
void tst_ProjectFile::namesThatStaySegments()
{
    QFETCH(QString, name);
    const auto project = Pr::fromJson(patched(kVersion2, "project_settings/name", name));
    QVERIFY(project.has_value());
    QCOMPARE(project->settings.name, name);
}

// The value of a row replaces the whole block of the fixture, so members the row leaves out are
// really missing and take their defaults. No row makes the file unreadable: a block that cannot be
// used is left out of the project, in some cases with a soft assertion, which the last column
// tells.
void tst_ProjectFile::optionalSettings_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("detail"); // the field that tells what was read
    QTest::addColumn<bool>("asserts");

    // The tool is compared with its case, so "Custom" is not the custom tool and falls back to the
    // default. The run application below behaves differently: " CUSTOM " is trimmed and matched in
    // any case.
    QTest::newRow("ide tool custom with a capital is default")
        << "ide_settings" << QJsonValue(QJsonObject { { "tool", "Custom" }, { "app_name", "x" } })
        << true << "default" << false;
    QTest::newRow("ide tool anything else is default")
        << "ide_settings" << QJsonValue(QJsonObject { { "tool", "vscode" } }) << true << "default"
        << false;
    // An empty or missing tool drops the whole block, even though "app_name" is set. An unknown
    // but non-empty tool keeps it.
    QTest::newRow("ide empty tool")
        << "ide_settings" << QJsonValue(QJsonObject { { "tool", "" }, { "app_name", "x" } })
        << false << "" << false;
    QTest::newRow("ide missing tool")
        << "ide_settings" << QJsonValue(QJsonObject { { "app_name", "x" } }) << false << ""
        << false;
    QTest::newRow("ide config version missing")
        << "ide_settings" << QJsonValue(QJsonObject { { "tool", "default" } }) << true
        << "version 0" << false;
    QTest::newRow("run application trimmed, any case")
        << "run_settings" << QJsonValue(QJsonObject { { "application", " CUSTOM " } }) << true
        << "custom" << false;
    // An application that is unknown or missing drops the run settings and raises the soft
    // assertion. An empty object, or a value that is no object, counts as having no run settings
    // at all and stays silent.
    QTest::newRow("run application unknown")
        << "run_settings" << QJsonValue(QJsonObject { { "application", "external" } }) << false
        << "" << true;
    QTest::newRow("run application missing")
        << "run_settings" << QJsonValue(QJsonObject { { "arguments", "-x" } }) << false << ""
        << true;
    QTest::newRow("run empty object")
        << "run_settings" << QJsonValue(QJsonObject {}) << false << "" << false;
    QTest::newRow("run not an object")
        << "run_settings" << QJsonValue("custom") << false << "" << false;
    QTest::newRow("edit empty object")
        << "edit_settings" << QJsonValue(QJsonObject {}) << false << "" << false;
    // Edit settings have no required member, so one flag is enough for the block to exist; the
    // flag not given then reads as false.
    QTest::newRow("edit with one flag")
        << "edit_settings" << QJsonValue(QJsonObject { { "debug", true } }) << true << "debug"
        << false;
    QTest::newRow("edit not an object")
        << "edit_settings" << QJsonValue(QJsonArray { 1 }) << false << "" << false;
}

void tst_ProjectFile::optionalSettings()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(bool, present);
    QFETCH(QString, detail);
    QFETCH(bool, asserts);

    // The spy has to exist before the document is read, because the soft assertion is raised
    // during the read. It also has to stay empty for the other rows, so an assertion added to a
    // path that accepts its input fails here.
    SoftAssertSpy spy;
    const Pr::Project project = readOk(patched(kVersion2, key, value));
    QCOMPARE(spy.conditions(), asserts ? QStringList { "app_type.has_value()" } : QStringList {});

    // The fields behind the optional are looked at only in rows whose detail is set, and those
    // rows all expect the block to be present.
    if (key == QLatin1String("ide_settings")) {
        QCOMPARE(project.ideSettings.has_value(), present);
        if (detail == QLatin1String("default"))
            QCOMPARE(project.ideSettings->tool, Pr::IdeSettings::Tool::Default);
        if (detail == QLatin1String("version 0"))
            QCOMPARE(project.ideSettings->configVersion, 0);
    } else if (key == QLatin1String("run_settings")) {
        QCOMPARE(project.runSettings.has_value(), present);
        if (detail == QLatin1String("custom"))
            QCOMPARE(project.runSettings->app, Pr::RunSettings::AppType::Custom);
    } else {
        QCOMPARE(project.editSettings.has_value(), present);
        if (detail == QLatin1String("debug")) {
            QVERIFY(project.editSettings->debug);
            QVERIFY(!project.editSettings->microprofile);
        }
    }
}

// Adds foreign members at several levels of a version 3 document and expects them neither to
// refuse the file nor to appear when it is written.
void tst_ProjectFile::oddKeysAreIgnored()
{
    QJsonObject document = parse(kVersion3);
    setPath(document, { "comment" }, "written by hand");
    // Version 3 keeps its SDKs in "os_configs", so an "sdk" at the top level has no effect, and
    // neither does its key, which names no OS.
    setPath(document, { "sdk" }, QJsonObject { { "key", "ignored_in_version_3" } });
    setPath(document, { "os_configs", "mac" },
            QJsonObject { { "sdk", QJsonObject { { "key", "m" } } } });
    // The unknown API does no harm because the entry belongs to no known OS. The same text under
    // "windows" or "linux" would refuse the file.
    setPath(document, { "project_settings", "per_os", "mac" },
            QJsonObject { { "api", "nonsense" } });
    setPath(document, { "project_settings", "api" }, "nonsense"); // version 2 only
    setPath(document, { "project_settings", "colour" }, "blue");
    // kVersion3 has no run settings, so this creates the block. It is the one addition expected to
    // show up in the written document.
    setPath(document, { "run_settings", "application" }, "default");
    setPath(document, { "run_settings", "window" }, 3);

    const Pr::Project project = readOk(document);
    // Only "application" was given, yet the writer puts out all members of the block, the others
    // with their default values. The lambda can stand inside the macro because each of its commas
    // lies within the parentheses of a call.
    QCOMPARE(Pr::toJson(project, {}, Utils::Linux), [] {
        QJsonObject expected = parse(kVersion3);
        setPath(expected, { "run_settings" },
                QJsonObject { { "application", "default" },
                              { "app_name", "" },
                              { "arguments", "" },
                              { "rpath", QJsonArray {} },
                              { "microprofile_enabled", false },
                              { "debug", false } });
        return expected;
    }());
}

// An empty list in the second column means that the file list of the fixture itself is used;
// otherwise the row's list takes its place.
void tst_ProjectFile::fileBytesAreTheDocument_data()
{
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<QJsonArray>("files");

    // Builds one list entry in the form used in kVersion2. The "os" member is left out when there
    // are no systems to name, as in that fixture's "data" entry, instead of being written as an
    // empty array.
    const auto file = [](const QString& path, const QString& hash, const QStringList& tags,
                         const QStringList& os) {
        QJsonObject entry { { QStringLiteral("file"), path }, { QStringLiteral("hash"), hash } };
        entry.insert(QStringLiteral("tags"), QJsonArray::fromStringList(tags));
        if (!os.isEmpty())
            entry.insert(QStringLiteral("os"), QJsonArray::fromStringList(os));
        return entry;
    };
    const QStringList onLinux { "linux" };
    QTest::newRow("version 2 as read") << parse(kVersion2) << QJsonArray();
    QTest::newRow("version 3, no files") << parse(kVersion3) << QJsonArray();
    QTest::newRow("plain names")
        << parse(kVersion3)
        << QJsonArray { file("bin", "", { "corvane" }, onLinux),
                        file("bin/a.so", "17976005361292812", { "binaries", "corvane" }, onLinux),
                        file("data", "", { "project_data" }, { "windows", "linux" }),
                        file("source/main.cpp", "1", { "project_sources" }, {}) };
    // Paths and tags that are awkward to write as JSON text: quotes, backslashes, control
    // characters, blanks, a percent sign and letters outside ASCII. The last character of the
    // third path lies beyond U+FFFF and takes two UTF-16 units but four bytes in UTF-8. Any
    // difference in escaping from Qt's own writer shows up as a byte difference.
    QTest::newRow("names JSON escapes")
        << parse(kVersion2)
        << QJsonArray {
               file(QStringLiteral("data/\"quoted\" and \\back\\slash"), "", { "t" }, onLinux),
               file(QStringLiteral("data/tab\there/new\nline\x01\x1f\x7f"), "9", { "t" }, onLinux),
               file(QStringLiteral("data/caf\u00e9/\u6587\u4ef6/\U0001F600.txt"), "",
                    { QStringLiteral("t\u00e4g"), "a" }, {}),
               file(QStringLiteral("data/slash/and%20/ spaces "), "", { "t" }, onLinux)
           };
    QJsonObject standIn = parse(kVersion2);
    QJsonObject settings = standIn.value(QStringLiteral("project_settings")).toObject();
    settings.insert(QStringLiteral("display_name"), QStringLiteral("\x01file list\x01"));
    standIn.insert(QStringLiteral("project_settings"), settings);
    QTest::newRow("a setting that reads like the list's stand-in")
        << standIn << QJsonArray { file("bin", "", { "corvane" }, onLinux) };
}

// The project file written with its file list put straight into the text is, byte for byte,
// the document Qt writes.
void tst_ProjectFile::fileBytesAreTheDocument()
{
    QFETCH(QJsonObject, document);
    QFETCH(QJsonArray, files);
    // The row's list goes into the document first, so it passes through readFileList like any list
    // from a file and both writers get the same object.
    if (!files.isEmpty()) {
        QJsonObject settings = document.value(QStringLiteral("project_settings")).toObject();
        settings.insert(QStringLiteral("files"), files);
        document.insert(QStringLiteral("project_settings"), settings);
    }
    const auto project = Pr::fromJson(document);
    QVERIFY(project.has_value());
    const auto list = Pr::readFileList(document);
    QVERIFY(list.has_value());

    // The host takes part in what toJson writes, as writeVersion2OnEitherHost shows, so both
    // writers have to agree for either one.
    for (const Utils::OsType host : { Utils::Linux, Utils::Win }) {
        const QByteArray expected
            = QJsonDocument(Pr::toJson(*project, *list, host)).toJson(QJsonDocument::Indented);
        const QByteArray written = Pr::projectFileBytes(*project, *list, host);
        // Compared by hand because the texts are long: the message gives the first differing
        // offset and an excerpt of each side around it.
        if (written != expected) {
            int at = 0;
            while (at < written.size() && at < expected.size() && written[at] == expected[at])
                ++at;
            // The excerpt starts 40 bytes before the difference. Near the beginning the start is
            // negative, which mid() allows: for offset 10, mid(-30, 80) gives the first 50 bytes.
            // Both excerpts go into one arg() call, so that text such as "%20" in a path is not
            // taken for a placeholder.
            QFAIL(qPrintable(QStringLiteral("the bytes differ from offset %1: ...%2... against "
                                            "...%3...")
                                 .arg(at)
                                 .arg(QString::fromUtf8(written.mid(at - 40, 80)),
                                      QString::fromUtf8(expected.mid(at - 40, 80)))));
        }
    }
}

void tst_ProjectFile::roundTrip_data()
{
    QTest::addColumn<QJsonObject>("document");
    QTest::newRow("version 2") << parse(kVersion2);
    QTest::newRow("version 3") << parse(kVersion3);
}

// The strict form of the check: a document in the writer's own form must come back with the same
// content. everyReadableFileReadsBack is looser and asks only for the same project.
void tst_ProjectFile::roundTrip()
{
    QFETCH(QJsonObject, document);

    const auto project = Pr::fromJson(document);
    QVERIFY(project.has_value());
    const auto files = Pr::readFileList(document);
    QVERIFY(files.has_value());
    // The file list has to be passed along by hand. With an empty one the written document would
    // lose the entries of kVersion2 and the comparison below would fail.
    const QJsonObject written = Pr::toJson(*project, *files, Utils::Linux);
    // QJsonObject keeps its keys sorted, so the order and layout of the fixture text play no part;
    // what is compared is the content in Qt's own formatting.
    QCOMPARE(QJsonDocument(written).toJson(), QJsonDocument(document).toJson());

    // And what was written reads back to the same project.
    const auto again = Pr::fromJson(written);
    QVERIFY(again.has_value());
    QCOMPARE(again->settings, project->settings);
    QCOMPARE(again->settings.assets, project->settings.assets);
    QCOMPARE(again->osConfigs, project->osConfigs);
}

// Documents that read but are not always in the writer's form. Many of the version 3 rows have a
// single SDK and something that version 2 cannot express, so they catch a writer that chooses the
// older format by the number of SDKs alone.
void tst_ProjectFile::everyReadableFileReadsBack_data()
{
    QTest::addColumn<QJsonObject>("document");

    const char* v2 = kVersion2;
    const char* v3 = kVersion3;
    const QString settings = QStringLiteral("project_settings/");
    // Takes out the listed members first and then sets at most one. An empty path skips the second
    // step, and the value given with it is not used.
    auto v3With = [](const QStringList& removed, const QString& path, const QJsonValue& value) {
        QJsonObject document = parse(kVersion3);
        for (const QString& remove : removed)
            setPath(document, remove.split(QLatin1Char('/')), kRemove);
        if (!path.isEmpty())
            setPath(document, path.split(QLatin1Char('/')), value);
        return document;
    };

    QTest::newRow("version 2") << parse(v2);
    QTest::newRow("version 3") << parse(v3);
    QTest::newRow("version 2, linux with a capital") << patched(v2, "sdk/key", "sdk_Linux_2.19");
    QTest::newRow("version 2, both words") << patched(v2, "sdk/key", "windows_to_linux");
    QTest::newRow("version 2, windows") << patched(v2, "sdk/key", "SDK-WINDOWS");
    QTest::newRow("version 2, internal version as text")
        << patched(v2, "sdk/internal_version", "55");
    QTest::newRow("version 2, single template") << patched(v2, settings + "project_template", "vr");
    QTest::newRow("version 2, binaries spaced")
        << patched(v2, settings + "engine_binaries", " Release ");
    // "CorvaneCorvaneRain" is the hard one: with a single prefix dropped it becomes "CorvaneRain",
    // and if that were written as it is, the next read would shorten it to "Rain". "Corvane" alone
    // is the limit case, with nothing left after the prefix.
    QTest::newRow("version 2, plugin prefixes") << patched(
        v2, settings + "plugins",
        QJsonArray { "CorvaneWater", "corvaneSky", "MyCorvane", "CorvaneCorvaneRain", "Corvane" });
    // After the first read these are plain values: Float for the 2, Other for "mac" and an empty
    // add-on for the 17. Once written, they must read as the same values again.
    QTest::newRow("version 2, odd add-ons") << patched(
        v2, settings + "addons",
        QJsonArray { QJsonObject { { "key", "a" }, { "precision", 2 }, { "os", "mac" } }, 17 });
    // The last letter, U+0416, has no Latin-1 form, so it is lost in the first read. What is left
    // in the id must then stay the same through writing and reading.
    QTest::newRow("version 2, latin-1 id")
        << patched(v2, settings + "demo", QStringLiteral("d\u00e9mo \u0416"));
    QTest::newRow("version 2, ide tool with a capital")
        << patched(v2, "ide_settings", QJsonObject { { "tool", "Custom" } });
    QTest::newRow("version 2, run application any case")
        << patched(v2, "run_settings", QJsonObject { { "application", " CUSTOM " } });
    QTest::newRow("version 2, edit with one flag")
        << patched(v2, "edit_settings", QJsonObject { { "debug", true } });
    QTest::newRow("version 3 without per_os") << patched(v3, settings + "per_os", kRemove);
    QTest::newRow("version 3, windows only")
        << v3With({ "os_configs/linux", "project_settings/per_os/linux" }, "", {});
    // Here everything would fit into version 2: one SDK whose key names its own OS, marked up to
    // date, with an API for that OS. The test does not care which version is chosen, only that the
    // project comes back the same.
    QTest::newRow("version 3, linux only")
        << v3With({ "os_configs/windows", "project_settings/per_os/windows" }, "", {});

    // A version 2 file could not carry these: its OS comes from the SDK key.
    QTest::newRow("version 3, one sdk whose key names no os")
        << v3With({ "os_configs/windows", "project_settings/per_os/windows" },
                  "os_configs/linux/sdk/key", "sdk_2.19");
    // In version 2 the key would move this SDK from the Linux slot to the Windows slot on the next
    // read.
    QTest::newRow("version 3, one sdk whose key names the other os")
        << v3With({ "os_configs/windows", "project_settings/per_os/windows" },
                  "os_configs/linux/sdk/key", "sdk_windows_2.19");
    // A version 2 file without an SDK is refused with the unknown OS error, so a project like this
    // has to be written in a form that can do without one.
    QTest::newRow("version 3 without sdk") << v3With({ "os_configs" }, "", {});
    QTest::newRow("version 3 without sdk or api")
        << v3With({ "os_configs", "project_settings/per_os" }, "", {});
    // The remaining Windows entry has "up_to_date" set to false. Version 2 has no place for the
    // flag and would read back as up to date.
    QTest::newRow("version 3, one sdk not up to date")
        << v3With({ "os_configs/linux", "project_settings/per_os/linux" }, "", {});
    // Version 2 requires an API, so writing without one would give an unreadable file, and writing
    // the default one would read back as a stored API.
    QTest::newRow("version 3, one sdk without api")
        << v3With({ "os_configs/windows", "project_settings/per_os" }, "", {});
    // Version 2 has a single API, which is read into the slot of the SDK's OS. Here it would move
    // from Windows to Linux.
    QTest::newRow("version 3, one sdk, api of the other os")
        << v3With({ "os_configs/windows", "project_settings/per_os/linux" }, "", {});
    QTest::newRow("version 3, entry without sdk key")
        << v3With({ "os_configs/windows/sdk/key" }, "", {});
    QTest::newRow("version 3, sdk entry that is not an object")
        << v3With({ "project_settings/per_os/windows" }, "os_configs/windows", QJsonValue(3));
}

void tst_ProjectFile::everyReadableFileReadsBack()
{
    QFETCH(QJsonObject, document);

    const auto project = Pr::fromJson(document);
    QVERIFY2(project.has_value(), "the fixture did not read");
    // The host may change the form of the written document but not the project that is read back
    // from it.
    for (const Utils::OsType host : { Utils::Linux, Utils::Win }) {
        const QJsonObject written = Pr::toJson(*project, {}, host);
        const auto again = Pr::fromJson(written);
        // The message may be built even when the check passes, so the error is asked for only if
        // there is no project.
        QVERIFY2(again.has_value(),
                 qPrintable(QStringLiteral("the written file does not read back: error %1\n%2")
                                .arg(again ? 0 : int(again.error()))
                                .arg(QString::fromUtf8(QJsonDocument(written).toJson()))));
        QVERIFY2(sameProject(*again, *project),
                 qPrintable(QStringLiteral("the written file reads back another project\n%1")
                                .arg(QString::fromUtf8(QJsonDocument(written).toJson()))));
        // And writing that again changes nothing.
        QCOMPARE(Pr::toJson(*again, {}, host), written);
    }
}

// Blocks that are not set must be missing from the written object, not present as null or as empty
// objects. "os_configs" is in the list because one SDK keeps this project in version 2.
void tst_ProjectFile::writeWithoutOptionalSettings()
{
    Pr::Project project = readOk(parse(kVersion2));
    project.runSettings.reset();
    project.editSettings.reset();
    project.ideSettings.reset();

    const QJsonObject written = Pr::toJson(project, {});
    for (const char* key : { "run_settings", "edit_settings", "ide_settings", "os_configs" })
        QVERIFY2(!written.contains(QLatin1String(key)), key);
    QVERIFY(written.value("project_settings").toObject().value("files").toArray().isEmpty());

    const Pr::Project back = readOk(written);
    QVERIFY(!back.runSettings && !back.editSettings && !back.ideSettings);
}

void tst_ProjectFile::writeCrossOs()
{
    // A version 2 project that gains an SDK for the other OS is written as version 3.
    Pr::Project project = readOk(parse(kVersion2));
    // Only the id and the version are filled in; the remaining fields keep their defaults and have
    // to survive the round trip as well.
    Pr::Sdk windowsSdk;
    windowsSdk.id = QStringLiteral("sdk_windows_2.19");
    windowsSdk.version = QStringLiteral("2.19.0.0");
    // Marked as not up to date, unlike the Linux SDK, so that the flags of the two slots can be
    // told apart after reading.
    project.osConfigs[Utils::Win] = { windowsSdk, false };
    project.settings.osApis[Utils::Win] = Pr::AppApi::Cs_Vs;

    const QJsonObject written = Pr::toJson(project, {});
    QCOMPARE(written.value("version"), QJsonValue("3"));
    // The members that only version 2 uses must be gone, here and in the settings below. The
    // reader ignores them in version 3, so reading the document back would not reveal leftovers.
    QVERIFY(!written.contains("sdk"));
    const QJsonObject settings = written.value("project_settings").toObject();
    QVERIFY(!settings.contains("api"));
    QCOMPARE(settings.value("per_os").toObject(),
             (QJsonObject { { "windows", QJsonObject { { "api", "vscs" } } },
                            { "linux", QJsonObject { { "api", "cmakecpp" } } } }));

    const Pr::Project back = readOk(written);
    QCOMPARE(back.osConfigs, project.osConfigs);
    // The flags are checked once more on their own, so their loss is seen whatever the comparison
    // of the records covers.
    QCOMPARE(back.osConfigs[Utils::Win].upToDate, false);
    QCOMPARE(back.osConfigs[Utils::Linux].upToDate, true);
}

void tst_ProjectFile::writeVersion2OnEitherHost()
{
    // One SDK but an API stored for both OSes: the host's API is written.
    Pr::Project project = readOk(parse(kVersion2));
    // Adds an API without an SDK. The project is still not cross-OS, so it stays in version 2,
    // which has room for one API only, and the host decides which of the two is written.
    project.settings.osApis[Utils::Win] = Pr::AppApi::Cs_Vs;

    const QJsonObject onLinux = Pr::toJson(project, {}, Utils::Linux);
    QCOMPARE(onLinux.value("project_settings").toObject().value("api"), QJsonValue("cmakecpp"));
    const QJsonObject onWindows = Pr::toJson(project, {}, Utils::Win);
    QCOMPARE(onWindows.value("project_settings").toObject().value("api"), QJsonValue("vscs"));
    // With no SDK for the host, the file still names the one SDK it has.
    QCOMPARE(onWindows.value("sdk").toObject().value("key"), QJsonValue("sdk_linux_2.19"));
    QCOMPARE(onWindows.value("version"), QJsonValue("2"));
}

void tst_ProjectFile::readFileList()
{
    const auto listed = Pr::readFileList(parse(kVersion2));
    QVERIFY(listed.has_value());
    // "bin/libx.so" carries two tags, so a tag is matched against each entry's whole list. The
    // folder "bin" has only the other tag and is left out.
    QCOMPARE(listed->filesWithTag(QStringLiteral("corvane")), QStringList { "bin/libx.so" });

    // A document without settings, or settings without "files", gives an empty list and no error.
    QVERIFY(Pr::readFileList(QJsonObject {})->toJson().isEmpty());
    QVERIFY(Pr::readFileList(patched(kVersion2, "project_settings/files", kRemove))
                ->toJson()
                .isEmpty());
    // A list that holds a text where an entry object belongs fails as a whole; the reader does not
    // return the entries it could read.
    const auto broken = Pr::readFileList(patched(
        kVersion2, "project_settings/files", QJsonArray { QJsonObject { { "file", "a" } }, "b" }));
    QVERIFY(!broken.has_value());
    QCOMPARE(broken.error(), Pr::Error::InvalidFormat);
}

// Covers the lighter reader, which wants only a few facts and takes documents that Pr::fromJson
// refuses. A precision that is missing or not a number is reported as -1, and any other number is
// passed on, even the 2 that a full read rejects. In rows that fail, the precision column is a
// filler and is not looked at.
void tst_ProjectFile::importInfo_data()
{
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("precision");

    QTest::newRow("version 2") << parse(kVersion2) << true << 1;
    QTest::newRow("precision missing")
        << patched(kVersion2, "project_settings/precision", kRemove) << true << -1;
    QTest::newRow("precision as text")
        << patched(kVersion2, "project_settings/precision", "0") << true << -1;
    QTest::newRow("precision not checked")
        << patched(kVersion2, "project_settings/precision", 2) << true << 2;
    // Only the version 2 layout is understood: the SDK is looked up at the top level, where
    // version 3 has none.
    QTest::newRow("version 3 has no sdk") << parse(kVersion3) << false << 0;
    QTest::newRow("settings not an object")
        << patched(kVersion2, "project_settings", "x") << false << 0;
}

void tst_ProjectFile::importInfo()
{
    QFETCH(QJsonObject, document);
    QFETCH(bool, ok);
    QFETCH(int, precision);

    const auto info = Pr::readImportInfo(document);
    QCOMPARE(info.has_value(), ok);
    if (!ok) {
        QCOMPARE(info.error(), Pr::Error::InvalidFormat);
        return;
    }
    QCOMPARE(info->name, QStringLiteral("Harbour"));
    QCOMPARE(info->sdkName, QStringLiteral("SDK 2.19"));
    QCOMPARE(info->sdkVersion, QStringLiteral("2.19.0.0"));
    // Type and edition stay the text from the file, while the full reader turns them into enum
    // values, as version2Fields shows.
    QCOMPARE(info->sdkType, QStringLiteral("bin_pro"));
    QCOMPARE(info->sdkEdition, QStringLiteral("Velmor"));
    QCOMPARE(info->precision, precision);
}

// Starts the tests with a QCoreApplication, so no display is needed. The include that follows is
// required because the class with Q_OBJECT is declared in a source file and not in a header;
// without it the meta-object code would be missing at link time.
QTEST_GUILESS_MAIN(tst_ProjectFile)
#include "tst_projectfile.moc"
