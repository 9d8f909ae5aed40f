#pragma once

namespace App {

// Every name the views import except the singletons: the libraries' registrations, the program's
// own types and meta types, and the window's resources. Idempotent; the launcher calls it right
// after the application object is constructed, before the first singleton, and tests that load
// views call it too.
void registerQmlTypes();

// The groups registerQmlTypes() gathers; each is idempotent too.
// The proxies of the add-on, asset and demo views.
void registerCatalogueQmlTypes();
// The SDK pickers of the template dialogs.
void registerTemplateDialogQmlTypes();
// Lets views compare a sample's type with Sample.Script ("Sample" of com.corvane.project).
void registerSampleQmlTypes();

} // namespace App
