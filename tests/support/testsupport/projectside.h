#pragma once

// The program's project side as the presenter tests build it: the real project presenter over
// the real registries, project manager, runner, task manager and creator, on a work folder of
// its own. Header only: it reaches into the program library, so only tests that link
// Quillane::App and Quillane::FixtureSdk include it.

#include "app/project/ProjectCreator.h"
#include "app/project/ProjectPresenter.h"
#include "app/project/private/ProjectModel.h"
#include "app/project/projectshell.h"
#include "app/settings/AppSettings.h"
#include "app/settings/SettingsPresenter.h"
#include "app/template/PipelineFactory.h"
#include "fixtureregistries.h"
#include "fs/paths.h"
#include "jobs/queue.h"
#include "notify/messagenotifyservice.h"
#include "package/providers.h"
#include "package/services.h"
#include "project/core/projectfile.h"
#include "project/projectmanager.h"
#include "project/projectrunner.h"
#include "project/projecttaskmanager.h"
#include "rest/irestservice.h"
#include "testsupport/eventloop.h"
#include "testsupport/files.h"
#include "testsupport/workspace.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QVector>

#include <memory>

namespace TestSupport {

// One message box as the views would get it.
struct ShownMessage
{
    int level = -1;
    QString title;
    QString text;
};

// What the project views hold: the process's message service, with every box it was asked to
// show, and the project list the presenter fills. Made before the presenter, gone after it.
struct ProjectViews
{
    ProjectViews()
    {
        QObject::connect(messages.attached(), &Utils::Private::MessageNotifyAttached::showMessage,
                         [this](int level, const QString& title, const QString& text) {
                             shown.append({ level, title, text });
                         });
    }

    // "<type>:<name>" of every card, top to bottom.
    QStringList cards() const
    {
        using App::Private::ProjectModel;
        QStringList result;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            result << index.data(ProjectModel::TypeRole).toString() + QLatin1Char(':')
                    + index.data(ProjectModel::NameRole).toString();
        }
        return result;
    }

    // The id of the card with that name; empty when there is none.
    QString idOf(const QString& name) const
    {
        using App::Private::ProjectModel;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            if (index.data(ProjectModel::NameRole).toString() == name)
                return index.data(ProjectModel::IdRole).toString();
        }
        return {};
    }

    Utils::MessageNotifyService messages;
    App::Private::ProjectModel model;
    QVector<ShownMessage> shown;
};

// Registries with fixture SDKs, the project manager, task manager and runner, the pipelines on
// the catalogue `rest` serves, the creator and the project presenter, wired as the shell wires
// them (`blocks`: what a started operation blocks; none by default; `associations`: the runner's
// file associations, the desktop's by default). The project manager is not initialised: the
// test does that when its projects are in place.
struct ProjectServices
{
    ProjectServices(const QString& prefix, Rest::IRestService* rest,
                    Utils::INotifyService* messages, App::Private::ProjectModel* model,
                    App::Private::OperationBlocks blocks = {},
                    Pr::IFileAssociations* associations = nullptr)
        : workspace(prefix)
        , registries(workspace.fs.get(), workspace.config.get())
        , appSettings(workspace.config.get())
        , sdkProvider(rest)
        , sdkService(workspace.fs.get(), workspace.config.get(), rest)
        , templateProvider(rest)
        , templateService(workspace.fs.get(), workspace.config.get(), rest)
        , factory(&templateProvider, &templateService, registries.templates.get(), &sdkProvider,
                  &sdkService, registries.sdks.get())
        , projects(Pr::createProjectManager(workspace.fs.get(), workspace.settings.get()))
        , runner(workspace.fs.get(), projects.get(), registries.provider.get(), &appSettings,
                 associations)
        , tasks(workspace.fs.get(), registries.provider.get())
        , creator(&tasks, &factory)
        , settingsPresenter(workspace.fs.get(), &appSettings, registries.provider.get())
        , projectPresenter(projects.get(), registries.provider.get(), &sdkProvider, &tasks,
                           &creator, &runner, workspace.fs.get(), workspace.config.get(),
                           &settingsPresenter, messages, model)
    {
        tasks.setSystemScreenSize(QSize(1920, 1080));
        App::Private::connectProjectPresenter(creator, projectPresenter, std::move(blocks));
    }

    // Work the presenter handed to the job queue (the binaries checks of its project list) ends,
    // and its result reaches the presenter, before the presenter goes.
    ~ProjectServices() { drainJobQueue(); }
    ProjectServices(const ProjectServices&) = delete;
    ProjectServices& operator=(const ProjectServices&) = delete;

    QString path(const QString& relative) const { return workspace.path(relative); }

    // Writes the project file "<folder>/<name>.project" below the work folder (the folder is the
    // project's name when empty), as a project made on `os`; its path, empty on failure.
    QString writeProject(const Pr::Project& project, const QString& folder = {},
                         Utils::OsType os = Utils::Host::osType()) const
    {
        const QString name = project.settings.name;
        const QString file = Fs::joinParts(
            { path(folder.isEmpty() ? name : folder), name + QStringLiteral(".project") });
        const QByteArray bytes = QJsonDocument(Pr::toJson(project, {}, os)).toJson();
        return TestSupport::writeFile(file, bytes) ? file : QString();
    }

    // Declared in the order they are made; they go in the reverse one.
    TestSupport::Workspace workspace;
    FixtureSdk::PackageRegistries registries;
    Cf::AppSettings appSettings;
    Pk::SdkProvider sdkProvider;
    Pk::SdkService sdkService;
    Pk::TemplateProvider templateProvider;
    Pk::TemplateService templateService;
    App::Private::PipelineFactory factory;
    std::unique_ptr<Pr::ProjectManager> projects;
    Pr::ProjectRunner runner;
    Pr::ProjectTaskManager tasks;
    App::ProjectCreator creator;
    App::SettingsPresenter settingsPresenter;
    App::ProjectPresenter projectPresenter;
};

} // namespace TestSupport
