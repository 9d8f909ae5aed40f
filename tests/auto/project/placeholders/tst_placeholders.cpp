/*
 * Checks the texts that replace placeholders such as $(WORLD_NAME) in generated project files: the
 * common table, the smaller launch table, the engine's command line, the starting world and the
 * project GUIDs. Test slots come mostly in pairs: a _data slot fills a table, and the slot it is
 * named after runs once per row and reads the columns with QFETCH. Configurations and SDK records
 * are built in memory by small helpers, and results are compared with literal text. The tests
 * share no state, so a row can be run alone.
 */
#include "project/core/types.h"
#include "project/private/generators/placeholders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtTest>

using namespace Pr::Private;

namespace {

// Name and default world are the same word here, so a test that must tell them apart has to
// overwrite one, as startWorld does. The starting world "default" resolves to the default world,
// which puts "Tank" into the expected command lines.
Pr::Config tank(const QString& startingWorld = QStringLiteral("default"))
{
    Pr::Config config;
    config.name = QStringLiteral("Tank");
    config.defaultWorld = QStringLiteral("Tank");
    config.startingWorld = startingWorld;
    return config;
}

// The rows choose behaviour through the internal version: 44 and 46 expect an -engine_config
// argument, 47 and 55 do not. The path shows up in none of the expected texts, which use ../
// instead.
Pr::Sdk sdkAt(quint16 internalVersion)
{
    Pr::Sdk sdk;
    sdk.path = QStringLiteral("/sdk");
    sdk.internalVersion = internalVersion;
    return sdk;
}

// Sets the switch together with vendor and name, since the two names alone do not count as a
// plugin. Together they would give the plugin AcmeRadar.
void withEnginePlugin(Pr::Config& config)
{
    config.enginePlugin = true;
    config.enginePluginVendor = QStringLiteral("Acme");
    config.enginePluginName = QStringLiteral("Radar");
}

// Returns the value of the first pair with that key. An absent key gives a visible marker instead
// of an empty array, because empty is an expected value in several rows and a lost placeholder
// would otherwise pass as one.
QByteArray valueOf(const Replacements& pairs, const QByteArray& placeholder)
{
    for (const auto& pair : pairs) {
        if (pair.first == placeholder)
            return pair.second;
    }
    return QByteArrayLiteral("<missing>");
}

// The last group may have 0 to 12 digits, so texts with 20 to 32 hex digits match. Both letter
// cases match too; the callers check the case themselves, upper for the table's GUID and lower for
// newProjectGuid.
const QRegularExpression& guidPattern()
{
    // The first four groups are always whole: the hex text has at least 20 digits.
    static const QRegularExpression pattern(QStringLiteral(
        "^\\{[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{0,12}\\}$"));
    return pattern;
}

} // namespace

class tst_Placeholders : public QObject
{
    Q_OBJECT

private slots:
    void commonTable_data();
    void commonTable();
    void worldName_data();
    void worldName();
    void externPluginsOfConfig();
    void startWorld_data();
    void startWorld();
    void debugCommandLine_data();
    void debugCommandLine();
    void launchJson_data();
    void launchJson();
    void guids();
};

// The define text depends on the API's build format: semicolon-ended for the vs, sdl, dotnet and
// csharp rows, a -D flag between spaces for GNU make, a bare name for qmake, empty for CMake and
// scripts. The other three columns follow from the precision alone.
void tst_Placeholders::commonTable_data()
{
    QTest::addColumn<Pr::AppApi>("api");
    QTest::addColumn<Pr::Precision>("precision");
    QTest::addColumn<QByteArray>("extraDefines");
    QTest::addColumn<QByteArray>("doubleSuffix");
    QTest::addColumn<QByteArray>("doublePrecision");
    QTest::addColumn<QByteArray>("mocDouble");

    using Pr::AppApi;
    using Pr::Precision;
    const QByteArray moc = "-DCORVANE_DOUBLE";
    QTest::newRow("vs2015 double")
        << AppApi::Cpp_Vs2015 << Precision::Double << QByteArray("CORVANE_DOUBLE;")
        << QByteArray("_double") << QByteArray("1") << moc;
    QTest::newRow("vs2013 double")
        << AppApi::Cpp_Vs2013 << Precision::Double << QByteArray("CORVANE_DOUBLE;")
        << QByteArray("_double") << QByteArray("1") << moc;
    QTest::newRow("sdl double") << AppApi::Cpp_Sdl_Vs << Precision::Double
                                << QByteArray("CORVANE_DOUBLE;") << QByteArray("_double")
                                << QByteArray("1") << moc;
    QTest::newRow("dotnet double")
        << AppApi::Cs_Dnc << Precision::Double << QByteArray("CORVANE_DOUBLE;")
        << QByteArray("_double") << QByteArray("1") << moc;
    QTest::newRow("csharp double")
        << AppApi::Cs_Vs << Precision::Double << QByteArray("CORVANE_DOUBLE;")
        << QByteArray("_double") << QByteArray("1") << moc;
    QTest::newRow("make double") << AppApi::Cpp_GnuMake << Precision::Double
                                 << QByteArray(" -DCORVANE_DOUBLE ") << QByteArray("_double")
                                 << QByteArray("1") << moc;
    QTest::newRow("qmake double") << AppApi::Cpp_QMake << Precision::Double
                                  << QByteArray("CORVANE_DOUBLE") << QByteArray("_double")
                                  << QByteArray("1") << moc;
    QTest::newRow("cmake double") << AppApi::Cpp_CMake << Precision::Double << QByteArray()
                                  << QByteArray("_double") << QByteArray("1") << moc;
    QTest::newRow("qt cmake double")
        << AppApi::Cpp_CMake_QtBased << Precision::Double << QByteArray() << QByteArray("_double")
        << QByteArray("1") << moc;
    QTest::newRow("script double") << AppApi::CvScript << Precision::Double << QByteArray()
                                   << QByteArray("_double") << QByteArray("1") << moc;
    QTest::newRow("make float") << AppApi::Cpp_GnuMake << Precision::Float << QByteArray()
                                << QByteArray() << QByteArray("0") << QByteArray();
    // Both gives the same values as Float: no define, no suffix and "0".
    QTest::newRow("vs2015 both") << AppApi::Cpp_Vs2015 << Precision::Both << QByteArray()
                                 << QByteArray() << QByteArray("0") << QByteArray();
    QTest::newRow("make both") << AppApi::Cpp_GnuMake << Precision::Both << QByteArray()
                               << QByteArray() << QByteArray("0") << QByteArray();
}

void tst_Placeholders::commonTable()
{
    QFETCH(Pr::AppApi, api);
    QFETCH(Pr::Precision, precision);
    QFETCH(QByteArray, extraDefines);
    QFETCH(QByteArray, doubleSuffix);
    QFETCH(QByteArray, doublePrecision);
    QFETCH(QByteArray, mocDouble);

    Pr::Config config = tank();
    config.appApi = api;
    config.precision = precision;
    const Pr::Sdk sdk = sdkAt(47);
    const Replacements pairs = commonReplacements(config, sdk, {});

    QList<QByteArray> placeholders;
    for (const auto& pair : pairs)
        placeholders.append(pair.first);
    // The whole key list is compared, so an added, removed or moved placeholder fails here. The
    // GUID check below relies on this order, as it takes the first pair by index.
    const QList<QByteArray> expectedOrder {
        "$(PROJECT_GUID)",     "$(PROJECT_NAME)",  "$(WORLD_NAME)",
        "$(SDK_PATH)",         "$(EXTRA_DEFINES)", "$(DOUBLE)",
        "$(DOUBLE_PRECISION)", "$(MOC_DOUBLE)",    "$(DEBUG_COMMAND)",
    };
    QCOMPARE(placeholders, expectedOrder);

    const QByteArray guid = pairs.at(0).second;
    QVERIFY2(guidPattern().match(QString::fromLatin1(guid)).hasMatch(), guid.constData());
    QCOMPARE(guid, guid.toUpper());
    QCOMPARE(valueOf(pairs, "$(PROJECT_NAME)"), QByteArray("Tank"));
    QCOMPARE(valueOf(pairs, "$(SDK_PATH)"), QByteArray("../"));
    QCOMPARE(valueOf(pairs, "$(EXTRA_DEFINES)"), extraDefines);
    QCOMPARE(valueOf(pairs, "$(DOUBLE)"), doubleSuffix);
    QCOMPARE(valueOf(pairs, "$(DOUBLE_PRECISION)"), doublePrecision);
    QCOMPARE(valueOf(pairs, "$(MOC_DOUBLE)"), mocDouble);
    QCOMPARE(valueOf(pairs, "$(DEBUG_COMMAND)"),
             Pr::Private::debugCommandLine(config, sdk, {}).toUtf8());
}

void tst_Placeholders::worldName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("defaultWorld");
    QTest::addColumn<QByteArray>("world");

    QTest::newRow("default world") << "Tank"
                                   << "Arena" << QByteArray("Arena");
    QTest::newRow("no default world") << "Tank"
                                      << "" << QByteArray("Tank");
    // The replacement is compared as UTF-8 bytes. A Latin-1 conversion could not hold these
    // Cyrillic letters and would fail the row.
    QTest::newRow("not ASCII") << QString::fromUtf8("Танк") << QString::fromUtf8("Поле")
                               << QString::fromUtf8("Поле").toUtf8();
}

void tst_Placeholders::worldName()
{
    QFETCH(QString, name);
    QFETCH(QString, defaultWorld);
    QFETCH(QByteArray, world);

    Pr::Config config;
    config.name = name;
    config.defaultWorld = defaultWorld;
    const Replacements pairs = commonReplacements(config, sdkAt(47));
    QCOMPARE(valueOf(pairs, "$(WORLD_NAME)"), world);
    QCOMPARE(valueOf(pairs, "$(PROJECT_NAME)"), name.toUtf8());
}

// The starting world "none" and version 47 keep the console command and the engine configuration
// out of the line, leaving the data path and the plugin part.
void tst_Placeholders::externPluginsOfConfig()
{
    Pr::Config config = tank(QStringLiteral("none"));
    config.enginePluginVendor = QStringLiteral("Acme");
    config.enginePluginName = QStringLiteral("Radar");
    // Named but not switched on: no plugin.
    QCOMPARE(configExternPlugins(config), QStringList());
    QCOMPARE(valueOf(commonReplacements(config, sdkAt(47)), "$(DEBUG_COMMAND)"),
             QByteArray("-data_path ../"));

    config.enginePlugin = true;
    QCOMPARE(configExternPlugins(config), QStringList { "AcmeRadar" });
    QCOMPARE(valueOf(commonReplacements(config, sdkAt(47)), "$(DEBUG_COMMAND)"),
             QByteArray("-data_path ../ -extern_plugin \"AcmeRadar\""));
    // The explicit list wins over the configuration's plugin.
    QCOMPARE(valueOf(commonReplacements(config, sdkAt(47), { "VendorOne", "VendorTwo" }),
                     "$(DEBUG_COMMAND)"),
             QByteArray("-data_path ../ -extern_plugin \"VendorOne,VendorTwo\""));
}

// Three cases are covered: exactly "none" gives no world, "default" or an empty text gives the
// default world, and other names pass through unchanged. If the default world is empty as well,
// the project name "Tank" is used.
void tst_Placeholders::startWorld_data()
{
    QTest::addColumn<QString>("startingWorld");
    QTest::addColumn<QString>("defaultWorld");
    QTest::addColumn<QString>("world");

    QTest::newRow("none") << "none"
                          << "Arena"
                          << "";
    QTest::newRow("None is a world name") << "None"
                                          << "Arena"
                                          << "None";
    QTest::newRow("default") << "default"
                             << "Arena"
                             << "Arena";
    QTest::newRow("default without default world") << "default"
                                                   << ""
                                                   << "Tank";
    QTest::newRow("empty") << ""
                           << "Arena"
                           << "Arena";
    QTest::newRow("empty without default world") << ""
                                                 << ""
                                                 << "Tank";
    QTest::newRow("named") << "Desert"
                           << "Arena"
                           << "Desert";
}

void tst_Placeholders::startWorld()
{
    QFETCH(QString, startingWorld);
    QFETCH(QString, defaultWorld);
    QFETCH(QString, world);

    Pr::Config config = tank(startingWorld);
    // tank() has set this to the project name, which would hide whether the default world or the
    // fallback was used.
    config.defaultWorld = defaultWorld;
    QCOMPARE(Pr::Private::startWorld(config), world);
}

// The parts come in a fixed order: data path, world command, engine configuration, plugins. A part
// that does not apply is left out with its leading space. The world name is quoted inside an
// argument that is quoted itself, hence the backslashes.
void tst_Placeholders::debugCommandLine_data()
{
    QTest::addColumn<Pr::Config>("config");
    QTest::addColumn<quint16>("internalVersion");
    QTest::addColumn<QStringList>("externPlugins");
    QTest::addColumn<QString>("line");

    // Versions 46 and 47 stand on both sides of the limit: with the same configuration, just the
    // older one gets -engine_config.
    QTest::newRow("46") << tank() << quint16(46) << QStringList()
                        << R"(-data_path ../ -console_command "world_load \"Tank\"")"
                           R"( -engine_config "../data/Tank/corvane.cfg")";
    QTest::newRow("47") << tank() << quint16(47) << QStringList()
                        << R"(-data_path ../ -console_command "world_load \"Tank\"")";
    QTest::newRow("46 with plugin")
        << tank() << quint16(46) << QStringList { "AcmeRadar" }
        << R"(-data_path ../ -console_command "world_load \"Tank\"")"
           R"( -engine_config "../data/Tank/corvane.cfg" -extern_plugin "AcmeRadar")";
    QTest::newRow("no world, two plugins")
        << tank(QStringLiteral("none")) << quint16(55) << QStringList { "AcmeRadar", "AcmeSonar" }
        << R"(-data_path ../ -extern_plugin "AcmeRadar,AcmeSonar")";
    // Name and world differ here to show where they go: "My Game" into the configuration path,
    // "Big Desert" into the world command.
    Pr::Config spaced = tank(QStringLiteral("Big Desert"));
    spaced.name = QStringLiteral("My Game");
    QTest::newRow("spaces") << spaced << quint16(44) << QStringList()
                            << R"(-data_path ../ -console_command "world_load \"Big Desert\"")"
                               R"( -engine_config "../data/My Game/corvane.cfg")";
}

void tst_Placeholders::debugCommandLine()
{
    QFETCH(Pr::Config, config);
    QFETCH(quint16, internalVersion);
    QFETCH(QStringList, externPlugins);
    QFETCH(QString, line);

    // The qualified name is needed: inside the class, the plain name means this slot and hides the
    // function under test.
    QCOMPARE(Pr::Private::debugCommandLine(config, sdkAt(internalVersion), externPlugins), line);
}

// The text column is the exact fragment and the arguments column is what it decodes to. Unlike the
// debug command line, -engine_config stands before -console_command here.
void tst_Placeholders::launchJson_data()
{
    QTest::addColumn<Pr::Config>("config");
    QTest::addColumn<quint16>("internalVersion");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("46") << tank() << quint16(46)
                        << QByteArray(R"("-data_path", "../", "-engine_config", )"
                                      R"("../data/Tank/corvane.cfg", "-console_command", )"
                                      R"("world_load \"Tank\"")")
                        << QStringList { "-data_path",       "../",
                                         "-engine_config",   "../data/Tank/corvane.cfg",
                                         "-console_command", R"(world_load "Tank")" };
    QTest::newRow("47") << tank() << quint16(47)
                        << QByteArray(R"("-data_path", "../", "-console_command", )"
                                      R"("world_load \"Tank\"")")
                        << QStringList { "-data_path", "../", "-console_command",
                                         R"(world_load "Tank")" };
    // The project's engine plugin never reaches the launch configuration.
    Pr::Config plugin = tank(QStringLiteral("none"));
    withEnginePlugin(plugin);
    QTest::newRow("no world, plugin")
        << plugin << quint16(47) << QByteArray(R"("-data_path", "../")")
        << QStringList { "-data_path", "../" };
}

void tst_Placeholders::launchJson()
{
    QFETCH(Pr::Config, config);
    QFETCH(quint16, internalVersion);
    QFETCH(QByteArray, text);
    QFETCH(QStringList, arguments);

    // Added to all rows, so the 46 and 47 rows also show that no -extern_plugin item appears.
    withEnginePlugin(config);
    const Replacements pairs = launchJsonReplacements(config, sdkAt(internalVersion));
    QCOMPARE(pairs.size(), 2);
    QCOMPARE(pairs.at(0), qMakePair(QByteArray("$(PROJECT_NAME)"), QByteArray("Tank")));
    QCOMPARE(pairs.at(1).first, QByteArray("$(DEBUG_COMMAND)"));
    QCOMPARE(pairs.at(1).second, text);

    // In a JSON array the items decode to the engine's arguments.
    QJsonParseError error;
    // The fragment is a bare list of items, so brackets are added to make it a JSON document. The
    // last item of row 47 then decodes from "world_load \"Tank\"" to world_load "Tank".
    const QJsonDocument document = QJsonDocument::fromJson('[' + text + ']', &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(document.array().toVariantList(), QVariant(arguments).toList());
}

void tst_Placeholders::guids()
{
    QSet<QByteArray> seen;
    for (int i = 0; i < 50; ++i) {
        const QByteArray guid = newProjectGuid();
        QVERIFY2(guidPattern().match(QString::fromLatin1(guid)).hasMatch(), guid.constData());
        QCOMPARE(guid, guid.toLower());
        // The set drops duplicates, so a size of 50 after 50 inserts proves that the GUIDs differ.
        seen.insert(guid);
    }
    QCOMPARE(seen.size(), 50);

    // Every table gets its own, so two generated files never share one.
    const Pr::Config config = tank();
    QVERIFY(valueOf(commonReplacements(config, sdkAt(47)), "$(PROJECT_GUID)")
            != valueOf(commonReplacements(config, sdkAt(47)), "$(PROJECT_GUID)"));
}

QTEST_GUILESS_MAIN(tst_Placeholders)
#include "tst_placeholders.moc"
