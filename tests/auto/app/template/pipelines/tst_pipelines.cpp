/*
 * Installs SDKs and templates through pipelines, against a local developer service, and checks how
 * each pipeline ends, what progress it reports and how often a package is downloaded. A test
 * builds a Packages, usually fetches its catalogues, asks the factory for a pipeline and attaches
 * a Watch before calling run(), since a pipeline may end inside run(). An installing pipeline
 * counts to 200, with the download in the first hundred and the extraction in the second; one with
 * nothing to install has a total of 0. Registration decides success: an SDK that was installed but
 * never registered still fails its pipeline.
 */
#include "app/template/ParallelPipeline.h"
#include "app/template/Pipeline.h"
#include "app/template/PipelineFactory.h"
#include "package/registry.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"
#include "testsupport/packageservices.h"
#include "testsupport/requestlog.h"
#include "testsupport/restclient.h"

#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <limits>

using App::Private::ParallelPipeline;
using App::Private::Pipeline;
using App::Private::PipelineFactory;
using TestSupport::Installation;

namespace {

const QByteArray brenna = "sdk_brenna_bin_linux-2.20.0";
const QByteArray caldrin = "sdk_caldrin_bin_linux-2.21.0";
// The id says "Empty Project" while the catalogue's title is "Empty"; the template test uses this
// difference to see where a task's name comes from.
const QByteArray emptyTemplate = "template_Empty Project2.21.0linux";

// The package side of one session on a data folder of its own, with the catalogues fetched.
struct Packages
{
    // Members are built in the order of their declaration, not of this list. inst has to come
    // first, as the services and registries take its file system and configuration, and factory
    // last, as it keeps pointers to the six before it. The same order lets factory go first on
    // destruction.
    Packages(int number, Rest::IRestService* rest)
        : inst(number)
        , sdkProvider(rest)
        , sdkService(inst.fs.get(), inst.config.get(), rest)
        , sdkRegistry(inst.fs.get(), inst.config.get(), QStringLiteral("sdk/installed"))
        , templateProvider(rest)
        , templateService(inst.fs.get(), inst.config.get(), rest)
        , templateRegistry(inst.fs.get(), inst.config.get(), QStringLiteral("template/installed"))
        , factory(&templateProvider, &templateService, &templateRegistry, &sdkProvider, &sdkService,
                  &sdkRegistry)
    {
    }

    // The template catalogue is asked for only if the SDK one arrived, so false can mean that
    // either is missing.
    bool fetch()
    {
        return TestSupport::waitFor(sdkProvider.fetch())
            && TestSupport::waitFor(templateProvider.fetch());
    }

    // What the SDK presenter does with an installed SDK folder.
    void registerInstalledSdks()
    {
        // Has to be called before the pipeline runs, or an SDK's pipeline fails for want of a
        // registration. The registry is the context object, so the connection ends with it. The
        // lambda keeps this, so a Packages must stay where it was built.
        QObject::connect(&sdkService, &Pk::PackageService::installed, &sdkRegistry,
                         [this](const QByteArray&, const QString& path) { sdkRegistry.add(path); });
    }

    Installation inst;
    Pk::SdkProvider sdkProvider;
    Pk::SdkService sdkService;
    Pk::SdkRegistry sdkRegistry;
    Pk::TemplateProvider templateProvider;
    Pk::TemplateService templateService;
    Pk::TemplateRegistry templateRegistry;
    PipelineFactory factory;
};

// What a pipeline said, in order.
struct Watch
{
    // Connect before run(), or signals sent inside it are missed. The lambdas write to this object
    // and have no context object to end the connections, so the Watch must live for as long as the
    // pipeline can still emit.
    explicit Watch(Pipeline* pipeline)
    {
        QObject::connect(pipeline, &Pipeline::finished,
                         [this] { events << QStringLiteral("finished"); });
        QObject::connect(pipeline, &Pipeline::failed,
                         [this] { events << QStringLiteral("failed"); });
        QObject::connect(pipeline, &Pipeline::progressChanged, [this](uint current, uint total) {
            progress << qMakePair(current, total);
        });
    }

    // True for either ending, so that a wait stops at once when the wrong one comes. The tests
    // then compare the whole list, which also shows a second signal.
    bool ended() const
    {
        return events.contains(QStringLiteral("finished"))
            || events.contains(QStringLiteral("failed"));
    }

    QStringList events;
    QVector<QPair<uint, uint>> progress;
};

// Counts matching download requests in the log. This tells a package that was fetched again from
// one whose running download was merely followed, which the signals alone would not.
int downloadsOf(const QJsonArray& log, const QByteArray& id)
{
    int count = 0;
    for (const QJsonObject& request : TestSupport::requestsTo(log, QStringLiteral("/downloadSdk")))
        count += TestSupport::requestQuery(request).contains(QString::fromLatin1(id)) ? 1 : 0;
    return count;
}

} // namespace

class tst_Pipelines : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home_;
    TestSupport::RestClient client_ { QUrl(), TestSupport::RestClient::NoBan };
    // Raised before use, so every Packages gets a number and a data folder of its own, and a
    // package installed by one test is not found installed by the next.
    int counter_ = 0;

    Rest::IRestService* rest() { return client_.rest(); }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::isolateHome(home_));
        if (!TestSupport::devServiceAvailable())
            QSKIP("the developer-service stand-in is not there");
        QVERIFY(client_.start());
    }

    // Also covers a test that stopped at a failed check before it could lift its own fault.
    void init() { client_.service().reset(); }

    void percentages_data()
    {
        QTest::addColumn<qint64>("current");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<uint>("percent");
        QTest::newRow("empty total") << qint64(0) << qint64(0) << 0u;
        QTest::newRow("unknown total") << qint64(500) << qint64(-1) << 0u;
        QTest::newRow("nothing yet") << qint64(-1) << qint64(100) << 0u;
        QTest::newRow("half") << qint64(50) << qint64(100) << 50u;
        QTest::newRow("done") << qint64(100) << qint64(100) << 100u;
        // Both values are multiples of 2^32, so cutting them to 32 bits would leave 0 of 0. The
        // right answer is 3 * 100 / 4 = 75.
        QTest::newRow("past 4 GiB")
            << qint64(3) * (qint64(1) << 32) << qint64(4) * (qint64(1) << 32) << 75u;
        // Multiplying this by 100 first would overflow. The maximum is 2^63 - 1, an odd number, so
        // halving it rounds down to just under half: 49.99... percent, which is cut to 49 and not
        // rounded to 50.
        const qint64 huge = std::numeric_limits<qint64>::max();
        QTest::newRow("near the limit") << huge / 2 << huge << 49u;
    }

    void percentages()
    {
        QFETCH(qint64, current);
        QFETCH(qint64, total);
        QFETCH(uint, percent);
        QCOMPARE(App::Private::taskPercentage(current, total), percent);
    }

    void sdkInstallsThenARegisteredOneFinishesAtOnce()
    {
        Packages p(++counter_, rest());
        QVERIFY(p.fetch());
        p.registerInstalledSdks();

        auto pipeline = p.factory.createSdkPipeline(brenna);
        Watch watch(pipeline.get());
        pipeline->run();
        // Read before the event loop has run again: run() itself has to queue the package and set
        // the total.
        QCOMPARE(pipeline->total(), 200u);
        QVERIFY(p.sdkService.isQueued(brenna));
        QVERIFY(QTest::qWaitFor([&] { return watch.ended(); }, 30000));
        QCOMPARE(watch.events, QStringList { QStringLiteral("finished") });
        QVERIFY(p.sdkRegistry.contains(brenna));
        QVERIFY(!watch.progress.isEmpty());
        uint last = 0;
        // Steps may repeat but not fall, and the total must stay at 200 throughout, or a progress
        // bar would jump.
        for (const auto& step : qAsConst(watch.progress)) {
            QCOMPARE(step.second, 200u);
            QVERIFY2(step.first >= last && step.first <= 200, "progress went back or past 200");
            last = step.first;
        }
        // The finished download did not fail the pipeline, and nothing comes after the end.
        QTRY_VERIFY(p.sdkService.queue().isEmpty());
        QCOMPARE(watch.events, QStringList { QStringLiteral("finished") });

        // The second pipeline finds the SDK registered and ends inside run(), without the event
        // loop, without progress and without another download.
        auto again = p.factory.createSdkPipeline(brenna);
        Watch second(again.get());
        again->run();
        QCOMPARE(second.events, QStringList { QStringLiteral("finished") });
        QVERIFY(second.progress.isEmpty());
        QCOMPARE(again->total(), 0u);
        QCOMPARE(downloadsOf(client_.service().log(), brenna), 1);
    }

    void aQueuedPackageIsFollowedNotInstalledAgain()
    {
        Packages p(++counter_, rest());
        QVERIFY(p.fetch());
        p.registerInstalledSdks();
        // Queued directly at the service, before any pipeline exists. The result of find() can be
        // dereferenced because the catalogue was fetched just above.
        QVERIFY(p.sdkService.install(*p.sdkProvider.find(caldrin), QString()));

        auto pipeline = p.factory.createSdkPipeline(caldrin);
        Watch watch(pipeline.get());
        pipeline->run();
        // The package is already queued, so run() must neither fail on it nor finish early, but
        // wait for the running task.
        QVERIFY(watch.events.isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return watch.ended(); }, 30000));
        QCOMPARE(watch.events, QStringList { QStringLiteral("finished") });
        QCOMPARE(downloadsOf(client_.service().log(), caldrin), 1);
    }

    void aPacedDownloadShowsItsProgress()
    {
        // Padded before the catalogue, which gives the archive's size, is read.
        client_.service().setArchiveSize(QString::fromLatin1(caldrin), 2 << 20);
        Packages p(++counter_, rest());
        QVERIFY(p.fetch());
        p.registerInstalledSdks();
        // Set after fetch(), so that the catalogues come at full speed and only the download is
        // slowed. The archive is 2 << 20 = 2097152 bytes, half the figure given as the rate, which
        // leaves time for steps in between.
        client_.service().fault(QJsonObject { { QStringLiteral("rate"), 4 << 20 } });

        auto pipeline = p.factory.createSdkPipeline(caldrin);
        Watch watch(pipeline.get());
        pipeline->run();
        QVERIFY(QTest::qWaitFor([&] { return watch.ended(); }, 30000));
        // Undone before the checks, because a failing QCOMPARE returns from the test at once. The
        // padding is taken back by a call of its own.
        client_.service().reset();
        client_.service().setArchiveSize(QString::fromLatin1(caldrin), 0);
        QCOMPARE(watch.events, QStringList { QStringLiteral("finished") });
        // Strictly between 0 and 100 of 200 lies inside the download half, so neither the start,
        // the finished download nor the extraction can satisfy this.
        const bool partway
            = std::any_of(watch.progress.cbegin(), watch.progress.cend(),
                          [](const auto& step) { return step.first > 0 && step.first < 100; });
        QVERIFY2(partway, "no download progress between the ends");
    }

    // Three ways for an id to be unknown: no catalogue at all, a version the catalogue lacks, and
    // a package for another system.
    void failsInsideRun_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<bool>("fetched");
        QTest::newRow("catalogue not fetched") << brenna << false;
        QTest::newRow("not offered") << QByteArray("sdk_brenna_bin_linux-9.9.9") << true;
        QTest::newRow("other OS") << QByteArray("sdk_brenna_bin_windows-2.20.0") << true;
    }

    void failsInsideRun()
    {
        QFETCH(QByteArray, id);
        QFETCH(bool, fetched);
        Packages p(++counter_, rest());
        if (fetched)
            QVERIFY(p.fetch());
        auto pipeline = p.factory.createSdkPipeline(id);
        Watch watch(pipeline.get());
        pipeline->run();
        // No event loop runs between run() and this line, so the failure has to be sent from
        // within run(). The empty queue below shows that nothing was left behind.
        QCOMPARE(watch.events, QStringList { QStringLiteral("failed") });
        QVERIFY(p.sdkService.queue().isEmpty());
    }

    void aRefusedInstallFailsInsideRun()
    {
        Packages p(++counter_, rest());
        QVERIFY(p.fetch());
        // A data folder under a plain file cannot be made, not even by root.
        QFile blocker(p.inst.path(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Changed after fetch(), so the package is found and the pipeline gets as far as the
        // install. The new folder would have a plain file as its parent, so creating it fails.
        p.inst.fs->setDataPath(p.inst.path(QStringLiteral("blocker/data")));

        auto pipeline = p.factory.createSdkPipeline(brenna);
        Watch watch(pipeline.get());
        pipeline->run();
        QCOMPARE(watch.events, QStringList { QStringLiteral("failed") });
        QVERIFY(p.sdkService.queue().isEmpty());
    }

    void aCancelledDownloadFails()
    {
        Packages p(++counter_, rest());
        QVERIFY(p.fetch());
        p.registerInstalledSdks();
        // With the download stalled it cannot finish by itself, so the cancel below always meets a
        // running task.
        client_.service().fault(QJsonObject { { QStringLiteral("stall"), true } });

        auto pipeline = p.factory.createSdkPipeline(brenna);
        Watch watch(pipeline.get());
        pipeline->run();
        QVERIFY(p.sdkService.isQueued(brenna));
        p.sdkService.cancel(brenna);
        QVERIFY(QTest::qWaitFor([&] { return watch.ended(); }, 30000));
        QCOMPARE(watch.events, QStringList { QStringLiteral("failed") });
        client_.service().reset();
    }

    void anSdkThatIsNotRegisteredFails()
    {
        // Nobody registers the installed folder, as when the presenter refuses it.
        Packages p(++counter_, rest());
        QVERIFY(p.fetch());
        auto pipeline = p.factory.createSdkPipeline(brenna);
        Watch watch(pipeline.get());
        pipeline->run();
        QVERIFY(QTest::qWaitFor([&] { return watch.ended(); }, 30000));
        // Download and extraction go through, yet the pipeline fails, because what counts at the
        // end is whether the registry holds the SDK.
        QCOMPARE(watch.events, QStringList { QStringLiteral("failed") });
        QVERIFY(!p.sdkRegistry.contains(brenna));
    }

    void templateGetsItsTitleAndRegistersItself()
    {
        Packages p(++counter_, rest());
        QVERIFY(p.fetch());
        // The empty second argument leaves the name to the catalogue. registerInstalledSdks() is
        // not called either: a template reaches its registry without help from outside.
        auto pipeline = p.factory.createTemplatePipeline(emptyTemplate, QString());
        Watch watch(pipeline.get());
        QSignalSpy enqueued(&p.templateService, &Pk::PackageService::enqueued);
        pipeline->run();
        QCOMPARE(enqueued.count(), 1);
        // The spy stores a bare pointer to the task. It is read here, before the wait below,
        // because the task may be gone once the install is over.
        QCOMPARE(enqueued.at(0).at(0).value<Pk::Task*>()->name(), QStringLiteral("Empty"));
        QVERIFY(QTest::qWaitFor([&] { return watch.ended(); }, 30000));
        QCOMPARE(watch.events, QStringList { QStringLiteral("finished") });
        QVERIFY(p.templateRegistry.contains(emptyTemplate));
        // The download is whole; the extraction reports as far as its own counts go.
        QVERIFY(watch.progress.last().first > 100 && watch.progress.last().first <= 200);
    }

    void unfetchedTemplateVersionFailsInsideRun()
    {
        Packages p(++counter_, rest());
        // Nothing fetched: the version is unknown, and so is its title.
        auto pipeline = p.factory.createTemplatePipeline(emptyTemplate, QString());
        Watch watch(pipeline.get());
        pipeline->run();
        QCOMPARE(watch.events, QStringList { QStringLiteral("failed") });
    }

    void groupCountsOnlyInstallingChildren()
    {
        Packages p(++counter_, rest());
        QVERIFY(p.fetch());
        p.registerInstalledSdks();
        {
            // Installs the SDK beforehand, so that the group's first child will have nothing to
            // do. The block ends this pipeline and its Watch before the group is built.
            auto sdk = p.factory.createSdkPipeline(brenna);
            Watch watch(sdk.get());
            sdk->run();
            QVERIFY(QTest::qWaitFor([&] { return watch.ended(); }, 30000));
            QVERIFY(p.sdkRegistry.contains(brenna));
        }

        std::vector<std::unique_ptr<Pipeline>> children;
        children.push_back(p.factory.createSdkPipeline(brenna));
        children.push_back(p.factory.createTemplatePipeline(emptyTemplate, QString()));
        // A QPointer turns null when its object is deleted, which is how the last line can tell
        // that the group was released.
        QPointer<ParallelPipeline> group = new ParallelPipeline(std::move(children));
        Watch watch(group);
        // Released after the handler, never inside it.
        connect(group, &Pipeline::finished, group, &QObject::deleteLater);
        group->run();
        // The first child finishes at once inside run(), before the second has ended. A group that
        // counted only the children started so far would report its end here.
        QVERIFY2(watch.events.isEmpty(), "the registered first child completed the group");
        QVERIFY(QTest::qWaitFor([&] { return watch.ended(); }, 30000));
        QCOMPARE(watch.events, QStringList { QStringLiteral("finished") });
        QVERIFY(!watch.progress.isEmpty());
        // 200 and not 400: the registered child has a total of 0 and adds nothing, so the group's
        // progress is that of the template alone.
        for (const auto& step : qAsConst(watch.progress))
            QCOMPARE(step.second, 200u);
        QVERIFY(watch.progress.last().first > 100);
        QTRY_VERIFY(group.isNull());
    }

    void groupFailsOnceAndRunsTheRest()
    {
        Packages p(++counter_, rest());
        QVERIFY(p.fetch());
        std::vector<std::unique_ptr<Pipeline>> children;
        // Two children that fail at once stand on either side of one that can install. This shows
        // both that the group goes on after a failure and that the second failure is not reported
        // again.
        children.push_back(p.factory.createSdkPipeline("sdk_brenna_bin_linux-9.9.9"));
        children.push_back(p.factory.createTemplatePipeline(emptyTemplate, QString()));
        children.push_back(p.factory.createSdkPipeline("sdk_caldrin_bin_linux-9.9.9"));
        ParallelPipeline group(std::move(children));
        Watch watch(&group);
        group.run();
        QCOMPARE(watch.events, QStringList { QStringLiteral("failed") });
        QVERIFY2(p.templateService.isQueued(emptyTemplate), "the second child was not run");
        // ended() is already true after the failure, so the wait looks at the registry instead.
        // The later success of this child must not add a "finished" to the events.
        QVERIFY(QTest::qWaitFor([&] { return p.templateRegistry.contains(emptyTemplate); }, 30000));
        QTRY_VERIFY(p.templateService.queue().isEmpty());
        QCOMPARE(watch.events, QStringList { QStringLiteral("failed") });
        // Only the installing child counts, and it counts what it reported.
        QCOMPARE(group.total(), 200u);
        QVERIFY(group.current() > 100 && group.current() <= 200);
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included here for the
// signals and slots to link.
QTEST_MAIN(tst_Pipelines)
#include "tst_pipelines.moc"
