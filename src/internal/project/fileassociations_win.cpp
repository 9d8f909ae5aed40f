#include "project/fileassociations.h"

namespace Pr {

// The shell's association query is not built yet: no extension counts as associated.
std::optional<QString> SystemFileAssociations::associatedProgram(const QString&) const
{
    return std::nullopt;
}

} // namespace Pr
