#include "core/update.h"

#include "core/links.h"
#include "core/running.h"
#include "core/vcruntime.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>

namespace Updater {
namespace {

constexpr int attempts = 50;
constexpr int retryDelayMs = 100;

QString joined(const QString& dir, const QString& relativePath)
{
    return QDir(dir).absoluteFilePath(relativePath);
}

const QString lockFileName = QStringLiteral("update.lock");
const QString manifestFileName = QStringLiteral("manifest");

// Where a copy is made before it is renamed into place: beside its destination, so that the
// rename stays on one file system and replaces the destination in one step.
QString temporaryBeside(const QString& destination)
{
    const QFileInfo info(destination);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName()
        + QStringLiteral(".updating");
}

bool replaceWithRetries(const QString& from, const QString& to)
{
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (replaceEntry(from, to))
            return true;
        if (attempt < attempts)
            QThread::msleep(retryDelayMs);
    }
    qWarning().noquote() << QStringLiteral("Failed to move %1 to %2").arg(from, to);
    return false;
}

// A path of a journal must stay below the folders it is resolved against.
bool isPlainRelative(const QString& path)
{
    if (path.isEmpty() || QDir::isAbsolutePath(path) || path.contains(QLatin1Char('\\'))
        || path.contains(QLatin1Char(':')))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'));
    return std::none_of(parts.cbegin(), parts.cend(), [](const QString& part) {
        return part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..");
    });
}

// Puts the install root back from a backup: the replaced files return and everything created
// goes. Answers the number of paths not restored.
int restoreInstall(const QString& installRoot, const QString& backupDir,
                   const QStringList& replaced, const QStringList& createdPaths)
{
    // Only what the run changed is undone: a file it never reached is as it was, even where it
    // could not be removed.
    int notRestored = 0;
    copyFiles(backupDir, installRoot, replaced, true, &notRestored);

    // Deepest first, so that a folder is empty of what the run put into it when its turn comes.
    QStringList created = createdPaths;
    std::stable_sort(created.begin(), created.end(), [](const QString& a, const QString& b) {
        return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/'));
    });
    for (const QString& relativePath : qAsConst(created)) {
        const QString path = joined(installRoot, relativePath);
        const QFileInfo info(path);
        bool removed = true;
        if (info.isDir() && !info.isSymLink()) {
            removed = QDir().rmdir(path);
            if (!removed)
                qWarning().noquote() << QStringLiteral("Failed to remove folder %1").arg(path);
        } else {
            removed = removeWithRetries(path);
        }
        if (!removed)
            ++notRestored;
    }
    return notRestored;
}

QStringList stringsOf(const QJsonValue& value, bool* valid)
{
    QStringList strings;
    const QJsonArray array = value.toArray();
    for (const QJsonValue& entry : array) {
        const QString text = entry.toString();
        if (!isPlainRelative(text))
            *valid = false;
        strings.append(text);
    }
    return strings;
}

} // namespace

QString journalFileName()
{
    return QStringLiteral("update-journal");
}

int recoverUnfinishedUpdates(const QString& backupParent)
{
    int failures = 0;
    const QDir parent(backupParent);
    const QStringList names = parent.entryList({ QStringLiteral("quillane_backup_*") },
                                               QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString folder = parent.absoluteFilePath(name);
        const QString journal = folder + QLatin1Char('/') + journalFileName();
        const QFileInfo journalInfo(journal);
        if (!journalInfo.isFile() || journalInfo.isSymLink())
            continue;
        // The updater holds the lock for the whole run: an update that still runs is its own.
        QLockFile lock(folder + QLatin1Char('/') + lockFileName);
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;

        QFile file(journal);
        const QJsonObject record = file.open(QIODevice::ReadOnly)
            ? QJsonDocument::fromJson(file.readAll()).object()
            : QJsonObject();
        file.close();
        const QString root = record.value(QStringLiteral("root")).toString();
        bool valid = QDir::isAbsolutePath(root) && QFileInfo(root).isDir();
        const QStringList replaced = stringsOf(record.value(QStringLiteral("replaced")), &valid);
        const QStringList created = stringsOf(record.value(QStringLiteral("created")), &valid);
        if (!valid) {
            qWarning().noquote()
                << QStringLiteral("The journal %1 of an unfinished update cannot be read; its "
                                  "backup is kept.")
                       .arg(journal);
            ++failures;
            continue;
        }
        qInfo().noquote()
            << QStringLiteral("Restoring the unfinished update of %1 from %2...").arg(root, folder);
        const int notRestored = restoreInstall(root, folder, replaced, created);
        if (notRestored > 0) {
            qWarning().noquote() << "Restoring backup failed for" << notRestored
                                 << "files. Backup kept in:" << folder;
            ++failures;
            continue;
        }
        // The journal goes first: a backup without it is never taken for an unfinished update.
        QFile::remove(journal);
        lock.unlock();
        QDir(folder).removeRecursively();
        qInfo().noquote() << QStringLiteral("The unfinished update of %1 was undone.").arg(root);
    }
    return failures;
}

void collectUpdateEntries(const QString& updateDir, QStringList& files, QStringList& folders)
{
    const QDir root(QFileInfo(updateDir).absoluteFilePath());
    QDirIterator it(updateDir, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo entry = it.fileInfo();
        // Taken relative to the folder rather than cut by length, which goes wrong when the
        // folder was given with a separator left at its end.
        const QString relativePath = root.relativeFilePath(entry.absoluteFilePath());
        // The runtime installer's folder is used in place; the test is on the whole path's start.
        if (relativePath.startsWith(QLatin1String("redist")))
            continue;
        // The package's manifest describes the download; the program never reads it from its
        // install root.
        if (relativePath == manifestFileName && entry.isFile())
            continue;
        // Checked first: a link to a folder must not become an empty folder.
        if (entry.isSymLink())
            files.append(relativePath);
        else if (entry.isDir())
            folders.append(relativePath);
        else if (entry.isFile())
            files.append(relativePath);
    }
}

bool checkUpdateLinks(const QString& updateDir, const QStringList& files,
                      QHash<QString, QString>& linkTexts)
{
    const QFileInfo rootInfo(updateDir);
    const QString root = QDir::cleanPath(rootInfo.absoluteFilePath());
    const QString canonicalRoot = rootInfo.canonicalFilePath();
    for (const QString& relativePath : files) {
        const QString path = joined(updateDir, relativePath);
        const QFileInfo info(path);
        if (!info.isSymLink())
            continue;
        const QString text = readLink(path);
        const QString lexical = QDir::cleanPath(
            QDir::isAbsolutePath(text) ? text : info.absolutePath() + QLatin1Char('/') + text);
        // Both the written path and the one the file system resolves (through further links)
        // must stay inside; a link to nothing cannot be shown to.
        const QString resolved = info.canonicalFilePath();
        QString base;
        if (isSameOrInside(lexical, root))
            base = root;
        else if (!canonicalRoot.isEmpty() && isSameOrInside(lexical, canonicalRoot))
            base = canonicalRoot;
        if (text.isEmpty() || base.isEmpty() || resolved.isEmpty() || canonicalRoot.isEmpty()
            || !isSameOrInside(resolved, canonicalRoot)) {
            qWarning().noquote()
                << QStringLiteral(
                       "Refusing the update: the symbolic link %1 (to %2) does not lead inside "
                       "the update.")
                       .arg(path, text);
            return false;
        }
        if (QDir::isAbsolutePath(text)) {
            const QString linkFolder
                = QDir::cleanPath(QLatin1Char('/') + QFileInfo(relativePath).path());
            const QString target
                = QDir::cleanPath(QLatin1Char('/') + QDir(base).relativeFilePath(lexical));
            const QString relative = QDir(linkFolder).relativeFilePath(target);
            linkTexts.insert(relativePath, relative.isEmpty() ? QStringLiteral(".") : relative);
        } else {
            linkTexts.insert(relativePath, text);
        }
    }
    return true;
}

bool removeWithRetries(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    QFile file(path);
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (file.remove())
            return true;
        if (attempt < attempts)
            QThread::msleep(retryDelayMs);
    }
    qWarning().noquote() << QStringLiteral("Failed to remove %1 (Code: %2, Message: %3)")
                                .arg(path)
                                .arg(int(file.error()))
                                .arg(file.errorString());
    return false;
}

bool copyWithRetries(const QString& source, const QString& destination)
{
    QFile file(source);
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        // Never overwrites, hence the removal before it; the source's permissions go along.
        if (file.copy(destination))
            return true;
        if (attempt < attempts)
            QThread::msleep(retryDelayMs);
    }
    qWarning().noquote() << QStringLiteral("Failed to copy from %1 to %2 (Code: %3, Message: %4)")
                                .arg(source, destination)
                                .arg(int(file.error()))
                                .arg(file.errorString());
    return false;
}

bool linkWithRetries(const QString& text, const QString& destination)
{
    QFile file(text);
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (!text.isEmpty() && file.link(destination))
            return true;
        if (attempt < attempts)
            QThread::msleep(retryDelayMs);
    }
    qWarning().noquote() << QStringLiteral("Failed to link %1 to %2 (Code: %3, Message: %4)")
                                .arg(destination, text)
                                .arg(int(file.error()))
                                .arg(file.errorString());
    return false;
}

bool copyFiles(const QString& sourceDir, const QString& destinationDir, const QStringList& files,
               bool ignoreErrors, int* failedCount, CopyRecord* record,
               const QHash<QString, QString>* linkTexts, const CopyHook& copied)
{
    int failed = 0;
    const auto finish = [&](bool result) {
        if (failedCount)
            *failedCount = failed;
        return result;
    };
    for (const QString& relativePath : files) {
        const QString source = joined(sourceDir, relativePath);
        const QFileInfo sourceInfo(source);
        // A link is taken as itself, also when it leads nowhere.
        if (!sourceInfo.exists() && !sourceInfo.isSymLink())
            continue;
        const QString destination = joined(destinationDir, relativePath);
        qInfo().noquote() << "Copy:" << source << "->" << destination;

        const QFileInfo before(destination);
        const bool existed = before.exists() || before.isSymLink();
        // The destination is never missing or half written: the copy takes its place whole.
        const QString temporary = temporaryBeside(destination);
        bool done = removeWithRetries(temporary);
        if (done)
            done = sourceInfo.isSymLink()
                ? linkWithRetries(linkTexts && linkTexts->contains(relativePath)
                                      ? linkTexts->value(relativePath)
                                      : readLink(source),
                                  temporary)
                : copyWithRetries(source, temporary);
        if (done)
            done = replaceWithRetries(temporary, destination);
        if (!done) {
            QFile::remove(temporary);
            ++failed;
            if (!ignoreErrors)
                return finish(false);
            continue;
        }
        if (record)
            (existed ? record->replaced : record->created).append(relativePath);
        if (copied)
            copied(relativePath);
    }
    return finish(true);
}

QString launcherPath(const QString& installRoot, Utils::OsType os)
{
    const QString program = installRoot + QStringLiteral("/quillane2/SdkQuillane");
    return os == Utils::Win ? program + QStringLiteral(".exe") : program;
}

void startLauncher(const QString& installRoot, Utils::OsType os)
{
    const QString program = launcherPath(installRoot, os);
    qInfo().noquote() << "Starting quillane." << program;
    // A program and an argument list, no shell: the path is never parsed as a command.
    QProcess::startDetached(program, {});
}

Update::Update(const Options& options, const IRuntimeInfo* runtimeInfo, Utils::OsType os)
    : options_(options)
    , runtimeInfo_(runtimeInfo)
    , os_(os)
    , launcherWaitMs_(launcherEndWaitMs)
{
}

Update::~Update() = default;

int Update::run()
{
    QStringList files;
    QStringList folders;
    collectUpdateEntries(options_.updateDir, files, folders);
    QHash<QString, QString> linkTexts;
    if (!checkUpdateLinks(options_.updateDir, files, linkTexts))
        return 1;

    // On Linux a program started while the old one still holds the single-instance block hands
    // over to it and ends: the old one must be gone before the new one starts.
    const QString launcher = launcherPath(options_.installRoot);
    if (!waitWhileRunning(launcher, launcherWaitMs_)) {
        qWarning().noquote() << QStringLiteral("%1 still runs after %2 ms; updating anyway.")
                                    .arg(launcher)
                                    .arg(launcherWaitMs_);
    }

    QDir().mkdir(options_.backupDir);
    // The given backup folder may hold anything; this run backs up into a fresh folder of its
    // own inside it and removes only that one.
    QTemporaryDir runBackup(options_.backupDir + QStringLiteral("/quillane_backup_XXXXXX"));
    if (!runBackup.isValid()) {
        qWarning().noquote() << "Can't create a backup folder in" << options_.backupDir
                             << runBackup.errorString();
        return 1;
    }
    runBackup.setAutoRemove(false);
    backupDir_ = runBackup.path();
    // Held for the whole run: a recovery started meanwhile must not take this update for a
    // killed one.
    lock_ = std::make_unique<QLockFile>(backupDir_ + QLatin1Char('/') + lockFileName);
    lock_->setStaleLockTime(0);
    lock_->tryLock(0);

    for (const QString& folder : qAsConst(folders)) {
        QDir().mkdir(joined(backupDir_, folder));
        const QString installed = joined(options_.installRoot, folder);
        const QFileInfo before(installed);
        if (!before.exists() && !before.isSymLink() && QDir().mkdir(installed))
            created_.append(folder);
    }

    qInfo().noquote() << "Backup quillane...";
    const bool backedUp = copyFiles(options_.installRoot, backupDir_, files, false);
    qInfo().noquote() << "Backup done. Result:" << backedUp;
    if (!backedUp) {
        restore({});
        removeBackup();
        return 1;
    }

    // From here on the install root changes: a run that is killed is undone from the journal at
    // the next start.
    if (!writeJournal(files)) {
        qWarning().noquote() << "Can't write the update journal in" << backupDir_;
        restore({});
        removeBackup();
        return 1;
    }

    qInfo().noquote() << "Update quillane...";
    CopyRecord record;
    const bool updated = copyFiles(options_.updateDir, options_.installRoot, files, false, nullptr,
                                   &record, &linkTexts, copyHook_);
    created_ += record.created;
    qInfo().noquote() << "Update done. Result:" << updated;
    if (updated) {
        QFile::remove(journalPath());
        if (VcRuntime::appliesTo(os_))
            VcRuntime(runtimeInfo_).ensureVcRuntime(options_.updateDir);
        removeBackup();
        startLauncher(options_.installRoot);
        return 0;
    }

    qInfo().noquote() << "Restoring backup...";
    const int notRestored = restore(record.replaced);
    if (notRestored > 0) {
        // The backup holds the only copy of what could not be put back.
        qWarning().noquote() << "Restoring backup failed for" << notRestored
                             << "files. Backup kept in:" << backupDir_;
        return 1;
    }
    QFile::remove(journalPath());
    removeBackup();
    return 1;
}

int Update::restore(const QStringList& replaced) const
{
    return restoreInstall(options_.installRoot, backupDir_, replaced, created_);
}

QString Update::journalPath() const
{
    return backupDir_ + QLatin1Char('/') + journalFileName();
}

bool Update::writeJournal(const QStringList& files) const
{
    QJsonArray replaced;
    QJsonArray created;
    for (const QString& folder : created_)
        created.append(folder);
    // Whatever the backup holds is put back; the rest did not exist before the update.
    for (const QString& relativePath : files) {
        const QFileInfo backedUp(joined(backupDir_, relativePath));
        if (backedUp.exists() || backedUp.isSymLink())
            replaced.append(relativePath);
        else
            created.append(relativePath);
    }
    const QJsonObject record { { QStringLiteral("root"),
                                 QDir::cleanPath(
                                     QFileInfo(options_.installRoot).absoluteFilePath()) },
                               { QStringLiteral("replaced"), replaced },
                               { QStringLiteral("created"), created } };
    const QByteArray bytes = QJsonDocument(record).toJson();
    // Whole or not at all, and on the disk before the first file of the install root changes.
    QSaveFile file(journalPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()
        || !syncToDisk(file.handle())) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

void Update::removeBackup()
{
    if (lock_)
        lock_->unlock();
    qInfo().noquote() << "Cleaning backup dir...";
    QDir(backupDir_).removeRecursively();
}

} // namespace Updater
