/*
 * Makes the config file object first, then hands its pointer to both the file system and the
 * settings.
 */
#include "testsupport/workspace.h"

#include "testsupport/home.h"

namespace TestSupport {

Workspace::Workspace(const QString& prefix)
    : config(freshConfigFile(prefix))
    , fs(std::make_unique<Fs::FileSystem>(config.get()))
    , settings(std::make_unique<Cf::Settings>(config.get()))
{
}

} // namespace TestSupport
