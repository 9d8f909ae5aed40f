#pragma once

namespace Utils {

// The three notification service types (with their attached objects) and the resources of the
// notification views. Named apart from the utilities library's own registration.
void registerNotifyQmlTypes();

} // namespace Utils
