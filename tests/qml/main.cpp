#include "harness.h"

#include "notify/qmltypes.h"
#include "qmlutils/qmltypes.h"
#include "qmlutils/tintediconprovider.h"
#include "qtextras/qmltypes.h"

#include <QQmlEngine>
#include <QtQuickTest>

// Registers the program's QML types and stand-ins for the application's singletons that the
// views under test talk to.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // Called for every test file, each with an engine of its own; the types and the harness
        // are made once.
        if (!harness_) {
            Q_INIT_RESOURCE(fakes);
            QtExtras::registerQmlTypes();
            QmlUtils::registerQmlTypes();
            Utils::registerNotifyQmlTypes();

            const char* uri = "com.corvane.quillane";
            qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/fakes/App.qml")), uri, 1, 0, "App");
            qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/fakes/Sdk.qml")), uri, 1, 0, "Sdk");
            qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/fakes/Quillane.qml")), uri, 1, 0,
                                     "Quillane");
            harness_ = std::make_unique<Harness>();
            Harness* harness = harness_.get();
            qmlRegisterSingletonType<Harness>(
                "Quillane.Test", 1, 0, "Harness", [harness](QQmlEngine* e, QJSEngine*) -> QObject* {
                    e->setObjectOwnership(harness, QQmlEngine::CppOwnership);
                    return harness;
                });
        }
        engine->addImportPath(QStringLiteral("qrc:/qml/imports"));
        QmlUtils::addImageProviders(*engine);
    }

    void cleanupTestCase() { harness_.reset(); }

private:
    // Made once the application object exists.
    std::unique_ptr<Harness> harness_;
};

QUICK_TEST_MAIN_WITH_SETUP(quillane_qml, Setup)

#include "main.moc"
