#pragma once

#include "package/records.h"
#include "rest/records.h"

#include <QString>

// Catalogue entries of the developer service turned into package records. The entry's key in
// its catalogue becomes the id. They never fail: values that do not parse fall back to defaults.

namespace Pk::Private {

Sdk fromRest(const QString& key, const Rest::Sdk& sdk);
Addon fromRest(const QString& key, const Rest::Addon& addon);
Asset fromRest(const QString& key, const Rest::Asset& asset);
Demo fromRest(const QString& key, const Rest::Demo& demo);
Doc fromRest(const QString& key, const Rest::Doc& doc);
SamplesPack fromRest(const QString& key, const Rest::SamplePack& pack);
Tool fromRest(const QString& key, const Rest::Tool& tool);
Template fromRest(const Rest::Template& templ);
TemplateVersion fromRest(const Rest::TemplateVersion& version, const QString& templateName);
Quillane fromRest(const Rest::Quillane& update);

} // namespace Pk::Private
