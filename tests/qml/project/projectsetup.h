#pragma once

// What the project views' runners set up alike: a home of their own, the program's names, the
// process's message service (the views' messages go through it) and the window's stand-ins. A
// runner adds its own types once, after the stand-ins, and lets them go before them.

#include "notify/messagenotifyservice.h"
#include "testsupport/home.h"
#include "windowstandins.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class ProjectRunnerSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QVERIFY(TestSupport::isolateHome(home_));
        QCoreApplication::setOrganizationName(QStringLiteral("corvane-project-test"));
        QCoreApplication::setApplicationName(QStringLiteral("quillane"));
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        if (!standIns_) {
            messages_ = std::make_unique<Utils::MessageNotifyService>();
            standIns_ = std::make_unique<WindowStandIns>();
            standIns_->registerTypes();
            registerOwnTypes();
        }
        WindowStandIns::prepareEngine(*engine);
    }

    void cleanupTestCase()
    {
        releaseOwnTypes();
        standIns_.reset();
        messages_.reset();
    }

protected:
    virtual void registerOwnTypes() = 0;
    virtual void releaseOwnTypes() = 0;

    WindowStandIns& standIns() const { return *standIns_; }
    Utils::MessageNotifyService* messages() const { return messages_.get(); }

private:
    QTemporaryDir home_;
    std::unique_ptr<Utils::MessageNotifyService> messages_;
    std::unique_ptr<WindowStandIns> standIns_;
};
