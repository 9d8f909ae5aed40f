#pragma once

#include "package/records.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// Template version texts: an engine version, "_" and the template's own release number
// ("2.16.0.0_3").
namespace Template {

// The number after the last "_"; nothing when there is no "_" or it is not a number.
std::optional<int> versionSuffix(const QString& version);

// -1, 0 or 1 of a against b: the engine versions (numbers only), then the release numbers.
// Nothing when either text is not a template version, so such a text equals nothing, not even
// itself.
std::optional<int> compareVersions(const QString& a, const QString& b);

bool isGreater(const QString& a, const QString& b);

// Whether an SDK version is among the supported ones. A text that is not a version cannot be
// ruled out, so it counts as a match.
bool containsVersion(const QStringList& versions, const QString& version);

// The SDKs, in their order, whose version at least one of the template versions supports.
QVector<Pk::Sdk> filterSdksByVersions(const QVector<Pk::Sdk>& sdks,
                                      const QVector<Pk::TemplateVersion>& versions);

// The SDKs, in their order, of one of the products.
QVector<Pk::Sdk> filterSdksByProducts(const QVector<Pk::Sdk>& sdks,
                                      const QVector<QByteArray>& productIds);

} // namespace Template
