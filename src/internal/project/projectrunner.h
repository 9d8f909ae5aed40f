#pragma once

// Runs a registered project's binary, the editor on it and its IDE. Only starts: what was started
// is not followed.

#include "base/ostype.h"
#include "project/core/enums.h"
#include "project/core/types.h"
#include "project/startapplication.h"

#include <QObject>
#include <QProcessEnvironment>
#include <QString>

#include <memory>
#include <optional>

#include <tl/expected.hpp>

namespace Cf {
class IAppSettings;
}

namespace Fs {
class IFileSystem;
}

namespace Pr {

class IFileAssociations;
class PackageProvider;
class ProjectManager;
struct Sample;

class ProjectRunner : public QObject
{
    Q_OBJECT

public:
    // None of the services is owned. The desktop's own file associations are used.
    ProjectRunner(Fs::IFileSystem* fs, ProjectManager* manager, PackageProvider* provider,
                  Cf::IAppSettings* settings, QObject* parent = nullptr);
    // The same with other file associations, borrowed as well.
    ProjectRunner(Fs::IFileSystem* fs, ProjectManager* manager, PackageProvider* provider,
                  Cf::IAppSettings* settings, IFileAssociations* associations,
                  QObject* parent = nullptr);
    ~ProjectRunner() override;

    // `id` names a project of the manager, `project` is the caller's copy of it; `world` may be
    // empty.
    RunResult runProject(const QString& id, const Project& project,
                         const std::optional<RunSettings>& settings, const QString& world);
    RunResult runEditor(const QString& id, const Project& project,
                        const std::optional<EditSettings>& settings, const QString& world);
    void runIde(const QString& id, const Project& project,
                const std::optional<IdeSettings>& settings);

signals:
    void projectRunned(Pr::Project project);

private:
    Sdk runSdk(const Project& project) const;
    std::unique_ptr<RunErrorPayload>
    mapRunFailure(std::unique_ptr<RunErrorPayload> payload, const Project& project,
                  const QString& folder, const std::optional<RunSettings>& settings) const;
    std::unique_ptr<RunErrorPayload> mapEditorFailure(std::unique_ptr<RunErrorPayload> payload,
                                                      const Project& project, const QString& folder,
                                                      bool debug) const;

    Fs::IFileSystem* fs_;
    ProjectManager* manager_;
    PackageProvider* provider_;
    Cf::IAppSettings* settings_;
    std::unique_ptr<IFileAssociations> ownAssociations_;
    IFileAssociations* associations_;
};

// The IDE project of an SDK sample: ReadFailed when the sample's folder has none, Unsupported for
// samples without one.
tl::expected<QString, Error> sampleIdeProjectFile(const Sample& sample, const Sdk& sdk);

namespace Private {

// The program names VS Code goes by, in the order they are looked for.
const QStringList& vsCodeNames();

// VS Code on the environment's PATH, every name with every PATHEXT suffix (one empty suffix
// without PATHEXT); PATH is split at the separator of `os`.
std::optional<QString> findVsCode(const QProcessEnvironment& environment,
                                  Utils::OsType os = Utils::Host::osType());

// Whether files ending in `extension` open with a program that is not VS Code. A failed query is
// no association.
bool isAssociatedWithOtherThanVsCode(const IFileAssociations& associations,
                                     const QString& extension);

// Starts VS Code on the folder and the file when the file is one VS Code should open; whether it
// started.
bool openInVsCode(const QString& folder, const QString& file,
                  const IFileAssociations& associations);

} // namespace Private

} // namespace Pr
