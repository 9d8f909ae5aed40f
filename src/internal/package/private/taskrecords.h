#pragma once

#include "package/error.h"

#include <QJsonObject>
#include <QString>

// The JSON records in which queued downloads and extractions wait in the settings file between
// two sessions.

namespace Pk::Private {

struct DownloadTaskRecord
{
    QString name;
    QString arch_path;
    qint64 arch_curr_bytes = 0;
    qint64 arch_total_bytes = 0;
    QString dst_path;
    int state = 0;
    quint64 disk_space_usage = 0;
    // The archive's size from the catalogue; 0 when unknown, as in records of earlier versions,
    // which have no such field.
    qint64 arch_expected_bytes = 0;
};

struct UnzipTaskRecord
{
    QString name;
    QString zip_path;
    QString dst_path;
    qint32 extracted_entries = 0;
    quint64 disk_space_usage = 0;
};

Result<DownloadTaskRecord> parseDownloadTaskRecord(const QJsonObject& json);
Result<UnzipTaskRecord> parseUnzipTaskRecord(const QJsonObject& json);
QJsonObject toJson(const DownloadTaskRecord& record);
QJsonObject toJson(const UnzipTaskRecord& record);

} // namespace Pk::Private
