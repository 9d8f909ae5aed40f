/*
 * Starts projects, the editor, the IDE and demos, and shows a message when a project or editor
 * start fails. Project, editor and IDE starts first pass through projectToRun, which loads the
 * project, refuses one that may not run on this OS and puts the caller's settings on the loaded
 * copy; that copy then goes to runner_. Demos take another path: runDemo needs no stored project,
 * writes the mount files into the demo's folder and only then starts the application.
 */
#include "ProjectRuns.h"

#include "ProjectPresenterHelpers.h"
#include "app/project/projecttexts.h"
#include "app/settings/SettingsPresenter.h"
#include "base/softassert.h"
#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "notify/inotifyservice.h"
#include "project/launchbuilders.h"
#include "project/projectmanager.h"
#include "project/projectrunner.h"
#include "project/startapplication.h"

#include <QCoreApplication>
#include <QMetaProperty>

#include <functional>

namespace App {

namespace {

using Private::check_run_allowed;

// The stored project with the caller's change, when it may run on this OS. A remembered change
// is saved first; a file that cannot be written must not keep the user from running the project.
std::optional<Pr::Project> projectToRun(Pr::ProjectManager* projects, const QString& id,
                                        const std::function<void(Pr::Project&)>& change,
                                        bool remember)
{
    // A copy of the stored project: a change made here reaches the stored one only through save.
    auto pr = projects->get(id);
    SOFT_ASSERT(pr, return std::nullopt);
    // Checked before the change is applied, so a project refused on this OS is never saved with
    // new settings.
    SOFT_ASSERT(check_run_allowed(*pr), return std::nullopt);
    // An empty function means running the project as stored, and `remember` then has no effect.
    if (change) {
        change(*pr);
        if (remember)
            (void)projects->save(id, *pr);
    }
    // Carries the change even when it was not remembered or could not be saved, which is what lets
    // settings apply to a single run.
    return *pr;
}

void reportRunFailure(Utils::INotifyService* messages, const Pr::RunResult& result,
                      const QString& folder, bool editor)
{
    // A successful result shows nothing, so callers can pass on every result unchecked.
    if (result)
        return;
    const QString title = editor
        ? QCoreApplication::translate("App::ProjectPresenter", "Cannot Open Editor")
        : QCoreApplication::translate("App::ProjectPresenter", "Cannot Run Project");
    messages->showError(title, cannotRunExplanation(result.error().get(), folder, editor));
}

// A QML object's fields written onto the settings record; false when the map names none of them.
bool ideSettingsFromMap(const QVariantMap& map, Pr::IdeSettings& settings)
{
    const QMetaObject& meta = Pr::IdeSettings::staticMetaObject;
    bool any = false;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const auto value = map.constFind(QString::fromLatin1(property.name()));
        // Fields missing from the map keep their value, and keys that name no field are ignored.
        if (value == map.constEnd())
            continue;
        // Stops at the first value that does not fit its field. Earlier fields may already be
        // written by then, so the caller must not use the record after false.
        if (!property.writeOnGadget(&settings, *value))
            return false;
        any = true;
    }
    return any;
}

} // namespace

// The objects are used again at each start, so they must outlive this one.
ProjectRuns::ProjectRuns(Pr::ProjectManager* projects, Pr::ProjectRunner* runner,
                         Fs::IFileSystem* fs, SettingsPresenter* settings,
                         Utils::INotifyService* messages)
    : projects_(projects)
    , runner_(runner)
    , fs_(fs)
    , settings_(settings)
    , messages_(messages)
{
}

// An empty or unknown id gives an empty folder; the result serves the explanation of a failed
// start.
QString ProjectRuns::projectFolder(const QString& project_id) const
{
    if (project_id.isEmpty())
        return {};
    return projects_->getProjectPath(project_id).value_or(QString());
}

void ProjectRuns::runProject(const QString& project_id)
{
    const auto pr = projectToRun(projects_, project_id, {}, false);
    if (pr)
        reportRunFailure(messages_, runner_->runProject(project_id, *pr, pr->runSettings, {}),
                         projectFolder(project_id), false);
}

// The lambda puts the settings on the loaded copy, and the runner reads them back from there, so
// the project and the settings it is given agree.
void ProjectRuns::runProject(const QString& project_id, const Pr::RunSettings& settings,
                             bool remember)
{
    const auto pr = projectToRun(
        projects_, project_id, [&](Pr::Project& project) { project.runSettings = settings; },
        remember);
    if (pr)
        reportRunFailure(messages_, runner_->runProject(project_id, *pr, pr->runSettings, {}),
                         projectFolder(project_id), false);
}

void ProjectRuns::runEditor(const QString& project_id)
{
    const auto pr = projectToRun(projects_, project_id, {}, false);
    if (pr)
        reportRunFailure(messages_, runner_->runEditor(project_id, *pr, pr->editSettings, {}),
                         projectFolder(project_id), true);
}

void ProjectRuns::runEditor(const QString& project_id, const Pr::EditSettings& settings,
                            bool remember)
{
    const auto pr = projectToRun(
        projects_, project_id, [&](Pr::Project& project) { project.editSettings = settings; },
        remember);
    // As for a project run, but the final `true` selects the editor's title and explanation.
    if (pr)
        reportRunFailure(messages_, runner_->runEditor(project_id, *pr, pr->editSettings, {}),
                         projectFolder(project_id), true);
}

void ProjectRuns::runIde(const QString& project_id)
{
    const auto pr = projectToRun(projects_, project_id, {}, false);
    // An IDE that does not start says so itself, or not at all.
    if (pr)
        runner_->runIde(project_id, *pr, pr->ideSettings);
}

void ProjectRuns::runIde(const QString& project_id, const QVariant& ide_settings, bool remember)
{
    // Stays empty when the caller passes no settings. The lambda below assigns it all the same, so
    // the project then runs without IDE settings of its own, and `remember` saves that too.
    std::optional<Pr::IdeSettings> settings;
    // QML's undefined arrives as an invalid variant and its null as a Nullptr one; both count as
    // no settings.
    if (ide_settings.isValid() && !ide_settings.isNull()
        && ide_settings.userType() != QMetaType::Nullptr) {
        // convert() alters its object even when it fails, so it works on a copy and the original
        // is still there to be read as a map.
        QVariant value = ide_settings;
        Pr::IdeSettings converted;
        // Tries a ready record first, then a map of fields, and ends with a fresh default record,
        // which also discards what a failed map may have half written.
        if (value.convert(qMetaTypeId<Pr::IdeSettings>()))
            converted = value.value<Pr::IdeSettings>();
        else if (!ideSettingsFromMap(ide_settings.toMap(), converted))
            converted = Pr::IdeSettings();
        settings = converted;
    }
    const auto pr = projectToRun(
        projects_, project_id, [&](Pr::Project& project) { project.ideSettings = settings; },
        remember);
    if (pr)
        runner_->runIde(project_id, *pr, pr->ideSettings);
}

void ProjectRuns::runDemo(const Pr::Demo& demo, const Pr::Sdk& sdk)
{
    Pr::LaunchParameters parameters = Pr::demoRunParameters(demo, sdk);

    for (const QString& folder : Private::demoMountFolders()) {
        // Decided for each folder separately, so core can be mounted from its archive while
        // scripts comes from a plain folder.
        const bool archive = fs_->isFile(Private::packedDataArchive(sdk, folder));
        const QString file = Fs::joinParts(
            { demo.path, QStringLiteral("data"), folder + QStringLiteral(".cvmount") });
        // A demo whose folder is read-only may still run from files written before.
        (void)fs_->writeFile(file, Private::demoMountFile(sdk, folder, demo.version, archive));
    }

    // Has to happen before the start, because the parameters are handed over there.
    Pr::applyVideoSettings(parameters, sdk, settings_->toVideoSettings());
    (void)Pr::startApplication(parameters, fs_);
}

} // namespace App
