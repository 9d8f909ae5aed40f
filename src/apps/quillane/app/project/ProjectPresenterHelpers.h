#pragma once

// Pure pieces of the project presenter's runs, imports and dialog defaults, apart so that their
// results can be checked for every OS and without a presenter.

#include "base/ostype.h"
#include "fs/error.h"
#include "project/core/enums.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace Pr {
struct Project;
struct Sdk;
} // namespace Pr

namespace App::Private {

// The list with the first occurrence of every entry kept.
QStringList withoutDuplicates(const QStringList& list);

// Whether the project may run, or be configured, on this OS; named as soft asserts print it.
bool check_run_allowed(const Pr::Project& project);

// The engine data folders a demo mounts from the SDK, in the order their files are written.
const QStringList& demoMountFolders();
// The SDK's packed archive of a data folder ("data/<folder>.cvp"); SDKs read it from 60 on.
QString packedDataArchive(const Pr::Sdk& sdk, const QString& folder);
// The mount file of one data folder for a demo: indented JSON, keys in alphabetical order. The
// packed archive is named only when the SDK reads it and `archiveExists`.
QByteArray demoMountFile(const Pr::Sdk& sdk, const QString& folder, const QString& demoVersion,
                         bool archiveExists);

// Why a project file could not be written, translated, for the message that names the project.
QString writeFailureReason(Fs::Error error);

// Why an import failed, translated, for the message that names the file.
QString importFailureReason(Pr::Error error);
// The whole message; the file name comes from outside and is escaped, the message is rich text.
QString importFailureText(const QString& filePath, Pr::Error error);

// The OS a project made elsewhere was made for: the first of windows and linux other than `host`
// whose slot holds an SDK, else Other.
Utils::OsType foreignOs(const Pr::Project& project, Utils::OsType host = Utils::Host::osType());

// `name`, or "<base>_<n>" with n counting up from the name's own number (2 without one), the
// first that `taken` refuses. A numbered name loses its number when the bare base is free.
QString uniqueProjectName(const QString& name, const std::function<bool(const QString&)>& taken);

} // namespace App::Private
