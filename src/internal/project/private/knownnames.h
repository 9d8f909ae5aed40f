#pragma once

// Names that the program, the compiled-in SDK metadata and the fixture SDKs of the tests must
// spell alike. Each is written here once.

namespace Pr::Private::KnownNames {

// The editor plugins that import and export 3D formats (see editorImportPlugins).
inline constexpr char FbxImporter[] = "FbxImporter";
inline constexpr char CadImporter[] = "CadImporter";
inline constexpr char GltfImporter[] = "GltfImporter";
inline constexpr char FbxExporter[] = "FbxExporter";
inline constexpr char Geodetics[] = "Geodetics";
inline constexpr char UsdExchange[] = "UsdExchange";
inline constexpr char UsdExporter[] = "UsdExporter";

// The engine's library, the editor's library and the editor program, before binaryName.
inline constexpr char EngineLibrary[] = "Corvane";
inline constexpr char EditorLibrary[] = "EditorCore";
inline constexpr char EditorProgram[] = "Editor";

// The vendor word of plugin folders and library names.
inline constexpr char Vendor[] = "Corvane";

// Plugins that bring an outside product's libraries along. Up to internal version 53 those
// libraries lie in the SDK's shared "bin" next to the plugins, and a project that uses one of these
// plugins gets them too (see SharedBinPluginStructure).
inline constexpr char StorePlatform[] = "StorePlatform";
inline constexpr char HandTracking[] = "HandTracking";
inline constexpr char DepthSensor[] = "DepthSensor";
inline constexpr char HeadsetTemplate[] = "HeadsetTemplate";
inline constexpr char Headset[] = "Headset";
inline constexpr char OpenVR[] = "OpenVR";
inline constexpr char VarjoTemplate[] = "VarjoTemplate";
inline constexpr char Varjo[] = "Varjo";
inline constexpr char HapticSuit[] = "HapticSuit";
inline constexpr char EdgeBlendTemplate[] = "EdgeBlendTemplate";
inline constexpr char EdgeBlend[] = "EdgeBlend";
inline constexpr char DisNetwork[] = "DisNetwork";
inline constexpr char HlaConnector[] = "HlaConnector";
inline constexpr char HlaClient[] = "HlaClient";
inline constexpr char StudioAudio[] = "StudioAudio";
inline constexpr char HandTrackingC[] = "HandTrackingC";

} // namespace Pr::Private::KnownNames
