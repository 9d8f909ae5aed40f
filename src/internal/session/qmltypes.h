#pragma once

namespace Cr {

// The session's error meta type and its enums in the com.corvane.session module. Idempotent; the
// program calls it while the application object is constructed, before any QML is loaded.
void registerSessionQmlTypes();

} // namespace Cr
