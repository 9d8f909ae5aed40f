#pragma once

// The reads of the application settings that starting a project needs. The settings themselves
// belong to the program (Cf::AppSettings), which no library may include.

#include "project/core/types.h"

#include <QString>

namespace Cf {

class IAppSettings
{
public:
    virtual ~IAppSettings() = default;

    // The user's video settings for every start.
    virtual Pr::VideoSettings videoSettings() const = 0;
    // The Qt folder put in front of PATH for qmake projects; empty when unset.
    virtual QString qtPath() const = 0;
};

} // namespace Cf
