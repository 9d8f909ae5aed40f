/*
 * Forwards file opening to Utils::openUrl, with no code per OS.
 */
#include "project/fileassociations.h"

#include "utils/utils.h"

namespace Pr {

void SystemFileAssociations::openWithSystemHandler(const QString& path)
{
    Utils::openUrl(path);
}

} // namespace Pr
