#include "testsupport/home.h"
#include "windowstandins.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QVERIFY(TestSupport::isolateHome(home_));
        QCoreApplication::setOrganizationName(QStringLiteral("corvane-window-test"));
        QCoreApplication::setApplicationName(QStringLiteral("quillane"));
    }

    // Every test file has an engine of its own; they all share the stand-ins.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        if (!standIns_) {
            standIns_ = std::make_unique<WindowStandIns>();
            // Run once without it: the views must then read "no SDK presenter" as "no SDK".
            standIns_->registerTypes(qEnvironmentVariableIsSet("QUILLANE_TEST_NO_SDK")
                                         ? WindowStandIns::WithoutSdk
                                         : WindowStandIns::WithSdk);
        }
        WindowStandIns::prepareEngine(*engine);
    }

    void cleanupTestCase() { standIns_.reset(); }

private:
    QTemporaryDir home_;
    std::unique_ptr<WindowStandIns> standIns_;
};

QUICK_TEST_MAIN_WITH_SETUP(quillane_window, Setup)

#include "main.moc"
