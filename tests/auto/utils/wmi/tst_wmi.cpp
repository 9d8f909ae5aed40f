/*
 * Tests the display adapter query and the processor and memory facts against small fixture trees
 * that imitate /sys and /proc in a temporary folder. The functions under test take the root path
 * as an argument, so a test first writes the files it wants to be found, then asks, then compares
 * the answer with its row. The adapter tests add a PCI id database that turns vendor and device
 * numbers into names. One test reads the real machine instead, and the last one times the query
 * over a large database.
 */
#include "utils/platform/systeminfo.h"
#include "utils/platform/wmi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char* const adapterQuery = "SELECT * FROM Win32_VideoController";

// Makes the parent folders first, because opening a file for writing does not create them. A short
// write counts as a failure too, so a true result means that the whole content was taken.
bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// One PCI device of the fixture tree; vram empty: the driver tells no memory.
bool addDevice(const QString& root, const QString& address, const QByteArray& pciClass,
               const QByteArray& vendor, const QByteArray& device, const QByteArray& vram = {})
{
    // The device folder has the layout of sysfs: one small text file a fact, with a line feed
    // after the value.
    const QString folder = root + QStringLiteral("/sys/bus/pci/devices/") + address;
    bool ok = writeFile(folder + QStringLiteral("/class"), pciClass + "\n")
        && writeFile(folder + QStringLiteral("/vendor"), vendor + "\n")
        && writeFile(folder + QStringLiteral("/device"), device + "\n");
    if (!vram.isEmpty())
        ok = ok && writeFile(folder + QStringLiteral("/mem_info_vram_total"), vram + "\n");
    return ok;
}

// Vendors start in the first column, devices follow after one tab and subsystems after two. The
// comment line, the subsystem line and the class section at the end are there for the parser to
// pass over without taking them for devices.
const QByteArray pciIds = "# comment line\n"
                          "1002  Advanced Micro Devices, Inc. [AMD/ATI]\n"
                          "\t67df  Ellesmere [Radeon RX 470/480/570/580]\n"
                          "\t\t1002 0b37  Radeon RX 480\n"
                          "10de  NVIDIA Corporation\n"
                          "\t1c82  GP107 [GeForce GTX 1050 Ti]\n"
                          "\t2204  GA102 [GeForce RTX 3090]: rev A\n"
                          "8086  Intel Corporation\n"
                          "C 03  Display controller\n"
                          "\t00  VGA compatible controller\n";

} // namespace

class tst_Wmi : public QObject
{
    Q_OBJECT

private slots:
    void adapters_data();
    void adapters();
    void otherQueriesAndProperties_data();
    void otherQueriesAndProperties();
    void systemFacts_data();
    void systemFacts();
    void hostBrandIsTheCpuidText();
    void fourAdaptersBenchmark();
};

void tst_Wmi::adapters_data()
{
    QTest::addColumn<bool>("withDatabase");
    QTest::addColumn<QStringList>("devices"); // address|class|vendor|device|vram
    QTest::addColumn<QStringList>("expected");

    // The rows are listed out of address order on purpose: 03:00.0 comes before 00:02.0 here but
    // after it in the expected result. The third device has class 0x040300, which is no display
    // class, and must not appear.
    const QStringList two { QStringLiteral("0000:03:00.0|0x030000|0x1002|0x67df|8589934592"),
                            QStringLiteral("0000:00:02.0|0x030000|0x8086|0x3e92|"),
                            QStringLiteral("0000:00:1f.3|0x040300|0x8086|0xa348|") };
    QTest::newRow("two adapters, one without memory, in address order")
        << true << two
        << QStringList { QStringLiteral("Intel Corporation:"),
                         QStringLiteral(
                             "Advanced Micro Devices, Inc. [AMD/ATI] Ellesmere [Radeon RX "
                             "470/480/570/580]:8589934592") };
    // Without a database the adapters still give a row each. The name is empty but the separator
    // stays, so a row without memory is a lone colon.
    QTest::newRow("no database: empty names")
        << false << two << QStringList { QStringLiteral(":"), QStringLiteral(":8589934592") };
    QTest::newRow("a name holding a colon is given as it is")
        << true << QStringList { QStringLiteral("0000:01:00.0|0x030200|0x10de|0x2204|1024") }
        << QStringList { QStringLiteral(
               "NVIDIA Corporation GA102 [GeForce RTX 3090]: rev A:1024") };
    QTest::newRow("no display adapter")
        << true << QStringList { QStringLiteral("0000:00:1f.3|0x040300|0x8086|0xa348|") }
        << QStringList();
    QTest::newRow("no PCI devices at all") << true << QStringList() << QStringList();
}

void tst_Wmi::adapters()
{
    QFETCH(bool, withDatabase);
    QFETCH(QStringList, devices);
    QFETCH(QStringList, expected);
    QTemporaryDir root;
    for (const QString& line : devices) {
        // The split keeps empty parts, so a line ending in a bar still gives five fields. The last
        // one is then empty and addDevice() writes no memory file.
        const QStringList f = line.split(QLatin1Char('|'));
        QVERIFY(addDevice(root.path(), f[0], f[1].toLatin1(), f[2].toLatin1(), f[3].toLatin1(),
                          f[4].toLatin1()));
    }
    const QString database = root.filePath(QStringLiteral("pci.ids"));
    if (withDatabase)
        QVERIFY(writeFile(database, pciIds));
    const tl::expected<QStringList, int> rows = Utils::Private::queryVideoControllers(
        adapterQuery, { "Name", "AdapterRAM" }, ":", root.path(), database);
    QVERIFY(rows.has_value());
    QCOMPARE(*rows, expected);
}

void tst_Wmi::otherQueriesAndProperties_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArrayList>("properties");
    QTest::addColumn<int>("error"); // 0: a result
    QTest::addColumn<QStringList>("expected");

    // Anything but the one supported query gives error 106, and a known query with an unknown
    // property gives 108, even though Name beside it is known.
    QTest::newRow("another query") << QByteArray("SELECT * FROM Win32_Processor")
                                   << QByteArrayList { "Name" } << 106 << QStringList();
    QTest::newRow("another property")
        << QByteArray(adapterQuery) << QByteArrayList { "Name", "DriverVersion" } << 108
        << QStringList();
    // A property may be asked for twice. Values come in the order asked, with a separator between
    // two values and none at the ends.
    QTest::newRow("three properties, two separators")
        << QByteArray(adapterQuery) << QByteArrayList { "AdapterRAM", "Name", "AdapterRAM" } << 0
        << QStringList { QStringLiteral("2048|Intel Corporation|2048") };
    QTest::newRow("one property, no separator")
        << QByteArray(adapterQuery) << QByteArrayList { "Name" } << 0
        << QStringList { QStringLiteral("Intel Corporation") };
}

void tst_Wmi::otherQueriesAndProperties()
{
    QFETCH(QByteArray, query);
    QFETCH(QByteArrayList, properties);
    QFETCH(int, error);
    QFETCH(QStringList, expected);
    QTemporaryDir root;
    QVERIFY(addDevice(root.path(), QStringLiteral("0000:00:02.0"), "0x030000", "0x8086", "0x3e92",
                      "2048"));
    const QString database = root.filePath(QStringLiteral("pci.ids"));
    QVERIFY(writeFile(database, pciIds));
    // The pointers refer to the bytes held by properties, which stays alive and unchanged until
    // the query is done. Iterating through qAsConst keeps the list from detaching, which could
    // move what the pointers refer to.
    QVector<const char*> names;
    for (const QByteArray& p : qAsConst(properties))
        names.append(p.constData());
    const tl::expected<QStringList, int> rows = Utils::Private::queryVideoControllers(
        query.constData(), names, "|", root.path(), database);
    if (error) {
        QVERIFY(!rows.has_value());
        QCOMPARE(rows.error(), error);
    } else {
        QVERIFY(rows.has_value());
        QCOMPARE(*rows, expected);
    }
}

void tst_Wmi::systemFacts_data()
{
    QTest::addColumn<QByteArray>("online"); // null: no file
    QTest::addColumn<QByteArray>("meminfo");
    QTest::addColumn<QByteArray>("cpuinfo");
    QTest::addColumn<uint>("processors");
    QTest::addColumn<quint64>("memory");
    QTest::addColumn<QString>("brand");

    // The range 0-3 gives 4 processors, 6 gives one and 8-9 gives 2, together 7. Memory is told in
    // kB and expected in bytes, so it is multiplied by 1024. Of two model names the first one
    // counts.
    QTest::newRow("ranges and a list")
        << QByteArray("0-3,6,8-9\n")
        << QByteArray("MemFree:  100 kB\nMemTotal:       16314480 kB\n")
        << QByteArray("processor\t: 0\nmodel name\t: Fixture CPU @ 3.0GHz\n\nprocessor\t: 1\n"
                      "model name\t: Other\n")
        << 7u << quint64(16314480) * 1024 << QStringLiteral("Fixture CPU @ 3.0GHz");
    QTest::newRow("one processor") << QByteArray("0\n") << QByteArray("MemTotal: 1024 kB\n")
                                   << QByteArray() << 1u << quint64(1024 * 1024) << QString();
    QTest::newRow("unreadable files give 0")
        << QByteArray() << QByteArray() << QByteArray() << 0u << quint64(0) << QString();
    QTest::newRow("garbage gives 0")
        << QByteArray("x-y\n") << QByteArray("MemTotal: lots\n")
        << QByteArray("model name without colon\n") << 0u << quint64(0) << QString();
}

void tst_Wmi::systemFacts()
{
    QFETCH(QByteArray, online);
    QFETCH(QByteArray, meminfo);
    QFETCH(QByteArray, cpuinfo);
    QFETCH(uint, processors);
    QFETCH(quint64, memory);
    QFETCH(QString, brand);
    QTemporaryDir root;
    // A null array means that the file is not written at all, which is how a row asks for an
    // unreadable file. An array with content is written as it stands.
    if (!online.isNull())
        QVERIFY(writeFile(root.filePath(QStringLiteral("sys/devices/system/cpu/online")), online));
    if (!meminfo.isNull())
        QVERIFY(writeFile(root.filePath(QStringLiteral("proc/meminfo")), meminfo));
    if (!cpuinfo.isNull())
        QVERIFY(writeFile(root.filePath(QStringLiteral("proc/cpuinfo")), cpuinfo));
    const Utils::SystemInfo info(root.path());
    QCOMPARE(info.processorCount(), processors);
    QCOMPARE(info.totalMemory(), memory);
    QCOMPARE(info.processorBrand(), brand);
}

// The brand comes from the processor's own three CPUID leaves: at most 48 printable characters.
// Nothing is compared with /proc/cpuinfo, which a virtual machine may name differently.
void tst_Wmi::hostBrandIsTheCpuidText()
{
    // Without a root path the facts come from the running machine, so only bounds can be checked
    // here, not exact values.
    const Utils::SystemInfo host;
    QVERIFY(host.processorCount() >= 1);
    QVERIFY(host.totalMemory() > 0);
    QString brand;
    // A processor without these leaves is no failure: the test is skipped, as there is no text to
    // compare with.
    if (!Utils::cpuidBrand(&brand))
        QSKIP("no CPUID brand leaves on this machine");
    QVERIFY2(brand.size() <= 48, qPrintable(brand));
    for (const QChar c : brand)
        QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7f, "brand holds a non-printable byte");
    QCOMPARE(host.processorBrand(), brand);
}

void tst_Wmi::fourAdaptersBenchmark()
{
    QTemporaryDir root;
    // Addresses run from 0000:01:00.0 to 0000:04:00.0. Even indexes take the 1002 device and odd
    // ones the 10de device, so both vendors are looked up twice.
    for (int i = 0; i < 4; ++i) {
        QVERIFY(addDevice(root.path(), QStringLiteral("0000:0%1:00.0").arg(i + 1), "0x030000",
                          i % 2 ? "0x10de" : "0x1002", i % 2 ? "0x1c82" : "0x67df", "4096"));
    }
    // A database of real size: the vendors of the fixture near its end.
    QByteArray database;
    // Adds 2500 vendors with 5 devices each, which makes 15000 lines to read before the fixture's
    // own entries begin.
    for (int v = 0x2000; v < 0x2000 + 2500; ++v) {
        database += QByteArray::number(v, 16) + "  Vendor " + QByteArray::number(v) + "\n";
        for (int d = 0; d < 5; ++d)
            database += "\t" + QByteArray::number(0x1000 + d, 16) + "  Device\n";
    }
    database += pciIds;
    const QString path = root.filePath(QStringLiteral("pci.ids"));
    QVERIFY(writeFile(path, database));
    tl::expected<QStringList, int> rows;
    // The body runs exactly once, so rows holds the result of the timed call and can be checked
    // afterwards.
    QBENCHMARK_ONCE
    {
        rows = Utils::Private::queryVideoControllers(adapterQuery, { "Name", "AdapterRAM" }, ":",
                                                     root.path(), path);
    }
    QVERIFY(rows.has_value());
    QCOMPARE(rows->size(), 4);
}

QTEST_GUILESS_MAIN(tst_Wmi)
#include "tst_wmi.moc"
