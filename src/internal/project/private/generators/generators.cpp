/*
 * Turns templates for Visual Studio, make, qmake and CMake into project files that list the
 * sources found beside them. A generator takes the template's folder, collects the files below it,
 * formats them in the syntax of its build tool and hands the pairs to replaceInFile. Its own pairs
 * stand before those of commonReplacements, so a value such as the escaped project name wins over
 * the shared one. The Qt CMake generator first fills its own placeholders and then runs the plain
 * CMake generator on the same file.
 */
#include "project/private/generators/generators.h"

#include "base/softassert.h"
#include "fs/ifilesystem.h"
#include "fs/paths.h"
#include "project/core/types.h"
#include "project/private/generators/placeholders.h"

namespace Pr::Private {

namespace {

QString msbuildPath(QString path)
{
    return path.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

bool isCppSource(QStringView path)
{
    return Fs::hasExtension(path, u"cpp");
}

// Relative to the folder the generated file lies in, with "/" between the parts.
QString relativeTo(const QString& path, const QString& folder)
{
    // fromNativeSeparators changes backslashes on Windows alone; elsewhere a backslash can be part
    // of a file name and has to stay.
    return QDir::fromNativeSeparators(Fs::relativePath(path, folder));
}

// One "\t\t${CMAKE_CURRENT_LIST_DIR}/<path>\n" line per C++ header or source below `folder`.
QByteArray cmakeSourceLines(const QStringList& files, const QString& folder,
                            const QString& skippedName = QString())
{
    // For the folder /p/source, the file /p/source/App/a.cpp gives the entry
    // ${CMAKE_CURRENT_LIST_DIR}/App/a.cpp, which CMake resolves wherever the project is later
    // moved.
    QByteArray lines;
    for (const QString& file : files) {
        if (!isHeaderFile(file) && !isCppSource(file))
            continue;
        if (!skippedName.isEmpty() && Fs::fileName(file) == skippedName)
            continue;
        lines += QStringLiteral("\t\t${CMAKE_CURRENT_LIST_DIR}/%1\n")
                     .arg(relativeTo(file, folder))
                     .toUtf8();
    }
    return lines;
}

// Finds Qt 6 or else Qt 5 for the Qt-based CMake project, and X11 where the widgets need it.
QByteArray qtSearchBlock()
{
    // QUIET without REQUIRED lets a missing Qt 6 fall through to Qt 5; configuring stops at the
    // FATAL_ERROR when both are missing. ${PROJECT_NAME} with braces is a CMake variable, unlike
    // the placeholder $(PROJECT_NAME), so the later replacements leave it alone.
    return QByteArrayLiteral(
        "\n"
        "# Qt.\n"
        "find_package(Qt6 QUIET COMPONENTS Core Widgets Gui)\n"
        "if (NOT Qt6_FOUND)\n"
        "\tfind_package(Qt5 QUIET COMPONENTS Core Gui Widgets)\n"
        "endif ()\n"
        "\n"
        "if (Qt6_FOUND)\n"
        "\tmessage(STATUS \"${PROJECT_NAME} configured with Qt version ${Qt6_VERSION}.\")\n"
        "elseif (Qt5_FOUND)\n"
        "\tmessage(STATUS \"${PROJECT_NAME} configured with Qt version ${Qt5_VERSION}.\")\n"
        "else ()\n"
        "\tmessage(FATAL_ERROR \"${PROJECT_NAME} configured with errors: Qt not found\")\n"
        "endif ()\n"
        "\n"
        "set(CMAKE_AUTOMOC TRUE)\n"
        "set(CMAKE_AUTOUIC TRUE)\n"
        "set(CMAKE_AUTORCC TRUE)\n"
        "\n"
        "if (UNIX)\n"
        "\tfind_package(X11 REQUIRED)\n"
        "endif()\n");
}

QByteArray qtLinkBlock()
{
    return QByteArrayLiteral("\n"
                             "\t$<$<BOOL:${Qt6_FOUND}>:Qt6::Core Qt6::Gui Qt6::Widgets>\n"
                             "\t$<$<BOOL:${Qt5_FOUND}>:Qt5::Core Qt5::Gui Qt5::Widgets>\n"
                             "\t$<$<BOOL:${UNIX}>:X11::X11>");
}

} // namespace

void generateVcxproj(const QString& path, const Config& config, const Sdk& sdk)
{
    const QString folder = Fs::parentPath(path);

    // The order is the compiler's search order: the project's own headers come before the
    // engine's, and the inherited directories come last. With an include folder and no SDL the
    // result is "include;..\include;%(AdditionalIncludeDirectories)".
    QStringList includes;
    if (pathExists(Fs::join(folder, QStringLiteral("include"))))
        includes << QStringLiteral("include");
    includes << QStringLiteral("../include");
    if (config.appApi == AppApi::Cpp_Sdl_Vs)
        includes << QStringLiteral("AppSDL") << QStringLiteral("../extern/include");
    includes << QStringLiteral("%(AdditionalIncludeDirectories)");
    for (QString& include : includes)
        include = msbuildPath(include);

    QStringList headers;
    QStringList sources;
    // Files that are neither headers nor .cpp sources are left out of both lists.
    for (const QString& file : Fs::filesRecursive(folder)) {
        if (isHeaderFile(file))
            headers << msbuildRelativePath(file, folder);
        else if (isCppSource(file))
            sources << msbuildRelativePath(file, folder);
    }

    Replacements replacements {
        { QByteArrayLiteral("$(INCLUDE_LIST)"), includes.join(QLatin1Char(';')).toUtf8() },
        { QByteArrayLiteral("$(HEADER_LIST)"), itemGroup(QStringLiteral("ClInclude"), headers) },
        { QByteArrayLiteral("$(SOURCE_LIST)"), itemGroup(QStringLiteral("ClCompile"), sources) },
    };
    replacements += commonReplacements(config, sdk);
    replaceInFile(path, replacements);
}

// The path is brought to "/" first and then turned to "\" as a whole, so the result does not
// depend on the host's separator.
QString msbuildRelativePath(const QString& path, const QString& folder)
{
    return msbuildPath(relativeTo(path, folder));
}

QByteArray itemGroup(const QString& kind, const QStringList& paths)
{
    // An empty list still gives the opening and closing tags, which MSBuild accepts as an empty
    // group. Both values go into one arg call, so a "%1" inside a file name is not taken for a
    // marker.
    QByteArray group = QByteArrayLiteral("  <ItemGroup>\n");
    for (const QString& path : paths) {
        // Escaped, so that a name such as R&D.cpp still gives a well-formed project file.
        group += QStringLiteral("    <%1 Include=\"%2\" />\n")
                     .arg(kind, path.toHtmlEscaped())
                     .toUtf8();
    }
    return group + QByteArrayLiteral("  </ItemGroup>");
}

bool isHeaderFile(QStringView path)
{
    const QStringView extension = Fs::extension(path);
    return extension == u"h" || extension == u"hpp";
}

void generateMakefile(const QString& path, const Config& config, const Sdk& sdk)
{
    const QString folder = Fs::parentPath(path);

    QByteArray includes;
    for (const char* include : { "../include" })
        includes += " -I\"" + QByteArray(include) + "\" ";

    // The text includes the variable name, so the placeholder stands for the whole assignment. The
    // backslash and line feed come before a path, not after it, so the last entry ends the
    // assignment; with no sources a plain "SRCS =" is left.
    QByteArray sources = QByteArrayLiteral("SRCS =");
    for (const QString& file : Fs::filesRecursive(folder)) {
        if (isCppSource(file))
            sources += "\\\n\t" + relativeTo(file, folder).toUtf8();
    }

    Replacements replacements {
        // Before the shared table: make wants the spaces of the name escaped.
        { QByteArrayLiteral("$(PROJECT_NAME)"), escapedProjectName(config).toUtf8() },
        { QByteArrayLiteral("$(INCLUDE_LIST)"), includes },
        { QByteArrayLiteral("$(SOURCE_LIST)"), sources },
    };
    replacements += commonReplacements(config, sdk);
    replaceInFile(path, replacements);
}

void generateQmakeProject(const QString& path, const Config& config, const Sdk& sdk)
{
    const QString folder = Fs::parentPath(path);
    // Direct3D 11 sources do not build with the Qt application.
    const QString direct3d = QStringLiteral("D3D11");

    QStringList headers;
    QStringList sources;
    QStringList forms;
    for (const QString& file : Fs::filesRecursive(folder)) {
        // The test is case-sensitive and looks at the whole listed path, so a directory with this
        // name excludes the headers and sources below it. Forms are kept regardless.
        const bool direct3dFile = file.contains(direct3d);
        if (isHeaderFile(file) && !direct3dFile)
            headers << file;
        if (isCppSource(file) && !direct3dFile)
            sources << file;
        if (Fs::hasExtension(file, u"ui"))
            forms << file;
    }

    const QDir dir(folder);
    Replacements replacements {
        { QByteArrayLiteral("$(INCLUDE_LIST)"),
          qmakeAssignment(
              dir, QStringLiteral("INCLUDEPATH"),
              { QStringLiteral("AppQt"), QStringLiteral("$$CORVNE_SDK_PATH/include") }) },
        { QByteArrayLiteral("$(HEADER_LIST)"),
          qmakeAssignment(dir, QStringLiteral("HEADERS"), headers) },
        { QByteArrayLiteral("$(SOURCE_LIST)"),
          qmakeAssignment(dir, QStringLiteral("SOURCES"), sources) },
        { QByteArrayLiteral("$(FORM_LIST)"), qmakeAssignment(dir, QStringLiteral("FORMS"), forms) },
    };
    replacements += commonReplacements(config, sdk);
    replaceInFile(path, replacements);
}

void generateCMakeLists(const QString& path, const Config& config, const Sdk& sdk,
                        Fs::IFileSystem* fs)
{
    // Without a file system the function returns before it changes the template.
    SOFT_ASSERT(fs, return );
    const QString folder = Fs::parentPath(path);
    // The same absolute folder serves for the listing and as the base of the relative paths, so
    // the two fit together even if `path` is relative.
    const QString absoluteFolder = QDir(folder).absolutePath();

    Replacements replacements {
        { QByteArrayLiteral("$(PROJECT_NAME)"), escapedProjectName(config).toUtf8() },
        { QByteArrayLiteral("$(SOURCE_LIST)"),
          cmakeSourceLines(fs->filesRecursive(absoluteFolder), absoluteFolder) },
        { QByteArrayLiteral("$(DOUBLE_PRECISION)"),
          config.precision == Precision::Double ? QByteArrayLiteral("1") : QByteArrayLiteral("0") },
    };
    replacements += commonReplacements(config, sdk);
    // In the Qt project this placeholder has been filled by the time this pass runs, and the pair
    // finds nothing.
    replacements.append({ QByteArrayLiteral("$(EXTRA_SOURCES)"), QByteArray() });
    // A plain CMake project has no use for the Qt parts, so their placeholders become empty. For
    // the Qt project generateQtCMakeLists has to fill them beforehand; this function would leave
    // them standing in the file.
    if (config.appApi == AppApi::Cpp_CMake) {
        replacements.append({ QByteArrayLiteral("$(FIND_QT)"), QByteArray() });
        replacements.append({ QByteArrayLiteral("$(LINK_QT)"), QByteArray() });
    }
    replaceInFile(path, replacements);
}

void generateQtCMakeLists(const QString& path, const Config& config, const Sdk& sdk,
                          Fs::IFileSystem* fs)
{
    // The Qt main sources are copied into the project's source folder (addQtMainSources: the
    // files directly in the SDK's folder, no subfolder), where "$(SOURCE_LIST)" already lists
    // them with every other file the project has. Listing the SDK's folder again here named them
    // twice, and its subfolders' files, which no step copies, once too many: nothing is added.
    const QByteArray extra;
    // This pass has to come before generateCMakeLists, which replaces $(EXTRA_SOURCES) with
    // nothing. The two Qt blocks contain no "$(...)" placeholder, so the second pass does not
    // alter them.
    replaceInFile(path,
                  Replacements {
                      { QByteArrayLiteral("$(EXTRA_SOURCES)"), extra },
                      { QByteArrayLiteral("$(FIND_QT)"), qtSearchBlock() },
                      { QByteArrayLiteral("$(LINK_QT)"), qtLinkBlock() },
                  });
    generateCMakeLists(path, config, sdk, fs);
}

QByteArray qmakeAssignment(const QDir& folder, const QString& variable, const QStringList& paths)
{
    QByteArray assignment = QStringLiteral("%1 += ").arg(variable).toUtf8();
    // QDir::relativeFilePath hands back a path that is already relative, so the INCLUDEPATH
    // entries, including the one that starts with a qmake variable, pass through unchanged. An
    // empty list leaves "FORMS += ", which adds nothing in qmake.
    for (const QString& path : paths)
        assignment += " \\\n\t" + folder.relativeFilePath(path).toUtf8();
    return assignment;
}

QString escapedProjectName(const Config& config)
{
    QString name = config.name;
    return name.replace(QLatin1Char(' '), QStringLiteral("\\ "));
}

} // namespace Pr::Private
