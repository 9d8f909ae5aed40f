/*
 * Carries unfinished project operations from one session to the next through a binary file. Going
 * out, pendingRequestsOf collects them from the creator and savePendingRequests serialises them;
 * coming back, loadPendingRequests takes the file, resolves the requests against the registered
 * projects and installed packages, and submits what is left to the creator. The file leaves out
 * the demo, the project record and its file list, so requests that were read must pass through
 * resolvePendingRequests before they are submitted.
 */
#include "PendingRequests.h"

#include "fs/paths.h"
#include "fs/savefile.h"
#include "logging.h"
#include "project/packageprovider.h"
#include "project/projectmanager.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace App::Private {

namespace {

// Has to change whenever the layout in writeRecord and readRecord does: the reader accepts this
// number alone, and the stream carries no field names that would show a mismatch.
constexpr qint32 kFormat = 4;

// request.demo is not written; resolvePendingRequests looks it up again by config.demoId.
void writeRecord(QDataStream& out, const ProjectCreator::CreateRequest& request)
{
    out << request.config << request.projectFilePath;
}

void writeRecord(QDataStream& out, const ProjectCreator::ConfigureRequest& request)
{
    // The flag goes before the path so that readRecord knows whether a path follows; without a
    // backup the record ends with false.
    out << request.config << request.project.id << qint32(request.migrationFlags)
        << request.dropCrossOs << request.backupPath.has_value();
    if (request.backupPath)
        out << *request.backupPath;
}

void writeRecord(QDataStream& out, const ProjectCreator::CrossOsRequest& request)
{
    out << request.config << request.project.id;
}

void readRecord(QDataStream& in, ProjectCreator::CreateRequest& request)
{
    in >> request.config >> request.projectFilePath;
}

void readRecord(QDataStream& in, ProjectCreator::ConfigureRequest& request)
{
    // Read through a qint32, the width writeRecord stored, whatever the type of the member.
    qint32 flags = 0;
    bool hasBackup = false;
    in >> request.config >> request.project.id >> flags >> request.dropCrossOs >> hasBackup;
    request.migrationFlags = flags;
    if (hasBackup) {
        QString path;
        in >> path;
        request.backupPath = path;
    }
}

void readRecord(QDataStream& in, ProjectCreator::CrossOsRequest& request)
{
    in >> request.config >> request.project.id;
}

template<typename Request> void writeList(QDataStream& out, const QList<Request>& requests)
{
    out << qint32(requests.size());
    for (const Request& request : requests)
        writeRecord(out, request);
}

// The count only bounds the loop: records are appended one at a time, so a damaged count runs
// into the end of the data instead of sizing an allocation.
template<typename Request> bool readList(QDataStream& in, QList<Request>& requests)
{
    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count < 0)
        return false;
    for (qint32 i = 0; i < count; ++i) {
        Request request;
        readRecord(in, request);
        // Tested after each record, since a stream past its end goes on yielding default values;
        // the half-read record is not appended.
        if (in.status() != QDataStream::Ok)
            return false;
        requests.append(std::move(request));
    }
    return true;
}

} // namespace

QString pendingRequestsFilePath()
{
    return Fs::join(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                    QStringLiteral("project-creation-requests.cfg"));
}

PendingRequests pendingRequestsOf(const ProjectCreator& creator)
{
    return { creator.pendingCreateRequests(), creator.pendingConfigureRequests(),
             creator.pendingCrossOsRequests() };
}

bool writePendingRequests(QIODevice* device, const PendingRequests& requests)
{
    QDataStream out(device);
    // Fixed here and in readPendingRequests to the same value, so a file can still be read when
    // the program runs on a newer Qt.
    out.setVersion(QDataStream::Qt_5_12);
    // The number comes first, then the three lists in the order in which the reader expects them.
    out << kFormat;
    writeList(out, requests.create);
    writeList(out, requests.configure);
    writeList(out, requests.crossOs);
    return out.status() == QDataStream::Ok;
}

std::optional<PendingRequests> readPendingRequests(QIODevice* device)
{
    QDataStream in(device);
    in.setVersion(QDataStream::Qt_5_12);
    qint32 format = 0;
    in >> format;
    if (in.status() != QDataStream::Ok || format != kFormat)
        return std::nullopt;
    PendingRequests requests;
    if (!readList(in, requests.create) || !readList(in, requests.configure)
        || !readList(in, requests.crossOs))
        return std::nullopt;
    // Bytes after the third list are not looked at.
    return requests;
}

bool savePendingRequests(const PendingRequests& requests, const QString& file_path)
{
    // Serialised into memory first, so a stream error is found before the file is touched.
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!writePendingRequests(&buffer, requests)) {
        qCWarning(lcQuillane) << "Failed to write pending project creator state";
        return false;
    }
    // The data folder may not be there yet on a first run.
    QDir().mkpath(QFileInfo(file_path).absolutePath());
    // The requests name the user's projects and folders.
    if (const auto saved = Fs::saveFile(file_path, data, Fs::Access::Private); !saved) {
        qCWarning(lcQuillane) << "Failed to save pending project creator state to" << file_path;
        return false;
    }
    return true;
}

std::optional<PendingRequests> takePendingRequests(const QString& file_path)
{
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<PendingRequests> requests = readPendingRequests(&file);
    // Closed before the removal, because Windows does not delete a file that is open this way. The
    // removal comes before anything is resubmitted, so that a later load does not replay the same
    // requests.
    file.close();
    QFile::remove(file_path);
    if (!requests)
        qCWarning(lcQuillane) << "Failed to load pending project creator state";
    return requests;
}

PendingRequests resolvePendingRequests(PendingRequests requests, const Pr::ProjectManager& projects,
                                       const Pr::PackageProvider& packages)
{
    PendingRequests resolved;
    for (ProjectCreator::CreateRequest& request : requests.create) {
        // A creation goes on across a sign-out the user did not ask for (an expired session) and
        // may have ended since: its project is registered now, and making it again would write
        // over it.
        if (projects.get(request.config.id)
            || projects.findByPath(Fs::parentPath(request.projectFilePath))) {
            qCInfo(lcQuillane).noquote()
                << QStringLiteral("Pending creation of %1 dropped: the project exists")
                       .arg(request.config.name);
            continue;
        }
        // Starts from no demo, so when the package is gone the creation goes on without one.
        request.demo.reset();
        if (!request.config.demoId.isEmpty()) {
            if (auto demo = packages.getDemo(QString::fromUtf8(request.config.demoId)))
                request.demo = std::move(*demo);
        }
        resolved.create.append(std::move(request));
    }

    // The saved form keeps only the project's id; the project may have changed or gone since.
    const auto reattach = [&projects](auto& request) {
        const QString id = request.project.id;
        // The three lookups come before the first assignment: if one gives nothing, the request is
        // dropped as a whole.
        auto project = projects.get(id);
        auto files = projects.getFiles(id);
        auto filePath = projects.getProjectFilePath(id);
        if (!project || !files || !filePath)
            return false;
        request.project = std::move(*project);
        request.files = std::move(*files);
        request.projectFilePath = std::move(*filePath);
        return true;
    };
    for (ProjectCreator::ConfigureRequest& request : requests.configure) {
        if (reattach(request))
            resolved.configure.append(std::move(request));
    }
    for (ProjectCreator::CrossOsRequest& request : requests.crossOs) {
        if (reattach(request))
            resolved.crossOs.append(std::move(request));
    }
    return resolved;
}

// The creator drops a request whose project id it already holds, so of two requests with one id
// the later is lost while the first is still in work. Creations go in first.
void submitPendingRequests(ProjectCreator* creator, PendingRequests requests)
{
    for (ProjectCreator::CreateRequest& request : requests.create)
        creator->create(std::move(request));
    for (ProjectCreator::ConfigureRequest& request : requests.configure)
        creator->configure(std::move(request));
    for (ProjectCreator::CrossOsRequest& request : requests.crossOs)
        creator->upgradeCrossOs(std::move(request));
}

void loadPendingRequests(ProjectCreator* creator, const Pr::ProjectManager& projects,
                         const Pr::PackageProvider& packages, const QString& file_path)
{
    if (std::optional<PendingRequests> requests = takePendingRequests(file_path))
        submitPendingRequests(creator,
                              resolvePendingRequests(std::move(*requests), projects, packages));
}

} // namespace App::Private
