#pragma once

namespace Rest {

// The REST meta types (for queued connections and QVariant) and the error value in the
// com.corvane.rest module. Idempotent; the program calls it while the application object is
// constructed, before any request is made.
void registerRestQmlTypes();

} // namespace Rest
