/*
 * Joins the parts of an SDK's folder name with underscores; the version, when present, stands
 * third, between system and type.
 */
#include "package/kinds.h"

#include "package/packageservice.h"
#include "project/core/enums.h"

namespace Pk {

QString sdkFolderName(const Sdk& sdk)
{
    QStringList parts { Pr::editionKey(sdk.edition),
                        QString::fromLatin1(Utils::osTypeToString(sdk.osType)) };
    if (!isEditorSdk(sdk))
        parts.append(QString::fromUtf8(sdk.version));
    parts.append(Pr::sdkTypeKey(sdk.type));
    return parts.join(QLatin1Char('_'));
}

} // namespace Pk
