#pragma once

#include "jobs/job.h"

#include <QString>

#include <atomic>

namespace Pk::Private {

// Unpacks one package archive (any format and filter libarchive reads) into a folder on a worker
// of the job queue. The first path element of every entry is dropped: an archive holds one top
// folder. It can be stopped between entries and started again after a number of finished
// entries. Status: Success, Failed, or Aborted for a stop request or a full disk (diskFull()).
//
// libarchive runs in a program of its own (QuillaneUnpack, beside this one) under a memory cap,
// so that an archive that makes it eat memory, abort or spin fails the job instead of taking the
// launcher down; the job kills it when the compressed position stands still too long.
class UnzipJob : public Tbb::QJob
{
    Q_OBJECT

public:
    UnzipJob(QString archivePath, QString destination, qint64 extractedEntries);
    ~UnzipJob() override;

    // Asks the job to stop after the entry it is writing; safe from any thread. With a grace
    // period (ms), an entry that takes longer is cut off: the extraction program is killed.
    void requestStop(int graceMs = -1);
    // Entries finished by this run and the earlier ones; read it after done().
    qint64 extractedEntries() const;
    bool diskFull() const;
    // Why the extraction program was stopped or died, for the user; empty otherwise.
    QString failureText() const;

    void run(const Tbb::JobPtr& self, Tbb::Thread* thread) override;

    // The extraction program: beside the running program, or the one of the build tree for the
    // tests and benchmarks that run from it.
    static QString programPath();

signals:
    // Bytes of the archive file consumed so far; emitted on the worker thread.
    void progressChanged(qlonglong cur);

private:
    void fail(const char* reason);

    QString archivePath_;
    QString destination_;
    std::atomic<bool> stopRequested_ { false };
    std::atomic<int> stopGraceMs_ { -1 };
    std::atomic<int> diskFull_ { 0 };
    std::atomic<qint64> extractedEntries_;
    // Written by the worker before done().
    QString failureText_;
};

} // namespace Pk::Private
