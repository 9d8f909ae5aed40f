/*
 * Answers questions about an SDK release from XML documents compiled into the program. The first
 * query parses them into one table with a record per listed internal version; the public queries
 * then pick a record through forVersion and copy out the part they need. Parsing goes through
 * readSdkMeta, which hands the root element to one reader per topic, all filling the same record.
 * Names that this program does not know mostly cost just their own entry, not the document. Since
 * the table is constant once built, later queries take no lock of their own.
 */
#include "project/sdkmeta.h"

#include "project/core/logging.h"
#include "project/core/types.h"
#include "project/rules.h"

#include <QAtomicInt>
#include <QFile>

#include <optional>

#include <pugixml.hpp>

// Q_INIT_RESOURCE cannot be used inside a namespace.
static void initSdkMetaResources()
{
    // Registers the resource by hand, which Qt requires when resources are linked in from a static
    // library. It has to run before a ":/sdk_meta/" path is opened.
    Q_INIT_RESOURCE(sdk_meta);
}

namespace Pr {

namespace {

// Raised where the table is built and read by sdkMetaLoadCount, possibly from another thread,
// hence atomic.
QAtomicInt loadCount;

QString text(const pugi::xml_node& node, const char* name)
{
    // A missing child gives an empty string, so callers can't tell it from an empty element.
    return QString::fromUtf8(node.child_value(name));
}

QString attribute(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

// Plugin lists of plugins and features: every part stays, empty ones included, untrimmed.
QStringList splitKeepingEmpty(const QString& value)
{
    // Splitting an empty string would give a list with one empty entry, so a node without the
    // element would seem to name one plugin. For other values "a,,b" gives "a", "" and "b".
    if (value.isEmpty())
        return {};
    return value.split(QLatin1Char(','));
}

// Plugin lists of templates: empty parts dropped, untrimmed.
QStringList splitDroppingEmpty(const QString& value)
{
    // No test for an empty value is needed here, as its single empty part is dropped too. " a,,b"
    // gives " a" and "b".
    return value.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Attribute lists of custom tasks: trimmed, empty parts dropped.
QStringList splitTrimmed(const QString& value)
{
    // Trimming comes before the test for emptiness, so a part of blanks goes as well: "a, ,b"
    // gives "a" and "b".
    QStringList result;
    const QStringList parts = value.split(QLatin1Char(','));
    for (const QString& part : parts) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            result.append(trimmed);
    }
    return result;
}

// A plugin or option limited to another OS than the host's is left out.
bool isForHost(const pugi::xml_node& node, const char* name, Utils::OsType host)
{
    // No element means no limit. Callers pass the element's name because it differs: "os" for
    // plugins, "platform" for stereo options.
    const pugi::xml_node os = node.child(name);
    if (!os)
        return true;
    const Utils::OsType type = Utils::osTypeFromString(QByteArray(os.child_value()));
    return type == Utils::Cross || type == host;
}

QVector<Edition> readEditions(const pugi::xml_node& node)
{
    QVector<Edition> editions;
    for (const pugi::xml_node& child : node.child("editions").children()) {
        // Unknown editions are skipped. A node without "editions" gets an empty list, and the
        // edition queries, which test with contains, then never return it; here empty does not
        // mean any.
        if (const std::optional<Edition> edition = parseEdition(QByteArray(child.child_value())))
            editions.append(*edition);
    }
    return editions;
}

QVector<SdkMeta::Dependency> readDependencies(const pugi::xml_node& node)
{
    QVector<SdkMeta::Dependency> result;
    // Each child counts as a dependency whatever its element name. Nothing is filtered by host:
    // the OS is recorded for the user of the list to compare.
    for (const pugi::xml_node& child : node.children()) {
        SdkMeta::Dependency dependency;
        dependency.path = QString::fromUtf8(child.child_value());
        if (const pugi::xml_attribute os = child.attribute("os"))
            dependency.os = Utils::osTypeFromString(QByteArray(os.value()));
        // An unknown precision is taken as Both, the same as no attribute.
        if (const pugi::xml_attribute precision = child.attribute("precision"))
            dependency.precision
                = parsePrecision(QString::fromUtf8(precision.value())).value_or(Precision::Both);
        // An unknown API leaves the field without a value, which reads as any API. The dependency
        // itself stays in the list.
        if (const pugi::xml_attribute api = child.attribute("api"))
            dependency.api = parseAppApi(QString::fromUtf8(api.value()));
        result.append(dependency);
    }
    return result;
}

void readPlugins(const pugi::xml_node& root, Utils::OsType host, SdkMeta& meta)
{
    for (const pugi::xml_node& node : root.child("plugins").children()) {
        if (!isForHost(node, "os", host))
            continue;
        SdkMeta::PluginInfo plugin;
        plugin.name = text(node, "name");
        plugin.deprecatedNames = splitKeepingEmpty(text(node, "deprecated_names"));
        plugin.link = text(node, "link");
        // A missing element gives section 0, and likewise no full screen support below.
        plugin.section = node.child("section").text().as_int();
        plugin.supportsFullscreen = node.child("supports_fullscreen").text().as_bool();
        plugin.editions = readEditions(node);
        plugin.requiredPlugins = splitKeepingEmpty(text(node, "required_plugins"));
        plugin.dependencies = readDependencies(node.child("dependencies"));
        // The list and the map hold separate copies. The map's copy is made before readSections
        // fills in the section names, so a plugin looked up by name has an empty sectionName. A
        // repeated name stays twice in the list.
        meta.pluginList.append(plugin);
        meta.pluginsByName.insert(plugin.name, plugin);
    }
}

void readFeatures(const pugi::xml_node& root, SdkMeta& meta)
{
    for (const pugi::xml_node& node : root.child("features").children()) {
        // A feature is identified by its parsed value, so one with an unknown name is left out
        // whole.
        const std::optional<Feature> feature = parseFeature(text(node, "name"));
        if (!feature)
            continue;
        SdkMeta::FeatureInfo info;
        info.feature = *feature;
        info.editions = readEditions(node);
        // The presence of the element decides, not its content: an empty "apis" element leaves the
        // set empty, while a missing one gives the default set below.
        if (const pugi::xml_node apis = node.child("apis")) {
            for (const pugi::xml_node& child : apis.children()) {
                if (const std::optional<AppApi> api
                    = parseAppApi(QString::fromUtf8(child.child_value())))
                    info.apis |= *api;
            }
        } else {
            // The data's own default, whatever the host.
            info.apis = windowsApiSet();
        }
        info.plugins = splitKeepingEmpty(text(node, "plugins"));
        meta.featureList.append(info);
    }
}

void readSections(const pugi::xml_node& root, SdkMeta& meta)
{
    // Maps the order number to the section name, so plugins and sections may stand in any order in
    // the document. With order 2 named "Output", each listed plugin whose section is 2 gets
    // "Output". An unlisted number gives an empty name, and a repeated one keeps the last name.
    QMap<int, QString> names;
    for (const pugi::xml_node& node : root.child("ui").child("sections").children("section"))
        names.insert(node.attribute("order").as_int(), QString::fromUtf8(node.child_value()));
    for (SdkMeta::PluginInfo& plugin : meta.pluginList)
        plugin.sectionName = names.value(plugin.section);
}

SdkMeta::OutputOption readOption(const pugi::xml_node& node)
{
    SdkMeta::OutputOption option;
    option.plugin = text(node, "plugin");
    option.defines = text(node, "defines");
    // Splits at each space without regard to quotes, so a single argument can't contain a space.
    // Repeated spaces leave no empty arguments.
    option.args = text(node, "args").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    option.command = text(node, "command");
    return option;
}

void readMonitorOptions(const pugi::xml_node& root, SdkMeta& meta)
{
    for (const pugi::xml_node& node : root.child("monitor_options").children()) {
        // Unknown modes are skipped. Inserting replaces, so the last entry of a repeated mode
        // counts.
        if (const std::optional<MonitorMode> mode = parseMonitorMode(attribute(node, "name")))
            meta.monitorOptions.insert(*mode, readOption(node));
    }
}

void readStereoOptions(const pugi::xml_node& root, Utils::OsType host, SdkMeta& meta)
{
    for (const pugi::xml_node& node : root.child("stereo_options").children()) {
        // The host test comes before the insert, so that a mode may be listed once per system and
        // an entry for another system can't overwrite the host's.
        if (!isForHost(node, "platform", host))
            continue;
        if (const std::optional<StereoMode> mode = parseStereoMode(attribute(node, "name")))
            meta.stereoOptions.insert(*mode, readOption(node));
    }
}

void readTemplatePlugins(const pugi::xml_node& root, SdkMeta& meta)
{
    for (const pugi::xml_node& node : root.child("template_plugins").children()) {
        const std::optional<AppTemplate> appTemplate = parseAppTemplate(attribute(node, "name"));
        if (!appTemplate)
            continue;
        SdkMeta::TemplatePluginSet set;
        set.appTemplate = *appTemplate;
        set.plugins = splitDroppingEmpty(text(node, "plugins"));
        set.startupPlugins = splitDroppingEmpty(text(node, "startup_plugins"));
        // The element may repeat, once per API and once without the attribute for the default. An
        // entry with an unknown API is dropped rather than taken as the default, which would
        // change the plugins of the other APIs.
        for (const pugi::xml_node& internal : node.children("internal_plugins")) {
            const QStringList plugins
                = splitDroppingEmpty(QString::fromUtf8(internal.child_value()));
            if (const pugi::xml_attribute apiAttribute = internal.attribute("api")) {
                if (const std::optional<AppApi> api
                    = parseAppApi(QString::fromUtf8(apiAttribute.value())))
                    set.internalPlugins.insert(*api, plugins);
            } else {
                set.defaultInternalPlugins = plugins;
            }
        }
        meta.templatePluginSets.append(set);
    }
}

void readPluginSamples(const pugi::xml_node& node, QString& sourcesPath,
                       QVector<SdkMeta::PluginSample>& samples)
{
    // Shared by the editor and engine parts, which have the same layout; the caller chooses which
    // fields are filled.
    sourcesPath = attribute(node, "sources_path");
    for (const pugi::xml_node& child : node.child("samples").children())
        samples.append({ attribute(child, "name"), attribute(child, "vendor") });
}

void readTemplates(const pugi::xml_node& root, SdkMeta& meta)
{
    const pugi::xml_node templates = root.child("templates");
    meta.supportsTemplates = templates.child("supported").text().as_bool();
    const pugi::xml_node defaults = templates.child("default_templates");
    // Joins two lists: a mapping gives the template's name, and the info entry of that same name
    // gives its title. Without a matching info the title stays empty; with several, the last one
    // counts.
    for (const pugi::xml_node& node : defaults.child("mapping").children()) {
        SdkMeta::TemplateMapping mapping;
        mapping.templateName = QString::fromUtf8(node.child_value());
        for (const pugi::xml_node& info : defaults.child("info").children()) {
            if (attribute(info, "name") == mapping.templateName)
                mapping.title = text(info, "title");
        }
        // The key is the raw text of both attributes, not parsed values, so it has to match what
        // appTemplateKey and appApiKey give in defaultTemplate, letter for letter.
        meta.defaultTemplateMap.insert(qMakePair(attribute(node, "name"), attribute(node, "api")),
                                       mapping);
    }
}

// Flags can't be deduced from the arguments, so the caller names it. The parser has to return an
// optional; words it refuses add no bit.
template<typename Flags, typename Parse>
Flags readFlags(const pugi::xml_attribute& attribute, Parse parse)
{
    Flags flags;
    for (const QString& word : splitTrimmed(QString::fromUtf8(attribute.value()))) {
        if (const auto value = parse(word))
            flags |= *value;
    }
    return flags;
}

// A task this program does not know (or one with an unknown value) is left out with its children,
// with a warning: a newer SDK's file must not stop the program.
std::optional<SdkMeta::CustomTask> readTask(const pugi::xml_node& node,
                                            const SdkMeta::CustomTask& parent)
{
    // These fields pass from parent to child. Type, paths, precision, replace and tagOnlyChildren
    // do not: they start from the defaults of the struct, so a child must state its own.
    SdkMeta::CustomTask task;
    task.tag = parent.tag;
    task.editions = parent.editions;
    task.apis = parent.apis;
    task.requiredFeatures = parent.requiredFeatures;
    task.plugin = parent.plugin;
    task.os = parent.os;
    task.source = parent.source;

    if (const pugi::xml_attribute a = node.attribute("tag"))
        task.tag = QString::fromUtf8(a.value());
    // An attribute replaces the inherited set and does not add to it: under a parent with two
    // editions, a child naming one of them applies to that one alone. The APIs and features below
    // work the same way.
    if (const pugi::xml_attribute a = node.attribute("editions"))
        task.editions = readFlags<Editions>(
            a, [](const QString& word) { return parseEdition(word.toUtf8()); });
    if (const pugi::xml_attribute a = node.attribute("apis"))
        task.apis = readFlags<AppApis>(a, [](const QString& word) { return parseAppApi(word); });
    if (const pugi::xml_attribute a = node.attribute("required_features"))
        task.requiredFeatures
            = readFlags<Features>(a, [](const QString& word) { return parseFeature(word); });
    if (const pugi::xml_attribute a = node.attribute("precision"))
        task.precision = parsePrecision(QString::fromUtf8(a.value())).value_or(Precision::Both);
    if (const pugi::xml_attribute a = node.attribute("plugin"))
        task.plugin = QString::fromUtf8(a.value());
    if (const pugi::xml_attribute a = node.attribute("os"))
        task.os = Utils::osTypeFromString(QByteArray(a.value()));
    // Without the attribute the parent's source stays. An unknown word returns before the children
    // are read, which is how the whole branch is left out.
    if (const pugi::xml_attribute a = node.attribute("source")) {
        const QByteArray source(a.value());
        if (source == "sdk")
            task.source = SdkMeta::CustomTask::Source::Sdk;
        else if (source == "demo")
            task.source = SdkMeta::CustomTask::Source::Demo;
        else {
            qCWarning(lcProject).noquote()
                << QStringLiteral("Sdk Meta: unknown task source \"%1\", task skipped")
                       .arg(QString::fromUtf8(source));
            return std::nullopt;
        }
    }
    // A node without the attribute stays a Group, whatever its element name.
    if (const pugi::xml_attribute a = node.attribute("type")) {
        const QByteArray type(a.value());
        if (type == "create_dir")
            task.type = SdkMeta::CustomTask::Type::CreateDir;
        else if (type == "copy_file")
            task.type = SdkMeta::CustomTask::Type::CopyFile;
        else if (type == "copy_dir")
            task.type = SdkMeta::CustomTask::Type::CopyDir;
        else {
            qCWarning(lcProject).noquote()
                << QStringLiteral("Sdk Meta: unknown task type \"%1\", task skipped")
                       .arg(QString::fromUtf8(type));
            return std::nullopt;
        }
    }
    // The shorthand for equal paths has to be read before the two single ones, which may then
    // override one side. "src_dst_path" as "data" with "dst_path" as "out" copies from "data" to
    // "out".
    if (const pugi::xml_attribute a = node.attribute("src_dst_path")) {
        task.sourcePath = QString::fromUtf8(a.value());
        task.destinationPath = task.sourcePath;
    }
    if (const pugi::xml_attribute a = node.attribute("src_path"))
        task.sourcePath = QString::fromUtf8(a.value());
    if (const pugi::xml_attribute a = node.attribute("dst_path"))
        task.destinationPath = QString::fromUtf8(a.value());
    if (const pugi::xml_attribute a = node.attribute("replace"))
        task.replace = a.as_bool();
    if (const pugi::xml_attribute a = node.attribute("tag_only_children"))
        task.tagOnlyChildren = a.as_bool();

    // Children come last because they inherit from the finished task; an attribute read after this
    // loop would not reach them. Nodes other than elements, such as text, are passed over so that
    // they don't become empty groups.
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        // A skipped child does not affect its parent or siblings. Moving avoids copying the
        // child's whole subtree.
        if (std::optional<SdkMeta::CustomTask> read = readTask(child, task))
            task.children.push_back(std::move(*read));
    }
    return task;
}

void readCustomTasks(const pugi::xml_node& root, SdkMeta& meta)
{
    // The default task serves as parent of the top level: source Sdk, any system and no limits.
    const SdkMeta::CustomTask top;
    for (const pugi::xml_node& node : root.child("custom_tasks").children()) {
        if (node.type() != pugi::node_element)
            continue;
        if (std::optional<SdkMeta::CustomTask> read = readTask(node, top))
            meta.customTaskList.push_back(std::move(*read));
    }
}

using Table = QVector<QPair<quint16, SdkMeta>>;

const Table& table()
{
    // The language lets one thread run this initializer while others wait, so no lock is needed
    // and callers always see a complete table.
    static const Table loaded = [] {
        initSdkMetaResources();
        Table result;
        for (const Private::SdkMetaResource& resource : Private::sdkMetaResources()) {
            QFile file(QString::fromLatin1(resource.path));
            QByteArray bytes;
            // A file that does not open leaves the bytes empty, and readSdkMeta turns that into an
            // empty record. The row is still added, so the table has one row per listed resource.
            if (file.open(QIODevice::ReadOnly))
                bytes = file.readAll();
            result.append(qMakePair(resource.internalVersion, Private::readSdkMeta(bytes)));
        }
        // Inside the initializer, so that it counts builds and not queries.
        loadCount.fetchAndAddOrdered(1);
        return result;
    }();
    return loaded;
}

} // namespace

namespace Private {

const QVector<SdkMetaResource>& sdkMetaResources()
{
    // The versions have to stay in rising order and the list must not be empty, as forVersion
    // relies on both. Gaps are fine: 50 is served by the row for 49, and 52 by the row for 51.
    static const QVector<SdkMetaResource> resources = {
        { 44, ":/sdk_meta/sdk_meta_2_9.xml" },  { 45, ":/sdk_meta/sdk_meta_2_10.xml" },
        { 46, ":/sdk_meta/sdk_meta_2_11.xml" }, { 47, ":/sdk_meta/sdk_meta_2_12.xml" },
        { 48, ":/sdk_meta/sdk_meta_2_13.xml" }, { 49, ":/sdk_meta/sdk_meta_2_14.xml" },
        { 51, ":/sdk_meta/sdk_meta_2_15.xml" }, { 53, ":/sdk_meta/sdk_meta_2_16.xml" },
        { 54, ":/sdk_meta/sdk_meta_2_17.xml" }, { 55, ":/sdk_meta/sdk_meta_2_18.xml" },
        { 56, ":/sdk_meta/sdk_meta_2_19.xml" }, { 57, ":/sdk_meta/sdk_meta_2_20.xml" },
        { 58, ":/sdk_meta/sdk_meta_2_21.xml" }, { 59, ":/sdk_meta/sdk_meta_2_22.xml" },
    };
    return resources;
}

SdkMeta readSdkMeta(const QByteArray& xml, Utils::OsType host)
{
    SdkMeta meta;
    pugi::xml_document doc;
    // The readers copy what they need into the record, since the document and its nodes are gone
    // on return.
    if (xml.isEmpty() || !doc.load_buffer(xml.constData(), size_t(xml.size())))
        return meta;
    // The root is taken whatever its name. Elements missing below it are null nodes, so the
    // readers find nothing and leave the defaults.
    const pugi::xml_node root = doc.document_element();
    // Sections name the records of the plugin list, so they come after the plugins.
    readPlugins(root, host, meta);
    readFeatures(root, meta);
    readSections(root, meta);
    readMonitorOptions(root, meta);
    readStereoOptions(root, host, meta);
    readTemplatePlugins(root, meta);
    readPluginSamples(root.child("editor_plugins"), meta.editorSourcesPath, meta.editorSamples);
    readPluginSamples(root.child("engine_plugins"), meta.engineSourcesPath, meta.engineSamples);
    readTemplates(root, meta);
    meta.dependencyList = readDependencies(root.child("sdk").child("dependencies"));
    readCustomTasks(root, meta);
    return meta;
}

QStringList featurePlugins(const SdkMeta& meta, Features features)
{
    // Walks the document's features, not the bits, which fixes the order of the result. If two
    // chosen features list "x,y" and "y,z", the result is x, y, z: the first mention sets the
    // place.
    QStringList result;
    for (const SdkMeta::FeatureInfo& feature : meta.featureList) {
        if (!(features & feature.feature))
            continue;
        for (const QString& plugin : feature.plugins) {
            if (!result.contains(plugin))
                result.append(plugin);
        }
    }
    return result;
}

int sdkMetaLoadCount()
{
    // Does not build the table itself, so it stays 0 until a query has done so.
    return loadCount.loadAcquire();
}

} // namespace Private

const SdkMeta& SdkMeta::forVersion(quint16 v)
{
    const Table& entries = table();
    // Starting at 0 gives versions below the first row the oldest record. The loop does not stop
    // at a match, so the last row not above v wins: 52 ends at index 6 (version 51), 40 at index
    // 0, and 70 at the last row (59). The returned reference stays valid because the table never
    // changes.
    int found = 0;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).first <= v)
            found = i;
    }
    return entries.at(found).second;
}

QVector<SdkMeta::PluginInfo> SdkMeta::plugins(quint16 v, Edition edition)
{
    QVector<PluginInfo> result;
    for (const PluginInfo& plugin : forVersion(v).pluginList) {
        // Document order is kept, and the records come from the list, so they carry their section
        // names.
        if (plugin.editions.contains(edition))
            result.append(plugin);
    }
    return result;
}

QVector<SdkMeta::PluginInfo> SdkMeta::pluginsFor(const Sdk& sdk)
{
    return plugins(sdk.internalVersion, sdk.edition);
}

SdkMeta::PluginInfo SdkMeta::plugin(quint16 v, const QString& name)
{
    const SdkMeta& meta = forVersion(v);
    // Matches the current name exactly; deprecated names are not searched. A plugin that the OS
    // filter left out is not in the map either, so it gets the fallback below.
    const auto it = meta.pluginsByName.constFind(name);
    if (it != meta.pluginsByName.constEnd())
        return *it;
    // The engine command line takes an unknown plugin as able to run full screen.
    PluginInfo unknown;
    unknown.supportsFullscreen = true;
    return unknown;
}

QVector<SdkMeta::FeatureInfo> SdkMeta::featuresForEdition(quint16 v, Edition edition)
{
    QVector<FeatureInfo> result;
    for (const FeatureInfo& feature : forVersion(v).featureList) {
        // A feature without editions is never returned here, though featurePlugins, which does not
        // look at editions, still uses it.
        if (feature.editions.contains(edition))
            result.append(feature);
    }
    return result;
}

QStringList SdkMeta::featurePlugins(quint16 v, Features features)
{
    return Private::featurePlugins(forVersion(v), features);
}

QStringList SdkMeta::allFeaturePlugins(quint16 v)
{
    // Sets every bit, so each feature that has a bit of its own passes the test.
    return Private::featurePlugins(forVersion(v), Features(~0));
}

std::optional<SdkMeta::OutputOption> SdkMeta::monitorOption(quint16 v, MonitorMode mode)
{
    const SdkMeta& meta = forVersion(v);
    const auto it = meta.monitorOptions.constFind(mode);
    // No value means the mode is not listed, which differs from a listed mode whose plugin is
    // empty. monitorOptionPlugin keeps that difference.
    if (it == meta.monitorOptions.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<QString> SdkMeta::monitorOptionPlugin(const Sdk& sdk, MonitorMode mode)
{
    if (const std::optional<OutputOption> option = monitorOption(sdk.internalVersion, mode))
        return option->plugin;
    return std::nullopt;
}

SdkMeta::OutputOption SdkMeta::stereoOption(quint16 v, StereoMode mode)
{
    // An unlisted mode gives an option with empty fields. Callers that must tell this from a
    // listed but empty option use hasStereoOption.
    return forVersion(v).stereoOptions.value(mode);
}

QString SdkMeta::stereoOptionPlugin(const Sdk& sdk, StereoMode mode)
{
    return stereoOption(sdk.internalVersion, mode).plugin;
}

bool SdkMeta::hasStereoOption(const Sdk& sdk, StereoMode mode)
{
    return forVersion(sdk.internalVersion).stereoOptions.contains(mode);
}

QList<int> SdkMeta::stereoModes(const Sdk& sdk)
{
    QList<int> result;
    // The map returns its keys sorted, so the modes come in the order of their enum values and not
    // in that of the document.
    const QList<StereoMode> modes = forVersion(sdk.internalVersion).stereoOptions.keys();
    for (StereoMode mode : modes)
        result.append(int(mode));
    return result;
}

SdkMeta::TemplatePluginSet SdkMeta::templatePlugins(const Sdk& sdk, AppTemplate appTemplate)
{
    // The first set for the template wins if the document repeats it. With none, the result is an
    // empty set whose template is Empty, not the one asked for.
    for (const TemplatePluginSet& set : forVersion(sdk.internalVersion).templatePluginSets) {
        if (set.appTemplate == appTemplate)
            return set;
    }
    return {};
}

QStringList SdkMeta::templateInternalPlugins(const Sdk& sdk, AppTemplate appTemplate, AppApi api)
{
    const TemplatePluginSet set = templatePlugins(sdk, appTemplate);
    // An entry for the API replaces the default list and is not merged with it, even if that entry
    // is empty. The iterator points into the local copy, so the list is copied out before the
    // function returns.
    const auto it = set.internalPlugins.constFind(api);
    if (it != set.internalPlugins.constEnd())
        return *it;
    return set.defaultInternalPlugins;
}

QVector<SdkMeta::PluginSample> SdkMeta::editorPluginSamples(quint16 v)
{
    return forVersion(v).editorSamples;
}

QVector<SdkMeta::PluginSample> SdkMeta::enginePluginSamples(quint16 v)
{
    return forVersion(v).engineSamples;
}

QString SdkMeta::editorPluginsSourcesPath(quint16 v)
{
    return forVersion(v).editorSourcesPath;
}

QString SdkMeta::enginePluginsSourcesPath(quint16 v)
{
    return forVersion(v).engineSourcesPath;
}

bool SdkMeta::templatesSupported(quint16 v)
{
    // Also false if the document lacks the element or could not be read.
    return forVersion(v).supportsTemplates;
}

std::optional<SdkMeta::TemplateMapping> SdkMeta::defaultTemplate(quint16 v, AppTemplate appTemplate,
                                                                 AppApi api)
{
    // The combined template has no key of its own; it starts from the IG template.
    const AppTemplate lookedUp = appTemplate == AppTemplate::IgVr ? AppTemplate::Ig : appTemplate;
    const SdkMeta& meta = forVersion(v);
    // For IgVr the key is thus built from Ig, together with the API asked for. There is no
    // fallback to another API: a pair that is not listed gives no value.
    const auto it
        = meta.defaultTemplateMap.constFind(qMakePair(appTemplateKey(lookedUp), appApiKey(api)));
    if (it == meta.defaultTemplateMap.constEnd())
        return std::nullopt;
    return *it;
}

QVector<SdkMeta::Dependency> SdkMeta::dependencies(quint16 v)
{
    // Covers every system, precision and API in the document; the caller has to compare these with
    // its own.
    return forVersion(v).dependencyList;
}

std::vector<SdkMeta::CustomTask> SdkMeta::customTasks(quint16 v)
{
    // Copies the whole tree, children included. The limits on edition, API, system and features
    // are only recorded in the tasks, so whoever runs them has to apply these.
    return forVersion(v).customTaskList;
}

} // namespace Pr
