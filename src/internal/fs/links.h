#pragma once

#include "base/links.h"

#include <QHash>
#include <QString>
#include <QStringList>

// Symbolic links taken as the file system takes them, so that a check on a path holds for what a
// later call on the same path reaches.
namespace Fs {

// The text stored in the symbolic link at `path` (Base::readLink).
using Base::readLink;

// Where `path` leads: made absolute, every symbolic link on the way replaced by its target and
// "." and ".." taken at the point they stand, as the system does. The last element is kept as it
// is unless `followLast`: a removal unlinks a link, it does not reach through it. Elements that do
// not exist are kept as they are. Empty when a link cannot be read or links go round in a loop.
QString resolvedPath(const QString& path, bool followLast = true);

// Whether `path` is `folder` itself or lies below it once both are resolved (resolvedPath); the
// last element of `path` is followed only with `followLast`.
bool isReallyInside(const QString& folder, const QString& path, bool followLast = true);

// isReallyInside for many paths below one folder, as a copy of a whole tree asks it: the folder
// and each parent folder met are resolved once, and only the last element of each path is looked
// at again. Meant for the span of one operation that makes no links on the way: a link made in a
// parent folder after it was resolved goes unseen.
class InsideCheck
{
public:
    explicit InsideCheck(const QString& folder);

    bool operator()(const QString& path, bool followLast = true);

private:
    // A resolved folder taken apart; no root when it could not be resolved.
    struct Parent
    {
        QString root;
        QStringList elements;
        // The folder is the checked folder or lies below it: so does every entry in it that is
        // no link.
        bool inside = false;
    };

    QString base_;
    // Keyed by the parent folder as given.
    QHash<QString, Parent> parents_;
};

} // namespace Fs
