/*
 * Maps each kind of catalogue entry to its package record, field by field, through overloads of
 * fromRest picked by the source type. Small helpers turn the texts into numbers, lists, URLs and
 * dates, and each has a neutral result for text it cannot read, so one bad field does not lose the
 * entry. The functions share no state. Ids, versions and similar technical fields become Latin-1
 * bytes, while titles and descriptions stay QString. Entries without a catalogue key take their id
 * from internal_id.
 */
#include "package/private/conversion.h"

#include "project/core/enums.h"

#include <limits>

namespace Pk::Private {

namespace {

// Sizes arrive as decimal texts; anything else counts as 0.
quint64 number(const QString& text)
{
    // The whole text must be a number: "1024" gives 1024, while "12 MB" and an empty text give 0.
    // A size of 0 can therefore also mean unknown.
    bool ok = false;
    const quint64 value = text.toULongLong(&ok);
    return ok ? value : 0;
}

// A comma list of the catalogue: empty items dropped, the others kept as they are.
QStringList list(const QString& text)
{
    // Blanks are not trimmed, unlike in commaList of the manifest reader: "a, b" gives "a" and "
    // b".
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Keeps order and count, so an empty text still takes its place as an empty URL.
QList<QUrl> urls(const QStringList& texts)
{
    QList<QUrl> result;
    result.reserve(texts.size());
    for (const QString& text : texts)
        result.append(QUrl(text));
    return result;
}

// Expects the form 2024-03-15; other text gives an invalid QDate, which callers can test with
// isValid().
QDate date(const QString& text)
{
    return QDate::fromString(text, Qt::ISODate);
}

// Serves addons and assets, whose source and target types share these field names. A field added
// here must exist in both pairs, or one of the two calls no longer compiles.
template<typename Record, typename Source>
Record addonLike(const QString& key, const Source& source)
{
    Record record;
    record.id = key.toLatin1();
    record.title = source.title;
    record.name = source.name;
    record.version = source.version.toLatin1();
    record.dependencies = list(source.dependency);
    record.description = source.description;
    record.features = source.features;
    record.requirements = source.requirements;
    record.externPlugin = source.extern_plugin.toLatin1();
    record.cardImage = QUrl(source.card_image);
    record.thumbImage = QUrl(source.thumb);
    record.images = urls(source.images);
    record.uncompressedSize = number(source.uncompressed_size);
    record.size = number(source.size);
    record.os = Utils::osTypeFromString(source.os.toLatin1());
    return record;
}

} // namespace

// The raw edition and type are each used three times: for the display name, for the enum and for
// editionId. Only the enums fall back. With edition "foo" and type "bin" the record says Brenna,
// yet the name is "Corvane 2 Foo" and editionId is "foo-bin".
Sdk fromRest(const QString& key, const Rest::Sdk& source)
{
    const QByteArray edition = source.edition.toLatin1();
    const QByteArray type = source.type.toLatin1();

    Sdk sdk;
    sdk.id = key.toLatin1();
    sdk.internalId = source.internal_id.toLatin1();
    // Only the first product is kept; first() must not be called on an empty list, hence the test.
    sdk.productId = source.products.isEmpty() ? QByteArray() : source.products.first().toLatin1();
    sdk.name = sdkDisplayName(type, edition);
    sdk.edition = Pr::parseEdition(edition).value_or(Pr::Edition::Brenna);
    sdk.resource = source.resource.toLatin1();
    sdk.type = Pr::parseSdkType(type).value_or(Pr::SdkType::Bin);
    sdk.version = source.version.toLatin1();
    sdk.editionId = edition + '-' + type;
    sdk.samplesMetaPath = source.samples_meta_path;
    sdk.uncompressed_size = number(source.uncompressed_size);
    sdk.size = number(source.size);
    // A number that does not fit 16 bits becomes 0 and is not cut: 65535 is kept and 70000 gives
    // 0. toSdk, which reads the same field from a manifest, keeps the low bits and would get 4464.
    bool ok = false;
    const uint internalVersion = source.internal_version.toUInt(&ok);
    sdk.internalVersion = ok && internalVersion <= std::numeric_limits<quint16>::max()
        ? quint16(internalVersion)
        : quint16(0);
    sdk.osType = Utils::osTypeFromString(source.os.toLatin1());
    return sdk;
}

Addon fromRest(const QString& key, const Rest::Addon& addon)
{
    return addonLike<Addon>(key, addon);
}

Asset fromRest(const QString& key, const Rest::Asset& asset)
{
    return addonLike<Asset>(key, asset);
}

// Leaves api, products and env_paths at their defaults; toDemo fills those from the manifest.
Demo fromRest(const QString& key, const Rest::Demo& source)
{
    Demo demo;
    demo.id = key.toLatin1();
    demo.title = source.title;
    demo.name = source.name;
    demo.version = source.version.toLatin1();
    demo.description = source.description;
    demo.features = source.features;
    demo.requirements = source.requirements;
    demo.command = source.command.toLatin1();
    demo.args = source.args.toLatin1();
    demo.defines = source.defines.toLatin1();
    demo.starting_world = source.starting_world;
    demo.custom_app = source.custom_app.toLatin1();
    demo.precision = source.precision.toLatin1();
    demo.run_workflow = source.run_workflow.toLatin1();
    demo.project_template = source.project_template;
    demo.cardImage = QUrl(source.card_image);
    demo.thumbImage = QUrl(source.thumb);
    demo.dependencies = list(source.dependency);
    demo.plugins = list(source.plugins);
    demo.images = urls(source.images);
    demo.uncompressedSize = number(source.uncompressed_size);
    demo.size = number(source.size);
    demo.os = Utils::osTypeFromString(source.os.toLatin1());
    return demo;
}

Doc fromRest(const QString& key, const Rest::Doc& source)
{
    Doc doc;
    doc.id = key.toLatin1();
    doc.releaseDate = date(source.release_date);
    doc.version = source.version.toLatin1();
    doc.uncompressedSize = number(source.uncompressed_size);
    doc.size = number(source.size);
    return doc;
}

// Takes the system from the entry, while toSamplesPack sets Cross for every pack it reads, so the
// os of the two records can differ for one pack.
SamplesPack fromRest(const QString& key, const Rest::SamplePack& source)
{
    SamplesPack pack;
    pack.id = key.toLatin1();
    pack.title = source.title;
    pack.name = source.name;
    pack.version = source.version.toLatin1();
    pack.dependencies = list(source.dependency);
    pack.description = source.description;
    pack.cardImage = QUrl(source.card_image);
    pack.uncompressedSize = number(source.uncompressed_size);
    pack.size = number(source.size);
    pack.os = Utils::osTypeFromString(source.os.toLatin1());
    return pack;
}

// The name comes from tool_name, as in toTool, and the description is trimmed in both, so the two
// records agree on these fields.
Tool fromRest(const QString& key, const Rest::Tool& source)
{
    Tool tool;
    tool.id = key.toLatin1();
    tool.title = source.title;
    tool.name = source.tool_name;
    tool.version = source.version.toLatin1();
    tool.description = source.description.trimmed();
    tool.documentationUrl = QUrl(source.documentation_url);
    tool.cardImage = QUrl(source.card_image);
    tool.timestamp = source.timestamp;
    tool.uncompressedSize = number(source.uncompressed_size);
    tool.size = number(source.size);
    tool.os = Utils::osTypeFromString(source.os.toLatin1());
    return tool;
}

// The name is handed in by the caller, since it is that of the template the version belongs to.
// Sizes and lists are assigned directly, without number() or list(), because the source already
// holds them in typed form.
TemplateVersion fromRest(const Rest::TemplateVersion& source, const QString& templateName)
{
    TemplateVersion version;
    version.id = source.internal_id;
    version.name = templateName;
    version.version = source.version;
    version.os = Utils::osTypeFromString(source.os.toLatin1());
    version.dependencies = source.dependency;
    version.features = source.features;
    version.customApp = source.custom_app;
    version.startingWorld = source.starting_world;
    version.api = source.api;
    version.precision = source.precision;
    version.binaryTypes = source.bin_type;
    version.plugins = source.plugins;
    version.uncompressedSize = source.uncompressed_size;
    version.size = source.size;
    version.available = source.is_available;
    return version;
}

Template fromRest(const Rest::Template& source)
{
    Template templ;
    templ.name = source.name;
    templ.topic = source.topic;
    templ.title = source.title;
    templ.description = source.description;
    templ.isEmptyTemplate = source.is_empty_template;
    templ.cardImage = source.card_image;
    templ.images = source.images;
    templ.products = source.products;
    // Copied from the service and not counted from versions, so the two need not match.
    templ.versionsCount = source.versions_count;
    // Each version is converted by the overload above and keeps its place in the list.
    templ.versions.reserve(source.versions.size());
    for (const Rest::TemplateVersion& version : source.versions)
        templ.versions.append(fromRest(version, source.name));
    return templ;
}

// Has no key parameter: internal_id becomes the id. toQuillane builds its id from os and build
// instead.
Quillane fromRest(const Rest::Quillane& source)
{
    Quillane update;
    update.id = source.internal_id.toLatin1();
    update.name = source.name;
    update.quillaneVersion = source.quillane_version.toLatin1();
    update.build = source.build.toLatin1();
    update.os = Utils::osTypeFromString(source.os.toLatin1());
    update.package = source.package.toLatin1();
    update.version = source.version.toLatin1();
    update.resource = source.resource.toLatin1();
    update.releaseDate = date(source.release_date);
    update.uncompressedSize = number(source.uncompressed_size);
    update.size = number(source.size);
    update.notes = source.notes;
    return update;
}

} // namespace Pk::Private
