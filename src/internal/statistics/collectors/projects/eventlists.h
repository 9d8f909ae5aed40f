#pragma once

#include "base/softassert.h"
#include "package/records.h"

#include <QVariant>

namespace Statistics::Private {

// The stored list followed by the fresh one; anything but a list counts as empty.
QVariant concatenate(const QVariant& old_data, const QVariant& new_data);

// {"product", "version"} of an SDK, both as byte strings.
QVariant sdkObject(const Pk::Sdk& sdk);

} // namespace Statistics::Private

// A soft assert whose condition text names the registry as the program's other parts do
// (by reference), while the collectors hold it by pointer.
#define STATISTICS_REGISTRY_ASSERT(cond, text, action)                                             \
    if (Q_LIKELY(cond)) {                                                                          \
    } else {                                                                                       \
        ::Base::reportSoftAssert("SOFT ASSERT: \"" text "\" in file " __FILE__                     \
                                 ", line " QUILLANE_SA_STR(__LINE__));                             \
        action;                                                                                    \
    }                                                                                              \
    do {                                                                                           \
    } while (0)
