/*
 * Supplies the IDE and build files of an SDK's templates, chosen by API and relative path, and
 * writes them into the SDK folder. One function lists the file names of an API, a second maps a
 * listed name to its text, and the writer loops over the first and asks the second. The texts are
 * stored with their $(NAME) placeholders intact, since nothing here replaces them. A new template
 * file therefore needs both an entry in the list and a branch in the lookup.
 */
#include "fixtureidetemplates.h"

#include "fixturefiles.h"
#include "fs/paths.h"
#include "project/core/types.h"
#include "project/private/sdklayout.h"

namespace FixtureSdk {

namespace {

using Pr::AppApi;

// The literal opens on the same line because an XML declaration must be the first thing in the
// file. $(EXTRA_DEFINES) touches WIN64 with nothing between, so a non-empty replacement has to end
// in its own semicolon. An empty $(DOUBLE) gives Corvane_x64.lib. The %(...) entries are MSBuild's
// inherited values, not placeholders, and must survive replacement.
const char* const VcxprojTemplate = R"~(<?xml version="1.0" encoding="utf-8"?>
<Project DefaultTargets="Build" ToolsVersion="15.0" xmlns="http://schemas.microsoft.com/developer/msbuild/2003">
  <PropertyGroup Label="Globals">
    <ProjectGuid>$(PROJECT_GUID)</ProjectGuid>
    <RootNamespace>$(PROJECT_NAME)</RootNamespace>
    <CorvaneWorld>$(WORLD_NAME)</CorvaneWorld>
    <CorvaneDoublePrecision>$(DOUBLE_PRECISION)</CorvaneDoublePrecision>
    <CorvaneMocOptions>$(MOC_DOUBLE)</CorvaneMocOptions>
  </PropertyGroup>
  <ItemDefinitionGroup>
    <ClCompile>
      <AdditionalIncludeDirectories>$(INCLUDE_LIST)</AdditionalIncludeDirectories>
      <PreprocessorDefinitions>$(EXTRA_DEFINES)WIN64;%(PreprocessorDefinitions)</PreprocessorDefinitions>
    </ClCompile>
    <Link>
      <AdditionalDependencies>Corvane$(DOUBLE)_x64.lib;%(AdditionalDependencies)</AdditionalDependencies>
    </Link>
  </ItemDefinitionGroup>
  <PropertyGroup>
    <OutDir>$(SDK_PATH)bin\</OutDir>
    <LocalDebuggerCommandArguments>$(DEBUG_COMMAND)</LocalDebuggerCommandArguments>
  </PropertyGroup>
$(HEADER_LIST)
$(SOURCE_LIST)
</Project>
)~";

// make reads this one for real: the placeholders that mean nothing to make sit in comments.
const char* const MakefileTemplate = R"~(# $(PROJECT_GUID): $(PROJECT_NAME), world $(WORLD_NAME)
# Debug arguments: $(DEBUG_COMMAND)
TARGET = $(PROJECT_NAME)
SDK = $(SDK_PATH)
CXXFLAGS +=$(INCLUDE_LIST)$(EXTRA_DEFINES)-DCORVANE_DOUBLE_PRECISION=$(DOUBLE_PRECISION) $(MOC_DOUBLE)
LDLIBS += -L$(SDK_PATH)bin -lCorvane$(DOUBLE)_x64

$(SOURCE_LIST)

OBJS = $(SRCS:.cpp=.o)

all: $(TARGET)

$(TARGET): $(OBJS)
	$(CXX) $(LDFLAGS) -o "$@" $(OBJS) $(LDLIBS)
)~";

// qmake expands its own variables with $$, which keeps them apart from the $(...) placeholders.
// $$PWD is the folder of the .pro file, so the SDK path is written relative to the project. The
// list placeholders stand alone on their lines, so each replacement has to be a complete qmake
// statement, or empty.
const char* const QmakeTemplate = R"~(# $(PROJECT_GUID): $(PROJECT_NAME), world $(WORLD_NAME)
# Debug arguments: $(DEBUG_COMMAND)
TEMPLATE = app
TARGET = $(PROJECT_NAME)
QT += core gui widgets
DEFINES += $(EXTRA_DEFINES) CORVANE_DOUBLE_PRECISION=$(DOUBLE_PRECISION)
QMAKE_MOC_OPTIONS += $(MOC_DOUBLE)
CORVNE_SDK_PATH = $$PWD/$(SDK_PATH)
LIBS += -L$$CORVNE_SDK_PATH/bin -lCorvane$(DOUBLE)_x64

$(INCLUDE_LIST)

$(HEADER_LIST)

$(SOURCE_LIST)

$(FORM_LIST)
)~";

// Both CMake flavours share it (one folder in the SDK). It declares C++, which Qt's CMake packages
// need to be found; it checks that every listed source exists.
const char* const CMakeTemplate = R"~(# $(PROJECT_GUID): world $(WORLD_NAME)
cmake_minimum_required(VERSION 3.16)
project($(PROJECT_NAME) LANGUAGES CXX)

set(CORVANE_SDK_PATH "${CMAKE_CURRENT_LIST_DIR}/$(SDK_PATH)")
set(CORVANE_DOUBLE_PRECISION $(DOUBLE_PRECISION))
set(CORVANE_DEFINES "$(EXTRA_DEFINES)$(MOC_DOUBLE)")
set(CORVANE_LIBRARY Corvane$(DOUBLE)_x64)
set(CORVANE_DEBUG_ARGS [=[$(DEBUG_COMMAND)]=])
$(FIND_QT)
set(PROJECT_SOURCES
$(SOURCE_LIST)$(EXTRA_SOURCES))

foreach(source IN LISTS PROJECT_SOURCES)
	if (NOT EXISTS "${source}")
		message(FATAL_ERROR "Listed source is missing: ${source}")
	endif ()
endforeach ()
list(LENGTH PROJECT_SOURCES source_count)
message(STATUS "Sources: ${source_count}")

add_library(corvane_app INTERFACE)
target_link_libraries(corvane_app INTERFACE$(LINK_QT))
)~";

// The project GUID is fixed here, unlike in the other project templates, because the solution
// template repeats it; the two must stay equal. Default compile items are switched off since the
// .NET SDK would otherwise pick up every .cs file below the project, and sources listed explicitly
// as well would be reported as duplicates. $(SDK_PATH) runs straight into "bin", so its
// replacement needs a trailing separator.
const char* const DotNetProjectTemplate = R"~(<Project Sdk="Microsoft.NET.Sdk">
  <PropertyGroup>
    <OutputType>Exe</OutputType>
    <TargetFramework>net6.0</TargetFramework>
    <AssemblyName>$(PROJECT_NAME)</AssemblyName>
    <ProjectGuid>{0F3C9B2A-61D7-4E85-A1B0-C7D2E4F61A09}</ProjectGuid>
    <Platforms>$(DEFAULT_PLATFORM)</Platforms>
    <DefineConstants>$(EXTRA_DEFINES)TRACE</DefineConstants>
    <CorvaneWorld>$(WORLD_NAME)</CorvaneWorld>
    <CorvaneDoublePrecision>$(DOUBLE_PRECISION)</CorvaneDoublePrecision>
    <CorvaneMocOptions>$(MOC_DOUBLE)</CorvaneMocOptions>
    <StartArguments>$(DEBUG_COMMAND)</StartArguments>
    <EnableDefaultCompileItems>false</EnableDefaultCompileItems>
  </PropertyGroup>
  <ItemGroup>
    <Reference Include="CorvaneSharp$(DOUBLE)_x64">
      <HintPath>$(SDK_PATH)bin\CorvaneSharp$(DOUBLE)_x64.dll</HintPath>
    </Reference>
  </ItemGroup>
$(SOURCE_LIST)
</Project>
)~";

// $(Platform) is a real MSBuild property here, not a placeholder: the condition applies the
// default only when the build was given no platform. Replacement must leave it alone.
const char* const FrameworkProjectTemplate = R"~(<?xml version="1.0" encoding="utf-8"?>
<Project ToolsVersion="15.0" xmlns="http://schemas.microsoft.com/developer/msbuild/2003">
  <PropertyGroup>
    <Platform Condition=" '$(Platform)' == '' ">$(DEFAULT_PLATFORM)</Platform>
    <ProjectGuid>$(PROJECT_GUID)</ProjectGuid>
    <OutputType>Exe</OutputType>
    <AssemblyName>$(PROJECT_NAME)</AssemblyName>
    <DefineConstants>$(EXTRA_DEFINES)TRACE</DefineConstants>
    <CorvaneWorld>$(WORLD_NAME)</CorvaneWorld>
    <CorvaneDoublePrecision>$(DOUBLE_PRECISION)</CorvaneDoublePrecision>
    <CorvaneMocOptions>$(MOC_DOUBLE)</CorvaneMocOptions>
    <StartArguments>$(DEBUG_COMMAND)</StartArguments>
  </PropertyGroup>
  <ItemGroup>
    <Reference Include="CorvaneSharp$(DOUBLE)_x64">
      <HintPath>$(SDK_PATH)bin\CorvaneSharp$(DOUBLE)_x64.dll</HintPath>
    </Reference>
  </ItemGroup>
$(SOURCE_LIST)
</Project>
)~";

// A solution as Visual Studio writes one for an SDK-style C# project: the project's type GUID, its
// own GUID (the one its project file names) and the configurations of both.
const char* const SolutionTemplate = R"~(
Microsoft Visual Studio Solution File, Format Version 12.00
# Visual Studio Version 17
VisualStudioVersion = 17.0.31903.59
MinimumVisualStudioVersion = 10.0.40219.1
Project("{9A19103F-16F7-4668-BE54-9A1E7A4F7556}") = "$(PROJECT_NAME)", "$(PROJECT_NAME).csproj", "{0F3C9B2A-61D7-4E85-A1B0-C7D2E4F61A09}"
EndProject
Global
	GlobalSection(SolutionConfigurationPlatforms) = preSolution
		Debug|x64 = Debug|x64
		Release|x64 = Release|x64
	EndGlobalSection
	GlobalSection(ProjectConfigurationPlatforms) = postSolution
		{0F3C9B2A-61D7-4E85-A1B0-C7D2E4F61A09}.Debug|x64.ActiveCfg = Debug|x64
		{0F3C9B2A-61D7-4E85-A1B0-C7D2E4F61A09}.Debug|x64.Build.0 = Debug|x64
		{0F3C9B2A-61D7-4E85-A1B0-C7D2E4F61A09}.Release|x64.ActiveCfg = Release|x64
		{0F3C9B2A-61D7-4E85-A1B0-C7D2E4F61A09}.Release|x64.Build.0 = Release|x64
	EndGlobalSection
	GlobalSection(SolutionProperties) = preSolution
		HideSolutionNode = FALSE
	EndGlobalSection
EndGlobal
)~";

// The arguments sit between bare brackets, so the replacement must be JSON strings separated by
// commas; an empty one leaves a valid empty array. The preLaunchTask value has to match the label
// in the tasks template. ${workspaceFolder}, with braces, is left for the editor to expand.
const char* const LaunchJsonTemplate = R"~({
    "version": "0.2.0",
    "configurations": [
        {
            "name": "$(PROJECT_NAME)",
            "type": "coreclr",
            "request": "launch",
            "preLaunchTask": "build",
            "program": "${workspaceFolder}/bin/$(PROJECT_NAME).dll",
            "args": [$(DEBUG_COMMAND)],
            "cwd": "${workspaceFolder}/bin"
        }
    ]
}
)~";

const char* const TasksJsonTemplate = R"~({
    "version": "2.0.0",
    "tasks": [
        {
            "label": "build",
            "command": "dotnet",
            "type": "process",
            "args": ["build", "${workspaceFolder}/$(PROJECT_NAME).csproj"]
        }
    ]
}
)~";

// Here the arguments form a single JSON string, not array elements as in the launch template, so
// quotes inside the replacement must be escaped.
const char* const LaunchSettingsTemplate = R"~({
  "profiles": {
    "CorvaneApp": {
      "commandName": "Project",
      "commandLineArgs": "$(DEBUG_COMMAND)",
      "workingDirectory": "bin"
    }
  }
}
)~";

} // namespace

// The names are relative to the API's template folder and also serve as the lookup keys of
// ideTemplateFile, so the spelling must match there.
QStringList ideTemplateFiles(Pr::AppApi api)
{
    switch (api) {
    case AppApi::Cpp_Vs2015:
    case AppApi::Cpp_Vs2013:
    case AppApi::Cpp_Sdl_Vs:
        return { QStringLiteral("CorvaneApp.vcxproj") };
    case AppApi::Cpp_GnuMake:
        return { QStringLiteral("Makefile") };
    case AppApi::Cpp_QMake:
        return { QStringLiteral("CorvaneApp.pro") };
    case AppApi::Cpp_CMake:
    case AppApi::Cpp_CMake_QtBased:
        return { QStringLiteral("CMakeLists.txt") };
    case AppApi::Cs_Dnc:
        return { QStringLiteral("main.csproj"), QStringLiteral("main.sln"),
                 QStringLiteral(".vscode/launch.json"), QStringLiteral(".vscode/tasks.json"),
                 QStringLiteral("Properties/launchSettings.json") };
    case AppApi::Cs_Vs:
        return { QStringLiteral("CorvaneApp.csproj") };
    // An API without templates gets an empty list; writeIdeTemplate then creates just the folder,
    // and every text lookup returns empty bytes.
    default:
        return {};
    }
}

QByteArray ideTemplateFile(Pr::AppApi api, const QString& relative)
{
    // Rejecting unlisted names first ties each text to its API: "Makefile" asked for with
    // Cpp_CMake gives empty bytes. It also makes the unconditional return at the end valid.
    if (!ideTemplateFiles(api).contains(relative))
        return {};
    if (relative.endsWith(QLatin1String(".vcxproj")))
        return VcxprojTemplate;
    if (relative == QLatin1String("Makefile"))
        return MakefileTemplate;
    if (relative.endsWith(QLatin1String(".pro")))
        return QmakeTemplate;
    if (relative == QLatin1String("CMakeLists.txt"))
        return CMakeTemplate;
    // This exact match must precede the ".csproj" suffix test, which "main.csproj" would also pass
    // and so receive the wrong project format.
    if (relative == QLatin1String("main.csproj"))
        return DotNetProjectTemplate;
    if (relative.endsWith(QLatin1String(".csproj")))
        return FrameworkProjectTemplate;
    if (relative == QLatin1String("main.sln"))
        return SolutionTemplate;
    if (relative == QLatin1String(".vscode/launch.json"))
        return LaunchJsonTemplate;
    if (relative == QLatin1String(".vscode/tasks.json"))
        return TasksJsonTemplate;
    // The one listed name left here is "Properties/launchSettings.json". A name added to the list
    // without its own branch would silently get this text.
    return LaunchSettingsTemplate;
}

// An empty template path counts as failure before anything is created. After a failed write the
// remaining files are skipped.
bool writeIdeTemplate(const Pr::Sdk& sdk, Pr::AppApi api)
{
    const QString folder = Pr::Private::ideTemplatePath(sdk, api);
    bool ok = !folder.isEmpty() && Private::makeDir(folder);
    for (const QString& relative : ideTemplateFiles(api))
        ok = ok && Private::writeFile(Fs::join(folder, relative), ideTemplateFile(api, relative));
    return ok;
}

// The header lies in a subfolder, so whatever copies these sources has to keep relative paths.
QStringList qtMainSourceFiles()
{
    return { QStringLiteral("main_qt.cpp"), QStringLiteral("AppQt/AppWindow.h") };
}

bool writeQtMainSources(const Pr::Sdk& sdk)
{
    // The folder is looked up for the qmake API. Each file holds only its relative path as a C++
    // comment, such as "// main_qt.cpp".
    const QString folder = Pr::Private::mainSourcePath(sdk, AppApi::Cpp_QMake);
    bool ok = true;
    for (const QString& relative : qtMainSourceFiles())
        ok = ok && Private::writeFile(Fs::join(folder, relative), "// " + relative.toUtf8() + '\n');
    return ok;
}

} // namespace FixtureSdk
