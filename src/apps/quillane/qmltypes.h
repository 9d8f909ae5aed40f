#pragma once

namespace App {

// Every name the views import except the singletons: the libraries' registrations, the program's
// own types and meta types, and the window's resources. Idempotent; the launcher calls it right
// after the application object is constructed, before the first singleton, and tests that load
// views call it too.
void registerQmlTypes();

} // namespace App
