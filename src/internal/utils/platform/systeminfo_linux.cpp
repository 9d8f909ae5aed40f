/*
 * Reads the machine facts from text files of /proc and /sys below a root folder, and takes the
 * brand from CPUID first when that root is "/". Each call reads its file afresh. An unreadable
 * file counts as empty text, which the parsers turn into 0 or an empty string, the values for
 * unknown.
 */
#include "utils/platform/systeminfo.h"

#include <QDir>
#include <QFile>

#include <utility>

namespace Utils {

namespace {

QByteArray readProcFile(const QString& path)
{
    // Files of /proc report a size of 0: read until the end.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// "0-7", "0,2-5": the kernel's list of online processors.
quint32 countCpuList(const QByteArray& list)
{
    quint32 count = 0;
    // For "0,2-5" the parts add 1 and 5 - 2 + 1 = 4, giving 5.
    for (const QByteArray& part : list.trimmed().split(',')) {
        if (part.isEmpty())
            continue;
        const int dash = part.indexOf('-');
        bool ok1 = false;
        bool ok2 = true;
        const uint first = part.left(dash < 0 ? part.size() : dash).toUInt(&ok1);
        const uint last = dash < 0 ? first : part.mid(dash + 1).toUInt(&ok2);
        // One malformed or reversed range voids the whole count: 0 means unknown, whereas a
        // partial sum would look like a real answer.
        if (!ok1 || !ok2 || last < first)
            return 0;
        count += last - first + 1;
    }
    return count;
}

} // namespace

SystemInfo::SystemInfo(QString root)
    : root_(std::move(root))
{
}

quint32 SystemInfo::processorCount() const
{
    return countCpuList(
        readProcFile(QDir(root_).filePath(QStringLiteral("sys/devices/system/cpu/online"))));
}

quint64 SystemInfo::totalMemory() const
{
    const QByteArray text = readProcFile(QDir(root_).filePath(QStringLiteral("proc/meminfo")));
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith("MemTotal:"))
            continue;
        // "MemTotal:       16314480 kB"
        const QList<QByteArray> fields = line.mid(9).simplified().split(' ');
        bool ok = false;
        // value(0) yields an empty array if the field is missing, so the conversion fails instead
        // of the index.
        const quint64 kib = fields.value(0).toULongLong(&ok);
        if (!ok)
            return 0;
        // The kernel's kB are units of 1024 bytes: 16314480 becomes 16706027520.
        return kib * 1024;
    }
    return 0;
}

QString SystemInfo::processorBrand() const
{
    QString brand;
    // CPUID answers on Linux too; a fixture root stands for another machine.
    if (root_ == QStringLiteral("/") && cpuidBrand(&brand))
        return brand;
    return cpuInfoModelName(root_);
}

QString cpuInfoModelName(const QString& root)
{
    const QByteArray text = readProcFile(QDir(root).filePath(QStringLiteral("proc/cpuinfo")));
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith("model name"))
            continue;
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        // Only the first colon separates key and value, so later ones stay in the name; the first
        // processor listed answers for all.
        return QString::fromLocal8Bit(line.mid(colon + 1).trimmed());
    }
    return {};
}

} // namespace Utils
