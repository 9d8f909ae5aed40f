#pragma once

// Reading back what the code under test wrote.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace TestSupport {

// The whole file, or nothing when it cannot be read.
QByteArray fileContents(const QString& path);

// The lines of a text file, without the empty one after the last line break.
QStringList readLines(const QString& path);

} // namespace TestSupport
