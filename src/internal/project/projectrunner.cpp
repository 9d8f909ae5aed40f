/*
 * Builds launch parameters for a project and starts its program or the editor, or hands the
 * project to an IDE. Running and editing share one path: the folder comes from the manager, the
 * builders make the parameters, then world, video settings and the caller's settings are added
 * before startApplication. When the program is not found, a mapping step checks whether the other
 * build configuration exists and returns a more telling error. The IDE path chooses between a
 * custom tool, VS Code and the system handler, and returns no result.
 */
#include "project/projectrunner.h"

#include "base/softassert.h"
#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "project/fileassociations.h"
#include "project/iappsettings.h"
#include "project/launchbuilders.h"
#include "project/packageprovider.h"
#include "project/projectmanager.h"
#include "project/rules.h"
#include "project/samples.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace Pr {

namespace {

std::unique_ptr<RunErrorPayload> unknownError()
{
    return std::make_unique<UnknownErrorPayload>();
}

QString programPath(const LaunchParameters& parameters)
{
    return Fs::join(parameters.binPath, parameters.program);
}

// Adds to the commands already present: the world "town" becomes "world_load town", while an empty
// name leaves the list as it was.
void appendWorld(LaunchParameters& parameters, const QString& world)
{
    // Unquoted: the world names the engine takes have no spaces.
    if (!world.isEmpty())
        parameters.consoleCommands.append(QStringLiteral("world_load %1").arg(world));
}

} // namespace

ProjectRunner::ProjectRunner(Fs::IFileSystem* fs, ProjectManager* manager,
                             PackageProvider* provider, Cf::IAppSettings* settings, QObject* parent)
    : ProjectRunner(fs, manager, provider, settings, nullptr, parent)
{
}

ProjectRunner::ProjectRunner(Fs::IFileSystem* fs, ProjectManager* manager,
                             PackageProvider* provider, Cf::IAppSettings* settings,
                             IFileAssociations* associations, QObject* parent)
    : QObject(parent)
    , fs_(fs)
    , manager_(manager)
    , provider_(provider)
    , settings_(settings)
    , associations_(associations)
{
    // associations_ is the pointer the code uses; ownAssociations_ is filled only when the caller
    // passed none. A passed object stays the caller's and must outlive the runner.
    if (!associations_) {
        ownAssociations_ = std::make_unique<SystemFileAssociations>();
        associations_ = ownAssociations_.get();
    }
}

ProjectRunner::~ProjectRunner() = default;

// The installed SDK of the project's host slot; the record stored in the project when it is not
// installed.
Sdk ProjectRunner::runSdk(const Project& project) const
{
    const Sdk stored = project.hostSdk();
    const tl::expected<Sdk, Error> installed = provider_->getSdk(stored.id);
    return installed ? *installed : stored;
}

RunResult ProjectRunner::runProject(const QString& id, const Project& project,
                                    const std::optional<RunSettings>& settings,
                                    const QString& world)
{
    const tl::expected<QString, Error> path = manager_->getProjectPath(id);
    // An id the manager cannot resolve, or a manager that is not ready, ends here as an unknown
    // error before anything is started.
    SOFT_ASSERT(path, return tl::make_unexpected(unknownError()));
    const QString& folder = *path;

    // Without settings the project runs in the non-debug configuration.
    const bool debug = settings ? settings->debug : false;
    LaunchParameters parameters = runParameters(project, folder, debug);
    appendWorld(parameters, world);
    applyVideoSettings(parameters, runSdk(project), settings_->videoSettings());
    // Applied after the world and the video settings, so the caller's choices work on parameters
    // that already hold both.
    if (settings)
        settings->applyTo(project.settings.binType, parameters, folder);
    if (project.settings.api() == AppApi::Cpp_QMake) {
        const QString qtPath = settings_->qtPath();
        if (!qtPath.isEmpty())
            parameters.pathDirs.append(qtPath);
    }

    RunResult result = startApplication(parameters, fs_);
    // A failed start returns from here, so projectRunned is emitted only for a program that was
    // started. The payload is moved out, and result must not be read afterwards.
    if (!result)
        return tl::make_unexpected(
            mapRunFailure(std::move(result.error()), project, folder, settings));
    emit projectRunned(project);
    return {};
}

// Takes over the payload and returns either that same one or a more precise replacement. A custom
// application is handled first, because it has no second build configuration to look for.
std::unique_ptr<RunErrorPayload>
ProjectRunner::mapRunFailure(std::unique_ptr<RunErrorPayload> payload, const Project& project,
                             const QString& folder,
                             const std::optional<RunSettings>& settings) const
{
    if (payload->type() != RunErrorType::ApplicationNotFound)
        return payload;
    // The type check above is what makes this cast valid. The path is copied because the payload
    // is destroyed when a replacement is returned.
    const QString path = static_cast<const ApplicationNotFoundPayload&>(*payload).path;

    if (settings && settings->app == RunSettings::AppType::Custom) {
        auto custom = std::make_unique<CustomApplicationNotFoundPayload>();
        custom->application = settings->filename;
        custom->path = path;
        return custom;
    }

    const bool debug = settings ? settings->debug : false;
    // Builds the parameters again with the debug flag turned round, just to learn where that
    // program would be. If a debug run found nothing but the release program exists, the mismatch
    // carries the missing debug path in path, the release path in otherPath and debug as true.
    const QString otherPath = programPath(runParameters(project, folder, !debug));
    if (fs_->isFile(otherPath)) {
        auto mismatch = std::make_unique<ConfigurationMismatchPayload>();
        mismatch->path = path;
        mismatch->otherPath = otherPath;
        mismatch->debug = debug;
        return mismatch;
    }
    // Neither configuration is there, so the first error stands.
    return payload;
}

RunResult ProjectRunner::runEditor(const QString& id, const Project& project,
                                   const std::optional<EditSettings>& settings,
                                   const QString& world)
{
    const tl::expected<QString, Error> path = manager_->getProjectPath(id);
    SOFT_ASSERT(path, return tl::make_unexpected(unknownError()));
    const QString& folder = *path;

    const bool debug = settings ? settings->debug : false;
    LaunchParameters parameters = editorParameters(project, folder, debug);
    appendWorld(parameters, world);
    // Video settings and the caller's settings both come before the full screen reset below; in
    // another order they could turn full screen on again.
    applyVideoSettings(parameters, runSdk(project), settings_->videoSettings());
    if (settings)
        settings->applyTo(project.settings.binType, parameters);
    // The editor is a window among others, never full screen.
    parameters.fullscreen = 0;

    RunResult result = startApplication(parameters, fs_);
    if (!result)
        return tl::make_unexpected(
            mapEditorFailure(std::move(result.error()), project, folder, debug));
    emit projectRunned(project);
    return {};
}

// Follows mapRunFailure without the custom application case. When the other configuration has no
// editor either, the general error is replaced by one that names the editor.
std::unique_ptr<RunErrorPayload>
ProjectRunner::mapEditorFailure(std::unique_ptr<RunErrorPayload> payload, const Project& project,
                                const QString& folder, bool debug) const
{
    if (payload->type() != RunErrorType::ApplicationNotFound)
        return payload;
    const QString path = static_cast<const ApplicationNotFoundPayload&>(*payload).path;

    // A missing release editor makes this look for the debug one, and the other way round.
    const QString otherPath = programPath(editorParameters(project, folder, !debug));
    if (fs_->isFile(otherPath)) {
        auto mismatch = std::make_unique<ConfigurationMismatchPayload>();
        mismatch->path = path;
        mismatch->otherPath = otherPath;
        mismatch->debug = debug;
        return mismatch;
    }
    auto editor = std::make_unique<EditorNotFoundPayload>();
    editor->path = path;
    return editor;
}

// Gives the caller no result: an id that cannot be resolved ends it silently. projectRunned is
// emitted for a custom tool only, not when VS Code or the system handler takes the file.
void ProjectRunner::runIde(const QString& id, const Project& project,
                           const std::optional<IdeSettings>& settings)
{
    const tl::expected<QString, Error> path = manager_->getProjectPath(id);
    if (!path)
        return;
    const QString& folder = *path;
    const QString file = ideProjectFile(project, folder);

    if (settings && settings->tool == IdeSettings::Tool::Custom) {
        // Split before the placeholders are filled in, so a folder with spaces stays one argument:
        // "-n $(File)" gives two arguments even when the file is "/my games/a.sln". The other
        // order would break the path apart.
        QStringList arguments = QProcess::splitCommand(settings->args);
        for (QString& argument : arguments) {
            argument.replace(QLatin1String("$(Folder)"), folder);
            argument.replace(QLatin1String("$(File)"), file);
        }
        // The user's tool reports its own troubles.
        Private::startTool(settings->appName, arguments, folder);
        emit projectRunned(project);
        return;
    }

    // VS Code may decline the file, be absent or fail to start; in each case the system handler
    // gets the file instead.
    if (!Private::openInVsCode(folder, file, *associations_))
        associations_->openWithSystemHandler(file);
}

tl::expected<QString, Error> sampleIdeProjectFile(const Sample& sample, const Sdk& sdk)
{
    const QString folder = Fs::join(sdk.path, sample.path);
    switch (sample.type) {
    case Sample::Type::Cpp: {
        // The order is the preference, as the first existing file wins. For the project "hello", a
        // folder holding both CMakeLists.txt and hello.pro gives CMakeLists.txt, and
        // hello_vs2015.vcxproj would come before both.
        const QStringList candidates = {
            sample.project + QStringLiteral("_vs2015.vcxproj"),
            sample.project + QStringLiteral(".vcxproj"),
            QStringLiteral("CMakeLists.txt"),
            sample.project + QStringLiteral(".pro"),
            QStringLiteral("Makefile"),
        };
        for (const QString& candidate : candidates) {
            const QString path = Fs::join(folder, candidate);
            if (QFileInfo::exists(path))
                return path;
        }
        return tl::make_unexpected(Error::ReadFailed);
    }
    case Sample::Type::CSharp: {
        // Here the extension of the project name is replaced, while the C++ names above get their
        // endings appended.
        const QString path = Fs::join(folder, Fs::replaceExtension(sample.project, u"csproj"));
        if (QFileInfo::exists(path))
            return path;
        return tl::make_unexpected(Error::ReadFailed);
    }
    // Leaves the switch for the Unsupported result below, which keeps "can have no project" apart
    // from "project not found".
    case Sample::Type::Script:
        break;
    }
    return tl::make_unexpected(Error::Unsupported);
}

namespace Private {

const QStringList& vsCodeNames()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid until
    // the program ends.
    static const QStringList names = {
        QStringLiteral("code"),
        QStringLiteral("code-oss"),
        QStringLiteral("vscode"),
        QStringLiteral("vscode-oss"),
        QStringLiteral("visual-studio-code"),
        QStringLiteral("visual-studio-code-oss"),
    };
    return names;
}

std::optional<QString> findVsCode(const QProcessEnvironment& environment, Utils::OsType os)
{
    // The os argument decides the separator only; whether suffixes are used depends on PATHEXT
    // being in the environment.
    const QChar separator = os == Utils::Win ? QLatin1Char(';') : QLatin1Char(':');
    const QStringList folders = environment.value(QStringLiteral("PATH")).split(separator);
    // One empty suffix makes the inner loop try the bare name once. With PATHEXT set to
    // ".COM;.EXE" the candidates are code.COM and code.EXE, then code-oss.COM, and the bare name
    // is not tried.
    QStringList suffixes = { QString() };
    if (environment.contains(QStringLiteral("PATHEXT")))
        suffixes = environment.value(QStringLiteral("PATHEXT")).split(QLatin1Char(';'));
    // Folders form the outer loop, so the order of PATH outweighs the order of names: code-oss in
    // the first folder is chosen over code in the second.
    for (const QString& folder : folders) {
        // An empty entry is the current folder, as for the shell.
        const QDir dir(folder);
        for (const QString& name : vsCodeNames()) {
            for (const QString& suffix : suffixes) {
                const QString candidate = dir.filePath(name + suffix);
                if (QFileInfo::exists(candidate))
                    return candidate;
            }
        }
    }
    return std::nullopt;
}

bool isAssociatedWithOtherThanVsCode(const IFileAssociations& associations,
                                     const QString& extension)
{
    const std::optional<QString> program = associations.associatedProgram(extension);
    if (!program)
        return false;
    // Only the file name is compared, so a folder called vscode on the way to another program does
    // not count. The separators are converted first because Windows reports paths with
    // backslashes.
    const QString name = Fs::fileName(QDir::fromNativeSeparators(*program));
    for (const QString& vsCode : vsCodeNames()) {
        // Part of the name is enough and case is ignored, so "Code.exe" counts as VS Code.
        if (name.contains(vsCode, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

bool openInVsCode(const QString& folder, const QString& file, const IFileAssociations& associations)
{
    // These build files go to VS Code without asking for the user's associations.
    bool opens = file.endsWith(QLatin1String("CMakeLists.txt"), Qt::CaseInsensitive)
        || file.endsWith(QLatin1String("Makefile"), Qt::CaseInsensitive);
    if (!opens) {
        // The extension comes without its dot, which is put back for the query. For "game.vcxproj"
        // the query is ".vcxproj": if another program is registered, opens stays false; if none
        // is, VS Code may take the file. An ending outside the list, such as "pro", is declined at
        // once.
        const QString extension = Fs::extension(file).toString();
        static const QStringList projectExtensions
            = { QStringLiteral("csproj"), QStringLiteral("vcxproj"), QStringLiteral("sln") };
        opens = projectExtensions.contains(extension, Qt::CaseInsensitive)
            && !isAssociatedWithOtherThanVsCode(associations, QLatin1Char('.') + extension);
    }
    if (!opens)
        return false;

    const std::optional<QString> vsCode = findVsCode(QProcessEnvironment::systemEnvironment());
    if (!vsCode)
        return false;
    // The folder goes before the file, so VS Code opens the whole project and shows the file in
    // it.
    return startTool(*vsCode, { folder, file }, folder);
}

} // namespace Private

} // namespace Pr
