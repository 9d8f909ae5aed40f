/*
 * Turns a parsed samples document into sections with their samples, copying attributes and child
 * text into plain structs. Control goes top down: the document reader walks the sections, the
 * section reader walks the samples, and the sample reader settles the type first. An error in one
 * section or sample costs just that entry, because the caller drops it and goes on with its
 * siblings. No state is kept between calls.
 */
#include "project/samples.h"

#include "base/softassert.h"

#include <pugixml.hpp>

namespace Pr {

namespace {

// The first text part (PCDATA or CDATA) of the child element.
QString childText(const pugi::xml_node& node, const char* name)
{
    // A missing child is a null node with no children, so it falls through to the empty string.
    // Text after a nested element is not joined: "a<b/>c" gives "a".
    for (const pugi::xml_node& part : node.child(name).children()) {
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata)
            return QString::fromUtf8(part.value());
    }
    return {};
}

QString attributeText(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

} // namespace

std::optional<Sample::Type> parseSampleType(const QString& text)
{
    if (text == QLatin1String("cpp"))
        return Sample::Type::Cpp;
    if (text == QLatin1String("csharp"))
        return Sample::Type::CSharp;
    if (text == QLatin1String("script"))
        return Sample::Type::Script;
    return std::nullopt;
}

tl::expected<QVector<SampleSection>, Error> readSampleSections(const pugi::xml_node& document)
{
    const pugi::xml_node samples = document.child("samples");
    // An element that is present but empty is no error; it gives an empty list.
    if (!samples)
        return tl::make_unexpected(Error::InvalidFormat);
    QVector<SampleSection> sections;
    for (const pugi::xml_node& node : samples.children("section")) {
        if (auto section = readSampleSection(node))
            sections.append(*section);
    }
    return sections;
}

tl::expected<SampleSection, Error> readSampleSection(const pugi::xml_node& node)
{
    SOFT_ASSERT(!node.empty(), return tl::make_unexpected(Error::InvalidFormat));
    SampleSection section;
    section.name = attributeText(node, "name");
    section.title = attributeText(node, "title");
    section.imagePath = attributeText(node, "image");
    section.description = childText(node, "description");
    for (const pugi::xml_node& child : node.children("sample")) {
        if (auto sample = readSample(child))
            section.samples.append(*sample);
    }
    return section;
}

tl::expected<Sample, Error> readSample(const pugi::xml_node& node)
{
    SOFT_ASSERT(!node.empty(), return tl::make_unexpected(Error::InvalidFormat));
    const std::optional<Sample::Type> type = parseSampleType(attributeText(node, "type"));
    const bool type_re = type.has_value();
    // Checked before any field is filled, so that reading *type below is valid. A sample without
    // the attribute also ends here.
    SOFT_ASSERT(type_re, return tl::make_unexpected(Error::Unsupported));
    Sample sample;
    sample.name = attributeText(node, "name");
    sample.type = *type;
    sample.path = attributeText(node, "path");
    sample.title = childText(node, "title");
    sample.description = childText(node, "description");
    sample.project = childText(node, "project");
    sample.args = childText(node, "args");
    sample.command = childText(node, "command");
    sample.dataPath = childText(node, "data");
    return sample;
}

} // namespace Pr
