#pragma once

// Fixture samples packs: the metadata file an SDK carries for each pack released for it, the
// folder the service's archive of a pack unpacks to, and a local pack folder as it ships next to
// the program. All packs hold the same categories and samples (FixturePackSamples).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace FixtureSdk {

struct SamplesPackOptions
{
    QString name = QStringLiteral("fixture_pack");
    // Empty: made of the name ("field_kit" gives "Field Kit").
    QString title;
    QString version = QStringLiteral("2.20.1");
    // The OS text of the pack id; local packs are "cross".
    QString os = QStringLiteral("linux");
    // Empty: the name.
    QString customApp;
    QString api = QStringLiteral("cmakecpp");
    QString binType = QStringLiteral("development");
    QString precision = QStringLiteral("double");
    QString projectTemplate = QStringLiteral("empty");
    QStringList plugins;
    // Empty: a description with some markup.
    QString description;
    // Empty: "https://example.com/samples/<name>".
    QString gitRepo;
};

// The categories and samples of every fixture pack.
struct FixturePackSamples
{
    // Category "lights" with the sample "sun": no content, world, exec or edit element, so it
    // gets the default content folder and world and the arguments "-"; the SDK holds its
    // sources ("source/lights/sun").
    static QString lightsCategory();
    static QString sunSample();
    // Category "weather" with the sample "rain": content "data/<pack>/weather/rain", world
    // rainWorld(<pack>), run arguments "-" + rainExec(), edit arguments "-" + rainEdit(); no
    // sources.
    static QString weatherCategory();
    static QString rainSample();
    static QString rainWorld(const QString& pack);
    static QString rainExec();
    static QString rainEdit();
    // A sample whose category_id names no category: never shown.
    static QString strayCategory();
};

QString samplesPackTitle(const SamplesPackOptions& options);
QString samplesPackCustomApp(const SamplesPackOptions& options);
// The id the package library gives the pack (name, version and OS text).
QByteArray samplesPackId(const SamplesPackOptions& options);

// The samples metadata file (".sample") of a pack; pictures are named relative to the SDK
// folder below `imagesFolder`.
QByteArray samplesPackMeta(const SamplesPackOptions& options, const QString& imagesFolder);
// The samples-pack manifest of the pack's folder.
QByteArray samplesPackManifest(const SamplesPackOptions& options);

// Writes "<metaFolder>/<name>.sample" into the SDK folder `sdkRoot`, with the pictures it names
// and the sources of the sample that has some. False when a file could not be written.
bool writeSamplesPackMeta(const QString& sdkRoot, const QString& metaFolder,
                          const SamplesPackOptions& options);

// The folder of a downloaded pack: its manifest, "<name>.sample", the samples' content below
// "data/<name>" and the stand-in programs "bin/<custom_app>[_double]_x64" and "..._x64d" that a
// project made from it copies under its own name. Returns the pack id.
std::optional<QByteArray> buildSamplesPack(const QString& folder,
                                           const SamplesPackOptions& options);

// A local pack folder: the same files, but the programs are named as a shipped pack names them,
// "bin/<custom_app>_<version with "_" for ".">_x64" and "..._x64d", which the import renames
// after the project. Returns the pack id (OS "cross" whatever the options say).
std::optional<QByteArray> buildLocalSamplesPack(const QString& folder,
                                                const SamplesPackOptions& options);
// "<custom_app>_<version with "_" for ".">".
QString localSamplesPackPrefix(const SamplesPackOptions& options);

} // namespace FixtureSdk
