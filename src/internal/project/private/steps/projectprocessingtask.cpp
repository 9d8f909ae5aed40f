/*
 * Turns plan calls into a list of steps and runs that list as one background job. Calls such as
 * copyDir() or rmUntagged() change nothing on disk: they append a step, and those that take a path
 * relative to the project first refuse one that leads out of it. run() moves the list into a
 * JobImpl on the shared queue, which works through it in the order of the calls, so the plan has
 * to make them in the right order. The steps hold plain pointers to the file list, file system and
 * report, which must live until the job ends.
 */
#include "project/private/steps/projectprocessingtask.h"

#include "base/softassert.h"
#include "fs/paths.h"
#include "jobs/queue.h"
#include "project/core/filelist.h"
#include "project/private/sdklayout.h"
#include "project/private/steps/steps.h"

namespace Pr {
namespace Private {

namespace {

// Lets a plain function take its place among the steps. It runs later, on the job's thread, so the
// lambdas of replaceInFile() capture their values by copy.
class ActionTask : public Task
{
public:
    explicit ActionTask(std::function<void()> action)
        : action_(std::move(action))
    {
    }

    void run() override
    {
        // Calling an empty std::function throws, and nothing in JobImpl::run() would catch it.
        SOFT_ASSERT(action_, return );
        action_();
    }

private:
    std::function<void()> action_;
};

// Plans are built from downloaded manifests: a path that would leave the project folder gets no
// step.
bool accept(const QString& relativePath)
{
    // Judged from the text alone, as the folders may not exist yet while the plan is built; links
    // on the disk are looked at when the step runs.
    if (isRelativeInside(relativePath))
        return true;
    warnOutsideProject(relativePath);
    return false;
}

} // namespace

JobImpl::JobImpl(Steps steps, std::shared_ptr<std::atomic<bool>> cancelled)
    : steps_(std::move(steps))
    , cancelled_(std::move(cancelled))
{
}

JobImpl::~JobImpl() = default;

void JobImpl::run(const Tbb::JobPtr&, Tbb::Thread*)
{
    const size_t count = steps_.size();
    uint last = 0;
    // While this object lives, the reasons that steps note on this thread are added to failures_.
    const StepFailureScope failures(&failures_);
    for (size_t i = 0; i < count; ++i) {
        // A step returns no result, so one that fails does not stop those after it.
        steps_[i]->run();
        // Read only after a step: the running step always completes.
        if (cancelled_->load())
            break;
        // Three steps give 33, 66 and 100: the fraction is cut off.
        const uint percent = uint(float(i + 1) / float(count) * 100.0f);
        // In a long list several steps share one percent and only the first of them sends it, so
        // 500 steps send at most 100 signals.
        if (percent > last) {
            emit progressChanged(percent);
            last = percent;
        }
    }
}

ProjectProcessingTask::ProjectProcessingTask(QString projectPath,
                                             std::unique_ptr<FileList> fileList,
                                             Fs::IFileSystem* fs, Utils::OsType os,
                                             bool cancellable, QObject* parent)
    : MigrationTask(parent)
    , projectPath_(std::move(projectPath))
    , fileList_(std::move(fileList))
    , fs_(fs)
    , os_(os)
    , cancellable_(cancellable)
{
}

// The steps left (none after run()) go with the task; the job keeps those it took.
ProjectProcessingTask::~ProjectProcessingTask() = default;

void ProjectProcessingTask::run()
{
    // No QObject parent: a parent could delete the job while the queue still holds it.
    job_ = std::make_shared<JobImpl>(std::move(steps_), cancelled_);
    // The steps are the job's now and discSpaceUsage() can no longer add them up. A caller who
    // needs the figure asks before run(); the cached sum then stays.
    steps_.clear();
    // Both connections have the task as their context, so a signal sent on the worker thread is
    // queued and handled in the task's thread.
    connect(job_.get(), &JobImpl::progressChanged, this, [this](uint progress) {
        // A figure the job sent before a cancel may arrive after it; the task stays at 0.
        if (cancelled_->load() && progress != 0)
            return;
        progress_ = progress;
        emit progressChanged();
    });
    // The flag decides, not the number of steps done: a cancel that comes after the last step but
    // before this call still ends in cancelled().
    connect(job_.get(), &Tbb::QJob::done, this, [this](Tbb::JobPtr) {
        if (cancelled_->load())
            emit cancelled();
        else
            emit finished();
    });
    // Comes last: a short job could otherwise end before its signals are connected.
    Tbb::Queue::instance()->enqueue(job_);
}

qlonglong ProjectProcessingTask::discSpaceUsage()
{
    // A negative sum means not counted yet. addTask() sets it back to -1, so that a step added
    // after a first call is counted too.
    if (discSpace_ < 0) {
        qint64 sum = 0;
        for (const auto& step : steps_)
            sum += step->discSpaceUsage();
        discSpace_ = sum;
    }
    return discSpace_;
}

void ProjectProcessingTask::cancel()
{
    // Before run() there is no job and the flag stays unset, so a cancel at that stage has no
    // effect.
    if (!job_)
        return;
    // Read by the job after its current step, and shared with the steps that wait for a program.
    cancelled_->store(true);
    // Emitted here, in the caller's thread: the task shows 0 at once.
    emit job_->progressChanged(0);
}

std::optional<Fs::Error> ProjectProcessingTask::writeError() const
{
    // Read once the job is done: its end reaches this thread through a queued signal, after the
    // step wrote the value.
    if (!save_ || !job_)
        return std::nullopt;
    // save_ points into the job's steps and stays valid because job_ keeps the job alive.
    return save_->error();
}

QStringList ProjectProcessingTask::failedSteps() const
{
    // As writeError(): the job's end has reached this thread.
    return job_ ? job_->failures() : QStringList();
}

bool ProjectProcessingTask::isCancelled()
{
    return job_ && cancelled_->load();
}

void ProjectProcessingTask::addAction(std::function<void()> action)
{
    addTask(std::make_unique<ActionTask>(std::move(action)));
}

void ProjectProcessingTask::addTask(std::unique_ptr<Task> task)
{
    steps_.push_back(std::move(task));
    discSpace_ = -1;
}

void ProjectProcessingTask::createDir(QString relativePath, QString tag)
{
    if (!accept(relativePath))
        return;
    addTask(std::make_unique<CreateDirTask>(projectPath_, relativePath, tag, fileList_.get(), os_));
}

void ProjectProcessingTask::copyFile(QString source, QString relativeDestination, QString tag)
{
    if (!accept(relativeDestination))
        return;
    addTask(std::make_unique<CopyFileTask>(source, projectPath_, relativeDestination,
                                           fileList_.get(), tag, fs_, os_));
}

void ProjectProcessingTask::copyFileNoReplace(QString source, QString relativeDestination,
                                              QString tag)
{
    if (!accept(relativeDestination))
        return;
    addTask(std::make_unique<CopyFileNoReplaceTask>(source, projectPath_, relativeDestination,
                                                    fileList_.get(), tag, fs_, os_));
}

void ProjectProcessingTask::copyBinaryFile(QString source, QString relativeDestination, QString tag)
{
    if (!accept(relativeDestination))
        return;
    addTask(std::make_unique<CopyBinaryFileTask>(source, projectPath_, relativeDestination,
                                                 fileList_.get(), tag, fs_, os_));
}

void ProjectProcessingTask::copyDir(QString source, QString relativeDestination, QString tag,
                                    EntryFilter filter, bool contentsOnly)
{
    if (!accept(relativeDestination))
        return;
    addTask(std::make_unique<CopyDirTask>(source, projectPath_, relativeDestination,
                                          fileList_.get(), tag, fs_, std::move(filter),
                                          contentsOnly, os_));
}

void ProjectProcessingTask::compressFile(QString program, QString source, QString relativeOutput,
                                         QString tag, QString cacheFile)
{
    if (!accept(relativeOutput))
        return;
    // The flag goes along so that a cancel can reach the wait for the packer. With an empty
    // cacheFile the result is not cached.
    addTask(std::make_unique<CompressFileTask>(program, source, projectPath_, relativeOutput,
                                               fileList_.get(), tag, fs_, os_, cacheFile,
                                               cancelled_));
}

void ProjectProcessingTask::upgradeContent(QString program, QString scriptFolder)
{
    // The step gets the address of report_, as the other two upgrade steps do, so report() is to
    // be read after the job's end.
    addTask(std::make_unique<UpgradeContentTask>(program, scriptFolder, projectPath_, &report_,
                                                 cancelled_));
}

void ProjectProcessingTask::upgradeSource(QString program, QString scriptFolder,
                                          MigrationFlags flags)
{
    addTask(std::make_unique<UpgradeSourceTask>(program, scriptFolder, projectPath_, flags,
                                                &report_, cancelled_));
}

void ProjectProcessingTask::upgradeTemplate(QString program, QString script, QString templateFolder,
                                            QString fromVersion)
{
    addTask(std::make_unique<UpgradeTemplateTask>(program, script, projectPath_, templateFolder,
                                                  fromVersion, &report_, cancelled_));
}

void ProjectProcessingTask::replaceInFile(QString relativePath, Replacements replacements)
{
    if (!accept(relativePath))
        return;
    Replacements kept;
    // A pair with an empty search text has nothing to look for and is left out.
    for (const auto& pair : qAsConst(replacements)) {
        if (!pair.first.isEmpty())
            kept.append(pair);
    }
    const QString path = Fs::join(projectPath_, relativePath);
    // The second check waits until the step runs, because earlier steps may have made the folders
    // on this path by then.
    addAction([folder = projectPath_, path, kept] {
        if (isInsideFolder(folder, path))
            Private::replaceInFile(path, kept);
        else
            warnOutsideProject(path);
    });
}

void ProjectProcessingTask::replaceInFile(QString relativePath, QByteArray from, QByteArray to)
{
    if (!accept(relativePath))
        return;
    const QString path = Fs::join(projectPath_, relativePath);
    addAction([folder = projectPath_, path, from, to] {
        if (isInsideFolder(folder, path))
            Private::replaceInFile(path, from, to);
        else
            warnOutsideProject(path);
    });
}

void ProjectProcessingTask::rmTag(QString tag)
{
    // Changes the list only: a file that loses its last tag stays on disk until an rmUntagged()
    // step.
    addTask(std::make_unique<RmTagTask>(tag, fileList_.get()));
}

void ProjectProcessingTask::rmUntagged()
{
    // Deletes what has no tag at the moment it runs. Steps that tag files to be kept must come
    // before it, or those files go too.
    addTask(std::make_unique<RmUntaggedTask>(projectPath_, fileList_.get(), fs_));
}

void ProjectProcessingTask::rmDir(QString relativePath)
{
    if (!accept(relativePath))
        return;
    addTask(std::make_unique<RmDirTask>(projectPath_, Fs::join(projectPath_, relativePath), fs_));
}

void ProjectProcessingTask::computeHashes()
{
    // Belongs after the steps that write files, as it reads their state from the disk, and before
    // saveProject(), which writes the list out.
    addTask(std::make_unique<ComputeHashesTask>(projectPath_, fileList_.get()));
}

void ProjectProcessingTask::saveProject(Project project, QString filepath)
{
    SOFT_ASSERT(!filepath.isEmpty(), return );
    auto step = std::make_unique<SaveProjectTask>(std::move(project), filepath, fileList_.get());
    // Taken before the step moves into the list, for writeError() to ask later. After several
    // calls the last step counts.
    save_ = step.get();
    addTask(std::move(step));
}

void ProjectProcessingTask::setXmlAttribute(QString filePath, QString selector, QString value)
{
    // The path is handed on as it is, not joined to the project folder, so accept() does not
    // apply; the step itself checks that it lies in the project.
    addTask(std::make_unique<SetXmlAttributeTask>(projectPath_, filePath, selector, value));
}

} // namespace Private
} // namespace Pr
