.pragma library

// The project model's values the template dialogs choose by. Read from the project module's
// "Enum", these names are ambiguous (several of its enums hold "Empty"), and the engine warns on
// every first look-up; the numbers are the model's own and never change.
var appApi = { Cpp_Vs2015: 2, Cpp_CMake: 64, Cs_Dnc: 256 }
var precision = { Float: 0, Double: 1 }
var feature = {
    ComponentSystem: 1,
    BuildTool: 2,
    RuntimesGenerator: 4,
    VarnockDistributed: 8,
    EditorPlugin: 16,
    EnginePlugin: 32,
    AiDocs: 64
}
