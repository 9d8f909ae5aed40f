#pragma once

#include <QByteArray>

namespace Pk::Private {

// A package id becomes one element of settings keys (and of nothing else): it must not climb out
// of its group or reach into a sibling group.
bool isSafePackageId(const QByteArray& id);

} // namespace Pk::Private
