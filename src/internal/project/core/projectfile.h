#pragma once

// The project file, <name>.project: one JSON document per project, version "2" for a project of
// one OS and "3" for a cross-OS project with one SDK per OS.

#include "project/core/enums.h"
#include "project/core/private/filelist.h"
#include "project/core/types.h"

#include <QJsonObject>

#include <tl/expected.hpp>

namespace Pr {

// The project without its file list.
tl::expected<Project, Error> fromJson(const QJsonObject& document);
// The tagged file list kept inside the project settings.
tl::expected<FileList, Error> readFileList(const QJsonObject& document);
// What the import dialog shows before the project is added.
tl::expected<ImportInfo, Error> readImportInfo(const QJsonObject& document);

QJsonObject toJson(const Project& project, const FileList& files,
                   Utils::OsType host = Utils::Host::osType());

} // namespace Pr
