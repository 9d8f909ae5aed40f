#include "config/configfile.h"
#include "fixturesdk.h"
#include "fs/filesystem.h"
#include "package/registry.h"
#include "statistics/clock.h"
#include "statistics/collectors/compoundcollector.h"
#include "statistics/collectors/hardware/cpucollector.h"
#include "statistics/collectors/hardware/displaycollector.h"
#include "statistics/collectors/hardware/gpucollector.h"
#include "statistics/collectors/hardware/ramcollector.h"
#include "statistics/collectors/oscollector.h"
#include "statistics/collectors/projects/activeprojectscollector.h"
#include "statistics/collectors/projects/copydemoasprojectcollector.h"
#include "statistics/collectors/projects/mirgratedprojectscollector.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"
#include "utils/platform/systeminfo.h"
#include "utils/platform/wmi.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

using TestSupport::LogCapture;

namespace {

bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QStringList conditions(const LogCapture& capture)
{
    QStringList result;
    for (const QString& line : capture.softAsserts()) {
        const int open = line.indexOf(QLatin1Char('"'));
        const int close = line.lastIndexOf(QStringLiteral("\" in file "));
        result << line.mid(open + 1, close - open - 1);
    }
    return result;
}

const QString mergeCondition
    = QStringLiteral("(old_data.type() == QVariant::Map || !old_data.isValid()) && new_data.type() "
                     "== QVariant::Map");

QVariantMap map(std::initializer_list<std::pair<const QString, QVariant>> items)
{
    return QVariantMap(items);
}

} // namespace

class tst_Collectors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void treeKeysAndOrder();
    void merge_data();
    void merge();
    void finalize_data();
    void finalize();
    void processorName_data();
    void processorName();
    void memory();
    void adapters_data();
    void adapters();
    void displaysFollowTheScreens();
    void projectRuns();
    void runOfUnregisteredSdk();
    void templateByMetadata();
    void expiryBoundary();
    void demos();
    void migrations();
    void interfaces();
    void overlappingCollectionsHandOutOnce();

private:
    Pr::Project project(const QString& id, const Pr::Sdk& sdk) const;
    std::unique_ptr<Statistics::RootCollector> tree();

    QTemporaryDir home_;
    std::unique_ptr<Cf::ConfigFile> config_;
    std::unique_ptr<Fs::FileSystem> fs_;
    std::unique_ptr<Pk::SdkRegistry> registry_;
    QTemporaryDir sdks_;
    Pr::Sdk older_; // internal version 57: no templates in its metadata
    Pr::Sdk newer_; // 58: templates
    Pr::Sdk unregistered_;
};

void tst_Collectors::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
    config_ = TestSupport::freshConfigFile(QStringLiteral("collectors-test"));
    fs_ = std::make_unique<Fs::FileSystem>(config_.get());
    registry_ = std::make_unique<Pk::SdkRegistry>(fs_.get(), config_.get(),
                                                  QStringLiteral("sdk/installed"));
    FixtureSdk::Options options;
    options.version = QStringLiteral("2.20.0");
    options.internalVersion = 57;
    std::optional<Pr::Sdk> built = FixtureSdk::build(sdks_.filePath("older"), options);
    QVERIFY(built);
    older_ = *built;
    options.version = QStringLiteral("2.21.0");
    options.internalVersion = 58;
    built = FixtureSdk::build(sdks_.filePath("newer"), options);
    QVERIFY(built);
    newer_ = *built;
    options.version = QStringLiteral("2.22.0");
    options.internalVersion = 59;
    built = FixtureSdk::build(sdks_.filePath("later"), options);
    QVERIFY(built);
    unregistered_ = *built;
    QVERIFY(registry_->add(older_.path));
    QVERIFY(registry_->add(newer_.path));
    QVERIFY(registry_->contains(older_.id.toLatin1()));
}

void tst_Collectors::init()
{
    Statistics::Clock::setNowSecs(std::nullopt);
}

void tst_Collectors::cleanup()
{
    Statistics::Clock::setNowSecs(std::nullopt);
    if (registry_->contains(unregistered_.id.toLatin1()))
        registry_->remove(unregistered_.id.toLatin1());
}

Pr::Project tst_Collectors::project(const QString& id, const Pr::Sdk& sdk) const
{
    Pr::Project p;
    p.id = id;
    p.setHostSdk(sdk);
    p.settings.appTemplates = { Pr::AppTemplate::Ig, Pr::AppTemplate::Vr };
    p.settings.osApis[Utils::Host::osType()] = Pr::AppApi::Cpp_CMake;
    p.settings.precision = Pr::Precision::Float;
    p.settings.templateId = "tpl-7";
    p.settings.templateName = QStringLiteral("Starter");
    p.settings.templateVersion = QStringLiteral("1.2.0");
    return p;
}

std::unique_ptr<Statistics::RootCollector> tst_Collectors::tree()
{
    std::vector<Statistics::CollectorPtr> children;
    children.push_back(std::make_unique<Statistics::HardwareCollector>());
    children.push_back(std::make_unique<Statistics::SoftwareCollector>());
    children.push_back(std::make_unique<Statistics::ActiveProjectsCollector>(registry_.get()));
    children.push_back(std::make_unique<Statistics::CopyDemoAsProjectCollector>());
    children.push_back(std::make_unique<Statistics::MirgratedProjectsCollector>(registry_.get()));
    return std::make_unique<Statistics::RootCollector>(std::move(children));
}

void tst_Collectors::treeKeysAndOrder()
{
    auto root = tree();
    QCOMPARE(root->name(), QString());
    const QVariantMap collected = root->collect().toMap();
    QCOMPARE(collected.keys(),
             (QStringList { "active_projects", "copy_demo_as_project", "hardware",
                            "migrated_projects", "software", "version" }));
    QCOMPARE(collected["version"].userType(), int(QMetaType::Int));
    QCOMPARE(collected["version"].toInt(), 1);
    QCOMPARE(collected["hardware"].toMap().keys(),
             (QStringList { "cpu", "displays", "gpu", "ram" }));
    QCOMPARE(collected["software"].toMap(),
             map({ { "os",
                     map({ { "name", QSysInfo::productType() },
                           { "version", QSysInfo::productVersion() } }) } }));
    QCOMPARE(collected["active_projects"], QVariant(QVariantList()));
    const QVariantList cpu = collected["hardware"].toMap()["cpu"].toList();
    QCOMPARE(cpu.size(), 1);
    QVERIFY(cpu[0].toMap()["name"].toString().endsWith(QStringLiteral("-Core Processor")));
    QCOMPARE(collected["hardware"].toMap()["ram"].toMap()["memory_mb"].userType(),
             int(QMetaType::ULongLong));
}

void tst_Collectors::merge_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("fresh");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QStringList>("asserts");

    // A fresh tree as a collection makes it, with one demo event.
    QVariantMap fresh = tree()->collect().toMap();
    fresh["copy_demo_as_project"] = QVariantList { map({ { "name", "B" } }) };
    QTest::newRow("nothing stored: the fresh tree")
        << QVariant() << QVariant(fresh) << QVariant(fresh) << QStringList();
    QVariantMap stored = map({
        { "version", 7 },
        { "unknown", "dropped" },
        { "hardware", map({ { "ram", map({ { "memory_mb", 1024 } }) }, { "old", 1 } }) },
        { "copy_demo_as_project", QVariantList { map({ { "name", "A" } }) } },
        { "active_projects", QVariantList { map({ { "id", "p1" } }) } },
    });
    QVariantMap merged = fresh;
    merged["copy_demo_as_project"]
        = QVariantList { map({ { "name", "A" } }), map({ { "name", "B" } }) };
    merged["active_projects"] = QVariantList { map({ { "id", "p1" } }) };
    QTest::newRow("events add up, hardware and version from the fresh tree")
        << QVariant(stored) << QVariant(fresh) << QVariant(merged) << QStringList();
    QTest::newRow("a stored array: assert, fresh tree")
        << QVariant(QVariantList { 1 }) << QVariant(fresh) << QVariant(fresh)
        << QStringList { mergeCondition };
    QTest::newRow("a fresh array: assert, returned as it is")
        << QVariant(stored) << QVariant(QVariantList { 2 }) << QVariant(QVariantList { 2 })
        << QStringList { mergeCondition };
    QVariantMap storedNotList = stored;
    storedNotList["copy_demo_as_project"] = QStringLiteral("garbage");
    QVariantMap mergedNotList = merged;
    mergedNotList["copy_demo_as_project"] = QVariantList { map({ { "name", "B" } }) };
    QTest::newRow("a stored event value that is no list counts as empty")
        << QVariant(storedNotList) << QVariant(fresh) << QVariant(mergedNotList) << QStringList();
}

void tst_Collectors::merge()
{
    QFETCH(QVariant, stored);
    QFETCH(QVariant, fresh);
    QFETCH(QVariant, expected);
    QFETCH(QStringList, asserts);
    auto root = tree();
    LogCapture capture;
    QCOMPARE(root->merge(stored, fresh), expected);
    QCOMPARE(conditions(capture), asserts);
}

void tst_Collectors::finalize_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QStringList>("asserts");

    QTest::newRow("invalid stays invalid") << QVariant() << QVariant() << QStringList();
    QTest::newRow("every child's key is set; unknown keys stay")
        << QVariant(map({ { "version", 1 }, { "extra", "kept" } }))
        << QVariant(map({ { "version", 1 },
                          { "extra", "kept" },
                          { "hardware", QVariant() },
                          { "software", QVariant() },
                          { "active_projects", QVariantList() },
                          { "copy_demo_as_project", QVariant() },
                          { "migrated_projects", QVariant() } }))
        << QStringList();
    QTest::newRow("a list: assert, unchanged")
        << QVariant(QVariantList { 3 }) << QVariant(QVariantList { 3 })
        << QStringList { QStringLiteral("data.type() == QVariant::Map") };
}

void tst_Collectors::finalize()
{
    QFETCH(QVariant, stored);
    QFETCH(QVariant, expected);
    QFETCH(QStringList, asserts);
    auto root = tree();
    LogCapture capture;
    QCOMPARE(root->finalize(stored), expected);
    QCOMPARE(conditions(capture), asserts);
}

void tst_Collectors::processorName_data()
{
    QTest::addColumn<QByteArray>("online");
    QTest::addColumn<QByteArray>("cpuinfo");
    QTest::addColumn<QString>("name");

    QTest::newRow("eight processors")
        << QByteArray("0-7\n") << QByteArray("model name\t: Fixture 4-Core CPU  \n")
        << QStringLiteral("Fixture 4-Core CPU 8-Core Processor");
    QTest::newRow("nothing readable")
        << QByteArray() << QByteArray() << QStringLiteral(" 0-Core Processor");
}

void tst_Collectors::processorName()
{
    QFETCH(QByteArray, online);
    QFETCH(QByteArray, cpuinfo);
    QFETCH(QString, name);
    QTemporaryDir root;
    if (!online.isEmpty())
        QVERIFY(writeFile(root.filePath("sys/devices/system/cpu/online"), online));
    if (!cpuinfo.isEmpty())
        QVERIFY(writeFile(root.filePath("proc/cpuinfo"), cpuinfo));
    const Utils::SystemInfo info(root.path());
    Statistics::CPUCollector collector(&info);
    QCOMPARE(collector.collect(), QVariant(QVariantList { map({ { "name", name } }) }));
    QCOMPARE(collector.name(), QStringLiteral("cpu"));
}

void tst_Collectors::memory()
{
    QTemporaryDir root;
    QVERIFY(writeFile(root.filePath("proc/meminfo"), "MemTotal:       16314480 kB\n"));
    const Utils::SystemInfo info(root.path());
    const QVariant value = Statistics::RAMCollector(&info).collect();
    QCOMPARE(value.toMap()["memory_mb"], QVariant(qulonglong(15932)));
    const Utils::SystemInfo nothing(root.filePath("missing"));
    QCOMPARE(Statistics::RAMCollector(&nothing).collect().toMap()["memory_mb"],
             QVariant(qulonglong(0)));
}

void tst_Collectors::adapters_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("error");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<int>("asserts");

    QTest::newRow("two adapters")
        << QStringList { "Radeon:4293918720", "Intel:" } << 0
        << QVariant(QVariantList { map({ { "name", "Radeon" }, { "memory_mb", qlonglong(4095) } }),
                                   map({ { "name", "Intel" }, { "memory_mb", qlonglong(0) } }) })
        << 0;
    QTest::newRow("a name with a colon is left out")
        << QStringList { "GA102: rev A:1048576", ":2097152" } << 0
        << QVariant(QVariantList { map({ { "name", "" }, { "memory_mb", qlonglong(2) } }) }) << 1;
    QTest::newRow("64-bit memory")
        << QStringList { "Big:17179869184" } << 0
        << QVariant(QVariantList { map({ { "name", "Big" }, { "memory_mb", qlonglong(16384) } }) })
        << 0;
    QTest::newRow("no adapter") << QStringList() << 0 << QVariant(QVariantList()) << 0;
    QTest::newRow("failed query: null") << QStringList() << 106 << QVariant() << 0;
}

void tst_Collectors::adapters()
{
    QFETCH(QStringList, lines);
    QFETCH(int, error);
    QFETCH(QVariant, expected);
    QFETCH(int, asserts);
    QByteArray askedQuery;
    QByteArrayList askedProperties;
    Statistics::GPUCollector collector(
        [&](const char* query, const QVector<const char*>& props,
            const char* separator) -> tl::expected<QStringList, int> {
            askedQuery = query;
            for (const char* p : props)
                askedProperties << p;
            if (qstrcmp(separator, ":") != 0)
                return tl::make_unexpected(0);
            if (error)
                return tl::make_unexpected(error);
            return lines;
        });
    LogCapture capture;
    QCOMPARE(collector.collect(), expected);
    QCOMPARE(askedQuery, QByteArray("SELECT * FROM Win32_VideoController"));
    QCOMPARE(askedProperties, (QByteArrayList { "Name", "AdapterRAM" }));
    QStringList expectedAsserts;
    for (int i = 0; i < asserts; ++i)
        expectedAsserts << QStringLiteral("gpu_info_fields.size() == 2");
    QCOMPARE(conditions(capture), expectedAsserts);
}

void tst_Collectors::displaysFollowTheScreens()
{
    Statistics::DisplayCollector collector;
    QVariantList expected;
    for (QScreen* screen : QGuiApplication::screens()) {
        const double r = screen->devicePixelRatio();
        expected << map({ { "width", screen->size().width() * r },
                          { "height", screen->size().height() * r },
                          { "scale", r } });
    }
    QVERIFY(!expected.isEmpty());
    // From a job thread, as the presenter calls it.
    QVariant collected;
    std::thread worker([&] { collected = collector.collect(); });
    worker.join();
    QCOMPARE(collected, QVariant(expected));
    QCOMPARE(collected.toList()[0].toMap()["width"].userType(), int(QMetaType::Double));
}

void tst_Collectors::projectRuns()
{
    Statistics::ActiveProjectsCollector collector(registry_.get());
    Statistics::Clock::setNowSecs(1000000);
    collector.onProjectRunned(project(QStringLiteral("p1"), older_));
    collector.onProjectRunned(project(QStringLiteral("p1"), older_));
    collector.onProjectRunned(project(QStringLiteral("p2"), newer_));
    const Pk::Sdk olderRecord = registry_->find(older_.id.toLatin1()).package;
    const QVariant first = collector.collect();
    const QVariantList list = first.toList();
    QCOMPARE(list.size(), 2);
    QCOMPARE(
        list[0].toMap(),
        map({ { "id", "p1" },
              { "sdk",
                map({ { "product", olderRecord.productId }, { "version", olderRecord.version } }) },
              { "app",
                map({ { "apiide", "cmakecpp" },
                      { "precision", "float" },
                      { "template", "ig,vr" } }) },
              { "expires_at", qlonglong(1000000 + 86400) } }));
    QCOMPARE(list[0].toMap()["sdk"].toMap()["product"].userType(), int(QMetaType::QByteArray));
    // Handed over once; the project is not recorded again in this session.
    QCOMPARE(collector.collect(), QVariant(QVariantList()));
    collector.onProjectRunned(project(QStringLiteral("p1"), older_));
    QCOMPARE(collector.collect(), QVariant(QVariantList()));
    // A new session, a new collector: recorded again.
    Statistics::ActiveProjectsCollector next(registry_.get());
    next.onProjectRunned(project(QStringLiteral("p1"), older_));
    QCOMPARE(next.collect().toList().size(), 1);
    // Stored entries add up.
    QCOMPARE(collector.merge(first, QVariantList { map({ { "id", "p3" } }) }).toList().size(), 3);
}

void tst_Collectors::runOfUnregisteredSdk()
{
    Statistics::ActiveProjectsCollector collector(registry_.get());
    LogCapture capture;
    collector.onProjectRunned(project(QStringLiteral("p9"), unregistered_));
    QCOMPARE(conditions(capture), QStringList { "sdk_registry_.contains(sdk_id)" });
    QCOMPARE(collector.collect(), QVariant(QVariantList()));
    QVERIFY(registry_->add(unregistered_.path));
    collector.onProjectRunned(project(QStringLiteral("p9"), unregistered_));
    const QVariantList list = collector.collect().toList();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].toMap()["id"], QVariant(QStringLiteral("p9")));
}

void tst_Collectors::templateByMetadata()
{
    Statistics::ActiveProjectsCollector collector(registry_.get());
    collector.onProjectRunned(project(QStringLiteral("old"), older_));
    Pr::Project withNewer = project(QStringLiteral("new"), newer_);
    collector.onProjectRunned(withNewer);
    const QVariantList list = collector.collect().toList();
    QCOMPARE(list[0].toMap()["app"].toMap()["template"], QVariant(QStringLiteral("ig,vr")));
    const QVariant object = list[1].toMap()["app"].toMap()["template"];
    QCOMPARE(object.toMap(),
             map({ { "id", QByteArray("tpl-7") }, { "name", "Starter" }, { "version", "1.2.0" } }));
}

void tst_Collectors::expiryBoundary()
{
    Statistics::ActiveProjectsCollector collector(registry_.get());
    const qint64 t = 1700000000;
    Statistics::Clock::setNowSecs(t);
    collector.onProjectRunned(project(QStringLiteral("p1"), older_));
    const QVariantList stored = collector.collect().toList()
        + QVariantList { QStringLiteral("not an object"), map({ { "id", "no expiry" } }) };
    QVariantMap sent = stored[0].toMap();
    sent.remove(QStringLiteral("expires_at"));

    Statistics::Clock::setNowSecs(t + 86400 - 1);
    QCOMPARE(collector.finalize(stored), QVariant(QVariantList { sent }));
    Statistics::Clock::setNowSecs(t + 86400);
    QCOMPARE(collector.finalize(stored), QVariant(QVariantList()));
    QCOMPARE(collector.finalize(QVariant()), QVariant(QVariantList()));
}

void tst_Collectors::demos()
{
    Statistics::CopyDemoAsProjectCollector collector;
    collector.addEvent(QStringLiteral("demo-a"));
    collector.addEvent(QStringLiteral("demo-a"));
    collector.addEvent(QStringLiteral("demo-b"));
    const QVariant collected = collector.collect();
    QCOMPARE(collected,
             QVariant(QVariantList { map({ { "name", "demo-a" } }), map({ { "name", "demo-a" } }),
                                     map({ { "name", "demo-b" } }) }));
    QCOMPARE(collector.collect(), QVariant(QVariantList()));
    QCOMPARE(collector.finalize(collected), collected);
    QCOMPARE(collector.name(), QStringLiteral("copy_demo_as_project"));
}

void tst_Collectors::migrations()
{
    Statistics::MirgratedProjectsCollector collector(registry_.get());
    Pr::Config config;
    config.id = QStringLiteral("p1");
    config.sdkId = newer_.id.toLatin1();
    config.appTemplates = { Pr::AppTemplate::Vr };
    config.appApi = Pr::AppApi::Cs_Dnc;
    config.precision = Pr::Precision::Double;
    LogCapture capture;
    collector.onMigrationStarted(config, unregistered_.id);
    Pr::Config toUnknown = config;
    toUnknown.sdkId = unregistered_.id.toLatin1();
    collector.onMigrationStarted(toUnknown, older_.id);
    QCOMPARE(conditions(capture),
             (QStringList { "sdk_registry_.contains(sdk_from_id)",
                            "sdk_registry_.contains(config.sdk_id)" }));
    collector.onMigrationStarted(config, older_.id);
    collector.onMigrationStarted(config, older_.id);
    const Pk::Sdk from = registry_->find(older_.id.toLatin1()).package;
    const Pk::Sdk to = registry_->find(newer_.id.toLatin1()).package;
    const QVariant collected = collector.collect();
    QCOMPARE(
        collected,
        QVariant(QVariantList { map({
            { "id", "p1" },
            { "sdk_from", map({ { "product", from.productId }, { "version", from.version } }) },
            { "sdk_to", map({ { "product", to.productId }, { "version", to.version } }) },
            { "app",
              map({ { "template", "vr" }, { "apiide", "csdnc" }, { "precision", "double" } }) },
        }) }));
    QCOMPARE(collector.collect(), QVariant(QVariantList()));
    QCOMPARE(collector.finalize(collected), collected);
}

void tst_Collectors::interfaces()
{
    Statistics::ActiveProjectsCollector active(registry_.get());
    Statistics::CopyDemoAsProjectCollector demos;
    QObject* a = &active;
    QObject* d = &demos;
    QVERIFY(qobject_cast<Statistics::ICollector*>(a));
    QVERIFY(qobject_cast<Statistics::ICollector*>(d));
    QCOMPARE(QByteArray(qobject_interface_iid<Statistics::ICollector*>()),
             QByteArray("ICollector"));
    Statistics::MirgratedProjectsCollector migrated(registry_.get());
    QCOMPARE(migrated.metaObject(), &QObject::staticMetaObject);
}

// Two job threads collect while the GUI thread feeds events: each event is handed out once.
void tst_Collectors::overlappingCollectionsHandOutOnce()
{
    Statistics::CopyDemoAsProjectCollector demos;
    Statistics::ActiveProjectsCollector active(registry_.get());
    constexpr int events = 2000;
    std::atomic<bool> feeding { true };
    QStringList handedOut[2];
    int runs[2] = { 0, 0 };
    auto worker = [&](int index) {
        while (true) {
            const bool last = !feeding.load();
            for (const QVariant& e : demos.collect().toList())
                handedOut[index] << e.toMap()["name"].toString();
            for (const QVariant& e : active.collect().toList())
                handedOut[index] << e.toMap()["id"].toString();
            ++runs[index];
            if (last)
                break;
        }
    };
    std::thread one(worker, 0);
    std::thread two(worker, 1);
    for (int i = 0; i < events; ++i) {
        demos.addEvent(QStringLiteral("d%1").arg(i));
        if (i % 10 == 0)
            active.onProjectRunned(project(QStringLiteral("p%1").arg(i), older_));
    }
    feeding = false;
    one.join();
    two.join();
    QStringList all = handedOut[0] + handedOut[1];
    QCOMPARE(all.size(), events + events / 10);
    all.removeDuplicates();
    QCOMPARE(all.size(), events + events / 10);
    QVERIFY(runs[0] > 0 && runs[1] > 0);
}

QTEST_MAIN(tst_Collectors)
#include "tst_collectors.moc"
