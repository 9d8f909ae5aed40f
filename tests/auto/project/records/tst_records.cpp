/*
 * Checks the project records in the Pr namespace: their defaults, equality, SDK and API choice per
 * operating system, meta-object properties and binary stream form. Helpers build sample records,
 * and fullConfig() supplies the filled Config that the conversion and stream tests share. write()
 * and read() pass a Config through QDataStream, firstDifference() names the field that got lost,
 * and Bytes spells out the expected stream independently. The named meta types must be registered
 * before the tests run, which initTestCase() does. Apart from that registration the tests share no
 * state, since each builds its own records.
 */
#include "project/core/types.h"
#include "testsupport/logcapture.h"

#include <QDataStream>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QtTest>

using TestSupport::SoftAssertSpy;

namespace {

// The name is derived from the version, so sdk("win", "2.19") is named "SDK 2.19". Two SDKs made
// with different versions therefore differ in name as well as in version.
Pr::Sdk sdk(const QString& id, const QString& version)
{
    Pr::Sdk result;
    result.id = id;
    result.name = QStringLiteral("SDK ") + version;
    result.version = version;
    return result;
}

// Passing {} for one side leaves that slot with a default Sdk, which the tests use as "no SDK for
// this OS". The other members of each slot keep their defaults.
Pr::Project projectWith(const Pr::Sdk& onWindows, const Pr::Sdk& onLinux)
{
    Pr::Project project;
    project.osConfigs[Utils::Win].sdk = onWindows;
    project.osConfigs[Utils::Linux].sdk = onLinux;
    return project;
}

// Unpacks a variant list into a vector of T so that the record's own operator== can compare the
// elements. The type id has to match exactly, because value<T>() would otherwise hand back a
// converted or default T and hide the mismatch. One wrong element empties the whole result.
template<typename T> QVector<T> typed(const QVariantList& list)
{
    QVector<T> result;
    for (const QVariant& value : list) {
        if (value.userType() != qMetaTypeId<T>())
            return {}; // the wrong type: the comparison below then fails
        result.append(value.value<T>());
    }
    return result;
}

// The first field in which two configs differ, or an empty text.
QString firstDifference(const Pr::Config& a, const Pr::Config& b)
{
// The macro turns the field name into the returned text, so a failing QCOMPARE against QString()
// prints the name of the field. It asks only for operator==, and the first mismatch in the order
// below wins. A field added to Pr::Config has to be listed here too, or its loss in the stream
// goes unnoticed.
#define CHECK(field)                                                                               \
    if (!(a.field == b.field))                                                                     \
        return QStringLiteral(#field);
    CHECK(id)
    CHECK(name)
    CHECK(displayName)
    CHECK(path)
    CHECK(defaultWorld)
    CHECK(reserved1)
    CHECK(reserved2)
    CHECK(reserved3)
    CHECK(startingWorld)
    CHECK(plugins)
    CHECK(editorPluginName)
    CHECK(editorPluginVendor)
    CHECK(enginePluginName)
    CHECK(enginePluginVendor)
    CHECK(sdkId)
    CHECK(sdkName)
    CHECK(sdkVersion)
    CHECK(demoId)
    CHECK(samplesPackId)
    CHECK(templateId)
    CHECK(templateInstallationPath)
    CHECK(templateName)
    CHECK(templateVersion)
    CHECK(binType)
    CHECK(appTemplates)
    CHECK(appApi)
    CHECK(precision)
    CHECK(os)
    CHECK(componentSystem)
    CHECK(runtimeGenerator)
    CHECK(buildTool)
    CHECK(varnockDistributed)
    CHECK(aiDocs)
    CHECK(editorPlugin)
    CHECK(enginePlugin)
    CHECK(runSettings)
    CHECK(editSettings)
    CHECK(ideSettings)
    CHECK(videoSettings)
#undef CHECK
    if (a.addons.size() != b.addons.size()
        || typed<Pr::Addon>(a.addons) != typed<Pr::Addon>(b.addons))
        return QStringLiteral("addons");
    // The sizes are compared before the contents because typed() gives an empty vector for a list
    // with a wrong element, which would otherwise equal a list that really is empty.
    if (a.assets.size() != b.assets.size()
        || typed<Pr::Asset>(a.assets) != typed<Pr::Asset>(b.assets))
        return QStringLiteral("assets");
    return {};
}

// The stream version is pinned because the encoding of Qt types can change between versions.
// read() has to use the same one, and streamLayout() compares against bytes for exactly this
// setting.
QByteArray write(const Pr::Config& config)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_12);
    out << config;
    return bytes;
}

// Reads into a fresh default Config and returns it even when the stream failed, so a caller that
// cares about damage has to pass status. A test that needs a prefilled target streams into it
// directly instead.
Pr::Config read(const QByteArray& bytes, QDataStream::Status* status = nullptr)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_12);
    Pr::Config config;
    in >> config;
    if (status)
        *status = in.status();
    return config;
}

// Fills nearly every field, mostly with values that differ from the defaults, so that a field
// skipped on the way shows up. sdkName, sdkVersion and templateInstallationPath stay unset. The id
// is generated anew on each call, so two results never serve as equal records: keep one and
// compare against that.
Pr::Config fullConfig()
{
    Pr::Addon addon;
    addon.id = QStringLiteral("addon-1");
    addon.version = QStringLiteral("1.2");
    addon.name = QStringLiteral("Roads");
    addon.title = QStringLiteral("Road kit");
    addon.description = QStringLiteral("Roads and signs");
    addon.extern_plugin = QStringLiteral("RoadPlugin");
    // The space matters: in the stream a URL is written in its encoded form, and the round trip
    // has to bring back an equal QUrl.
    addon.thumb_url = QUrl(QStringLiteral("road kit.png"));
    addon.os = Utils::Cross;
    addon.precision = Pr::Precision::Both;
    Pr::Asset asset;
    asset.id = QStringLiteral("asset-7");
    asset.name = QStringLiteral("Trees");
    asset.os = Utils::Linux;
    asset.precision = Pr::Precision::Double;

    Pr::Config config;
    config.id = Pr::generateProjectId();
    config.name = QStringLiteral("Harbour");
    // The umlaut lies outside ASCII, so a text narrowed to 7 bits on the way would not compare
    // equal.
    config.displayName = QStringLiteral("Harbour Ü");
    config.path = QStringLiteral("/home/u/projects/Harbour");
    config.defaultWorld = QStringLiteral("harbour");
    config.reserved1 = QStringLiteral("r1");
    config.reserved2 = QStringLiteral("r2");
    config.reserved3 = QStringLiteral("r3");
    config.startingWorld = QStringLiteral("start");
    // The empty second entry has to survive as an entry; a reader that dropped empty texts would
    // return a list of one.
    config.plugins = QStringList { QStringLiteral("Water"), QStringLiteral("") };
    config.addons = { QVariant::fromValue(addon) };
    // A filled asset is followed by a default one, so the list covers set and unset fields and a
    // count above one.
    config.assets = { QVariant::fromValue(asset), QVariant::fromValue(Pr::Asset {}) };
    config.editorPluginName = QStringLiteral("EdPlug");
    config.editorPluginVendor = QStringLiteral("Acme");
    config.enginePluginName = QStringLiteral("EnPlug");
    config.enginePluginVendor = QStringLiteral("Acme");
    config.sdkId = QByteArrayLiteral("sdk-onLinux-2.19");
    config.demoId = QByteArrayLiteral("demo");
    config.samplesPackId = QByteArrayLiteral("pack");
    config.templateId = QByteArrayLiteral("tmpl");
    config.templateName = QStringLiteral("Template");
    config.templateVersion = QStringLiteral("3.0");
    config.binType = Pr::BinType::Release;
    config.appTemplates = { Pr::AppTemplate::Ig, Pr::AppTemplate::VrDnc };
    config.appApi = Pr::AppApi::Cpp_CMake_QtBased;
    config.precision = Pr::Precision::Float;
    // Set explicitly because a default Config takes the OS of the machine running the test.
    // projectFromConfig() relies on the API belonging to the Windows slot.
    config.os = Utils::Win;
    // The flags mix true and false, so a reader that gave all of them the same value would be
    // caught.
    config.componentSystem = true;
    config.runtimeGenerator = false;
    config.buildTool = true;
    config.varnockDistributed = true;
    config.aiDocs = false;
    config.editorPlugin = true;
    config.enginePlugin = true;
    Pr::RunSettings run;
    run.app = Pr::RunSettings::AppType::Custom;
    run.filename = QStringLiteral("bin/harbour");
    run.args = QStringLiteral("-video_app gl");
    run.rpath = QStringList { QStringLiteral("lib"), QStringLiteral("plugins") };
    run.microprofile = true;
    config.runSettings = run;
    Pr::EditSettings edit;
    edit.args = QStringLiteral("-console");
    edit.debug = true;
    config.editSettings = edit;
    Pr::IdeSettings ide;
    ide.tool = Pr::IdeSettings::Tool::Custom;
    ide.appName = QStringLiteral("code");
    ide.args = QStringLiteral("$(Folder) $(File)");
    config.ideSettings = ide;
    Pr::VideoSettings video;
    video.videoApp = Pr::VideoApp::Vulkan;
    video.resolutionPreset = Pr::ResolutionPreset::Custom;
    video.monitorMode = Pr::MonitorMode::PanoramaCurved_180;
    video.stereoMode = Pr::StereoMode::Varjo;
    video.resolution = QSize(1234, 567);
    video.fullscreen = true;
    video.offscreen = true;
    config.videoSettings = video;
    return config;
}

// Big-endian pieces of the expected stream, spelled out without QDataStream.
struct Bytes
{
    QByteArray data;

    // Appends the highest byte first: 64 becomes 00 00 00 40 and -1 becomes ff ff ff ff. The cast
    // to unsigned keeps the sign out of the shift. Like the other writers it returns the object
    // itself, so calls chain in stream order.
    Bytes& i32(qint32 value)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            data.append(char((quint32(value) >> shift) & 0xff));
        return *this;
    }
    Bytes& flag(bool value)
    {
        // A bool takes one byte in the stream, unlike the enums, which take four.
        data.append(char(value ? 1 : 0));
        return *this;
    }
    // Null and empty are different in the stream: null is the length ff ff ff ff with nothing
    // after it, while text() of an empty string writes the length 0.
    Bytes& nullText() { return i32(-1); } // a null QString or QByteArray
    // The length counts bytes, not characters, and each UTF-16 unit follows with its high byte
    // first. "p1" gives 00 00 00 04 00 70 00 31.
    Bytes& text(const QString& value)
    {
        i32(value.size() * 2);
        for (QChar c : value) {
            data.append(char(c.unicode() >> 8));
            data.append(char(c.unicode() & 0xff));
        }
        return *this;
    }
    // Here the length equals the number of bytes that follow, since a QByteArray is written as it
    // is.
    Bytes& bytes(const QByteArray& value)
    {
        i32(value.size());
        data.append(value);
        return *this;
    }
};

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in order of declaration,
// with initTestCase() first. A slot whose name ends in _data fills the table for the test of the
// same name, which then runs once per row.
class tst_Records : public QObject
{
    Q_OBJECT

private slots:
    // The program registers these at start; the views and the stream read them by name.
    void initTestCase() { Pr::registerMetaTypes(); }
    void settingsApi_data();
    void settingsApi();
    void settingsEquality_data();
    void settingsEquality();
    void settingsFromConfig();
    void newestSdk_data();
    void newestSdk();
    void leadingAndHostSdk();
    void crossOs();
    void setHostSdkKeepsUpToDate();
    void projectFromConfig();
    void features();
    void generateProjectId();
    void argumentsFromText_data();
    void argumentsFromText();
    void defaults();
    void gadgets();
    void streamDefaultConfig();
    void streamFullConfig();
    void streamLayout();
    void streamKeepsUnstreamedFields();
    void streamThroughVariant();
    void streamDamagedCount();
};

// The expected values are plain numbers rather than enumerators, so renumbering Pr::AppApi fails
// here; 64 is also what streamLayout() expects in the stream. With both slots filled the host's
// slot decides: Cs_Vs on Windows and Cpp_GnuMake on Linux give 16 for a Linux host and 512 for a
// Windows one. With a single filled slot that one counts for either host, and with none the result
// is 256.
void tst_Records::settingsApi_data()
{
    QTest::addColumn<int>("onWindows"); // -1: empty slot
    QTest::addColumn<int>("onLinux");
    QTest::addColumn<int>("host");
    QTest::addColumn<int>("expected");

    using A = Pr::AppApi;
    const int none = -1;
    QTest::newRow("linux host, only linux") << none << int(A::Cpp_CMake) << int(Utils::Linux) << 64;
    QTest::newRow("windows host, only linux") << none << int(A::Cpp_CMake) << int(Utils::Win) << 64;
    QTest::newRow("linux host, only windows") << int(A::Cs_Vs) << none << int(Utils::Linux) << 512;
    QTest::newRow("both slots, linux host")
        << int(A::Cs_Vs) << int(A::Cpp_GnuMake) << int(Utils::Linux) << 16;
    QTest::newRow("both slots, windows host")
        << int(A::Cs_Vs) << int(A::Cpp_GnuMake) << int(Utils::Win) << 512;
    QTest::newRow("no slots") << none << none << int(Utils::Linux) << 256;
    QTest::newRow("no slots, windows host") << none << none << int(Utils::Win) << 256;
}

void tst_Records::settingsApi()
{
    QFETCH(int, onWindows);
    QFETCH(int, onLinux);
    QFETCH(int, host);
    QFETCH(int, expected);

    Pr::Settings settings;
    // The slots are optionals, so an empty one is simply never assigned. Storing a converted -1
    // would make it count as filled.
    if (onWindows >= 0)
        settings.osApis[Utils::Win] = Pr::AppApi(onWindows);
    if (onLinux >= 0)
        settings.osApis[Utils::Linux] = Pr::AppApi(onLinux);

    QCOMPARE(int(settings.leadingApi(Utils::OsType(host))), expected);
    // api() without an argument answers for the machine running the test, so it can be compared
    // only in rows whose host is that machine.
    if (host == int(Utils::Host::osType()))
        QCOMPARE(int(settings.api()), expected);
    QCOMPARE(settings.api(Utils::Win).has_value(), onWindows >= 0);
    QCOMPARE(settings.api(Utils::Linux).has_value(), onLinux >= 0);
    // Cross is no slot of its own: asking for it gives an empty optional, whatever the two real
    // slots hold.
    QVERIFY(!settings.api(Utils::Cross).has_value());
}

// The row's position is its link to the switch in settingsEquality(): row 4, "name", runs case 4.
// A row inserted in the middle shifts all later ones, so the case numbers have to move with it.
// The first four rows change fields that equality ignores, the rest change fields that it
// compares.
void tst_Records::settingsEquality_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("equal");

    // The changes are listed in equalityChanges(); the row number picks one.
    const QList<QPair<const char*, bool>> rows = {
        { "assets take no part", true },
        { "samples pack takes no part", true },
        { "template id takes no part", true },
        { "template name and version take no part", true },
        { "name", false },
        { "starting world", false },
        { "plugins", false },
        { "engine plugin vendor", false },
        { "addon field", false },
        { "demo", false },
        { "precision", false },
        { "bin type", false },
        { "templates", false },
        { "ai docs", false },
        { "empty api slot against a filled one", false },
        { "different api in a slot", false },
    };
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(rows[i].first) << i << rows[i].second;
}

// The base holds an addon, an asset and a filled Windows slot, so that the cases have something to
// clear or alter. Each row changes one aspect of a copy and compares it with the base.
void tst_Records::settingsEquality()
{
    QFETCH(int, change);
    QFETCH(bool, equal);

    Pr::Settings base;
    base.name = QStringLiteral("P");
    base.addons = { Pr::Addon {} };
    base.assets = { Pr::Asset {} };
    base.osApis[Utils::Win] = Pr::AppApi::Cs_Dnc;

    Pr::Settings other = base;
    switch (change) {
    case 0:
        other.assets.clear();
        break;
    case 1:
        other.samplesPackId = "pack";
        break;
    case 2:
        other.templateId = "t";
        break;
    case 3:
        other.templateName = QStringLiteral("n");
        other.templateVersion = QStringLiteral("2");
        break;
    case 4:
        other.name = QStringLiteral("Q");
        break;
    case 5:
        other.startingWorld = QStringLiteral("w");
        break;
    case 6:
        other.plugins = QStringList { QStringLiteral("x") };
        break;
    case 7:
        other.enginePluginVendor = QStringLiteral("v");
        break;
    case 8:
        // The addon count stays the same and only a field inside the addon changes, so equality
        // has to look into the elements.
        other.addons[0].thumb_url = QUrl(QStringLiteral("a.png"));
        break;
    case 9:
        other.demoId = "d";
        break;
    case 10:
        other.precision = Pr::Precision::Float;
        break;
    case 11:
        other.binType = Pr::BinType::Release;
        break;
    case 12:
        other.appTemplates = { Pr::AppTemplate::Vr };
        break;
    case 13:
        other.aiDocs = true;
        break;
    case 14:
        // Emptying the slot is a different change from putting another API into it, as the next
        // case does. Both have to make the settings unequal.
        other.osApis[Utils::Win].reset();
        break;
    case 15:
        other.osApis[Utils::Win] = Pr::AppApi::Cs_Vs;
        break;
    }
    QCOMPARE(base == other, equal);
    // Both operators are checked, so that they cannot drift apart when one of them is changed.
    QCOMPARE(base != other, !equal);
}

// The config is moved to Linux while the Windows slot is filled beforehand, which shows whether
// fromConfig() touches only the slot of the config's own OS. Expected afterwards are
// Cpp_CMake_QtBased for Linux and the earlier Cs_Vs for Windows.
void tst_Records::settingsFromConfig()
{
    Pr::Config config = fullConfig();
    config.os = Utils::Linux;

    Pr::Settings settings;
    settings.osApis[Utils::Win] = Pr::AppApi::Cs_Vs;
    settings.fromConfig(config);

    QCOMPARE(settings.name, config.name);
    QCOMPARE(settings.startingWorld, config.startingWorld);
    QCOMPARE(settings.enginePluginVendor, config.enginePluginVendor);
    QCOMPARE(settings.addons, typed<Pr::Addon>(config.addons));
    QCOMPARE(settings.assets, typed<Pr::Asset>(config.assets));
    QCOMPARE(settings.samplesPackId, config.samplesPackId);
    QCOMPARE(settings.templateVersion, config.templateVersion);
    QCOMPARE(settings.binType, config.binType);
    QCOMPARE(settings.appTemplates, config.appTemplates);
    QCOMPARE(settings.varnockDistributed, true);
    QCOMPARE(settings.runtimeGenerator, false);
    // The config's API goes to its own OS; the other slot keeps what it held.
    QCOMPARE(settings.api(Utils::Linux), std::optional<Pr::AppApi>(config.appApi));
    QCOMPARE(settings.api(Utils::Win), std::optional<Pr::AppApi>(Pr::AppApi::Cs_Vs));
}

void tst_Records::newestSdk_data()
{
    QTest::addColumn<QString>("onWindows");
    QTest::addColumn<QString>("onLinux");
    QTest::addColumn<QString>("expected"); // the id
    QTest::addColumn<bool>("asserts");

    QTest::newRow("linux newer") << "2.18.0.0"
                                 << "2.19.0.0"
                                 << "lin" << false;
    QTest::newRow("windows newer") << "2.19.1"
                                   << "2.19"
                                   << "win" << false;
    QTest::newRow("equal versions keep windows") << "2.18.0.0"
                                                 << "2.18"
                                                 << "win" << false;
    QTest::newRow("uncomparable keeps windows") << "2.18"
                                                << "next"
                                                << "win" << false;
    QTest::newRow("suffix decides") << "2.16-beta"
                                    << "2.16"
                                    << "lin" << false;
    QTest::newRow("only linux") << ""
                                << "2.1"
                                << "lin" << false;
    QTest::newRow("no sdk") << ""
                            << ""
                            << "" << true;
}

void tst_Records::newestSdk()
{
    QFETCH(QString, onWindows);
    QFETCH(QString, onLinux);
    QFETCH(QString, expected);
    QFETCH(bool, asserts);

    Pr::Project project;
    if (!onWindows.isEmpty())
        project.osConfigs[Utils::Win].sdk = sdk(QStringLiteral("win"), onWindows);
    if (!onLinux.isEmpty())
        project.osConfigs[Utils::Linux].sdk = sdk(QStringLiteral("lin"), onLinux);

    // The spy has to exist before newestSdk() runs, since it is there to collect the soft
    // assertions raised by that call.
    SoftAssertSpy spy;
    const Pr::Sdk newest = project.newestSdk();
    QCOMPARE(newest.id, expected);
    // With no SDK at all the call still returns, giving a default Sdk after one reported
    // assertion. The condition is compared as text, so rewording the assertion in newestSdk()
    // means changing it here as well.
    if (asserts) {
        QCOMPARE(spy.conditions(), QStringList { "!leading_sdk.id.isEmpty()" });
        QCOMPARE(newest, Pr::Sdk {});
        QCOMPARE(newest.edition, Pr::Edition::Brenna);
        QCOMPARE(newest.type, Pr::SdkType::Bin);
    } else {
        QVERIFY(spy.lines().isEmpty());
    }
}

// One spy covers the whole test, so the order of the checks matters: everything up to the check
// for no lines must stay silent, and the last hostSdk() call must then be the only source of a
// report.
void tst_Records::leadingAndHostSdk()
{
    const Pr::Sdk onWindows = sdk(QStringLiteral("win"), QStringLiteral("2.19"));
    const Pr::Sdk onLinux = sdk(QStringLiteral("lin"), QStringLiteral("2.18"));
    SoftAssertSpy spy;

    // The host's SDK leads even when the other one is newer.
    const Pr::Project both = projectWith(onWindows, onLinux);
    QCOMPARE(both.leadingSdk(Utils::Linux), onLinux);
    QCOMPARE(both.leadingSdk(Utils::Win), onWindows);
    QCOMPARE(both.hostSdk(Utils::Linux), onLinux);
    // Without arguments both calls answer for the running machine. Both slots are filled, so they
    // agree on Windows and on Linux alike.
    QCOMPARE(both.leadingSdk(), both.hostSdk());

    // Without an SDK for the host, the newest one leads and nothing is reported.
    const Pr::Project onlyLinux = projectWith({}, onLinux);
    QCOMPARE(onlyLinux.leadingSdk(Utils::Win), onLinux);
    QVERIFY(spy.lines().isEmpty());

    // Reads "sdk" the way QML does. Only the Linux slot is filled, so the expected value is the
    // same whichever machine runs the test.
    const QVariant sdkProperty = Pr::Project::staticMetaObject
                                     .property(Pr::Project::staticMetaObject.indexOfProperty("sdk"))
                                     .readOnGadget(&onlyLinux);
    QCOMPARE(sdkProperty.value<Pr::Sdk>(), onLinux);

    // Asking for the host's SDK where there is none is a broken precondition.
    QCOMPARE(onlyLinux.hostSdk(Utils::Win), Pr::Sdk {});
    QCOMPARE(spy.conditions(), QStringList { "host.isSupported()" });
}

// The same SDK in both slots is enough: what counts is that each OS has one, not that they differ.
void tst_Records::crossOs()
{
    const Pr::Sdk any = sdk(QStringLiteral("x"), QStringLiteral("2.1"));
    QVERIFY(!Pr::Project {}.crossOs());
    QVERIFY(!projectWith(any, {}).crossOs());
    QVERIFY(!projectWith({}, any).crossOs());
    QVERIFY(projectWith(any, any).crossOs());
}

// upToDate is true by default, so it is set to false first; if setHostSdk() replaced the whole
// slot instead of just its SDK, the flag would jump back to true.
void tst_Records::setHostSdkKeepsUpToDate()
{
    Pr::Project project;
    project.osSdk(Utils::Win).upToDate = false;
    const Pr::Sdk newSdk = sdk(QStringLiteral("w"), QStringLiteral("2.20"));
    project.setHostSdk(newSdk, Utils::Win);
    QCOMPARE(project.osConfigs[Utils::Win].sdk, newSdk);
    QCOMPARE(project.osConfigs[Utils::Win].upToDate, false);
    QVERIFY(!project.osConfigs[Utils::Linux].isSupported());

    // An OS without a slot changes nothing.
    SoftAssertSpy spy;
    // For Cross osSdk() still returns something that can be written to, and it reports one soft
    // assertion. The write must not reach either real slot, which the next checks confirm.
    project.osSdk(Utils::Cross).sdk = sdk(QStringLiteral("c"), QStringLiteral("1"));
    QCOMPARE(spy.lines().size(), 1);
    QCOMPARE(project.osConfigs[Utils::Win].sdk, newSdk);
    QVERIFY(!project.osConfigs[Utils::Linux].isSupported());
}

// The config's OS and the host passed in are both Windows, so API and SDK land in the same slot
// and Linux stays unsupported.
void tst_Records::projectFromConfig()
{
    const Pr::Config config = fullConfig();
    const Pr::Sdk hostSdk = sdk(QStringLiteral("win-sdk"), QStringLiteral("2.19"));
    const Pr::Project project = Pr::projectFromConfig(config, hostSdk, Utils::Win);

    QCOMPARE(project.id, config.id);
    QCOMPARE(project.settings.name, config.name);
    QCOMPARE(project.settings.api(Utils::Win), std::optional<Pr::AppApi>(config.appApi));
    QCOMPARE(project.runSettings, config.runSettings);
    QCOMPARE(project.editSettings, config.editSettings);
    QCOMPARE(project.ideSettings, config.ideSettings);
    QCOMPARE(project.osConfigs[Utils::Win].sdk, hostSdk);
    QVERIFY(project.osConfigs[Utils::Win].upToDate);
    QVERIFY(!project.osConfigs[Utils::Linux].isSupported());

    // Without an OS argument the SDK goes to the slot of the running machine, which is where
    // hostSdk() looks for it.
    const Pr::Project onHost = Pr::projectFromConfig(config, hostSdk);
    QCOMPARE(onHost.hostSdk(), hostSdk);
}

// Each flag adds its own bit, and the three groups together cover the seven bits from 1 to 64: the
// sums are 5, 26 and 96. The config is reset between groups so that no bit carries over.
void tst_Records::features()
{
    Pr::Config config;
    QCOMPARE(int(config.features()), 0);
    config.componentSystem = true;
    config.runtimeGenerator = true;
    QCOMPARE(int(config.features()), 1 | 4);
    config = {};
    config.buildTool = true;
    config.varnockDistributed = true;
    config.editorPlugin = true;
    QCOMPARE(int(config.features()), 2 | 8 | 16);
    config = {};
    config.enginePlugin = true;
    config.aiDocs = true;
    QCOMPARE(int(config.features()), 32 | 64);
}

// The pattern asks for 32 lower-case hex digits in five groups with four hyphens, 36 characters in
// all, and no braces around them. An id in another shape is printed with the failure.
void tst_Records::generateProjectId()
{
    const QString first = Pr::generateProjectId();
    const QString second = Pr::generateProjectId();
    const QRegularExpression form(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    QVERIFY2(form.match(first).hasMatch(), qPrintable(first));
    QVERIFY(first != second);
}

// The rows pin down the splitting rules. Text is cut at runs of spaces and the first part gets a
// leading "-", so "a  b" gives "-a" and "b". Quotes do not hold words together: "big city" in
// quotes becomes two arguments. Commas at the end of a part go, those at its start or inside stay,
// so ",,a,, b" gives "-,,a" and "b". Blank text gives an empty list, without a lone "-".
void tst_Records::argumentsFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty") << "" << QStringList {};
    QTest::newRow("only spaces") << "   " << QStringList {};
    QTest::newRow("comma list") << "gl, 1" << QStringList { "-gl", "1" };
    QTest::newRow("two spaces") << "a  b" << QStringList { "-a", "b" };
    QTest::newRow("quoted value") << "world \"big city\""
                                  << QStringList { "-world", "big", "city" };
    QTest::newRow("only quotes keeps the last one") << "x \"\"" << QStringList { "-x", "\"" };
    QTest::newRow("commas on both ends") << ",,a,, b" << QStringList { "-,,a", "b" };
    QTest::newRow("inner comma kept") << "size 1,2" << QStringList { "-size", "1,2" };
}

void tst_Records::argumentsFromText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(Pr::argumentsFromText(text), expected);
}

// Other tests build on these values: streamLayout() expects the default bin type and precision as
// the number 1, and setHostSdkKeepsUpToDate() needs a default other than false to detect a reset.
void tst_Records::defaults()
{
    const Pr::Sdk sdk;
    QCOMPARE(sdk.internalVersion, quint16(0));
    QCOMPARE(sdk.edition, Pr::Edition::Brenna);
    QCOMPARE(sdk.type, Pr::SdkType::Bin);

    const Pr::IdeSettings ide;
    QCOMPARE(ide.configVersion, 1);
    QCOMPARE(ide.tool, Pr::IdeSettings::Tool::Default);
    QCOMPARE(ide.args, QStringLiteral("$(Folder)"));

    const Pr::Config config;
    QCOMPARE(config.binType, Pr::BinType::Dev);
    QCOMPARE(config.appApi, Pr::AppApi::Cs_Dnc);
    QCOMPARE(config.precision, Pr::Precision::Double);
    QCOMPARE(config.os, Utils::Host::osType());

    const Pr::Project project;
    // A slot without an SDK still counts as up to date.
    QVERIFY(project.osConfigs[Utils::Win].upToDate);
    QVERIFY(!project.runSettings && !project.editSettings && !project.ideSettings);

    const Pr::ImportInfo info;
    QCOMPARE(info.precision, 0);
}

// The property counts are fixed on purpose: adding or removing a property of one of these records
// means changing its number here. Lookups by type name depend on the registration done in
// initTestCase().
void tst_Records::gadgets()
{
    // QML reads the records through their meta-objects.
    QCOMPARE(Pr::Config::staticMetaObject.propertyCount(), 28);
    QCOMPARE(Pr::Sdk::staticMetaObject.propertyCount(), 7);
    QCOMPARE(Pr::Addon::staticMetaObject.propertyCount(), 9);
    QCOMPARE(Pr::Asset::staticMetaObject.propertyCount(), 9);
    // Addon and Asset expose the same number of properties but must stay separate types, since
    // typed() tells them apart by type id alone.
    QVERIFY(qMetaTypeId<Pr::Addon>() != qMetaTypeId<Pr::Asset>());
    for (const char* name :
         { "Pr::Sdk", "Pr::Addon", "Pr::Asset", "Pr::Demo", "Pr::Settings", "Pr::RunSettings",
           "Pr::EditSettings", "Pr::IdeSettings", "Pr::VideoSettings", "Pr::OsConfig",
           "Pr::Project", "Pr::Config", "Pr::ImportInfo", "Pr::CrossOsSdkInfo" })
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);

    const QMetaObject& meta = Pr::Project::staticMetaObject;
    Pr::Project project;
    // The settings are optional in the project. Read as a property, an unset one ends up as a
    // default record, while a set one gives the stored value.
    const QVariant run = meta.property(meta.indexOfProperty("runSettings")).readOnGadget(&project);
    QCOMPARE(run.value<Pr::RunSettings>(), Pr::RunSettings {});
    project.ideSettings = Pr::IdeSettings {};
    project.ideSettings->appName = QStringLiteral("code");
    const QVariant ide = meta.property(meta.indexOfProperty("ideSettings")).readOnGadget(&project);
    QCOMPARE(ide.value<Pr::IdeSettings>().appName, QStringLiteral("code"));

    // QML moves enum property values through an int, which an enum narrower than int fills only
    // in part: those are int properties.
    const std::pair<const QMetaObject*, const char*> narrow[] = {
        { &Pr::Sdk::staticMetaObject, "edition" },
        { &Pr::Sdk::staticMetaObject, "type" },
        { &Pr::Addon::staticMetaObject, "precision" },
        { &Pr::Asset::staticMetaObject, "precision" },
        { &Pr::Demo::staticMetaObject, "precision" },
        { &Pr::Demo::staticMetaObject, "project_template" },
        { &Pr::Settings::staticMetaObject, "precision" },
        { &Pr::Settings::staticMetaObject, "api" },
        { &Pr::Config::staticMetaObject, "appApi" },
        { &Pr::Config::staticMetaObject, "precision" },
    };
    for (const auto& [gadget, name] : narrow) {
        // A misspelt or removed property gives the index -1 and thus an invalid property. Checking
        // validity first reports the name instead of a confusing type mismatch.
        const QMetaProperty property = gadget->property(gadget->indexOfProperty(name));
        QVERIFY2(property.isValid(), name);
        QCOMPARE(property.userType(), int(QMetaType::Int));
    }
    // The int has to work in both directions: written through the property it becomes the
    // enumerator in the record, and reading gives the same number back.
    Pr::Config config;
    const QMetaObject& configMeta = Pr::Config::staticMetaObject;
    QVERIFY(configMeta.property(configMeta.indexOfProperty("appApi"))
                .writeOnGadget(&config, int(Pr::AppApi::Cpp_CMake)));
    QVERIFY(configMeta.property(configMeta.indexOfProperty("precision"))
                .writeOnGadget(&config, int(Pr::Precision::Float)));
    QCOMPARE(config.appApi, Pr::AppApi::Cpp_CMake);
    QCOMPARE(config.precision, Pr::Precision::Float);
    QCOMPARE(configMeta.property(configMeta.indexOfProperty("appApi")).readOnGadget(&config),
             QVariant(int(Pr::AppApi::Cpp_CMake)));

    // The settings property takes a value that differs by the settings' own equality.
    Pr::Settings renamed = project.settings;
    renamed.name = QStringLiteral("New");
    QVERIFY(meta.property(meta.indexOfProperty("settings"))
                .writeOnGadget(&project, QVariant::fromValue(renamed)));
    QCOMPARE(project.settings.name, QStringLiteral("New"));
}

// Covers the unset side: null texts, empty lists and absent optionals have to come back as such,
// and an absent settings record must not return as a default one.
void tst_Records::streamDefaultConfig()
{
    const Pr::Config config;
    QDataStream::Status status = QDataStream::Ok;
    const Pr::Config back = read(write(config), &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(firstDifference(config, back), QString());
    QVERIFY(!back.runSettings && !back.editSettings && !back.ideSettings && !back.videoSettings);
}

void tst_Records::streamFullConfig()
{
    Pr::Config config = fullConfig();
    // These two fields do not travel in the stream, so the record compared with the result has to
    // hold them empty.
    config.sdkName.clear();
    config.sdkVersion.clear();
    // The default is already 1, so a stored 0 is needed to show that the version comes from the
    // reading and not from the record that was written.
    config.ideSettings->configVersion = 0;

    const QByteArray bytes = write(config);
    QDataStream::Status status = QDataStream::Ok;
    const Pr::Config back = read(bytes, &status);
    QCOMPARE(status, QDataStream::Ok);

    // IDE settings from the stream always count as the current config version.
    QCOMPARE(back.ideSettings->configVersion, 1);
    config.ideSettings->configVersion = 1;
    QCOMPARE(firstDifference(config, back), QString());

    // The whole stream is consumed: nothing is written that is not read.
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_12);
    Pr::Config again;
    in >> again;
    // Leftover bytes would be taken for the start of whatever follows when a Config is written
    // into a longer stream.
    QVERIFY(in.atEnd());
}

// A round trip cannot notice a format change made in both the writer and the reader, but
// previously stored data would no longer load. Hence the comparison with bytes spelled out by
// hand; a field added, moved or widened in the stream fails here.
void tst_Records::streamLayout()
{
    Pr::Addon addon;
    addon.id = QStringLiteral("a");
    addon.version = QStringLiteral("1");
    addon.thumb_url = QUrl(QStringLiteral("img 1.png"));
    addon.os = Utils::Linux;
    addon.precision = Pr::Precision::Double;

    Pr::Config config;
    config.id = QStringLiteral("p1");
    config.addons = { QVariant::fromValue(addon) };
    config.demoId = QByteArrayLiteral("d");
    config.appTemplates = { Pr::AppTemplate::Vr };
    config.appApi = Pr::AppApi::Cpp_CMake;
    config.os = Utils::Win;
    config.componentSystem = true;
    Pr::IdeSettings ide;
    ide.configVersion = 0;
    ide.tool = Pr::IdeSettings::Tool::Custom;
    ide.appName = QStringLiteral("code");
    ide.args = QStringLiteral("$(File)");
    config.ideSettings = ide;
    Pr::VideoSettings video;
    video.videoApp = Pr::VideoApp::Vulkan;
    video.resolutionPreset = Pr::ResolutionPreset::_1920x1080;
    video.monitorMode = Pr::MonitorMode::Wall_2x1;
    video.stereoMode = Pr::StereoMode::OpenXR;
    // The size deliberately differs from the 1920x1080 preset: both are streamed as they stand,
    // and neither is derived from the other.
    video.resolution = QSize(800, 600);
    video.fullscreen = true;
    video.offscreen = true;
    config.videoSettings = video;

    Bytes expected;
    expected.text(QStringLiteral("p1"));
    for (int i = 0; i < 8; ++i) // name ... startingWorld
        expected.nullText();
    expected.i32(0); // plugins
    // A list starts with its element count. The addon's fields follow directly, beginning with id
    // and version.
    expected.i32(1).text(QStringLiteral("a")).text(QStringLiteral("1"));
    for (int i = 0; i < 4; ++i) // name, title, description, extern_plugin
        expected.nullText();
    // The URL goes out as encoded bytes, so the space in "img 1.png" becomes %20 and the length is
    // 11. Linux and Double are both written as 1.
    expected.bytes("img%201.png").i32(1).i32(1); // thumb, os, precision
    expected.i32(0); // assets
    for (int i = 0; i < 4; ++i) // plugin names and vendors
        expected.nullText();
    expected.nullText().bytes("d").nullText().nullText(); // sdk, demo, samples pack, template
    expected.nullText().nullText(); // template name and version
    expected.i32(1); // bin type
    expected.i32(1).i32(3); // one template: Vr
    // The enums take four bytes whatever their width in the record, so 64 is written as 00 00 00
    // 40. Streaming the narrow type directly would shift everything after it.
    expected.i32(64); // api, 16-bit in the record
    expected.i32(1); // precision, 8-bit in the record
    expected.i32(0); // os
    // Seven feature flags follow one another, and only the first, componentSystem, is set.
    expected.flag(true);
    for (int i = 0; i < 6; ++i)
        expected.flag(false);
    // Each optional settings record is preceded by a presence byte; a 0 stands for the whole
    // record.
    expected.flag(false).flag(false); // no run or edit settings
    // After the presence byte come the tool, the application name and the arguments. configVersion
    // is not written, which is why the 0 set above leaves no trace.
    expected.flag(true).i32(1).text(QStringLiteral("code")).text(QStringLiteral("$(File)"));
    // Presence byte, then video app 4, resolution preset 7, monitor mode 3, stereo mode 6, and
    // width and height as two separate numbers.
    expected.flag(true).i32(4).i32(7).i32(3).i32(6).i32(800).i32(600);
    // Two of the three flags are set by this test; the middle one was left at its default.
    expected.flag(true).flag(false).flag(true);

    const QByteArray bytes = write(config);
    // Hex with spaces keeps a mismatch readable, since most of these bytes are not printable.
    QCOMPARE(bytes.toHex(' '), expected.data.toHex(' '));

    const Pr::Config back = read(bytes);
    QCOMPARE(typed<Pr::Addon>(back.addons), QVector<Pr::Addon> { addon });
    QCOMPARE(back.videoSettings, config.videoSettings);
    QCOMPARE(back.ideSettings->configVersion, 1);
}

// Streams a default config into a filled one, which read() cannot do because it starts from a
// fresh Config. Fields outside the stream must stay as they were. Streamed ones must be replaced:
// the lists end up empty rather than appended to, and the video settings are reset by their absent
// marker.
void tst_Records::streamKeepsUnstreamedFields()
{
    const QByteArray bytes = write(fullConfig());

    Pr::Config target;
    target.sdkName = QStringLiteral("kept name");
    target.sdkVersion = QStringLiteral("kept version");
    target.templateInstallationPath = QStringLiteral("/kept");
    target.plugins = QStringList { QStringLiteral("old") };
    target.addons = { QVariant::fromValue(Pr::Addon {}), QVariant::fromValue(Pr::Addon {}) };
    target.videoSettings = Pr::VideoSettings {};

    Pr::Config source;
    QDataStream in(write(source));
    in.setVersion(QDataStream::Qt_5_12);
    in >> target;
    QCOMPARE(target.sdkName, QStringLiteral("kept name"));
    QCOMPARE(target.sdkVersion, QStringLiteral("kept version"));
    QCOMPARE(target.templateInstallationPath, QStringLiteral("/kept"));
    QVERIFY(target.plugins.isEmpty());
    QVERIFY(target.addons.isEmpty());
    QVERIFY(!target.videoSettings);
}

void tst_Records::streamThroughVariant()
{
    // The pending creations are kept as variants: the stream form is registered with the type.
    const Pr::Config config = fullConfig();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_12);
        // A variant is written with its type name ahead of the value, so reading it back needs
        // Pr::Config registered under that name together with its stream operators.
        out << QVariant::fromValue(config);
        QCOMPARE(out.status(), QDataStream::Ok);
    }
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_12);
    QVariant value;
    in >> value;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(value.userType(), qMetaTypeId<Pr::Config>());
    // What comes back lacks the three fields that the stream leaves out, so they are cleared in
    // the expected copy before comparing.
    Pr::Config expected = config;
    expected.sdkName.clear();
    expected.sdkVersion.clear();
    expected.templateInstallationPath.clear();
    QCOMPARE(firstDifference(expected, value.value<Pr::Config>()), QString());
}

void tst_Records::streamDamagedCount()
{
    // A stream cut after a huge plugin count ends the reading instead of filling memory.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_12);
        // Nine texts come before the plugin count: the id and the eight from name to
        // startingWorld, as in streamLayout(). A new text field ahead of the plugins changes this
        // number.
        for (int i = 0; i < 9; ++i)
            out << QString();
        // The count claims 2147483647 plugins but only one follows. The reader must neither
        // reserve room for the claimed count nor keep looping once the stream has run out.
        out << qint32(0x7fffffff) << QStringLiteral("one");
    }
    QDataStream::Status status = QDataStream::Ok;
    const Pr::Config config = read(bytes, &status);
    QCOMPARE(status, QDataStream::ReadPastEnd);
    // One entry could really be read; the limit of 2 leaves room for a reader that notices the end
    // only after appending the entry that failed.
    QVERIFY(config.plugins.size() <= 2);
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc output
// is included below because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_GUILESS_MAIN(tst_Records)
#include "tst_records.moc"
