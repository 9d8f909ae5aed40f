/*
 * Computes mount files, message texts, project names and the OS a project came from out of its
 * arguments, without touching the disk. What depends on the disk is passed in:
 * ProjectRuns::runDemo takes each folder of demoMountFolders, checks whether the path from
 * packedDataArchive exists and hands the answer to demoMountFile. In the same way
 * uniqueProjectName asks its callback which names are in use. The texts are translated under the
 * context App::ProjectPresenter, since free functions have no tr() of their own.
 */
#include "ProjectPresenterHelpers.h"

#include "fs/paths.h"
#include "project/core/types.h"
#include "project/rules.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

namespace App::Private {

namespace {

// SDKs before this internal version cannot mount a packed data archive.
constexpr quint16 packedDataVersion = 60;

} // namespace

// Compares case-sensitively and keeps the order: a, b, a becomes a, b, while a and A both stay.
// Each entry searches the result so far, which suits short lists.
QStringList withoutDuplicates(const QStringList& list)
{
    QStringList result;
    for (const QString& entry : list) {
        if (!result.contains(entry))
            result.append(entry);
    }
    return result;
}

bool check_run_allowed(const Pr::Project& project)
{
    return Pr::isRunAllowed(Pr::crossOsState(project));
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const QStringList& demoMountFolders()
{
    static const QStringList folders { QStringLiteral("core"), QStringLiteral("editor2"),
                                       QStringLiteral("scripts") };
    return folders;
}

QString packedDataArchive(const Pr::Sdk& sdk, const QString& folder)
{
    return Fs::joinParts({ sdk.path, QStringLiteral("data"), folder + QStringLiteral(".cvp") });
}

QByteArray demoMountFile(const Pr::Sdk& sdk, const QString& folder, const QString& demoVersion,
                         bool archiveExists)
{
    // Both conditions are needed: version 60 with an archive mounts the .cvp file, while version
    // 59 with one, or version 60 without, mounts the plain folder.
    const bool packed = sdk.internalVersion >= packedDataVersion && archiveExists;
    // QJsonObject keeps its keys sorted, which is the order the engine's own files use.
    QJsonObject mount;
    mount.insert(QStringLiteral("data_path"),
                 packed ? packedDataArchive(sdk, folder)
                        : Fs::joinParts({ sdk.path, QStringLiteral("data"), folder }));
    mount.insert(QStringLiteral("readonly"), true);
    mount.insert(QStringLiteral("version"), demoVersion);
    // For a plain folder the key is left out, not written as false.
    if (packed)
        mount.insert(QStringLiteral("strip_root_folder"), true);
    return QJsonDocument(mount).toJson(QJsonDocument::Indented);
}

QString writeFailureReason(Fs::Error error)
{
    switch (error) {
    case Fs::DiskFull:
        return QCoreApplication::translate("App::ProjectPresenter", "the disk is full");
    case Fs::DestinationOpenFailed:
    case Fs::DestinationDirMissing:
    case Fs::PermissionDenied:
        return QCoreApplication::translate("App::ProjectPresenter",
                                           "the folder cannot be written to");
    default:
        return QCoreApplication::translate("App::ProjectPresenter", "a write error");
    }
}

QString importFailureReason(Pr::Error error)
{
    switch (error) {
    case Pr::Error::InvalidFormat:
    case Pr::Error::UnsupportedVersion:
        return QCoreApplication::translate("App::ProjectPresenter",
                                           "invalid format, try updating SDK Quillane");
    case Pr::Error::AlreadyAdded:
        return QCoreApplication::translate("App::ProjectPresenter",
                                           "this project is already added");
    // The remaining errors share one text that shows the numeric value, so that they can still be
    // told apart.
    default:
        return QCoreApplication::translate("App::ProjectPresenter", "error code %1")
            .arg(int(error));
    }
}

QString importFailureText(const QString& filePath, Pr::Error error)
{
    // The two-argument arg() fills both places in one pass, so a file name that itself contains %2
    // is not replaced by the reason.
    return QCoreApplication::translate("App::ProjectPresenter",
                                       "Failed to import project <b>%1</b>: %2")
        .arg(Fs::fileName(filePath).toHtmlEscaped(), importFailureReason(error));
}

Utils::OsType foreignOs(const Pr::Project& project, Utils::OsType host)
{
    // The order decides when both slots hold an SDK: a Windows host gets Linux, a Linux host gets
    // Windows, and a host that is neither gets Windows.
    for (const Utils::OsType os : { Utils::Win, Utils::Linux }) {
        if (os != host && project.osSdk(os).isSupported())
            return os;
    }
    return Utils::Other;
}

QString uniqueProjectName(const QString& name, const std::function<bool(const QString&)>& taken)
{
    // The first group is greedy, so only the last number is split off: Map_1_2 gives the base
    // Map_1 and the number 2.
    static const QRegularExpression numbered(QStringLiteral("(.*)_([0-9]+)$"));
    QString base = name;
    // A number too long for an integer counts on from 2 rather than wrapping around.
    qlonglong counter = 2;
    const QRegularExpressionMatch match = numbered.match(name);
    if (match.hasMatch()) {
        bool ok = false;
        const qlonglong number = match.captured(2).toLongLong(&ok);
        base = match.captured(1);
        if (ok)
            counter = number;
    }
    // The bare base is tried first. For Level_7 the candidates are Level, Level_7, Level_8 and so
    // on; for Level they are Level, Level_2, Level_3. The loop ends only when the callback reports
    // a name as not taken.
    QString candidate = base;
    while (taken(candidate))
        candidate = QStringLiteral("%1_%2").arg(base).arg(counter++);
    return candidate;
}

} // namespace App::Private
