/*
 * Reads the copy rules of a package's manifest and turns the matching ones into steps on the
 * project task. addCopyConfiguration() loads the document and walks the top rules; for each,
 * nodeMatches() tests the conditions, scopeOf() records the tag, and the factory picks a processor
 * by element name. A group's processor repeats this on its children through the same factory, so
 * groups can nest. Scopes form a chain of pointers into the callers' stack frames, which holds
 * because a process() call ends before its caller's scope does.
 */
#include "project/configs/nodeprocessorfactory.h"

#include "base/softassert.h"
#include "fs/paths.h"
#include "project/core/enums.h"
#include "project/core/types.h"
#include "project/private/steps/iprojectprocessingtask.h"
#include "project/private/steps/steps.h"

#include <QDebug>
#include <QFile>

#include <pugixml.hpp>

#include <cstring>

namespace Pr {
namespace Private {

namespace {

// A missing attribute reads as an empty text, so callers can't tell it from an empty one.
QString attribute(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

// The rule's path exactly as written: no trimming.
QString nodeText(const pugi::xml_node& node)
{
    return QString::fromUtf8(node.child_value());
}

// Keeps the address of `parent`, not a copy, so the outer scope has to live as long as the result.
TagScope scopeOf(const pugi::xml_node& node, const TagScope* parent)
{
    TagScope scope;
    scope.parent = parent;
    const QString tag = attribute(node, "tag");
    // An empty tag is left unset; otherwise it would hide the tag of an outer group.
    if (!tag.isEmpty())
        scope.tag = tag;
    return scope;
}

QString tagOr(const TagScope& scope, const QString& fallback)
{
    return scope.resolvedTag().value_or(fallback);
}

// The rule text names a path both below the package folder and below the project folder, and it
// comes from a downloaded manifest: a text that leaves either is not followed.
bool acceptRuleText(const QString& text)
{
    if (isRelativeInside(text))
        return true;
    warnOutsideProject(text);
    return false;
}

// The same text serves as source below the package and as target below the project: "bin/a.txt" in
// package "/p" is copied from "/p/bin/a.txt" to "bin/a.txt".
void copyFileRule(IProjectProcessingTask* task, const QString& packagePath,
                  const pugi::xml_node& node, const TagScope& scope, const QString& defaultTag)
{
    const QString text = nodeText(node);
    if (!acceptRuleText(text))
        return;
    task->copyFile(Fs::join(packagePath, text), text, tagOr(scope, defaultTag));
}

} // namespace

// Climbs until a scope has a tag. For a file without one in a group tagged "a" inside a group
// tagged "b", the result is "a"; with no tag on the way up it is empty and the processor's default
// applies.
std::optional<QString> TagScope::resolvedTag() const
{
    if (tag)
        return tag;
    if (parent)
        return parent->resolvedTag();
    return std::nullopt;
}

CreateDirNodeProcessor::CreateDirNodeProcessor(IProjectProcessingTask* task)
    : task_(task)
{
}

void CreateDirNodeProcessor::process(const pugi::xml_node& node, const TagScope& scope)
{
    const QString text = nodeText(node);
    if (!acceptRuleText(text))
        return;
    // Without a tag in the chain the directory gets an empty one, unlike copied files and folders,
    // which have a named default.
    task_->createDir(text, tagOr(scope, QString()));
}

DirNodeProcessor::DirNodeProcessor(IProjectProcessingTask* task, const QString& packagePath)
    : task_(task)
    , packagePath_(packagePath)
{
}

void DirNodeProcessor::process(const pugi::xml_node& node, const TagScope& scope)
{
    const QString text = nodeText(node);
    if (!acceptRuleText(text))
        return;
    task_->copyDir(Fs::join(packagePath_, text), text, tagOr(scope, QStringLiteral("binaries")), {},
                   false);
}

FileNodeProcessor::FileNodeProcessor(IProjectProcessingTask* task, const QString& packagePath)
    : task_(task)
    , packagePath_(packagePath)
{
}

void FileNodeProcessor::process(const pugi::xml_node& node, const TagScope& scope)
{
    copyFileRule(task_, packagePath_, node, scope, QStringLiteral("binaries"));
}

LicenseNodeProcessor::LicenseNodeProcessor(IProjectProcessingTask* task, const QString& packagePath)
    : task_(task)
    , packagePath_(packagePath)
{
}

void LicenseNodeProcessor::process(const pugi::xml_node& node, const TagScope& scope)
{
    copyFileRule(task_, packagePath_, node, scope, QStringLiteral("license"));
}

GroupNodeProcessor::GroupNodeProcessor(NodeProcessorFactory* factory, const Config* config,
                                       Utils::OsType os)
    : factory_(factory)
    , config_(config)
    , os_(os)
{
}

void GroupNodeProcessor::process(const pugi::xml_node& node, const TagScope& scope)
{
    for (const pugi::xml_node& child : node.children()) {
        // A group whose conditions fail is skipped with everything in it, so a nested rule must
        // pass the conditions of each level around it.
        if (!nodeMatches(*config_, child, os_))
            continue;
        const TagScope childScope = scopeOf(child, &scope);
        if (auto processor = factory_->create(child.name()))
            processor->process(child, childScope);
    }
}

NodeProcessorFactory::NodeProcessorFactory(IProjectProcessingTask* task, const QString& packagePath,
                                           const Config* config, Utils::OsType os)
    : task_(task)
    , packagePath_(packagePath)
    , config_(config)
    , os_(os)
{
}

std::unique_ptr<INodeProcessor> NodeProcessorFactory::create(const char* type)
{
    SOFT_ASSERT(type && type[0] != '\0', return nullptr);
    if (std::strcmp(type, "create_dir") == 0)
        return std::make_unique<CreateDirNodeProcessor>(task_);
    if (std::strcmp(type, "file") == 0)
        return std::make_unique<FileNodeProcessor>(task_, packagePath_);
    if (std::strcmp(type, "dir") == 0)
        return std::make_unique<DirNodeProcessor>(task_, packagePath_);
    if (std::strcmp(type, "group") == 0)
        return std::make_unique<GroupNodeProcessor>(this, config_, os_);
    if (std::strcmp(type, "license") == 0)
        return std::make_unique<LicenseNodeProcessor>(task_, packagePath_);
    qWarning().noquote() << "Unknown node type: " + QString::fromUtf8(type);
    return nullptr;
}

bool nodeMatches(const Config& config, const pugi::xml_node& node, Utils::OsType os)
{
    const QString platform = attribute(node, "platform");
    if (!platform.isEmpty() && platform != QString::fromLatin1(Utils::osTypeToString(os)))
        return false;

    const QString appTemplate = attribute(node, "template");
    if (!appTemplate.isEmpty()) {
        bool found = false;
        // One matching template out of the configuration's list is enough; with an empty list, a
        // rule that names a template never matches.
        for (AppTemplate entry : config.appTemplates)
            found = found || appTemplateKey(entry) == appTemplate;
        if (!found)
            return false;
    }

    const QString api = attribute(node, "api");
    if (!api.isEmpty() && appApiKey(config.appApi) != api)
        return false;

    const QString precision = attribute(node, "precision");
    if (!precision.isEmpty())
        return precisionKey(config.precision) == precision;
    return true;
}

void addCopyConfiguration(IProjectProcessingTask* task, const Config& config, const QString& folder,
                          Utils::OsType os)
{
    pugi::xml_document doc;
    const QString manifestPath = Fs::join(folder, QStringLiteral("manifest"));
    if (!doc.load_file(QFile::encodeName(manifestPath).constData()))
        return;
    // A missing manifest element gives a null node, and the child of a null node is null too, so
    // one test covers both levels.
    const pugi::xml_node rules = doc.child("manifest").child("copy_configuration");
    if (!rules)
        return;

    // Group processors keep a pointer to this factory, so it has to outlive the loop below.
    NodeProcessorFactory factory(task, folder, &config, os);
    for (const pugi::xml_node& node : rules.children()) {
        if (!nodeMatches(config, node, os))
            continue;
        const TagScope scope = scopeOf(node, nullptr);
        if (auto processor = factory.create(node.name()))
            processor->process(node, scope);
    }
}

} // namespace Private
} // namespace Pr
