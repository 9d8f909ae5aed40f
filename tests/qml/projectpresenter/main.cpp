#include "app/project/ProjectPresenter.h"
#include "projectbed.h"
#include "projectdialogstandins.h"
#include "projectsetup.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// My Projects and its dialogs over the real project presenter (ProjectBed), with the window's
// stand-ins for the session, settings and SDK presenter and the template presenter's stand-in.
class Setup : public ProjectRunnerSetup
{
protected:
    void registerProjectTypes() override
    {
        registerTemplateDialogStandIn();
        bed_ = std::make_unique<ProjectBed>(standIns().projectModel(), messages());
        registerSingleton("com.corvane.quillane", "Project", bed_->presenter());
        registerSingleton("Quillane.ProjectTest", "ProjectBed", bed_.get());
    }

    void releaseProjectTypes() override { bed_.reset(); }

private:
    std::unique_ptr<ProjectBed> bed_;
};

QUICK_TEST_MAIN_WITH_SETUP(quillane_project_presenter, Setup)
