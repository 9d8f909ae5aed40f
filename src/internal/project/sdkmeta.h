#pragma once

// What each SDK release offers that the SDK folder does not tell: plugins, features, output
// options, template plugins, plugin samples, the template catalogue mapping and custom tasks. One
// XML document per release family is compiled in (":/sdk_meta/"); the table is loaded once, on the
// first query from any thread, and never changes afterwards.

#include "base/ostype.h"
#include "project/core/enums.h"

#include <QByteArray>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>
#include <vector>

namespace Pr {

struct Sdk;

struct SdkMeta
{
    struct Dependency
    {
        QString path; // relative to the SDK folder
        Utils::OsType os = Utils::Cross;
        Precision precision = Precision::Both;
        std::optional<AppApi> api; // none: any API
    };

    struct PluginInfo
    {
        QString name;
        QStringList deprecatedNames;
        QString link;
        QVector<Dependency> dependencies;
        QStringList requiredPlugins;
        QString sectionName; // filled only for the records of the plugin list
        qint32 section = 0;
        bool supportsFullscreen = false;
        QVector<Edition> editions;
    };

    struct FeatureInfo
    {
        Feature feature = Feature::None;
        QVector<Edition> editions;
        AppApis apis;
        QStringList plugins;
    };

    // How a monitor or stereo mode is switched on.
    struct OutputOption
    {
        QString plugin;
        QString defines;
        QStringList args;
        QString command;
    };

    struct TemplatePluginSet
    {
        AppTemplate appTemplate = AppTemplate::Empty;
        QStringList plugins;
        QStringList defaultInternalPlugins;
        QMap<AppApi, QStringList> internalPlugins;
        QStringList startupPlugins;
    };

    struct PluginSample
    {
        QString name;
        QString vendor;
    };

    struct CustomTask
    {
        enum class Type { Group = 0, CreateDir = 1, CopyFile = 2, CopyDir = 3 };
        enum class Source { Sdk = 0, Demo = 1 };

        Type type = Type::Group;
        Source source = Source::Sdk;
        QString sourcePath;
        QString destinationPath;
        bool replace = true;
        bool tagOnlyChildren = false;
        QString tag;
        Editions editions; // empty: any
        AppApis apis; // empty: any
        Precision precision = Precision::Both;
        Utils::OsType os = Utils::Cross;
        Features requiredFeatures;
        QString plugin; // empty: any
        std::vector<CustomTask> children;
    };

    struct TemplateMapping
    {
        QString templateName;
        QString title;
    };

    // The data of one file. The queries below share these names, hence the suffixes.
    QVector<PluginInfo> pluginList; // after the OS filter
    QMap<QString, PluginInfo> pluginsByName; // a repeated name: the last record
    QMap<MonitorMode, OutputOption> monitorOptions;
    QMap<StereoMode, OutputOption> stereoOptions;
    QVector<TemplatePluginSet> templatePluginSets;
    QVector<PluginSample> editorSamples;
    QVector<PluginSample> engineSamples;
    QString editorSourcesPath;
    QString engineSourcesPath;
    QVector<FeatureInfo> featureList;
    bool supportsTemplates = false;
    // Keyed by (old template key, API key), compared exactly.
    QMap<QPair<QString, QString>, TemplateMapping> defaultTemplateMap;
    QVector<Dependency> dependencyList;
    std::vector<CustomTask> customTaskList;

    // The metadata of the highest listed internal version not above v; the oldest below it.
    static const SdkMeta& forVersion(quint16 v);

    static QVector<PluginInfo> plugins(quint16 v, Edition edition);
    static QVector<PluginInfo> pluginsFor(const Sdk& sdk);
    // An unknown name gives an empty record that supports full screen.
    static PluginInfo plugin(quint16 v, const QString& name);
    static QVector<FeatureInfo> featuresForEdition(quint16 v, Edition edition);
    static QStringList featurePlugins(quint16 v, Features features);
    static QStringList allFeaturePlugins(quint16 v);
    static std::optional<OutputOption> monitorOption(quint16 v, MonitorMode mode);
    static std::optional<QString> monitorOptionPlugin(const Sdk& sdk, MonitorMode mode);
    static OutputOption stereoOption(quint16 v, StereoMode mode);
    static QString stereoOptionPlugin(const Sdk& sdk, StereoMode mode);
    static bool hasStereoOption(const Sdk& sdk, StereoMode mode);
    static QList<int> stereoModes(const Sdk& sdk);
    static TemplatePluginSet templatePlugins(const Sdk& sdk, AppTemplate appTemplate);
    static QStringList templateInternalPlugins(const Sdk& sdk, AppTemplate appTemplate, AppApi api);
    static QVector<PluginSample> editorPluginSamples(quint16 v);
    static QVector<PluginSample> enginePluginSamples(quint16 v);
    static QString editorPluginsSourcesPath(quint16 v);
    static QString enginePluginsSourcesPath(quint16 v);
    static bool templatesSupported(quint16 v);
    static std::optional<TemplateMapping> defaultTemplate(quint16 v, AppTemplate appTemplate,
                                                          AppApi api);
    static QVector<Dependency> dependencies(quint16 v);
    static std::vector<CustomTask> customTasks(quint16 v);
};

namespace Private {

// The internal version each compiled-in file describes and its resource path, oldest first.
struct SdkMetaResource
{
    quint16 internalVersion;
    const char* path;
};
const QVector<SdkMetaResource>& sdkMetaResources();

// Reads one metadata document for a host of the given OS. A document that does not parse gives
// empty metadata.
SdkMeta readSdkMeta(const QByteArray& xml, Utils::OsType host = Utils::Host::osType());

// The plugins of the features whose bits are set, in document order, each name once.
QStringList featurePlugins(const SdkMeta& meta, Features features);

// How many times the compiled-in table has been built in this process (0 or 1).
int sdkMetaLoadCount();

} // namespace Private

} // namespace Pr
