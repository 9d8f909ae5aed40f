/*
 * Keeps the known projects in memory, in step with their project files on disk and with the list
 * of ids and paths in the settings. Three containers work together: a list holds the projects in
 * order, one map leads from an id to its list position, another from an id to its file path;
 * insert() and erase() change them as one. Loading and adding both pass through migrateOnLoad(),
 * which may rewrite an older file. File lists are not held in memory but read from the project
 * file whenever they are needed.
 */
#include "project/private/registry/registry.h"

#include "base/softassert.h"
#include "config/settings.h"
#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "package/manifest.h"
#include "project/core/logging.h"
#include "project/core/projectfile.h"
#include "project/rules.h"

#include <QJsonDocument>
#include <QSet>

namespace Pr::Private {

namespace {

const QString binariesTag = QStringLiteral("binaries");
const QString fileMark = QStringLiteral("$(File)");
const QString folderMark = QStringLiteral("$(Folder)");

tl::expected<QJsonObject, Error> readDocument(const Fs::IFileSystem& fs, const QString& filepath)
{
    const auto bytes = fs.readFile(filepath);
    if (!bytes)
        return tl::make_unexpected(Error::ReadFailed);
    // Unparsable bytes give a null document, which is no object either, so broken JSON and a
    // top-level array both end as InvalidFormat.
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    if (!document.isObject())
        return tl::make_unexpected(Error::InvalidFormat);
    return document.object();
}

tl::expected<FileList, Error> fileListAt(const Fs::IFileSystem& fs, const QString& filepath)
{
    const auto document = readDocument(fs, filepath);
    if (!document)
        return tl::make_unexpected(document.error());
    return readFileList(*document);
}

} // namespace

// Windows spellings that differ only in case share a key: "C:/Work/A" and "c:/work/a" both become
// "c:/work/a". Elsewhere they stay two paths.
QString seenPathKey(const QString& path, Utils::OsType os)
{
    return os == Utils::Win ? path.toLower() : path;
}

void replacePath(QString& text, const QString& path, const QString& replacement)
{
    // An empty path would match between every two characters.
    if (path.isEmpty())
        return;
    // Both separator styles are tried, whichever one the path itself uses: for "C:/Work/Game" the
    // text "C:\Work\Game\a.txt" becomes "$(Folder)\a.txt" when the replacement is the folder mark.
    text.replace(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')), replacement,
                 Qt::CaseSensitive);
    text.replace(QString(path).replace(QLatin1Char('/'), QLatin1Char('\\')), replacement,
                 Qt::CaseSensitive);
}

Registry::Registry(Fs::IFileSystem* fs, Cf::ISettings* settings, Utils::OsType os)
    : fs_(fs)
    , settings_(settings)
    , os_(os)
{
}

// Expects an empty registry, so clear() has to come before a repeated load. Otherwise the ids
// still present would count as taken, projects would get new ids, and the list would hold them
// twice.
void Registry::load()
{
    QSet<QString> seen;
    // The loop runs over its own list, so removing projects from the settings on the way does not
    // disturb it.
    const QVector<Cf::Project> entries = settings_->projects();
    for (const Cf::Project& entry : entries) {
        if (entry.filepath.isEmpty())
            continue;
        // A path joins the seen set before its file is tried, so a later spelling of an
        // unreadable file goes too.
        const QString key = seenPathKey(entry.filepath, os_);
        if (seen.contains(key)) {
            settings_->removeProject(entry.id);
            continue;
        }
        seen.insert(key);

        const auto bytes = fs_->readFile(entry.filepath);
        if (!bytes) {
            settings_->removeProject(entry.id);
            continue;
        }
        // Not a project (yet): kept in the list and tried again at the next load.
        auto project = fromJson(QJsonDocument::fromJson(*bytes).object());
        if (!project)
            continue;
        migrateOnLoad(*project, entry.filepath);
        insert(entry.id, *project, entry.filepath);
    }
}

void Registry::clear()
{
    // The iterators go before the list they point into, so the map does not hold dangling ones.
    id2projects_it_.clear();
    projects_.clear();
    paths_.clear();
}

// Returns a copy; changes to it reach the registry and the file through save().
tl::expected<Project, Error> Registry::get(const QString& id) const
{
    const auto it = id2projects_it_.constFind(id);
    if (it == id2projects_it_.cend())
        return tl::make_unexpected(Error::NotFound);
    return it.value()->second;
}

tl::expected<Project, Error> Registry::findByPath(const QString& folder) const
{
    for (auto it = paths_.cbegin(); it != paths_.cend(); ++it) {
        if (Fs::parentPath(it.value()) == folder)
            return get(it.key());
    }
    return tl::make_unexpected(Error::NotFound);
}

tl::expected<QString, Error> Registry::folder(const QString& id) const
{
    const auto path = filePath(id);
    if (!path)
        return path;
    return Fs::parentPath(*path);
}

tl::expected<QString, Error> Registry::filePath(const QString& id) const
{
    const auto it = paths_.constFind(id);
    if (it == paths_.cend())
        return tl::make_unexpected(Error::NotFound);
    return it.value();
}

ProjectList Registry::list() const
{
    ProjectList result;
    result.reserve(int(projects_.size()));
    for (const Entry& entry : projects_)
        result.append(qMakePair(entry.first, entry.second));
    return result;
}

tl::expected<QString, Error> Registry::add(const QString& filePath)
{
    // A folder can hold one registered project: a second project file in the same folder is
    // refused, even under another name.
    if (findByPath(Fs::parentPath(filePath)))
        return tl::make_unexpected(Error::AlreadyAdded);
    const auto document = readDocument(*fs_, filePath);
    if (!document)
        return tl::make_unexpected(document.error());
    // Whatever the reader objects to, the file is not a project this program can add.
    auto project = fromJson(*document);
    if (!project)
        return tl::make_unexpected(Error::InvalidFormat);
    migrateOnLoad(*project, filePath);
    // Read after the migration, which may have replaced an empty or already used id.
    const QString id = project->id;
    insert(id, *project, filePath);
    settings_->addProject(Cf::Project { id, filePath });
    return id;
}

tl::expected<void, Error> Registry::save(const QString& id, const Project& project)
{
    SOFT_ASSERT(id2projects_it_.contains(id), return tl::make_unexpected(Error::NotFound));
    // The file list belongs to the operations that wrote the file: it is kept as the file has it.
    const auto fileList = files(id);
    if (!fileList)
        return tl::make_unexpected(fileList.error());
    const QString path = paths_.value(id);
    const QByteArray bytes
        = QJsonDocument(toJson(project, *fileList)).toJson(QJsonDocument::Indented);
    // The file is written before the copy in memory changes, so after a failed write the registry
    // still returns the previous project. A full disk is kept apart from the other write errors so
    // that callers can tell it.
    if (const auto written = fs_->writeFile(path, bytes); !written)
        return tl::make_unexpected(written.error() == Fs::DiskFull ? Error::DiskFull
                                                                   : Error::WriteFailed);
    id2projects_it_.value(id)->second = project;
    return {};
}

tl::expected<void, Error> Registry::reload(const QString& id)
{
    SOFT_ASSERT(id2projects_it_.contains(id), return tl::make_unexpected(Error::NotFound));
    const QString path = paths_.value(id);
    // The old entry goes first because insert() expects a free id. When the file then cannot be
    // read or parsed, the project is no longer in the registry, though its settings entry remains.
    // After success it stands at the end of the list.
    erase(id);
    const auto document = readDocument(*fs_, path);
    if (!document)
        return tl::make_unexpected(document.error());
    const auto project = fromJson(*document);
    if (!project)
        return tl::make_unexpected(project.error());
    insert(id, *project, path);
    return {};
}

// Forgets the project in memory and in the settings; its files on disk are not touched.
tl::expected<void, Error> Registry::remove(const QString& id)
{
    const auto project = get(id);
    if (!project)
        return tl::make_unexpected(project.error());
    erase(id);
    settings_->removeProject(id);
    return {};
}

tl::expected<bool, Error> Registry::hasBinaries(const QString& id) const
{
    if (!id2projects_it_.contains(id) || !paths_.contains(id))
        return tl::make_unexpected(Error::NotFound);
    return binariesPresent(*fs_, paths_.value(id));
}

tl::expected<FileList, Error> Registry::files(const QString& id) const
{
    if (!id2projects_it_.contains(id) || !paths_.contains(id))
        return tl::make_unexpected(Error::NotFound);
    return filesAt(paths_.value(id));
}

void Registry::insert(const QString& id, const Project& project, const QString& filePath)
{
    projects_.emplace_back(id, project);
    // The map stores an iterator into the list, so the container must keep iterators valid while
    // other entries come and go. The id must not be present yet: the map would move to the new
    // entry and leave the old one behind in the list.
    id2projects_it_.insert(id, std::prev(projects_.end()));
    paths_.insert(id, filePath);
}

void Registry::erase(const QString& id)
{
    const auto it = id2projects_it_.find(id);
    if (it != id2projects_it_.end()) {
        projects_.erase(it.value());
        id2projects_it_.erase(it);
    }
    paths_.remove(id);
}

// Brings a project just read from its file up to date and writes it back only when something
// changed. The project passed in keeps its changes even when the file cannot be rewritten; the
// next load then finds the old file and migrates again.
void Registry::migrateOnLoad(Project& project, const QString& filepath)
{
    bool changed = false;
    if (project.id.isEmpty() || id2projects_it_.contains(project.id)) {
        project.id = generateProjectId();
        changed = true;
    }
    if (migrateSamplesPackId(project, filepath))
        changed = true;

    // Older files hold the project's own paths in the IDE arguments; placeholders survive a move
    // of the project folder.
    if (project.ideSettings && project.ideSettings->configVersion < 1) {
        const QString projectFolder = Fs::parentPath(filepath);
        const QString ideFile = ideProjectFile(project, projectFolder);
        IdeSettings& ide = *project.ideSettings;
        // For folder "/p/game" and IDE file "/p/game/game.sln", the arguments "/p/game/game.sln -d
        // /p/game" become "$(File) -d $(Folder)".
        if (!ide.args.isEmpty()) {
            // The file first: its path begins with the folder's.
            replacePath(ide.args, ideFile, fileMark);
            replacePath(ide.args, projectFolder, folderMark);
        } else {
            ide.args = folderMark;
        }
        // Marks the arguments as converted, so arguments that are emptied later are not filled
        // with the folder mark again.
        ide.configVersion = 1;
        changed = true;
    }
    if (!changed)
        return;

    // The project file also holds the file list, which the project object does not carry. It is
    // read first and written back with the project; if it cannot be read, the file stays as it is
    // rather than losing the list.
    const auto files = filesAt(filepath);
    if (!files)
        return;
    const auto update_file
        = [this](const QString& path, const Project& migrated, const FileList& list) {
              return updateFile(path, migrated, list);
          };
    SOFT_ASSERT(update_file(filepath, project, files.value()), return );
}

bool Registry::migrateSamplesPackId(Project& project, const QString& filepath)
{
    if (!project.settings.samplesPackId.isEmpty())
        return false;
    const QString projectFolder = Fs::parentPath(filepath);
    const QStringList samples
        = fs_->files(projectFolder, QStringList { QStringLiteral("*.sample") }, 0);
    if (samples.isEmpty())
        return false;
    // When the folder holds several such files, just the first one listed is tried.
    const QString samplePath = Fs::join(projectFolder, samples.first());
    const auto pack = Pk::Private::parseSamplesPack(samplePath);
    if (!pack) {
        qCWarning(lcProject).noquote()
            << "Failed to migrate project: invalid samples pack file" << samplePath;
        return false;
    }
    // The project's id is known to be empty here, so this catches a pack without an id and avoids
    // rewriting the project file for nothing.
    if (pack->id == project.settings.samplesPackId)
        return false;
    project.settings.samplesPackId = pack->id;
    return true;
}

bool Registry::updateFile(const QString& filepath, const Project& project, const FileList& files)
{
    const QByteArray bytes = QJsonDocument(toJson(project, files)).toJson(QJsonDocument::Indented);
    return bool(fs_->writeFile(filepath, bytes));
}

tl::expected<FileList, Error> Registry::filesAt(const QString& filepath) const
{
    return fileListAt(*fs_, filepath);
}

tl::expected<bool, Error> binariesPresent(const Fs::IFileSystem& fs, const QString& projectFile)
{
    const auto fileList = fileListAt(fs, projectFile);
    if (!fileList)
        return tl::make_unexpected(fileList.error());
    // A list with no files at all counts as having no binaries. A list that has files but none
    // tagged "binaries" passes the loop below untouched and gives true.
    if (fileList->allTags().isEmpty() && fileList->untaggedFiles().isEmpty())
        return false;
    const QString projectFolder = Fs::parentPath(projectFile);
    const QStringList binaries = fileList->filesWithTag(binariesTag);
    // One listed binary missing on disk is enough for false; the listed paths are relative to the
    // project folder.
    for (const QString& path : binaries) {
        if (!fs.isFile(Fs::join(projectFolder, path)))
            return false;
    }
    return true;
}

} // namespace Pr::Private
