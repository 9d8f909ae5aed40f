#pragma once

// What the project views' runners set up alike beyond every runner's set-up: the process's message
// service (the views' messages go through it). A runner adds its own types once, after it.

#include "notify/messagenotifyservice.h"
#include "qmlrunnersetup.h"

#include <memory>

class ProjectRunnerSetup : public QmlRunnerSetup
{
    Q_OBJECT

public:
    ProjectRunnerSetup()
        : QmlRunnerSetup(QStringLiteral("corvane-project-test"))
    {
    }

protected:
    virtual void registerProjectTypes() = 0;
    virtual void releaseProjectTypes() = 0;

    Utils::MessageNotifyService* messages() const { return messages_.get(); }

private:
    void registerOwnTypes() final
    {
        messages_ = std::make_unique<Utils::MessageNotifyService>();
        registerProjectTypes();
    }

    void releaseOwnTypes() final
    {
        releaseProjectTypes();
        messages_.reset();
    }

    std::unique_ptr<Utils::MessageNotifyService> messages_;
};
