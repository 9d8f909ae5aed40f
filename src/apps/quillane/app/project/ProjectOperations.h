#pragma once

#include "project/core/enums.h"
#include "project/core/types.h"

#include <QString>

namespace Pk {
class SdkProvider;
}
namespace Pr {
class PackageProvider;
class ProjectManager;
} // namespace Pr
namespace Utils {
class INotifyService;
}

namespace App {

class ProjectCreator;
class ProjectDialogDefaults;

// The operations that need packages first, turned into requests for the creator: a new project,
// a copy of a demo, a configuration (after a backup or not), a cross-OS upgrade and the removal
// of cross-OS support; and the renaming of a project. Every configuration goes through the
// dialogs' rules and the user's video options first. Whether an operation may start on a project
// now is the caller's to decide.
class ProjectOperations
{
public:
    // None of the given objects is owned.
    ProjectOperations(Pr::ProjectManager* projects, Pr::PackageProvider* packages,
                      Pk::SdkProvider* sdk_provider, ProjectCreator* creator,
                      const ProjectDialogDefaults* defaults, Utils::INotifyService* messages);

    void createNewProject(Pr::Config config);
    // The id of the new project when the copy was handed to the creator, else empty.
    QString copyDemo(Pr::Config config);
    void configure(const QString& project_id, Pr::Config config, bool migrate_content,
                   Pr::MigrationFlags migration_flags, bool drop_cross_os);
    void backUpAndConfigure(const QString& project_id, Pr::Config config, bool migrate_content,
                            Pr::MigrationFlags migration_flags, const QString& backup_path,
                            bool drop_cross_os);
    void upgradeCrossOs(const QString& project_id, Pr::Config config);
    void dropCrossOs(const QString& project_id);
    void rename(const QString& project_id, const QString& display_name);

    // The SDK a cross-OS upgrade builds from: installed first, else the catalogue's for this OS;
    // empty when there is none.
    QString crossOsSdkId(const Pr::Sdk& newest) const;

private:
    Pr::ProjectManager* projects_;
    Pr::PackageProvider* packages_;
    Pk::SdkProvider* sdk_provider_;
    ProjectCreator* creator_;
    const ProjectDialogDefaults* defaults_;
    Utils::INotifyService* messages_;
};

} // namespace App
