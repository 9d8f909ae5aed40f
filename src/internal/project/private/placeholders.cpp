/*
 * Answers each query with an empty value, whatever configuration or SDK is passed; the
 * two-argument commonReplacements fetches its plugin list from configExternPlugins and hands over
 * to the three-argument form.
 */
#include "project/private/placeholders.h"

#include "project/core/types.h"

namespace Pr::Private {

Replacements commonReplacements(const Config&, const Sdk&, const QStringList&)
{
    return {};
}

Replacements commonReplacements(const Config& config, const Sdk& sdk)
{
    return commonReplacements(config, sdk, configExternPlugins(config));
}

QStringList configExternPlugins(const Config&)
{
    return {};
}

QString debugCommandLine(const Config&, const Sdk&, const QStringList&)
{
    return {};
}

Replacements launchJsonReplacements(const Config&, const Sdk&)
{
    return {};
}

QString startWorld(const Config&)
{
    return {};
}

QByteArray newProjectGuid()
{
    return {};
}

} // namespace Pr::Private
