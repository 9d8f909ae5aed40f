#pragma once

#include "Pipeline.h"

#include <QPair>
#include <QVector>

#include <memory>
#include <vector>

namespace App::Private {

// Runs several pipelines side by side and reports them as one: finished when every child is,
// failed (once) as soon as one fails, progress as the sum of what the children reported.
class ParallelPipeline final : public Pipeline
{
    Q_OBJECT

public:
    explicit ParallelPipeline(std::vector<std::unique_ptr<Pipeline>> pipelines);
    ~ParallelPipeline() override;

    void run() override;
    uint current() const override;
    uint total() const override;

private:
    enum State { NotStarted = 0, Running = 1, Finished = 2, Failed = 3 };

    void onChildFinished(int index);
    void onChildFailed(int index);
    void onChildProgress(int index, uint current, uint total);

    std::vector<std::unique_ptr<Pipeline>> pipelines_;
    QVector<int> states_;
    QVector<QPair<uint, uint>> progress_;
    bool failureReported_ = false;
};

} // namespace App::Private
