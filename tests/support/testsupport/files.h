#pragma once

// Writing what a test starts from, and reading back what the code under test wrote.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace TestSupport {

// Writes the bytes, making the parent folders first; true when all of them were written.
bool writeFile(const QString& path, const QByteArray& bytes);

// The whole file, or nothing when it cannot be read.
QByteArray fileContents(const QString& path);

// The lines of a text file, without the empty one after the last line break.
QStringList readLines(const QString& path);

// Every entry below `folder` at any depth, hidden ones included, as paths relative to it, sorted.
QStringList treeEntries(const QString& folder);

// Every entry below `folder` (hidden ones included, links not entered, `except` and what is below
// it left out) with what a change could touch: kind, permissions, modification time, a link's
// text, a file's content. Two states compare equal when nothing in the tree changed.
QMap<QString, QString> treeState(const QString& folder, const QString& except = QString());

// `size` bytes that do not compress, the same for the same seed.
QByteArray randomBytes(int size, quint32 seed);

} // namespace TestSupport
