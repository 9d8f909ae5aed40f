// One rebuild of the add-on cards and one of the tool cards, with the stand-in serving 500
// add-ons, 500 assets and 100 tools; the aim is one frame (16 ms) each.
//
//   bench_catalogue [QtTest options, e.g. -iterations 20 or a function name]
//
// The add-on rebuild runs with the chain the add-on page holds on the list (version filter of
// the default SDK, then the sort), 50 of the add-ons installed; the tools rebuild with 10 tools
// installed. The catalogues come from the stand-in once, as at sign-in.

#include "app/addon/AddonPresenter.h"
#include "app/addon/PkAddonModel.h"
#include "app/models/VersionFilterModel.h"
#include "app/tools/ToolsPresenter.h"
#include "notify/messagenotifyservice.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "testsupport/catalogue.h"
#include "testsupport/devservice.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/packageservices.h"
#include "testsupport/restclient.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int Addons = 500;
constexpr int Assets = 500;
constexpr int Tools = 100;
constexpr int InstalledAddons = 50;
constexpr int InstalledTools = 10;

QString sdkVersion(int i)
{
    return QStringLiteral("2.1%1.0").arg(i % 6);
}

// The stand-in's own entries, copied with new names.
void grow(QJsonObject& fixture)
{
    // Replaces all entries of one kind with count copies of its first entry, so each kind needs at
    // least one entry to copy. The object read from the fixture is a copy, which is why it is
    // written back at the end. Keys must differ for each i, since inserting an existing key
    // replaces the entry and the count would fall short.
    const auto many = [&fixture](const char* kind, int count, const char* nameKey,
                                 const std::function<QString(int)>& key) {
        QJsonObject entries = fixture.value(QLatin1String(kind)).toObject();
        const QJsonObject model = entries.begin().value().toObject();
        entries = QJsonObject();
        for (int i = 0; i < count; ++i) {
            QJsonObject entry = model;
            entry[QLatin1String(nameKey)] = QStringLiteral("pack_%1").arg(i);
            // Titles count down while names and timestamps count up: of 500 add-ons, pack_0 is
            // "Pack 500" and pack_499 is "Pack 1". Title order is thus the reverse of number
            // order.
            entry[QStringLiteral("title")] = QStringLiteral("Pack %1").arg(count - i);
            entry[QStringLiteral("version")] = sdkVersion(i);
            entry[QStringLiteral("description")] = QStringLiteral("<b>Pack</b> number %1.").arg(i);
            entry[QStringLiteral("timestamp")] = 1700000000 + i;
            entries.insert(key(i), entry);
        }
        fixture[QLatin1String(kind)] = entries;
    };
    // Number and version are joined without a separator: 7 gives "pack_72.11.0linux". The version
    // always has the same length, so two numbers cannot give the same key.
    const auto packageKey
        = [](int i) { return QStringLiteral("pack_%1%2linux").arg(i).arg(sdkVersion(i)); };
    many("addons", Addons, "name", packageKey);
    many("assets", Assets, "name", packageKey);
    many("tools", Tools, "tool_name",
         [](int i) { return QStringLiteral("tool_pack_%1%2linux").arg(i).arg(sdkVersion(i)); });
}

} // namespace

class bench_Catalogue : public QObject
{
    Q_OBJECT

private:
    // Declared first and so destroyed last: the folder with the fixture outlives the client and
    // the installation.
    QTemporaryDir home_;
    std::unique_ptr<TestSupport::RestClient> client_;
    // Goes up by one for each init() call, so no two installations get the same number.
    int installations_ = 0;
    // QtTest may run a benchmark function more than once: each run starts on a new installation.
    std::unique_ptr<TestSupport::Installation> installation_;

private slots:
    // QtTest calls this once, before the benchmarks. The edited fixture has to be written and
    // handed to the service before start().
    void initTestCase()
    {
        QVERIFY(TestSupport::isolateHome(home_));
        TestSupport::keepLoopbackOffProxies();
        const QString fixture = home_.filePath(QStringLiteral("fixture.json"));
        QVERIFY(TestSupport::writeEditedFixture(fixture, grow));
        client_ = std::make_unique<TestSupport::RestClient>();
        client_->service().setFixture(fixture);
        QVERIFY(client_->start());
    }

    void init() { installation_ = std::make_unique<TestSupport::Installation>(++installations_); }

    // With the page open, the measured time includes the filter and sort behind the model. Without
    // it the filter has no source, so the presenter and its own model are measured alone.
    void addonRebuild_data()
    {
        QTest::addColumn<bool>("pageOpen");
        QTest::newRow("page open") << true;
        QTest::newRow("no page") << false;
    }

    void addonRebuild()
    {
        QFETCH(bool, pageOpen);
        Pk::AddonRegistry registry(installation_->fs.get(), installation_->config.get(),
                                   QStringLiteral("addon/installed"));
        Pk::AddonService service(installation_->fs.get(), installation_->config.get(),
                                 client_->rest());
        Utils::MessageNotifyService notifier;
        // Takes the addresses of the service, the registry and the notifier; declared after them,
        // it is destroyed before them.
        App::AddonPresenter presenter(&service, &registry, &notifier);
        // The step of 7 stays inside the catalogue (49 * 7 = 343, below 500) and reaches all six
        // versions. Each installed add-on has the version of its catalogue entry: i = 8 is pack_56
        // with 2.12.0 in both places.
        for (int i = 0; i < InstalledAddons; ++i) {
            const QString version = sdkVersion(i * 7);
            const QString folder = installation_->data(QStringLiteral("addons/pack_%1").arg(i * 7));
            // The first arg() fills both %1 places, name and title; the version goes into %2.
            QVERIFY(TestSupport::writeFile(
                folder + QStringLiteral("/manifest"),
                QStringLiteral("<manifest><name>pack_%1</name><version>%2</version><os>linux</os>"
                               "<title>Installed %1</title><images><card_image>card.png"
                               "</card_image></images></manifest>")
                    .arg(i * 7)
                    .arg(version)
                    .toUtf8()));
            // The card picture is there already: the rebuild asks for no download.
            QVERIFY(
                TestSupport::writePng(folder + QStringLiteral("/.meta/images/card.png"), 336, 252));
            const Pk::Result<QByteArray> added = registry.add(folder);
            QVERIFY2(added, qPrintable(QString::number(int(added.error()))));
        }
        presenter.setProvider(new Pk::AddonProvider(client_->rest()));
        // A second provider, apart from the presenter's, fetches the answer into a local variable.
        // The benchmark can then pass the same answer in again and again without a request.
        Pk::AddonProvider provider(client_->rest());
        const Pk::Result<QVector<Pk::Addon>> answer = TestSupport::waitFor(provider.fetch());
        QVERIFY(answer);
        QCOMPARE(answer->size(), Addons);

        App::VersionFilterModel filter;
        if (pageOpen)
            filter.setSourceModel(presenter.packageModel());
        // 84 of the 500 catalogue entries carry this version, 2.10.0 (numbers 0, 6, ... 498).
        filter.setVersion(sdkVersion(0));
        App::Private::AddonSortModel sort;
        sort.setSourceModel(&filter);
        // The first fill happens outside the measurement, so each measured pass replaces a list
        // that is already full.
        presenter.onAddonsResponseReceived(answer);
        // The 50 installed add-ons are also in the catalogue and must share its rows: 500, not
        // 550.
        QCOMPARE(presenter.packageModel()->rowCount(), Addons);
        // Guards the setup: rows must reach the end of the chain exactly when the page is open, or
        // the two data rows would not measure different things.
        QCOMPARE(sort.rowCount() > 0, pageOpen);

        QBENCHMARK
        {
            presenter.onAddonsResponseReceived(answer);
        }
    }

    void toolsRebuild()
    {
        Pk::ToolRegistry registry(installation_->fs.get(), installation_->config.get(),
                                  QStringLiteral("tool/installed"));
        Pk::ToolService service(installation_->fs.get(), installation_->config.get(),
                                client_->rest());
        Utils::MessageNotifyService notifier;
        App::ToolsPresenter presenter(&service, &registry, &notifier);
        // The step of 9 ends at 81, inside the 100 tools of the catalogue. The installed version
        // 0.1 differs from every catalogue version, unlike the add-ons above, where both are the
        // same.
        for (int i = 0; i < InstalledTools; ++i) {
            const QString folder = installation_->data(QStringLiteral("tools/pack_%1").arg(i * 9));
            QVERIFY(TestSupport::writeFile(
                folder + QStringLiteral("/manifest"),
                QStringLiteral("<manifest><resource>tool</resource><tool_name>pack_%1</tool_name>"
                               "<version>0.1</version><os>linux</os><title>Installed %1</title>"
                               "</manifest>")
                    .arg(i * 9)
                    .toUtf8()));
            const Pk::Result<QByteArray> added = registry.add(folder);
            QVERIFY2(added, qPrintable(QString::number(int(added.error()))));
        }
        presenter.setProvider(new Pk::ToolProvider(client_->rest()));
        // Here the presenter fetches through its own provider, and the wait ends before the
        // measurement starts.
        QVERIFY(TestSupport::waitFor(presenter.fetchTools()));
        QCOMPARE(presenter.model()->rowCount(), Tools);

        // Any registry change rebuilds the whole list.
        QBENCHMARK
        {
            emit registry.removed(QByteArray());
        }
        // Emitting the signal removes nothing from the registry, so each pass repeats the same
        // work and the list must still hold all 100 tools.
        QCOMPARE(presenter.model()->rowCount(), Tools);
    }
};

// The class with Q_OBJECT lives in a source file, so its moc output has to be included here, after
// the class; QtTest finds the slots through that meta-object.
QTEST_MAIN(bench_Catalogue)
#include "main.moc"
