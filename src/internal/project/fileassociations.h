#pragma once

// What the desktop opens files with: the program associated with a file extension, and opening a
// file with the system's handler. Behind an interface so the runner's tests start no desktop
// program.

#include <QString>

#include <optional>

namespace Pr {

class IFileAssociations
{
public:
    virtual ~IFileAssociations() = default;

    // The program (or desktop entry) that opens files ending in `extension` (".sln"); nothing when
    // the query fails or none is set.
    virtual std::optional<QString> associatedProgram(const QString& extension) const = 0;
    virtual void openWithSystemHandler(const QString& path) = 0;
};

class SystemFileAssociations : public IFileAssociations
{
public:
    std::optional<QString> associatedProgram(const QString& extension) const override;
    void openWithSystemHandler(const QString& path) override;
};

} // namespace Pr
