#include "fixturesamplespacks.h"

#include "fixturefiles.h"
#include "fixtureprograms.h"
#include "fs/paths.h"
#include "package/records.h"
#include "project/core/enums.h"
#include "project/private/sdklayout.h"
#include "utils/utils.h"

#include <QColor>
#include <QDir>
#include <QImage>

namespace FixtureSdk {

namespace {

using Private::makeDir;
using Private::writeFile;

// Escapes double quotes as well as <, > and &, so the result fits both element text and the
// double-quoted attributes in samplesPackMeta().
QByteArray escaped(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

// Only the text is escaped; the name goes in as it is and must be a valid element name. Empty text
// still gives an opening and a closing tag.
QByteArray inlineElement(const char* name, const QString& text)
{
    return '<' + QByteArray(name) + '>' + escaped(text) + "</" + QByteArray(name) + '>';
}

QString description(const SamplesPackOptions& options)
{
    if (!options.description.isEmpty())
        return options.description;
    // The markup is escaped when it goes into XML, as &lt;b&gt;, so a parser hands it back as text
    // and not as a child element.
    return QStringLiteral("Lights, weather and <b>more</b> for %1.").arg(samplesPackTitle(options));
}

QString gitRepo(const SamplesPackOptions& options)
{
    return options.gitRepo.isEmpty() ? QStringLiteral("https://example.com/samples/") + options.name
                                     : options.gitRepo;
}

// Relative to the pack's root, for example "data/fixture_pack/lights/sun". The metadata does not
// mention this path, so the folder has to sit where a reader looks by default.
QString sunContent(const QString& pack)
{
    return Fs::joinParts({ QStringLiteral("data"), pack, FixturePackSamples::lightsCategory(),
                           FixturePackSamples::sunSample() });
}

QString rainContent(const QString& pack)
{
    return Fs::joinParts({ QStringLiteral("data"), pack, FixturePackSamples::weatherCategory(),
                           FixturePackSamples::rainSample() });
}

bool writePicture(const QString& path, int hue)
{
    QImage picture(96, 80, QImage::Format_RGB32);
    // The caller's hue can run past 359, which fromHsv() does not accept, hence the remainder.
    picture.fill(QColor::fromHsv(hue % 360, 110, 200));
    // The folder comes first, since QImage::save() does not create it.
    return makeDir(Fs::parentPath(path)) && picture.save(path, "PNG");
}

// The files every pack folder holds besides its programs.
bool writePackContent(const QString& root, const SamplesPackOptions& options)
{
    // The sun's world file is named after the sample, as the metadata gives no world for it. The
    // rain's is "storm.world", which matches neither its sample nor its category, so it is found
    // only through the world_name element that rainWorld() fills.
    const QString sun = sunContent(options.name);
    const QString rain = rainContent(options.name);
    return writeFile(Fs::join(root, QStringLiteral("manifest")), samplesPackManifest(options))
        && writeFile(
               Fs::join(root, Fs::fileNameWithExtension(options.name, QStringLiteral("sample"))),
               samplesPackMeta(options, QStringLiteral("samples/images")))
        && writeFile(Fs::joinParts(
                         { root, sun, FixturePackSamples::sunSample() + QStringLiteral(".world") }),
                     "world sun\n")
        && writeFile(Fs::joinParts({ root, rain, QStringLiteral("storm.world") }), "world storm\n")
        && writeFile(Fs::joinParts({ root, rain, QStringLiteral("clouds.node") }), "clouds\n");
}

bool writePrograms(const QString& bin, const QString& base, Pr::Precision precision)
{
    for (const QString& name : Pr::Private::binaryNames(base, precision)) {
        if (!writeStandInProgram(Fs::join(bin, Utils::exeName(name, Utils::Host::osType()))))
            return false;
    }
    return true;
}

} // namespace

QString FixturePackSamples::lightsCategory()
{
    return QStringLiteral("lights");
}

QString FixturePackSamples::sunSample()
{
    return QStringLiteral("sun");
}

QString FixturePackSamples::weatherCategory()
{
    return QStringLiteral("weather");
}

QString FixturePackSamples::rainSample()
{
    return QStringLiteral("rain");
}

QString FixturePackSamples::rainWorld(const QString& pack)
{
    return Fs::join(rainContent(pack), QStringLiteral("storm.world"));
}

QString FixturePackSamples::rainExec()
{
    return QStringLiteral("sample_speed 2");
}

QString FixturePackSamples::rainEdit()
{
    return QStringLiteral("editor_grid 1");
}

QString FixturePackSamples::strayCategory()
{
    return QStringLiteral("unlisted");
}

QString samplesPackTitle(const SamplesPackOptions& options)
{
    if (!options.title.isEmpty())
        return options.title;
    // Skipping empty parts keeps word[0] valid: "field__kit" would otherwise yield an empty word
    // between the underscores.
    QStringList words = options.name.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    for (QString& word : words)
        word[0] = word[0].toUpper();
    return words.join(QLatin1Char(' '));
}

QString samplesPackCustomApp(const SamplesPackOptions& options)
{
    return options.customApp.isEmpty() ? options.name : options.customApp;
}

// Built from the raw options, so a changed name, version or OS text changes the id, while the
// title and the custom app have no part in it.
QByteArray samplesPackId(const SamplesPackOptions& options)
{
    return Pk::makeSamplesPackId(options.name.toUtf8(), options.version.toUtf8(),
                                 options.os.toUtf8());
}

QByteArray samplesPackMeta(const SamplesPackOptions& options, const QString& imagesFolder)
{
    const QString& pack = options.name;
    // Gives for example "samples/images/fixture_pack_card.png", already escaped.
    // writeSamplesPackMeta() builds the same names for the files it draws, so the two must change
    // together.
    const auto image = [&](const QString& name) {
        return escaped(
            Fs::join(imagesFolder, pack + QLatin1Char('_') + name + QStringLiteral(".png")));
    };
    const QByteArray lights = escaped(FixturePackSamples::lightsCategory());
    const QByteArray weather = escaped(FixturePackSamples::weatherCategory());
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<meta>\n<samples_pack name=\""
        + escaped(pack) + "\">\n" + inlineElement("version", options.version) + '\n'
        + inlineElement("os", options.os) + '\n' + inlineElement("title", samplesPackTitle(options))
        + '\n' + inlineElement("description", description(options)) + '\n'
        + inlineElement("git_repo", gitRepo(options)) + '\n' + "<images>"
        + inlineElement("card_image", QString::fromUtf8(image(QStringLiteral("card"))))
        + "</images>\n";
    xml += "<categories>\n<category id=\"" + lights + "\" name=\"Lights\" img=\""
        + image(QStringLiteral("lights")) + "\"/>\n<category id=\"" + weather
        + "\" name=\"Weather\" img=\"" + image(QStringLiteral("weather")) + "\"/>\n</categories>\n";
    // The sun has no content, world_name, exec or edit element, so a reader has to fall back to
    // its defaults.
    xml += "<samples>\n<sample category_id=\"" + lights + "\" id=\""
        + escaped(FixturePackSamples::sunSample()) + "\" title=\"Sun Light\">"
        + inlineElement("sdk_desc",
                        QStringLiteral("A sun that moves over the sky, <i>hour by hour</i>."))
        + inlineElement("link_docs", QStringLiteral("https://example.com/docs/sun"))
        + "<tags><tag>light</tag><tag>sky</tag></tags></sample>\n";
    // The rain spells out each of those elements, with the paths that writePackContent() writes
    // to.
    xml += "<sample category_id=\"" + weather + "\" id=\""
        + escaped(FixturePackSamples::rainSample()) + "\" title=\"Rain Storm\">"
        + inlineElement("sdk_desc", QStringLiteral("Rain and wind."))
        + inlineElement("content", rainContent(pack))
        + inlineElement("world_name", FixturePackSamples::rainWorld(pack))
        + inlineElement("exec", FixturePackSamples::rainExec())
        + inlineElement("edit", FixturePackSamples::rainEdit())
        + "<tags><tag>weather</tag></tags></sample>\n";
    // This category id is missing from the list above, which lets a test check that such a sample
    // is left out.
    xml += "<sample category_id=\"" + escaped(FixturePackSamples::strayCategory())
        + "\" id=\"stray\" title=\"Stray\"/>\n</samples>\n</samples_pack>\n</meta>\n";
    return xml;
}

QByteArray samplesPackManifest(const SamplesPackOptions& options)
{
    QByteArray body;
    // Only for plain text elements: the text is escaped, so nested elements cannot go through
    // here.
    const auto add = [&body](const char* name, const QString& text) {
        body += "  " + inlineElement(name, text) + '\n';
    };
    add("resource", QStringLiteral("samples_pack"));
    add("name", options.name);
    add("title", samplesPackTitle(options));
    add("version", options.version);
    add("os", options.os);
    add("custom_app", samplesPackCustomApp(options));
    // The pack's own version is also given as its dependency, so the two cannot differ in a
    // fixture.
    add("dependency", options.version);
    add("api", options.api);
    add("bin_type", options.binType);
    add("precision", options.precision);
    add("project_template", options.projectTemplate);
    // No plugins give an empty element, not a missing one.
    add("plugins", options.plugins.join(QLatin1Char(',')));
    add("description", description(options));
    // Put together by hand because it holds a child element. The card image is left empty here;
    // only the ".sample" metadata names one.
    body += "  <images>" + inlineElement("card_image", QString()) + "</images>\n";
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<manifest>\n" + body + "</manifest>\n";
}

bool writeSamplesPackMeta(const QString& sdkRoot, const QString& metaFolder,
                          const SamplesPackOptions& options)
{
    const QString root = QDir(sdkRoot).absolutePath();
    const QString images = QStringLiteral("samples/images");
    bool ok = writeFile(
        Fs::joinParts({ root, metaFolder,
                        Fs::fileNameWithExtension(options.name, QStringLiteral("sample")) }),
        samplesPackMeta(options, images));
    // The hash picks a starting hue from the pack's name, and each picture moves it on by 70: a
    // start of 300 gives 300, 370 (drawn as 10) and 440 (drawn as 80), so a pack's three pictures
    // differ in colour.
    int hue = int(qHash(options.name) % 360);
    for (const char* picture : { "card", "lights", "weather" }) {
        const QString name
            = options.name + QLatin1Char('_') + QLatin1String(picture) + QStringLiteral(".png");
        ok = ok && writePicture(Fs::joinParts({ root, images, name }), hue);
        hue += 70;
    }
    // Only the sun gets a source file; the rain has none, so both cases can be tested.
    return ok
        && writeFile(
               Fs::joinParts({ root, QStringLiteral("source"), FixturePackSamples::lightsCategory(),
                               FixturePackSamples::sunSample(), QStringLiteral("sun.cpp") }),
               "// sun\n");
}

std::optional<QByteArray> buildSamplesPack(const QString& folder, const SamplesPackOptions& options)
{
    const QString root = QDir(folder).absolutePath();
    // Text that does not parse as a precision falls back to Double for the programs, while the
    // manifest still carries it as given.
    const std::optional<Pr::Precision> precision = Pr::parsePrecision(options.precision);
    const QString bin = Fs::join(root, QStringLiteral("bin"));
    // A pack of both precisions ships the single-precision programs in "bin" too.
    const Pr::Precision programs = precision ? *precision : Pr::Precision::Double;
    bool ok = writePackContent(root, options);
    if (programs == Pr::Precision::Both) {
        ok = ok && writePrograms(bin, samplesPackCustomApp(options), Pr::Precision::Float)
            && writePrograms(bin, samplesPackCustomApp(options), Pr::Precision::Double);
    } else {
        ok = ok && writePrograms(bin, samplesPackCustomApp(options), programs);
    }
    if (!ok)
        return std::nullopt;
    return samplesPackId(options);
}

QString localSamplesPackPrefix(const SamplesPackOptions& options)
{
    // A copy, because replace() changes the string in place. "fixture_pack" at version "2.20.1"
    // gives "fixture_pack_2_20_1".
    QString version = options.version;
    return samplesPackCustomApp(options) + QLatin1Char('_')
        + version.replace(QLatin1Char('.'), QLatin1Char('_'));
}

std::optional<QByteArray> buildLocalSamplesPack(const QString& folder,
                                                const SamplesPackOptions& options)
{
    // The OS is changed in a copy made before anything is written, so the manifest, the metadata
    // and the returned id all say "cross" and the caller's options stay as they were.
    SamplesPackOptions local = options;
    local.os = QStringLiteral("cross");
    const QString root = QDir(folder).absolutePath();
    const QString bin = Fs::join(root, QStringLiteral("bin"));
    const QString prefix = localSamplesPackPrefix(local);
    const QString host = QString::fromLatin1(Utils::osTypeToString(Utils::Host::osType()));
    bool ok = writePackContent(root, local);
    // Both programs are written whatever the precision option says, since these names carry no
    // precision. With the defaults the bases are "fixture_pack_2_20_1_x64" and
    // "fixture_pack_2_20_1_x64d".
    for (const char* suffix : { "_x64", "_x64d" }) {
        const QString program = Utils::exeName(QString(prefix + QLatin1String(suffix)));
        ok = ok && writeStandInProgram(Fs::join(bin, program));
    }
    // A file of the folder itself that carries the programs' name, renamed with them.
    ok = ok
        && writeFile(
             Fs::join(root, prefix + QStringLiteral("_x64.") + host + QStringLiteral(".cfg")),
             "launch\n");
    if (!ok)
        return std::nullopt;
    return samplesPackId(local);
}

} // namespace FixtureSdk
