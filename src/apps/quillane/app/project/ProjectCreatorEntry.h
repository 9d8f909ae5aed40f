#pragma once

// What the creator keeps of one operation from its request to its end; shared by the files of
// ProjectCreator.

#include "ProjectCreator.h"
#include "app/template/Pipeline.h"

#include <memory>
#include <optional>

namespace App {

struct ProjectCreator::Entry
{
    Pr::Config config;
    QString projectFilePath;
    std::optional<Pr::Demo> demo;
    Pr::Project project;
    Pr::FileList files;
    int migrationFlags = 0;
    bool dropCrossOs = false;
    std::optional<QString> backupPath;
    std::unique_ptr<Private::Pipeline> pipeline;
    int state = WaitingForPackages;
    int kind = Create;
    int pipelineCurrent = 0;
    int pipelineTotal = 0;
    bool sdkBlocked = false;
    bool templateBlocked = false;
    // The SDK presenter the block reached (see sdkPresenter_); 0 when it reached none.
    int sdkBlockedAt = 0;
    // A backup that stopped early: the project is left as it was, not configured.
    bool backupFailed = false;
    // The project file could not be written: the operation failed.
    std::optional<WriteFailure> writeFailure;
    // Steps of the operation failed: the operation failed.
    std::optional<StepFailure> stepFailure;
    // The packages could not be installed: why.
    QString packageFailure;
};

} // namespace App
