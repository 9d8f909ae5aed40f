#pragma once

namespace Pr {

// Registers the project module's QML types and the project meta types. Idempotent; the program
// calls it while the application object is constructed, before any QML is loaded.
void registerProjectQmlTypes();

} // namespace Pr
