#pragma once

// The enumerations that describe a project and the SDK it is built with, their key texts (files,
// settings, command lines) and display texts. Values are stored on disk and compared as masks, so
// they never change.

#include <QFlags>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QVector>

#include <optional>

namespace Pr {
Q_NAMESPACE

enum class Precision : quint8 {
    Float = 0,
    Double = 1,
    Both = 2,
    DEFAULT_PRECISION = Double,
};
Q_ENUM_NS(Precision)

enum class BinType {
    Release = 0,
    Dev = 1,
    DEFAULT_BINTYPE = Dev,
};
Q_ENUM_NS(BinType)

// Whether the program (run settings) or the IDE (IDE settings) is the SDK's own or the user's.
enum class IdeType {
    Default = 0,
    Custom = 1,
};
Q_ENUM_NS(IdeType)

enum class Edition : quint8 {
    Brenna = 1,
    Caldrin = 2,
    Velmor = 4,
    Ostra = 8,
    Tamsel = 16,
    DEFAULT_EDITION = Brenna,
};
Q_ENUM_NS(Edition)
Q_DECLARE_FLAGS(Editions, Edition)
Q_FLAG_NS(Editions)

enum class SdkType : quint8 {
    Bin = 0,
    Src = 1,
    BinChannel = 2,
    BinPro = 3,
    BinEditor = 4,
    Evaluation = 5,
    DEFAULT_SDKTYPE = Bin,
};
Q_ENUM_NS(SdkType)

enum class AppTemplate : quint8 {
    Empty = 0,
    EmptyDnc = 1,
    Ig = 2,
    Vr = 3,
    VrDnc = 4,
    IgVr = 5, // Ig and Vr together; has no key of its own
};
Q_ENUM_NS(AppTemplate)

enum class AppApi : quint16 {
    CvScript = 1,
    Cpp_Vs2015 = 2,
    Cpp_Vs2013 = 4,
    Cpp_Sdl_Vs = 8,
    Cpp_GnuMake = 16,
    Cpp_QMake = 32,
    Cpp_CMake = 64,
    Cpp_CMake_QtBased = 128,
    Cs_Dnc = 256,
    Cs_Vs = 512,

    CPP_APIS = 254,
    VS_APIS = 782,
    CS_APIS = 768,
    WIN_APIS = 1007,
    LINUX_APIS = 497,
    DEFAULT_API = Cs_Dnc,
};
Q_ENUM_NS(AppApi)
Q_DECLARE_FLAGS(AppApis, AppApi)
Q_FLAG_NS(AppApis)

enum class Feature {
    None = 0,
    ComponentSystem = 1,
    BuildTool = 2,
    RuntimesGenerator = 4,
    VarnockDistributed = 8,
    EditorPlugin = 16,
    EnginePlugin = 32,
    AiDocs = 64,
};
Q_ENUM_NS(Feature)
Q_DECLARE_FLAGS(Features, Feature)
Q_FLAG_NS(Features)

enum class VideoApp {
    VideoAuto = 0,
    DirectX11 = 1,
    DirectX12 = 2,
    OpenGL = 3,
    Vulkan = 4,
    VideoNull = 5,
};
Q_ENUM_NS(VideoApp)

enum class SoundApp {
    SoundAuto = 0,
    OpenAL = 1,
    SoundNull = 2,
};
Q_ENUM_NS(SoundApp)

enum class StereoMode {
    Disabled = 0,
    Vision3d = 1,
    Surround3D = 2,
    Separate = 3,
    Oculus = 4,
    Vive = 5,
    OpenXR = 6,
    Horizontal = 7,
    Vertical = 8,
    Interlaced = 9,
    Anaglyph = 10,
    Varjo = 11,
    QuadBuffer = 12,
};
Q_ENUM_NS(StereoMode)

enum class MonitorMode {
    Single = 0,
    Surround_3x1 = 1,
    WallAuto = 2,
    Wall_2x1 = 3,
    Wall_1x2 = 4,
    Wall_2x2 = 5,
    Wall_3x1 = 6,
    Wall_3x2 = 7,
    Wall_4x1 = 8,
    Wall_5x1 = 9,
    Projection = 10,
    PanoramaLinear_180 = 11,
    PanoramaLinear_360 = 12,
    PanoramaCurved_180 = 13,
    PanoramaCurved_360 = 14,
    PanoramaFisheye_180 = 15,
    PanoramaFisheye_360 = 16,
};
Q_ENUM_NS(MonitorMode)

// 16:9 sizes first, then 16:10, then 4:3 and 5:4.
enum class ResolutionPreset {
    System = 0,
    Custom = 1,
    _960x540 = 2,
    _1024x576 = 3,
    _1280x720 = 4,
    _1366x768 = 5,
    _1600x900 = 6,
    _1920x1080 = 7,
    _2560x1440 = 8,
    _3840x2160 = 9,
    _960x600 = 10,
    _1024x640 = 11,
    _1280x800 = 12,
    _1440x900 = 13,
    _1680x1050 = 14,
    _1920x1200 = 15,
    _2560x1600 = 16,
    _800x600 = 17,
    _1024x768 = 18,
    _1280x960 = 19,
    _1280x1024 = 20,
    _1600x1200 = 21,
    _2048x1536 = 22,
    _2560x2048 = 23,
};
Q_ENUM_NS(ResolutionPreset)

enum class MigrationFlags {
    None = 0,
    Source = 1,
    VsCode = 2,
    CSProj = 4,
    Content = 8,
    SOURCE_MIGRATION_FLAGS = 7,
};
Q_ENUM_NS(MigrationFlags)

constexpr MigrationFlags operator|(MigrationFlags a, MigrationFlags b)
{
    return MigrationFlags(int(a) | int(b));
}
constexpr MigrationFlags operator&(MigrationFlags a, MigrationFlags b)
{
    return MigrationFlags(int(a) & int(b));
}

enum class CrossOsState {
    SingleOs = 0,
    UpToDate = 1,
    HostUnsupported = 2,
    NeedsUpgrade = 3,
};
Q_ENUM_NS(CrossOsState)

// Presenters show most of these by number: the values are part of the user interface.
enum class Error : quint8 {
    NotReady = 0,
    Unsupported = 1,
    InvalidFormat = 2,
    UnsupportedVersion = 3,
    NotFound = 4,
    ReadFailed = 5,
    SdkNotFound = 6,
    AddonNotFound = 7,
    DemoNotFound = 8,
    AssetNotFound = 9,
    TemplateNotFound = 10,
    AlreadyAdded = 11,
    // 12 is not used
    WorldNotFound = 13,
    WriteFailed = 14,
    Empty = 15,
    ReservedName = 16,
    InvalidCharacters = 17,
    // 18 is not used
    UnknownOs = 19,
    // A write found no space left on the disk; the old file is unchanged.
    DiskFull = 20,
};
Q_ENUM_NS(Error)

// Keys. A value without a key gives an empty text.
QString precisionKey(Precision precision);
QString binTypeKey(BinType type);
QString appTypeKey(IdeType type);
QString editionKey(Edition edition);
QString sdkTypeKey(SdkType type);
QString appTemplateKey(AppTemplate appTemplate);
QString appTemplatesKey(const QVector<AppTemplate>& appTemplates);
QString appApiKey(AppApi api);
QString videoAppKey(VideoApp app);
QString soundAppKey(SoundApp app);
QString stereoModeKey(StereoMode mode);
QString monitorModeKey(MonitorMode mode);
QString resolutionPresetKey(ResolutionPreset preset);

// Parsing. No match gives an empty optional.
std::optional<Precision> parsePrecision(const QString& text);
std::optional<Precision> toPrecision(int value);
std::optional<BinType> parseBinType(QStringView text);
std::optional<IdeType> parseAppType(QStringView text);
std::optional<Edition> parseEdition(const QByteArray& text);
std::optional<SdkType> parseSdkType(const QByteArray& text);
std::optional<AppTemplate> parseAppTemplate(QStringView text);
std::optional<AppApi> parseAppApi(QStringView text);
std::optional<Feature> parseFeature(const QString& text);
std::optional<VideoApp> parseVideoApp(QStringView text);
std::optional<SoundApp> parseSoundApp(QStringView text);
std::optional<StereoMode> parseStereoMode(QStringView text);
std::optional<MonitorMode> parseMonitorMode(QStringView text);
std::optional<ResolutionPreset> parseResolutionPreset(QStringView text);

// Display texts. The application templates and interfaces are translated.
QString precisionDisplayName(Precision precision);
QString binTypeDisplayName(BinType type);
QString appTemplateDisplayName(AppTemplate appTemplate);
// The display text before translation, which also names the template's editor plugin; empty
// when the template has none.
QString appTemplateSourceName(AppTemplate appTemplate);
QString appApiDisplayName(AppApi api);
QString videoAppDisplayName(VideoApp app, quint16 sdkInternalVersion);
QString stereoModeDisplayName(StereoMode mode);
QString monitorModeDisplayName(MonitorMode mode);

} // namespace Pr

Q_DECLARE_OPERATORS_FOR_FLAGS(Pr::Editions)
Q_DECLARE_OPERATORS_FOR_FLAGS(Pr::AppApis)
Q_DECLARE_OPERATORS_FOR_FLAGS(Pr::Features)
