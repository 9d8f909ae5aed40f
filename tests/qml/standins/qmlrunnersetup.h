#pragma once

// What every QML test runner over the window's views sets up alike: a home of its own, the
// program's names, the window's stand-ins and every file of the run starting from the same
// settings. A runner adds its own types once, after the stand-ins, and lets them go before them.

#include "windowstandins.h"

#include <QObject>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

class QQmlEngine;

class QmlRunnerSetup : public QObject
{
    Q_OBJECT

public:
    // `organization` keeps the runner's settings apart from every other runner's.
    explicit QmlRunnerSetup(QString organization,
                            WindowStandIns::SdkPresenter sdk = WindowStandIns::WithSdk);
    ~QmlRunnerSetup() override;

public slots:
    void applicationAvailable();
    // Called for every test file, each with an engine of its own; they all share the stand-ins.
    void qmlEngineAvailable(QQmlEngine* engine);
    void cleanupTestCase();

protected:
    virtual void registerOwnTypes() { }
    virtual void releaseOwnTypes() { }

    WindowStandIns& standIns() const { return *standIns_; }

private:
    QString organization_;
    WindowStandIns::SdkPresenter sdk_;
    QTemporaryDir home_;
    std::unique_ptr<WindowStandIns> standIns_;
    // The settings the first file met; every later file starts from them again.
    QVariantMap startSettings_;
};
