#include "fs/links.h"

#include "fs/nativecalls.h"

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

QString resolved(const QString& path, bool followLast, int& links);

// Resolves the elements of `pending` one after the other below `root` and the already resolved
// elements `done`.
QString resolvedFrom(const QString& root, QStringList done, QStringList pending, bool followLast,
                     int& links)
{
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

QString resolved(const QString& path, bool followLast, int& links)
{
    QStringList pending;
    const QString root = takeRoot(absoluteText(path), pending);
    return resolvedFrom(root, {}, pending, followLast, links);
}

Qt::CaseSensitivity pathCase()
{
#ifdef Q_OS_WIN
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

bool isSameOrBelow(const QString& base, const QString& target)
{
    if (base.isEmpty() || target.isEmpty())
        return false;
    if (target.compare(base, pathCase()) == 0)
        return true;
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    return target.startsWith(prefix, pathCase());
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
    return isSameOrBelow(resolvedPath(folder, true), resolvedPath(path, followLast));
}

InsideCheck::InsideCheck(const QString& folder)
    : base_(resolvedPath(folder, true))
{
}

bool InsideCheck::operator()(const QString& path, bool followLast)
{
    const QString text = QDir::fromNativeSeparators(path);
    const int slash = text.lastIndexOf(QLatin1Char('/'));
    const QString parent = text.left(slash);
    const QString name = text.mid(slash + 1);
    // Only a plain absolute path splits into a parent that resolves the same on its own; "." and
    // ".." are taken where they stand, and a root has no parent to keep.
    const bool plain = slash > 0 && QDir::isAbsolutePath(parent) && !name.isEmpty()
        && name != QLatin1String(".") && name != QLatin1String("..")
        && !text.contains(QLatin1String("/./")) && !text.contains(QLatin1String("/../"))
        && !text.contains(QLatin1String("//"));
    if (!plain)
        return isSameOrBelow(base_, resolvedPath(path, followLast));
    auto known = parents_.constFind(parent);
    if (known == parents_.cend()) {
        Parent resolvedParent;
        const QString real = resolvedPath(parent, true);
        if (!real.isEmpty()) {
            resolvedParent.root = takeRoot(real, resolvedParent.elements);
            resolvedParent.inside = isSameOrBelow(base_, real);
        }
        known = parents_.insert(parent, resolvedParent);
    }
    if (known->root.isEmpty())
        return false;
    // The common case of a tree copy, asked once per file: one look at the entry itself.
    if (known->inside && !(followLast && isSymbolicLink(text)))
        return true;
    int links = 0;
    return isSameOrBelow(base_,
                         resolvedFrom(known->root, known->elements, { name }, followLast, links));
}

} // namespace Fs
