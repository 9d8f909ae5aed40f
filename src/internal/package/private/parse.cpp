/*
 * Reads package manifests, given as pugixml documents, into the same record types that the
 * catalogue conversion fills. Each reader takes the document element and picks child elements by
 * name through the small helpers; a missing element gives an empty value, not an error. Errors
 * come only from a wrong resource, an unknown SDK edition or type, or a file that does not load.
 * Most ids are put together from manifest fields, so changing how a field is read can change the
 * id too. The display name for SDKs is also built here, for both sources.
 */
#include "package/manifest.h"

#include "base/softassert.h"
#include "project/core/enums.h"

#include <QFile>

namespace Pk {

namespace Private {

// Works on the first byte and only for a to z, so it does not depend on the locale and leaves
// UTF-8 sequences whole: "bin" gives "Bin", "bIN" gives "BIN".
QByteArray capitalize(const QByteArray& word)
{
    QByteArray result = word;
    if (!result.isEmpty()) {
        const char first = result.at(0);
        if (first >= 'a' && first <= 'z')
            result[0] = char(first - 'a' + 'A');
    }
    return result;
}

namespace {

// The text of the first element `name` below `node`; empty when it is missing or has no text.
QByteArray bytes(const pugi::xml_node& node, const char* name)
{
    return QByteArray(node.child_value(name));
}

// For text shown to people or used as QString; bytes() keeps the raw UTF-8 instead.
QString text(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.child_value(name));
}

// "a, b,,c" gives a, b and c: empty items are dropped before the rest is trimmed, so an item of
// blanks stays as an empty item.
QStringList commaList(const pugi::xml_node& node, const char* name)
{
    const QStringList items = text(node, name).split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList result;
    result.reserve(items.size());
    for (const QString& item : items)
        result.append(item.trimmed());
    return result;
}

// A missing container is a null node in pugixml, and its children are an empty range, so the list
// is empty. Unlike in commaList, an element without text stays in the list as an empty string.
QStringList childList(const pugi::xml_node& node, const char* container, const char* name)
{
    QStringList result;
    for (const pugi::xml_node& child : node.child(container).children(name))
        result.append(QString::fromUtf8(child.child_value()));
    return result;
}

QList<QUrl> urlList(const pugi::xml_node& node, const char* container, const char* name)
{
    QList<QUrl> result;
    for (const QString& item : childList(node, container, name))
        result.append(QUrl(item));
    return result;
}

// Looks inside the images element, not directly below the node. A missing picture gives an empty
// URL.
QUrl imageUrl(const pugi::xml_node& node, const char* name)
{
    return QUrl(text(node.child("images"), name));
}

Utils::OsType os(const pugi::xml_node& node)
{
    return Utils::osTypeFromString(bytes(node, "os"));
}

// A missing or malformed date gives an invalid QDate and no error.
QDate date(const pugi::xml_node& node, const char* name)
{
    return QDate::fromString(text(node, name), Qt::ISODate);
}

// Everything except a missing value, "0" and "false" in any case counts as true, so "1", "yes" and
// even "no" make the template an empty one.
bool isEmptyTemplate(const pugi::xml_node& node)
{
    const QString value = text(node, "is_empty_template");
    return !(value.isEmpty() || value == QLatin1String("0")
             || value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

// Fills addons and assets alike, so both record types need all these fields. There is no check of
// resource and no error path: an empty document gives a record of empty fields.
template<typename Record> Record readAddonLike(const pugi::xml_node& root)
{
    Record record;
    record.title = text(root, "title");
    record.name = text(root, "name");
    record.version = bytes(root, "version");
    record.dependencies = commaList(root, "dependency");
    record.description = text(root, "description");
    record.features = text(root, "features");
    record.requirements = text(root, "requirements");
    record.externPlugin = bytes(root, "extern_plugin");
    record.cardImage = imageUrl(root, "card_image");
    // The manifest has no thumbnail of its own: the card picture serves.
    record.thumbImage = record.cardImage;
    record.images = urlList(root, "images", "image");
    record.os = os(root);
    // Joined without separators from the raw texts: name "Foo", version "1.2" and os "linux" give
    // "Foo1.2linux". The os text is used as written, not the parsed value in record.os.
    record.id = record.name.toUtf8() + record.version + bytes(root, "os");
    return record;
}

} // namespace

// Stricter than the catalogue conversion: an unknown edition or type is an error here, where
// fromRest falls back to Brenna and Bin.
tl::expected<Sdk, Error> toSdk(const pugi::xml_document& doc)
{
    const pugi::xml_node root = doc.document_element();
    if (bytes(root, "resource") != "sdk")
        return tl::make_unexpected(Error::WrongResource);

    Sdk sdk;
    sdk.internalId = bytes(root, "internal_id");
    sdk.version = bytes(root, "version");
    const QByteArray edition = bytes(root, "edition");
    const QByteArray type = bytes(root, "type");
    // Both are parsed before the record is filled further, because dereferencing an empty optional
    // below would be undefined.
    const std::optional<Pr::Edition> parsedEdition = Pr::parseEdition(edition);
    const std::optional<Pr::SdkType> parsedType = Pr::parseSdkType(type);
    if (!parsedEdition || !parsedType)
        return tl::make_unexpected(Error::InvalidManifest);

    sdk.edition = *parsedEdition;
    sdk.type = *parsedType;
    // Here a dash separates the parts: internal id "abc" and version "2.1" give "abc-2.1".
    sdk.id = sdk.internalId + '-' + sdk.version;
    // Takes the first child of products whatever its element name is; without one the id is empty.
    sdk.productId = QByteArray(root.child("products").first_child().child_value());
    sdk.name = sdkDisplayName(type, edition);
    sdk.resource = bytes(root, "resource");
    sdk.editionId = edition + '-' + type;
    sdk.samplesMetaPath = text(root, "samples_meta_path");
    // Kept as its low 16 bits, as the number is stored.
    sdk.internalVersion = quint16(root.child("internal_version").text().as_int());
    sdk.osType = os(root);
    return sdk;
}

tl::expected<Addon, Error> toAddon(const pugi::xml_document& doc)
{
    return readAddonLike<Addon>(doc.document_element());
}

tl::expected<Asset, Error> toAsset(const pugi::xml_document& doc)
{
    return readAddonLike<Asset>(doc.document_element());
}

// Accepts two resource values, so a samples pack manifest can be read as a demo as well.
tl::expected<Demo, Error> toDemo(const pugi::xml_document& doc)
{
    const pugi::xml_node root = doc.document_element();
    const QByteArray resource = bytes(root, "resource");
    if (resource != "demo" && resource != "samples_pack")
        return tl::make_unexpected(Error::WrongResource);

    Demo demo;
    demo.title = text(root, "title");
    demo.name = text(root, "name");
    demo.version = bytes(root, "version");
    demo.id = demo.name.toUtf8() + demo.version + bytes(root, "os");
    demo.description = text(root, "description");
    demo.features = text(root, "features");
    demo.requirements = text(root, "requirements");
    demo.command = bytes(root, "command");
    demo.args = bytes(root, "args");
    demo.defines = bytes(root, "defines");
    demo.starting_world = text(root, "starting_world");
    demo.custom_app = bytes(root, "custom_app");
    demo.precision = bytes(root, "precision");
    demo.run_workflow = bytes(root, "run_workflow");
    demo.project_template = text(root, "project_template");
    demo.api = commaList(root, "api");
    demo.cardImage = imageUrl(root, "card_image");
    // Demos have a thumb element of their own, so the card picture is not reused as it is for
    // addons.
    demo.thumbImage = imageUrl(root, "thumb");
    demo.dependencies = commaList(root, "dependency");
    demo.plugins = commaList(root, "plugins");
    demo.products = childList(root, "products", "product");
    demo.env_paths = childList(root, "env_paths", "env_path");
    demo.images = urlList(root, "images", "image");
    demo.os = os(root);
    return demo;
}

// The id depends on the version alone: version "2.19" gives "doc2.19".
tl::expected<Doc, Error> toDoc(const pugi::xml_document& doc)
{
    const pugi::xml_node root = doc.document_element();
    Doc record;
    record.version = bytes(root, "version");
    record.id = "doc" + record.version;
    record.releaseDate = date(root, "release_date");
    return record;
}

tl::expected<SamplesPack, Error> toSamplesPack(const pugi::xml_document& doc)
{
    // Not const, because it may move to the inner element. All later reads go through root and so
    // work for both layouts.
    pugi::xml_node root = doc.document_element();
    QByteArray idName;
    // Newer packs wrap everything in one element that carries the name used in the id.
    if (const pugi::xml_node inner = root.child("samples_pack")) {
        root = inner;
        // Only the id uses this attribute; pack.name below still comes from the name element.
        // Without the attribute as_string() gives an empty text.
        idName = QByteArray(inner.attribute("name").as_string());
    } else {
        idName = bytes(root, "name");
    }

    SamplesPack pack;
    pack.version = bytes(root, "version");
    // The id gets the os text from the manifest, although pack.os is set to Cross below.
    pack.id = makeSamplesPackId(idName, pack.version, bytes(root, "os"));
    pack.title = text(root, "title");
    pack.name = text(root, "name");
    pack.custom_app = text(root, "custom_app");
    pack.dependencies = commaList(root, "dependency");
    pack.api = text(root, "api");
    pack.bin_type = text(root, "bin_type");
    pack.precision = text(root, "precision");
    pack.project_template = text(root, "project_template");
    pack.plugins = commaList(root, "plugins");
    pack.description = text(root, "description");
    pack.cardImage = imageUrl(root, "card_image");
    // Samples serve both systems whatever the manifest says.
    pack.os = Utils::Cross;
    return pack;
}

// One manifest describes one version of one template, so both come back as a pair, and the
// template's version list holds a copy of that same version.
tl::expected<QPair<Template, TemplateVersion>, Error> toTemplateData(const pugi::xml_document& doc)
{
    const pugi::xml_node root = doc.document_element();

    TemplateVersion version;
    version.name = text(root, "name");
    version.version = text(root, "version");
    // Name "Foo", version "1.0" and os "linux" give "template_Foo1.0linux".
    version.id = "template_" + version.name.toUtf8() + version.version.toUtf8() + bytes(root, "os");
    version.os = os(root);
    version.dependencies = commaList(root, "dependency");
    version.api = commaList(root, "api");
    // The element is binary_type here, while toSamplesPack reads bin_type.
    version.binaryTypes = commaList(root, "binary_type");
    version.plugins = commaList(root, "plugins");
    version.features = text(root, "features").trimmed();
    version.customApp = text(root, "custom_app");
    version.startingWorld = text(root, "starting_world");
    version.precision = text(root, "precision");
    version.args = bytes(root, "args");
    // pugixml gives 0 when the element is missing or holds no number.
    version.uncompressedSize = root.child("uncompressed_size").text().as_ullong();
    version.available = true;

    Template templ;
    templ.name = text(root, "name");
    templ.topic = text(root, "topic");
    templ.title = text(root, "title");
    templ.description = text(root, "description");
    templ.isEmptyTemplate = isEmptyTemplate(root);
    // Kept as text, where the other records hold a QUrl.
    templ.cardImage = text(root.child("images"), "card_image");
    templ.images = childList(root, "images", "image");
    for (const pugi::xml_node& product : root.child("products").children("product"))
        templ.products.append(QByteArray(product.child_value()));
    // The append copies, so the version must be complete by now; later changes to it would not
    // reach the template.
    templ.versions.append(version);
    return qMakePair(templ, version);
}

tl::expected<Tool, Error> toTool(const pugi::xml_document& doc)
{
    const pugi::xml_node root = doc.document_element();
    if (bytes(root, "resource") != "tool")
        return tl::make_unexpected(Error::WrongResource);

    Tool tool;
    tool.version = bytes(root, "version");
    // The prefix keeps tool ids apart from the unprefixed addon ids: "tool_", name "foo", version
    // "1.0" and os "linux" give "tool_foo1.0linux".
    tool.id = "tool_" + bytes(root, "tool_name") + tool.version + bytes(root, "os");
    tool.title = text(root, "title");
    tool.name = text(root, "tool_name");
    tool.description = text(root, "description").trimmed();
    tool.documentationUrl = QUrl(text(root, "documentation_url"));
    tool.cardImage = imageUrl(root, "card_image");
    tool.timestamp = root.child("timestamp").text().as_llong();
    tool.os = os(root);
    return tool;
}

tl::expected<Quillane, Error> toQuillane(const pugi::xml_document& doc)
{
    const pugi::xml_node root = doc.document_element();
    Quillane update;
    update.build = bytes(root, "build");
    // The os comes first and the version takes no part: os "linux" and build "123" give
    // "linux123".
    update.id = bytes(root, "os") + update.build;
    update.quillaneVersion = bytes(root, "quillane_version");
    update.os = os(root);
    update.package = bytes(root, "package");
    update.version = bytes(root, "version");
    update.resource = bytes(root, "resource");
    update.releaseDate = date(root, "release_date");
    update.notes = text(root, "notes");
    return update;
}

tl::expected<SamplesPack, Error> parseSamplesPack(const QString& filePath)
{
    // The document lives only in this call. That is enough, as the record gets its own copies of
    // the texts and keeps no pointer into the tree.
    pugi::xml_document doc;
    const pugi::xml_parse_result parse_result
        = doc.load_file(QFile::encodeName(filePath).constData());
    // The parse result converts to false both when the file cannot be opened and when its XML is
    // malformed, so the caller gets ParseFailed for either.
    SOFT_ASSERT(parse_result, return tl::make_unexpected(Error::ParseFailed));
    return toSamplesPack(doc);
}

} // namespace Private

// Builds names such as "Corvane 2 Brenna Pro" from type "bin_pro" and edition "brenna". An empty
// type or edition gives an empty name.
QString sdkDisplayName(const QByteArray& sdk_type, const QByteArray& edition)
{
    SOFT_ASSERT(!sdk_type.isEmpty(), return {});
    SOFT_ASSERT(!edition.isEmpty(), return {});

    QByteArray word = Private::capitalize(edition);
    // Compared after capitalizing, so "tamsel" matches too, but "TAMSEL" does not.
    if (word == "Tamsel")
        word = "Tamsel Research";
    const QString editionWord = QString::fromUtf8(word);

    // Lower case is used only for the comparisons; an unknown type appears in the name at the end
    // as it was written.
    const QByteArray type = sdk_type.toLower();
    if (type == "evaluation")
        return QStringLiteral("Corvane 2 %1 Evaluation Kit").arg(editionWord);
    if (type == "bin")
        return QStringLiteral("Corvane 2 %1").arg(editionWord);
    if (type == "bin_pro")
        return QStringLiteral("Corvane 2 %1 Pro").arg(editionWord);
    if (type == "bin_editor")
        return QStringLiteral("Corvane 2 Editor for %1").arg(editionWord);
    if (type == "bin_channel")
        return QStringLiteral("Corvane 2 %1 Per-Channel").arg(editionWord);
    // Both arguments go into one arg() call, so a %2 inside the edition text is not taken for a
    // place marker.
    return QStringLiteral("Corvane 2 %1 %2").arg(editionWord, QString::fromUtf8(sdk_type));
}

} // namespace Pk
