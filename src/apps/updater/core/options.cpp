/*
 * Turns the updater's command line into Options and checks that the folders can be used together.
 * parseArguments only makes sure the required options were given; checkPathLayout compares the
 * folders with one another, and checkUpdateFolder looks for the update on the disk. Both checks
 * return a message about the first problem found, or nothing. Comparisons use resolved paths,
 * while messages quote the paths as they were given.
 */
#include "core/options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace Updater {
namespace {

const QString privilegedOption = QStringLiteral("privileged");
const QString quillanePathOption = QStringLiteral("quillane-path");
const QString updatePathOption = QStringLiteral("update-path");
const QString backupPathOption = QStringLiteral("backup-path");
const QString logPathOption = QStringLiteral("log-path");

// Symbolic links are resolved for folders that exist, so that an alias cannot hide a nesting.
QString comparablePath(const QString& path)
{
    // canonicalFilePath is empty for a path that does not exist, such as a backup folder not made
    // yet; that path is only made absolute and cleaned.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

std::optional<Options> parseArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({ privilegedOption, QStringLiteral("run with superuser rights") });
    parser.addOption(
        { quillanePathOption, QStringLiteral("path to quillane"), quillanePathOption });
    parser.addOption({ updatePathOption, QStringLiteral("path to update"), updatePathOption });
    parser.addOption({ backupPathOption, QStringLiteral("path to backup"), backupPathOption });
    parser.addOption({ logPathOption, QStringLiteral("path to log"), QStringLiteral("log_file") });
    // The first list item is taken as the program name, not as an option.
    parser.process(arguments);

    Options options;
    options.privileged = parser.isSet(privilegedOption);
    options.installRoot = parser.value(quillanePathOption);
    options.updateDir = parser.value(updatePathOption);
    options.backupDir = parser.value(backupPathOption);
    options.logDir = parser.value(logPathOption);
    // Without a log path the log goes to the install root, which therefore has to be read first.
    if (options.logDir.isEmpty())
        options.logDir = options.installRoot;

    options.installRoot = trimTrailingSeparator(options.installRoot);
    options.updateDir = trimTrailingSeparator(options.updateDir);
    options.backupDir = trimTrailingSeparator(options.backupDir);
    options.logDir = trimTrailingSeparator(options.logDir);

    // isSet tells whether an option was given, not whether its value is empty: "--update-path="
    // passes here and is refused by checkPathLayout.
    if (!parser.isSet(quillanePathOption) || !parser.isSet(updatePathOption)
        || !parser.isSet(backupPathOption))
        return std::nullopt;
    return options;
}

QString trimTrailingSeparator(const QString& path)
{
    // "/data/" becomes "/data", "/data//" becomes "/data/", and a lone "/" becomes empty.
    if (!path.isEmpty() && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
        return path.left(path.size() - 1);
    return path;
}

bool isSameOrInside(const QString& path, const QString& parent, Utils::OsType os)
{
    const Qt::CaseSensitivity cs = os == Utils::Win ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (path.compare(parent, cs) == 0)
        return true;
    // The closing slash keeps siblings apart: "/opt/app2" starts with "/opt/app" but not with
    // "/opt/app/". A parent that already ends in a slash, such as "/", gets no second one.
    const QString prefix = parent.endsWith(QLatin1Char('/')) ? parent : parent + QLatin1Char('/');
    return path.startsWith(prefix, cs);
}

std::optional<QString> checkPathLayout(const QString& installRoot, const QString& updateDir,
                                       const QString& backupDir, Utils::OsType os)
{
    // An empty value would make every later path absolute from the file-system root.
    if (installRoot.isEmpty() || updateDir.isEmpty() || backupDir.isEmpty())
        return QStringLiteral("The install, update and backup paths must not be empty.");

    const QString install = comparablePath(installRoot);
    const QString update = comparablePath(updateDir);
    const QString backup = comparablePath(backupDir);
    const Qt::CaseSensitivity cs = os == Utils::Win ? Qt::CaseInsensitive : Qt::CaseSensitive;

    const auto same = [&](const QString& a, const QString& b) { return a.compare(b, cs) == 0; };
    const auto sameFolders = [](const QString& a, const QString& b) {
        return QStringLiteral("%1 and %2 are the same folder.").arg(a, b);
    };
    const auto nested = [](const QString& inner, const QString& outer) {
        return QStringLiteral("%1 lies inside %2.").arg(inner, outer);
    };

    // Equal folders are ruled out first, because isSameOrInside is also true for them and they
    // would be reported as nested.
    if (same(install, update))
        return sameFolders(installRoot, updateDir);
    if (same(install, backup))
        return sameFolders(installRoot, backupDir);
    if (same(update, backup))
        return sameFolders(updateDir, backupDir);
    // The update folder may lie inside the install root: the data folder can be the install root.
    if (isSameOrInside(install, update, os))
        return nested(installRoot, updateDir);
    // An install root "/srv/app" with the backup folder "/srv" ends here.
    if (isSameOrInside(install, backup, os))
        return nested(installRoot, backupDir);
    if (isSameOrInside(update, backup, os))
        return nested(updateDir, backupDir);
    return std::nullopt;
}

std::optional<QString> checkUpdateFolder(const QString& updateDir)
{
    // False for a missing path and for a plain file; a symbolic link to a folder passes.
    if (!QFileInfo(updateDir).isDir())
        return QStringLiteral("%1 is not a folder.").arg(updateDir);
    return std::nullopt;
}

} // namespace Updater
