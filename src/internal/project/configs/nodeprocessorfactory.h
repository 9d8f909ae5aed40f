#pragma once

// The copy rules an SDK or a demo ships in its manifest ("manifest" > "copy_configuration"): which
// of its folders and files a project gets, under which tag, for which configurations. Reading the
// rules only appends steps; nothing is copied until the operation runs.

#include "base/ostype.h"

#include <QString>

#include <memory>
#include <optional>

namespace pugi {
class xml_node;
}

namespace Pr {

struct Config;

namespace Private {

class IProjectProcessingTask;

// The tag a rule inherits from the groups around it.
struct TagScope
{
    const TagScope* parent = nullptr;
    // The rule's own non-empty "tag" attribute.
    std::optional<QString> tag;

    // The own tag, else the nearest one on the way up.
    std::optional<QString> resolvedTag() const;
};

class INodeProcessor
{
public:
    virtual void process(const pugi::xml_node& node, const TagScope& scope) = 0;
    virtual ~INodeProcessor() = default;
};

class NodeProcessorFactory;

class CreateDirNodeProcessor final : public INodeProcessor
{
public:
    explicit CreateDirNodeProcessor(IProjectProcessingTask* task);
    void process(const pugi::xml_node& node, const TagScope& scope) override;

private:
    IProjectProcessingTask* task_;
};

class DirNodeProcessor final : public INodeProcessor
{
public:
    DirNodeProcessor(IProjectProcessingTask* task, const QString& packagePath);
    void process(const pugi::xml_node& node, const TagScope& scope) override;

private:
    IProjectProcessingTask* task_;
    QString packagePath_;
};

class FileNodeProcessor final : public INodeProcessor
{
public:
    FileNodeProcessor(IProjectProcessingTask* task, const QString& packagePath);
    void process(const pugi::xml_node& node, const TagScope& scope) override;

private:
    IProjectProcessingTask* task_;
    QString packagePath_;
};

class LicenseNodeProcessor final : public INodeProcessor
{
public:
    LicenseNodeProcessor(IProjectProcessingTask* task, const QString& packagePath);
    void process(const pugi::xml_node& node, const TagScope& scope) override;

private:
    IProjectProcessingTask* task_;
    QString packagePath_;
};

class GroupNodeProcessor final : public INodeProcessor
{
public:
    // `os` is the OS the operation works for; a "platform" condition must name it.
    GroupNodeProcessor(NodeProcessorFactory* factory, const Config* config, Utils::OsType os);
    void process(const pugi::xml_node& node, const TagScope& scope) override;

private:
    NodeProcessorFactory* factory_;
    const Config* config_;
    Utils::OsType os_;
};

class NodeProcessorFactory
{
public:
    // Nothing given is owned; all of it must outlive the factory.
    NodeProcessorFactory(IProjectProcessingTask* task, const QString& packagePath,
                         const Config* config, Utils::OsType os);

    // The processor of a rule kind; none for a text node (soft assert) or an unknown kind
    // (warning).
    std::unique_ptr<INodeProcessor> create(const char* type);

private:
    IProjectProcessingTask* task_;
    QString packagePath_;
    const Config* config_;
    Utils::OsType os_;
};

// Whether the rule's conditions ("platform", "template", "api", "precision") hold for the
// configuration of an operation for `os`. A missing or empty attribute does not restrict.
bool nodeMatches(const Config& config, const pugi::xml_node& node, Utils::OsType os);

// Appends the steps of the copy rules of the manifest in `folder`; nothing when the manifest, its
// "copy_configuration" or a well-formed document is missing.
void addCopyConfiguration(IProjectProcessingTask* task, const Config& config, const QString& folder,
                          Utils::OsType os = Utils::Host::osType());

} // namespace Private

} // namespace Pr
