#pragma once

#include "project/core/types.h"

#include <QString>
#include <QStringList>

#include <pugixml.hpp>

class QObject;

// Reading of the samples metadata files an SDK carries and the steps that turn a local samples
// pack folder into a project in place.
namespace App::SamplesPack {
class CategoryModel;
class SampleModel;
} // namespace App::SamplesPack

namespace App::SamplesPack::Private {

// The ".sample" files of the folder: files only, not hidden, listed by name ignoring case; the
// suffix is compared with case. Empty (and a soft assert) when the folder is missing.
QStringList findSampleFiles(const QString& folder);

// False (and a warning naming the file) when the file does not parse.
bool loadSamplesXml(const QString& path, pugi::xml_document& doc);

// A new category model (with `parent`) filled from the pack element; the sample models get the
// same parent and are handed to their category.
CategoryModel* readCategories(const pugi::xml_node& pack, const QString& sdkFolder,
                              const QString& packName, QObject* parent);
// Appends the samples of the category, in document order.
void readSamples(const pugi::xml_node& samples, const QString& sdkFolder, const QString& packName,
                 const QString& categoryId, SampleModel* model);

// Renames the files of the folder whose names begin with `oldPrefix` to begin with `newPrefix`.
// A failed rename is logged and the others go on.
void renameFiles(const QString& folder, const QString& oldPrefix, const QString& newPrefix);

// Writes the project file through a save file; failures are logged only.
void saveProjectFile(const Pr::Project& project, const QString& path);

// A project of the config's settings with `sdk` as its host SDK, and nothing else.
Pr::Project makeProject(const Pr::Config& config, const Pr::Sdk& sdk);

} // namespace App::SamplesPack::Private
