#pragma once

#include <QString>

#include <optional>

namespace Utils {

bool isValidVersion(const QString& version);
bool isHotfix(const QString& version);
// -1 less, 0 equal, 1 greater; nothing when either text is not a version.
std::optional<int> compareVersions(const QString& a, const QString& b, bool withSuffix = true);

} // namespace Utils
