#pragma once

// The user's projects in memory, read from the files the projects list names.

#include "project/core/enums.h"
#include "project/core/filelist.h"
#include "project/core/types.h"

#include <QPair>
#include <QString>
#include <QVector>

#include <tl/expected.hpp>

namespace Pr {

// (registration id, project) in the order the projects were registered.
using ProjectList = QVector<QPair<QString, Project>>;

class IRegistry
{
public:
    virtual ~IRegistry() = default;

    // Registers every readable project of the projects list; repairs what older files lack.
    virtual void load() = 0;
    virtual void clear() = 0;
    virtual tl::expected<Project, Error> get(const QString& id) const = 0;
    // The project whose file lies directly in `folder` (compared exactly).
    virtual tl::expected<Project, Error> findByPath(const QString& folder) const = 0;
    virtual tl::expected<QString, Error> folder(const QString& id) const = 0;
    virtual tl::expected<QString, Error> filePath(const QString& id) const = 0;
    virtual ProjectList list() const = 0;
    // Registers the project file and remembers it in the projects list; gives the project's id.
    virtual tl::expected<QString, Error> add(const QString& filePath) = 0;
    // Writes the project with the file list its file holds now.
    virtual tl::expected<void, Error> save(const QString& id, const Project& project) = 0;
    // Reads the project again from its file; it moves to the end of the list.
    virtual tl::expected<void, Error> reload(const QString& id) = 0;
    // Forgets the project; its files stay.
    virtual tl::expected<void, Error> remove(const QString& id) = 0;
    // Whether every file tagged "binaries" is there.
    virtual tl::expected<bool, Error> hasBinaries(const QString& id) const = 0;
    // Read from the project file at every call.
    virtual tl::expected<FileList, Error> files(const QString& id) const = 0;
};

} // namespace Pr
