/*
 * Starts the child pipelines one after another and folds their signals into the group's own. The
 * index captured with a child's signals picks its slots in states_ and progress_, both sized once
 * in the constructor. A child may answer from inside its own run, so the handlers also have to
 * work on a half-started group.
 */
#include "ParallelPipeline.h"

namespace App::Private {

ParallelPipeline::ParallelPipeline(std::vector<std::unique_ptr<Pipeline>> pipelines)
    : pipelines_(std::move(pipelines))
    , states_(int(pipelines_.size()), NotStarted)
    , progress_(int(pipelines_.size()), qMakePair(0u, 0u))
{
}

ParallelPipeline::~ParallelPipeline() = default;

void ParallelPipeline::run()
{
    for (int i = 0; i < int(pipelines_.size()); ++i) {
        Pipeline* child = pipelines_[size_t(i)].get();
        connect(child, &Pipeline::finished, this, [this, i] { onChildFinished(i); });
        connect(child, &Pipeline::failed, this, [this, i] { onChildFailed(i); });
        connect(child, &Pipeline::progressChanged, this,
                [this, i](uint current, uint total) { onChildProgress(i, current, total); });
        // Set before the child runs: written afterwards, it would overwrite a Finished set during
        // the call.
        states_[i] = Running;
        child->run();
    }
}

uint ParallelPipeline::current() const
{
    uint sum = 0;
    for (const auto& pair : progress_)
        sum += pair.first;
    return sum;
}

uint ParallelPipeline::total() const
{
    uint sum = 0;
    for (const auto& pair : progress_)
        sum += pair.second;
    return sum;
}

void ParallelPipeline::onChildFinished(int index)
{
    states_[index] = Finished;
    // A child not started yet is still 0, so one finishing inside its own run completes nothing.
    for (int state : qAsConst(states_)) {
        if (state <= Running || state == Failed)
            return;
    }
    emit finished();
}

void ParallelPipeline::onChildFailed(int index)
{
    states_[index] = Failed;
    if (failureReported_)
        return;
    // Raised before the emission, so a further failure during it stays silent.
    failureReported_ = true;
    fail(pipelines_[size_t(index)]->failureReason());
}

void ParallelPipeline::onChildProgress(int index, uint current, uint total)
{
    // Children at 50 of 200 and 100 of 200 report 150 of 400.
    progress_[index] = qMakePair(current, total);
    emit progressChanged(this->current(), this->total());
}

} // namespace App::Private
