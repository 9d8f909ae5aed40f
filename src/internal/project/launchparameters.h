#pragma once

// One start of an engine program (a project's binary, the editor, a demo, a sample) and the engine
// command line made from it. The user's argument texts are folded into the same record, so what
// they set replaces what the builders chose instead of being passed twice.

#include "project/core/enums.h"

#include <QString>
#include <QStringList>

namespace Pr {

struct LaunchParameters
{
    // How the program is started.
    enum class AppKind : quint8 {
        Native = 0, // an ordinary executable
        DotNetFramework = 1, // a C# program for the .NET Framework
        DotNet = 2, // a .NET assembly run by "dotnet"
        DotNetRun = 3, // a C# project file run by "dotnet run"
    };

    QString binPath; // also the working directory of the started program
    QString program; // file name inside binPath
    QStringList pathDirs; // put in front of PATH
    quint16 internalVersion = 0; // of the SDK; selects the option forms
    AppKind appKind = AppKind::Native;
    bool debug = false;
    VideoApp videoApp = VideoApp::VideoAuto;
    qint8 vsync = 0;
    qint8 refresh = 0;
    qint8 multisample = -1; // -1: not passed
    qint8 videoDebug = 0;
    float gamma = 1.0f; // read from the user's arguments only; never passed on
    qint8 videoMode = 1; // -1: the width and height below
    qint16 width = 960;
    qint16 height = 540;
    qint8 resizable = 1;
    qint8 fullscreen = 0; // 0 window, 1 fullscreen, 2 fullscreen on the output device
    qint8 offscreen = 0;
    SoundApp soundApp = SoundApp::SoundAuto;
    QString dataPath = QStringLiteral("../data/"); // relative to binPath
    QStringList externPackages;
    QStringList extraDataPaths;
    QStringList pluginPaths;
    QString cachePath;
    QString engineConfig;
    QString engineLog;
    QString systemScript;
    QString editorScript;
    QString guiPath;
    QString projectName;
    StereoMode stereoMode = StereoMode::Disabled;
    MonitorMode monitorMode = MonitorMode::Single;
    // Render settings; -1: not passed.
    qint8 textureQuality = -1;
    qint8 anisotropy = -1;
    qint8 filter = -1;
    qint8 shaderQuality = -1;
    qint8 depthOfField = -1;
    qint8 motionBlur = -1;
    qint8 reflection = -1;
    qint8 refraction = -1;
    qint8 parallax = -1;
    qint8 shadowShafts = -1;
    qint8 ssao = -1;
    qint8 shadows = -1;
    qint8 taa = -1;
    qint8 fxaa = -1;
    qint8 antialiasing = -1;
    qint8 materialsLoadingMode = -1; // -1: not passed
    qint8 microprofile = 0; // -1: not passed
    bool readOnlyConfig = true; // the engine does not save its configuration
    QString world;
    QStringList extraArgs; // appended verbatim at the end
    QStringList consoleCommands;
    QStringList externPlugins;
    QStringList externDefines;
};

// The tokens of a user's argument text: quoted parts stay one token (escaped quotes inside stay
// as written), everything else splits at white space; one leading and one trailing quote go.
QStringList splitArguments(const QString& text);

// Folds the engine options among the tokens into the record; the other tokens are appended to
// extraArgs. Values that do not convert count as 0; unknown video or sound applications change
// nothing.
void parseEngineArguments(const QStringList& arguments, LaunchParameters& parameters);

// The engine's argument list for the record, in the engine's order, with the SDK metadata's
// monitor and stereo options of the record's internal version.
QStringList buildCommandLine(const LaunchParameters& parameters);

namespace Private {

// Appends each of `parts` that `list` did not hold before the call, repeats included.
void appendMissing(QStringList& list, const QStringList& parts);

} // namespace Private

} // namespace Pr
