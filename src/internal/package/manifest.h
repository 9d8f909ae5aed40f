#pragma once

#include "package/records.h"

#include <QByteArray>
#include <QPair>
#include <QString>

#include <pugixml.hpp>

#include <tl/expected.hpp>

// Readers of the `manifest` file of an installed package folder, one per kind. Each takes the
// loaded document; only the SDK, demo and tool readers can fail. The registries pass a reader as
// their second template argument.

namespace Pk::Private {

tl::expected<Sdk, Error> toSdk(const pugi::xml_document& doc);
tl::expected<Addon, Error> toAddon(const pugi::xml_document& doc);
tl::expected<Asset, Error> toAsset(const pugi::xml_document& doc);
tl::expected<Demo, Error> toDemo(const pugi::xml_document& doc);
tl::expected<Doc, Error> toDoc(const pugi::xml_document& doc);
tl::expected<SamplesPack, Error> toSamplesPack(const pugi::xml_document& doc);
tl::expected<QPair<Template, TemplateVersion>, Error> toTemplateData(const pugi::xml_document& doc);
tl::expected<Tool, Error> toTool(const pugi::xml_document& doc);
tl::expected<Quillane, Error> toQuillane(const pugi::xml_document& doc);

// Loads the bytes of a manifest (encoding detected) and runs the kind's reader on them.
template<typename Record, tl::expected<Record, Error> (*reader)(const pugi::xml_document&)>
tl::expected<Record, Error> parseManifest(const QByteArray& bytes)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.constData(), size_t(bytes.size())))
        return tl::make_unexpected(Error::ParseFailed);
    return reader(doc);
}

// A samples pack's manifest read straight from a file.
tl::expected<SamplesPack, Error> parseSamplesPack(const QString& filePath);

} // namespace Pk::Private
