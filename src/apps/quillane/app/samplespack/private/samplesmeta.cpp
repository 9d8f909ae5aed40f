/*
 * Turns samples XML into category and sample models, and provides the file steps for making a pack
 * folder a project. Reading goes from findSampleFiles to loadSamplesXml, whose document supplies
 * the pack element for readCategories; that calls readSamples once per category. Missing XML nodes
 * are read as empty text or empty loops, not as errors. The project steps stand apart: makeProject
 * builds a project in memory, saveProjectFile writes one, and renameFiles changes file name
 * prefixes. Failures to load, rename or save are logged.
 */
#include "samplesmeta.h"

#include "CategoryModel.h"
#include "SampleModel.h"

#include "base/softassert.h"
#include "fs/paths.h"
#include "fs/savefile.h"
#include "project/core/projectfile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace App::SamplesPack::Private {

namespace {

QString text(const char* value)
{
    return QString::fromUtf8(value);
}

QString childText(const pugi::xml_node& node, const char* name)
{
    // pugixml gives a null node for a missing child and empty text for a null node, so no check is
    // needed on the way.
    return text(node.child(name).text().get());
}

} // namespace

QStringList findSampleFiles(const QString& folder)
{
    const QDir dir(folder);
    SOFT_ASSERT(dir.exists(), return {});
    QStringList result;
    const QFileInfoList entries = dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        // suffix() is the part after the last dot, so "a.b.sample" is taken and "a.sample.bak" is
        // not.
        if (entry.suffix() == QLatin1String("sample"))
            result.append(entry.fileName());
    }
    return result;
}

bool loadSamplesXml(const QString& path, pugi::xml_document& doc)
{
    // Read through Qt so that any path the program can name opens, whatever the locale.
    QFile file(path);
    pugi::xml_parse_result parsed;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        // load_buffer parses its own copy, so the document stays usable after `bytes` is gone.
        parsed = doc.load_buffer(bytes.constData(), size_t(bytes.size()));
    } else {
        // Sets a failed status so that an unopened file takes the same path as a parse error.
        parsed.status = pugi::status_file_not_found;
    }
    if (!parsed) {
        qWarning().noquote() << "Couldn't import samples: bad xml scheme (" << path << ")";
        return false;
    }
    return true;
}

CategoryModel* readCategories(const pugi::xml_node& pack, const QString& sdkFolder,
                              const QString& packName, QObject* parent)
{
    auto* categories = new CategoryModel(parent);
    // The samples are not nested in their categories: each names its category by attribute, so the
    // whole list is scanned once per category.
    const pugi::xml_node samples = pack.child("samples");
    for (const pugi::xml_node& category : pack.child("categories").children("category")) {
        const QString id = text(category.attribute("id").value());
        const QString name = text(category.attribute("name").value());
        const QString image = Fs::join(sdkFolder, text(category.attribute("img").value()));
        auto* model = new SampleModel(parent);
        readSamples(samples, sdkFolder, packName, id, model);
        categories->addCategory(id, name, image, model);
    }
    return categories;
}

void readSamples(const pugi::xml_node& samples, const QString& sdkFolder, const QString& packName,
                 const QString& categoryId, SampleModel* model)
{
    for (const pugi::xml_node& sample : samples.children("sample")) {
        // A sample whose category_id matches no category ends up in no model.
        if (text(sample.attribute("category_id").value()) != categoryId)
            continue;
        const QString id = text(sample.attribute("id").value());
        const QString title = text(sample.attribute("title").value());
        QStringList tags;
        for (const pugi::xml_node& tag : sample.child("tags").children("tag"))
            tags.append(text(tag.text().get()));

        const pugi::xml_node content = sample.child("content");
        // What counts is whether the element exists, not its text: an empty content element gives
        // an empty path. Without one, pack "demos", category "physics" and id "ropes" give the
        // parts data, demos, physics, ropes.
        const QString contentPath = content
            ? text(content.text().get())
            : Fs::joinParts({ QStringLiteral("data"), packName, categoryId, id });
        const pugi::xml_node worldName = sample.child("world_name");
        // The default builds on contentPath, so a path set by the content element moves the world
        // too. For id "ropes" it is the ropes file with the "world" extension in that folder.
        const QString world = worldName
            ? text(worldName.text().get())
            : Fs::join(contentPath, Fs::fileNameWithExtension(id, QStringLiteral("world")));

        // Looked for in the SDK: the project made from the pack carries the same folders.
        const bool hasSources = QFileInfo::exists(
            Fs::join(sdkFolder, Fs::joinParts({ QStringLiteral("source"), categoryId, id })));

        // The dash is added here, so exec text "demo" becomes "-demo"; a missing element leaves
        // the dash alone.
        model->addSample(id, title, childText(sample, "sdk_desc"), childText(sample, "link_docs"),
                         tags, world, contentPath, QLatin1Char('-') + childText(sample, "exec"),
                         QLatin1Char('-') + childText(sample, "edit"), hasSources);
    }
}

void renameFiles(const QString& folder, const QString& oldPrefix, const QString& newPrefix)
{
    const QDir dir(folder);
    // Every name starts with an empty prefix, so without this check all files would be renamed.
    if (oldPrefix.isEmpty() || oldPrefix == newPrefix || !dir.exists())
        return;
    const QString base = dir.absolutePath();
    // The names are listed before the first rename, so a new name that still begins with the old
    // prefix, as in "Demo" to "DemoTwo", is not renamed again. Subfolders are left alone.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!name.startsWith(oldPrefix))
            continue;
        const QString oldPath = Fs::join(base, name);
        // Only the leading part changes: with "Demo" to "Game", "DemoDemo.txt" becomes
        // "GameDemo.txt". An existing target is not overwritten, as QFile::rename then fails.
        const QString newName = newPrefix + name.mid(oldPrefix.size());
        const QString newPath = Fs::join(base, newName);
        // The new prefix comes from the pack's manifest: a name that is not a plain file name
        // would move the file out of the folder.
        if (!Pr::isPathSegment(newName) || !QFile::rename(oldPath, newPath))
            qWarning().noquote() << "Failed to rename file:" << oldPath << "->" << newPath;
    }
}

void saveProjectFile(const Pr::Project& project, const QString& path)
{
    const QByteArray data = QJsonDocument(Pr::toJson(project, {})).toJson(QJsonDocument::Indented);
    const auto saved = Fs::saveFile(path, data);
    if (saved)
        return;
    // The error is read only after a failed save, and it just selects the message; the caller gets
    // no result.
    if (saved.error() == Fs::Error::DestinationOpenFailed)
        qWarning().noquote() << "Couldn't open file for save:" << path;
    else
        qWarning().noquote() << "Couldn't save file:" << path;
}

Pr::Project makeProject(const Pr::Config& config, const Pr::Sdk& sdk)
{
    Pr::Project project;
    project.settings.fromConfig(config);
    project.setHostSdk(sdk);
    return project;
}

} // namespace App::SamplesPack::Private
