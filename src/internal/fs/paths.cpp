#include "fs/paths.h"

#include "base/softassert.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>

namespace Fs {

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

int lastSeparator(QStringView path)
{
    for (int i = int(path.size()) - 1; i >= 0; --i) {
        if (isSeparator(path.at(i)))
            return i;
    }
    return -1;
}

// Index of the dot that starts the extension of the last component, or -1.
int extensionDot(QStringView path)
{
    const int start = lastSeparator(path) + 1;
    for (int i = int(path.size()) - 1; i >= start; --i) {
        if (path.at(i) == QLatin1Char('.'))
            return i;
    }
    return -1;
}

// Length of the part that ".." never climbs out of on Windows: "//server/", "C:/" or "C:".
int windowsRootLength(const QString& path)
{
    if (path.startsWith(QLatin1String("//"))) {
        const int slash = path.indexOf(QLatin1Char('/'), 2);
        return slash >= 0 ? slash + 1 : int(path.size());
    }
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':'))
        return path.size() > 2 && path.at(2) == QLatin1Char('/') ? 3 : 2;
    return 0;
}

QString windowsCleanPath(const QString& path)
{
    QString name = path;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int rootLength = windowsRootLength(name);
    if (rootLength == 0)
        return QDir::cleanPath(name);
    // Clean the rest as an absolute path, which keeps leftover ".." just as Windows keeps them
    // after a root, then put the root back in place of the leading "/".
    const QString rest = QDir::cleanPath(QLatin1Char('/') + name.mid(rootLength)).mid(1);
    QString result = name.left(rootLength) + rest;
    // Only a drive root keeps its trailing separator.
    if (result.size() > 1 && result.endsWith(QLatin1Char('/'))
        && !(result.size() == 3 && result.at(1) == QLatin1Char(':')))
        result.chop(1);
    return result;
}

} // namespace

QString cleanPath(const QString& path, Utils::OsType os)
{
    if (os == Utils::Win && Utils::Host::osType() != Utils::Win)
        return windowsCleanPath(path);
    return QDir::cleanPath(path);
}

QString join(const QString& base, const QString& relative, Utils::OsType os)
{
    if (base.isEmpty())
        return relative;
    return cleanPath(base + QLatin1Char('/') + relative, os);
}

QString joinParts(const QStringList& parts, Utils::OsType os)
{
    return cleanPath(parts.join(QLatin1Char('/')), os);
}

QString fileNameWithExtension(const QString& name, const QString& extension)
{
    return QStringLiteral("%1.%2").arg(name, extension);
}

QString fileName(QStringView path)
{
    return path.mid(lastSeparator(path) + 1).toString();
}

QString parentPath(QStringView path)
{
    const int separator = lastSeparator(path);
    if (separator < 0)
        return path.toString();
    return path.left(separator).toString();
}

QStringView extension(QStringView path)
{
    const int dot = extensionDot(path);
    if (dot < 0)
        return {};
    return path.mid(dot + 1);
}

bool hasExtension(QStringView path, QStringView extension)
{
    return Fs::extension(path).compare(extension, Qt::CaseInsensitive) == 0;
}

QString replaceExtension(const QString& path, QStringView extension)
{
    SOFT_ASSERT(!extension.isEmpty(), return path);
    const int dot = extensionDot(path);
    const QString base = dot < 0 ? path : path.left(dot);
    // One substitution pass: a "%1" inside the path must stay as it is.
    return QStringLiteral("%1.%2").arg(base, extension.toString());
}

QString relativePath(QStringView path, QStringView base)
{
    if (!path.startsWith(base))
        return path.toString();
    if (path.size() == base.size())
        return {};
    const bool atBoundary
        = isSeparator(path.at(base.size())) || (!base.isEmpty() && isSeparator(base.back()));
    if (!atBoundary)
        return path.toString();
    int start = int(base.size());
    while (start < path.size() && isSeparator(path.at(start)))
        ++start;
    return path.mid(start).toString();
}

QStringList files(const QString& path)
{
    const QDir dir(path);
    SOFT_ASSERT(dir.exists(), return {});
    QStringList result;
    QDirIterator it(path, QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext())
        result.append(it.next());
    return result;
}

QStringList filesRecursive(const QString& path)
{
    const QDir dir(path);
    SOFT_ASSERT(dir.exists(), return {});
    QStringList result;
    QDirIterator it(path, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        result.append(it.next());
    return result;
}

std::optional<QString> findFileRecursive(const QString& path,
                                         std::function<bool(const QString& path)> accept)
{
    const QDir dir(path);
    SOFT_ASSERT(dir.exists(), return std::nullopt);
    QDirIterator it(path, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (accept && accept(file))
            return file;
    }
    return std::nullopt;
}

QString rotateLogFiles(const QString& folder, const QString& base, int keep)
{
    const QDir dir(folder);
    if (dir.exists()) {
        const QStringList logs
            = dir.entryList({ QStringLiteral("%1_*.log").arg(base) }, QDir::Files, QDir::Time);
        const int kept = std::max(0, std::min(int(logs.size()), keep - 1));
        // Results are ignored on purpose: a file that stays does no harm to this run's log.
        for (int i = kept; i < logs.size(); ++i)
            QFile::remove(dir.filePath(logs.at(i)));
        // Oldest first, so that in the usual state every target name is already free.
        for (int n = kept - 1; n >= 0; --n) {
            const QString target = QStringLiteral("%1_%2.log").arg(base, QString::number(n + 1));
            if (logs.at(n) != target)
                QFile::rename(dir.filePath(logs.at(n)), dir.filePath(target));
        }
    }
    QDir().mkpath(folder);
    return join(folder, QStringLiteral("%1_0.log").arg(base));
}

} // namespace Fs
