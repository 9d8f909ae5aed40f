/*
 * Fills the templates of C# projects and supplies the text changes that move such a project to a
 * newer SDK. generateCsproj handles the project file by itself; generateDotNetProject calls it
 * first, then fills the solution, the VS Code files and the launch settings beside it. The
 * migration function touches no file: it appends pairs to the caller's list, and their order
 * matters.
 */
#include "fs/paths.h"
#include "project/core/types.h"
#include "project/private/generators/generators.h"
#include "project/private/generators/placeholders.h"

namespace Pr::Private {

namespace {

// Both as JSON string content: backslashes first, so the quotes' new backslashes stay single.
QByteArray jsonEscaped(QByteArray text)
{
    return text.replace('\\', QByteArrayLiteral("\\\\")).replace('"', QByteArrayLiteral("\\\""));
}

QByteArray removedReference(const char* assembly)
{
    return "<Reference Include=\"" + QByteArray(assembly) + "\"/>";
}

} // namespace

void generateCsproj(const QString& path, const Config& config, const Sdk& sdk)
{
    const QString folder = Fs::parentPath(path);
    QStringList sources;
    for (const QString& file : Fs::filesRecursive(folder)) {
        // Paths are taken relative to the project file's folder, which is where MSBuild resolves
        // them from.
        if (Fs::hasExtension(file, u"cs"))
            sources << msbuildRelativePath(file, folder);
    }
    Replacements replacements {
        { QByteArrayLiteral("$(DEFAULT_PLATFORM)"), QByteArrayLiteral("x64") },
        { QByteArrayLiteral("$(SOURCE_LIST)"), itemGroup(QStringLiteral("Compile"), sources) },
    };
    replacements += commonReplacements(config, sdk);
    replaceInFile(path, replacements);
}

void generateDotNetProject(const QString& path, const Config& config, const Sdk& sdk)
{
    generateCsproj(path, config, sdk);

    const QString folder = Fs::parentPath(path);
    const QByteArray name = config.name.toUtf8();
    const auto inFolder = [&folder](const QString& relative) { return Fs::join(folder, relative); };
    // Each file on its own: a project made for an older SDK lacks some of them.
    replaceInFile(inFolder(QStringLiteral(".vscode/launch.json")),
                  launchJsonReplacements(config, sdk));
    replaceInFile(inFolder(QStringLiteral(".vscode/tasks.json")), "$(PROJECT_NAME)", name);
    replaceInFile(inFolder(Fs::fileNameWithExtension(config.name, QStringLiteral("sln"))),
                  "$(PROJECT_NAME)", name);
    const QByteArray command = debugCommandLine(config, sdk, configExternPlugins(config)).toUtf8();
    // The command already holds quotes escaped for the command line, and the JSON string needs a
    // second level: \"Main\" in the command is written as \\\"Main\\\".
    replaceInFile(inFolder(QStringLiteral("Properties/launchSettings.json")), "$(DEBUG_COMMAND)",
                  jsonEscaped(command));
}

void dotNetMigrationReplacements(const Config& config, const Sdk& newSdk, const Project& project,
                                 Replacements& list)
{
    const quint16 oldVersion = project.leadingSdk().internalVersion;
    const quint16 newVersion = newSdk.internalVersion;
    // A move to an older SDK appends nothing either, since each test below needs the old version
    // under its threshold and the new one at or above it.
    if (config.appApi != AppApi::Cs_Dnc || oldVersion == newVersion)
        return;
    // Each step applies to the result of the ones before, so a long jump goes all the way.
    if (oldVersion <= 46 && newVersion >= 47) {
        // From 46 to 53 all three blocks apply, and netcoreapp2.2 turns into netcoreapp3.1, net5.0
        // and at last net6.0. From 48 to 53 the first block is skipped. From 49 to 52 no threshold
        // is crossed and the list stays as it was.
        list.append({ QByteArrayLiteral("netcoreapp2.2"), QByteArrayLiteral("netcoreapp3.1") });
        for (const char* assembly : { "System", "System.Core", "System.Drawing" })
            list.append({ removedReference(assembly), QByteArray() });
    }
    if (oldVersion <= 48 && newVersion >= 49) {
        list.append({ QByteArrayLiteral("netcoreapp3.1"), QByteArrayLiteral("net5.0") });
        list.append({ QByteArrayLiteral("CorvaneSharpCore"), QByteArrayLiteral("CorvaneSharp") });
        list.append({ QByteArrayLiteral("cspropgen_core"), QByteArrayLiteral("cspropgen") });
    }
    if (oldVersion <= 52 && newVersion >= 53)
        list.append({ QByteArrayLiteral("net5.0"), QByteArrayLiteral("net6.0") });
}

} // namespace Pr::Private
