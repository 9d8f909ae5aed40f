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

} // namespace Pr::Private::KnownNames
