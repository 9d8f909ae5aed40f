#pragma once

#include <QtGlobal>

// A broken precondition is logged and the caller goes on with a neutral result; the program never
// aborts on it. Usage: SOFT_ASSERT(dir.exists(), return {});
// The action runs in the caller's scope, so `return`, `continue` and `break` work as written.

#define QUILLANE_SA_STR2(x) #x
#define QUILLANE_SA_STR(x) QUILLANE_SA_STR2(x)

namespace Base {
// Logs text as it is, at debug level in the default category.
void reportSoftAssert(const char* text);
} // namespace Base

// The condition is stringified here, not in a helper macro, so that it reads exactly as written
// (a helper would see it with its macros already expanded).
#define SOFT_ASSERT(cond, action)                                                                  \
    if (Q_LIKELY(cond)) {                                                                          \
    } else {                                                                                       \
        ::Base::reportSoftAssert("SOFT ASSERT: \"" #cond "\" in file " __FILE__                    \
                                 ", line " QUILLANE_SA_STR(__LINE__));                             \
        action;                                                                                    \
    }                                                                                              \
    do {                                                                                           \
    } while (0)
