/*
 * Lays out project and demo folders on disk from an options struct, filling them with small text
 * stubs. Both builders resolve the target to an absolute root and create everything beneath it.
 * One success flag runs through the steps, so the first failure stops further writing, while what
 * was already written stays on disk.
 */
#include "fixturefolders.h"

#include "fixturefiles.h"
#include "fs/paths.h"
#include "project/private/sdklayout.h"
#include "utils/utils.h"

#include <QDir>

namespace FixtureSdk {

namespace {

using Private::makeDir;
using Private::writeFile;

// The stub names its own path, so a test can tell copies apart: "data/corvane.cfg" holds "fixture
// data/corvane.cfg" and a newline.
bool writeStub(const QString& root, const QString& relativePath)
{
    return writeFile(Fs::join(root, relativePath), "fixture " + relativePath.toUtf8() + '\n');
}

} // namespace

bool buildProjectFolder(const QString& folder, const ProjectFolderOptions& options)
{
    const QString root = QDir(folder).absolutePath();
    bool ok = makeDir(root);
    if (ok && options.bin)
        ok = makeDir(Fs::join(root, QStringLiteral("bin")));
    const QString ownData = Fs::joinParts({ QStringLiteral("data"), options.name });
    if (ok && options.ownEngineConfig)
        ok = writeStub(root, Fs::join(ownData, QStringLiteral("corvane.cfg")));
    if (ok && options.dataEngineConfig)
        ok = writeStub(root, QStringLiteral("data/corvane.cfg"));
    if (ok && options.systemScript)
        ok = writeStub(root, Fs::join(ownData, QStringLiteral("corvane.cpp")));

    const quint16 v = options.internalVersion;
    for (const QString& plugin : options.plugins) {
        // The file name grows in order: plugin name and suffix, then the precision, and last the
        // form the requested OS uses.
        const QString base
            = Pr::Private::vendorPluginName(v, plugin) + Pr::Private::pluginLibrarySuffix(v, false);
        const QString library
            = Utils::dllName(Pr::Private::binaryName(base, options.precision, false), options.os);
        ok = ok && writeStub(root, Fs::join(Pr::Private::pluginBinDir(v, plugin), library));
    }
    return ok;
}

std::optional<Pr::Demo> buildDemoFolder(const QString& folder, const DemoFolderOptions& options)
{
    const QString root = QDir(folder).absolutePath();
    bool ok = makeDir(Fs::join(root, QStringLiteral("bin")));
    if (ok && options.floatBin)
        ok = makeDir(Fs::join(root, QStringLiteral("bin/float")));
    if (ok && options.engineConfig)
        ok = writeStub(root, QStringLiteral("corvane.cfg"));
    for (const QString& file : options.files)
        ok = ok && writeStub(root, file);
    // A partly written folder yields no record, so callers never get a demo that lacks files.
    if (!ok)
        return std::nullopt;

    Pr::Demo demo;
    // The id ends in the same version as the field below, "fixture_demo-1.0" by default; change
    // both together.
    demo.id = options.name + QStringLiteral("-1.0");
    demo.version = QStringLiteral("1.0");
    demo.name = options.name;
    demo.path = root;
    demo.precision = options.precision;
    demo.dotnetApp = options.dotnetApp;
    demo.customApp = options.customApp;
    demo.command = options.command;
    demo.args = options.args;
    demo.defines = options.defines;
    demo.envPaths = options.envPaths;
    return demo;
}

} // namespace FixtureSdk
