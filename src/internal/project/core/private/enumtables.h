#pragma once

// One table per project enum: the key each value is written with and the text it is shown with.
// The key, parse and display functions of enums.cpp all read these rows, so a key is written in
// one place only.

#include "project/core/enums.h"

#include <QtGlobal>

#include <cstddef>

namespace Pr::Private {

enum class RowKind : quint8 {
    Value, // the value's own row: the key it is written with and its display text
    Alias, // another key that reads as the value; never written
};

// A null key: the value has no key (writing it gives an empty text). A null display: no text.
template<typename E> struct EnumRow
{
    E value;
    const char* key;
    const char* display;
    RowKind kind = RowKind::Value;
};

inline constexpr EnumRow<Precision> precisionRows[] = {
    { Precision::Float, "float", "Float" },
    { Precision::Double, "double", "Double" },
    { Precision::Both, "both", "Both" },
};

inline constexpr EnumRow<BinType> binTypeRows[] = {
    { BinType::Release, "release", "Release" },
    { BinType::Dev, "development", "Development" },
};

inline constexpr EnumRow<IdeType> ideTypeRows[] = {
    { IdeType::Default, "default", nullptr },
    { IdeType::Custom, "custom", nullptr },
};

inline constexpr EnumRow<Edition> editionRows[] = {
    { Edition::Brenna, "brenna", nullptr },
    { Edition::Caldrin, "caldrin", nullptr },
    // Written with a capital letter; reading ignores case.
    { Edition::Velmor, "Velmor", nullptr },
    { Edition::Ostra, "ostra", nullptr },
    { Edition::Tamsel, "tamsel", nullptr },
};

inline constexpr EnumRow<SdkType> sdkTypeRows[] = {
    { SdkType::Bin, "bin", nullptr },
    { SdkType::Src, "src", nullptr },
    { SdkType::BinChannel, "bin_channel", nullptr },
    { SdkType::BinPro, "bin_pro", nullptr },
    { SdkType::BinEditor, "bin_editor", nullptr },
    { SdkType::Evaluation, "evaluation", nullptr },
};

// Translated display texts; their context is "AppTemplate".
inline constexpr EnumRow<AppTemplate> appTemplateRows[] = {
    { AppTemplate::Empty, "empty", QT_TRANSLATE_NOOP("AppTemplate", "Empty") },
    { AppTemplate::EmptyDnc, "empty-dnc", QT_TRANSLATE_NOOP("AppTemplate", "Empty") },
    { AppTemplate::Ig, "ig", QT_TRANSLATE_NOOP("AppTemplate", "IG") },
    { AppTemplate::Vr, "vr", QT_TRANSLATE_NOOP("AppTemplate", "VR") },
    { AppTemplate::VrDnc, "vr-dnc", QT_TRANSLATE_NOOP("AppTemplate", "VR") },
    { AppTemplate::IgVr, nullptr, QT_TRANSLATE_NOOP("AppTemplate", "IG + VR") },
};

// Shown on project cards and in the project dialogs: translated, context "AppApi".
inline constexpr EnumRow<AppApi> appApiRows[] = {
    { AppApi::CvScript, "corvane", QT_TRANSLATE_NOOP("AppApi", "CorvaneScript only") },
    { AppApi::Cpp_Vs2015, "vs2015cpp", QT_TRANSLATE_NOOP("AppApi", "C++ (Visual Studio 2015+)") },
    { AppApi::Cpp_Vs2013, "vs2013cpp",
      QT_TRANSLATE_NOOP("AppApi", "C++ (Visual Studio 2013 / 2015)") },
    { AppApi::Cpp_Sdl_Vs, "vssdlcpp", QT_TRANSLATE_NOOP("AppApi", "C++ SDL2") },
    { AppApi::Cpp_GnuMake, "gnumakecpp", QT_TRANSLATE_NOOP("AppApi", "C++ (GNU Make)") },
    { AppApi::Cpp_QMake, "qmakecpp", QT_TRANSLATE_NOOP("AppApi", "C++ (Qt-based)") },
    { AppApi::Cpp_CMake, "cmakecpp", QT_TRANSLATE_NOOP("AppApi", "C++ (CMake)") },
    { AppApi::Cpp_CMake_QtBased, "cmakeqtcpp", QT_TRANSLATE_NOOP("AppApi", "C++ (CMake + Qt)") },
    { AppApi::Cs_Dnc, "csdnc", QT_TRANSLATE_NOOP("AppApi", "C# (.NET)") },
    { AppApi::Cs_Vs, "vscs", QT_TRANSLATE_NOOP("AppApi", "C# (.NET Framework)") },
    // Masks are sets of interfaces, neither written nor shown.
    { AppApi::CPP_APIS, nullptr, nullptr },
    { AppApi::VS_APIS, nullptr, nullptr },
    { AppApi::CS_APIS, nullptr, nullptr },
    { AppApi::WIN_APIS, nullptr, nullptr },
    { AppApi::LINUX_APIS, nullptr, nullptr },
};

// Features are only read: there is no key function to write one.
inline constexpr EnumRow<Feature> featureRows[] = {
    { Feature::None, nullptr, nullptr },
    { Feature::ComponentSystem, "component_system", nullptr },
    { Feature::BuildTool, "build_tool", nullptr },
    { Feature::RuntimesGenerator, "rt_generator", nullptr },
    { Feature::VarnockDistributed, "vn_distributed", nullptr },
    { Feature::EditorPlugin, "editor_plugin", nullptr },
    { Feature::EnginePlugin, "engine_plugin", nullptr },
    { Feature::AiDocs, "ai_docs", nullptr },
};

// DirectX 12 and Vulkan are shown as experimental for older SDKs (see videoAppDisplayName).
inline constexpr EnumRow<VideoApp> videoAppRows[] = {
    { VideoApp::VideoAuto, "auto", "Auto" },
    { VideoApp::DirectX11, "dx", nullptr, RowKind::Alias },
    { VideoApp::DirectX11, "dx11", "DirectX11" },
    { VideoApp::DirectX11, "direct3d11", nullptr, RowKind::Alias },
    { VideoApp::DirectX12, "dx12", "DirectX12" },
    { VideoApp::DirectX12, "direct3d12", nullptr, RowKind::Alias },
    { VideoApp::OpenGL, "gl", "OpenGL" },
    { VideoApp::OpenGL, "opengl", nullptr, RowKind::Alias },
    { VideoApp::Vulkan, "vk", "Vulkan" },
    { VideoApp::Vulkan, "vulkan", nullptr, RowKind::Alias },
    { VideoApp::VideoNull, "null", "Null" },
};

inline constexpr EnumRow<SoundApp> soundAppRows[] = {
    { SoundApp::SoundAuto, "auto", nullptr },
    { SoundApp::OpenAL, "openal", nullptr },
    { SoundApp::SoundNull, "null", nullptr },
};

inline constexpr EnumRow<StereoMode> stereoModeRows[] = {
    { StereoMode::Disabled, "disabled", "Disabled" },
    { StereoMode::Vision3d, "vision3d", "NVIDIA 3D Vision" },
    { StereoMode::Surround3D, "surround3d", "NVIDIA 3D Surround" },
    { StereoMode::Separate, "separate", "Dual Output" },
    { StereoMode::Oculus, "oculus", "Oculus" },
    { StereoMode::Vive, "vive", "OpenVR" },
    { StereoMode::OpenXR, "openxr", "OpenXR" },
    { StereoMode::Horizontal, "horizontal", "Side-by-Side" },
    { StereoMode::Vertical, "vertical", "Top-and-Bottom" },
    { StereoMode::Interlaced, "interlaced", "Interlaced" },
    { StereoMode::Anaglyph, "anaglyph", "Anaglyph" },
    { StereoMode::Varjo, "varjo", "Varjo" },
    { StereoMode::QuadBuffer, "quadbuffer", "Quad Buffer" },
};

inline constexpr EnumRow<MonitorMode> monitorModeRows[] = {
    { MonitorMode::Single, "single", "Single" },
    { MonitorMode::Surround_3x1, "surround_3x1", "Surround 3x1" },
    { MonitorMode::WallAuto, "wallauto", "Wall Auto" },
    { MonitorMode::Wall_2x1, "wall_2x1", "Wall 2x1" },
    { MonitorMode::Wall_1x2, "wall_1x2", "Wall 1x2" },
    { MonitorMode::Wall_2x2, "wall_2x2", "Wall 2x2" },
    { MonitorMode::Wall_3x1, "wall_3x1", "Wall 3x1" },
    { MonitorMode::Wall_3x2, "wall_3x2", "Wall 3x2" },
    { MonitorMode::Wall_4x1, "wall_4x1", "Wall 4x1" },
    { MonitorMode::Wall_5x1, "wall_5x1", "Wall 5x1" },
    { MonitorMode::Projection, "projection", "Curved Screen" },
    { MonitorMode::PanoramaLinear_180, "panoramalinear_180", "Linear Panorama 180" },
    { MonitorMode::PanoramaLinear_360, "panoramalinear_360", "Linear Panorama 360" },
    { MonitorMode::PanoramaCurved_180, "panoramacurved_180", "Curved Panorama 180" },
    { MonitorMode::PanoramaCurved_360, "panoramacurved_360", "Curved Panorama 360" },
    { MonitorMode::PanoramaFisheye_180, "panoramafisheye_180", "Fisheye 180" },
    { MonitorMode::PanoramaFisheye_360, "panoramafisheye_360", "Fisheye 360" },
};

// The key of a size is its enumerator without the leading underscore.
inline constexpr EnumRow<ResolutionPreset> resolutionPresetRows[] = {
    { ResolutionPreset::System, "system", nullptr },
    { ResolutionPreset::Custom, "custom", nullptr },
    { ResolutionPreset::_960x540, "960x540", nullptr },
    { ResolutionPreset::_1024x576, "1024x576", nullptr },
    { ResolutionPreset::_1280x720, "1280x720", nullptr },
    { ResolutionPreset::_1366x768, "1366x768", nullptr },
    { ResolutionPreset::_1600x900, "1600x900", nullptr },
    { ResolutionPreset::_1920x1080, "1920x1080", nullptr },
    { ResolutionPreset::_2560x1440, "2560x1440", nullptr },
    { ResolutionPreset::_3840x2160, "3840x2160", nullptr },
    { ResolutionPreset::_960x600, "960x600", nullptr },
    { ResolutionPreset::_1024x640, "1024x640", nullptr },
    { ResolutionPreset::_1280x800, "1280x800", nullptr },
    { ResolutionPreset::_1440x900, "1440x900", nullptr },
    { ResolutionPreset::_1680x1050, "1680x1050", nullptr },
    { ResolutionPreset::_1920x1200, "1920x1200", nullptr },
    { ResolutionPreset::_2560x1600, "2560x1600", nullptr },
    { ResolutionPreset::_800x600, "800x600", nullptr },
    { ResolutionPreset::_1024x768, "1024x768", nullptr },
    { ResolutionPreset::_1280x960, "1280x960", nullptr },
    { ResolutionPreset::_1280x1024, "1280x1024", nullptr },
    { ResolutionPreset::_1600x1200, "1600x1200", nullptr },
    { ResolutionPreset::_2048x1536, "2048x1536", nullptr },
    { ResolutionPreset::_2560x2048, "2560x2048", nullptr },
};

// The value's own row, or nullptr when the table has none.
template<typename E, std::size_t N>
constexpr const EnumRow<E>* valueRow(const EnumRow<E> (&rows)[N], E value)
{
    for (const EnumRow<E>& row : rows) {
        if (row.kind == RowKind::Value && row.value == value)
            return &row;
    }
    return nullptr;
}

} // namespace Pr::Private
