#pragma once

#include "project/core/types.h"

#include <QString>
#include <QVariant>

namespace Fs {
class IFileSystem;
}
namespace Pr {
class ProjectManager;
class ProjectRunner;
} // namespace Pr
namespace Utils {
class INotifyService;
}

namespace App {

class SettingsPresenter;

// Starts a project, its editor, its IDE or a demo. Settings the user chose for one start are
// remembered in the project file when asked; a project that cannot run here is not started, and
// a start that fails is explained in a message box (an IDE speaks for itself).
class ProjectRuns
{
public:
    // None of the given objects is owned.
    ProjectRuns(Pr::ProjectManager* projects, Pr::ProjectRunner* runner, Fs::IFileSystem* fs,
                SettingsPresenter* settings, Utils::INotifyService* messages);

    void runProject(const QString& project_id);
    void runProject(const QString& project_id, const Pr::RunSettings& settings, bool remember);
    void runEditor(const QString& project_id);
    void runEditor(const QString& project_id, const Pr::EditSettings& settings, bool remember);
    void runIde(const QString& project_id);
    // `ide_settings` is what the view holds: a settings record, a map of its fields, or nothing
    // for the defaults.
    void runIde(const QString& project_id, const QVariant& ide_settings, bool remember);
    // The demo with that SDK's data mounted and the user's video options.
    void runDemo(const Pr::Demo& demo, const Pr::Sdk& sdk);

private:
    QString projectFolder(const QString& project_id) const;

    Pr::ProjectManager* projects_;
    Pr::ProjectRunner* runner_;
    Fs::IFileSystem* fs_;
    SettingsPresenter* settings_;
    Utils::INotifyService* messages_;
};

} // namespace App
