/*
 * Answers one fixed WMI query about video controllers from sysfs: PCI devices below a given root
 * are narrowed to display controllers, their ids are looked up in a pci.ids text file, and each
 * adapter becomes one row of joined property values. The query and the property names are checked
 * before a file is read, so an unsupported request yields an error code and not an empty list. The
 * adapters are collected first because their vendor ids decide which parts of the database are
 * kept. An id without a known name leaves an empty field; the row stays.
 */
#include "utils/platform/wmi.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTextStream>

#include <cstring>

namespace Utils::Private {

namespace {

const char videoControllerQuery[] = "SELECT * FROM Win32_VideoController";

struct Adapter
{
    QString address;
    quint16 vendor = 0;
    quint16 device = 0;
    QString memory; // bytes in decimal, empty when the driver does not tell
};

// A file that is missing, unreadable or empty gives an empty array, which the number parsers of
// the callers then reject. Trimming removes the newline sysfs puts after a value.
QByteArray readSmallFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(4096).trimmed();
}

bool parseHex(const QByteArray& text, uint* value)
{
    bool ok = false;
    *value = text.startsWith("0x") ? text.mid(2).toUInt(&ok, 16) : text.toUInt(&ok, 16);
    return ok;
}

// Display controllers are PCI class 0x03 (VGA, XGA, 3D and other display controllers).
QVector<Adapter> displayAdapters(const QString& root)
{
    QVector<Adapter> adapters;
    // The relative path matters: filePath() would return an absolute one unchanged and so ignore
    // root.
    const QDir devices(QDir(root).filePath(QStringLiteral("sys/bus/pci/devices")));
    // PCI addresses sort in bus order as text: domain, bus, slot and function have fixed widths.
    const QStringList names
        = devices.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString& name : names) {
        const QString folder = devices.filePath(name);
        uint pciClass = 0;
        if (!parseHex(readSmallFile(folder + QStringLiteral("/class")), &pciClass))
            continue;
        // The class value has three bytes: base class, subclass and programming interface. For
        // example 0x030200 >> 16 is 0x03, so the device is kept.
        if ((pciClass >> 16) != 0x03)
            continue;
        Adapter adapter;
        adapter.address = name;
        uint vendor = 0;
        uint device = 0;
        // An id that can't be read stays 0 and the adapter is still listed.
        if (parseHex(readSmallFile(folder + QStringLiteral("/vendor")), &vendor))
            adapter.vendor = quint16(vendor);
        if (parseHex(readSmallFile(folder + QStringLiteral("/device")), &device))
            adapter.device = quint16(device);
        const QByteArray vram = readSmallFile(folder + QStringLiteral("/mem_info_vram_total"));
        bool ok = false;
        // Going through a number keeps non-numeric text out of the row; empty text fails the
        // conversion too, so memory stays empty.
        const quint64 bytes = vram.toULongLong(&ok);
        if (ok)
            adapter.memory = QString::number(bytes);
        adapters.append(adapter);
    }
    return adapters;
}

// Vendor and device names of the wanted ids from the database: "vvvv  name" lines for vendors,
// "\tdddd  name" lines for their devices, "#" comments; classes follow after the vendors.
QHash<quint32, QString> pciNames(const QString& path, const QVector<Adapter>& adapters)
{
    QHash<quint32, QString> names; // key: vendor << 16 | device
    QHash<quint16, bool> wantedVendors;
    for (const Adapter& a : adapters)
        wantedVendors.insert(a.vendor, true);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return names;
    QHash<quint32, QString> vendors;
    quint16 currentVendor = 0;
    // Device lines don't repeat their vendor, so currentVendor and inWanted carry over from the
    // last vendor line to the device lines below it.
    bool inWanted = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith("C ")) // the device classes: no vendors follow
            break;
        // Two tabs mark subsystem entries. This test has to come before the one for a single tab,
        // which would match them as well and take them for devices.
        if (line.startsWith("\t\t"))
            continue;
        const bool deviceLine = line.startsWith('\t');
        const QByteArray body = deviceLine ? line.mid(1) : line;
        // Four id characters and a space must be there; the size test also keeps at(4) inside the
        // line.
        if (body.size() < 6 || body.at(4) != ' ')
            continue;
        bool ok = false;
        const uint id = body.left(4).toUInt(&ok, 16);
        if (!ok)
            continue;
        const QString text = QString::fromUtf8(body.mid(4).trimmed());
        if (!deviceLine) {
            currentVendor = quint16(id);
            inWanted = wantedVendors.contains(currentVendor);
            if (inWanted)
                vendors.insert(currentVendor, text);
        } else if (inWanted) {
            // Four hex digits give at most 0xffff, so the id can't reach into the vendor half of
            // the key.
            names.insert((quint32(currentVendor) << 16) | id, text);
        }
    }
    QHash<quint32, QString> result;
    for (const Adapter& a : adapters) {
        const quint32 key = (quint32(a.vendor) << 16) | a.device;
        const QString vendor = vendors.value(a.vendor);
        if (vendor.isEmpty())
            continue;
        const QString device = names.value(key);
        // A known vendor with an unknown device is named by the vendor alone. Two cards of the
        // same model share one key and get the same name.
        result.insert(key, device.isEmpty() ? vendor : vendor + QLatin1Char(' ') + device);
    }
    return result;
}

} // namespace

QString defaultPciIdsPath()
{
    for (const char* path : { "/usr/share/misc/pci.ids", "/usr/share/hwdata/pci.ids" }) {
        if (QFile::exists(QString::fromLatin1(path)))
            return QString::fromLatin1(path);
    }
    return {};
}

tl::expected<QStringList, int> queryVideoControllers(const char* query,
                                                     const QVector<const char*>& properties,
                                                     const char* separator, const QString& root,
                                                     const QString& pciIds)
{
    if (!query || std::strcmp(query, videoControllerQuery) != 0)
        return tl::make_unexpected(int(WmiQueryFailed));
    // All properties are checked before the first row is built, which lets the row loop treat
    // whatever isn't "Name" as "AdapterRAM".
    for (const char* property : properties) {
        if (!property
            || (std::strcmp(property, "Name") != 0 && std::strcmp(property, "AdapterRAM") != 0))
            return tl::make_unexpected(int(WmiGetFailed));
    }
    const QVector<Adapter> adapters = displayAdapters(root);
    // A machine without a display controller is a valid, empty answer, not an error.
    if (adapters.isEmpty())
        return QStringList();
    const QHash<quint32, QString> names = pciNames(pciIds, adapters);
    const QString sep = QString::fromLocal8Bit(separator ? separator : "");
    QStringList rows;
    for (const Adapter& adapter : adapters) {
        QString row;
        for (int i = 0; i < properties.size(); ++i) {
            // The separator depends on the position only, so an empty value keeps its column: with
            // ";" an adapter of unknown name and 1024 bytes gives ";1024".
            if (i > 0)
                row += sep;
            if (std::strcmp(properties.at(i), "Name") == 0)
                row += names.value((quint32(adapter.vendor) << 16) | adapter.device);
            else
                row += adapter.memory;
        }
        rows.append(row);
    }
    return rows;
}

} // namespace Utils::Private
