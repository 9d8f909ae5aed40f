// fixturesdk: writes a fixture SDK folder, for trying the program and the benchmarks by hand.

#include "fixturesdk.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a fixture SDK folder."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The SDK folder."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Version text."),
                                     QStringLiteral("text"), QStringLiteral("2.20.0"));
    const QCommandLineOption internal(QStringLiteral("internal-version"),
                                      QStringLiteral("Internal version number."),
                                      QStringLiteral("number"), QStringLiteral("57"));
    const QCommandLineOption edition(QStringLiteral("edition"), QStringLiteral("Edition key."),
                                     QStringLiteral("key"), QStringLiteral("brenna"));
    const QCommandLineOption type(QStringLiteral("type"), QStringLiteral("SDK type key."),
                                  QStringLiteral("key"), QStringLiteral("bin"));
    const QCommandLineOption plugins(QStringLiteral("plugin"),
                                     QStringLiteral("An engine plugin library (repeatable)."),
                                     QStringLiteral("name"));
    const QCommandLineOption binaries(QStringLiteral("binaries"),
                                      QStringLiteral("Engine and editor libraries."));
    const QCommandLineOption ideTemplates(
        QStringLiteral("ide-templates"),
        QStringLiteral("The IDE and build-file templates of every API, and the Qt main sources."));
    parser.addOptions({ version, internal, edition, type, plugins, binaries, ideTemplates });
    parser.process(app);

    QTextStream err(stderr);
    if (parser.positionalArguments().size() != 1) {
        err << "fixturesdk: give one folder\n";
        return 2;
    }
    FixtureSdk::Options options;
    options.version = parser.value(version);
    bool numberOk = false;
    options.internalVersion = parser.value(internal).toUShort(&numberOk);
    const auto parsedEdition = Pr::parseEdition(parser.value(edition).toUtf8());
    const auto parsedType = Pr::parseSdkType(parser.value(type).toUtf8());
    if (!numberOk || !parsedEdition || !parsedType) {
        err << "fixturesdk: bad internal version, edition or type\n";
        return 2;
    }
    options.edition = *parsedEdition;
    options.type = *parsedType;
    options.plugins = parser.values(plugins);
    options.engineLibraries = parser.isSet(binaries);
    options.lib = true;
    if (parser.isSet(ideTemplates)) {
        using Pr::AppApi;
        options.ideFolders
            = { AppApi::Cpp_Vs2015, AppApi::Cpp_Sdl_Vs, AppApi::Cpp_GnuMake, AppApi::Cpp_QMake,
                AppApi::Cpp_CMake,  AppApi::Cs_Dnc,     AppApi::Cs_Vs };
        options.ideTemplateFiles = true;
        options.qtMainSources = true;
    }
    if (!FixtureSdk::build(parser.positionalArguments().constFirst(), options)) {
        err << "fixturesdk: could not write the SDK\n";
        return 1;
    }
    return 0;
}
