#pragma once

// What the catalogue presenter tests start from: catalogue fixtures of the stand-in with changes
// of their own, and card pictures.

#include <QJsonObject>
#include <QSize>
#include <QString>

#include <functional>

namespace TestSupport {

// The stand-in's own fixture after `edit`, written to path.
bool writeEditedFixture(const QString& path, const std::function<void(QJsonObject&)>& edit);

// A PNG of that size; false when it could not be written.
bool writePng(const QString& path, int width, int height);
// The size of the picture at path; an invalid size when there is none.
QSize pictureSize(const QString& path);

} // namespace TestSupport
