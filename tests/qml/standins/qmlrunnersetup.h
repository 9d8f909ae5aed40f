#pragma once

// What every QML test runner over the window's views sets up alike: a home of its own, the
// program's names, the window's stand-ins and every file of the run starting from the same
// settings, and every presenter the program has for its whole run. A runner adds its own types
// once, after the stand-ins, and lets them go before them.

#include "windowstandins.h"

#include <QObject>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

class QmlRunnerSetup : public QObject
{
    Q_OBJECT

public:
    // `organization` keeps the runner's settings apart from every other runner's.
    explicit QmlRunnerSetup(QString organization,
                            WindowStandIns::SdkPresenter sdk = WindowStandIns::WithSdk);
    ~QmlRunnerSetup() override;

    // Registers `object`, which stays the caller's, as the singleton `name` 1.0 of `uri`.
    template<typename T> static void registerSingleton(const char* uri, const char* name, T* object)
    {
        qmlRegisterSingletonType<T>(uri, 1, 0, name, [object](QQmlEngine* engine, QJSEngine*) {
            engine->setObjectOwnership(object, QQmlEngine::CppOwnership);
            return object;
        });
    }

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
    // The program makes these presenters for its whole run and its views read them as they are:
    // what the runner did not register itself gets an empty stand-in.
    void registerMissingPresenters();

    QString organization_;
    WindowStandIns::SdkPresenter sdk_;
    QTemporaryDir home_;
    std::unique_ptr<WindowStandIns> standIns_;
    // The settings the first file met; every later file starts from them again.
    QVariantMap startSettings_;
};
