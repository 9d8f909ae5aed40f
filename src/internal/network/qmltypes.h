#pragma once

namespace Net {

// The network's meta types (for queued connections and QVariant) and its enums in the
// com.corvane.net module. Idempotent; the program calls it while the application object is
// constructed, before any request is made.
void registerNetworkQmlTypes();

} // namespace Net
