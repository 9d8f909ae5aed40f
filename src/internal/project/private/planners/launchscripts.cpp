/*
 * Plans the scripts that start a project directly, and sets the run and edit settings of a new
 * project. addLaunchScripts prepares the placeholder values that all scripts share; addRunScripts
 * and addEditorScript add a function that builds the command line. addFilledScript turns both into
 * a copy step and a later action, in that order, because the action rewrites the copied file.
 * Quoting and script extension follow the config's OS, not the machine the job runs on.
 * setInitialRunSettings stands apart: it changes the config and adds no step.
 */
#include "project/private/planners/launchscripts.h"

#include "fs/paths.h"
#include "project/core/types.h"
#include "project/launchbuilders.h"
#include "project/launchparameters.h"
#include "project/private/steps/iprojectprocessingtask.h"
#include "project/rules.h"
#include "project/sdkmeta.h"
#include "utils/utils.h"

#include <QLoggingCategory>

namespace Pr {
namespace Private {

namespace {

const char* const LauncherConsoleTag = "launcher_console";

// What a script starts with: the launch parameters the configuration, the SDK and the video
// settings give, never the stored run or edit settings.
QByteArray scriptCommandLine(LaunchParameters parameters, const Config& config, const Sdk& sdk,
                             std::optional<QSize> systemScreenSize)
{
    // The plans always hand in the user's video settings; without them the script simply gets
    // the engine's defaults.
    if (config.videoSettings)
        applyVideoSettings(parameters, sdk, *config.videoSettings, systemScreenSize);
    // Quoting comes last, on finished arguments, so that video settings are quoted by the same
    // rules as the rest.
    return joinCommandLine(buildCommandLine(parameters), config.os);
}

// The replacement is an action, so the command line is built when the job gets there.
void addFilledScript(IProjectProcessingTask& task, const QString& templatePath,
                     const QString& script, const Replacements& pairs,
                     std::function<QByteArray()> commandLine)
{
    task.copyFile(templatePath, script, QString::fromLatin1(LauncherConsoleTag));
    const QString path = Fs::join(task.projectPath(), script);
    task.addAction([path, pairs, commandLine = std::move(commandLine)] {
        // The captured list is const inside the lambda, so the command line is appended to a copy.
        Replacements all = pairs;
        all.append(qMakePair(QByteArrayLiteral("$(COMMAND_LINE)"), commandLine()));
        replaceInFile(path, all);
    });
}

bool isPlainShellWord(const QString& argument)
{
    // An empty argument has to be quoted, since an unquoted one would vanish from the shell's
    // argument list.
    if (argument.isEmpty())
        return false;
    for (const QChar c : argument) {
        // Only ASCII letters and digits count as plain. A letter such as "é" sends the argument to
        // the quoting branch, which does no harm.
        const ushort u = c.unicode();
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')
            || (u >= '0' && u <= '9') || QStringView(u"_-./:=,+@%").contains(c);
        if (!plain)
            return false;
    }
    return true;
}

QString shellWord(const QString& argument)
{
    if (isPlainShellWord(argument))
        return argument;
    QString quoted = argument;
    // Nothing can be escaped inside single quotes, so each inner quote closes the string, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// cmd reads "%" as the start of a variable and "& | < > ^" outside quotes as its own operators.
QString escapeForCmd(const QString& line)
{
    QString result;
    result.reserve(line.size() + 8);
    // Follows cmd's own view, in which every double quote switches the state, even one behind a
    // backslash. The line a&b "c&d" 5% becomes a^&b "c&d" 5%%.
    bool quoted = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        // Tested before the quote state, because cmd expands variables inside quotes too.
        if (c == QLatin1Char('%')) {
            result.append(QLatin1String("%%"));
            continue;
        }
        if (!quoted && QStringView(u"&|<>^").contains(c))
            result.append(QLatin1Char('^'));
        result.append(c);
    }
    return result;
}

} // namespace

// Any OS other than Windows gets "sh". The same function names both template and result, so the
// two carry the same extension.
QString scriptName(const QString& baseName, Utils::OsType os)
{
    return Fs::replaceExtension(baseName,
                                os == Utils::Win ? QStringLiteral("bat") : QStringLiteral("sh"));
}

QByteArray joinCommandLine(const QStringList& arguments, Utils::OsType os)
{
    QString result;
    for (const QString& argument : arguments) {
        if (!result.isEmpty())
            result.append(QLatin1Char(' '));
        if (os != Utils::Win) {
            result.append(shellWord(argument));
        } else if (argument.contains(QLatin1Char(' '))) {
            QString escaped = argument;
            escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
            result.append(QLatin1Char('"') + escaped + QLatin1Char('"'));
        } else {
            result.append(argument);
        }
    }
    // The cmd pass needs the joined line, as the quotes added above decide which operators are
    // already plain text. The argument a b&c is first quoted and then keeps its "&" without a
    // caret.
    return (os == Utils::Win ? escapeForCmd(result) : result).toUtf8();
}

void addLaunchScripts(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                      std::optional<QSize> systemScreenSize)
{
    // The size is settled here and captured by value, so the later actions don't have to ask for
    // the screen. A size passed in by the caller wins.
    if (!systemScreenSize && config.videoSettings
        && config.videoSettings->resolutionPreset == ResolutionPreset::System)
        systemScreenSize = primaryScreenSize();
    // $(RUNNER) is replaced by nothing, which removes it from the script. $(EXT) comes from
    // exeName with an empty name, leaving just what it adds for the OS.
    const Replacements pairs {
        { QByteArrayLiteral("$(RUNNER)"), QByteArray() },
        { QByteArrayLiteral("$(PROJECT_NAME)"), config.name.toUtf8() },
        { QByteArrayLiteral("$(DOUBLE)"), precisionSuffix(config) },
        { QByteArrayLiteral("$(ARCH)"), QByteArrayLiteral("x64") },
        { QByteArrayLiteral("$(EXT)"), Utils::exeName(QString(), config.os).toUtf8() },
    };
    const QString folder = projectUtilsPath(sdk);
    addRunScripts(task, config, sdk, folder, pairs, systemScreenSize);
    addEditorScript(task, config, sdk, folder, pairs, systemScreenSize);
}

void addRunScripts(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                   const QString& templateFolder, const Replacements& pairs,
                   std::optional<QSize> systemScreenSize)
{
    for (const QString& name :
         { QStringLiteral("launch_release"), QStringLiteral("launch_debug") }) {
        const bool debug = name == QLatin1String("launch_debug");
        const QString script = scriptName(name, config.os);
        // Config and SDK are captured by value, so the action can outlive the caller's objects and
        // later changes to them don't reach the script.
        addFilledScript(task, Fs::join(templateFolder, script), script, pairs,
                        [config, sdk, debug, systemScreenSize] {
                            return scriptCommandLine(
                                projectRunParameters(config, sdk, debug, config.os), config, sdk,
                                systemScreenSize);
                        });
    }
}

void addEditorScript(IProjectProcessingTask& task, const Config& config, const Sdk& sdk,
                     const QString& templateFolder, const Replacements& pairs,
                     std::optional<QSize> systemScreenSize)
{
    const QString script = scriptName(QStringLiteral("launch_editor"), config.os);
    // The template has a different name from the result: launch_editor_app.bat is copied to
    // launch_editor.bat on Windows.
    const QString source = scriptName(QStringLiteral("launch_editor_app"), config.os);
    addFilledScript(
        task, Fs::join(templateFolder, source), script, pairs, [config, sdk, systemScreenSize] {
            return scriptCommandLine(projectEditorParameters(config, sdk, false, config.os), config,
                                     sdk, systemScreenSize);
        });
}

void setInitialRunSettings(Config& config, const Sdk& sdk, const std::optional<Demo>& demo)
{
    // Version 58 starts with microprofile off, version 59 with it on, for both run and edit
    // settings.
    const bool microprofile = sdk.internalVersion >= 59;
    RunSettings run;
    run.app = RunSettings::AppType::Default;
    run.microprofile = microprofile;
    run.debug = false;
    EditSettings edit;
    edit.microprofile = microprofile;
    edit.debug = false;

    // A demo takes precedence: its settings are used even if the config also lists the Ig
    // template.
    if (demo) {
        QStringList parts;
        // The dash is put before the first argument only; further ones must bring their own. Args
        // "a 1", defines "X" and command "c" give -a 1 -extern_define "X" -console_command "c",
        // and empty parts leave no stray space.
        if (!demo->args.isEmpty())
            parts.append(QLatin1Char('-') + demo->args);
        if (!demo->defines.isEmpty())
            parts.append(QStringLiteral("-extern_define \"%1\"").arg(demo->defines));
        if (!demo->command.isEmpty())
            parts.append(QStringLiteral("-console_command \"%1\"").arg(demo->command));
        run.args = parts.join(QLatin1Char(' '));
        run.rpath = demo->envPaths;
    } else {
        for (const AppTemplate appTemplate : config.appTemplates) {
            if (appTemplate != AppTemplate::Ig)
                continue;
            QStringList plugins = SdkMeta::templatePlugins(sdk, AppTemplate::Ig).startupPlugins;
            // The names are adapted to the SDK version in place, so this has to come before they
            // are joined with commas.
            vendorPluginNames(sdk.internalVersion, plugins);
            run.args = QStringLiteral("-extern_plugin %1").arg(plugins.join(QLatin1Char(',')));
        }
    }
    // Both records are replaced as a whole, so earlier values in them are lost and fields not set
    // above keep their defaults.
    config.runSettings = run;
    config.editSettings = edit;
}

} // namespace Private
} // namespace Pr
