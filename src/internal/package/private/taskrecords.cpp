/*
 * Converts the two record types to JSON and back under the same keys. Reading tolerates missing or
 * mistyped fields, which become an empty string or 0, but a record without its required strings
 * gives InvalidTaskRecord. Byte counts travel as double, which is exact up to 2^53.
 */
#include "package/private/taskrecords.h"

#include "base/softassert.h"

#include <QJsonValue>

#include <algorithm>

namespace Pk::Private {

// Only the two paths are required: an empty name passes, unlike in parseUnzipTaskRecord().
Result<DownloadTaskRecord> parseDownloadTaskRecord(const QJsonObject& json)
{
    DownloadTaskRecord record;
    record.name = json.value(QLatin1String("name")).toString();
    record.arch_path = json.value(QLatin1String("arch_path")).toString();
    // toInt() would give 0 for a size beyond the int range, such as 3000000000, so sizes are read
    // as double.
    record.arch_curr_bytes = qint64(json.value(QLatin1String("arch_curr_bytes")).toDouble());
    record.arch_total_bytes = qint64(json.value(QLatin1String("arch_total_bytes")).toDouble());
    record.dst_path = json.value(QLatin1String("dst_path")).toString();
    record.state = json.value(QLatin1String("state")).toInt();
    record.disk_space_usage = quint64(json.value(QLatin1String("disk_space_usage")).toDouble());
    // A negative size is clamped to the "unknown" value: -5 reads as 0.
    record.arch_expected_bytes
        = std::max<qint64>(qint64(json.value(QLatin1String("arch_expected_bytes")).toDouble()), 0);

    const QString& arch_fpath = record.arch_path;
    const QString& dst_path = record.dst_path;
    SOFT_ASSERT(!arch_fpath.isEmpty(), return tl::make_unexpected(Error::InvalidTaskRecord));
    SOFT_ASSERT(!dst_path.isEmpty(), return tl::make_unexpected(Error::InvalidTaskRecord));
    return record;
}

Result<UnzipTaskRecord> parseUnzipTaskRecord(const QJsonObject& json)
{
    UnzipTaskRecord record;
    record.name = json.value(QLatin1String("name")).toString();
    record.zip_path = json.value(QLatin1String("zip_path")).toString();
    record.dst_path = json.value(QLatin1String("dst_path")).toString();
    // The field is a qint32, so toInt() covers its range; a fractional number gives 0.
    record.extracted_entries = json.value(QLatin1String("extracted_entries")).toInt();
    record.disk_space_usage = quint64(json.value(QLatin1String("disk_space_usage")).toDouble());
    // A missing key reads as an empty string, so this test catches both cases.
    if (record.name.isEmpty() || record.zip_path.isEmpty() || record.dst_path.isEmpty())
        return tl::make_unexpected(Error::InvalidTaskRecord);
    return record;
}

// Writes without checking: a record with an empty path is written but refused when parsed.
QJsonObject toJson(const DownloadTaskRecord& record)
{
    QJsonObject json {
        { QStringLiteral("name"), record.name },
        { QStringLiteral("arch_path"), record.arch_path },
        { QStringLiteral("arch_curr_bytes"), double(record.arch_curr_bytes) },
        { QStringLiteral("arch_total_bytes"), double(record.arch_total_bytes) },
        { QStringLiteral("dst_path"), record.dst_path },
        { QStringLiteral("state"), record.state },
        { QStringLiteral("disk_space_usage"), double(record.disk_space_usage) },
    };
    // Left out while unknown, so that such a record reads as before.
    if (record.arch_expected_bytes > 0)
        json.insert(QStringLiteral("arch_expected_bytes"), double(record.arch_expected_bytes));
    return json;
}

QJsonObject toJson(const UnzipTaskRecord& record)
{
    // QJsonValue has no quint64 constructor, so the size needs its cast to double; the int count
    // does not.
    return QJsonObject {
        { QStringLiteral("name"), record.name },
        { QStringLiteral("zip_path"), record.zip_path },
        { QStringLiteral("dst_path"), record.dst_path },
        { QStringLiteral("extracted_entries"), record.extracted_entries },
        { QStringLiteral("disk_space_usage"), double(record.disk_space_usage) },
    };
}

} // namespace Pk::Private
