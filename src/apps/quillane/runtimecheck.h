#pragma once

#include "base/ostype.h"

#include <QString>

#include <functional>

namespace App::Private {

// Logs the versions of the runtime libraries the program was built against; warns when one is
// older than needed. Never stops the start. The libraries are Windows's (the Visual C++ runtime):
// on any other os nothing is looked up or logged.
void checkRuntimeLibraries(const std::function<QString(const QString& module)>& moduleVersion
                           = nullptr,
                           Utils::OsType os = Utils::Host::osType());

} // namespace App::Private
