#pragma once

// A broken precondition is logged and the caller goes on with a neutral result; the program never
// aborts on it. Usage: SOFT_ASSERT(dir.exists(), return {});

#define QUILLANE_SA_STR2(x) #x
#define QUILLANE_SA_STR(x) QUILLANE_SA_STR2(x)

namespace Base {
void reportSoftAssert(const char* text);
} // namespace Base

#define SOFT_ASSERT_TEXT(cond) \
    "SOFT ASSERT: \"" #cond "\" in file " __FILE__ ", line " QUILLANE_SA_STR(__LINE__)

#define SOFT_ASSERT(cond, action)                                                               \
    if (Q_LIKELY(cond)) {                                                                       \
    } else {                                                                                    \
        ::Base::reportSoftAssert(SOFT_ASSERT_TEXT(cond));                                       \
        action;                                                                                 \
    }                                                                                           \
    do {                                                                                        \
    } while (0)
