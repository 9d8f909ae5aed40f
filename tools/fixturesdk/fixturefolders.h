#pragma once

// Fixture project and demo folders: the files a start of a project or a demo looks for, with a
// few bytes in each. Library names follow the host's form (or the OS asked for).

#include "base/ostype.h"
#include "project/core/enums.h"
#include "project/core/types.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace FixtureSdk {

struct ProjectFolderOptions
{
    // The project's name (the settings' `name`): the folder below "data" that holds its own
    // configuration and system script.
    QString name = QStringLiteral("Fixture");
    // Selects the plugin folders' layout.
    quint16 internalVersion = 57;
    Pr::Precision precision = Pr::Precision::Float;
    Utils::OsType os = Utils::Host::osType();

    // "bin" (made anyway when plugins are asked for).
    bool bin = true;
    // "data/<name>/corvane.cfg" and "data/corvane.cfg".
    bool ownEngineConfig = false;
    bool dataEngineConfig = false;
    // "data/<name>/corvane.cpp".
    bool systemScript = false;
    // Release engine plugin libraries in the project's plugin folders, in the project's
    // precision.
    QStringList plugins;
};

// Writes the project folder into `folder` (made when missing); false when a file could not be
// written.
bool buildProjectFolder(const QString& folder, const ProjectFolderOptions& options);

struct DemoFolderOptions
{
    QString name = QStringLiteral("fixture_demo");
    Pr::Precision precision = Pr::Precision::Float;
    // A .NET demo; else one that runs `customApp` (empty: the SDK's own "main").
    bool dotnetApp = false;
    QString customApp;
    QString command;
    QString args;
    QString defines;
    QStringList envPaths;

    // "bin/float" next to "bin", which is always made.
    bool floatBin = false;
    // "corvane.cfg" in the demo folder.
    bool engineConfig = false;
    // Further files by path relative to the demo folder ("data/demo.world", "config/a.CFG").
    QStringList files;
};

// Writes the demo folder into `folder` (made when missing) and returns its record, or nothing when
// a file could not be written.
std::optional<Pr::Demo> buildDemoFolder(const QString& folder, const DemoFolderOptions& options);

} // namespace FixtureSdk
