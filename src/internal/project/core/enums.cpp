#include "project/core/enums.h"

#include "base/softassert.h"

#include <QCoreApplication>

#include <initializer_list>
#include <utility>

namespace Pr {

namespace {

template<typename T> using KeyTable = std::initializer_list<std::pair<const char*, T>>;

// First entry whose key equals the text; keys are compared in table order.
template<typename T>
std::optional<T> lookup(QStringView text, KeyTable<T> table, Qt::CaseSensitivity cs)
{
    for (const auto& [key, value] : table) {
        if (text.compare(QLatin1String(key), cs) == 0)
            return value;
    }
    return std::nullopt;
}

struct PresetKey
{
    QString key;
    ResolutionPreset preset;
};

const QVector<PresetKey>& resolutionPresets()
{
    static const QVector<PresetKey> table = [] {
        const KeyTable<ResolutionPreset> keys = {
            { "system", ResolutionPreset::System },
            { "custom", ResolutionPreset::Custom },
            { "960x540", ResolutionPreset::_960x540 },
            { "1024x576", ResolutionPreset::_1024x576 },
            { "1280x720", ResolutionPreset::_1280x720 },
            { "1366x768", ResolutionPreset::_1366x768 },
            { "1600x900", ResolutionPreset::_1600x900 },
            { "1920x1080", ResolutionPreset::_1920x1080 },
            { "2560x1440", ResolutionPreset::_2560x1440 },
            { "3840x2160", ResolutionPreset::_3840x2160 },
            { "960x600", ResolutionPreset::_960x600 },
            { "1024x640", ResolutionPreset::_1024x640 },
            { "1280x800", ResolutionPreset::_1280x800 },
            { "1440x900", ResolutionPreset::_1440x900 },
            { "1680x1050", ResolutionPreset::_1680x1050 },
            { "1920x1200", ResolutionPreset::_1920x1200 },
            { "2560x1600", ResolutionPreset::_2560x1600 },
            { "800x600", ResolutionPreset::_800x600 },
            { "1024x768", ResolutionPreset::_1024x768 },
            { "1280x960", ResolutionPreset::_1280x960 },
            { "1280x1024", ResolutionPreset::_1280x1024 },
            { "1600x1200", ResolutionPreset::_1600x1200 },
            { "2048x1536", ResolutionPreset::_2048x1536 },
            { "2560x2048", ResolutionPreset::_2560x2048 },
        };
        QVector<PresetKey> result;
        result.reserve(int(keys.size()));
        for (const auto& [key, preset] : keys)
            result.append({ QString::fromLatin1(key), preset });
        return result;
    }();
    return table;
}

} // namespace

QString precisionKey(Precision precision)
{
    switch (precision) {
    case Precision::Float:
        return QStringLiteral("float");
    case Precision::Double:
        return QStringLiteral("double");
    case Precision::Both:
        return QStringLiteral("both");
    }
    return {};
}

QString binTypeKey(BinType type)
{
    switch (type) {
    case BinType::Release:
        return QStringLiteral("release");
    case BinType::Dev:
        return QStringLiteral("development");
    }
    return {};
}

QString appTypeKey(IdeType type)
{
    switch (type) {
    case IdeType::Default:
        return QStringLiteral("default");
    case IdeType::Custom:
        return QStringLiteral("custom");
    }
    return {};
}

QString editionKey(Edition edition)
{
    switch (edition) {
    case Edition::Brenna:
        return QStringLiteral("brenna");
    case Edition::Caldrin:
        return QStringLiteral("caldrin");
    case Edition::Velmor:
        // Written with a capital letter; reading ignores case.
        return QStringLiteral("Velmor");
    case Edition::Ostra:
        return QStringLiteral("ostra");
    case Edition::Tamsel:
        return QStringLiteral("tamsel");
    }
    return {};
}

QString sdkTypeKey(SdkType type)
{
    switch (type) {
    case SdkType::Bin:
        return QStringLiteral("bin");
    case SdkType::Src:
        return QStringLiteral("src");
    case SdkType::BinChannel:
        return QStringLiteral("bin_channel");
    case SdkType::BinPro:
        return QStringLiteral("bin_pro");
    case SdkType::BinEditor:
        return QStringLiteral("bin_editor");
    case SdkType::Evaluation:
        return QStringLiteral("evaluation");
    }
    return {};
}

QString appTemplateKey(AppTemplate appTemplate)
{
    switch (appTemplate) {
    case AppTemplate::Empty:
        return QStringLiteral("empty");
    case AppTemplate::EmptyDnc:
        return QStringLiteral("empty-dnc");
    case AppTemplate::Ig:
        return QStringLiteral("ig");
    case AppTemplate::Vr:
        return QStringLiteral("vr");
    case AppTemplate::VrDnc:
        return QStringLiteral("vr-dnc");
    case AppTemplate::IgVr:
        break;
    }
    SOFT_ASSERT(false, return {});
}

QString appTemplatesKey(const QVector<AppTemplate>& appTemplates)
{
    QString result;
    for (AppTemplate appTemplate : appTemplates) {
        if (!result.isEmpty())
            result += QLatin1Char(',');
        result += appTemplateKey(appTemplate);
    }
    return result;
}

QString appApiKey(AppApi api)
{
    switch (api) {
    case AppApi::CvScript:
        return QStringLiteral("corvane");
    case AppApi::Cpp_Vs2015:
        return QStringLiteral("vs2015cpp");
    case AppApi::Cpp_Vs2013:
        return QStringLiteral("vs2013cpp");
    case AppApi::Cpp_Sdl_Vs:
        return QStringLiteral("vssdlcpp");
    case AppApi::Cpp_GnuMake:
        return QStringLiteral("gnumakecpp");
    case AppApi::Cpp_QMake:
        return QStringLiteral("qmakecpp");
    case AppApi::Cpp_CMake:
        return QStringLiteral("cmakecpp");
    case AppApi::Cpp_CMake_QtBased:
        return QStringLiteral("cmakeqtcpp");
    case AppApi::Cs_Dnc:
        return QStringLiteral("csdnc");
    case AppApi::Cs_Vs:
        return QStringLiteral("vscs");
    default:
        break;
    }
    SOFT_ASSERT(false, return {});
}

QString videoAppKey(VideoApp app)
{
    switch (app) {
    case VideoApp::VideoAuto:
        return QStringLiteral("auto");
    case VideoApp::DirectX11:
        return QStringLiteral("dx11");
    case VideoApp::DirectX12:
        return QStringLiteral("dx12");
    case VideoApp::OpenGL:
        return QStringLiteral("gl");
    case VideoApp::Vulkan:
        return QStringLiteral("vk");
    case VideoApp::VideoNull:
        return QStringLiteral("null");
    }
    return {};
}

QString soundAppKey(SoundApp app)
{
    switch (app) {
    case SoundApp::SoundAuto:
        return QStringLiteral("auto");
    case SoundApp::OpenAL:
        return QStringLiteral("openal");
    case SoundApp::SoundNull:
        return QStringLiteral("null");
    }
    return {};
}

QString stereoModeKey(StereoMode mode)
{
    switch (mode) {
    case StereoMode::Disabled:
        return QStringLiteral("disabled");
    case StereoMode::Vision3d:
        return QStringLiteral("vision3d");
    case StereoMode::Surround3D:
        return QStringLiteral("surround3d");
    case StereoMode::Separate:
        return QStringLiteral("separate");
    case StereoMode::Oculus:
        return QStringLiteral("oculus");
    case StereoMode::Vive:
        return QStringLiteral("vive");
    case StereoMode::OpenXR:
        return QStringLiteral("openxr");
    case StereoMode::Horizontal:
        return QStringLiteral("horizontal");
    case StereoMode::Vertical:
        return QStringLiteral("vertical");
    case StereoMode::Interlaced:
        return QStringLiteral("interlaced");
    case StereoMode::Anaglyph:
        return QStringLiteral("anaglyph");
    case StereoMode::Varjo:
        return QStringLiteral("varjo");
    case StereoMode::QuadBuffer:
        return QStringLiteral("quadbuffer");
    }
    return {};
}

QString monitorModeKey(MonitorMode mode)
{
    switch (mode) {
    case MonitorMode::Single:
        return QStringLiteral("single");
    case MonitorMode::Surround_3x1:
        return QStringLiteral("surround_3x1");
    case MonitorMode::WallAuto:
        return QStringLiteral("wallauto");
    case MonitorMode::Wall_2x1:
        return QStringLiteral("wall_2x1");
    case MonitorMode::Wall_1x2:
        return QStringLiteral("wall_1x2");
    case MonitorMode::Wall_2x2:
        return QStringLiteral("wall_2x2");
    case MonitorMode::Wall_3x1:
        return QStringLiteral("wall_3x1");
    case MonitorMode::Wall_3x2:
        return QStringLiteral("wall_3x2");
    case MonitorMode::Wall_4x1:
        return QStringLiteral("wall_4x1");
    case MonitorMode::Wall_5x1:
        return QStringLiteral("wall_5x1");
    case MonitorMode::Projection:
        return QStringLiteral("projection");
    case MonitorMode::PanoramaLinear_180:
        return QStringLiteral("panoramalinear_180");
    case MonitorMode::PanoramaLinear_360:
        return QStringLiteral("panoramalinear_360");
    case MonitorMode::PanoramaCurved_180:
        return QStringLiteral("panoramacurved_180");
    case MonitorMode::PanoramaCurved_360:
        return QStringLiteral("panoramacurved_360");
    case MonitorMode::PanoramaFisheye_180:
        return QStringLiteral("panoramafisheye_180");
    case MonitorMode::PanoramaFisheye_360:
        return QStringLiteral("panoramafisheye_360");
    }
    return {};
}

QString resolutionPresetKey(ResolutionPreset preset)
{
    for (const PresetKey& entry : resolutionPresets()) {
        if (entry.preset == preset)
            return entry.key;
    }
    return {};
}

std::optional<Precision> parsePrecision(const QString& text)
{
    const QString lower = text.trimmed().toLower();
    return lookup<Precision>(lower,
                             {
                                 { "float", Precision::Float },
                                 { "double", Precision::Double },
                                 { "both", Precision::Both },
                             },
                             Qt::CaseSensitive);
}

std::optional<Precision> toPrecision(int value)
{
    switch (value) {
    case 0:
        return Precision::Float;
    case 1:
        return Precision::Double;
    default:
        return std::nullopt;
    }
}

std::optional<BinType> parseBinType(QStringView text)
{
    return lookup<BinType>(text.trimmed(),
                           {
                               { "release", BinType::Release },
                               { "development", BinType::Dev },
                           },
                           Qt::CaseInsensitive);
}

std::optional<IdeType> parseAppType(QStringView text)
{
    return lookup<IdeType>(text.trimmed(),
                           {
                               { "default", IdeType::Default },
                               { "custom", IdeType::Custom },
                           },
                           Qt::CaseInsensitive);
}

std::optional<Edition> parseEdition(const QByteArray& text)
{
    const QString decoded = QString::fromUtf8(text);
    return lookup<Edition>(QStringView(decoded).trimmed(),
                           {
                               { "brenna", Edition::Brenna },
                               { "velmor", Edition::Velmor },
                               { "ostra", Edition::Ostra },
                               { "caldrin", Edition::Caldrin },
                               { "tamsel", Edition::Tamsel },
                           },
                           Qt::CaseInsensitive);
}

std::optional<SdkType> parseSdkType(const QByteArray& text)
{
    const QString decoded = QString::fromUtf8(text);
    return lookup<SdkType>(QStringView(decoded).trimmed(),
                           {
                               { "bin", SdkType::Bin },
                               { "src", SdkType::Src },
                               { "bin_channel", SdkType::BinChannel },
                               { "bin_pro", SdkType::BinPro },
                               { "bin_editor", SdkType::BinEditor },
                               { "evaluation", SdkType::Evaluation },
                           },
                           Qt::CaseInsensitive);
}

std::optional<AppTemplate> parseAppTemplate(QStringView text)
{
    return lookup<AppTemplate>(text.trimmed(),
                               {
                                   { "empty", AppTemplate::Empty },
                                   { "empty-dnc", AppTemplate::EmptyDnc },
                                   { "ig", AppTemplate::Ig },
                                   { "vr", AppTemplate::Vr },
                                   { "vr-dnc", AppTemplate::VrDnc },
                               },
                               Qt::CaseInsensitive);
}

std::optional<AppApi> parseAppApi(QStringView text)
{
    return lookup<AppApi>(text.trimmed(),
                          {
                              { "corvane", AppApi::CvScript },
                              { "vs2015cpp", AppApi::Cpp_Vs2015 },
                              { "vs2013cpp", AppApi::Cpp_Vs2013 },
                              { "vssdlcpp", AppApi::Cpp_Sdl_Vs },
                              { "gnumakecpp", AppApi::Cpp_GnuMake },
                              { "qmakecpp", AppApi::Cpp_QMake },
                              { "cmakecpp", AppApi::Cpp_CMake },
                              { "cmakeqtcpp", AppApi::Cpp_CMake_QtBased },
                              { "csdnc", AppApi::Cs_Dnc },
                              { "vscs", AppApi::Cs_Vs },
                          },
                          Qt::CaseInsensitive);
}

std::optional<Feature> parseFeature(const QString& text)
{
    return lookup<Feature>(text,
                           {
                               { "component_system", Feature::ComponentSystem },
                               { "build_tool", Feature::BuildTool },
                               { "rt_generator", Feature::RuntimesGenerator },
                               { "vn_distributed", Feature::VarnockDistributed },
                               { "editor_plugin", Feature::EditorPlugin },
                               { "engine_plugin", Feature::EnginePlugin },
                               { "ai_docs", Feature::AiDocs },
                           },
                           Qt::CaseSensitive);
}

std::optional<VideoApp> parseVideoApp(QStringView text)
{
    return lookup<VideoApp>(text,
                            {
                                { "auto", VideoApp::VideoAuto },
                                { "dx", VideoApp::DirectX11 },
                                { "dx11", VideoApp::DirectX11 },
                                { "direct3d11", VideoApp::DirectX11 },
                                { "dx12", VideoApp::DirectX12 },
                                { "direct3d12", VideoApp::DirectX12 },
                                { "gl", VideoApp::OpenGL },
                                { "opengl", VideoApp::OpenGL },
                                { "vk", VideoApp::Vulkan },
                                { "vulkan", VideoApp::Vulkan },
                                { "null", VideoApp::VideoNull },
                            },
                            Qt::CaseInsensitive);
}

std::optional<SoundApp> parseSoundApp(QStringView text)
{
    return lookup<SoundApp>(text,
                            {
                                { "auto", SoundApp::SoundAuto },
                                { "openal", SoundApp::OpenAL },
                                { "null", SoundApp::SoundNull },
                            },
                            Qt::CaseInsensitive);
}

std::optional<StereoMode> parseStereoMode(QStringView text)
{
    return lookup<StereoMode>(text,
                              {
                                  { "disabled", StereoMode::Disabled },
                                  { "vision3d", StereoMode::Vision3d },
                                  { "surround3d", StereoMode::Surround3D },
                                  { "separate", StereoMode::Separate },
                                  { "oculus", StereoMode::Oculus },
                                  { "vive", StereoMode::Vive },
                                  { "openxr", StereoMode::OpenXR },
                                  { "horizontal", StereoMode::Horizontal },
                                  { "vertical", StereoMode::Vertical },
                                  { "interlaced", StereoMode::Interlaced },
                                  { "anaglyph", StereoMode::Anaglyph },
                                  { "varjo", StereoMode::Varjo },
                                  { "quadbuffer", StereoMode::QuadBuffer },
                              },
                              Qt::CaseInsensitive);
}

std::optional<MonitorMode> parseMonitorMode(QStringView text)
{
    return lookup<MonitorMode>(text,
                               {
                                   { "single", MonitorMode::Single },
                                   { "surround_3x1", MonitorMode::Surround_3x1 },
                                   { "wallauto", MonitorMode::WallAuto },
                                   { "wall_2x1", MonitorMode::Wall_2x1 },
                                   { "wall_1x2", MonitorMode::Wall_1x2 },
                                   { "wall_2x2", MonitorMode::Wall_2x2 },
                                   { "wall_3x1", MonitorMode::Wall_3x1 },
                                   { "wall_3x2", MonitorMode::Wall_3x2 },
                                   { "wall_4x1", MonitorMode::Wall_4x1 },
                                   { "wall_5x1", MonitorMode::Wall_5x1 },
                                   { "projection", MonitorMode::Projection },
                                   { "panoramalinear_180", MonitorMode::PanoramaLinear_180 },
                                   { "panoramalinear_360", MonitorMode::PanoramaLinear_360 },
                                   { "panoramacurved_180", MonitorMode::PanoramaCurved_180 },
                                   { "panoramacurved_360", MonitorMode::PanoramaCurved_360 },
                                   { "panoramafisheye_180", MonitorMode::PanoramaFisheye_180 },
                                   { "panoramafisheye_360", MonitorMode::PanoramaFisheye_360 },
                               },
                               Qt::CaseInsensitive);
}

std::optional<ResolutionPreset> parseResolutionPreset(QStringView text)
{
    for (const PresetKey& entry : resolutionPresets()) {
        if (text == entry.key)
            return entry.preset;
    }
    return std::nullopt;
}

QString precisionDisplayName(Precision precision)
{
    switch (precision) {
    case Precision::Float:
        return QStringLiteral("Float");
    case Precision::Double:
        return QStringLiteral("Double");
    case Precision::Both:
        return QStringLiteral("Both");
    }
    return {};
}

QString binTypeDisplayName(BinType type)
{
    switch (type) {
    case BinType::Release:
        return QStringLiteral("Release");
    case BinType::Dev:
        return QStringLiteral("Development");
    }
    return {};
}

QString appTemplateDisplayName(AppTemplate appTemplate)
{
    switch (appTemplate) {
    case AppTemplate::Empty:
    case AppTemplate::EmptyDnc:
        return QCoreApplication::translate("AppTemplate", "Empty");
    case AppTemplate::Ig:
        return QCoreApplication::translate("AppTemplate", "IG");
    case AppTemplate::Vr:
    case AppTemplate::VrDnc:
        return QCoreApplication::translate("AppTemplate", "VR");
    case AppTemplate::IgVr:
        return QCoreApplication::translate("AppTemplate", "IG + VR");
    }
    SOFT_ASSERT(false, return {});
}

QString appApiDisplayName(AppApi api)
{
    switch (api) {
    case AppApi::CvScript:
        return QStringLiteral("CorvaneScript only");
    case AppApi::Cpp_Vs2015:
        return QStringLiteral("C++ (Visual Studio 2015+)");
    case AppApi::Cpp_Vs2013:
        return QStringLiteral("C++ (Visual Studio 2013 / 2015)");
    case AppApi::Cpp_Sdl_Vs:
        return QStringLiteral("C++ SDL2");
    case AppApi::Cpp_GnuMake:
        return QStringLiteral("C++ (GNU Make)");
    case AppApi::Cpp_QMake:
        return QStringLiteral("C++ (Qt-based)");
    case AppApi::Cpp_CMake:
        return QStringLiteral("C++ (CMake)");
    case AppApi::Cpp_CMake_QtBased:
        return QStringLiteral("C++ (CMake + Qt)");
    case AppApi::Cs_Dnc:
        return QStringLiteral("C# (.NET)");
    case AppApi::Cs_Vs:
        return QStringLiteral("C# (.NET Framework)");
    default:
        break;
    }
    SOFT_ASSERT(false, return {});
}

QString videoAppDisplayName(VideoApp app, quint16 sdkInternalVersion)
{
    // DirectX 12 and Vulkan left their experimental state with internal version 54.
    const bool experimental = sdkInternalVersion < 54;
    switch (app) {
    case VideoApp::VideoAuto:
        return QStringLiteral("Auto");
    case VideoApp::DirectX11:
        return QStringLiteral("DirectX11");
    case VideoApp::DirectX12:
        return experimental ? QStringLiteral("DirectX12 (Experimental)")
                            : QStringLiteral("DirectX12");
    case VideoApp::OpenGL:
        return QStringLiteral("OpenGL");
    case VideoApp::Vulkan:
        return experimental ? QStringLiteral("Vulkan (Experimental)") : QStringLiteral("Vulkan");
    case VideoApp::VideoNull:
        return QStringLiteral("Null");
    }
    return {};
}

QString stereoModeDisplayName(StereoMode mode)
{
    switch (mode) {
    case StereoMode::Disabled:
        return QStringLiteral("Disabled");
    case StereoMode::Vision3d:
        return QStringLiteral("NVIDIA 3D Vision");
    case StereoMode::Surround3D:
        return QStringLiteral("NVIDIA 3D Surround");
    case StereoMode::Separate:
        return QStringLiteral("Dual Output");
    case StereoMode::Oculus:
        return QStringLiteral("Oculus");
    case StereoMode::Vive:
        return QStringLiteral("OpenVR");
    case StereoMode::OpenXR:
        return QStringLiteral("OpenXR");
    case StereoMode::Horizontal:
        return QStringLiteral("Side-by-Side");
    case StereoMode::Vertical:
        return QStringLiteral("Top-and-Bottom");
    case StereoMode::Interlaced:
        return QStringLiteral("Interlaced");
    case StereoMode::Anaglyph:
        return QStringLiteral("Anaglyph");
    case StereoMode::Varjo:
        return QStringLiteral("Varjo");
    case StereoMode::QuadBuffer:
        return QStringLiteral("Quad Buffer");
    }
    return {};
}

QString monitorModeDisplayName(MonitorMode mode)
{
    switch (mode) {
    case MonitorMode::Single:
        return QStringLiteral("Single");
    case MonitorMode::Surround_3x1:
        return QStringLiteral("Surround 3x1");
    case MonitorMode::WallAuto:
        return QStringLiteral("Wall Auto");
    case MonitorMode::Wall_2x1:
        return QStringLiteral("Wall 2x1");
    case MonitorMode::Wall_1x2:
        return QStringLiteral("Wall 1x2");
    case MonitorMode::Wall_2x2:
        return QStringLiteral("Wall 2x2");
    case MonitorMode::Wall_3x1:
        return QStringLiteral("Wall 3x1");
    case MonitorMode::Wall_3x2:
        return QStringLiteral("Wall 3x2");
    case MonitorMode::Wall_4x1:
        return QStringLiteral("Wall 4x1");
    case MonitorMode::Wall_5x1:
        return QStringLiteral("Wall 5x1");
    case MonitorMode::Projection:
        return QStringLiteral("Curved Screen");
    case MonitorMode::PanoramaLinear_180:
        return QStringLiteral("Linear Panorama 180");
    case MonitorMode::PanoramaLinear_360:
        return QStringLiteral("Linear Panorama 360");
    case MonitorMode::PanoramaCurved_180:
        return QStringLiteral("Curved Panorama 180");
    case MonitorMode::PanoramaCurved_360:
        return QStringLiteral("Curved Panorama 360");
    case MonitorMode::PanoramaFisheye_180:
        return QStringLiteral("Fisheye 180");
    case MonitorMode::PanoramaFisheye_360:
        return QStringLiteral("Fisheye 360");
    }
    return {};
}

} // namespace Pr
