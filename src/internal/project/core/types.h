#pragma once

// The value records of the project model. They are gadgets so that QML reads their properties and
// they travel in QVariant and queued signals.

#include "base/ostype.h"
#include "project/core/enums.h"

#include <QByteArray>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVector>

#include <array>
#include <optional>

QT_BEGIN_NAMESPACE
class QDataStream;
QT_END_NAMESPACE

namespace Pr {

struct Config;
struct LaunchParameters;

// An SDK as a project refers to it. An empty id means no SDK.
// Enums narrower than int are read and written from QML as int properties: the engine moves enum
// property values through an int, of which a narrower enum fills only part.
struct Sdk
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(quint16 internalVersion MEMBER internalVersion)
    Q_PROPERTY(int edition READ editionValue WRITE setEditionValue)
    Q_PROPERTY(int type READ typeValue WRITE setTypeValue)

public:
    int editionValue() const { return int(edition); }
    void setEditionValue(int value) { edition = Edition(value); }
    int typeValue() const { return int(type); }
    void setTypeValue(int value) { type = SdkType(value); }

    QString id;
    QString name;
    QString version;
    QString path;
    quint16 internalVersion = 0;
    Edition edition = Edition::DEFAULT_EDITION;
    SdkType type = SdkType::DEFAULT_SDKTYPE;
};

bool operator==(const Sdk& a, const Sdk& b);
inline bool operator!=(const Sdk& a, const Sdk& b)
{
    return !(a == b);
}

struct Addon
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString extern_plugin MEMBER extern_plugin)
    Q_PROPERTY(QUrl thumb_url MEMBER thumb_url)
    Q_PROPERTY(Utils::OsType os MEMBER os)
    Q_PROPERTY(int precision READ precisionValue WRITE setPrecisionValue)

public:
    int precisionValue() const { return int(precision); }
    void setPrecisionValue(int value) { precision = Precision(value); }

    QString id;
    QString version;
    QString name;
    QString title;
    QString description;
    QString extern_plugin;
    QUrl thumb_url;
    Utils::OsType os = Utils::Other;
    Precision precision = Precision::Float;
};

bool operator==(const Addon& a, const Addon& b);
inline bool operator!=(const Addon& a, const Addon& b)
{
    return !(a == b);
}

// Same layout as Addon, kept a type of its own so the two lists never mix.
struct Asset
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString extern_plugin MEMBER extern_plugin)
    Q_PROPERTY(QUrl thumb_url MEMBER thumb_url)
    Q_PROPERTY(Utils::OsType os MEMBER os)
    Q_PROPERTY(int precision READ precisionValue WRITE setPrecisionValue)

public:
    int precisionValue() const { return int(precision); }
    void setPrecisionValue(int value) { precision = Precision(value); }

    QString id;
    QString version;
    QString name;
    QString title;
    QString description;
    QString extern_plugin;
    QUrl thumb_url;
    Utils::OsType os = Utils::Other;
    Precision precision = Precision::Float;
};

bool operator==(const Asset& a, const Asset& b);
inline bool operator!=(const Asset& a, const Asset& b)
{
    return !(a == b);
}

// An installed demo, or a samples-pack sample run like one.
struct Demo
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString customApp MEMBER customApp)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QStringList dependencies MEMBER dependencies)
    Q_PROPERTY(QStringList plugins MEMBER plugins)
    Q_PROPERTY(QStringList product_ids MEMBER product_ids)
    Q_PROPERTY(int precision READ precisionValue WRITE setPrecisionValue)
    Q_PROPERTY(int project_template READ project_templateValue WRITE setProject_templateValue)

public:
    int precisionValue() const { return int(precision); }
    void setPrecisionValue(int value) { precision = Precision(value); }
    int project_templateValue() const { return int(project_template); }
    void setProject_templateValue(int value) { project_template = AppTemplate(value); }

    QString id;
    QString version;
    QString name;
    QString customApp;
    QString startingWorld;
    QString command;
    QString args;
    QString defines;
    QString path;
    QStringList dependencies;
    QStringList plugins;
    QStringList product_ids;
    QStringList envPaths;
    Precision precision = Precision::DEFAULT_PRECISION;
    AppTemplate project_template = AppTemplate::Empty;
    AppApis apis;
    bool dotnetApp = false;
    bool qtApp = false;
    bool isSample = false; // a sample's world is its name
};

// The stored settings of a project.
struct Settings
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QString defaultWorld MEMBER defaultWorld)
    Q_PROPERTY(QString editorPluginName MEMBER editorPluginName)
    Q_PROPERTY(QString editorPluginVendor MEMBER editorPluginVendor)
    Q_PROPERTY(QString enginePluginName MEMBER enginePluginName)
    Q_PROPERTY(QString enginePluginVendor MEMBER enginePluginVendor)
    Q_PROPERTY(QStringList plugins MEMBER plugins)
    Q_PROPERTY(QVector<Pr::Addon> addons MEMBER addons)
    Q_PROPERTY(QVector<Pr::Asset> assets MEMBER assets)
    Q_PROPERTY(QByteArray demoId MEMBER demoId)
    Q_PROPERTY(QByteArray samplesPackId MEMBER samplesPackId)
    Q_PROPERTY(QByteArray templateId MEMBER templateId)
    Q_PROPERTY(int precision READ precisionValue WRITE setPrecisionValue)
    Q_PROPERTY(Pr::BinType binType MEMBER binType)
    Q_PROPERTY(QVector<Pr::AppTemplate> appTemplates MEMBER appTemplates)
    Q_PROPERTY(bool componentSystem MEMBER componentSystem)
    Q_PROPERTY(bool runtimeGenerator MEMBER runtimeGenerator)
    Q_PROPERTY(bool buildTool MEMBER buildTool)
    Q_PROPERTY(bool varnockDistributed MEMBER varnockDistributed)
    Q_PROPERTY(bool aiDocs MEMBER aiDocs)
    Q_PROPERTY(bool editorPlugin MEMBER editorPlugin)
    Q_PROPERTY(bool enginePlugin MEMBER enginePlugin)
    Q_PROPERTY(int api READ apiValue)

public:
    int precisionValue() const { return int(precision); }
    void setPrecisionValue(int value) { precision = Precision(value); }
    int apiValue() const { return int(api()); }

    // The API stored for the host; else the first stored one (windows, linux); else Cs_Dnc.
    AppApi api() const;
    AppApi leadingApi(Utils::OsType host) const;
    // The API stored for one OS slot (Win or Linux).
    std::optional<AppApi> api(Utils::OsType os) const;

    // Overwrites the fields a config carries; the API goes to the slot of the config's OS.
    void fromConfig(const Config& config);

    QString name;
    QString displayName;
    QString defaultWorld;
    QString startingWorld;
    QString editorPluginName;
    QString editorPluginVendor;
    QString enginePluginName;
    QString enginePluginVendor;
    QStringList plugins;
    QVector<Addon> addons;
    QVector<Asset> assets;
    QByteArray demoId;
    QByteArray samplesPackId;
    QByteArray templateId;
    QString templateName;
    QString templateVersion;
    Precision precision = Precision::DEFAULT_PRECISION;
    BinType binType = BinType::DEFAULT_BINTYPE;
    QVector<AppTemplate> appTemplates;
    bool componentSystem = false;
    bool runtimeGenerator = false;
    bool buildTool = false;
    bool varnockDistributed = false;
    bool aiDocs = false;
    bool editorPlugin = false;
    bool enginePlugin = false;
    // Indexed by Utils::OsType: Win, then Linux.
    std::array<std::optional<AppApi>, 2> osApis;
};

// Assets and the template and samples-pack ids take no part: they do not change what the project
// is.
bool operator==(const Settings& a, const Settings& b);
inline bool operator!=(const Settings& a, const Settings& b)
{
    return !(a == b);
}

struct RunSettings
{
    Q_GADGET
    Q_PROPERTY(Pr::RunSettings::AppType app MEMBER app)
    Q_PROPERTY(QString filename MEMBER filename)
    Q_PROPERTY(QString args MEMBER args)
    Q_PROPERTY(QStringList rpath MEMBER rpath)
    Q_PROPERTY(bool microprofile MEMBER microprofile)
    Q_PROPERTY(bool debug MEMBER debug)

public:
    enum class AppType { Default = 0, Custom = 1 };
    Q_ENUM(AppType)

    // Folds these settings into a start of the project's binary: the profiler switch only for
    // Dev binaries, a custom program (which makes the debug flag moot), the user's arguments and
    // the search folders below `projectFolder`. Defined with the launch builders (project
    // library).
    void applyTo(BinType binType, LaunchParameters& parameters, const QString& projectFolder) const;

    AppType app = AppType::Default;
    QString filename; // the program run when app is Custom
    QString args;
    QStringList rpath; // relative to the project folder
    bool microprofile = false;
    bool debug = false;
};

bool operator==(const RunSettings& a, const RunSettings& b);
inline bool operator!=(const RunSettings& a, const RunSettings& b)
{
    return !(a == b);
}

struct EditSettings
{
    Q_GADGET
    Q_PROPERTY(QString args MEMBER args)
    Q_PROPERTY(bool microprofile MEMBER microprofile)
    Q_PROPERTY(bool debug MEMBER debug)

public:
    // The same for a start of the editor on the project. Defined with the launch builders.
    void applyTo(BinType binType, LaunchParameters& parameters) const;

    QString args;
    bool microprofile = false;
    bool debug = false;
};

bool operator==(const EditSettings& a, const EditSettings& b);
inline bool operator!=(const EditSettings& a, const EditSettings& b)
{
    return !(a == b);
}

struct IdeSettings
{
    Q_GADGET
    Q_PROPERTY(Pr::IdeSettings::Tool tool MEMBER tool)
    Q_PROPERTY(QString appName MEMBER appName)
    Q_PROPERTY(QString args MEMBER args)

public:
    enum class Tool { Default = 0, Custom = 1 };
    Q_ENUM(Tool)

    // 1: paths in the arguments are written as placeholders; older files are migrated on load.
    int configVersion = 1;
    Tool tool = Tool::Default;
    QString appName;
    // May hold "$(Folder)" and "$(File)", replaced when the IDE starts.
    QString args = QStringLiteral("$(Folder)");
};

bool operator==(const IdeSettings& a, const IdeSettings& b);
inline bool operator!=(const IdeSettings& a, const IdeSettings& b)
{
    return !(a == b);
}

struct VideoSettings
{
    Q_GADGET

public:
    VideoApp videoApp = VideoApp::VideoAuto;
    ResolutionPreset resolutionPreset = ResolutionPreset::System;
    MonitorMode monitorMode = MonitorMode::Single;
    StereoMode stereoMode = StereoMode::Disabled;
    QSize resolution;
    bool fullscreen = false;
    bool videoDebug = false;
    bool offscreen = false;
};

bool operator==(const VideoSettings& a, const VideoSettings& b);
inline bool operator!=(const VideoSettings& a, const VideoSettings& b)
{
    return !(a == b);
}

// One operating system's slot of a project.
struct OsConfig
{
    Q_GADGET
    Q_PROPERTY(Pr::Sdk sdk MEMBER sdk)
    Q_PROPERTY(bool upToDate MEMBER upToDate)

public:
    bool isSupported() const { return !sdk.id.isEmpty(); }

    Sdk sdk;
    bool upToDate = true;
};

bool operator==(const OsConfig& a, const OsConfig& b);
inline bool operator!=(const OsConfig& a, const OsConfig& b)
{
    return !(a == b);
}

// A registered project.
struct Project
{
    Q_GADGET
    Q_PROPERTY(Pr::Settings settings MEMBER settings)
    Q_PROPERTY(Pr::Sdk sdk READ leadingSdk)
    Q_PROPERTY(QVariant runSettings READ runSettingsValue)
    Q_PROPERTY(QVariant editSettings READ editSettingsValue)
    Q_PROPERTY(QVariant ideSettings READ ideSettingsValue)
    Q_PROPERTY(bool crossOs READ crossOs)

public:
    // More than one OS slot holds an SDK.
    bool crossOs() const;
    // The slot of Win or Linux.
    OsConfig& osSdk(Utils::OsType os);
    const OsConfig& osSdk(Utils::OsType os) const;
    Sdk hostSdk(Utils::OsType host = Utils::Host::osType()) const;
    Sdk newestSdk() const;
    // The host's SDK when it has one, else the newest.
    Sdk leadingSdk(Utils::OsType host = Utils::Host::osType()) const;
    // Keeps the slot's upToDate flag.
    void setHostSdk(const Sdk& sdk, Utils::OsType host = Utils::Host::osType());

    // The stored settings, or the default record when there are none, for QML.
    QVariant runSettingsValue() const;
    QVariant editSettingsValue() const;
    QVariant ideSettingsValue() const;

    QString id;
    Settings settings;
    std::optional<RunSettings> runSettings;
    std::optional<EditSettings> editSettings;
    std::optional<IdeSettings> ideSettings;
    // Indexed by Utils::OsType: Win, then Linux.
    std::array<OsConfig, 2> osConfigs;
};

// The parameters of a project to create, reconfigure, upgrade, migrate or convert.
struct Config
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QStringList plugins MEMBER plugins)
    Q_PROPERTY(QVariantList addons MEMBER addons)
    Q_PROPERTY(QVariantList assets MEMBER assets)
    Q_PROPERTY(QString editorPluginName MEMBER editorPluginName)
    Q_PROPERTY(QString editorPluginVendor MEMBER editorPluginVendor)
    Q_PROPERTY(QString enginePluginName MEMBER enginePluginName)
    Q_PROPERTY(QString enginePluginVendor MEMBER enginePluginVendor)
    Q_PROPERTY(QByteArray sdkId MEMBER sdkId)
    Q_PROPERTY(QString sdkName MEMBER sdkName)
    Q_PROPERTY(QString sdkVersion MEMBER sdkVersion)
    Q_PROPERTY(QByteArray demoId MEMBER demoId)
    Q_PROPERTY(QByteArray samplesPackId MEMBER samplesPackId)
    Q_PROPERTY(QByteArray templateId MEMBER templateId)
    Q_PROPERTY(QString templateInstallationPath MEMBER templateInstallationPath)
    Q_PROPERTY(Pr::BinType binType MEMBER binType)
    Q_PROPERTY(QVector<Pr::AppTemplate> appTemplates MEMBER appTemplates)
    Q_PROPERTY(int appApi READ appApiValue WRITE setAppApiValue)
    Q_PROPERTY(int precision READ precisionValue WRITE setPrecisionValue)
    Q_PROPERTY(bool componentSystem MEMBER componentSystem)
    Q_PROPERTY(bool runtimeGenerator MEMBER runtimeGenerator)
    Q_PROPERTY(bool buildTool MEMBER buildTool)
    Q_PROPERTY(bool varnockDistributed MEMBER varnockDistributed)
    Q_PROPERTY(bool aiDocs MEMBER aiDocs)
    Q_PROPERTY(bool editorPlugin MEMBER editorPlugin)
    Q_PROPERTY(bool enginePlugin MEMBER enginePlugin)

public:
    int appApiValue() const { return int(appApi); }
    void setAppApiValue(int value) { appApi = AppApi(value); }
    int precisionValue() const { return int(precision); }
    void setPrecisionValue(int value) { precision = Precision(value); }

    Features features() const;
    // Projects that build sources or plugins, and every project from internal version 58 on,
    // get the SDK's development files.
    bool needsDevelopmentFiles(const Sdk& sdk) const;
    // Brings the settings made for an SDK of internal version `from` up to `to`, one version at a
    // time; nothing when `from` is not below `to`. Defined with the migration planning (project
    // library).
    void migrateSettings(quint16 from, quint16 to);

    QString id; // the key of the project's running task
    QString name;
    QString displayName;
    QString path;
    QString defaultWorld;
    // Never set by the program; kept because they are part of the stored form.
    QString reserved1;
    QString reserved2;
    QString reserved3;
    QString startingWorld;
    QStringList plugins;
    QVariantList addons; // Pr::Addon values
    QVariantList assets; // Pr::Asset values
    QString editorPluginName;
    QString editorPluginVendor;
    QString enginePluginName;
    QString enginePluginVendor;
    QByteArray sdkId;
    QString sdkName;
    QString sdkVersion;
    QByteArray demoId;
    QByteArray samplesPackId;
    QByteArray templateId;
    QString templateInstallationPath;
    QString templateName;
    QString templateVersion;
    BinType binType = BinType::DEFAULT_BINTYPE;
    QVector<AppTemplate> appTemplates;
    AppApi appApi = AppApi::DEFAULT_API;
    Precision precision = Precision::DEFAULT_PRECISION;
    Utils::OsType os = Utils::Host::osType(); // the OS the configuration is for
    bool componentSystem = false;
    bool runtimeGenerator = false;
    bool buildTool = false;
    bool varnockDistributed = false;
    bool aiDocs = false;
    bool editorPlugin = false;
    bool enginePlugin = false;
    std::optional<RunSettings> runSettings;
    std::optional<EditSettings> editSettings;
    std::optional<IdeSettings> ideSettings;
    std::optional<VideoSettings> videoSettings;
};

// What the import dialog shows about a project file before it is added.
struct ImportInfo
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString sdkName MEMBER sdkName)
    Q_PROPERTY(QString sdkVersion MEMBER sdkVersion)
    Q_PROPERTY(QString sdkType MEMBER sdkType)
    Q_PROPERTY(QString sdkEdition MEMBER sdkEdition)
    Q_PROPERTY(int precision MEMBER precision)

public:
    QString name;
    QString sdkName;
    QString sdkVersion;
    QString sdkType;
    QString sdkEdition;
    int precision = 0; // -1 when the file has none
};

// The SDK that the other OS of a cross-OS project needs.
struct CrossOsSdkInfo
{
    Q_GADGET
    Q_PROPERTY(bool found MEMBER found)
    Q_PROPERTY(bool installed MEMBER installed)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(quint64 size MEMBER size)

public:
    bool found = false;
    bool installed = false;
    QString name;
    QString version;
    quint64 size = 0;
};

QString appTypeKey(RunSettings::AppType type);
QString appTypeKey(IdeSettings::Tool tool);

// A project that is still a config, with the SDK in the host slot.
Project projectFromConfig(const Config& config, const Sdk& sdk,
                          Utils::OsType host = Utils::Host::osType());

// A random UUID without braces.
QString generateProjectId();

// A demo's or sample's argument text as engine arguments: "gl, 1" gives "-gl" and "1".
QStringList argumentsFromText(const QString& text);

// Registers the enums, the records and the stream form of Config with the meta-type system.
// Called by the project library's registration function; calling it again does no harm.
void registerMetaTypes();

QDataStream& operator<<(QDataStream& out, const Config& config);
QDataStream& operator>>(QDataStream& in, Config& config);

} // namespace Pr

Q_DECLARE_METATYPE(Pr::Sdk)
Q_DECLARE_METATYPE(Pr::Addon)
Q_DECLARE_METATYPE(Pr::Asset)
Q_DECLARE_METATYPE(Pr::Demo)
Q_DECLARE_METATYPE(Pr::Settings)
Q_DECLARE_METATYPE(Pr::RunSettings)
Q_DECLARE_METATYPE(Pr::EditSettings)
Q_DECLARE_METATYPE(Pr::IdeSettings)
Q_DECLARE_METATYPE(Pr::VideoSettings)
Q_DECLARE_METATYPE(Pr::OsConfig)
Q_DECLARE_METATYPE(Pr::Project)
Q_DECLARE_METATYPE(Pr::Config)
Q_DECLARE_METATYPE(Pr::ImportInfo)
Q_DECLARE_METATYPE(Pr::CrossOsSdkInfo)
