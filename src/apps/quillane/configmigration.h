#pragma once

namespace Cf {
class IConfigFile;
}

namespace App {

// Brings a settings file of the old layout (the projects as one key per project id) to version 2
// (the projects as one list of records). Changes nothing when the file has a version already.
void migrateConfigFile(Cf::IConfigFile* file);

} // namespace App
