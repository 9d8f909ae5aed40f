#include "rest/restserviceoffline.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"
#include "testsupport/packageservices.h"
#include "testsupport/requestlog.h"
#include "testsupport/restclient.h"

#include <QJsonArray>
#include <QtTest>

#include <functional>

namespace {

using Fetch = std::function<QStringList(Rest::IRestService*)>;

// Wraps a provider type in a plain callable, so that catalogues of different record types can
// share one data-driven test. The provider lives inside the callable and outlasts the wait for its
// answer. A failure becomes a one-entry list such as "error 3", which matches no expected list and
// so shows the error code in the test output.
template<typename Provider> Fetch idsOf()
{
    return [](Rest::IRestService* rest) {
        Provider provider(rest);
        const auto result = TestSupport::waitFor(provider.fetch());
        QStringList ids;
        if (!result)
            return QStringList { QStringLiteral("error %1").arg(int(result.error())) };
        for (const auto& record : *result)
            ids << QString::fromLatin1(record.id);
        // Sorting makes the comparison independent of the order the service sends, so the expected
        // lists have to be written in string order: "..._bin_editor_linux" comes before
        // "..._bin_linux".
        ids.sort();
        return ids;
    };
}

// Keeps the order of the versions, unlike idsOf(), so comparisons with the result check the order
// as well.
QStringList versionIds(const QVector<Pk::TemplateVersion>& versions)
{
    QStringList ids;
    for (const Pk::TemplateVersion& version : versions)
        ids << version.version;
    return ids;
}

// The result points into the given vector, so it may be used only while that vector lives and is
// not changed. Null means that no template has the name.
const Pk::Template* templateNamed(const QVector<Pk::Template>& templates, const QString& name)
{
    for (const Pk::Template& templ : templates) {
        if (templ.name == name)
            return &templ;
    }
    return nullptr;
}

} // namespace

// Lets the callable travel through a QVariant, which is how QTest stores a column and how QFETCH
// reads it back.
Q_DECLARE_METATYPE(Fetch)

class tst_Providers : public QObject
{
    Q_OBJECT

private:
    // Declared before the client, so the directory is removed only after the client has been
    // destroyed.
    QTemporaryDir home_;
    // No ban: a test that drops a connection on purpose must not lose its only host.
    TestSupport::RestClient client_ { QUrl(), TestSupport::RestClient::NoBan };

    Rest::IRestService* rest() { return client_.rest(); }

    // The query strings of the requests to `path`, oldest first.
    QStringList queriesTo(const QString& path)
    {
        QStringList queries;
        for (const QJsonObject& request : TestSupport::requestsTo(client_.service().log(), path))
            queries << TestSupport::requestQuery(request);
        return queries;
    }

private slots:
    // The home directory is isolated before the client starts. A skip or a failure here keeps
    // QTest from running any of the test functions.
    void initTestCase()
    {
        QVERIFY(TestSupport::isolateHome(home_));
        if (!TestSupport::devServiceAvailable())
            QSKIP("the developer-service stand-in is not there");
        QVERIFY(client_.start());
    }

    // QTest calls this before each test function and each data row. The paging tests compare whole
    // query lists for the same path, so requests left from an earlier test would break them.
    void init() { client_.service().reset(); }

    void osFilter_data()
    {
        QTest::addColumn<QVector<Utils::OsType>>("entries");
        QTest::addColumn<Utils::OsType>("host");
        QTest::addColumn<QVector<int>>("kept");

        // The positions in this list are the ids expected below. On Linux 1, 2 and 4 stay: the two
        // Linux entries and the cross one. On Windows 0 and 2 stay. The entry marked Other, at 3,
        // is dropped on both.
        const QVector<Utils::OsType> mixed { Utils::Win, Utils::Linux, Utils::Cross, Utils::Other,
                                             Utils::Linux };
        QTest::newRow("on linux") << mixed << Utils::Linux << QVector<int> { 1, 2, 4 };
        QTest::newRow("on windows") << mixed << Utils::Win << QVector<int> { 0, 2 };
        QTest::newRow("only the other system")
            << QVector<Utils::OsType> { Utils::Win } << Utils::Linux << QVector<int> {};
        QTest::newRow("nothing") << QVector<Utils::OsType> {} << Utils::Win << QVector<int> {};
    }

    // Each add-on gets its index as id, so the ids that come back tell which entries survived and
    // in what order. The host is passed in, which lets one machine check the rules for both
    // systems.
    void osFilter()
    {
        QFETCH(QVector<Utils::OsType>, entries);
        QFETCH(Utils::OsType, host);
        QFETCH(QVector<int>, kept);

        QVector<Pk::Addon> addons;
        for (int i = 0; i < entries.size(); ++i) {
            Pk::Addon addon;
            addon.id = QByteArray::number(i);
            addon.os = entries[i];
            addons.append(addon);
        }
        const QVector<Pk::Addon> filtered = Pk::Private::filterForOs(
            addons, [](const Pk::Addon& addon) { return addon.os; }, host);
        QVector<int> ids;
        for (const Pk::Addon& addon : filtered)
            ids << addon.id.toInt();
        QCOMPARE(ids, kept);
    }

    void catalogues_data()
    {
        QTest::addColumn<Fetch>("fetch");
        QTest::addColumn<QStringList>("ids");

        QTest::newRow("add-ons") << idsOf<Pk::AddonProvider>()
                                 << QStringList { QStringLiteral("river_kit2.14.0linux"),
                                                  QStringLiteral("road_builder2.14.0linux"),
                                                  QStringLiteral("terrain_tools1.0.0linux") };
        QTest::newRow("SDKs without the windows one")
            << idsOf<Pk::SdkProvider>()
            << QStringList { QStringLiteral("sdk_brenna_bin_linux-2.17.0"),
                             QStringLiteral("sdk_brenna_bin_linux-2.18.0"),
                             QStringLiteral("sdk_brenna_bin_linux-2.20.0"),
                             QStringLiteral("sdk_brenna_bin_pro_linux-2.14.0"),
                             QStringLiteral("sdk_brenna_bin_pro_linux-2.15.1"),
                             QStringLiteral("sdk_caldrin_bin_editor_linux-2.21.0"),
                             QStringLiteral("sdk_caldrin_bin_linux-2.20.1"),
                             QStringLiteral("sdk_caldrin_bin_linux-2.21.0"),
                             QStringLiteral("sdk_caldrin_bin_linux-2.22.0.2") };
        QTest::newRow("documentation whole")
            << idsOf<Pk::DocProvider>()
            << QStringList { QStringLiteral("doc2.14.0"), QStringLiteral("doc2.15.1"),
                             QStringLiteral("doc2.20.0") };
        QTest::newRow("assets") << idsOf<Pk::AssetProvider>()
                                << QStringList { QStringLiteral("city_blocks2.15.1linux"),
                                                 QStringLiteral("forest_pack2.14.0linux"),
                                                 QStringLiteral("forest_pack2.15.1linux"),
                                                 QStringLiteral("rock_pack1.2linux") };
        QTest::newRow("demos") << idsOf<Pk::DemoProvider>()
                               << QStringList { QStringLiteral("canyon2.14.0linux"),
                                                QStringLiteral("harbor2.14.0linux"),
                                                QStringLiteral("oil_rig2.20.0linux") };
        // Tools for both systems are kept.
        QTest::newRow("tools") << idsOf<Pk::ToolProvider>()
                               << QStringList { QStringLiteral("tool_asset_packer1.0linux"),
                                                QStringLiteral("tool_navmesh2.0cross"),
                                                QStringLiteral("tool_navmesh2.0linux"),
                                                QStringLiteral("tool_profiler1.0linux"),
                                                QStringLiteral("tool_profiler1.2linux") };
        QTest::newRow("samples packs")
            << idsOf<Pk::SamplesPackProvider>()
            << QStringList { QStringLiteral("samples_packbasics2.20linux"),
                             QStringLiteral("samples_packstarter_kit2.20.1linux") };
    }

    void catalogues()
    {
        QFETCH(Fetch, fetch);
        QFETCH(QStringList, ids);
        QCOMPARE(fetch(rest()), ids);
    }

    // Nothing here waits or runs an event loop: the futures have to be ready when fetch() returns.
    // The offline answer is a success with an empty list, not an error.
    void offlineCataloguesAreEmptyAtOnce()
    {
        Rest::RestServiceOffline offline;
        Pk::AddonProvider addons(&offline);
        const auto future = addons.fetch();
        QVERIFY2(future->isReady(), "the offline answer was not delivered within the call");
        QVERIFY(future->value());
        QVERIFY(future->value()->isEmpty());
        Pk::TemplateProvider templates(&offline);
        QVERIFY(templates.fetch()->isReady());
    }

    // A failed fetch reports its error but leaves the list of the last good one in place, so
    // find() still works. Templates behave the other way round, see
    // templateFailuresAndUnknownNames().
    void sdkListKeptOverAFailedFetch()
    {
        Pk::SdkProvider provider(rest());
        QVERIFY(TestSupport::waitFor(provider.fetch()));
        QVERIFY(provider.find("sdk_caldrin_bin_linux-2.21.0"));
        QVERIFY(!provider.find("sdk_brenna_bin_windows-2.20.0"));

        client_.service().fault(
            QJsonObject { { QStringLiteral("status"), 503 },
                          { QStringLiteral("paths"), QJsonArray { QStringLiteral("/sdks") } } });
        const auto failed = TestSupport::waitFor(provider.fetch());
        QVERIFY(!failed);
        QCOMPARE(failed.error(), Pk::Error::RemoteError);
        QVERIFY2(provider.find("sdk_caldrin_bin_linux-2.21.0"),
                 "a failed fetch dropped the kept list");
    }

    // Neither call needs a fetch() first. The revoked answer is a map from one SDK id to another,
    // here from 2.19.0 to 2.20.0 of the same SDK.
    void latestAndRevoked()
    {
        Pk::SdkProvider provider(rest());
        const auto latest = TestSupport::waitFor(provider.fetchLatest());
        // QVERIFY leaves the function on failure, so the result is dereferenced only when it holds
        // a value.
        QVERIFY(latest);
        QCOMPARE(latest->version, QByteArray("2.22.0.2"));
        QVERIFY(latest->available);
        QCOMPARE(latest->devlogUrl, QUrl(QStringLiteral("https://example.invalid/devlog")));

        const auto revoked = TestSupport::waitFor(provider.fetchRevoked());
        QVERIFY(revoked);
        QCOMPARE(revoked->value("sdk_brenna_bin_linux-2.19.0"),
                 QByteArray("sdk_brenna_bin_linux-2.20.0"));
    }

    void programRelease()
    {
        Pk::QuillaneProvider provider(rest());
        const auto release = TestSupport::waitFor(provider.fetch());
        QVERIFY(release);
        // The stand-in's own release is this build: nothing newer on offer.
        QCOMPARE(release->id, QByteArray("linux12848"));
        QCOMPARE(release->build, QByteArray("12848"));
    }

    // The skip value counts the versions the service sent, not those left after filtering. The
    // first answer sent three and two were kept, so the next request skips 3. That page brings
    // five, of which two are kept, and the following one skips 3 + 5 = 8. One more version makes
    // it 9, and the page after that is empty. Counting kept versions instead would ask for some of
    // them again.
    void templateVersionsPageByWhatTheServiceSent()
    {
        Pk::TemplateProvider provider(rest());
        const auto templates = TestSupport::waitFor(provider.fetch());
        QVERIFY(templates);
        // Points into the fetched result, which stays alive to the end of the function.
        const Pk::Template* paged = templateNamed(*templates, QStringLiteral("Paged Project"));
        QVERIFY(paged);
        // The first answer holds three versions, one of them for the other system.
        QCOMPARE(versionIds(paged->versions),
                 (QStringList { QStringLiteral("2.30.0"), QStringLiteral("2.28.0") }));

        const auto more
            = TestSupport::waitFor(provider.loadMoreVersions(QStringLiteral("Paged Project")));
        QVERIFY(more);
        QCOMPARE(versionIds(*more),
                 (QStringList { QStringLiteral("2.25.0"), QStringLiteral("2.24.0") }));
        const auto last
            = TestSupport::waitFor(provider.loadMoreVersions(QStringLiteral("Paged Project")));
        QVERIFY(last);
        QCOMPARE(versionIds(*last), QStringList { QStringLiteral("2.22.0") });
        const auto none
            = TestSupport::waitFor(provider.loadMoreVersions(QStringLiteral("Paged Project")));
        QVERIFY(none);
        QVERIFY(none->isEmpty());
        // The log holds the path percent-encoded, while the provider is given the plain name.
        // Comparing the whole list also shows that no further request went to this path.
        QCOMPARE(queriesTo(QStringLiteral("/templates/Paged%20Project")),
                 (QStringList { QStringLiteral("limit=5&skip=3"), QStringLiteral("limit=5&skip=8"),
                                QStringLiteral("limit=5&skip=9") }));
        // Versions brought by later pages can be found too: 2.22.0 came with the second extra
        // page.
        QVERIFY(provider.findVersion("template_Paged Project2.22.0linux"));
        QVERIFY(!provider.findVersion("template_Paged Project2.23.0windows"));
    }

    void templatePagesAskedTwiceAtOnceAddNoDuplicates()
    {
        Pk::TemplateProvider provider(rest());
        QVERIFY(TestSupport::waitFor(provider.fetch()));
        const auto first = provider.loadMoreVersions(QStringLiteral("Paged Project"));
        // Sent before the first answer has been waited for, so both requests carry skip=3 and
        // bring the same page.
        const auto second = provider.loadMoreVersions(QStringLiteral("Paged Project"));
        const auto a = TestSupport::waitFor(first);
        const auto b = TestSupport::waitFor(second);
        QVERIFY(a && b);
        // Only the sum is checked, since it does not matter which of the two calls hands out the
        // two new versions.
        QCOMPARE(a->size() + b->size(), 2);
        const auto next
            = TestSupport::waitFor(provider.loadMoreVersions(QStringLiteral("Paged Project")));
        QVERIFY(next);
        QCOMPARE(versionIds(*next), QStringList { QStringLiteral("2.22.0") });
        // The repeated page moves the position once: the third request skips 8, not 3 + 5 + 5 =
        // 13.
        QCOMPARE(queriesTo(QStringLiteral("/templates/Paged%20Project")),
                 (QStringList { QStringLiteral("limit=5&skip=3"), QStringLiteral("limit=5&skip=3"),
                                QStringLiteral("limit=5&skip=8") }));
    }

    // An unknown name is answered with NotFound within the call. After a failed fetch the earlier
    // templates are gone, so findVersion() no longer returns a version it found before.
    void templateFailuresAndUnknownNames()
    {
        Pk::TemplateProvider provider(rest());
        // No fetch has been made yet, so this provider knows no templates at all.
        const auto unknown = provider.loadMoreVersions(QStringLiteral("No Such Template"));
        QVERIFY2(unknown->isReady(), "an unknown name sent a request");
        QCOMPARE(unknown->value().error(), Pk::Error::NotFound);

        QVERIFY(TestSupport::waitFor(provider.fetch()));
        QVERIFY(provider.findVersion("template_Empty Project2.21.0linux"));
        client_.service().fault(QJsonObject {
            { QStringLiteral("status"), 503 },
            { QStringLiteral("paths"), QJsonArray { QStringLiteral("/templates") } } });
        const auto failed = TestSupport::waitFor(provider.fetch());
        QVERIFY(!failed);
        QCOMPARE(failed.error(), Pk::Error::RemoteError);
        QVERIFY2(!provider.findVersion("template_Empty Project2.21.0linux"),
                 "a failed fetch kept the old templates");
    }
};

QTEST_MAIN(tst_Providers)
#include "tst_providers.moc"
