#pragma once

// The project file, <name>.project: one JSON document per project. Version "3" holds one SDK per
// OS; a project is written as version "2" only when that older form carries it whole (one OS,
// named by its SDK's key), so a project with no SDK or an SDK key that names no OS stays "3" and
// every file read is written to read back equal.

#include "project/core/enums.h"
#include "project/core/filelist.h"
#include "project/core/types.h"

#include <QJsonObject>

#include <tl/expected.hpp>

namespace Pr {

// Names read from files or manifests end up as file and folder names; such a name must be one
// path part that cannot point anywhere else: no "/", "\\", ":" or control characters, not "."
// or "..". The empty name passes; callers that need a name check that themselves.
bool isPathSegment(const QString& name);

// The project without its file list.
tl::expected<Project, Error> fromJson(const QJsonObject& document);
// The tagged file list kept inside the project settings.
tl::expected<FileList, Error> readFileList(const QJsonObject& document);
// What the import dialog shows before the project is added.
tl::expected<ImportInfo, Error> readImportInfo(const QJsonObject& document);

QJsonObject toJson(const Project& project, const FileList& files,
                   Utils::OsType host = Utils::Host::osType());
// The bytes of the project file: those of QJsonDocument(toJson(…)).toJson(QJsonDocument::Indented),
// with the file list written into the text directly (FileList::writeIndentedJson).
QByteArray projectFileBytes(const Project& project, const FileList& files,
                            Utils::OsType host = Utils::Host::osType());

} // namespace Pr
