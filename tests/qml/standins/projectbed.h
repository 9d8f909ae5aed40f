#pragma once

// The project side of the program as the project views' tests run it: the real project presenter
// over the real registries, project manager, runner, task manager and creator, on a work folder
// of its own with fixture SDK folders and project folders the test writes. The presenter fills
// the shared project list ("ProjectModel") and talks through the process's message service.
// Helpers the QML tests reach as the singleton "ProjectBed" of "Quillane.ProjectTest".

#include "project/core/types.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

namespace App {
class ProjectPresenter;
namespace Private {
class ProjectModel;
}
} // namespace App

namespace Utils {
class INotifyService;
}

class ProjectBed : public QObject
{
    Q_OBJECT
    // What the presenter started, finished and cancelled, as "<signal> <type> <project name>";
    // "migration <sdk from>" when it began to migrate a project's content.
    Q_PROPERTY(QStringList events MEMBER events_ NOTIFY changed)

public:
    // Neither is owned; both outlive the bed.
    ProjectBed(App::Private::ProjectModel* model, Utils::INotifyService* messages);
    ~ProjectBed() override;

    App::ProjectPresenter* presenter() const;

    // An installed SDK from a fixture folder, registered as the SDK presenter would: "version",
    // "internalVersion", "edition" (number), "templates" and "ideFolders" (lists of enum
    // numbers). Returns its id; empty when it could not be made.
    Q_INVOKABLE QString addSdk(const QVariantMap& fields = {});
    // An installed add-on from a fixture folder: "name", "title", "version", "description",
    // "dependencies". Returns its id; empty when it could not be made.
    Q_INVOKABLE QString addAddon(const QVariantMap& fields);
    // An installed demo from a fixture folder: "name", "title", "dependencies", "precision"
    // (the manifest's text). Returns its id; empty when it could not be made.
    Q_INVOKABLE QString addDemo(const QVariantMap& fields);
    // A project folder with its project file, added to the registry: its card appears. Fields:
    // "name", "displayName", "sdk" (an installed SDK's id) or "sdkVersion" and "internalVersion"
    // of a Brenna SDK that is not installed, "binType", "samples", "api" (enum number), "crossOs"
    // ("foreign", "upgrade", "cross" or "single"), "valid" (false: a listed binary is missing),
    // "editorPlugin" and "editorPluginName", "run" and "edit" (maps of the stored settings:
    // "app", "filename", "args", "debug", "microprofile") and "ide" ("tool", "appName", "args"),
    // "standInEditor" (the project's editor programs are argv-recording stand-ins). Returns the
    // project's id; empty on failure.
    Q_INVOKABLE QString addProject(const QVariantMap& fields = {});
    // The same project folder and file, not added; the project file's path.
    Q_INVOKABLE QString writeProject(const QVariantMap& fields = {});
    // A project made as the create form makes it ("name", "sdk", "api"): the presenter's
    // creation runs to its end. Returns the project's id; empty when it did not finish.
    Q_INVOKABLE QString createProject(const QVariantMap& fields);
    // The project as the registry holds it now, as a map of its settings ("name",
    // "displayName", "sdkId", "sdkVersion", "binType", "precision"), "crossOs", "run" and "edit"
    // (the stored settings as addProject takes them).
    Q_INVOKABLE QVariantMap projectState(const QString& id) const;
    // A running operation as the creator reports it: "name", "cancellable", "type" (number);
    // returns its project id. Its progress follows setProgress.
    Q_INVOKABLE QString startTask(const QVariantMap& fields = {});
    Q_INVOKABLE void setProgress(const QString& id, int current, int total);
    // The card shows the operation as cancelled, as the presenter marks it while the creator
    // winds the operation down.
    Q_INVOKABLE void markCancelled(const QString& id);
    // The creator reports the operation failed: the card goes (or turns back into the project).
    Q_INVOKABLE void failTask(const QString& id);
    // An argv-recording stand-in program "game" in `folder`; what it records from now on goes
    // to a new record file. Returns its path.
    Q_INVOKABLE QString standInProgram(const QString& folder);
    // What stand-in programs record from now on goes to a new record file.
    Q_INVOKABLE void startRecording();
    // The arguments the stand-in was last started with, once it wrote them; null after `ms`.
    Q_INVOKABLE QVariant standInArguments(int ms = 10000) const;
    Q_INVOKABLE bool exists(const QString& path) const;
    // A new empty folder in the bed's work folder.
    Q_INVOKABLE QString newFolder();
    // What a QSettings of the program reads back after a restart.
    Q_INVOKABLE QVariant storedSetting(const QString& key) const;
    // Waits (event loop running) until the presenter's task with that project id finished or
    // was cancelled; false after `ms`.
    Q_INVOKABLE bool waitTaskEnd(const QString& id, int ms = 30000);

    // Waits (event loop running) until no card is a task card; false after `ms`.
    Q_INVOKABLE bool waitIdle(int ms = 30000);

    // Every project, task and SDK out; events forgotten.
    Q_INVOKABLE void reset();

signals:
    void changed();

private:
    void record(const QString& event);

    struct Parts;
    std::unique_ptr<Parts> d_;
    QStringList events_;
    QString record_;
    int count_ = 0;
};
