#pragma once

// What a test case of the registries starts from: a work folder, a settings file nobody used
// before, and the file system and the settings on that file.

#include "config/configfile.h"
#include "config/settings.h"
#include "fs/filesystem.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace TestSupport {

struct Workspace
{
    // The settings file comes from freshConfigFile(`prefix`); check work.isValid() before use.
    explicit Workspace(const QString& prefix);

    QString path(const QString& relative) const { return work.filePath(relative); }

    // Declared in the order they are made; they go in the reverse one.
    QTemporaryDir work;
    std::unique_ptr<Cf::ConfigFile> config;
    std::unique_ptr<Fs::FileSystem> fs;
    std::unique_ptr<Cf::Settings> settings;
};

} // namespace TestSupport
