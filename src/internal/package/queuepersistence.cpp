// Keeping a package service's queue in the settings file from one session to the next:
// <group>/download/<id> and <group>/unzip/<id> hold compact JSON records, sdk/upgrade/<from id>
// the target of a waiting SDK upgrade.

#include "base/softassert.h"
#include "config/iconfigfile.h"
#include "fs/paths.h"
#include "package/logging.h"
#include "package/packageid.h"
#include "package/private/taskrecords.h"
#include "package/private/tasks.h"
#include "package/services.h"
#include "qtextras/timer.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>

namespace Pk {

namespace {

constexpr int retryIntervalMs = 10000;

// A key read back from the settings file becomes a package id again, and an id names settings
// keys: one that would reach outside its group is dropped.
bool acceptRestoredId(const QByteArray& id, const QString& key)
{
    if (Private::isSafePackageId(id))
        return true;
    qCWarning(lcPk).noquote() << QStringLiteral("Saved task skipped: unusable id (%1)").arg(key);
    return false;
}

} // namespace

void PackageService::writeTaskRecord(Task* task, Task::State state,
                                     const QHash<QByteArray, QString>& destinations)
{
    const QString key = QString::fromLatin1(task->id());
    const QString download = Fs::join(group(), QStringLiteral("download"));
    const QString unzip = Fs::join(group(), QStringLiteral("unzip"));
    switch (task->type()) {
    case Task::Download: {
        auto* task_download = static_cast<Private::DownloadTask*>(task);
        if (state == Task::Finished) {
            // Its extraction is what is left to do.
            const Private::UnzipTaskRecord record { task->name(), task_download->archivePath(),
                                                    destinations.value(task->id()), 0,
                                                    task->diskSpaceUsage() };
            config_->setValue(
                Fs::join(unzip, key),
                QJsonDocument(Private::toJson(record)).toJson(QJsonDocument::Compact));
            break;
        }
        if (state == Task::Failed || state == Task::Cancelled)
            break;
        const Private::DownloadTaskRecord record {
            task->name(),           task_download->archivePath(),   task_download->currentBytes(),
            task->total(),          destinations.value(task->id()), int(state),
            task->diskSpaceUsage(), task_download->expectedSize(),
        };
        config_->setValue(Fs::join(download, key),
                          QJsonDocument(Private::toJson(record)).toJson(QJsonDocument::Compact));
        break;
    }
    case Task::Unzip: {
        auto* task_unzip = static_cast<Private::UnzipTask*>(task);
        if (state == Task::Finished || state == Task::Failed || state == Task::Cancelled)
            break;
        const Private::UnzipTaskRecord record {
            task->name(),
            task_unzip->archivePath(),
            task_unzip->destination(),
            qint32(task_unzip->extractedEntries()),
            task->diskSpaceUsage(),
        };
        config_->setValue(Fs::join(unzip, key),
                          QJsonDocument(Private::toJson(record)).toJson(QJsonDocument::Compact));
        break;
    }
    case Task::Uninstall:
    case Task::Upgrade:
        break;
    }
}

void PackageService::keepQueueSaved()
{
    if (!keepSaved_ || writePending_)
        return;
    writePending_ = true;
    QMetaObject::invokeMethod(this, &PackageService::writePendingQueue, Qt::QueuedConnection);
}

void PackageService::writePendingQueue()
{
    if (writePending_)
        writeQueueNow();
}

void PackageService::writeQueueNow()
{
    writePending_ = false;
    if (!keepSaved_)
        return;
    // The groups hold this queue only: what left it goes with them.
    config_->remove(Fs::join(group(), QStringLiteral("download")));
    config_->remove(Fs::join(group(), QStringLiteral("unzip")));
    for (Task* task : qAsConst(queue_))
        writeTaskRecord(task, task->state(), destinations_);
    writeExtraRecords();
}

void PackageService::saveQueue()
{
    retryTimer_->stop();
    keepSaved_ = false;

    // Pausing an extraction waits in a local event loop, where other tasks can end and this
    // function can be entered again. So the queue is taken over and every task disconnected
    // before the first pause: nothing changes the list walked here, and a second call finds an
    // empty queue.
    const QVector<Task*> tasks = std::exchange(queue_, {});
    const QHash<QByteArray, QString> destinations = std::exchange(destinations_, {});
    retries_.clear();
    for (Task* task : tasks)
        task->disconnect(this);

    for (Task* task : tasks) {
        switch (task->type()) {
        case Task::Download: {
            const Task::State state = task->state();
            if (state == Task::Running)
                task->pause();
            // A download completed while an earlier extraction was pausing is saved as its
            // extraction.
            writeTaskRecord(task, state, destinations);
            break;
        }
        case Task::Unzip: {
            auto* task_unzip = static_cast<Private::UnzipTask*>(task);
            if (task->state() == Task::Running)
                task->pause();
            if (task->state() == Task::Finished) {
                // Finished while an earlier extraction was pausing: the package is in place.
                emit installed(task->id(), task_unzip->destination());
                break;
            }
            writeTaskRecord(task, task->state(), destinations);
            break;
        }
        case Task::Uninstall:
        case Task::Upgrade:
            task->cancel();
            break;
        }
    }
    for (Task* task : tasks)
        delete task;
}

void PackageService::restoreQueue()
{
    const QString download = Fs::join(group(), QStringLiteral("download"));
    const QString unzip = Fs::join(group(), QStringLiteral("unzip"));

    const QStringList downloadKeys = config_->allKeys(download);
    for (const QString& k : downloadKeys) {
        const QByteArray id = k.toLatin1();
        if (!acceptRestoredId(id, download + QLatin1Char('/') + k))
            continue;
        // Restored already: the entry is the live task's own.
        if (isQueued(id))
            continue;
        const QJsonDocument doc_js
            = QJsonDocument::fromJson(config_->value(Fs::join(download, k)).toByteArray());
        SOFT_ASSERT(doc_js.isObject(), continue);
        const Result<Private::DownloadTaskRecord> record
            = Private::parseDownloadTaskRecord(doc_js.object());
        if (!record)
            continue;

        // A download saved while it ran (the program was killed) went on after its record was
        // written: its part file tells what it holds, usually more than the record says, less
        // when the server sent the whole archive again in place of the asked range.
        qint64 offset = record->arch_curr_bytes;
        if (record->state == Task::Running) {
            const QFileInfo part(record->arch_path + QStringLiteral(".part"));
            if (part.isFile())
                offset = part.size();
        }
        std::unique_ptr<Private::DownloadTask> task = createDownloadTask(
            id, record->name, record->arch_path, offset, record->arch_total_bytes);
        task->setDiskSpaceUsage(record->disk_space_usage);
        task->setExpectedSize(record->arch_expected_bytes);
        watchDownload(task.get());
        destinations_.insert(id, record->dst_path);
        // A download the user had paused waits for the user again.
        const bool paused = record->state == Task::Paused;
        if (paused)
            task->holdPaused();
        enqueue(std::move(task), !paused);
    }

    const QStringList unzipKeys = config_->allKeys(unzip);
    for (const QString& k : unzipKeys) {
        const QByteArray id = k.toLatin1();
        if (!acceptRestoredId(id, unzip + QLatin1Char('/') + k))
            continue;
        if (isQueued(id))
            continue;
        const QJsonDocument json
            = QJsonDocument::fromJson(config_->value(Fs::join(unzip, k)).toByteArray());
        SOFT_ASSERT(json.isObject(), continue);
        const Result<Private::UnzipTaskRecord> record
            = Private::parseUnzipTaskRecord(json.object());
        if (!record)
            continue;
        enqueueExtraction(id, record->name, record->zip_path, record->dst_path,
                          record->extracted_entries, record->disk_space_usage);
    }

    config_->remove(download);
    config_->remove(unzip);
    retryTimer_->start(retryIntervalMs, Qt::CoarseTimer);
    keepSaved_ = true;
    keepQueueSaved();
}

void SdkService::saveQueue()
{
    // Before the base class takes the queue over.
    writeExtraRecords();
    PackageService::saveQueue();
}

void SdkService::writeExtraRecords()
{
    const QString upgrade = Fs::join(group(), QStringLiteral("upgrade"));
    config_->remove(upgrade);
    for (const Task* task : queue()) {
        if (task->type() != Task::Upgrade)
            continue;
        const auto* task_upgrade = static_cast<const Private::UpgradeTask*>(task);
        config_->setValue(Fs::join(upgrade, QString::fromLatin1(task->id())),
                          QString::fromLatin1(task_upgrade->targetId()));
    }
}

void SdkService::restoreQueue()
{
    const QString upgrade = Fs::join(QStringLiteral("sdk"), QStringLiteral("upgrade"));
    // Read before the base restore, after which the saved queue follows the live one.
    QVector<QPair<QString, QByteArray>> saved;
    for (const QString& from : config_->allKeys(upgrade))
        saved.append({ from, config_->value(Fs::join(upgrade, from)).toByteArray() });

    PackageService::restoreQueue();

    for (const auto& [from, target] : qAsConst(saved)) {
        const QByteArray fromId = from.toLatin1();
        if (isQueued(fromId))
            continue;
        // The target may have reached its extraction before the save: either of its tasks
        // carries the upgrade on.
        bool found = false;
        for (const Task* task : queue()) {
            if (task->id() == target
                && (task->type() == Task::Download || task->type() == Task::Unzip)) {
                found = true;
                break;
            }
        }
        if (found && acceptRestoredId(fromId, upgrade + QLatin1Char('/') + from)) {
            enqueue(std::make_unique<Private::UpgradeTask>(fromId, target, nullptr), false);
            continue;
        }
        qCDebug(lcPk).noquote() << QStringLiteral("Upgrade task restoring failed - corresponding "
                                                  "install task isn't found (from: %1, to: %2)")
                                       .arg(from, QString::fromLatin1(target));
    }
    config_->remove(upgrade);
    keepQueueSaved();
}

} // namespace Pk
