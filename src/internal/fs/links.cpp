#include "fs/links.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace Fs {

namespace {

// Links followed for one path before it counts as a loop; the system's own limit.
constexpr int MaxLinks = 40;

// Splits an absolute path ("/" separators) into its root ("/", "C:/", "//server/share/") and the
// elements below it.
QString takeRoot(const QString& path, QStringList& elements)
{
    QString root;
    QString rest = path;
    if (rest.startsWith(QLatin1String("//"))) {
        const int server = rest.indexOf(QLatin1Char('/'), 2);
        const int share = server < 0 ? -1 : rest.indexOf(QLatin1Char('/'), server + 1);
        root = share < 0 ? rest + QLatin1Char('/') : rest.left(share + 1);
        rest = share < 0 ? QString() : rest.mid(share + 1);
    } else if (rest.size() >= 2 && rest.at(1) == QLatin1Char(':') && rest.at(0).isLetter()) {
        root = rest.left(2) + QLatin1Char('/');
        rest = rest.mid(2);
    } else {
        root = QStringLiteral("/");
    }
    elements = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return root;
}

QString absoluteText(const QString& path)
{
    const QString text = QDir::fromNativeSeparators(path);
    // QFileInfo would clean the path, taking ".." before the links it stands behind are resolved.
    return QDir::isAbsolutePath(text) ? text : QDir::currentPath() + QLatin1Char('/') + text;
}

QString joined(const QString& root, const QStringList& elements)
{
    return root + elements.join(QLatin1Char('/'));
}

QString resolved(const QString& path, bool followLast, int& links)
{
    QStringList pending;
    const QString root = takeRoot(absoluteText(path), pending);
    QStringList done;
    while (!pending.isEmpty()) {
        const QString element = pending.takeFirst();
        if (element == QLatin1String("."))
            continue;
        if (element == QLatin1String("..")) {
            if (!done.isEmpty())
                done.removeLast();
            continue;
        }
        const QString candidate = joined(root, done + QStringList { element });
        const bool last = pending.isEmpty();
        if ((!last || followLast) && QFileInfo(candidate).isSymLink()) {
            if (++links > MaxLinks)
                return QString();
            const QString text = QDir::fromNativeSeparators(readLink(candidate));
            if (text.isEmpty())
                return QString();
            QStringList target;
            if (QDir::isAbsolutePath(text)) {
                const QString targetRoot = takeRoot(text, target);
                if (targetRoot != root)
                    return resolved(joined(targetRoot, target + pending), followLast, links);
                done.clear();
            } else {
                target = text.split(QLatin1Char('/'), Qt::SkipEmptyParts);
            }
            pending = target + pending;
            continue;
        }
        done.append(element);
    }
    return joined(root, done);
}

} // namespace

QString resolvedPath(const QString& path, bool followLast)
{
    if (path.isEmpty())
        return QString();
    int links = 0;
    return resolved(path, followLast, links);
}

bool isReallyInside(const QString& folder, const QString& path, bool followLast)
{
    const QString base = resolvedPath(folder, true);
    const QString target = resolvedPath(path, followLast);
    if (base.isEmpty() || target.isEmpty())
        return false;
    const Qt::CaseSensitivity sensitivity =
#ifdef Q_OS_WIN
        Qt::CaseInsensitive;
#else
        Qt::CaseSensitive;
#endif
    if (target.compare(base, sensitivity) == 0)
        return true;
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    return target.startsWith(prefix, sensitivity);
}

} // namespace Fs
