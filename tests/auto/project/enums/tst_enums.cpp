/*
 * Checks that the project enumerations keep their numbers, their text keys and their display
 * names. The free functions parse() and key() route a kind name to the matching library function
 * and carry values as ints, so one data table can cover many enumerations. Hand-picked rows pin
 * down edge cases, while the loops over the namespace's meta-object and the key tables reach
 * values that no row names. SoftAssertSpy tells unknown values that are tolerated from those that
 * raise a soft assertion.
 */
#include "project/core/enums.h"
#include "project/core/private/enumtables.h"
#include "project/core/types.h"
#include "testsupport/logcapture.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QTranslator>
#include <QtTest>

#include <type_traits>

// Widths that reach files, settings and data streams.
static_assert(sizeof(Pr::Precision) == 1);
static_assert(sizeof(Pr::Edition) == 1);
static_assert(sizeof(Pr::SdkType) == 1);
static_assert(sizeof(Pr::AppTemplate) == 1);
// The one two-byte type among these; its values are bits that get combined into masks such as
// CS_APIS.
static_assert(sizeof(Pr::AppApi) == 2);
static_assert(sizeof(Pr::Error) == 1);

using TestSupport::SoftAssertSpy;

namespace {

// Keeps "no value" apart from the number 0, which is a real result: the preset "system" parses to
// 0. The explicit cast is needed because scoped enumerations don't convert to int by themselves.
template<typename T> std::optional<int> asInt(const std::optional<T>& value)
{
    if (value)
        return int(*value);
    return std::nullopt;
}

// One entry point per enumeration so that the tables below can name them.
std::optional<int> parse(const QString& kind, const QString& text)
{
    if (kind == QLatin1String("Precision"))
        return asInt(Pr::parsePrecision(text));
    if (kind == QLatin1String("BinType"))
        return asInt(Pr::parseBinType(text));
    if (kind == QLatin1String("IdeType"))
        return asInt(Pr::parseAppType(text));
    // The edition and SDK type parsers take UTF-8 bytes where the others take a QString.
    if (kind == QLatin1String("Edition"))
        return asInt(Pr::parseEdition(text.toUtf8()));
    if (kind == QLatin1String("SdkType"))
        return asInt(Pr::parseSdkType(text.toUtf8()));
    if (kind == QLatin1String("AppTemplate"))
        return asInt(Pr::parseAppTemplate(text));
    if (kind == QLatin1String("AppApi"))
        return asInt(Pr::parseAppApi(text));
    if (kind == QLatin1String("Feature"))
        return asInt(Pr::parseFeature(text));
    if (kind == QLatin1String("VideoApp"))
        return asInt(Pr::parseVideoApp(text));
    if (kind == QLatin1String("SoundApp"))
        return asInt(Pr::parseSoundApp(text));
    if (kind == QLatin1String("StereoMode"))
        return asInt(Pr::parseStereoMode(text));
    if (kind == QLatin1String("MonitorMode"))
        return asInt(Pr::parseMonitorMode(text));
    if (kind == QLatin1String("ResolutionPreset"))
        return asInt(Pr::parseResolutionPreset(text));
    // Ends the whole run, so a mistyped kind in a data row can't pass as text that failed to
    // parse. The return below it is never reached.
    qFatal("unknown kind");
    return std::nullopt;
}

// An empty optional means the kind has no key function, as with Feature; an empty string means the
// function ran but found no key for the value. The casts don't check the range, which lets rows
// pass numbers that belong to no enumerator, such as preset 24.
std::optional<QString> key(const QString& kind, int value)
{
    if (kind == QLatin1String("Precision"))
        return Pr::precisionKey(Pr::Precision(value));
    if (kind == QLatin1String("BinType"))
        return Pr::binTypeKey(Pr::BinType(value));
    if (kind == QLatin1String("IdeType"))
        return Pr::appTypeKey(Pr::IdeType(value));
    if (kind == QLatin1String("Edition"))
        return Pr::editionKey(Pr::Edition(value));
    if (kind == QLatin1String("SdkType"))
        return Pr::sdkTypeKey(Pr::SdkType(value));
    if (kind == QLatin1String("AppTemplate"))
        return Pr::appTemplateKey(Pr::AppTemplate(value));
    if (kind == QLatin1String("AppApi"))
        return Pr::appApiKey(Pr::AppApi(value));
    if (kind == QLatin1String("VideoApp"))
        return Pr::videoAppKey(Pr::VideoApp(value));
    if (kind == QLatin1String("SoundApp"))
        return Pr::soundAppKey(Pr::SoundApp(value));
    if (kind == QLatin1String("StereoMode"))
        return Pr::stereoModeKey(Pr::StereoMode(value));
    if (kind == QLatin1String("MonitorMode"))
        return Pr::monitorModeKey(Pr::MonitorMode(value));
    if (kind == QLatin1String("ResolutionPreset"))
        return Pr::resolutionPresetKey(Pr::ResolutionPreset(value));
    return std::nullopt; // no key function
}

// indexOfEnumerator() gives -1 for an unknown name, which becomes an invalid QMetaEnum here.
// Callers test isValid() to report a missing registration clearly.
QMetaEnum metaEnum(const char* name)
{
    const int index = Pr::staticMetaObject.indexOfEnumerator(name);
    return index < 0 ? QMetaEnum() : Pr::staticMetaObject.enumerator(index);
}

// Masks and defaults are spelled in capitals; they are aliases, not values of their own.
bool isAlias(const char* name)
{
    // CS_APIS equals its upper-case form and has an underscore, so it is an alias. Cpp_Vs2015 and
    // _1920x1080 have underscores too, but their lower-case letters make them ordinary values.
    const QString text = QString::fromLatin1(name);
    return text == text.toUpper() && text.contains(QLatin1Char('_'));
}

// Puts "T:" before the source text in the two contexts that are meant to be translated. Elsewhere
// it returns a null string, on which Qt falls back to the source text, so a prefix in a result
// proves which context was asked.
class PrefixTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        if (qstrcmp(context, "AppTemplate") == 0 || qstrcmp(context, "AppApi") == 0)
            return QStringLiteral("T:") + QString::fromUtf8(sourceText);
        return {};
    }
    // The base class reports a translator without loaded data as empty, and installTranslator()
    // returns false for an empty one, which would fail the check on its result.
    bool isEmpty() const override { return false; }
};

} // namespace

// The slots called parse() and key() hide the free functions of the same names inside this class,
// so the tests reach those as ::parse and ::key.
class tst_Enums : public QObject
{
    Q_OBJECT

private slots:
    // The program registers these at start; the views and the stream read them by name.
    void initTestCase() { Pr::registerMetaTypes(); }
    void parse_data();
    void parse();
    void key_data();
    void key();
    void everyValueReadsBackFromItsKey_data();
    void everyValueReadsBackFromItsKey();
    void resolutionPresets();
    void unknownKeysAssert_data();
    void unknownKeysAssert();
    void appTemplatesKey_data();
    void appTemplatesKey();
    void display_data();
    void display();
    void templateAndInterfaceNamesAreTranslated();
    void masks_data();
    void masks();
    void errorNumbers_data();
    void errorNumbers();
    void metaObject();
    void everyValueHasOneKeyRow_data();
    void everyValueHasOneKeyRow();
};

// Expected values are written as bare numbers rather than enumerators, so renumbering an
// enumeration fails here instead of passing unnoticed. The rows also record that the parsers
// differ in strictness: some trim blanks and ignore case, some ignore case alone, and some want
// the exact text.
void tst_Enums::parse_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // -1: no value

    // Trimmed and compared without case, " VS2015CPP " reads as the value 2.
    QTest::newRow("api in capitals with blanks") << "AppApi"
                                                 << " VS2015CPP " << 2;
    QTest::newRow("api unknown") << "AppApi"
                                 << "vs2017cpp" << -1;
    QTest::newRow("api empty") << "AppApi"
                               << "" << -1;
    // Features are matched exactly: a capital first letter or a leading blank is enough to be
    // refused.
    QTest::newRow("feature exact") << "Feature"
                                   << "build_tool" << 2;
    QTest::newRow("feature capital first letter") << "Feature"
                                                  << "Build_tool" << -1;
    QTest::newRow("feature not trimmed") << "Feature"
                                         << " ai_docs" << -1;
    QTest::newRow("edition lower") << "Edition"
                                   << "velmor" << 4;
    QTest::newRow("edition as written") << "Edition"
                                        << "Velmor" << 4;
    // Trimming covers tabs and line ends as well as spaces.
    QTest::newRow("edition trimmed") << "Edition"
                                     << "\tTAMSEL\n"
                                     << 16;
    QTest::newRow("edition unknown") << "Edition"
                                     << "gold" << -1;
    QTest::newRow("sdk type trimmed any case") << "SdkType"
                                               << " Bin_Editor " << 4;
    QTest::newRow("sdk type evaluation") << "SdkType"
                                         << "evaluation" << 5;
    // A hyphen doesn't stand in for the underscore of "bin_pro".
    QTest::newRow("sdk type unknown") << "SdkType"
                                      << "bin-pro" << -1;
    // Several spellings may read as one value, but a value is written with one key alone. VideoApp
    // ignores case yet doesn't trim, as the row with " dx11" shows.
    QTest::newRow("video dx is dx11") << "VideoApp"
                                      << "dx" << 1;
    QTest::newRow("video direct3d12") << "VideoApp"
                                      << "Direct3D12" << 2;
    QTest::newRow("video opengl any case") << "VideoApp"
                                           << "OpenGL" << 3;
    QTest::newRow("video not trimmed") << "VideoApp"
                                       << " dx11" << -1;
    QTest::newRow("sound openal any case") << "SoundApp"
                                           << "OpenAL" << 1;
    QTest::newRow("sound not trimmed") << "SoundApp"
                                       << "null " << -1;
    QTest::newRow("stereo any case") << "StereoMode"
                                     << "QuadBuffer" << 12;
    QTest::newRow("monitor any case") << "MonitorMode"
                                      << "Wall_2x2" << 5;
    QTest::newRow("monitor not trimmed") << "MonitorMode"
                                         << " single" << -1;
    QTest::newRow("precision both") << "Precision"
                                    << "both" << 2;
    QTest::newRow("precision trimmed any case") << "Precision"
                                                << " Double " << 1;
    QTest::newRow("bin type trimmed any case") << "BinType"
                                               << " Development" << 1;
    // The enumerator is called Dev, but its key is "development", and the short form isn't
    // accepted.
    QTest::newRow("bin type short form") << "BinType"
                                         << "dev" << -1;
    QTest::newRow("app type any case") << "IdeType"
                                       << "CUSTOM " << 1;
    QTest::newRow("template trimmed") << "AppTemplate"
                                      << " vr-dnc" << 4;
    // The parser reads a single key. It doesn't split a comma list of the kind appTemplatesKey()
    // writes.
    QTest::newRow("template combination has no key") << "AppTemplate"
                                                     << "ig,vr" << -1;
    // Presets need the exact key, so neither a capital X nor "System" is recognised.
    QTest::newRow("preset exact") << "ResolutionPreset"
                                  << "1920x1080" << 7;
    QTest::newRow("preset capital x") << "ResolutionPreset"
                                      << "1920X1080" << -1;
    QTest::newRow("preset system") << "ResolutionPreset"
                                   << "system" << 0;
    QTest::newRow("preset case matters") << "ResolutionPreset"
                                         << "System" << -1;
}

void tst_Enums::parse()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, expected);

    const auto result = ::parse(kind, text);
    if (expected < 0) {
        // value_or() keeps the message well defined when the result is empty, since the
        // description may be evaluated on a pass as well.
        QVERIFY2(!result, qPrintable(QStringLiteral("parsed to %1").arg(result.value_or(-1))));
        return;
    }
    QVERIFY(result.has_value());
    QCOMPARE(*result, expected);
}

// An empty expected text means the number has no key. These rows cover the enumerations that
// answer this silently; the ones that assert are in unknownKeysAssert_data().
void tst_Enums::key_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    // The capital belongs to the written key, although parsing accepts "velmor" too.
    QTest::newRow("velmor written with a capital") << "Edition" << 4 << "Velmor";
    QTest::newRow("caldrin") << "Edition" << 2 << "caldrin";
    // Edition values are single bits, so 3 is the combination of 1 and 2 and has no key of its
    // own.
    QTest::newRow("edition set is no edition") << "Edition" << 3 << "";
    QTest::newRow("sdk type bin_pro") << "SdkType" << 3 << "bin_pro";
    QTest::newRow("sdk type unknown") << "SdkType" << 6 << "";
    QTest::newRow("bin type dev") << "BinType" << 1 << "development";
    QTest::newRow("api script") << "AppApi" << 1 << "corvane";
    QTest::newRow("api qt cmake") << "AppApi" << 128 << "cmakeqtcpp";
    QTest::newRow("video vulkan") << "VideoApp" << 4 << "vk";
    QTest::newRow("video unknown") << "VideoApp" << 6 << "";
    // The key and the displayed name differ here: "vive" is the stored text, while display_data()
    // expects "OpenVR" on screen.
    QTest::newRow("stereo openvr") << "StereoMode" << 5 << "vive";
    QTest::newRow("monitor projection") << "MonitorMode" << 10 << "projection";
    // The presets run from 0 to 23, so this row and the next sit on either side of the upper end.
    QTest::newRow("preset 4:3 last") << "ResolutionPreset" << 23 << "2560x2048";
    QTest::newRow("preset unknown") << "ResolutionPreset" << 24 << "";
    QTest::newRow("template empty dnc") << "AppTemplate" << 1 << "empty-dnc";
}

void tst_Enums::key()
{
    QFETCH(QString, kind);
    QFETCH(int, value);
    QFETCH(QString, expected);

    // Created before the call, because the spy has to exist when an assertion would fire.
    SoftAssertSpy spy;
    // The placeholder differs from an empty string, so a kind without a key function can't pass a
    // row that expects "".
    QCOMPARE(::key(kind, value).value_or(QStringLiteral("<none>")), expected);
    QVERIFY2(spy.lines().isEmpty(), "these keys never assert");
}

void tst_Enums::everyValueReadsBackFromItsKey_data()
{
    QTest::addColumn<QString>("kind");
    // Feature isn't in this list: key() has no branch for it, and the test dereferences that
    // result without checking.
    for (const char* kind :
         { "Precision", "BinType", "IdeType", "Edition", "SdkType", "AppTemplate", "AppApi",
           "VideoApp", "SoundApp", "StereoMode", "MonitorMode", "ResolutionPreset" })
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// Walks the enumerators in the meta-object, so a newly added value is covered without a new row.
// For each it requires a key that is present, unique and parsed back to the same number.
void tst_Enums::everyValueReadsBackFromItsKey()
{
    QFETCH(QString, kind);
    const QMetaEnum meta = metaEnum(qPrintable(kind));
    QVERIFY2(meta.isValid(), "enumeration missing from the namespace's meta-object");

    SoftAssertSpy spy;
    QSet<QString> keys;
    for (int i = 0; i < meta.keyCount(); ++i) {
        const char* name = meta.key(i);
        // Masks and the IgVr combination have no key, and a default repeats another enumerator's
        // number, so its key would be reported as a duplicate.
        if (isAlias(name) || qstrcmp(name, "IgVr") == 0)
            continue;
        const int value = meta.value(i);
        const QString text = *::key(kind, value);
        QVERIFY2(!text.isEmpty(), name);
        // Compared in lower case because many parsers ignore case: two keys that differ in case
        // alone couldn't be told apart when read.
        QVERIFY2(!keys.contains(text.toLower()), qPrintable(text));
        keys.insert(text.toLower());
        QCOMPARE(::parse(kind, text), std::optional<int>(value));
    }
    QVERIFY(spy.lines().isEmpty());
}

void tst_Enums::resolutionPresets()
{
    const QMetaEnum meta = metaEnum("ResolutionPreset");
    // Fixes the size of the list; a new preset has to be entered here on purpose.
    QCOMPARE(meta.keyCount(), 24);
    // The first two enumerators are left out of the naming pattern. The index also serves as the
    // value, which holds because the presets count up from 0 without gaps: index 7 is _1920x1080,
    // with the key "1920x1080".
    for (int i = 2; i < meta.keyCount(); ++i) {
        // The enumerator is the key behind an underscore.
        QCOMPARE(QLatin1String(meta.key(i)),
                 QLatin1String("_") + Pr::resolutionPresetKey(Pr::ResolutionPreset(i)));
    }
}

// Template and interface keys raise a soft assertion for a value without a key, unlike the
// editions or video values in key_data(). Combinations and masks count as such values even though
// some are named enumerators.
void tst_Enums::unknownKeysAssert_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("value");

    QTest::newRow("template combination") << "AppTemplate" << int(Pr::AppTemplate::IgVr);
    QTest::newRow("template out of range") << "AppTemplate" << 9;
    QTest::newRow("api combination")
        << "AppApi" << int(Pr::AppApi::Cpp_Vs2015 | Pr::AppApi::Cs_Dnc);
    QTest::newRow("api none") << "AppApi" << 0;
    QTest::newRow("api mask") << "AppApi" << int(Pr::AppApi::CS_APIS);
}

void tst_Enums::unknownKeysAssert()
{
    QFETCH(QString, kind);
    QFETCH(int, value);

    SoftAssertSpy spy;
    // A soft assertion doesn't stop the program: the call still returns, with an empty string.
    QCOMPARE(*::key(kind, value), QString());
    // The whole list is compared, so the assertion has to fire exactly once.
    QCOMPARE(spy.conditions(), QStringList { "false" });
}

void tst_Enums::appTemplatesKey_data()
{
    using T = Pr::AppTemplate;
    QTest::addColumn<QVector<int>>("templates");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("asserts");

    QTest::newRow("none") << QVector<int> {} << "" << 0;
    QTest::newRow("one") << QVector<int> { int(T::Ig) } << "ig" << 0;
    // The output follows the list, not the numbers of the enumerators.
    QTest::newRow("list order kept")
        << QVector<int> { int(T::Vr), int(T::Empty) } << "vr,empty" << 0;
    // The results fit a comma that is added whenever the text so far isn't empty: "empty", then
    // "empty," for the unknown value, then "empty,,vr". With the unknown value first, the text is
    // still empty when Vr arrives, so no comma appears.
    QTest::newRow("unknown in the middle leaves an empty part")
        << QVector<int> { int(T::Empty), int(T::IgVr), int(T::Vr) } << "empty,,vr" << 1;
    QTest::newRow("unknown first adds no comma")
        << QVector<int> { int(T::IgVr), int(T::Vr) } << "vr" << 1;
}

void tst_Enums::appTemplatesKey()
{
    QFETCH(QVector<int>, templates);
    QFETCH(QString, expected);
    QFETCH(int, asserts);

    QVector<Pr::AppTemplate> list;
    for (int value : templates)
        list.append(Pr::AppTemplate(value));
    SoftAssertSpy spy;
    QCOMPARE(Pr::appTemplatesKey(list), expected);
    QCOMPARE(spy.lines().size(), asserts);
}

// The names are computed while the table is built, before any row runs and with no translator
// installed, so display() has just two strings to compare.
void tst_Enums::display_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("asserts");

    using namespace Pr;
    // The second argument is a version number, and 54 is the first without the suffix: 53 gives
    // "DirectX12 (Experimental)", 54 gives "DirectX12". Vulkan has the same limit and is tried at
    // the far ends, 0 and 65535.
    QTest::newRow("dx12 before 54")
        << videoAppDisplayName(VideoApp::DirectX12, 53) << "DirectX12 (Experimental)" << 0;
    QTest::newRow("dx12 from 54") << videoAppDisplayName(VideoApp::DirectX12, 54) << "DirectX12"
                                  << 0;
    QTest::newRow("vulkan before 54")
        << videoAppDisplayName(VideoApp::Vulkan, 0) << "Vulkan (Experimental)" << 0;
    QTest::newRow("vulkan newest") << videoAppDisplayName(VideoApp::Vulkan, 65535) << "Vulkan" << 0;
    // DirectX11 takes no suffix, even at version 1.
    QTest::newRow("dx11 any version")
        << videoAppDisplayName(VideoApp::DirectX11, 1) << "DirectX11" << 0;
    QTest::newRow("null") << videoAppDisplayName(VideoApp::VideoNull, 60) << "Null" << 0;
    QTest::newRow("precision") << precisionDisplayName(Precision::Both) << "Both" << 0;
    QTest::newRow("bin type") << binTypeDisplayName(BinType::Dev) << "Development" << 0;
    // The Dnc variants show the same name as their counterparts, so a display name can't be turned
    // back into a value.
    QTest::newRow("template dnc shares the name")
        << appTemplateDisplayName(AppTemplate::EmptyDnc) << "Empty" << 0;
    // The combination has a display name although it has no key.
    QTest::newRow("template combination")
        << appTemplateDisplayName(AppTemplate::IgVr) << "IG + VR" << 0;
    QTest::newRow("template plugin name dnc")
        << appTemplateSourceName(AppTemplate::VrDnc) << "VR" << 0;
    QTest::newRow("template plugin name unknown")
        << appTemplateSourceName(AppTemplate(6)) << "" << 0;
    QTest::newRow("api sdl") << appApiDisplayName(AppApi::Cpp_Sdl_Vs) << "C++ SDL2" << 0;
    QTest::newRow("api framework")
        << appApiDisplayName(AppApi::Cs_Vs) << "C# (.NET Framework)" << 0;
    QTest::newRow("stereo side by side")
        << stereoModeDisplayName(StereoMode::Horizontal) << "Side-by-Side" << 0;
    QTest::newRow("stereo openvr") << stereoModeDisplayName(StereoMode::Vive) << "OpenVR" << 0;
    QTest::newRow("monitor curved screen")
        << monitorModeDisplayName(MonitorMode::Projection) << "Curved Screen" << 0;
    QTest::newRow("monitor fisheye")
        << monitorModeDisplayName(MonitorMode::PanoramaFisheye_360) << "Fisheye 360" << 0;
    QTest::newRow("stereo unknown") << stereoModeDisplayName(StereoMode(13)) << "" << 0;
}

void tst_Enums::display()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// The names a project card and the project dialogs show are translated; the plugin name, which
// names files, and the stereo modes (translated where the options show them) are not.
void tst_Enums::templateAndInterfaceNamesAreTranslated()
{
    PrefixTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The names are fetched after the translator is installed, so a prefix in them proves that the
    // lookup happens at the call and not once at start.
    const QString vr = Pr::appTemplateDisplayName(Pr::AppTemplate::VrDnc);
    const QString plugin = Pr::appTemplateSourceName(Pr::AppTemplate::VrDnc);
    const QString api = Pr::appApiDisplayName(Pr::AppApi::Cs_Dnc);
    const QString stereo = Pr::stereoModeDisplayName(Pr::StereoMode::Anaglyph);
    // Removed before the checks, so the lookups further down run untranslated and a failing
    // comparison can't leave it installed.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(vr, QStringLiteral("T:VR"));
    QVERIFY2(plugin == QStringLiteral("VR"), "the plugin name followed the translation");
    QCOMPARE(api, QStringLiteral("T:C# (.NET)"));
    QCOMPARE(stereo, QStringLiteral("Anaglyph"));

    SoftAssertSpy spy;
    // Values without a name give an empty string and one soft assertion each, so two calls make
    // two entries.
    QCOMPARE(Pr::appTemplateDisplayName(Pr::AppTemplate(6)), QString());
    QCOMPARE(Pr::appApiDisplayName(Pr::AppApi(0)), QString());
    // The inner parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    QCOMPARE(spy.conditions(), (QStringList { "false", "false" }));
}

void tst_Enums::masks_data()
{
    using A = Pr::AppApi;
    QTest::addColumn<int>("api");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("member");

    QTest::newRow("gnu make is c++") << int(A::Cpp_GnuMake) << int(A::CPP_APIS) << true;
    QTest::newRow("gnu make is linux") << int(A::Cpp_GnuMake) << int(A::LINUX_APIS) << true;
    QTest::newRow("gnu make is not windows") << int(A::Cpp_GnuMake) << int(A::WIN_APIS) << false;
    // A plain bit test would call 0 a member of any mask, because 0 & mask equals 0. testFlag()
    // accepts a zero flag only when the set itself is zero, so the result is false.
    QTest::newRow("no api is in no mask") << 0 << int(A::WIN_APIS) << false;
    QTest::newRow("no api is not c#") << 0 << int(A::CS_APIS) << false;
    QTest::newRow("dotnet on linux") << int(A::Cs_Dnc) << int(A::LINUX_APIS) << true;
    QTest::newRow("framework not on linux") << int(A::Cs_Vs) << int(A::LINUX_APIS) << false;
    QTest::newRow("framework is visual studio") << int(A::Cs_Vs) << int(A::VS_APIS) << true;
    QTest::newRow("script is not c++") << int(A::CvScript) << int(A::CPP_APIS) << false;
    QTest::newRow("qmake not visual studio") << int(A::Cpp_QMake) << int(A::VS_APIS) << false;
    // An alias has to keep pointing at the same bit, which is checked by using the default as the
    // flag and Cs_Dnc as the set.
    QTest::newRow("default is dotnet") << int(A::DEFAULT_API) << int(A::Cs_Dnc) << true;
}

void tst_Enums::masks()
{
    QFETCH(int, api);
    QFETCH(int, mask);
    QFETCH(bool, member);
    // The mask is the set and the interface is the flag looked for; swapped, a mask of several
    // bits would never be found in a single interface.
    QCOMPARE(Pr::AppApis(Pr::AppApi(mask)).testFlag(Pr::AppApi(api)), member);
}

// Pins each error name to its number. The list skips 12 and 18, and metaObject() checks that these
// two stay without a name.
void tst_Enums::errorNumbers_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("value");

    const QList<QPair<const char*, int>> errors = {
        { "NotReady", 0 },           { "Unsupported", 1 },        { "InvalidFormat", 2 },
        { "UnsupportedVersion", 3 }, { "NotFound", 4 },           { "ReadFailed", 5 },
        { "SdkNotFound", 6 },        { "AddonNotFound", 7 },      { "DemoNotFound", 8 },
        { "AssetNotFound", 9 },      { "TemplateNotFound", 10 },  { "AlreadyAdded", 11 },
        { "WorldNotFound", 13 },     { "WriteFailed", 14 },       { "Empty", 15 },
        { "ReservedName", 16 },      { "InvalidCharacters", 17 }, { "UnknownOs", 19 },
    };
    for (const auto& [name, value] : errors)
        QTest::newRow(name) << QByteArray(name) << value;
}

void tst_Enums::errorNumbers()
{
    QFETCH(QByteArray, name);
    QFETCH(int, value);
    const QMetaEnum meta = QMetaEnum::fromType<Pr::Error>();
    // keyToValue() returns -1 for an unknown name, so a renamed or removed error fails here as
    // well.
    QCOMPARE(meta.keyToValue(name.constData()), value);
}

void tst_Enums::metaObject()
{
    // QML sees the enumerator names through the namespace's meta-object.
    for (const char* name : { "Precision", "BinType", "IdeType", "Edition", "SdkType",
                              "AppTemplate", "AppApi", "Feature", "VideoApp", "SoundApp",
                              "StereoMode", "MonitorMode", "ResolutionPreset", "MigrationFlags" })
        QVERIFY2(metaEnum(name).isValid(), name);
    // The flag types are registered under their plural names, beside the singular enumerations
    // checked above.
    for (const char* name : { "Editions", "AppApis", "Features" })
        QVERIFY2(metaEnum(name).isFlag(), name);

    QCOMPARE(metaEnum("AppApi").keyToValue("Cpp_CMake_QtBased"), 128);
    // The mask is 7, three bits, and the next check shows that they are exactly Source, VsCode and
    // CSProj. Adding a flag to the mask breaks both.
    QCOMPARE(metaEnum("MigrationFlags").keyToValue("SOURCE_MIGRATION_FLAGS"), 7);
    QCOMPARE(
        int(Pr::MigrationFlags::Source | Pr::MigrationFlags::VsCode | Pr::MigrationFlags::CSProj),
        int(Pr::MigrationFlags::SOURCE_MIGRATION_FLAGS));
    // valueToKey() gives a null pointer for a number without an enumerator, so reusing either gap
    // is noticed here.
    QCOMPARE(metaEnum("Error").valueToKey(12), nullptr);
    QCOMPARE(metaEnum("Error").valueToKey(18), nullptr);

    // Values travel in QVariant and compare there, as the views do.
    QVERIFY(QMetaType::type("Pr::Edition") != QMetaType::UnknownType);
    // Compared below with variants built separately, so equality has to depend on the value held
    // and not on sharing one object.
    const QVariant edition = QVariant::fromValue(Pr::Edition::Velmor);
    QCOMPARE(edition.value<Pr::Edition>(), Pr::Edition::Velmor);
    QVERIFY(edition == QVariant::fromValue(Pr::Edition::Velmor));
    QVERIFY(edition != QVariant::fromValue(Pr::Edition::Ostra));
}

// A table's rows by kind: the values that have a key, the values listed as having none, and the
// values that aliases read as.
template<typename E, std::size_t N>
void addTableRow(const char* name, const Pr::Private::EnumRow<E> (&rows)[N])
{
    // An alias row is sorted out first, whether or not it has a key. Counted as keyed, it would
    // look like a second key row for its value, which everyValueHasOneKeyRow() rejects.
    QVector<int> keyed;
    QVector<int> keyless;
    QVector<int> aliased;
    for (const Pr::Private::EnumRow<E>& row : rows) {
        if (row.kind == Pr::Private::RowKind::Alias)
            aliased.append(int(row.value));
        else if (row.key)
            keyed.append(int(row.value));
        else
            keyless.append(int(row.value));
    }
    // The name is also stored as a column because the test uses it to find the enumeration in the
    // meta-object.
    QTest::newRow(name) << QByteArray(name) << keyed << keyless << aliased;
}

void tst_Enums::everyValueHasOneKeyRow_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVector<int>>("keyed");
    QTest::addColumn<QVector<int>>("keyless");
    QTest::addColumn<QVector<int>>("aliased");

    using namespace Pr::Private;
    // Each name has to match the enumeration's name in the meta-object. The tables are passed as
    // arrays, from which the template deduces the row count, so a pointer wouldn't compile.
    addTableRow("Precision", precisionRows);
    addTableRow("BinType", binTypeRows);
    addTableRow("IdeType", ideTypeRows);
    addTableRow("Edition", editionRows);
    addTableRow("SdkType", sdkTypeRows);
    addTableRow("AppTemplate", appTemplateRows);
    addTableRow("AppApi", appApiRows);
    // Feature can take part here, unlike in the round trip, because this check reads its table and
    // needs no key function.
    addTableRow("Feature", featureRows);
    addTableRow("VideoApp", videoAppRows);
    addTableRow("SoundApp", soundAppRows);
    addTableRow("StereoMode", stereoModeRows);
    addTableRow("MonitorMode", monitorModeRows);
    addTableRow("ResolutionPreset", resolutionPresetRows);
}

// Compares table and enumeration in both directions: each enumerator needs its row, and each row
// needs an enumerator. A value added on one side alone therefore fails.
void tst_Enums::everyValueHasOneKeyRow()
{
    QFETCH(QByteArray, name);
    QFETCH(QVector<int>, keyed);
    QFETCH(QVector<int>, keyless);
    QFETCH(QVector<int>, aliased);

    const QMetaEnum meta = metaEnum(name.constData());
    QVERIFY2(meta.isValid(), "enumeration missing from the namespace's meta-object");
    // Masks and combinations aren't skipped here, so they have to be listed as rows without a key.
    for (int i = 0; i < meta.keyCount(); ++i) {
        // Defaults share their value's row.
        const int value = meta.value(i);
        const int withKey = keyed.count(value);
        const int withoutKey = keyless.count(value);
        // The checks run from the plainest fault to the subtlest so that the message fits: no row
        // at all, then several key rows, then one row with a key beside one without.
        QVERIFY2(withKey + withoutKey > 0,
                 qPrintable(QStringLiteral("%1 has no row").arg(QLatin1String(meta.key(i)))));
        QVERIFY2(
            withKey <= 1,
            qPrintable(
                QStringLiteral("%1 has %2 key rows").arg(QLatin1String(meta.key(i))).arg(withKey)));
        QVERIFY2(withKey + withoutKey == 1,
                 qPrintable(QStringLiteral("%1 has a key and is listed as having none")
                                .arg(QLatin1String(meta.key(i)))));
    }
    // Catches a row left behind after its enumerator was removed, since valueToKey() is null for
    // such a number.
    for (int value : keyed + keyless + aliased) {
        QVERIFY2(meta.valueToKey(value),
                 qPrintable(QStringLiteral("row for %1, which is no value").arg(value)));
    }
    // Text read through an alias must be writable again, so the value it leads to needs a key row
    // of its own.
    for (int value : aliased) {
        QVERIFY2(keyed.contains(value),
                 qPrintable(QStringLiteral("alias of %1, which has no key").arg(value)));
    }
}

// Creates a QCoreApplication without a GUI, which is enough for the translator test:
// installTranslator() needs an application object.
QTEST_GUILESS_MAIN(tst_Enums)
#include "tst_enums.moc"
