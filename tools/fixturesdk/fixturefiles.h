#pragma once

// File helpers the fixture builders share.

#include <QByteArray>
#include <QString>

namespace FixtureSdk::Private {

// Makes the folder and its parents; true when it exists afterwards.
bool makeDir(const QString& path);

// Writes the bytes, making the parent folders first.
bool writeFile(const QString& path, const QByteArray& bytes);

} // namespace FixtureSdk::Private
