/*
 * Holds one set of C++ objects that the engines of all test files share. applicationAvailable()
 * runs first and isolates the home folder; the first qmlEngineAvailable() then builds the objects
 * and registers them for QML, and cleanupTestCase() takes them down at the end.
 */
#include "app/project/ProjectPresenter.h"
#include "notify/messagenotifyservice.h"
#include "projectbed.h"
#include "projectdialogstandins.h"
#include "testsupport/home.h"
#include "windowstandins.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

// My Projects and its dialogs over the real project presenter (ProjectBed), with the window's
// stand-ins for the session, settings and SDK presenter and the template presenter's stand-in.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    // QVERIFY returns on failure, so the names, which Qt derives settings paths from, are set only
    // once the home is isolated.
    void applicationAvailable()
    {
        QVERIFY(TestSupport::isolateHome(home_));
        QCoreApplication::setOrganizationName(QStringLiteral("corvane-project-test"));
        QCoreApplication::setApplicationName(QStringLiteral("quillane"));
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        if (!standIns_) {
            // The views' messages go through the process's message service.
            messages_ = std::make_unique<Utils::MessageNotifyService>();
            standIns_ = std::make_unique<WindowStandIns>();
            standIns_->registerTypes();
            registerTemplateDialogStandIn();
            bed_ = std::make_unique<ProjectBed>(standIns_->projectModel(), messages_.get());
            App::ProjectPresenter* presenter = bed_->presenter();
            qmlRegisterSingletonType<App::ProjectPresenter>(
                "com.corvane.quillane", 1, 0, "Project",
                [presenter](QQmlEngine* e, QJSEngine*) {
                    // Without this the engine would delete the presenter along with itself, and
                    // the next test file's engine would get a dangling pointer.
                    e->setObjectOwnership(presenter, QQmlEngine::CppOwnership);
                    return presenter;
                });
            ProjectBed* bed = bed_.get();
            qmlRegisterSingletonType<ProjectBed>(
                "Quillane.ProjectTest", 1, 0, "ProjectBed", [bed](QQmlEngine* e, QJSEngine*) {
                    e->setObjectOwnership(bed, QQmlEngine::CppOwnership);
                    return bed;
                });
        }
        WindowStandIns::prepareEngine(*engine);
    }

    void cleanupTestCase()
    {
        // Reverse order of creation: the bed goes while the objects it was given still exist.
        bed_.reset();
        standIns_.reset();
        messages_.reset();
    }

private:
    QTemporaryDir home_;
    std::unique_ptr<Utils::MessageNotifyService> messages_;
    std::unique_ptr<WindowStandIns> standIns_;
    std::unique_ptr<ProjectBed> bed_;
};

QUICK_TEST_MAIN_WITH_SETUP(quillane_project_presenter, Setup)

#include "presentermain.moc"
