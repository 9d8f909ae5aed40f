/*
 * Implements the in-memory project records: equality, per-OS lookups, conversion of a Config into
 * a Project, and the binary stream form of a Config. SDKs and application APIs sit in arrays with
 * one slot per OS, and lookups by OS pass through slotIndex, which accepts just Windows and Linux.
 * Data flows from a Config, whose packages are QVariants, through projectFromConfig and
 * Settings::fromConfig into a Project with typed lists. The two stream operators at the end mirror
 * each other field by field, so a change to one needs the same change in the other.
 * registerMetaTypes must run before a Config held in a QVariant can be streamed.
 */
#include "project/core/types.h"

#include "base/softassert.h"
#include "utils/version/version.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QUuid>

namespace Pr {

namespace {

// Turns an OS into an index for osApis and osConfigs. The enum value itself is the index, so the
// values of Win and Linux must stay within the size of both arrays. Any other OS gives nullopt,
// and callers must test for that before indexing.
std::optional<int> slotIndex(Utils::OsType os)
{
    if (os == Utils::Win || os == Utils::Linux)
        return int(os);
    return std::nullopt;
}

// Shared by Addon and Asset, which have the same fields. Descriptive text counts too: two packages
// with equal id and version but different titles are unequal.
template<typename T> bool samePackage(const T& a, const T& b)
{
    return a.id == b.id && a.version == b.version && a.name == b.name && a.title == b.title
        && a.description == b.description && a.extern_plugin == b.extern_plugin
        && a.thumb_url == b.thumb_url && a.os == b.os && a.precision == b.precision;
}

// Unpacks a QVariant list into typed records. A variant that holds some other type and cannot be
// converted becomes a default-constructed T rather than being skipped, so the result has as many
// items as the input.
template<typename T> QVector<T> fromVariants(const QVariantList& list)
{
    QVector<T> result;
    result.reserve(list.size());
    for (const QVariant& value : list)
        result.append(value.value<T>());
    return result;
}

// Stream form. Every enumeration goes to disk as a signed 32-bit integer, whatever its width in
// the record, so the layout does not depend on how Qt streams an enum of a narrow type.

void writeInt(QDataStream& out, int value)
{
    out << qint32(value);
}

// Yields 0 when the stream has run out, so a truncated count reads as an empty list.
qint32 readInt(QDataStream& in)
{
    qint32 value = 0;
    in >> value;
    return value;
}

// Yields false at the end of the stream, which makes the optional blocks of a truncated Config
// read as absent.
bool readBool(QDataStream& in)
{
    bool value = false;
    in >> value;
    return value;
}

QString readText(QDataStream& in)
{
    QString value;
    in >> value;
    return value;
}

// A damaged count must not make us append items until memory runs out.
bool moreItems(QDataStream& in, qint32 index, qint32 count)
{
    return index < count && in.status() == QDataStream::Ok;
}

// Writes the count first, then the items, which is the form readTexts expects.
void writeTexts(QDataStream& out, const QStringList& texts)
{
    writeInt(out, texts.size());
    for (const QString& text : texts)
        out << text;
}

QStringList readTexts(QDataStream& in)
{
    QStringList result;
    const qint32 count = readInt(in);
    // The status is tested before each read, not after it. With a count of 1000 but only two texts
    // left in the stream, the third read fails, its result is still appended, and the loop then
    // stops with three items. A negative count gives an empty list.
    for (qint32 i = 0; moreItems(in, i, count); ++i)
        result.append(readText(in));
    return result;
}

template<typename T> void writePackages(QDataStream& out, const QVariantList& list)
{
    writeInt(out, list.size());
    // An item is written for every variant, even one that does not hold a T, so the count written
    // above stays true.
    for (const QVariant& value : list) {
        const T package = value.value<T>();
        out << package.id << package.version << package.name << package.title << package.description
            << package.extern_plugin << package.thumb_url;
        writeInt(out, int(package.os));
        writeInt(out, int(package.precision));
    }
}

// Reads the fields in the order writePackages wrote them and wraps each record in a QVariant
// again, because Config keeps its packages that way. A damaged count ends the loop as in
// readTexts.
template<typename T> QVariantList readPackages(QDataStream& in)
{
    QVariantList result;
    const qint32 count = readInt(in);
    for (qint32 i = 0; moreItems(in, i, count); ++i) {
        T package;
        in >> package.id >> package.version >> package.name >> package.title >> package.description
            >> package.extern_plugin >> package.thumb_url;
        package.os = Utils::OsType(readInt(in));
        package.precision = Precision(quint8(readInt(in)));
        result.append(QVariant::fromValue(package));
    }
    return result;
}

} // namespace

bool operator==(const Sdk& a, const Sdk& b)
{
    return a.id == b.id && a.name == b.name && a.version == b.version && a.path == b.path
        && a.internalVersion == b.internalVersion && a.edition == b.edition && a.type == b.type;
}

bool operator==(const Addon& a, const Addon& b)
{
    return samePackage(a, b);
}

bool operator==(const Asset& a, const Asset& b)
{
    return samePackage(a, b);
}

AppApi Settings::api() const
{
    return leadingApi(Utils::Host::osType());
}

// Picks one API for a project that may have several: the host's own, else the first one set in
// slot order, else Cs_Dnc. The result is therefore usable even when no slot is set; use api(os) to
// tell a missing API from a real one.
AppApi Settings::leadingApi(Utils::OsType host) const
{
    if (const auto hostApi = api(host))
        return *hostApi;
    for (const auto& slot : osApis) {
        if (slot)
            return *slot;
    }
    return AppApi::Cs_Dnc;
}

// Gives nullopt both for an OS without a slot and for a slot with no API set, with no fallback to
// other slots.
std::optional<AppApi> Settings::api(Utils::OsType os) const
{
    const auto index = slotIndex(os);
    if (!index)
        return std::nullopt;
    return osApis[*index];
}

// Overwrites the settings with those of the config, but sets only the API slot of config.os; APIs
// already stored for another OS stay.
void Settings::fromConfig(const Config& config)
{
    name = config.name;
    displayName = config.displayName;
    defaultWorld = config.defaultWorld;
    startingWorld = config.startingWorld;
    editorPluginName = config.editorPluginName;
    editorPluginVendor = config.editorPluginVendor;
    enginePluginName = config.enginePluginName;
    enginePluginVendor = config.enginePluginVendor;
    plugins = config.plugins;
    addons = fromVariants<Addon>(config.addons);
    assets = fromVariants<Asset>(config.assets);
    demoId = config.demoId;
    samplesPackId = config.samplesPackId;
    templateId = config.templateId;
    templateName = config.templateName;
    templateVersion = config.templateVersion;
    precision = config.precision;
    binType = config.binType;
    appTemplates = config.appTemplates;
    componentSystem = config.componentSystem;
    runtimeGenerator = config.runtimeGenerator;
    buildTool = config.buildTool;
    varnockDistributed = config.varnockDistributed;
    aiDocs = config.aiDocs;
    editorPlugin = config.editorPlugin;
    enginePlugin = config.enginePlugin;
    // The slot is resolved last, so an OS without one still leaves all the fields above copied and
    // just the API unset.
    const auto index = slotIndex(config.os);
    SOFT_ASSERT(index.has_value(), return );
    osApis[*index] = config.appApi;
}

bool operator==(const Settings& a, const Settings& b)
{
    return a.name == b.name && a.displayName == b.displayName && a.defaultWorld == b.defaultWorld
        && a.startingWorld == b.startingWorld && a.plugins == b.plugins
        && a.editorPluginName == b.editorPluginName && a.editorPluginVendor == b.editorPluginVendor
        && a.enginePluginName == b.enginePluginName && a.enginePluginVendor == b.enginePluginVendor
        && a.addons == b.addons && a.demoId == b.demoId && a.precision == b.precision
        && a.binType == b.binType && a.appTemplates == b.appTemplates
        && a.componentSystem == b.componentSystem && a.runtimeGenerator == b.runtimeGenerator
        && a.buildTool == b.buildTool && a.varnockDistributed == b.varnockDistributed
        && a.aiDocs == b.aiDocs && a.editorPlugin == b.editorPlugin
        && a.enginePlugin == b.enginePlugin && a.osApis == b.osApis;
}

bool operator==(const RunSettings& a, const RunSettings& b)
{
    return a.app == b.app && a.filename == b.filename && a.args == b.args && a.rpath == b.rpath
        && a.microprofile == b.microprofile && a.debug == b.debug;
}

bool operator==(const EditSettings& a, const EditSettings& b)
{
    return a.args == b.args && a.microprofile == b.microprofile && a.debug == b.debug;
}

bool operator==(const IdeSettings& a, const IdeSettings& b)
{
    return a.configVersion == b.configVersion && a.tool == b.tool && a.appName == b.appName
        && a.args == b.args;
}

bool operator==(const VideoSettings& a, const VideoSettings& b)
{
    return a.videoApp == b.videoApp && a.resolutionPreset == b.resolutionPreset
        && a.monitorMode == b.monitorMode && a.stereoMode == b.stereoMode
        && a.resolution == b.resolution && a.fullscreen == b.fullscreen
        && a.videoDebug == b.videoDebug && a.offscreen == b.offscreen;
}

// The upToDate flag takes part, so the same SDK with a different flag counts as a change.
bool operator==(const OsConfig& a, const OsConfig& b)
{
    return a.sdk == b.sdk && a.upToDate == b.upToDate;
}

// True once at least two OS slots hold a supported SDK; a project with one SDK, or none, is not
// cross-OS.
bool Project::crossOs() const
{
    int withSdk = 0;
    for (const OsConfig& slot : osConfigs) {
        if (slot.isSupported())
            ++withSdk;
    }
    return withSdk > 1;
}

OsConfig& Project::osSdk(Utils::OsType os)
{
    const auto index = slotIndex(os);
    // Writes through an unknown OS land in a scratch slot instead of a real one.
    thread_local OsConfig scratch;
    // The scratch slot is cleared on each such call, so a value written through an earlier bad
    // call is not read back later. Being thread_local, it is not shared between threads. The
    // caller gets a valid reference, but what it writes there never reaches the project.
    SOFT_ASSERT(index.has_value(), scratch = {}; return scratch);
    return osConfigs[*index];
}

const OsConfig& Project::osSdk(Utils::OsType os) const
{
    // Static because a reference to it is returned and must outlive the call.
    static const OsConfig none;
    const auto index = slotIndex(os);
    SOFT_ASSERT(index.has_value(), return none);
    return osConfigs[*index];
}

// For callers that know the host has an SDK: a slot without one trips the assertion and gives an
// empty Sdk. Use leadingSdk where the project may have been set up on another OS.
Sdk Project::hostSdk(Utils::OsType hostOs) const
{
    const OsConfig& host = osSdk(hostOs);
    SOFT_ASSERT(host.isSupported(), return {});
    return host.sdk;
}

// Scans the slots in order and keeps the highest version. An empty id in leading_sdk means nothing
// has been chosen yet, so the first supported slot is taken without a comparison. With no
// supported slot at all, the assertion trips and an empty Sdk is returned.
Sdk Project::newestSdk() const
{
    Sdk leading_sdk;
    for (const OsConfig& slot : osConfigs) {
        if (!slot.isSupported())
            continue;
        if (leading_sdk.id.isEmpty()) {
            leading_sdk = slot.sdk;
            continue;
        }
        // Equal versions and versions that do not compare keep the earlier slot.
        const auto order = Utils::compareVersions(slot.sdk.version, leading_sdk.version, true);
        // The comparison is optional: without an order there is nothing to dereference, and the
        // current choice stands. Only a strictly greater version replaces it.
        if (order && *order > 0)
            leading_sdk = slot.sdk;
    }
    SOFT_ASSERT(!leading_sdk.id.isEmpty(), return {});
    return leading_sdk;
}

// Prefers the SDK of the given host and falls back to the newest one among the other slots. Tests
// the index itself instead of calling osSdk, so an OS without a slot takes the fallback rather
// than tripping the assertion there.
Sdk Project::leadingSdk(Utils::OsType host) const
{
    const auto index = slotIndex(host);
    if (index && osConfigs[*index].isSupported())
        return osConfigs[*index].sdk;
    return newestSdk();
}

// Replaces the SDK alone and leaves the slot's upToDate flag as it was, unlike projectFromConfig,
// which sets both.
void Project::setHostSdk(const Sdk& sdk, Utils::OsType host)
{
    osSdk(host).sdk = sdk;
}

// Settings that were never stored come out as a default RunSettings, so the variant holds that
// type in either case. The two methods below do the same for their types.
QVariant Project::runSettingsValue() const
{
    return QVariant::fromValue(runSettings.value_or(RunSettings {}));
}

QVariant Project::editSettingsValue() const
{
    return QVariant::fromValue(editSettings.value_or(EditSettings {}));
}

QVariant Project::ideSettingsValue() const
{
    return QVariant::fromValue(ideSettings.value_or(IdeSettings {}));
}

Features Config::features() const
{
    Features result;
    result.setFlag(Feature::ComponentSystem, componentSystem);
    result.setFlag(Feature::BuildTool, buildTool);
    result.setFlag(Feature::RuntimesGenerator, runtimeGenerator);
    result.setFlag(Feature::VarnockDistributed, varnockDistributed);
    result.setFlag(Feature::EditorPlugin, editorPlugin);
    result.setFlag(Feature::EnginePlugin, enginePlugin);
    result.setFlag(Feature::AiDocs, aiDocs);
    return result;
}

bool Config::needsDevelopmentFiles(const Sdk& sdk) const
{
    // True when appApi has at least one bit set and all its bits lie within CPP_APIS. One bit
    // outside the mask makes it false; the test against 0 is needed because an empty value would
    // otherwise pass the mask comparison.
    const bool cppApi
        = (quint16(AppApi::CPP_APIS) & quint16(appApi)) == quint16(appApi) && appApi != AppApi(0);
    return sdk.internalVersion >= 58 || cppApi || editorPlugin || enginePlugin;
}

// Both overloads go through the numeric value to the IdeType overload, so the enumerators of
// AppType, Tool and IdeType must keep matching numbers.
QString appTypeKey(RunSettings::AppType type)
{
    return appTypeKey(IdeType(int(type)));
}

QString appTypeKey(IdeSettings::Tool tool)
{
    return appTypeKey(IdeType(int(tool)));
}

// Builds a project with one SDK, marked up to date in the host's slot. The API goes to the slot of
// config.os instead, so the config's OS and host should agree if both are to describe the same OS.
Project projectFromConfig(const Config& config, const Sdk& sdk, Utils::OsType host)
{
    Project project;
    project.id = config.id;
    project.settings.fromConfig(config);
    project.runSettings = config.runSettings;
    project.editSettings = config.editSettings;
    project.ideSettings = config.ideSettings;
    project.osSdk(host) = OsConfig { sdk, true };
    return project;
}

QString generateProjectId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Splits at spaces, drops empty parts and puts "-" before the first. Commas and double quotes are
// then trimmed from both ends of each part. The text foo "bar", gives -foo and bar: in the second
// part begin moves from 0 to 1 and end from 5 to 3, so mid(1, 3) is kept. Spaces inside quotes
// still split.
QStringList argumentsFromText(const QString& text)
{
    QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!parts.isEmpty())
        parts.first().prepend(QLatin1Char('-'));

    const auto isQuote = [](QChar c) { return c == QLatin1Char(',') || c == QLatin1Char('"'); };
    for (QString& part : parts) {
        int begin = 0;
        int end = part.size() - 1;
        // Stopping at begin == end keeps at least one character, so a part that is a lone comma
        // stays a comma instead of becoming empty.
        while (begin < end && isQuote(part.at(begin)))
            ++begin;
        while (begin < end && isQuote(part.at(end)))
            --end;
        part = part.mid(begin, end - begin + 1);
    }
    return parts;
}

void registerMetaTypes()
{
    // The views compare these in QVariants and look them up by name.
    qRegisterMetaType<Pr::Precision>("Pr::Precision");
    qRegisterMetaType<Pr::BinType>("Pr::BinType");
    qRegisterMetaType<Pr::IdeType>("Pr::IdeType");
    qRegisterMetaType<Pr::Edition>("Pr::Edition");
    qRegisterMetaType<Pr::Editions>("Pr::Editions");
    qRegisterMetaType<Pr::SdkType>("Pr::SdkType");
    qRegisterMetaType<Pr::AppTemplate>("Pr::AppTemplate");
    qRegisterMetaType<Pr::AppApi>("Pr::AppApi");
    qRegisterMetaType<Pr::AppApis>("Pr::AppApis");
    qRegisterMetaType<Pr::Feature>("Pr::Feature");
    qRegisterMetaType<Pr::Features>("Pr::Features");
    qRegisterMetaType<Pr::VideoApp>("Pr::VideoApp");
    qRegisterMetaType<Pr::SoundApp>("Pr::SoundApp");
    qRegisterMetaType<Pr::StereoMode>("Pr::StereoMode");
    qRegisterMetaType<Pr::MonitorMode>("Pr::MonitorMode");
    qRegisterMetaType<Pr::ResolutionPreset>("Pr::ResolutionPreset");
    qRegisterMetaType<Pr::MigrationFlags>("Pr::MigrationFlags");
    qRegisterMetaType<Pr::CrossOsState>("Pr::CrossOsState");
    qRegisterMetaType<Pr::Error>("Pr::Error");
    qRegisterMetaType<Pr::Sdk>("Pr::Sdk");
    qRegisterMetaType<Pr::Addon>("Pr::Addon");
    qRegisterMetaType<Pr::Asset>("Pr::Asset");
    qRegisterMetaType<Pr::Demo>("Pr::Demo");
    qRegisterMetaType<Pr::Settings>("Pr::Settings");
    qRegisterMetaType<Pr::RunSettings>("Pr::RunSettings");
    qRegisterMetaType<Pr::EditSettings>("Pr::EditSettings");
    qRegisterMetaType<Pr::IdeSettings>("Pr::IdeSettings");
    qRegisterMetaType<Pr::VideoSettings>("Pr::VideoSettings");
    qRegisterMetaType<Pr::OsConfig>("Pr::OsConfig");
    qRegisterMetaType<Pr::Project>("Pr::Project");
    qRegisterMetaType<Pr::Config>("Pr::Config");
    qRegisterMetaType<Pr::ImportInfo>("Pr::ImportInfo");
    qRegisterMetaType<Pr::CrossOsSdkInfo>("Pr::CrossOsSdkInfo");
    qRegisterMetaType<QVector<Pr::Addon>>("QVector<Pr::Addon>");
    qRegisterMetaType<QVector<Pr::Asset>>("QVector<Pr::Asset>");
    qRegisterMetaType<QVector<Pr::AppTemplate>>("QVector<Pr::AppTemplate>");
    // Lets QVariant save and load a Config through the stream operators below; registering the
    // type alone does not do that.
    qRegisterMetaTypeStreamOperators<Pr::Config>("Pr::Config");
}

// Writes a Config with no version number or field tags, so position alone tells the reader what a
// value is. Adding, removing or moving a field makes data already stored unreadable.
QDataStream& operator<<(QDataStream& out, const Config& config)
{
    out << config.id << config.name << config.displayName << config.path << config.defaultWorld
        << config.reserved1 << config.reserved2 << config.reserved3 << config.startingWorld;
    writeTexts(out, config.plugins);
    writePackages<Addon>(out, config.addons);
    writePackages<Asset>(out, config.assets);
    out << config.editorPluginName << config.editorPluginVendor << config.enginePluginName
        << config.enginePluginVendor << config.sdkId << config.demoId << config.samplesPackId
        << config.templateId << config.templateName << config.templateVersion;
    writeInt(out, int(config.binType));
    writeInt(out, config.appTemplates.size());
    for (AppTemplate appTemplate : config.appTemplates)
        writeInt(out, int(appTemplate));
    writeInt(out, int(config.appApi));
    writeInt(out, int(config.precision));
    writeInt(out, int(config.os));
    out << config.componentSystem << config.runtimeGenerator << config.buildTool
        << config.varnockDistributed << config.aiDocs << config.editorPlugin << config.enginePlugin;

    // Each optional block is a flag followed by its fields only when the flag is true. The reader
    // uses the flag to decide whether to consume those fields.
    out << config.runSettings.has_value();
    if (const auto& run = config.runSettings) {
        writeInt(out, int(run->app));
        out << run->filename << run->args;
        writeTexts(out, run->rpath);
        out << run->microprofile << run->debug;
    }
    out << config.editSettings.has_value();
    if (const auto& edit = config.editSettings)
        out << edit->args << edit->microprofile << edit->debug;
    out << config.ideSettings.has_value();
    if (const auto& ide = config.ideSettings) {
        writeInt(out, int(ide->tool));
        out << ide->appName << ide->args;
    }
    out << config.videoSettings.has_value();
    if (const auto& video = config.videoSettings) {
        writeInt(out, int(video->videoApp));
        writeInt(out, int(video->resolutionPreset));
        writeInt(out, int(video->monitorMode));
        writeInt(out, int(video->stereoMode));
        out << video->resolution << video->fullscreen << video->videoDebug << video->offscreen;
    }
    return out;
}

// Does not report failure itself: the caller must check the status of the stream, since a
// truncated one leaves the later fields at empty or zero values.
QDataStream& operator>>(QDataStream& in, Config& config)
{
    in >> config.id >> config.name >> config.displayName >> config.path >> config.defaultWorld
        >> config.reserved1 >> config.reserved2 >> config.reserved3 >> config.startingWorld;
    config.plugins = readTexts(in);
    config.addons = readPackages<Addon>(in);
    config.assets = readPackages<Asset>(in);
    in >> config.editorPluginName >> config.editorPluginVendor >> config.enginePluginName
        >> config.enginePluginVendor >> config.sdkId >> config.demoId >> config.samplesPackId
        >> config.templateId >> config.templateName >> config.templateVersion;
    config.binType = BinType(readInt(in));
    // The target may already hold data, and the loop below appends, so old templates must go
    // first. The optional blocks are reset further down for the same reason.
    config.appTemplates.clear();
    const qint32 templateCount = readInt(in);
    for (qint32 i = 0; moreItems(in, i, templateCount); ++i)
        config.appTemplates.append(AppTemplate(quint8(readInt(in))));
    // Goes back through the narrower width before the enum cast, so only the low 16 bits count: a
    // stored 65537 would read as 1.
    config.appApi = AppApi(quint16(readInt(in)));
    config.precision = Precision(quint8(readInt(in)));
    config.os = Utils::OsType(readInt(in));
    in >> config.componentSystem >> config.runtimeGenerator >> config.buildTool
        >> config.varnockDistributed >> config.aiDocs >> config.editorPlugin >> config.enginePlugin;

    config.runSettings.reset();
    if (readBool(in)) {
        RunSettings run;
        run.app = RunSettings::AppType(readInt(in));
        run.filename = readText(in);
        run.args = readText(in);
        run.rpath = readTexts(in);
        run.microprofile = readBool(in);
        run.debug = readBool(in);
        config.runSettings = run;
    }
    config.editSettings.reset();
    if (readBool(in)) {
        EditSettings edit;
        edit.args = readText(in);
        edit.microprofile = readBool(in);
        edit.debug = readBool(in);
        config.editSettings = edit;
    }
    config.ideSettings.reset();
    if (readBool(in)) {
        // Stored settings always use placeholders, so they read as the current config version.
        IdeSettings ide;
        ide.configVersion = 1;
        ide.tool = IdeSettings::Tool(readInt(in));
        ide.appName = readText(in);
        ide.args = readText(in);
        config.ideSettings = ide;
    }
    config.videoSettings.reset();
    if (readBool(in)) {
        VideoSettings video;
        // The four enumerations must be read in the order they were written; all are plain
        // integers in the stream, so a swap would go unnoticed.
        video.videoApp = VideoApp(readInt(in));
        video.resolutionPreset = ResolutionPreset(readInt(in));
        video.monitorMode = MonitorMode(readInt(in));
        video.stereoMode = StereoMode(readInt(in));
        in >> video.resolution;
        video.fullscreen = readBool(in);
        video.videoDebug = readBool(in);
        video.offscreen = readBool(in);
        config.videoSettings = video;
    }
    return in;
}

} // namespace Pr
