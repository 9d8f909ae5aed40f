// fixturesdk: writes a fixture SDK folder (or a samples pack folder), for trying the program and
// the benchmarks by hand and for the developer-service stand-in.

#include "fixturecontent.h"
#include "fixturesdk.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

// `count` header files of equal size adding up to about `bytes`, 200 to a folder below
// "include/content", for benchmarks that copy an SDK of a realistic size.
bool writeContent(const QString& root, qint64 count, qint64 bytes)
{
    // Whole-number division drops the remainder, so the total can fall short of `bytes`: 10 bytes
    // over 3 files gives 3 each, 9 in all, and 5 bytes over 10 files gives ten empty files. The
    // test on `count` keeps a zero from reaching the division.
    const qint64 each = count > 0 ? bytes / count : 0;
    // The block is capped at 1 MiB, so a large file is written in pieces from one small buffer and
    // the cast to int can't overflow. With `each` at 0 the block is empty, which is fine only
    // because the write loop below is then never entered: subtracting a size of 0 would not end
    // it.
    const QByteArray block(int(qMin<qint64>(each, 1 << 20)), 'x');
    for (qint64 i = 0; i < count; ++i) {
        const QString folder = QStringLiteral("%1/include/content/d%2").arg(root).arg(i / 200);
        // The folder is made only for the first file of its group (0, 200, 400 and so on), so this
        // relies on `i` rising one by one. File 399 goes into d1, which file 200 created.
        if (i % 200 == 0 && !QDir().mkpath(folder))
            return false;
        QFile file(QStringLiteral("%1/f%2.h").arg(folder).arg(i));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // The last piece is cut to what is left. A file of 2.5 MiB is written as 1, 1 and 0.5 MiB,
        // after which `left` is negative and the loop ends.
        for (qint64 left = each; left > 0; left -= block.size()) {
            if (file.write(block.constData(), qMin<qint64>(left, block.size())) < 0)
                return false;
        }
    }
    return true;
}

// The packed engine archives an SDK may ship, so projects copy them instead of packing.
bool writePackedArchives(const QString& root)
{
    for (const char* name : { "core", "scripts", "editor2" }) {
        QFile file(QStringLiteral("%1/data/%2.cvp").arg(root, QLatin1String(name)));
        // QFile doesn't create missing folders, so mkpath has to come before open. It also
        // succeeds when the folder already exists, so calling it again for the second and third
        // name does no harm.
        if (!QDir().mkpath(root + QStringLiteral("/data")) || !file.open(QIODevice::WriteOnly)
            || file.write(QByteArray("packed ") + name + '\n') < 0)
            return false;
    }
    return true;
}

} // namespace

// Returns 2 for arguments it rejects, 1 when writing fails and 0 on success. The argument checks
// of each mode come before its first write, so a run that ends with 2 has left the target folder
// as it was. Keep new checks above the build calls to preserve that.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a fixture SDK folder."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The SDK folder."));
    // An ordinary option with a value: it names the version to write, not that of this tool. The
    // parser's built-in version option uses the same name, so the two can't be added together.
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
                                      QStringLiteral("Engine and editor libraries; with "
                                                     "--ide-templates, everything a project "
                                                     "created from the SDK copies."));
    const QCommandLineOption ideTemplates(
        QStringLiteral("ide-templates"),
        QStringLiteral("The IDE and build-file templates of every API, and the Qt main sources."));
    const QCommandLineOption contentFiles(
        QStringLiteral("content-files"),
        QStringLiteral("Extra header files below include/content, for a large SDK."),
        QStringLiteral("count"), QStringLiteral("0"));
    const QCommandLineOption contentBytes(QStringLiteral("content-bytes"),
                                          QStringLiteral("Total size of the extra header files."),
                                          QStringLiteral("bytes"), QStringLiteral("0"));
    const QCommandLineOption packed(QStringLiteral("packed-archives"),
                                    QStringLiteral("Ship the packed engine archives in data."));
    const QCommandLineOption templates(
        QStringLiteral("template"),
        QStringLiteral("A project template folder, by template key (repeatable)."),
        QStringLiteral("key"));
    const QCommandLineOption samplesMetaPath(
        QStringLiteral("samples-meta-path"),
        QStringLiteral("The manifest's samples metadata folder, relative to the SDK."),
        QStringLiteral("path"));
    const QCommandLineOption samplesPacks(
        QStringLiteral("samples-pack"),
        QStringLiteral("A samples pack of the SDK's version in the samples metadata folder, as "
                       "name:os (repeatable)."),
        QStringLiteral("name:os"));
    const QCommandLineOption packFolder(
        QStringLiteral("samples-pack-folder"),
        QStringLiteral("Write the folder of a downloaded samples pack of --version instead of an "
                       "SDK."),
        QStringLiteral("name:os"));
    const QCommandLineOption localPack(
        QStringLiteral("local-samples-pack"),
        QStringLiteral("Write a local samples pack folder of --version instead of an SDK."),
        QStringLiteral("name"));
    const QCommandLineOption upgradeTool(
        QStringLiteral("upgrade-tool"),
        QStringLiteral("The content upgrade tool, which a project upgraded to the SDK runs."));
    parser.addOptions({ version, internal, edition, type, plugins, binaries, ideTemplates,
                        contentFiles, contentBytes, packed, templates, samplesMetaPath,
                        samplesPacks, packFolder, localPack, upgradeTool });
    // Ends the program itself on --help or an unknown option, so the code below sees only declared
    // options. Values can be read only after this call.
    parser.process(app);

    QTextStream err(stderr);
    if (parser.positionalArguments().size() != 1) {
        err << "fixturesdk: give one folder\n";
        return 2;
    }
    // Splits "name:os" at the first colon, so "demo:a:b" gives the name "demo" and the os "a:b".
    // Without a colon the whole text is the name and `os` keeps the default of its struct. The
    // version comes from --version, so packs and SDK written by one run agree.
    const auto packOptions = [&parser, &version](const QString& text) {
        FixtureSdk::SamplesPackOptions pack;
        const int colon = text.indexOf(QLatin1Char(':'));
        pack.name = colon < 0 ? text : text.left(colon);
        if (colon >= 0)
            pack.os = text.mid(colon + 1);
        pack.version = parser.value(version);
        return pack;
    };
    // The two pack modes replace the SDK build and return before the SDK options are checked, so a
    // bad --edition goes unnoticed here. If both are given, --samples-pack-folder wins and the
    // local pack is not written.
    if (parser.isSet(packFolder) || parser.isSet(localPack)) {
        const QString folder = parser.positionalArguments().constFirst();
        const bool written = parser.isSet(packFolder)
            ? FixtureSdk::buildSamplesPack(folder, packOptions(parser.value(packFolder)))
                  .has_value()
            : FixtureSdk::buildLocalSamplesPack(folder, packOptions(parser.value(localPack)))
                  .has_value();
        if (!written) {
            err << "fixturesdk: could not write the samples pack\n";
            return 1;
        }
        return 0;
    }
    FixtureSdk::Options options;
    options.version = parser.value(version);
    bool numberOk = false;
    // The conversion clears `numberOk` for text that isn't a number and for values outside 0 to
    // 65535, so 70000 is refused instead of wrapping round.
    options.internalVersion = parser.value(internal).toUShort(&numberOk);
    const auto parsedEdition = Pr::parseEdition(parser.value(edition).toUtf8());
    const auto parsedType = Pr::parseSdkType(parser.value(type).toUtf8());
    // Edition and type are dereferenced below, which is valid only once this test has found that
    // both hold a value.
    if (!numberOk || !parsedEdition || !parsedType) {
        err << "fixturesdk: bad internal version, edition or type\n";
        return 2;
    }
    options.edition = *parsedEdition;
    options.type = *parsedType;
    options.plugins = parser.values(plugins);
    // Keys are kept in the order given, repeats included. The first unknown one ends the run,
    // before anything is written.
    for (const QString& key : parser.values(templates)) {
        const std::optional<Pr::AppTemplate> appTemplate = Pr::parseAppTemplate(key);
        if (!appTemplate) {
            err << "fixturesdk: unknown template " << key << "\n";
            return 2;
        }
        options.templates.append(*appTemplate);
    }
    options.samplesMetaPath = parser.value(samplesMetaPath);
    for (const QString& pack : parser.values(samplesPacks))
        options.samplesPacks.append(packOptions(pack));
    // The packs are placed in the samples metadata folder, and that path has no default. The
    // reverse is allowed: a metadata path without packs passes.
    if (!options.samplesPacks.isEmpty() && options.samplesMetaPath.isEmpty()) {
        err << "fixturesdk: samples packs need --samples-meta-path\n";
        return 2;
    }
    options.engineLibraries = parser.isSet(binaries);
    options.upgradeTool = parser.isSet(upgradeTool);
    options.lib = true;
    // With both, the SDK holds everything a create copies.
    if (parser.isSet(ideTemplates) && parser.isSet(binaries))
        options = FixtureSdk::withProjectContent(std::move(options));
    else if (parser.isSet(ideTemplates))
        options = FixtureSdk::withIdeTemplates(std::move(options));
    bool countOk = false;
    bool bytesOk = false;
    const qint64 count = parser.value(contentFiles).toLongLong(&countOk);
    const qint64 bytes = parser.value(contentBytes).toLongLong(&bytesOk);
    // A failed conversion yields 0, which is also a valid value, so only the flags tell "abc" from
    // "0". A size without a count passes this test but writes no files, because the count stays 0.
    if (!countOk || !bytesOk || count < 0 || bytes < 0) {
        err << "fixturesdk: bad content count or size\n";
        return 2;
    }
    const QString root = parser.positionalArguments().constFirst();
    // The steps run left to right and stop at the first failure, so the extra content and the
    // archives are added only to an SDK that was built. With the default count of 0, writeContent
    // returns true without touching the disk.
    if (!FixtureSdk::build(root, options) || !writeContent(root, count, bytes)
        || (parser.isSet(packed) && !writePackedArchives(root))) {
        err << "fixturesdk: could not write the SDK\n";
        return 1;
    }
    return 0;
}
