#pragma once

// A .NET project's C# project file and solution after the content steps: only the configurations
// whose referenced engine assemblies were copied into the project stay, and each of them is built
// once. All rewrites go through save files, so a failed write leaves the user's file as it was.

#include <pugixml.hpp>

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

namespace Pr {

struct Config;

namespace Private {

class IProjectProcessingTask;

// Configuration name -> the assembly paths its item group references.
using HintPathMap = QHash<QString, QStringList>;

// Saves a document with every apostrophe written as "&apos;". Chunk boundaries do not matter:
// each byte is replaced on its own.
class CsprojXmlWriter : public pugi::xml_writer
{
public:
    explicit CsprojXmlWriter(QIODevice* device);
    ~CsprojXmlWriter() override;
    void write(const void* data, size_t size) override;

private:
    QIODevice* device_;
};

// Cs_Dnc only: an action that updates (and builds) the C# project of `config` in the step list's
// project folder.
void addCsprojUpdateAction(IProjectProcessingTask& task, const Config& config);
// Cs_Dnc only: an action that writes the C# project's apostrophes as "&apos;".
void addCsprojEscapeAction(IProjectProcessingTask& task, const Config& config);

// <projectFolder>/<name>.csproj with every "'" as "&apos;"; a second run changes nothing.
void escapeCsprojApostrophes(const QString& projectFolder, const QString& name);
// Keeps the valid configurations in <name>.csproj and <name>.sln, then builds each of them.
void updateCsproj(const QString& projectFolder, const QString& name);

// The configuration a "Condition" attribute of the form '$(Configuration)' == 'X' names.
std::optional<QString> conditionConfiguration(const pugi::xml_attribute& attribute);
// From the root's item groups, in document order; a later group for a configuration wins.
HintPathMap configurationHintPaths(const pugi::xml_node& root);
// The HintPath texts of the group's references, with "/" and $(CorvaneBin) read as "bin".
QStringList referenceHintPaths(const pugi::xml_node& group);
// The configurations all of whose paths exist below the project folder, in the map's order.
QStringList validConfigurations(const QString& projectFolder, const HintPathMap& hintPaths);
// Drops every child of the root whose condition names a configuration not in `valid`.
void removeOtherConfigurations(pugi::xml_node root, const QStringList& valid);
// Keeps only the valid parts of the first property group's "Configurations" text.
void filterConfigurationsProperty(pugi::xml_node root, const QStringList& valid);
// Drops the lines of the solution's two configuration sections that name a configuration not in
// `valid`; every other byte stays. Nothing happens with an empty list.
void filterSolutionConfigurations(const QString& solutionPath, const QStringList& valid);

} // namespace Private

} // namespace Pr
