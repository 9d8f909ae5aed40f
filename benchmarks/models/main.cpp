// Cost of the list models' reactions that a view waits for, over 10,000 rows each; the aim is one
// frame (16 ms) per reaction.
//
//   bench_models [QtTest options, e.g. -iterations 20 or a function name]
//
// Measured: a version change of the version filter over the add-ons with their sort proxy on top;
// an "installed" toggle of the asset filter; a sort-order flip of the SDK card sort; one progress
// announcement of one card through that sort; one SDK added under the template dialog's chain
// (sort, extra row, separators), and 1,000 SDKs added one at a time.

#include "app/addon/PkAddonModel.h"
#include "app/asset/PkAssetModel.h"
#include "app/models/InstalledSdkSeparatorModel.h"
#include "app/models/LazySdkModel.h"
#include "app/models/SdkModel.h"
#include "app/models/VersionFilterModel.h"
#include "app/sdk/PkSdkModel.h"
#include "package/task.h"

#include <QtTest>

namespace {

// Also the first index the fills leave free: sdkRecord(Rows) has the id sdk_10000, which no record
// made by the fill loops has.
constexpr int Rows = 10000;

// Ten spellings picked by i % 10, so each version gets 1,000 of the 10,000 rows.
const QByteArrayList versions { "2.16",   "2.17", "2.17_1", "2.18",   "2.18.1",
                                "2.18_2", "2.19", "2.20",   "2.21.0", "2.22.0.2" };
// The index runs over eight ids, the edition over five values and the type over six, so a
// combination of the three repeats only after 120 records. Id and edition are chosen independently
// of each other.
const QByteArrayList editionIds { "velmor-bin_editor", "brenna-bin", "caldrin-bin", "velmor-bin",
                                  "tamsel-bin",        "ostra-bin",  "ostra-src",   "other-bin" };

// Gives the benchmark a progress source it can drive by hand: the using declaration makes
// setProgress public here.
class BenchTask : public Pk::Task
{
public:
    BenchTask()
        : Pk::Task("task", QStringLiteral("task"))
    {
    }
    using Pk::Task::setProgress;
    Type type() const override { return Download; }
};

Pk::Sdk sdkRecord(int i)
{
    Pk::Sdk sdk;
    sdk.id = "sdk_" + QByteArray::number(i);
    sdk.editionId = editionIds.at(i % editionIds.size());
    // 97 and 7 share no factor, so there are 679 different versions, and rows that lie 679 apart
    // tie: 100 and 779 are both 2.3.0.2.
    sdk.version = "2." + QByteArray::number(i % 97) + ".0." + QByteArray::number(i % 7);
    sdk.name = QStringLiteral("Corvane 2 SDK %1").arg(i);
    sdk.edition = Pr::Edition(1 << (i % 5));
    sdk.type = Pr::SdkType(i % 6);
    return sdk;
}

} // namespace

// Each slot builds its own models on the stack, so the slots share no state and any of them can be
// run alone by name.
class bench_Models : public QObject
{
    Q_OBJECT

private slots:
    void versionFilterChange();
    void assetInstalledToggle();
    void sdkSortOrderFlip();
    void sdkProgressThroughSort();
    void templateAddOneSdk();
    void templateAppendThousand();
};

void bench_Models::versionFilterChange()
{
    App::Private::PkAddonModel model;
    for (int i = 0; i < Rows; ++i) {
        Pk::Addon addon;
        addon.id = "addon_" + QByteArray::number(i);
        // 7919 and 10,000 share no factor, so every title number occurs once but out of order (0,
        // 7919, 5838, ...), which leaves the sort real work to do.
        addon.title = QStringLiteral("Add-on %1").arg(i * 7919 % Rows);
        addon.version = versions.at(i % versions.size());
        model.addAddon(addon, i % 3 == 0);
    }
    App::VersionFilterModel filter;
    filter.setSourceModel(&model);
    App::Private::AddonSortModel sort;
    sort.setSourceModel(&filter);
    // Starts on the version that the first measured pass leaves, so that pass is a change too.
    filter.setVersion(QStringLiteral("2.18"));

    // With no rows the index read in the loop would be invalid and its data empty, and the
    // benchmark would pass without mapping anything.
    QVERIFY(sort.rowCount() > 0);

    bool flip = false;
    QBENCHMARK
    {
        filter.setVersion(flip ? QStringLiteral("2.18") : QStringLiteral("2.17_1"));
        flip = !flip;
        // What a view reads next: the proxies map rows only when asked.
        sort.index(0, 0).data();
    }
    // Which version is set at the end depends on whether the number of passes was odd or even, so
    // only "not empty" can be checked.
    QVERIFY(sort.rowCount() > 0);
}

void bench_Models::assetInstalledToggle()
{
    App::Private::PkAssetModel model;
    for (int i = 0; i < Rows; ++i) {
        Pk::Asset asset;
        asset.id = "asset_" + QByteArray::number(i);
        asset.title = QStringLiteral("Asset %1").arg(i);
        asset.version = versions.at(i % versions.size());
        // An even split: both states of the filter show 5,000 rows, so the row check after the
        // loop holds for any number of toggles.
        model.addAsset(asset, i % 2 == 0);
    }
    App::Private::AssetFilterModel filter;
    filter.setSourceModel(&model);
    QCOMPARE(filter.rowCount(), Rows / 2);

    QBENCHMARK
    {
        filter.setInstalled(!filter.installed());
        filter.index(0, 0).data();
    }
    QCOMPARE(filter.rowCount(), Rows / 2);
}

void bench_Models::sdkSortOrderFlip()
{
    App::Private::PkSdkModel model;
    for (int i = 0; i < Rows; ++i)
        model.addSdk(sdkRecord(i));
    App::Private::PkSdkSortModel sort;
    sort.setSourceModel(&model);
    // Asking for the count also makes the proxy map its rows before the measurement begins.
    QCOMPARE(sort.rowCount(), Rows);

    QBENCHMARK
    {
        sort.setSortOrder(sort.sortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                 : Qt::AscendingOrder);
    }
    QCOMPARE(sort.rowCount(), Rows);
}

void bench_Models::sdkProgressThroughSort()
{
    App::Private::PkSdkModel model;
    for (int i = 0; i < Rows; ++i)
        model.addSdk(sdkRecord(i));
    BenchTask task;
    // The record with the free index adds one row to the fill, hence Rows + 1 in the check at the
    // end.
    model.addInstallItem(sdkRecord(Rows), &task);
    App::Private::PkSdkSortModel sort;
    sort.setSourceModel(&model);
    sort.setSortOrder(Qt::DescendingOrder);

    qint64 current = 0;
    QBENCHMARK
    {
        current = (current + 1) % 1000;
        task.setProgress(current, 1000);
        sort.index(0, 0).data();
    }
    QCOMPARE(sort.rowCount(), Rows + 1);
}

void bench_Models::templateAddOneSdk()
{
    App::Models::SdkModel model;
    for (int i = 0; i < Rows; ++i)
        model.addSdk(sdkRecord(i), i % 4 == 0);
    App::Models::SdkSortModel sort;
    sort.setSourceModel(&model);
    App::Models::LazySdkModel lazy;
    lazy.setSourceModel(&sort);
    App::Models::InstalledSdkSeparatorModel separated;
    separated.setSourceModel(&lazy);

    // The extra row and the separators come on top of the SDKs, so the count must exceed Rows.
    QVERIFY(separated.rowCount() > Rows);

    // Counts on across passes, because QBENCHMARK may repeat its block: every added SDK keeps a
    // new id, and next stays equal to the number of SDKs in the model.
    int next = Rows;
    QBENCHMARK
    {
        model.addSdk(sdkRecord(next), next % 4 == 0);
        ++next;
        separated.index(0, 0).data();
    }
    QVERIFY(separated.rowCount() > next);
}

void bench_Models::templateAppendThousand()
{
    // The chain is built inside the block so that each pass starts empty; its construction and
    // destruction are part of the time. It is connected before the first add, so each SDK travels
    // through all the proxies as a single insertion.
    QBENCHMARK
    {
        App::Models::SdkModel model;
        App::Models::SdkSortModel sort;
        sort.setSourceModel(&model);
        App::Models::LazySdkModel lazy;
        lazy.setSourceModel(&sort);
        App::Models::InstalledSdkSeparatorModel separated;
        separated.setSourceModel(&lazy);
        for (int i = 0; i < 1000; ++i)
            model.addSdk(sdkRecord(i), i % 4 == 0);
        QVERIFY(separated.rowCount() > 1000);
    }
}

QTEST_MAIN(bench_Models)
#include "main.moc"
