#pragma once

#include "base/ostype.h"
#include "core/options.h"
#include "core/running.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLockFile;

namespace Updater {

class IRuntimeInfo;

// Relative paths ("/"-separated) of the update's files and folders, folders before their
// contents. Hidden entries, everything whose relative path begins with "redist" and the package's
// own top-level "manifest" (the GUI program's record of the package, not a file of the program)
// are left out.
// A symbolic link, also one to a folder, is listed with the files and never walked into.
void collectUpdateEntries(const QString& updateDir, QStringList& files, QStringList& folders);

// Checks every symbolic link among the update's files: each must lead to an entry inside the
// update. Fills linkTexts with what each link's copy is to hold (an absolute target becomes
// relative, so that the copy leads into the install root). Answers false, after logging the
// entry, at the first link that does not.
bool checkUpdateLinks(const QString& updateDir, const QStringList& files,
                      QHash<QString, QString>& linkTexts);

// What a copy did below its destination folder, as relative paths, so that it can be undone.
struct CopyRecord
{
    QStringList created; // did not exist before
    QStringList replaced; // existed and was replaced
};

// Called with each file's relative path once it is in place.
using CopyHook = std::function<void(const QString& relativePath)>;

// Copies each listed file that exists below source over its counterpart below destination. Each
// copy is made under a temporary name beside its destination and then renamed into place, so a
// destination is always either the old entry or the whole new one, whenever the copy stops.
// Without ignoreErrors it stops at the first failure and answers false; with it, it goes on and
// always answers true. failedCount (optional) receives the number of files not copied; record
// (optional) receives every destination that was created or replaced. A symbolic link is copied
// as a link, holding its text from linkTexts (optional) or else its own.
bool copyFiles(const QString& sourceDir, const QString& destinationDir, const QStringList& files,
               bool ignoreErrors, int* failedCount = nullptr, CopyRecord* record = nullptr,
               const QHash<QString, QString>* linkTexts = nullptr, const CopyHook& copied = {});

// The name of the journal an update keeps in its backup folder while it changes the install
// root; its presence means the update did not finish.
QString journalFileName();

// Puts back every install root whose update, backed up into a folder inside backupParent, did
// not finish (the program or the updater was killed, the machine went down): the backed-up files
// return byte for byte and what the update added goes. An update that still runs is left alone.
// Answers the number of unfinished updates that could not be put back whole; their backups and
// journals stay for the next try.
int recoverUnfinishedUpdates(const QString& backupParent);

// A file in use may be released shortly (the GUI program may still be ending), hence retries.
bool removeWithRetries(const QString& path);
bool copyWithRetries(const QString& source, const QString& destination);
// Makes a symbolic link holding text at destination.
bool linkWithRetries(const QString& text, const QString& destination);

// "quillane2/SdkQuillane" below the install root (with ".exe" on Windows).
QString launcherPath(const QString& installRoot, Utils::OsType os = Utils::Host::osType());
// Starts the GUI program detached, without arguments; the result is not looked at.
void startLauncher(const QString& installRoot, Utils::OsType os = Utils::Host::osType());

// Backup, update, restore on failure, runtime step and restart. Answers the exit code.
class Update
{
public:
    // os decides the steps that belong to one system (the Visual C++ runtime's, Windows only).
    Update(const Options& options, const IRuntimeInfo* runtimeInfo,
           Utils::OsType os = Utils::Host::osType());
    ~Update();

    int run();

    // How long run() waits for a running GUI program of the install root to end.
    void setLauncherWait(int milliseconds) { launcherWaitMs_ = milliseconds; }
    // Called after each file of the update was put in place.
    void setCopyHook(CopyHook hook) { copyHook_ = std::move(hook); }

private:
    void removeBackup();
    // Records what the update is about to change, before it changes anything.
    bool writeJournal(const QStringList& files) const;
    QString journalPath() const;
    // Puts the install root back as it was before the run: replaced files come back from the
    // backup and everything the run created goes. Answers the number of paths not restored.
    int restore(const QStringList& replaced) const;

    // Relative paths this run created below the install root, in the order of creation.
    QStringList created_;

    Options options_;
    const IRuntimeInfo* runtimeInfo_;
    Utils::OsType os_;
    QString backupDir_; // this run's own folder inside the given backup folder
    int launcherWaitMs_;
    CopyHook copyHook_;
    // Held while this run may change the install root.
    std::unique_ptr<QLockFile> lock_;
};

} // namespace Updater
