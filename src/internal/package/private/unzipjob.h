#pragma once

#include "jobs/job.h"

#include <QString>

#include <atomic>

struct archive;

namespace Pk::Private {

// Unpacks one package archive (any format and filter libarchive reads) into a folder on a worker
// of the job queue. The first path element of every entry is dropped: an archive holds one top
// folder. It can be stopped between entries and started again after a number of finished
// entries. Status: Success, Failed, or Aborted for a stop request or a full disk (diskFull()).
class UnzipJob : public Tbb::QJob
{
    Q_OBJECT

public:
    UnzipJob(QString archivePath, QString destination, qint64 extractedEntries);

    // Asks the job to stop after the entry it is writing; safe from any thread.
    void requestStop();
    // Entries finished by this run and the earlier ones; read it after done().
    qint64 extractedEntries() const;
    bool diskFull() const;

    void run(const Tbb::JobPtr& self, Tbb::Thread* thread) override;

signals:
    // Bytes of the archive file consumed so far; emitted on the worker thread.
    void progressChanged(qlonglong cur);

private:
    static void onArchiveProgress(void* job);
    void extractEntries(struct archive* reader, struct archive* writer);

    QString archivePath_;
    QString destination_;
    std::atomic<bool> stopRequested_ { false };
    std::atomic<int> diskFull_ { 0 };
    std::atomic<qint64> extractedEntries_;
    // Only touched by the worker during run().
    struct archive* reader_ = nullptr;
    qint64 lastProgress_ = -1;
};

} // namespace Pk::Private
