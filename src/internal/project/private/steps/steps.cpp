/*
 * Does the disk work of the project steps: making folders, copying, packing, marking files,
 * deleting and saving. A step that puts something into the project then enters its path, tag and
 * OS in the shared file list; the removal of untagged files and the saved project file are both
 * based on that list. Steps that write into or delete from the project folder first check that the
 * target really lies there, links included. A step that fails reports a reason and returns instead
 * of throwing, and StepFailureScope decides which list collects the reasons of the current thread.
 * SaveProjectTask keeps its error for the caller instead.
 */
#include "project/private/steps/steps.h"

#include "base/softassert.h"
#include "fs/ifilesystem.h"
#include "fs/links.h"
#include "fs/nativecalls.h"
#include "fs/paths.h"
#include "fs/savefile.h"
#include "project/core/filelist.h"
#include "project/core/logging.h"
#include "project/core/projectfile.h"
#include "project/private/processes/processoutputreader.h"
#include "project/private/processes/toolprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator64>

#include <pugixml.hpp>

#include <algorithm>

namespace Pr::Private {

namespace {

// On Windows "C:/Game" and "c:/game" name the same folder, so the prefix tests in
// removeUntaggedEntry() must ignore case there.
Qt::CaseSensitivity pathCase()
{
    return Utils::Host::osType() == Utils::Win ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

// Works on the text only: ".." and doubled slashes are folded, a relative path is taken from the
// current folder, and links stay unresolved.
QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// "C:/x" counts, and so does "C:x", which Windows takes from the current folder of that drive and
// not from the project.
bool isDriveRooted(const QString& path)
{
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter();
}

// Joins the two decimal numbers without a separator: time 1700000000000 and size 52 give
// "170000000000052". The content of the file is not read.
QString changeMark(const Fs::FileStamp& stamp)
{
    return QString::number(stamp.modifiedMsecs) + QString::number(stamp.size);
}

// pugixml writes into memory so that the file is replaced in one go.
struct ByteWriter : pugi::xml_writer
{
    // pugixml may hand over a document in several pieces, so each one is appended.
    void write(const void* data, size_t size) override
    {
        bytes.append(static_cast<const char*>(data), int(size));
    }
    QByteArray bytes;
};

} // namespace

bool isInsideFolder(const QString& folder, const QString& path)
{
    return Fs::isReallyInside(folder, path, true);
}

// Differs from isInsideFolder() in the last argument only. That one is asked before something is
// written to a path, this one before the entry itself is removed.
bool isEntryInsideFolder(const QString& folder, const QString& path)
{
    return Fs::isReallyInside(folder, path, false);
}

// Checks the text of the path without looking at the disk. "data/../../x" cleans to "../x" and is
// refused, while "data/../x" cleans to "x" and passes. An empty path passes too.
bool isRelativeInside(const QString& relative)
{
    // The Windows form turns "\" into "/" and keeps drive roots, whatever the host.
    const QString clean = Fs::cleanPath(relative, Utils::Win);
    // The leading slash also covers network paths, since "\\server\share" has become
    // "//server/share" by now.
    if (clean.startsWith(QLatin1Char('/')) || isDriveRooted(clean))
        return false;
    // Tests for ".." as a whole first part, so that a name such as "..data" is still accepted.
    return clean != QLatin1String("..") && !clean.startsWith(QLatin1String("../"));
}

namespace {
// One sink per thread keeps the reasons of jobs that run at the same time apart. It is null where
// no StepFailureScope is open.
thread_local QStringList* stepFailures = nullptr;
} // namespace

void noteStepFailure(const QString& reason)
{
    // Outside a scope the reason is dropped without a word.
    if (stepFailures)
        stepFailures->append(reason);
}

// Keeps the sink it replaces, so scopes can be nested. A scope must end on the thread that opened
// it, and inner ones first, or the wrong sink is put back.
StepFailureScope::StepFailureScope(QStringList* sink)
    : previous_(stepFailures)
{
    stepFailures = sink;
}

StepFailureScope::~StepFailureScope()
{
    stepFailures = previous_;
}

// Looks the text up at run time, so the literal has to be marked with QT_TRANSLATE_NOOP for the
// same context where it is written; otherwise the translation tools do not find it.
QString shownStepFailure(const char* text)
{
    return QCoreApplication::translate("Pr::StepFailure", text);
}

void warnOutsideProject(const QString& path)
{
    failStep(QT_TRANSLATE_NOOP("Pr::StepFailure", "Path outside the project folder refused: %1"),
             path);
}

void removeUntaggedEntry(const QString& projectFolder, const QString& path, Fs::IFileSystem* fs)
{
    // The slash added to the folder in the test below matters: without it "/p/game2/a" would count
    // as lying in "/p/game". With it the folder itself does not match either.
    const QString base = cleanAbsolute(projectFolder);
    const QString absolute = cleanAbsolute(path);
    // A list may name anything: what is outside as written is not the program's to delete, and
    // says nothing. The project folder itself is never an untagged entry.
    if (!absolute.startsWith(base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/'),
                             pathCase()))
        return;
    // Below it as written but elsewhere through a link of the project: refused, and said.
    const QString realBase = Fs::resolvedPath(base);
    // With false the last part of the path stays unresolved, so a link in the project that leads
    // elsewhere is judged by where the link lies and can still be removed.
    const QString real = Fs::resolvedPath(absolute, false);
    // An empty result means that the real place is unknown, and that is refused like a place
    // outside.
    if (realBase.isEmpty() || real.isEmpty()
        || !real.startsWith(realBase.endsWith(QLatin1Char('/')) ? realBase
                                                                : realBase + QLatin1Char('/'),
                            pathCase())) {
        warnOutsideProject(absolute);
        return;
    }
    // isFile() follows links, so it is false for a broken link or a link to a folder. Asking
    // isSymLink() first keeps those out of the removeDir() branch.
    const QFileInfo info(absolute);
    // A link goes as itself, whatever it leads to.
    if (info.isSymLink() || info.isFile())
        fs->removeFile(absolute);
    else
        fs->removeDir(absolute);
}

void setFileTime(const QString& path, const QDateTime& time, QFileDevice::FileTime which)
{
    QFile file(path);
    // QFile sets a time only on an open file. Append opens it for writing without cutting its
    // content, and creates the file if it is missing.
    if (!file.open(QIODevice::Append))
        return;
    file.setFileTime(time, which);
    file.close();
}

// Adds up the sizes for the disc space estimates of the folder steps. A folder that does not exist
// gives 0.
qint64 folderSize(const QString& folder)
{
    qint64 size = 0;
    // Without QDir::Hidden the iterator neither lists hidden files nor enters hidden folders.
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // QFileInfo gives the size of what a link leads to, which may lie outside the folder or be
        // counted already.
        if (!info.isSymLink())
            size += info.size();
    }
    return size;
}

// Checks, copies and only then tags, so a failed copy adds nothing to the list. False means that
// the reason has already been reported. A caller with many files passes its own check in inside;
// with null the folder is checked for this one file.
bool copyTaggedFile(const QString& source, const QString& projectFolder,
                    const QString& relativeDestination, FileList* files, const QString& tag,
                    Fs::IFileSystem* fs, Utils::OsType os, Fs::InsideCheck* inside)
{
    const QString destination = Fs::join(projectFolder, relativeDestination);
    // The copy writes through a link it finds: what it writes to must be the project's.
    if (!(inside ? (*inside)(destination) : isInsideFolder(projectFolder, destination))) {
        warnOutsideProject(destination);
        return false;
    }
    // A project file shows when it was copied, not the SDK file's time.
    const auto copied = fs->copyFile(source, destination, Fs::CopiedTime::Now);
    if (!copied) {
        // Not in "Project": the copy routine's own line.
        const char* const text
            = QT_TRANSLATE_NOOP("Pr::StepFailure", "Copying failed: %1 (%2 => %3)");
        // The log gets the untranslated text, the failure list the translated one with the message
        // meant for the user.
        qWarning().noquote() << QString::fromLatin1(text).arg(Fs::errorMessage(copied.error()),
                                                              source, destination);
        noteStepFailure(
            shownStepFailure(text).arg(Fs::shownErrorMessage(copied.error()), source, destination));
        return false;
    }
    files->addTag(relativeDestination, tag);
    files->setOs(relativeDestination, os);
    return true;
}

bool copyTaggedFileNoReplace(const QString& source, const QString& projectFolder,
                             const QString& relativeDestination, FileList* files,
                             const QString& tag, Fs::IFileSystem* fs, Utils::OsType os)
{
    const QString destination = Fs::join(projectFolder, relativeDestination);
    if (!isInsideFolder(projectFolder, destination)) {
        warnOutsideProject(destination);
        return false;
    }
    // A file that is already there keeps its content and still gets the tag below; without it a
    // later RmUntaggedTask would delete the file.
    if (!fs->isFile(destination)) {
        if (fs->isFile(source))
            return copyTaggedFile(source, projectFolder, relativeDestination, files, tag, fs, os);
        // Reached when neither file exists. Opening for the time stamp then creates an empty
        // destination, provided that its folder is there.
        setFileTime(destination, QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    }
    files->addTag(relativeDestination, tag);
    files->setOs(relativeDestination, os);
    return true;
}

// Returns false when a folder cannot be used, which ends the copy at that point. What was copied
// before stays on disk and in the list.
bool copyTaggedDir(const QString& sourceDir, const QString& projectFolder,
                   const QString& relativeDestination, FileList* files, const QString& tag,
                   Fs::IFileSystem* fs, const EntryFilter& filter, bool tagOnlyChildren,
                   Utils::OsType os)
{
    if (!fs->isDir(sourceDir)) {
        failStep(QT_TRANSLATE_NOOP("Pr::StepFailure", "Source directory isn't found (%1)"),
                 sourceDir);
        return false;
    }
    const QString destination = Fs::join(projectFolder, relativeDestination);
    if (!isInsideFolder(projectFolder, destination)) {
        warnOutsideProject(destination);
        return false;
    }
    if (!fs->isDir(destination) && !fs->mkpath(destination)) {
        failStep(QT_TRANSLATE_NOOP("Pr::StepFailure", "Destination directory isn't available (%1)"),
                 QFileInfo(destination).absoluteFilePath());
        return false;
    }
    // When only the children are to be tagged, the destination folder gets neither the tag nor the
    // OS from this copy.
    if (!tagOnlyChildren) {
        files->addTagWithParents(relativeDestination, tag);
        files->setOs(relativeDestination, os);
    }
    // Every entry lands below the destination: its folders are resolved once, not per entry.
    Fs::InsideCheck inside(projectFolder);
    const QDir source(QFileInfo(sourceDir).absoluteFilePath());
    // The listed paths are clean and below the folder: the relative path is what follows it.
    const QString sourcePath = source.absolutePath();
    const QString prefix
        = sourcePath.endsWith(QLatin1Char('/')) ? sourcePath : sourcePath + QLatin1Char('/');
    const std::vector<Fs::ListedEntry> entries = fs->entryPaths(sourceDir, filter);
    for (const Fs::ListedEntry& entry : entries) {
        const QString& absolute = entry.path;
        // With the source "/sdk/tpl" the entry "/sdk/tpl/a/b.txt" gives "a/b.txt", and with the
        // destination "game" it is listed as "game/a/b.txt". The slower relativeFilePath() serves
        // only paths that are not written with the prefix.
        const QString relative = absolute.startsWith(prefix) ? absolute.mid(prefix.size())
                                                             : source.relativeFilePath(absolute);
        const QString inProject = Fs::join(relativeDestination, relative);
        if (entry.dir) {
            const QString folder = Fs::join(destination, relative);
            if (!inside(folder)) {
                warnOutsideProject(folder);
                return false;
            }
            if (!fs->mkpath(folder)) {
                failStep(QT_TRANSLATE_NOOP("Pr::StepFailure", "Folder could not be made (%1)"),
                         folder);
                return false;
            }
            files->addTag(inProject, tag);
            files->setOs(inProject, os);
        } else {
            // The result is ignored on purpose of going on: one file that cannot be copied is
            // reported and left untagged, and the others follow. The function still returns true.
            copyTaggedFile(absolute, projectFolder, inProject, files, tag, fs, os, &inside);
        }
    }
    return true;
}

// Each number is at least 4096, hex 1000, and below 4294967295, so it has four to eight digits.
// Five of them make 20 to 40 characters, which fits the reserved size.
QByteArray randomHexSuffix()
{
    QByteArray result;
    result.reserve(40);
    for (int i = 0; i < 5; ++i)
        result += QByteArray::number(QRandomGenerator64::global()->bounded(4096u, 4294967295u), 16);
    return result;
}

// Trouble with the cache is only logged and never becomes a step failure, because the packed file
// is already in the project.
void storeInCvpCache(Fs::IFileSystem* fs, const QString& packedFile, const QString& cacheFile)
{
    const QString folder = Fs::parentPath(cacheFile);
    if (!fs->mkpath(folder)) {
        qCWarning(lcProject).noquote()
            << QStringLiteral("Failed to create the cvp cache dir (%1)").arg(folder);
        return;
    }
    const QString name = Fs::fileName(cacheFile);
    // The last "_" parts the stem from the key: "base_data_1f.cvp" has the stem "base_data". Other
    // entries of that stem, and temporary files left by broken stores, are removed. A name with no
    // "_", or with one only at its start, has no stem and nothing is removed.
    const int keyStart = name.lastIndexOf(QLatin1Char('_'));
    if (keyStart > 0) {
        const QString stem = name.left(keyStart);
        const QStringList stale = fs->files(
            folder, { stem + QLatin1String("_*.cvp"), stem + QLatin1String("_*.cvp.tmp*") },
            Fs::SortByTime | Fs::SortBySize);
        for (const QString& other : stale) {
            if (other != name)
                fs->removeFile(Fs::join(folder, other));
        }
    }
    // The name carries the key, so an entry of the same name is taken as it is and not written
    // again.
    if (fs->isFile(cacheFile))
        return;
    const qint64 size = QFileInfo(packedFile).size();
    // Asked after the old entries are gone, so the space they took is available again.
    if (fs->availableSpace(folder) < size) {
        qCInfo(lcProject).noquote()
            << QStringLiteral("Skip caching the cvp: not enough disk space (%1)").arg(cacheFile);
        return;
    }
    // Stores running at the same time each write a file of their own; the entry appears only
    // with the final rename.
    const QString temporary
        = QStringLiteral("%1.tmp%2").arg(cacheFile, QString::fromLatin1(randomHexSuffix()));
    if (!fs->copyFile(packedFile, temporary)) {
        qCWarning(lcProject).noquote()
            << QStringLiteral("Failed to copy the cvp into the cache (%1 => %2)")
                   .arg(packedFile, temporary);
        return;
    }
    // If the rename fails, the temporary file is removed and the cache has no new entry.
    if (!fs->rename(temporary, cacheFile))
        fs->removeFile(temporary);
}

// CreateDirTask

CreateDirTask::CreateDirTask(QString projectFolder, QString relativePath, QString tag,
                             FileList* files, Utils::OsType os, QObject* parent)
    : Task(parent)
    , projectFolder_(std::move(projectFolder))
    , relativePath_(std::move(relativePath))
    , tag_(std::move(tag))
    , files_(files)
    , os_(os)
{
}

void CreateDirTask::run()
{
    const QString folder = Fs::join(projectFolder_, relativePath_);
    if (!isInsideFolder(projectFolder_, folder)) {
        warnOutsideProject(folder);
        return;
    }
    // mkpath() also succeeds when the folder exists, so an existing folder simply gets the tag and
    // the OS.
    if (!QDir().mkpath(folder)) {
        failStep(QT_TRANSLATE_NOOP("Pr::StepFailure", "Folder could not be made (%1)"), folder);
        return;
    }
    files_->addTag(relativePath_, tag_);
    files_->setOs(relativePath_, os_);
}

// CopyFileTask and its variants

CopyFileTask::CopyFileTask(QString source, QString projectFolder, QString relativeDestination,
                           FileList* files, QString tag, Fs::IFileSystem* fs, Utils::OsType os,
                           QObject* parent)
    : Task(parent)
    , source_(std::move(source))
    , projectFolder_(std::move(projectFolder))
    , relativeDestination_(std::move(relativeDestination))
    , files_(files)
    , tag_(std::move(tag))
    , fs_(fs)
    , os_(os)
{
}

void CopyFileTask::run()
{
    copyTaggedFile(source_, projectFolder_, relativeDestination_, files_, tag_, fs_, os_);
}

qlonglong CopyFileTask::discSpaceUsage()
{
    // Negative means not measured yet. QFileInfo gives 0 for a missing file, and that 0 is kept as
    // well.
    if (cachedSize_ < 0)
        cachedSize_ = QFileInfo(source_).size();
    return cachedSize_;
}

void CopyFileNoReplaceTask::run()
{
    copyTaggedFileNoReplace(source_, projectFolder_, relativeDestination_, files_, tag_, fs_, os_);
}

void CopyBinaryFileTask::run()
{
    // Without the binary its symbols are of no use, so they are not copied either.
    if (!copyTaggedFile(source_, projectFolder_, relativeDestination_, files_, tag_, fs_, os_))
        return;
    // For "bin/tool.dll" this looks for "bin/tool.pdb" and puts it beside the copied file under
    // the same tag. Having no such file is not a failure.
    const QString symbols = Fs::replaceExtension(source_, u"pdb");
    if (fs_->isFile(symbols))
        copyTaggedFile(symbols, projectFolder_, Fs::replaceExtension(relativeDestination_, u"pdb"),
                       files_, tag_, fs_, os_);
}

qlonglong CopyBinaryFileTask::discSpaceUsage()
{
    if (cachedSize_ < 0) {
        cachedSize_ = QFileInfo(source_).size();
        // Counts the same pair of files that run() copies.
        const QFileInfo symbols(Fs::replaceExtension(source_, u"pdb"));
        if (symbols.exists())
            cachedSize_ += symbols.size();
    }
    return cachedSize_;
}

// CopyDirTask

CopyDirTask::CopyDirTask(QString sourceDir, QString projectFolder, QString relativeDestination,
                         FileList* files, QString tag, Fs::IFileSystem* fs, EntryFilter filter,
                         bool tagOnlyChildren, Utils::OsType os, QObject* parent)
    : Task(parent)
    , sourceDir_(std::move(sourceDir))
    , projectFolder_(std::move(projectFolder))
    , relativeDestination_(std::move(relativeDestination))
    , files_(files)
    , tag_(std::move(tag))
    , fs_(fs)
    , filter_(std::move(filter))
    , tagOnlyChildren_(tagOnlyChildren)
    , os_(os)
{
}

void CopyDirTask::run()
{
    // The result can be dropped: copyTaggedDir() has reported the reason, and the job goes on in
    // either case.
    copyTaggedDir(sourceDir_, projectFolder_, relativeDestination_, files_, tag_, fs_, filter_,
                  tagOnlyChildren_, os_);
}

qlonglong CopyDirTask::discSpaceUsage()
{
    if (cachedSize_ < 0)
        cachedSize_ = folderSize(sourceDir_);
    return cachedSize_;
}

// CompressFileTask

CompressFileTask::CompressFileTask(QString program, QString inputDir, QString projectFolder,
                                   QString relativeOutput, FileList* files, QString tag,
                                   Fs::IFileSystem* fs, Utils::OsType os, QString cacheFile,
                                   CancelFlag cancel, QObject* parent)
    : Task(parent)
    , program_(std::move(program))
    , inputDir_(std::move(inputDir))
    , projectFolder_(std::move(projectFolder))
    , relativeOutput_(std::move(relativeOutput))
    , files_(files)
    , tag_(std::move(tag))
    , fs_(fs)
    , cacheFile_(std::move(cacheFile))
    , os_(os)
    , cancel_(std::move(cancel))
{
}

void CompressFileTask::run()
{
    // A slash at the end would spoil the split below. "/sdk/x/data/" becomes "/sdk/x/data", which
    // gives the working folder "/sdk/x" and the argument "data".
    const QString input = QDir::cleanPath(inputDir_);
    const QString output = Fs::join(projectFolder_, relativeOutput_);
    if (!isInsideFolder(projectFolder_, output)) {
        warnOutsideProject(output);
        return;
    }
    QProcess process;
    process.setWorkingDirectory(Fs::parentPath(input));
    const QStringList arguments { QStringLiteral("-o"), output, Fs::fileName(input) };

    // Connected before the start, so that the first lines of the packer are logged as well.
    ProcessOutputReader reader(&process);
    connect(&reader, &ProcessOutputReader::lineRead, &reader, &logToolLine);
    logCommand(program_, arguments, process.workingDirectory());
    process.start(program_, arguments, QIODevice::ReadOnly);
    // A packer that cannot start has nothing to wait for and counts as a clean exit with code 0.
    const bool started = process.waitForStarted(-1);
    if (!started) {
        failStep(QT_TRANSLATE_NOOP("Pr::StepFailure", "Packer could not be started: %1"),
                 process.errorString());
    } else
        waitForTool(process, cancel_);
    reader.flush();

    // An ended (crashed or cancelled) packer may have left half a file: it is not the project's.
    SOFT_ASSERT(process.exitStatus() == QProcess::NormalExit, return );
    files_->addTagWithParents(relativeOutput_, tag_);
    files_->setOs(relativeOutput_, os_);
    const int exitCode = started ? process.exitCode() : 0;
    // A packer that ended with another code keeps its output tagged in the project, but that
    // output does not go into the cache.
    if (!cacheFile_.isEmpty() && exitCode == 0)
        storeInCvpCache(fs_, output, cacheFile_);
}

qlonglong CompressFileTask::discSpaceUsage()
{
    // The packed size is not known beforehand, so the size of the input stands in for it.
    if (cachedSize_ < 0)
        cachedSize_ = folderSize(inputDir_);
    return cachedSize_;
}

// ComputeHashesTask

ComputeHashesTask::ComputeHashesTask(QString projectFolder, FileList* files, QObject* parent)
    : Task(parent)
    , projectFolder_(std::move(projectFolder))
    , files_(files)
{
}

void ComputeHashesTask::run()
{
    // The paths are collected first, so that setHash() does not change the list while forEach() is
    // still walking through it.
    QStringList paths;
    files_->forEach(
        [&paths](const QString& path, FileList::Tags&, Utils::OsSet&) { paths.append(path); });
    for (const QString& path : qAsConst(paths)) {
        // An entry without a stamp, such as a missing file, is skipped and keeps the mark it had.
        if (const std::optional<Fs::FileStamp> stamp
            = Fs::regularFileStamp(Fs::join(projectFolder_, path)))
            files_->setHash(path, changeMark(*stamp));
    }
}

// RmTagTask, RmUntaggedTask, RmDirTask

RmTagTask::RmTagTask(QString tag, FileList* files, QObject* parent)
    : AsyncTask(parent)
    , tag_(std::move(tag))
    , files_(files)
{
}

void RmTagTask::run()
{
    // Nothing is deleted here. A file tagged A and B only loses A and stays; RmUntaggedTask
    // removes the files that have no tag left.
    files_->removeTag(tag_);
}

RmUntaggedTask::RmUntaggedTask(QString projectFolder, FileList* files, Fs::IFileSystem* fs,
                               QObject* parent)
    : AsyncTask(parent)
    , projectFolder_(std::move(projectFolder))
    , files_(files)
    , fs_(fs)
{
}

void RmUntaggedTask::run()
{
    QStringList paths = files_->untaggedFiles();
    // A path is longer than that of the folder it lies in, so "a/b/c" comes before "a/b" and a
    // folder's content goes before the folder.
    std::sort(paths.begin(), paths.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    const QDir project(projectFolder_);
    // An absolute path in the list is kept as it is by absoluteFilePath(), and
    // removeUntaggedEntry() then passes over it if it lies outside the project.
    for (const QString& path : qAsConst(paths))
        removeUntaggedEntry(projectFolder_, project.absoluteFilePath(path), fs_);
}

RmDirTask::RmDirTask(QString projectFolder, QString absoluteDir, Fs::IFileSystem* fs,
                     QObject* parent)
    : AsyncTask(parent)
    , projectFolder_(std::move(projectFolder))
    , absoluteDir_(std::move(absoluteDir))
    , fs_(fs)
{
}

void RmDirTask::run()
{
    // Asked before the whole tree is removed: the entry goes with all it contains, whether tagged
    // or not, and the file list is left unchanged.
    if (!isEntryInsideFolder(projectFolder_, absoluteDir_)) {
        warnOutsideProject(absoluteDir_);
        return;
    }
    fs_->removeRecursively(absoluteDir_);
}

// SaveProjectTask

SaveProjectTask::SaveProjectTask(Project project, QString filePath, FileList* files,
                                 QObject* parent)
    : Task(parent)
    , project_(std::move(project))
    , filePath_(std::move(filePath))
    , files_(files)
{
}

void SaveProjectTask::run()
{
    // The list is written out as it stands now, with the tags and marks of the steps before this
    // one. The project data was fixed when the step was made.
    const QByteArray bytes = projectFileBytes(project_, *files_);
    // The file layer keeps the old project file unless the new one reached the disk whole.
    const auto saved = Fs::saveFile(filePath_, bytes);
    if (saved) {
        // A successful save clears the error, so it describes the latest run only.
        error_.reset();
        return;
    }
    // Kept for ProjectProcessingTask::writeError(), which reads it after the job has ended.
    error_ = saved.error();
    if (saved.error() == Fs::DestinationOpenFailed) {
        qCCritical(lcProject).noquote()
            << QStringLiteral("Project file opening failed(%1)").arg(filePath_);
        return;
    }
    qCCritical(lcProject).noquote()
        << QStringLiteral("Project file writing error (%1)").arg(filePath_);
    qCCritical(lcProject).noquote()
        << QStringLiteral("Project file save error (%1)").arg(filePath_);
}

// SetXmlAttributeTask

SetXmlAttributeTask::SetXmlAttributeTask(QString projectFolder, QString filePath, QString query,
                                         QString value, QObject* parent)
    : Task(parent)
    , projectFolder_(std::move(projectFolder))
    , filePath_(std::move(filePath))
    , query_(std::move(query))
    , value_(std::move(value))
{
}

void SetXmlAttributeTask::run()
{
    // setXmlAttributeInFile() takes whatever path it is given, so the check has to be made here.
    if (!isInsideFolder(projectFolder_, filePath_)) {
        warnOutsideProject(filePath_);
        return;
    }
    QString parseError;
    if (!setXmlAttributeInFile(filePath_, query_, value_, &parseError)) {
        failStep(QT_TRANSLATE_NOOP("Pr::StepFailure",
                                   "Setting XML attribute failed filepath: %1, attribute: %2, "
                                   "value: %3, description: %4"),
                 filePath_, query_, value_, parseError);
    }
}

// False means that the file could not be read or parsed, with the reason in parseError if that is
// not null. A query that finds no attribute returns true and leaves the file as it was.
bool setXmlAttributeInFile(const QString& filePath, const QString& query, const QString& value,
                           QString* parseError)
{
    pugi::xml_document document;
    pugi::xml_parse_result parsed;
    QFile file(filePath);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        file.close();
        parsed = document.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default,
                                      pugi::encoding_auto);
    } else {
        // The parser never ran, so the status is set by hand to let description() below tell a
        // missing file from an unreadable one.
        parsed.status = file.exists() ? pugi::status_io_error : pugi::status_file_not_found;
    }
    if (!parsed) {
        if (parseError)
            *parseError = QString::fromUtf8(parsed.description());
        return false;
    }
    pugi::xpath_node selected;
    try {
        selected = document.select_node(query.toUtf8().constData());
    } catch (const pugi::xpath_exception&) {
        // A query that does not compile selects nothing.
        return true;
    }
    // The query has to select an attribute, as "/a/b/@c" does. One that selects an element gives
    // an empty attribute here. With several matches only the first is changed.
    pugi::xml_attribute attribute = selected.attribute();
    if (!attribute)
        return true;
    attribute.set_value(value.toUtf8().constData());
    ByteWriter writer;
    // The whole document is written anew with tabs as indent, so the layout of the old file is not
    // kept. With encoding_auto pugixml writes UTF-8.
    document.save(writer, "\t", pugi::format_indent, pugi::encoding_auto);
    // Replaced only when the whole document is written; a failed save keeps the old file.
    Fs::saveFile(filePath, writer.bytes);
    return true;
}

} // namespace Pr::Private
