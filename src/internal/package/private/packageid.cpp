/*
 * Keeps ids to one path component: "a.b" passes, "../x" fails.
 */
#include "package/packageid.h"

namespace Pk::Private {

bool isSafePackageId(const QByteArray& id)
{
    return !id.isEmpty() && id != "." && id != ".." && !id.contains('/') && !id.contains('\\');
}

} // namespace Pk::Private
