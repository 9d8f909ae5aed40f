#include "projectdialogstandins.h"
#include "qmlrunnersetup.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// The samples-pack views over the presenter's stand-in, the window's stand-ins (the SDK
// presenter, settings, application object), the project dialogs' stand-in for the default project
// folder, and the real sample presenter for the integration samples; the update presenter's
// stand-in behind the SDK support check is the runners' own.
class Setup : public QmlRunnerSetup
{
    Q_OBJECT

public:
    Setup()
        : QmlRunnerSetup(QStringLiteral("corvane-samplespack-test"))
    {
    }

protected:
    void registerOwnTypes() override
    {
        registerProjectDialogStandIns(false);
        standIns().registerSamplesPack();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(quillane_samplespack, Setup)

#include "main.moc"
